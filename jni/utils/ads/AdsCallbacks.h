#pragma once

#include <functional>
#include <string>

// The stored callbacks of one ad type's events; an empty one is skipped.
struct AdsCallbacks {
  std::function<void()> loaded;
  std::function<void(const std::string& error)> loadFailed;
  std::function<void()> clicked;
  std::function<void()> expanded;
  std::function<void()> collapsed;
};

struct RewardedAdsCallbacks {
  std::function<void()> loaded;
  std::function<void(const std::string& error)> loadFailed;
  std::function<void()> clicked;
  std::function<void()> expanded;
  std::function<void(const std::string& item, int amount, bool isSkipped)> rewarded;
  std::function<void()> collapsed;
};

// Runs `callback` with `args` when it is set.
template <typename Callback, typename... Args>
void runIfSet(const Callback& callback, const Args&... args) {
  if (callback) callback(args...);
}
