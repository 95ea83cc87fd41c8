#include "engine/network/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <vector>

#include "engine/core/Log.h"

namespace engine::network {
namespace {

const char* const kTag = "http";

// True when the URL's scheme is http or https (any case).
bool supportedScheme(const std::string& url) {
  size_t end = url.find("://");
  if (end == std::string::npos || end == 0) return false;
  std::string scheme = url.substr(0, end);
  std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return scheme == "http" || scheme == "https";
}

long millis(double seconds) {
  if (!(seconds > 0.0)) return 1;
  double ms = seconds * 1000.0;
  if (ms > 86400000.0) ms = 86400000.0;
  return std::max(1L, static_cast<long>(ms));
}

// Loopback is never sent through a proxy, whatever the environment says.
std::string noProxyList() {
  std::string list = "127.0.0.1,localhost,::1";
  for (const char* name : {"no_proxy", "NO_PROXY"}) {
    const char* value = std::getenv(name);
    if (value && *value) {
      list += ",";
      list += value;
      break;
    }
  }
  return list;
}

}  // namespace

HttpRequest* HttpRequest::create() { return createObject<HttpRequest>(); }

void HttpRequest::onResponse(Callback callback) {
  callback_ = std::move(callback);
  owner_.reset();
}

void HttpRequest::onResponse(Object* owner, Callback callback) {
  callback_ = std::move(callback);
  owner_ = RefPtr<Object>(owner);
}

struct HttpClient::Transfer {
  CURL* easy = nullptr;
  RefPtr<HttpRequest> request;
  std::string url;  // curl keeps a pointer to the string set, so it lives here
  std::string body;
  size_t cap = 0;
  bool tooLarge = false;
  char errorBuffer[CURL_ERROR_SIZE] = {};

  static size_t write(char* data, size_t size, size_t count, void* user) {
    Transfer* t = static_cast<Transfer*>(user);
    size_t n = size * count;
    if (n > t->cap || t->body.size() > t->cap - n) {
      t->tooLarge = true;
      t->body.clear();
      t->body.shrink_to_fit();
      return CURL_WRITEFUNC_ERROR;
    }
    t->body.append(data, n);
    return n;
  }
};

HttpClient& HttpClient::instance() {
  // Never destroyed: shutdown() is the orderly end; libcurl's global state stays for the process.
  static HttpClient* client = new HttpClient();
  return *client;
}

HttpClient::HttpClient() {
  curl_global_init(CURL_GLOBAL_DEFAULT);
  multi_ = curl_multi_init();
  if (!multi_) logTagged(LogLevel::Error, kTag, "cannot create the libcurl multi handle");
}

HttpClient::~HttpClient() = default;

void HttpClient::resetSettings() {
  connectTimeout_ = 30.0;
  transferTimeout_ = 60.0;
  maxBodyBytes_ = kDefaultMaxBodyBytes;
}

void HttpClient::send(HttpRequest* request) {
  if (!request) {
    logTagged(LogLevel::Warn, kTag, "send: null request ignored");
    return;
  }
  queue_.emplace_back(request);
}

bool HttpClient::start(RefPtr<HttpRequest> request) {
  if (!multi_) return false;
  CURL* easy = curl_easy_init();
  if (!easy) return false;
  auto transfer = std::make_unique<Transfer>();
  transfer->easy = easy;
  transfer->request = request;
  transfer->url = request->url();
  transfer->cap = maxBodyBytes_;

  curl_easy_setopt(easy, CURLOPT_URL, transfer->url.c_str());
  curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
#if LIBCURL_VERSION_NUM >= 0x075500
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
#else
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS, static_cast<long>(CURLPROTO_HTTP | CURLPROTO_HTTPS));
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS, static_cast<long>(CURLPROTO_HTTP | CURLPROTO_HTTPS));
#endif
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, millis(connectTimeout_));
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, millis(transferTimeout_));
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(transfer->cap));
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::write);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorBuffer);
  curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
  curl_easy_setopt(easy, CURLOPT_USERAGENT, "candy/1.0");
  std::string noProxy = noProxyList();
  curl_easy_setopt(easy, CURLOPT_NOPROXY, noProxy.c_str());  // copied by libcurl

  CURLMcode added = curl_multi_add_handle(static_cast<CURLM*>(multi_), easy);
  if (added != CURLM_OK) {
    logTagged(LogLevel::Warn, kTag, "cannot start %s: %s", transfer->url.c_str(), curl_multi_strerror(added));
    curl_easy_cleanup(easy);
    return false;
  }
  running_[easy] = std::move(transfer);
  return true;
}

void HttpClient::deliver(RefPtr<HttpRequest> request, HttpResponse& response) {
  response.tag_ = request->tag();
  response.request_ = request.get();
  // The owner stays held while the callback runs, then the request lets it go.
  RefPtr<Object> owner = request->owner_;
  HttpRequest::Callback callback = request->callback_;
  request->owner_.reset();
  if (callback) callback(this, &response);
}

void HttpClient::fail(RefPtr<HttpRequest> request, const std::string& error) {
  HttpResponse response;
  response.error_ = error;
  deliver(std::move(request), response);
}

void HttpClient::poll() {
  if (polling_) return;
  if (queue_.empty() && running_.empty()) return;
  polling_ = true;
  struct Reset {
    bool& flag;
    ~Reset() { flag = false; }
  } reset{polling_};
  const unsigned generation = generation_;
  CURLM* multi = static_cast<CURLM*>(multi_);

  // Requests refused before touching the network, in queue order.
  std::vector<std::pair<RefPtr<HttpRequest>, std::string>> refused;
  std::deque<RefPtr<HttpRequest>> valid;
  for (RefPtr<HttpRequest>& request : queue_) {
    if (request->method() != HttpRequest::Method::Get) {
      refused.emplace_back(request, "unsupported method");
    } else if (!supportedScheme(request->url())) {
      refused.emplace_back(request, "unsupported scheme");
    } else {
      valid.push_back(request);
    }
  }
  queue_.swap(valid);
  while (running_.size() < static_cast<size_t>(kMaxConcurrent) && !queue_.empty()) {
    RefPtr<HttpRequest> request = queue_.front();
    queue_.pop_front();
    if (!start(request)) refused.emplace_back(request, "cannot start the transfer");
  }

  std::vector<std::pair<RefPtr<HttpRequest>, HttpResponse>> finished;
  if (multi && !running_.empty()) {
    int stillRunning = 0;
    curl_multi_perform(multi, &stillRunning);
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
      if (message->msg != CURLMSG_DONE) continue;
      CURL* easy = message->easy_handle;
      CURLcode code = message->data.result;
      auto it = running_.find(easy);
      if (it == running_.end()) continue;
      std::unique_ptr<Transfer> transfer = std::move(it->second);
      running_.erase(it);

      HttpResponse response;
      long status = 0;
      curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
      response.status_ = static_cast<int>(status);
      if (transfer->tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
        response.error_ = "body too large";
      } else if (code != CURLE_OK) {
        std::string text = transfer->errorBuffer;
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
        response.error_ = text.empty() ? curl_easy_strerror(code) : text;
      } else {
        response.succeeded_ = status >= 200 && status <= 299;
        if (!response.succeeded_) response.error_ = "HTTP status " + std::to_string(status);
        response.body_ = std::move(transfer->body);
      }
      curl_multi_remove_handle(multi, easy);
      curl_easy_cleanup(easy);
      finished.emplace_back(std::move(transfer->request), std::move(response));
    }
  }

  // A callback may call shutdown(): then the rest is cancelled like everything else.
  for (auto& [request, error] : refused) {
    if (generation_ != generation) {
      request->owner_.reset();
      continue;
    }
    fail(request, error);
  }
  for (auto& [request, response] : finished) {
    if (generation_ != generation) {
      request->owner_.reset();
      continue;
    }
    deliver(request, response);
  }
}

void HttpClient::shutdown() {
  ++generation_;
  std::map<void*, std::unique_ptr<Transfer>> running;
  running.swap(running_);
  std::deque<RefPtr<HttpRequest>> queued;
  queued.swap(queue_);
  CURLM* multi = static_cast<CURLM*>(multi_);
  for (auto& entry : running) {
    CURL* easy = static_cast<CURL*>(entry.first);
    if (multi) curl_multi_remove_handle(multi, easy);
    curl_easy_cleanup(easy);
    entry.second->request->owner_.reset();
  }
  for (RefPtr<HttpRequest>& request : queued) request->owner_.reset();
  // The requests themselves are released here, after the client's state is clean, so an
  // owner's destructor may already send again.
}

}  // namespace engine::network
