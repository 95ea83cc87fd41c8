/*
 * Starts one Java VM for the whole test program and gives each bridge test a log capture, a clean
 * call log and small JNI helpers. A global test environment brings up the VM, binds the natives to
 * the double classes and creates the host activity before the first test runs. Each test then
 * swaps in its own log sink and, on the way out, restores the old one and destroys the services
 * manager. Java static fields are not reset here, so a test that changes one must put it back.
 */
#include "JavaBridgeFixture.h"

#include <memory>

#include "engine/jni/EmbeddedJvm.h"
#include "engine/render/ImageWriter.h"
#include "jni/utils/JavaBridgeNatives.h"
#include "jni/utils/SystemFunctionManager.h"

using namespace engine;
using namespace engine::jni;

namespace {

// Filled by position, so the order must follow the members of JavaBridgeClasses. Names use
// slashes, the form FindClass takes.
const JavaBridgeClasses kDoubleClasses = {
    "candy/bridgetest/RecordingActivity",    kServicesDouble,
    "candy/bridgetest/BannerAdDouble",       "candy/bridgetest/RectAdDouble",
    "candy/bridgetest/InterstitialAdDouble", "candy/bridgetest/CrosspromoAdDouble",
    "candy/bridgetest/RewardedAdDouble",
};

// One VM for the program, with the game's natives on the doubles and the host activity set up
// as a phone's would be.
class JvmEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    JvmOptions options;
    options.classPath = {CANDY_TEST_DOUBLES_JAR, CANDY_DESKTOP_JAR};
    // Makes the VM check the arguments and state of JNI calls more strictly.
    options.extraOptions = {"-Xcheck:jni"};
    JvmStartResult started = EmbeddedJvm::start(options);
    ASSERT_EQ(started.status, JvmStartStatus::Started) << toString(started.status);
    // Kept as a member so that the VM lives on after this method, until TearDown resets it.
    jvm_ = std::move(started.jvm);
    JNIEnv* env = getEnv();
    // Natives are bound before the activity exists, so that any native method reached from its
    // constructor or onCreate already has its implementation.
    ASSERT_TRUE(registerJavaBridgeNatives(env, kDoubleClasses));
    LocalRef activityClass(env, env->FindClass(kDoubleClasses.activity));
    jmethodID constructor = env->GetMethodID(activityClass.as<jclass>(), "<init>", "()V");
    LocalRef activity(env, env->NewObject(activityClass.as<jclass>(), constructor));
    callVoid(findMethod(activity.get(), "onCreate", "()V").value(), activity.get());
    installImageWriter();
  }
  void TearDown() override {
    // The manager goes while the VM still runs, as it may hold a reference to a Java object.
    SystemFunctionManager::destroy();
    jvm_.reset();
  }

 private:
  std::unique_ptr<EmbeddedJvm> jvm_;
};

// Registering during static initialisation puts the environment in place before the tests are run.
// GoogleTest takes ownership of the object, so it is not deleted here.
[[maybe_unused]] ::testing::Environment* const kJvmEnvironment =
    ::testing::AddGlobalTestEnvironment(new JvmEnvironment);

}  // namespace

void JavaBridgeTest::SetUp() {
  env_ = getEnv();
  ASSERT_NE(env_, nullptr);
  // The sink captures `this`, so TearDown must remove it before the fixture is destroyed.
  previousSink_ = setLogSink([this](LogLevel level, const std::string& tag, const std::string& text) {
    lines_.push_back(text);
    if (level == LogLevel::Error && tag == "from jni") errors_.push_back(text);
  });
  // Drops calls left over from an earlier test.
  javaCalls();
}

void JavaBridgeTest::TearDown() {
  // Restored first, so lines logged while the manager is destroyed do not reach this test's lists.
  setLogSink(previousSink_);
  SystemFunctionManager::destroy();
  // Checked last, to catch a Java exception left pending by the test or by the clean-up.
  EXPECT_FALSE(env_->ExceptionCheck());
}

LocalRef JavaBridgeTest::newObject(const char* className) {
  LocalRef javaClass(env_, env_->FindClass(className));
  EXPECT_TRUE(javaClass) << className;
  if (!javaClass) return LocalRef();
  jmethodID constructor = env_->GetMethodID(javaClass.as<jclass>(), "<init>", "()V");
  return LocalRef(env_, env_->NewObject(javaClass.as<jclass>(), constructor));
}

void JavaBridgeTest::call(jobject object, const char* method) {
  std::optional<JavaMethod> found = findMethod(object, method, "()V");
  // A fatal failure returns from this helper only; the calling test goes on.
  ASSERT_TRUE(found) << method;
  callVoid(*found, object);
}

std::string JavaBridgeTest::javaCalls() {
  std::optional<JavaMethod> take =
      findStaticMethod("candy/bridgetest/CallLog", "take", "()Ljava/lang/String;");
  // The text matches no expected call list, so a missing class shows up as a failure instead of
  // looking like "no calls".
  if (!take) return "CallLog missing";
  LocalRef text = callStaticObject(*take);
  return fromJString(env_, text.as<jstring>());
}

void JavaBridgeTest::setStaticText(const char* className, const char* field, const char* text) {
  LocalRef javaClass(env_, env_->FindClass(className));
  jfieldID id = env_->GetStaticFieldID(javaClass.as<jclass>(), field, "Ljava/lang/String;");
  ASSERT_NE(id, nullptr) << field;
  // A null `text` stores a Java null, while "" stores an empty string. Tests use both.
  LocalRef value = text ? toJString(env_, text) : LocalRef();
  env_->SetStaticObjectField(javaClass.as<jclass>(), id, value.get());
}

void JavaBridgeTest::setStaticBoolean(const char* className, const char* field, bool value) {
  LocalRef javaClass(env_, env_->FindClass(className));
  jfieldID id = env_->GetStaticFieldID(javaClass.as<jclass>(), field, "Z");
  ASSERT_NE(id, nullptr) << field;
  env_->SetStaticBooleanField(javaClass.as<jclass>(), id, value ? JNI_TRUE : JNI_FALSE);
}

LocalRef JavaBridgeTest::connectServices() {
  LocalRef services = newObject(kServicesDouble);
  call(services.get(), "nativeInit");
  // A failed connection is reported, but the object is still returned to the caller.
  EXPECT_TRUE(SystemFunctionManager::getInstance()->isConnected());
  return services;
}
