/*
 * Runs the more-games button against a real HTTP exchange with a local server. A load fetches a
 * JSON list, takes one icon URL from it, fetches that picture and posts a notification, after
 * which the button's container holds a menu with the icon. A case must fill `replies` before it
 * starts a load, then call settle() so that frames and network both advance. The HTTP client and
 * the loader are shared instances, so settings changed by a case have to be reset.
 */
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

#include "../home/GameHost.h"
#include "../network/LoopbackServer.h"
#include "engine/input/EventDispatcher.h"
#include "engine/network/HttpClient.h"
#include "engine/render/menu/Menu.h"
#include "shell/MoreGameLoader.h"
#include "shell/MoregameBtn.h"

using engine::Vec2;
using engine::network::HttpClient;

namespace {

std::string resourceBytes(const std::string& path) {
  // A std::string must not be built from a null pointer, so an unset variable becomes an empty
  // root. A file that cannot be opened gives empty bytes, which SetUp() catches.
  const char* root = std::getenv("CANDY_RESOURCES");
  std::ifstream in(std::string(root ? root : "") + "/" + path, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// The home screen with a more-games button in its corner, and a loopback server whose replies
// each case sets.
class MoreGamesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    host = bootGame();
    host->wait(2.05);
    ASSERT_NE(homeLayer(), nullptr);
    // The handler looks the path up at request time, so replies set after the server has started
    // still count. A path without a reply gets a 404.
    server = std::make_unique<test::LoopbackServer>([this](const std::string& path, int) {
      auto found = replies.find(path);
      if (found != replies.end()) return found->second;
      test::Reply missing;
      missing.status = 404;
      missing.reason = "Not Found";
      return missing;
    });
    ASSERT_TRUE(server->start());
    picture = resourceBytes("images/home/btn_moregame.png");
    ASSERT_FALSE(picture.empty());
    button = new MoregameBtn();
    ASSERT_TRUE(button->init());
    // The pool takes over the reference from `new`, so the button needs its parent before the next
    // frame empties the pool.
    button->autorelease();
    button->addtoParentLayer(homeLayer());
    arrivals = 0;
    observer = engine::Node::create();
    homeLayer()->addChild(observer);
    engine::NotificationCenter::getInstance()->addObserver(
        observer, [this](engine::Object*) { ++arrivals; }, "kMoreGameLoadSucceed");
  }
  // The observer goes first, because its callback writes to this fixture. The client is shut down
  // before the server it talks to, and its settings are reset because the instance outlives the
  // test.
  void TearDown() override {
    engine::NotificationCenter::getInstance()->removeAllObservers(observer);
    HttpClient::instance().shutdown();
    HttpClient::instance().resetSettings();
    // Members are destroyed in reverse order, `replies` before `server`, so the server is stopped
    // while the map its handler reads still exists.
    server->stop();
  }
  void serve(const std::string& path, const std::string& body) {
    test::Reply reply;
    reply.body = body;
    replies[path] = reply;
  }
  // Frames with real time between them until every request has been answered.
  void settle() {
    // At least four frames run, even if nothing is pending at first. The limit is 2000 rounds of 5
    // ms, about ten seconds, after which the caller's own checks decide.
    for (int i = 0; i < 2000; ++i) {
      host->frames(1);
      if (HttpClient::instance().pendingCount() == 0 && i > 2) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }
  bool hasIcon() const {
    for (engine::Node* child : button->getContainer()->children())
      if (dynamic_cast<engine::Menu*>(child)) return true;
    return false;
  }
  bool logged(const std::string& text) const { return countLog(*host, text) > 0; }
  size_t longestLogLine(const std::string& prefix) const {
    size_t longest = 0;
    // Just lines that begin with the prefix count; with none the result is 0, so a caller checking
    // an upper limit must also check for more than 0.
    for (const auto& line : host->log())
      if (line.text.rfind(prefix, 0) == 0) longest = std::max(longest, line.text.size());
    return longest;
  }

  std::unique_ptr<engine::test::Host> host;
  std::unique_ptr<test::LoopbackServer> server;
  std::map<std::string, test::Reply> replies;
  std::string picture;
  MoregameBtn* button = nullptr;
  engine::Node* observer = nullptr;
  int arrivals = 0;
};

TEST_F(MoreGamesTest, AReplyBringsOneOfItsIconsAndTheIconSlidesIn) {
  // Either entry may be picked, so both pictures are served and the test accepts either path as
  // the second request.
  serve("/list", R"({"data": [{"name": "a", "icon": ")" + server->url("/a.png") + R"("},
                              {"name": "b", "icon": ")" +
                     server->url("/b.png") + R"("}]})");
  serve("/a.png", picture);
  serve("/b.png", picture);
  SingleTon<MoreGameLoader>::getInstance()->loadIconFrom(server->url("/list"));
  settle();
  const std::vector<std::string> paths = server->paths();
  ASSERT_EQ(paths.size(), 2u);
  EXPECT_EQ(paths[0], "/list");
  EXPECT_TRUE(paths[1] == "/a.png" || paths[1] == "/b.png") << paths[1];
  EXPECT_EQ(arrivals, 1);
  ASSERT_TRUE(hasIcon());
  host->wait(0.35);
  EXPECT_TRUE(
      button->getContainer()->position().nearlyEquals(Vec2(0, 0), 1e-3f));  // slid in from 300 to the left
  EXPECT_TRUE(button->isVisible());
}

TEST_F(MoreGamesTest, FailuresRequestNothingUnsafeAndLeaveTheButtonAsItWas) {
  // 6000 characters exceed the 1024-byte cap of the oversized case, so its list fails and no icon
  // is requested.
  const std::string big(6000, 'x');
  struct Case {
    const char* name;
    std::string url;      // what the loader is given
    std::string list;     // the "/list" reply
    std::string icon;     // the "/icon" reply
    size_t cap;           // body cap, 0 = the engine's
    size_t wantRequests;  // requests that reach the server
    const char* wantLog;
  } cases[] = {
      {"no URL", "", "", "", 0, 0, "MoreGameLoader: no request for the URL \"\""},
      {"not http", "ftp://127.0.0.1/list", "", "", 0, 0,
       "MoreGameLoader: no request for the URL \"ftp://127.0.0.1/list\""},
      {"an icon URL that is no web address", server->url("/list"),
       R"({"d": [{"icon": "file:///etc/passwd"}]})", "", 0, 1,
       "MoreGameLoader: no request for the icon URL \"file:///etc/passwd\""},
      {"an empty icon", server->url("/list"), R"({"d": [{"icon": ""}]})", "", 0, 1, nullptr},
      {"an oversized reply", server->url("/list"), R"({"d": [{"pad": ")" + big + R"("}]})", "", 1024, 1,
       "error is here body too large"},
      {"an icon that is no picture", server->url("/list"),
       R"({"d": [{"icon": ")" + server->url("/icon") + R"("}]})", "<html>no picture</html>", 0, 2,
       "MoreGameLoader: the icon is no picture (23 bytes)"},
      {"an empty reply", server->url("/list"), "", "", 0, 1, "ResponseData is null"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The server's record of paths grows over all the cases, so each case counts from where the
    // one before ended.
    const size_t before = server->paths().size();
    serve("/list", c.list);
    serve("/icon", c.icon);
    if (c.cap) HttpClient::instance().setMaxBodyBytes(c.cap);
    SingleTon<MoreGameLoader>::getInstance()->loadIconFrom(c.url);
    settle();
    // The cap has to hold until settle() has seen the reply, and must be gone before the next
    // case.
    HttpClient::instance().resetSettings();
    EXPECT_EQ(server->paths().size() - before, c.wantRequests);
    // Nothing clears the log between cases, so each expected text has to be one that no earlier
    // case writes. A null text means that no particular line is required.
    if (c.wantLog) {
      EXPECT_TRUE(logged(c.wantLog)) << c.wantLog;
    }
    // The counter is not reset in the loop, so one arrival in any case would fail the later ones
    // too.
    EXPECT_EQ(arrivals, 0);
    EXPECT_FALSE(hasIcon());
  }
}

TEST_F(MoreGamesTest, ALongReplyIsNotLoggedWhole) {
  const std::string padding(5000, 'p');
  serve("/list", R"({"d": [{"pad": ")" + padding + R"("}]})");
  SingleTon<MoreGameLoader>::getInstance()->loadIconFrom(server->url("/list"));
  settle();
  // Shows that the line was written at all; otherwise the upper limit would pass with a length of
  // 0. The reply exceeds 5000 characters, so a line under 300 must have been shortened.
  EXPECT_GT(longestLogLine("recieve data is "), 0u);
  EXPECT_LT(longestLogLine("recieve data is "), 300u);
}

// The levels are the root, a member of it, then an entry in that member: {"a": [{"icon": 7}]}
// gives "7", while {"a": {"icon": "no"}} is one level short and gives an empty text.
TEST_F(MoreGamesTest, IconsAreTakenFromTheThirdLevelOnly) {
  struct Case {
    const char* name;
    const char* json;
    std::vector<std::string> possible;  // empty: ""
  } cases[] = {
      {"a list of objects", R"({"games": [{"icon": "u1"}, {"x": 1, "icon": "u2"}]})", {"u1", "u2"}},
      {"objects in objects", R"({"a": {"one": {"icon": "u3"}}})", {"u3"}},
      {"first level", R"({"icon": "no"})", {}},
      {"second level", R"({"a": {"icon": "no"}})", {}},
      {"not JSON", "{icon", {}},
      {"a number", R"({"a": [{"icon": 7}]})", {"7"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The pick may differ from draw to draw, so several are made. Each must be a possible value,
    // but not every value has to turn up.
    for (int draw = 0; draw < 8; ++draw) {
      const std::string got = MoreGameLoader::getResultbyJsonKey(c.json, "icon");
      if (c.possible.empty()) {
        EXPECT_EQ(got, "");
      } else {
        EXPECT_NE(std::find(c.possible.begin(), c.possible.end(), got), c.possible.end()) << got;
      }
    }
  }
}

TEST_F(MoreGamesTest, TheButtonSitsInTheCornerOnceAndItsIconOpensMoreGames) {
  EXPECT_EQ(button->parent(), homeLayer());
  EXPECT_EQ(button->localZ(), 100);
  EXPECT_EQ(button->getHomePosition(), button->position());
  // A second add is reported in the log and changes nothing the test relies on: the same button is
  // used below.
  button->addtoParentLayer(homeLayer());
  EXPECT_TRUE(logged("has been added to other layer!!!"));

  button->startLoading();  // no Java side here: no URL, no request
  EXPECT_TRUE(logged("MoreGameLoader: no request for the URL \"\""));
  EXPECT_TRUE(server->paths().empty());

  // Set before the load, since the arriving icon starts the slide. From this side too the
  // container must come to rest at (0, 0).
  button->setDirection(MoregameBtn::kFromBelow);
  serve("/list", R"({"d": [{"icon": ")" + server->url("/a.png") + R"("}]})");
  serve("/a.png", picture);
  SingleTon<MoreGameLoader>::getInstance()->loadIconFrom(server->url("/list"));
  settle();
  ASSERT_TRUE(hasIcon());
  host->wait(0.35);
  EXPECT_TRUE(button->getContainer()->position().nearlyEquals(Vec2(0, 0), 1e-3f));

  engine::Node* item = nullptr;
  // The icon is the first child of the menu; hasIcon() above has already established that a menu
  // is there.
  for (engine::Node* child : button->getContainer()->children())
    if (dynamic_cast<engine::Menu*>(child)) item = child->children().front();
  ASSERT_NE(item, nullptr);
  // Touches are queued in world coordinates, so the item's own centre is converted first.
  const Vec2 centre = item->toWorld(Vec2(item->contentSize().width / 2, item->contentSize().height / 2));
  engine::Director::getInstance()->queueTouchBegan(centre);
  // A frame between the two lets the press be handled before the release arrives.
  host->frames(1);
  engine::Director::getInstance()->queueTouchEnded(centre);
  host->frames(1);
  EXPECT_TRUE(logged("SystemFunctionManager::showMoreGame() failed!"));  // no Java side here
}

}  // namespace
