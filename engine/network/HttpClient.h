#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Object.h"

namespace engine::network {

class HttpClient;
class HttpResponse;

// One request. Build it, then HttpClient::instance().send(request); the client holds a
// reference until the response is delivered or the request is cancelled.
class HttpRequest : public Object {
 public:
  enum class Method { Get, Post, Put, Delete };
  using Callback = std::function<void(HttpClient* client, HttpResponse* response)>;

  // Autoreleased, GET, no URL.
  static HttpRequest* create();
  bool init() { return true; }

  void setUrl(const std::string& url) { url_ = url; }
  const std::string& url() const { return url_; }
  // Only GET is supported: a request with another method fails at the next poll with
  // "unsupported method".
  void setMethod(Method method) { method_ = method; }
  Method method() const { return method_; }
  void setTag(const std::string& tag) { tag_ = tag; }
  const std::string& tag() const { return tag_; }

  // The callback, run once from HttpClient::poll() on the thread calling it.
  void onResponse(Callback callback);
  // Same, and holds a reference to `owner` until the response is delivered or the request is
  // cancelled (so the owner outlives a pending callback that uses it).
  void onResponse(Object* owner, Callback callback);
  const Callback& callback() const { return callback_; }
  Object* owner() const { return owner_.get(); }

 private:
  friend class HttpClient;
  std::string url_;
  Method method_ = Method::Get;
  std::string tag_;
  Callback callback_;
  RefPtr<Object> owner_;
};

// What a callback receives. It and its body stay valid until the callback returns; a callback
// that keeps the body copies it.
class HttpResponse {
 public:
  // The transfer finished and the status is 200..299.
  bool succeeded() const { return succeeded_; }
  // The HTTP status of the last reply, 0 when no reply came.
  int status() const { return status_; }
  // The body bytes (empty when the transfer failed before or while receiving it).
  const std::string& body() const { return body_; }
  // libcurl's error text or ours ("unsupported scheme", "unsupported method", "body too large",
  // "HTTP status N" for a finished transfer outside 200..299); "" on success.
  const std::string& error() const { return error_; }
  const std::string& tag() const { return tag_; }
  HttpRequest* request() const { return request_; }

 private:
  friend class HttpClient;
  bool succeeded_ = false;
  int status_ = 0;
  std::string body_;
  std::string error_;
  std::string tag_;
  HttpRequest* request_ = nullptr;
};

// The HTTP client: libcurl's multi interface, no thread of ours. The host calls poll() once at
// the start of every frame; transfers progress and callbacks run only inside poll().
// Only http:// and https:// URLs; redirects followed up to 5 times, to http and https only; TLS
// peers verified against the system's store; at most 4 transfers at once, the rest queued in
// order; each body capped (8 MiB by default, "body too large" past it).
class HttpClient {
 public:
  static constexpr int kMaxConcurrent = 4;
  static constexpr long kMaxRedirects = 5;
  static constexpr size_t kDefaultMaxBodyBytes = 8u * 1024u * 1024u;

  static HttpClient& instance();

  // Queues the request (retained until delivery or cancellation). Checks happen at the next
  // poll: a bad scheme or method fails there without touching the network.
  void send(HttpRequest* request);

  // Starts queued transfers, advances the running ones without blocking and runs the callbacks
  // of those that finished. A poll called from inside a callback does nothing.
  void poll();

  // Cancels every queued and running request without running callbacks; the client stays
  // usable afterwards with its settings unchanged.
  void shutdown();

  // Seconds to wait for the connection (default 30); applies to transfers started later.
  void setConnectTimeout(double seconds) { connectTimeout_ = seconds; }
  double connectTimeout() const { return connectTimeout_; }
  // Seconds for the whole transfer (default 60).
  void setTransferTimeout(double seconds) { transferTimeout_ = seconds; }
  double transferTimeout() const { return transferTimeout_; }
  // The body cap in bytes (default 8 MiB).
  void setMaxBodyBytes(size_t bytes) { maxBodyBytes_ = bytes; }
  size_t maxBodyBytes() const { return maxBodyBytes_; }
  // Back to the defaults above (tests).
  void resetSettings();

  // Requests sent and not yet delivered or cancelled (queued and running).
  size_t pendingCount() const { return queue_.size() + running_.size(); }
  size_t runningCount() const { return running_.size(); }

 private:
  struct Transfer;

  HttpClient();
  ~HttpClient();  // never run: the instance lives until the process ends
  bool start(RefPtr<HttpRequest> request);
  void deliver(RefPtr<HttpRequest> request, HttpResponse& response);
  void fail(RefPtr<HttpRequest> request, const std::string& error);

  void* multi_ = nullptr;  // CURLM*
  std::deque<RefPtr<HttpRequest>> queue_;
  std::map<void*, std::unique_ptr<Transfer>> running_;  // by CURL*
  double connectTimeout_ = 30.0;
  double transferTimeout_ = 60.0;
  size_t maxBodyBytes_ = kDefaultMaxBodyBytes;
  bool polling_ = false;
  unsigned generation_ = 0;  // bumped by shutdown()
};

}  // namespace engine::network
