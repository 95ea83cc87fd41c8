#pragma once

// A tiny HTTP/1.1 server on 127.0.0.1 for the HTTP client's tests: one thread accepting, one
// per connection, "Connection: close" replies. Every wait is bounded and stop() ends them all.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace test {

struct Reply {
  int status = 200;
  std::string reason = "OK";
  std::vector<std::string> headers;  // "Name: value"
  std::string body;
  bool chunked = false;      // no Content-Length, chunked transfer coding
  bool neverAnswer = false;  // read the request, then say nothing until stopped
  int delayMs = 0;           // wait before answering
};

class LoopbackServer {
 public:
  using Router = std::function<Reply(const std::string& path, int port)>;

  explicit LoopbackServer(Router router) : router_(std::move(router)) {}
  ~LoopbackServer() { stop(); }

  // Listens on an ephemeral port of 127.0.0.1; false when the socket cannot be made.
  bool start() {
    listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (listener_ < 0) return false;
    int one = 1;
    ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    if (::bind(listener_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) return false;
    if (::listen(listener_, 64) != 0) return false;
    socklen_t len = sizeof addr;
    ::getsockname(listener_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    acceptor_ = std::thread([this] { acceptLoop(); });
    return true;
  }

  void stop() {
    if (stopping_.exchange(true)) return;
    if (acceptor_.joinable()) acceptor_.join();
    std::vector<std::thread> workers;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      workers.swap(workers_);
    }
    for (std::thread& t : workers) t.join();
    if (listener_ >= 0) ::close(listener_);
    listener_ = -1;
  }

  int port() const { return port_; }
  std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

  // Paths of the requests read so far, in arrival order.
  std::vector<std::string> paths() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return paths_;
  }
  int connections() const { return connections_.load(); }
  int maxInFlight() const { return maxInFlight_.load(); }

 private:
  void acceptLoop() {
    while (!stopping_) {
      pollfd p{listener_, POLLIN, 0};
      if (::poll(&p, 1, 20) <= 0) continue;
      int fd = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
      if (fd < 0) continue;
      ++connections_;
      std::lock_guard<std::mutex> lock(mutex_);
      workers_.emplace_back([this, fd] { serve(fd); });
    }
  }

  // Waits for readability in short slices until stopped or `ms` passed.
  bool waitReadable(int fd, int ms) {
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (!stopping_ && std::chrono::steady_clock::now() < end) {
      pollfd p{fd, POLLIN, 0};
      if (::poll(&p, 1, 20) > 0) return true;
    }
    return false;
  }

  void sleepUnlessStopped(int ms) {
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (!stopping_ && std::chrono::steady_clock::now() < end) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }

  static void sendAll(int fd, const std::string& data) {
    size_t sent = 0;
    while (sent < data.size()) {
      ssize_t n = ::send(fd, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
      if (n <= 0) return;  // the client went away
      sent += static_cast<size_t>(n);
    }
  }

  void serve(int fd) {
    std::string request;
    char buffer[4096];
    while (request.find("\r\n\r\n") == std::string::npos && request.size() < 65536) {
      if (!waitReadable(fd, 5000)) break;
      ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
      if (n <= 0) break;
      request.append(buffer, static_cast<size_t>(n));
      if (request[0] == '\x16') break;  // a TLS handshake: no HTTP here, hang up at once
    }
    size_t lineEnd = request.find("\r\n");
    if (lineEnd == std::string::npos) {
      ::close(fd);
      return;
    }
    std::string line = request.substr(0, lineEnd);  // "GET /path HTTP/1.1"
    size_t a = line.find(' ');
    size_t b = line.find(' ', a + 1);
    std::string path = (a == std::string::npos || b == std::string::npos) ? "/" : line.substr(a + 1, b - a - 1);
    {
      std::lock_guard<std::mutex> lock(mutex_);
      paths_.push_back(path);
    }
    int now = ++inFlight_;
    int seen = maxInFlight_.load();
    while (now > seen && !maxInFlight_.compare_exchange_weak(seen, now)) {
    }

    Reply reply = router_(path, port_);
    if (reply.delayMs > 0) sleepUnlessStopped(reply.delayMs);
    if (reply.neverAnswer) {
      while (!stopping_) {
        // Hold the connection open; notice the client closing.
        if (waitReadable(fd, 50)) {
          ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
          if (n <= 0) break;
        }
      }
    } else if (!stopping_) {
      std::string head = "HTTP/1.1 " + std::to_string(reply.status) + " " + reply.reason + "\r\n";
      for (const std::string& h : reply.headers) head += h + "\r\n";
      head += "Connection: close\r\n";
      if (reply.chunked) {
        head += "Transfer-Encoding: chunked\r\n\r\n";
        sendAll(fd, head);
        const size_t piece = 1000;
        for (size_t i = 0; i < reply.body.size(); i += piece) {
          std::string part = reply.body.substr(i, piece);
          char size[32];
          std::snprintf(size, sizeof size, "%zx\r\n", part.size());
          sendAll(fd, size + part + "\r\n");
        }
        sendAll(fd, "0\r\n\r\n");
      } else {
        head += "Content-Length: " + std::to_string(reply.body.size()) + "\r\n\r\n";
        sendAll(fd, head + reply.body);
      }
      ::shutdown(fd, SHUT_WR);
      // Let the client read everything before the close.
      waitReadable(fd, 200);
    }
    --inFlight_;
    ::close(fd);
  }

  Router router_;
  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stopping_{false};
  std::thread acceptor_;
  mutable std::mutex mutex_;
  std::vector<std::thread> workers_;
  std::vector<std::string> paths_;
  std::atomic<int> connections_{0};
  std::atomic<int> inFlight_{0};
  std::atomic<int> maxInFlight_{0};
};

// A listening socket on 127.0.0.1 that never accepts, its one-entry queue already full: new
// connection attempts get no answer at all, so a client's connect times out.
class BlackholePort {
 public:
  bool start() {
    listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (listener_ < 0) return false;
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::bind(listener_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) return false;
    if (::listen(listener_, 0) != 0) return false;
    socklen_t len = sizeof addr;
    ::getsockname(listener_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    for (int i = 0; i < 4; ++i) {
      int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
      ::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
      fillers_.push_back(fd);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    return true;
  }
  ~BlackholePort() {
    for (int fd : fillers_) ::close(fd);
    if (listener_ >= 0) ::close(listener_);
  }
  int port() const { return port_; }

 private:
  int listener_ = -1;
  int port_ = 0;
  std::vector<int> fillers_;
};

// A port of 127.0.0.1 with nothing listening: connections are refused at once.
inline int closedPort() {
  int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
  socklen_t len = sizeof addr;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
  int port = ntohs(addr.sin_port);
  ::close(fd);  // bound, never listened: the port is free and closed
  return port;
}

}  // namespace test
