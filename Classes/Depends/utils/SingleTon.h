#pragma once

// Gives T one instance: a function-local static built on the first call and destroyed at exit.
// T derives from SingleTon<T> and must be default-constructible.
template <typename T>
class SingleTon {
 public:
  virtual ~SingleTon() = default;

  static T* getInstance() {
    static T instance;
    return &instance;
  }
};
