/*
 * Fetches a picture in two chained HTTP requests. The first reply is JSON naming icon URLs, one of
 * which becomes the second request; the second reply is decoded and posted as a notification. Both
 * replies come back through httpRequestFinish, and the tag set on the request decides which step
 * handles the body. Each URL passes isFetchableUrl before it is requested, and a failure at any
 * step ends the chain without a notification.
 */
#include "shell/MoreGameLoader.h"

#include <cctype>
#include <cstdlib>
#include <vector>

#include "engine/core/Log.h"
#include "engine/input/EventDispatcher.h"
#include "engine/network/HttpClient.h"
#include "engine/network/Json.h"
#include "engine/scene/Image.h"
#include "engine/scene/PictureCodec.h"
#include "shell/ExtensionFunc.h"

using engine::network::HttpClient;
using engine::network::HttpRequest;
using engine::network::HttpResponse;

const char* const kMoreGameLoadSucceed = "kMoreGameLoadSucceed";

namespace {

constexpr const char* kListTag = "Get_MoreGame";
constexpr const char* kPictureTag = "Get_GxaImage";
// A reply is logged only this far: it comes from outside and may be large.
constexpr size_t kLoggedBodyBytes = 200;

bool startsWithNoCase(const std::string& text, const char* prefix) {
  for (size_t i = 0; prefix[i]; ++i) {
    if (i >= text.size() || std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  }
  return true;
}

// A body of 500 bytes is logged as its first 200 bytes followed by "... (500 bytes)".
std::string loggedPart(const std::string& body) {
  if (body.size() <= kLoggedBodyBytes) return body;
  return body.substr(0, kLoggedBodyBytes) + "... (" + std::to_string(body.size()) + " bytes)";
}

std::string asText(const engine::json::Value& value) {
  // A string is returned without its quotes, which dump would keep; a number such as 5 becomes
  // "5".
  return value.is_string() ? value.get<std::string>() : value.dump();
}

// The values of an object's members or an array's elements, in order.
std::vector<const engine::json::Value*> childValues(const engine::json::Value& node) {
  // The pointers lead into the node passed in, so its document must outlive the returned list.
  std::vector<const engine::json::Value*> values;
  for (const auto& [name, value] : engine::json::members(node)) values.push_back(&value);
  for (const engine::json::Value& value : engine::json::elements(node)) values.push_back(&value);
  return values;
}

}  // namespace

bool MoreGameLoader::isFetchableUrl(const std::string& url) {
  for (char c : url) {
    // The cast matters because these functions are undefined for negative char values, which bytes
    // above 127 can be.
    if (std::isspace(static_cast<unsigned char>(c)) || std::iscntrl(static_cast<unsigned char>(c)))
      return false;
  }
  const size_t host = startsWithNoCase(url, "https://") ? 8 : startsWithNoCase(url, "http://") ? 7 : 0;
  return host > 0 && url.size() > host;
}

void MoreGameLoader::loadIcon() { loadIconFrom(ExtensionFunc::getMoregameUrl()); }

void MoreGameLoader::loadIconFrom(const std::string& url) {
  engine::log("url :: %s", url.c_str());
  if (!isFetchableUrl(url)) {
    engine::log("MoreGameLoader: no request for the URL \"%s\"", url.c_str());
    return;
  }
  request(url, kListTag);
}

void MoreGameLoader::request(const std::string& url, const char* tag) {
  HttpRequest* request = HttpRequest::create();
  request->setUrl(url);
  request->setTag(tag);
  // The callback holds a plain pointer to this loader, so the loader must still exist when the
  // reply arrives.
  request->onResponse(
      [this](HttpClient* client, HttpResponse* response) { httpRequestFinish(client, response); });
  HttpClient::instance().setConnectTimeout(30);
  HttpClient::instance().send(request);
}

void MoreGameLoader::httpRequestFinish(HttpClient*, HttpResponse* response) {
  if (!response) return;
  if (!response->succeeded()) {
    engine::log("error is here %s", response->error().c_str());
    return;
  }
  if (response->body().empty()) {
    engine::log("ResponseData is null");
    return;
  }
  if (response->tag() == kListTag) iconListArrived(response->body());
  if (response->tag() == kPictureTag) pictureArrived(response->body());
}

void MoreGameLoader::iconListArrived(const std::string& body) {
  engine::log("recieve data is %s", loggedPart(body).c_str());
  const std::string icon = getResultbyJsonKey(body.c_str(), "icon");
  if (icon.empty()) return;
  engine::log("icon url is %s", icon.c_str());
  // The icon URL comes out of the reply, so it is checked just like the first one.
  if (!isFetchableUrl(icon)) {
    engine::log("MoreGameLoader: no request for the icon URL \"%s\"", icon.c_str());
    return;
  }
  request(icon, kPictureTag);
}

void MoreGameLoader::pictureArrived(const std::string& body) {
  const auto* bytes = reinterpret_cast<const uint8_t*>(body.data());
  engine::PictureInfo info;
  engine::Image* image = engine::Image::create();
  // The header is read first, and if that fails the short circuit skips the full decoding.
  if (!engine::readPictureInfo(bytes, body.size(), info) || !image->loadBytes(bytes, body.size())) {
    engine::log("MoreGameLoader: the icon is no picture (%zu bytes)", body.size());
    return;
  }
  engine::NotificationCenter::getInstance()->postNotification(kMoreGameLoadSucceed, image);
}

// Looks exactly two levels below the root, whatever the names on the way. With the key "icon",
// {"data":{"a":{"icon":"x"},"b":{"icon":"y"}}} gives the candidates x and y; an "icon" directly
// under "data" is not considered. Null arguments, unreadable JSON and no match all give an empty
// string.
std::string MoreGameLoader::getResultbyJsonKey(const char* json, const char* key) {
  if (!json || !key) return "";
  std::optional<engine::json::Value> root = engine::json::parse(json);
  if (!root) return "";
  std::vector<std::string> candidates;
  for (const engine::json::Value* first : childValues(*root)) {
    for (const engine::json::Value* second : childValues(*first)) {
      for (const auto& [name, value] : engine::json::members(*second)) {
        engine::log("the json level %s", name.c_str());
        if (name == key) {
          candidates.push_back(asText(value));
          break;
        }
      }
    }
  }
  if (candidates.empty()) return "";
  if (candidates.size() == 1) return candidates.front();
  // The remainder keeps the index in range: with 3 candidates, a random 7 picks index 1.
  return candidates[static_cast<size_t>(std::rand()) % candidates.size()];
}
