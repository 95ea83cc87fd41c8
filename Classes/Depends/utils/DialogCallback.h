#pragma once

// Receives the two answers of a modal dialog; the argument carries the dialog's user number.
class DialogCallback {
 public:
  virtual ~DialogCallback() = default;
  virtual void onNegativeClick(void* userNumber) {}
  virtual void onPositiveClick(void* userNumber) {}
};
