/*
 * Tests the HTTP client against a small server on the loopback interface, so that no outside
 * network is needed. A typical test builds a request whose callback writes into a local record,
 * sends it, then drives the client by polling, because callbacks are delivered inside poll() on
 * the polling thread. What the server answers for a path is decided by route(). The client is one
 * shared instance, so the fixture shuts it down and resets its settings around each test. Order,
 * time limits and reference counts are checked along with the replies.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <regex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "LoopbackServer.h"
#include "engine/core/Object.h"
#include "engine/network/HttpClient.h"

using namespace engine;
using namespace engine::network;

namespace {

// Puts a letter at every 97th byte among the x's, so a lost or swapped piece changes the text and
// not only the length. Byte 0 is 'a'; byte 97 is 't', since 97 % 26 is 19.
std::string bigBody(size_t n) {
  std::string body(n, 'x');
  for (size_t i = 0; i < n; i += 97) body[i] = static_cast<char>('a' + i % 26);
  return body;
}

test::Reply route(const std::string& path, int port) {
  test::Reply r;
  std::string self = "http://127.0.0.1:" + std::to_string(port);
  if (path == "/ok") {
    r.body = "hello, candy";
  } else if (path == "/binary") {
    // The length is given because the data holds zero bytes: built from the bare literal, the
    // string would stop at the first of them, after 8 bytes instead of 16.
    r.body = std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
  } else if (path == "/missing") {
    r.status = 404;
    r.reason = "Not Found";
    r.body = "not here";
  } else if (path == "/redirect-http") {
    r.status = 302;
    r.reason = "Found";
    r.headers.push_back("Location: " + self + "/ok");
  } else if (path == "/redirect-file") {
    r.status = 302;
    r.reason = "Found";
    r.headers.push_back("Location: file:///etc/hostname");
  } else if (path.rfind("/chain/", 0) == 0) {
    // The number is how many redirects are still to come: /chain/5 answers 302 five times, for 5
    // down to 1, and /chain/0 ends it with a 200.
    int left = std::stoi(path.substr(7));
    if (left == 0) {
      r.body = "end of chain";
    } else {
      r.status = 302;
      r.reason = "Found";
      r.headers.push_back("Location: " + self + "/chain/" + std::to_string(left - 1));
    }
  } else if (path == "/big") {
    r.body = bigBody(64 * 1024);
  } else if (path == "/big-chunked") {
    r.body = bigBody(64 * 1024);
    r.chunked = true;
  } else if (path == "/silent") {
    r.neverAnswer = true;
  } else if (path.rfind("/slower/", 0) == 0) {
    // Long enough that a busy machine cannot reorder the first four replies behind a later one.
    r.delayMs = 1000;
    r.body = "slow " + path.substr(8);
  } else if (path.rfind("/slow/", 0) == 0) {
    r.delayMs = 300;
    r.body = "slow " + path.substr(6);
  } else {
    r.status = 404;
    r.reason = "Not Found";
  }
  return r;
}

// Counts destructions, so a test can tell when the last reference to an owner went. The counter is
// static and outlives a test, so each user sets it to 0 first.
struct Probe : Object {
  static int destroyed;
  bool init() { return true; }
  ~Probe() override { ++destroyed; }
};
int Probe::destroyed = 0;

// What one callback saw. The status starts at -1 because 0 is a real result, given when no HTTP
// reply came.
struct Delivery {
  int calls = 0;
  bool succeeded = false;
  int status = -1;
  std::string body, error, tag;
  bool inPoll = false;
  bool onMainThread = false;
};

class HttpClientTest : public ::testing::Test {
 protected:
  void SetUp() override {
    server_ = std::make_unique<test::LoopbackServer>(route);
    ASSERT_TRUE(server_->start());
    // The client outlives each test, so requests and limits left by earlier code are cleared
    // before this test sends anything.
    client().shutdown();
    client().resetSettings();
    mainThread_ = std::this_thread::get_id();
  }
  void TearDown() override {
    // The test body's locals are gone by now, while callbacks of unfinished requests still refer
    // to them. shutdown() drops those requests without calling back, so no poll can reach a dead
    // record.
    client().shutdown();
    client().resetSettings();
    server_->stop();
    AutoreleasePool::instance().drain();
  }

  HttpClient& client() { return HttpClient::instance(); }

  // A request whose callback records what it got into `d`.
  HttpRequest* request(const std::string& url, const std::string& tag, Delivery& d) {
    HttpRequest* r = HttpRequest::create();
    r->setUrl(url);
    r->setTag(tag);
    // `d` is held by reference and must outlive the request. The poll flag is read through `this`
    // when the callback runs, so it tells whether delivery happened inside poll().
    r->onResponse([this, &d](HttpClient* c, HttpResponse* response) {
      EXPECT_EQ(c, &HttpClient::instance());
      ++d.calls;
      d.succeeded = response->succeeded();
      d.status = response->status();
      d.body = response->body();
      d.error = response->error();
      d.tag = response->tag();
      d.inPoll = inPoll_;
      d.onMainThread = std::this_thread::get_id() == mainThread_;
    });
    return r;
  }

  // Polls like the main loop (one poll, then a short frame) until `done` or the time is up.
  bool pollUntil(const std::function<bool()>& done, double seconds = 5.0) {
    // The condition is tested after each poll and once more when time is up. With a condition that
    // stays false this becomes a polling pause of fixed length: 0.02 gives 20 ms.
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(static_cast<int>(seconds * 1000));
    while (std::chrono::steady_clock::now() < end) {
      inPoll_ = true;
      client().poll();
      inPoll_ = false;
      if (done()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return done();
  }

  std::unique_ptr<test::LoopbackServer> server_;
  std::thread::id mainThread_;
  bool inPoll_ = false;
};

struct ReplyCase {
  const char* label;
  std::string url;
  double connectTimeout;   // 0 = default
  double transferTimeout;  // 0 = default
  size_t cap;              // 0 = default
  bool succeeded;
  int status;
  std::string error;  // a pattern found in the error text, any case ("" = must be empty)
  std::string body;
  // Looked at only when false, and then only for URLs that name the local server's port, since the
  // server cannot vouch for traffic to other ports.
  bool touchesNetwork;
};

TEST_F(HttpClientTest, RepliesTable) {
  test::BlackholePort blackhole;
  ASSERT_TRUE(blackhole.start());
  int closed = test::closedPort();
  const std::string big = bigBody(64 * 1024);
  const std::string s = server_->url("");
  // A failed request keeps the status it had reached: 302 when a redirect is not followed, 200
  // when the body is over the cap, 0 when no reply came. A 404 also counts as failed but keeps its
  // body, while a body over the cap is dropped whole. The cap itself is allowed: 65536 bytes pass
  // under a cap of 65536.
  const ReplyCase cases[] = {
      {"200 with a body", s + "/ok", 0, 0, 0, true, 200, "", "hello, candy", true},
      {"binary body kept whole", s + "/binary", 0, 0, 0, true, 200, "",
       std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), true},
      {"404", s + "/missing", 0, 0, 0, false, 404, "HTTP status 404", "not here", true},
      {"redirect to http", s + "/redirect-http", 0, 0, 0, true, 200, "", "hello, candy", true},
      {"redirect to file://", s + "/redirect-file", 0, 0, 0, false, 302, "file", "", true},
      {"five redirects", s + "/chain/5", 0, 0, 0, true, 200, "", "end of chain", true},
      {"six redirects", s + "/chain/6", 0, 0, 0, false, 302, "redirects", "", true},
      {"body over the cap (length known)", s + "/big", 0, 0, 1024, false, 200, "body too large", "", true},
      {"body over the cap (chunked)", s + "/big-chunked", 0, 0, 1024, false, 200, "body too large", "", true},
      {"body at the cap", s + "/big", 0, 0, 64 * 1024, true, 200, "", big, true},
      {"connect time-out (1 s)", "http://127.0.0.1:" + std::to_string(blackhole.port()) + "/x", 1.0, 0, 0,
       false, 0, "time(d)? ?out", "", false},
      {"connection refused", "http://127.0.0.1:" + std::to_string(closed) + "/x", 0, 0, 0, false, 0, "onnect",
       "", false},
      {"server never answers (transfer time-out)", s + "/silent", 0, 0.5, 0, false, 0, "time(d)? ?out", "",
       true},
      {"https to a plain server", "https://127.0.0.1:" + std::to_string(server_->port()) + "/ok", 0, 0, 0,
       false, 0, "SSL", "", true},
      {"ftp:// URL", "ftp://127.0.0.1:" + std::to_string(server_->port()) + "/ok", 0, 0, 0, false, 0,
       "unsupported scheme", "", false},
      {"file:// URL", "file:///etc/hostname", 0, 0, 0, false, 0, "unsupported scheme", "", false},
      {"no scheme", "127.0.0.1/ok", 0, 0, 0, false, 0, "unsupported scheme", "", false},
  };
  for (const ReplyCase& c : cases) {
    SCOPED_TRACE(c.label);
    // Every row starts from the defaults; otherwise the 1024-byte cap of one row would cut the
    // replies of the next.
    client().resetSettings();
    if (c.connectTimeout > 0) client().setConnectTimeout(c.connectTimeout);
    if (c.transferTimeout > 0) client().setTransferTimeout(c.transferTimeout);
    if (c.cap > 0) client().setMaxBodyBytes(c.cap);
    size_t before = server_->paths().size();
    Delivery d;
    client().send(request(c.url, std::string("tag:") + c.label, d));
    EXPECT_EQ(d.calls, 0) << "nothing runs inside send()";
    auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(pollUntil([&] { return d.calls > 0; }, 6.0)) << "no response";
    double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    RecordProperty(c.label, std::to_string(took));
    pollUntil([] { return false; }, 0.02);  // a few more polls: no second call
    EXPECT_EQ(d.calls, 1);
    EXPECT_TRUE(d.inPoll);
    EXPECT_TRUE(d.onMainThread);
    EXPECT_EQ(d.tag, std::string("tag:") + c.label);
    EXPECT_EQ(d.succeeded, c.succeeded);
    EXPECT_EQ(d.status, c.status);
    if (c.error.empty()) {
      EXPECT_EQ(d.error, "");
    } else {
      // The HTTP library words its errors in more than one way ("Timeout was reached",
      // "Connection timed out after ..."): match the meaning, not one spelling.
      EXPECT_TRUE(std::regex_search(d.error, std::regex(c.error, std::regex::icase)))
          << "error text: " << d.error;
    }
    EXPECT_EQ(d.body, c.body);
    if (!c.touchesNetwork && c.url.find(std::to_string(server_->port())) != std::string::npos) {
      EXPECT_EQ(server_->paths().size(), before) << "a refused request touches no network";
    }
    // Only the 1 s row gets here and must end within 3 s. This shows that the set limit was used
    // and not the default of 30 s.
    if (c.connectTimeout > 0) {
      EXPECT_LT(took, c.connectTimeout + 2.0);
    }
    EXPECT_EQ(client().pendingCount(), 0u);
  }
}

// A refusal takes the same road as a reply: send() stays silent and the callback runs in the next
// poll. One poll has to deliver both.
TEST_F(HttpClientTest, RefusedRequestsFailAtTheNextPollWithoutNetwork) {
  Delivery scheme, method;
  client().send(request("ftp://127.0.0.1:" + std::to_string(server_->port()) + "/ok", "ftp", scheme));
  HttpRequest* post = request(server_->url("/ok"), "post", method);
  post->setMethod(HttpRequest::Method::Post);
  client().send(post);
  EXPECT_EQ(scheme.calls + method.calls, 0);
  inPoll_ = true;
  client().poll();
  inPoll_ = false;
  EXPECT_EQ(scheme.calls, 1);
  EXPECT_EQ(scheme.error, "unsupported scheme");
  EXPECT_EQ(method.calls, 1);
  EXPECT_EQ(method.error, "unsupported method");
  EXPECT_FALSE(method.succeeded);
  EXPECT_EQ(method.status, 0);
  EXPECT_TRUE(server_->paths().empty());
  // No connection was even opened; the empty path list alone would only show that no request was
  // received.
  EXPECT_EQ(server_->connections(), 0);
}

TEST_F(HttpClientTest, CallbacksRunOnlyInsidePoll) {
  Delivery d;
  client().send(request(server_->url("/ok"), "Get_MoreGame", d));
  // The reply arrives while nobody polls: nothing is delivered.
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  EXPECT_EQ(d.calls, 0);
  ASSERT_TRUE(pollUntil([&] { return d.calls > 0; }));
  EXPECT_TRUE(d.inPoll);
  EXPECT_TRUE(d.onMainThread);
  EXPECT_EQ(d.tag, "Get_MoreGame");
  EXPECT_EQ(d.body, "hello, candy");
}

TEST_F(HttpClientTest, AtMostFourTransfersAtOnceTheRestQueuedInOrder) {
  // Sized up front, since the callbacks keep references to the elements and a growing vector would
  // move them.
  std::vector<Delivery> d(8);
  std::vector<int> order;
  for (int i = 0; i < 8; ++i) {
    HttpRequest* r = request(server_->url("/slower/" + std::to_string(i)), "slow" + std::to_string(i), d[i]);
    // The recording callback from request() is wrapped, so that the finishing order is noted
    // before the result is stored.
    auto inner = r->callback();
    r->onResponse([inner, &order, i](HttpClient* c, HttpResponse* response) {
      order.push_back(i);
      inner(c, response);
    });
    client().send(r);
  }
  // Pending covers running and waiting requests alike: all 8 count here, although no more than 4
  // may run.
  EXPECT_EQ(client().pendingCount(), 8u);
  size_t maxRunning = 0;
  ASSERT_TRUE(pollUntil(
      [&] {
        maxRunning = std::max(maxRunning, client().runningCount());
        return order.size() == 8;
      },
      20.0));
  EXPECT_LE(maxRunning, 4u);
  EXPECT_EQ(maxRunning, 4u);
  // The server's own count backs up the client's, which is only sampled between polls.
  EXPECT_LE(server_->maxInFlight(), 4);
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(d[i].calls, 1);
    EXPECT_TRUE(d[i].succeeded);
    EXPECT_EQ(d[i].body, "slow " + std::to_string(i));
  }
  // The first four went out first; the queued ones after them.
  std::vector<std::string> paths = server_->paths();
  ASSERT_EQ(paths.size(), 8u);
  // Compared as sets, because the four transfers run side by side and may arrive in any order
  // among themselves.
  std::set<std::string> firstFour(paths.begin(), paths.begin() + 4);
  EXPECT_EQ(firstFour, (std::set<std::string>{"/slower/0", "/slower/1", "/slower/2", "/slower/3"}));
  std::set<int> firstDone(order.begin(), order.begin() + 4);
  EXPECT_EQ(firstDone, (std::set<int>{0, 1, 2, 3}));
}

// The owner's count goes 2 after retain(), 1 after the drain, 2 once the request holds it, and 1
// when the scene lets go. Delivery drops the last one, so the owner is destroyed after its
// callback and not before.
TEST_F(HttpClientTest, RequestHoldsItsOwnerUntilDelivery) {
  Probe::destroyed = 0;
  Probe* owner = createObject<Probe>();
  owner->retain();  // the scene's reference
  AutoreleasePool::instance().drain();
  ASSERT_EQ(owner->refCount(), 1u);
  int calls = 0;
  HttpRequest* r = HttpRequest::create();
  r->setUrl(server_->url("/ok"));
  r->onResponse(owner, [&](HttpClient*, HttpResponse* response) {
    ++calls;
    EXPECT_EQ(response->body(), "hello, candy");
  });
  client().send(r);
  AutoreleasePool::instance().drain();  // the request lives on in the client
  EXPECT_EQ(owner->refCount(), 2u);
  owner->release();  // the scene goes away before the reply
  EXPECT_EQ(Probe::destroyed, 0);
  ASSERT_TRUE(pollUntil([&] { return calls > 0; }));
  EXPECT_EQ(Probe::destroyed, 1) << "released once the response was delivered";
}

// Six requests give four running and two waiting, so shutdown() has to cancel both sorts. After
// the drain the owner is kept alive by the requests alone, and its destruction proves that all six
// let go.
TEST_F(HttpClientTest, ShutdownCancelsPendingRequestsWithoutCallbacks) {
  Probe::destroyed = 0;
  Probe* owner = createObject<Probe>();
  int calls = 0;
  for (int i = 0; i < 6; ++i) {
    HttpRequest* r = HttpRequest::create();
    r->setUrl(server_->url(i == 0 ? "/silent" : "/slow/" + std::to_string(i)));
    r->onResponse(owner, [&](HttpClient*, HttpResponse*) { ++calls; });
    client().send(r);
  }
  AutoreleasePool::instance().drain();
  EXPECT_EQ(Probe::destroyed, 0) << "the pending requests hold the owner";
  // Waits until four requests have reached the server, so that the shutdown hits transfers under
  // way.
  pollUntil([&] { return server_->paths().size() >= 4; }, 3.0);
  EXPECT_EQ(client().runningCount(), 4u);
  client().shutdown();
  EXPECT_EQ(client().pendingCount(), 0u);
  EXPECT_EQ(Probe::destroyed, 1) << "cancelling let the owner go";
  // Longer than the 300 ms delay of the /slow/ replies, so a callback that survived the cancelling
  // would show up.
  pollUntil([] { return false; }, 0.5);
  EXPECT_EQ(calls, 0);
  // Still usable afterwards.
  Delivery d;
  client().send(request(server_->url("/ok"), "after", d));
  ASSERT_TRUE(pollUntil([&] { return d.calls > 0; }));
  EXPECT_TRUE(d.succeeded);
}

TEST_F(HttpClientTest, CallbackMaySendAndShutDown) {
  Delivery second;
  int firstCalls = 0;
  HttpRequest* first = HttpRequest::create();
  first->setUrl(server_->url("/ok"));
  first->onResponse([&](HttpClient* c, HttpResponse* response) {
    ++firstCalls;
    EXPECT_EQ(response->body(), "hello, candy");
    c->poll();  // ignored inside a callback
    c->send(request(server_->url("/missing"), "second", second));
  });
  client().send(first);
  // Waiting for the second reply covers both, as the second request is sent from the first one's
  // callback.
  ASSERT_TRUE(pollUntil([&] { return second.calls > 0; }));
  EXPECT_EQ(firstCalls, 1);
  EXPECT_EQ(second.status, 404);

  // Two refused requests delivered in one poll: the first shuts the client down, so the second
  // is cancelled without its callback.
  int calls = 0;
  for (int i = 0; i < 2; ++i) {
    HttpRequest* r = HttpRequest::create();
    r->setUrl("ftp://example.invalid/");
    r->onResponse([&](HttpClient* c, HttpResponse*) {
      ++calls;
      c->shutdown();
    });
    client().send(r);
  }
  client().poll();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(client().pendingCount(), 0u);
}

// Outside the fixture, which resets the settings first: these are the defaults the client is
// made with, and a body just over the default cap is refused under them.
TEST(HttpClientDefaults, AreTheDecidedOnesAndCapBodiesAtEightMiB) {
  HttpClient& client = HttpClient::instance();
  EXPECT_EQ(client.connectTimeout(), 30.0);
  EXPECT_EQ(client.transferTimeout(), 60.0);
  EXPECT_EQ(client.maxBodyBytes(), 8u * 1024u * 1024u);
  EXPECT_EQ(HttpClient::kMaxConcurrent, 4);
  EXPECT_EQ(HttpClient::kMaxRedirects, 5);

  const size_t eightMiB = 8u * 1024u * 1024u;
  // /over is 8388609 bytes and any other path 8388608, so the two fetches sit on either side of
  // the limit.
  test::LoopbackServer server([&](const std::string& path, int) {
    test::Reply r;
    r.body = std::string(path == "/over" ? eightMiB + 1 : eightMiB, 'x');
    return r;
  });
  ASSERT_TRUE(server.start());
  struct Outcome {
    bool done = false, succeeded = false;
    size_t size = 0;
    std::string error;
  };
  auto fetch = [&](const std::string& path) {
    Outcome outcome;
    HttpRequest* r = HttpRequest::create();
    r->setUrl(server.url(path));
    r->onResponse([&outcome](HttpClient*, HttpResponse* response) {
      outcome.done = true;
      outcome.succeeded = response->succeeded();
      outcome.size = response->body().size();
      outcome.error = response->error();
    });
    client.send(r);
    // Gives up after 5000 rounds of 2 ms, about 10 s at the least, and then returns with `done`
    // still false.
    for (int i = 0; i < 5000 && !outcome.done; ++i) {
      client.poll();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return outcome;
  };
  Outcome atCap = fetch("/at");
  EXPECT_TRUE(atCap.succeeded) << atCap.error;
  EXPECT_EQ(atCap.size, eightMiB);
  Outcome over = fetch("/over");
  // An Outcome that was never filled in also has `succeeded` false, so the refusal counts only
  // once a response is known to have come.
  ASSERT_TRUE(over.done);
  EXPECT_FALSE(over.succeeded);
  EXPECT_NE(over.error.find("body too large"), std::string::npos) << over.error;
  // There is no fixture here to clean up the shared client, so the test does it.
  client.shutdown();
  AutoreleasePool::instance().drain();
}

// A proxy named in the environment is never used for loopback: with the proxy on a closed
// port the request still reaches the local server.
TEST_F(HttpClientTest, LoopbackNeverGoesThroughAProxy) {
  // Nothing listens on this port, so a request that went by the proxy would fail to connect. The
  // no_proxy variables are cleared as well, so that the exemption cannot come from the
  // environment.
  const std::string proxy = "http://127.0.0.1:" + std::to_string(test::closedPort());
  for (const char* name : {"http_proxy", "HTTP_PROXY", "https_proxy", "ALL_PROXY", "all_proxy"})
    ::setenv(name, proxy.c_str(), 1);
  ::unsetenv("no_proxy");
  ::unsetenv("NO_PROXY");
  Delivery d;
  client().send(request(server_->url("/ok"), "through no proxy", d));
  ASSERT_TRUE(pollUntil([&] { return d.calls > 0; }));
  // The environment belongs to the whole process, and later tests would inherit the dead proxy.
  for (const char* name : {"http_proxy", "HTTP_PROXY", "https_proxy", "ALL_PROXY", "all_proxy"})
    ::unsetenv(name);
  EXPECT_TRUE(d.succeeded) << d.error;
  EXPECT_EQ(d.body, "hello, candy");
}

}  // namespace
