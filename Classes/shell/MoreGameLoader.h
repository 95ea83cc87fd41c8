#pragma once

#include <string>

#include "Depends/utils/SingleTon.h"

namespace engine::network {
class HttpClient;
class HttpResponse;
}  // namespace engine::network

// Notification posted with the downloaded more-games icon (an engine image).
extern const char* const kMoreGameLoadSucceed;

// Downloads the more-games icon: the URL from the Java side, a JSON reply naming icons, one
// icon picked at random, then the picture. Every failure ends with at most a log line.
class MoreGameLoader : public SingleTon<MoreGameLoader> {
 public:
  void loadIcon();
  // The same download from a given URL.
  void loadIconFrom(const std::string& url);
  void httpRequestFinish(engine::network::HttpClient* client, engine::network::HttpResponse* response);
  // The "key" members at the third level of the document, one at random; "" when none.
  static std::string getResultbyJsonKey(const char* json, const char* key);
  // Only http and https URLs are ever requested.
  static bool isFetchableUrl(const std::string& url);

 private:
  void request(const std::string& url, const char* tag);
  void iconListArrived(const std::string& body);
  void pictureArrived(const std::string& body);
};
