// TLS peers are verified: a loopback HTTPS server with a self-signed certificate made here is
// refused. Built only where OpenSSL's headers are found (see CMakeLists.txt).
#ifdef CANDY_TEST_TLS

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "engine/network/HttpClient.h"

using namespace engine::network;

namespace {

// Serves HTTPS from one background thread with a certificate signed by its own key, so no
// authority vouches for it. The port is known only after start() has returned true. run() takes
// one connection at a time and raises handshakes_ only when SSL_accept succeeds, which lets a test
// tell a client that went through with the handshake from one that broke it off.
class SelfSignedServer {
 public:
  bool start() {
    key_ = EVP_EC_gen("P-256");
    if (!key_) return false;
    cert_ = X509_new();
    // X.509 versions count from zero, so 2 stands for version 3.
    X509_set_version(cert_, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert_), 1);
    // Offsets are seconds from now: valid since a minute ago and for one hour more, so the dates
    // give a client no reason to refuse.
    X509_gmtime_adj(X509_getm_notBefore(cert_), -60);
    X509_gmtime_adj(X509_getm_notAfter(cert_), 3600);
    X509_set_pubkey(cert_, key_);
    X509_NAME* name = X509_get_subject_name(cert_);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    // Issuer equal to subject is what makes the certificate self-signed. The signature covers
    // every field, so signing comes after the last of them is set.
    X509_set_issuer_name(cert_, name);
    if (X509_sign(cert_, key_, EVP_sha256()) == 0) return false;
    ctx_ = SSL_CTX_new(TLS_server_method());
    // The context takes its own references to the certificate and key; the members keep theirs,
    // and the destructor releases all three.
    if (!ctx_ || SSL_CTX_use_certificate(ctx_, cert_) != 1 || SSL_CTX_use_PrivateKey(ctx_, key_) != 1) return false;

    listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // The port is still zero here, so the system picks a free one, and getsockname reads it back
    // below.
    if (::bind(listener_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) return false;
    if (::listen(listener_, 8) != 0) return false;
    socklen_t len = sizeof addr;
    ::getsockname(listener_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    // Started last, because run() reads ctx_ and listener_ without a lock.
    thread_ = std::thread([this] { run(); });
    return true;
  }

  // The thread is joined before anything is freed, since run() still uses the listener and the
  // context. OpenSSL's free functions accept null, so this also works after a start() that gave up
  // early.
  ~SelfSignedServer() {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
    if (listener_ >= 0) ::close(listener_);
    SSL_CTX_free(ctx_);
    X509_free(cert_);
    EVP_PKEY_free(key_);
  }

  int port() const { return port_; }
  int handshakes() const { return handshakes_; }

 private:
  void run() {
    while (!stop_) {
      pollfd p{listener_, POLLIN, 0};
      if (::poll(&p, 1, 20) <= 0) continue;
      int fd = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
      if (fd < 0) continue;
      // Two-second limits on each read and write keep a silent client from blocking SSL_accept,
      // and with it the destructor's join, for good.
      timeval tv{2, 0};
      ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
      ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv);
      SSL* ssl = SSL_new(ctx_);
      SSL_set_fd(ssl, fd);
      if (SSL_accept(ssl) == 1) {
        ++handshakes_;
        const char reply[] = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok";
        SSL_write(ssl, reply, sizeof reply - 1);
        SSL_shutdown(ssl);
      }
      // A refused handshake leaves entries in this thread's OpenSSL error queue, which would
      // otherwise linger into the next connection.
      ERR_clear_error();
      SSL_free(ssl);
      ::close(fd);
    }
  }

  EVP_PKEY* key_ = nullptr;
  X509* cert_ = nullptr;
  SSL_CTX* ctx_ = nullptr;
  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::atomic<int> handshakes_{0};
  std::thread thread_;
};

TEST(HttpTlsTest, SelfSignedPeerIsRefused) {
  SelfSignedServer server;
  ASSERT_TRUE(server.start());
  HttpClient& client = HttpClient::instance();
  client.shutdown();
  client.resetSettings();
  int calls = 0;
  // Starts as true so that the check below passes only if the callback really stored a failure.
  bool succeeded = true;
  std::string error, body;
  HttpRequest* r = HttpRequest::create();
  r->setUrl("https://127.0.0.1:" + std::to_string(server.port()) + "/");
  r->onResponse([&](HttpClient*, HttpResponse* response) {
    ++calls;
    succeeded = response->succeeded();
    error = response->error();
    body = response->body();
  });
  client.send(r);
  auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  // Ends at the first callback or after five seconds; in the second case calls is still 0 and the
  // assertion fails instead of the test hanging.
  while (calls == 0 && std::chrono::steady_clock::now() < end) {
    client.poll();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  ASSERT_EQ(calls, 1);
  EXPECT_FALSE(succeeded);
  EXPECT_NE(error.find("certificate"), std::string::npos) << error;
  EXPECT_EQ(body, "");
  EXPECT_EQ(server.handshakes(), 0) << "the client hung up during the handshake";
  client.shutdown();
  engine::AutoreleasePool::instance().drain();
}

}  // namespace

#endif  // CANDY_TEST_TLS
