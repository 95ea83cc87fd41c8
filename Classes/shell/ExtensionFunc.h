#pragma once

#include <string>

// The Java side's more-games URL.
class ExtensionFunc {
 public:
  // The host app's Java helper class that answers "getMoreGameUrl".
  static constexpr const char* kHelperClass = "candy/app/ZellSystemFunction";

  // The URL the host's static "getMoreGameUrl" answers; "" when it cannot be called.
  static std::string getMoregameUrl();
  // The same asked of another class (the helper's stand-ins).
  static std::string getMoregameUrlFrom(const char* className);
};
