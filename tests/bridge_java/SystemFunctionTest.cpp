/*
 * Calls each game service through BromSystemFunction or SystemFunctionManager and compares three
 * things: the value returned, the call the Java double recorded and the errors logged. One table
 * of services serves both the connected and the disconnected test, each pairing it by index with
 * its own list of expected results. Other tests cover a Java object that lacks some methods, a
 * null object and a second connection. The manager is a single shared instance, so each test
 * starts by connecting it in the state it needs.
 */
#include <functional>
#include <string>
#include <vector>

#include "JavaBridgeFixture.h"
#include "jni/utils/SystemFunctionManager.h"
#include "shell/BromSystemFunction.h"

using namespace engine;
using namespace engine::jni;

namespace {

// One row of the shared table. Results are turned into text so that services with different return
// types fit a single comparison.
struct ServiceCase {
  const char* name;
  std::function<std::string()> call;  // the value the game gets, as text
  std::string javaCall;               // what the double recorded
};

std::string show(bool value) { return value ? "true" : "false"; }
// %g drops trailing zeros, so 1.5 gives "1.5", 2 gives "2" and 0 gives "0", as the expected lists
// have them.
std::string show(float value) { return formatString("%g", value); }
// Stands for the result of a service that returns nothing. The lambdas write `call(), none()`: the
// comma operator runs the call and then yields this text.
std::string none() { return "-"; }

// The literal is split because a hex escape takes in every hex digit that follows: an "e" directly
// after \x9F would become part of the escape.
const std::string kGerman =
    "Gr\xC3\xBC\xC3\x9F"
    "e";
// Two characters of three UTF-8 bytes each, where kGerman tests sequences of two bytes.
const std::string kChinese = "\xE4\xB8\xAD\xE6\x96\x87";

// The order matters: connectedResults and the `expected` list of the disconnected test are matched
// to it by index, so a row added here needs one in both at the same place. An empty `javaCall`
// means that Java must not be reached. rateUs and rating lead to the same Java call, though each
// logs its own name when it fails.
std::vector<ServiceCase> serviceCases() {
  return {
      {"sendEmail", [] { return BromSystemFunction().sendEmail("subject", kGerman.c_str()), none(); },
       "sendMailByIntent(subject, " + kGerman + ")"},
      {"popAlertDialog", [] { return BromSystemFunction().popAlertDialog(kChinese.c_str()), none(); },
       "popAlertDialog(" + kChinese + ")"},
      {"makeToast does nothing", [] { return BromSystemFunction().makeToast("toast"), none(); }, ""},
      {"makeToast of the manager",
       [] { return SystemFunctionManager::getInstance()->makeToast("toast"), none(); }, "makeToast(toast)"},
      {"showMoreGame", [] { return BromSystemFunction().showMoreGame(), none(); }, "showMoreGame()"},
      {"rating", [] { return BromSystemFunction().rating(), none(); }, "rating()"},
      {"rateUs", [] { return BromSystemFunction().rateUs(), none(); }, "rating()"},
      {"go2MarketDetail", [] { return BromSystemFunction().go2MarketDetail("candy.app"), none(); },
       "go2MarketDetail(candy.app)"},
      {"contactUs", [] { return BromSystemFunction().contactUs(), none(); }, "contactUs()"},
      {"sendEmailAndAssetPic",
       [] { return BromSystemFunction().sendEmailAndAssetPic("s", "b", "a.png"), none(); },
       "sendEmailAndAssetPic(s, b, a.png)"},
      {"sendEmailAndFilePic",
       [] { return BromSystemFunction().sendEmailAndFilePic("s", "b", "/f/c.png"), none(); },
       "sendEmailAndFilePic(s, b, /f/c.png)"},
      {"getSDCardPath", [] { return BromSystemFunction().getSDCardPath(); }, "getSdCardPath()"},
      {"checkNetworkAvailable", [] { return show(BromSystemFunction().checkNetworkAvailable()); },
       "checkNetworkAvailable()"},
      {"isTablet", [] { return show(BromSystemFunction().isTablet()); }, "isTabletAvailable()"},
      {"densityScale", [] { return show(BromSystemFunction().densityScale()); }, "densityScale()"},
      {"showNewsBlast", [] { return BromSystemFunction().showNewsBlast(kNewsBlastModeDefault), none(); },
       "newsBlast()"},
      {"endSession", [] { return BromSystemFunction().endSession(), none(); }, "endSession()"},
      {"refreshDCIM", [] { return BromSystemFunction().refreshDCIM("/shared/Wexolt/1.jpg"), none(); },
       "refreshDCIM(/shared/Wexolt/1.jpg)"},
      {"showPrivacy does nothing", [] { return BromSystemFunction().showPrivacy(), none(); }, ""},
  };
}

// Places 12 to 15 hold the double's resting answers for path, network, tablet and density; the
// others return nothing. Tests that change those Java fields have to restore them for this list to
// hold.
std::vector<std::string> connectedResults() {
  return {"-",     "-",     "-",   "-", "-", "-", "-", "-", "-", "-", "-", "/storage/shared",
          "false", "false", "1.5", "-", "-", "-", "-"};
}

}  // namespace

TEST_F(JavaBridgeTest, EveryServiceReachesJavaWithItsArgumentsAndReturnsItsAnswer) {
  LocalRef services = connectServices();
  const std::vector<ServiceCase> cases = serviceCases();
  const std::vector<std::string> results = connectedResults();
  // Guards the indexing below when a row is added to only one of the lists.
  ASSERT_EQ(cases.size(), results.size());
  for (size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(cases[i].name);
    EXPECT_EQ(cases[i].call(), results[i]);
    // Each look empties the log, so a call is matched to its own row. As nothing was emptied after
    // connecting, the first row would also fail if connecting had recorded a call.
    EXPECT_EQ(javaCalls(), cases[i].javaCall);
  }
  EXPECT_EQ(errors_, std::vector<std::string>{});
}

TEST_F(JavaBridgeTest, TrueAnswersAndANullPathComeBackAsJavaGaveThem) {
  LocalRef services = connectServices();
  setStaticBoolean(kServicesDouble, "networkAvailable", true);
  setStaticBoolean(kServicesDouble, "tablet", true);
  setStaticText(kServicesDouble, "sdCardPath", nullptr);
  EXPECT_TRUE(BromSystemFunction().checkNetworkAvailable());
  EXPECT_TRUE(BromSystemFunction().isTablet());
  EXPECT_EQ(BromSystemFunction().getSDCardPath(), "");
  // These fields are static and the VM is shared, so the resting values go back for the tests that
  // follow.
  setStaticBoolean(kServicesDouble, "networkAvailable", false);
  setStaticBoolean(kServicesDouble, "tablet", false);
  setStaticText(kServicesDouble, "sdCardPath", "/storage/shared");
  // This separates Java's answers from defaults: a disconnected bridge also gives true, true and
  // "" here, but logs an error each time.
  EXPECT_EQ(errors_, std::vector<std::string>{});
}

TEST_F(JavaBridgeTest, AfterTearDownEveryServiceLogsItsFailureAndGivesItsDefault) {
  LocalRef services = connectServices();
  // Disconnects through the Java object's own native method, the counterpart of the nativeInit
  // used to connect.
  call(services.get(), "nativeDestroy");
  EXPECT_FALSE(SystemFunctionManager::getInstance()->isConnected());

  const std::vector<ServiceCase> cases = serviceCases();
  // Matched by index with serviceCases: the value returned, then the error line, empty where none
  // is due. The logged names do not always match the name the game calls, and the comparison is
  // exact.
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"-", "SystemFunctionManager::sendEmail() failed!"},
      {"-", "SystemFunctionManager::popAlertDialog() failed!"},
      {"-", ""},
      {"-", "SystemFunctionManager::makeToast() failed!"},
      {"-", "SystemFunctionManager::showMoreGame() failed!"},
      {"-", "SystemFunctionManager::rating() failed!"},
      {"-", "SystemFunctionManager::rateUs() failed!"},
      {"-", "SystemFunctionManager::Go2MarketDetail() failed!"},
      {"-", "SystemFunctionManager::ContactUs() failed!"},
      {"-", "SystemFunctionManager::sendEmailAndAssetPic() failed!"},
      {"-", "SystemFunctionManager::sendEmailAndFilePic() failed!"},
      {"", "SystemFunctionManager::getSdCardPath() failed!"},
      {"true", "SystemFunctionManager::checkNetworkAvailable() failed!"},
      {"true", "SystemFunctionManager::isTabletAvailable() failed!"},
      {"0", "SystemFunctionManager::densityScale() failed!"},
      {"-", "SystemFunctionManager::doNewsBlast() failed!"},
      {"-", "SystemFunctionManager::endSession() failed!"},
      {"-", "SystemFunctionManager::refreshDCIM() failed!"},
      {"-", ""},
  };
  ASSERT_EQ(cases.size(), expected.size());
  for (size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(cases[i].name);
    errors_.clear();
    EXPECT_EQ(cases[i].call(), expected[i].first);
    // An empty text stands for no error line at all, not for an empty line.
    const std::vector<std::string> expectedErrors = expected[i].second.empty()
                                                        ? std::vector<std::string>{}
                                                        : std::vector<std::string>{expected[i].second};
    EXPECT_EQ(errors_, expectedErrors);
  }
  // The log is not emptied inside the loop, so this single look covers every service.
  EXPECT_EQ(javaCalls(), "");
}

// The double lacks the Java methods behind two services. Set-up then returns false and logs each
// missing method, yet the bridge stays connected and the other services work. A false result from
// init therefore does not mean that there is no connection.
TEST_F(JavaBridgeTest, AMissingJavaMethodFailsOnlyItsOwnService) {
  LocalRef partial = newObject(kPartialServicesDouble);
  // Calls init directly, because its return value is part of what is tested.
  EXPECT_FALSE(SystemFunctionManager::getInstance()->init(env_, partial.get()));
  EXPECT_EQ(errors_, (std::vector<std::string>{"get Method ShowMoreGame id Failed!",
                                               "get MethodRefreshDCIM id Failed!"}));
  EXPECT_TRUE(SystemFunctionManager::getInstance()->isConnected());

  struct Case {
    const char* name;
    std::function<std::string()> call;
    std::string result;
    std::string javaCall;
    std::string error;
  };
  // The density row expects its value, 2, but no recorded call. The result alone shows that Java
  // was reached, since the default is 0.
  const std::vector<Case> cases = {
      {"showMoreGame", [] { return BromSystemFunction().showMoreGame(), none(); }, "-", "",
       "SystemFunctionManager::showMoreGame() failed!"},
      {"refreshDCIM", [] { return BromSystemFunction().refreshDCIM("/p/1.jpg"), none(); }, "-", "",
       "SystemFunctionManager::refreshDCIM() failed!"},
      {"rating still works", [] { return BromSystemFunction().rating(), none(); }, "-", "rating()", ""},
      {"path still works", [] { return BromSystemFunction().getSDCardPath(); }, "/partial", "getSdCardPath()",
       ""},
      {"density still works", [] { return show(BromSystemFunction().densityScale()); }, "2", "", ""},
      {"endSession still works", [] { return BromSystemFunction().endSession(), none(); }, "-",
       "endSession()", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    errors_.clear();
    EXPECT_EQ(c.call(), c.result);
    EXPECT_EQ(javaCalls(), c.javaCall);
    const std::vector<std::string> expectedErrors =
        c.error.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.error};
    EXPECT_EQ(errors_, expectedErrors);
  }
}

// Unlike an object with missing methods, a null object leaves no connection at all and logs a
// single line.
TEST_F(JavaBridgeTest, SetUpWithoutAnObjectLeavesTheBridgeUnconnected) {
  EXPECT_FALSE(SystemFunctionManager::getInstance()->init(env_, nullptr));
  EXPECT_FALSE(SystemFunctionManager::getInstance()->isConnected());
  EXPECT_EQ(errors_, std::vector<std::string>{"get ZellSystemFunction class Failed!"});
}

TEST_F(JavaBridgeTest, SettingUpAgainReleasesTheEarlierObject) {
  LocalRef first = connectServices();
  // A weak reference lets the test watch the object without keeping it alive. It is taken while
  // `first` still holds the object.
  jobject weakFirst = env_->NewWeakGlobalRef(first.get());
  // Drops the test's own strong reference; otherwise the object could never be collected, whatever
  // the bridge does.
  first.reset();
  LocalRef second = connectServices();

  // Nothing native holds the first object any more, so the collector can take it.
  std::optional<JavaMethod> gc = findStaticMethod("java/lang/System", "gc", "()V");
  ASSERT_TRUE(gc);
  // System.gc is only a request, so it is repeated up to 20 times. A weak reference compares equal
  // to null once its object has been collected.
  for (int attempt = 0; attempt < 20 && !env_->IsSameObject(weakFirst, nullptr); ++attempt)
    callStaticVoid(*gc);
  EXPECT_TRUE(env_->IsSameObject(weakFirst, nullptr));
  env_->DeleteWeakGlobalRef(weakFirst);

  // Shows that the bridge now works with the second object.
  BromSystemFunction().contactUs();
  EXPECT_EQ(javaCalls(), "contactUs()");
}
