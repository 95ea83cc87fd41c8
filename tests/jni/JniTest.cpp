#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/jni/EmbeddedJvm.h"
#include "engine/jni/Jni.h"

using namespace engine;
using namespace engine::jni;

namespace {

constexpr const char* kProbeClass = "candy/enginetest/JniProbe";
constexpr const char* kTestDoublesJar = CANDY_TEST_DOUBLES_JAR;

// A process gets one VM: made once here for every case, destroyed at the very end.
class JvmEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    JvmOptions options;
    options.classPath = {kTestDoublesJar};
    options.extraOptions = {"-Xcheck:jni"};
    JvmStartResult started = EmbeddedJvm::start(options);
    ASSERT_EQ(started.status, JvmStartStatus::Started) << toString(started.status);
    jvm_ = std::move(started.jvm);
  }
  void TearDown() override {
    jvm_.reset();
    EXPECT_EQ(javaVM(), nullptr);
  }
  static EmbeddedJvm& jvm() { return *jvm_; }

 private:
  static inline std::unique_ptr<EmbeddedJvm> jvm_;
};

[[maybe_unused]] ::testing::Environment* const kJvmEnvironment =
    ::testing::AddGlobalTestEnvironment(new JvmEnvironment);

// Records the "from jni" error lines and hands out fresh probe objects.
class JniTest : public ::testing::Test {
 protected:
  void SetUp() override {
    env_ = getEnv();
    ASSERT_NE(env_, nullptr);
    previousSink_ = setLogSink([this](LogLevel level, const std::string& tag, const std::string& text) {
      if (level == LogLevel::Error && tag == "from jni") errors_.push_back(text);
    });
  }
  void TearDown() override { setLogSink(previousSink_); }

  LocalRef newProbe() {
    LocalRef probeClass(env_, env_->FindClass(kProbeClass));
    EXPECT_TRUE(probeClass);
    jmethodID constructor = env_->GetMethodID(probeClass.as<jclass>(), "<init>", "()V");
    return LocalRef(env_, env_->NewObject(probeClass.as<jclass>(), constructor));
  }

  JNIEnv* env_ = nullptr;
  std::vector<std::string> errors_;

 private:
  LogSink previousSink_;
};

JavaMethod method(jobject object, const char* name, const char* signature) {
  return findMethod(object, name, signature).value();
}

JavaMethod staticMethod(const char* name, const char* signature) {
  return findStaticMethod(kProbeClass, name, signature).value();
}

std::string show(bool value) { return value ? "true" : "false"; }
std::string show(float value) { return formatString("%g", value); }
std::string show(const LocalRef& text) { return text ? fromJString(text.as<jstring>()) : "null"; }

// Passes UTF-8 text through one static String -> String method of the probe.
std::string throughJava(const char* name, const std::string& text) {
  return show(
      callStaticObject(staticMethod(name, "(Ljava/lang/String;)Ljava/lang/String;"), toJString(text)));
}

struct CallCase {
  const char* name;
  std::function<std::string(jobject probe)> call;
  std::string expected;
  std::string expectedError;  // the one "from jni" line, or empty for none
};

TEST_F(JniTest, CallsReturnJavaResultsOrTheirDefaults) {
  const std::string chinese = "\xE4\xB8\xAD\xE6\x96\x87";
  const std::string emoji = "\xF0\x9F\x98\x80";
  const std::vector<CallCase> cases = {
      {"void",
       [](jobject probe) {
         callVoid(method(probe, "touch", "()V"), probe);
         return std::to_string(callInt(method(probe, "touchCount", "()I"), probe));
       },
       "1", ""},
      {"boolean true", [](jobject probe) { return show(callBoolean(method(probe, "yes", "()Z"), probe)); },
       "true", ""},
      {"boolean false", [](jobject probe) { return show(callBoolean(method(probe, "no", "()Z"), probe)); },
       "false", ""},
      {"float", [](jobject probe) { return show(callFloat(method(probe, "half", "()F"), probe)); }, "0.5",
       ""},
      {"object",
       [](jobject probe) {
         return show(callObject(method(probe, "greeting", "()Ljava/lang/String;"), probe));
       },
       "hello", ""},
      {"static object",
       [](jobject) { return show(callStaticObject(staticMethod("staticGreeting", "()Ljava/lang/String;"))); },
       "static hello", ""},
      {"null string is empty",
       [](jobject probe) {
         LocalRef text = callObject(method(probe, "nothing", "()Ljava/lang/String;"), probe);
         return (text ? "not null:" : "null:") + fromJString(text.as<jstring>());
       },
       "null:", ""},
      {"missing class",
       [](jobject) { return show(findStaticMethod("candy/enginetest/Missing", "run", "()V").has_value()); },
       "false", ""},
      {"missing method", [](jobject probe) { return show(findMethod(probe, "absent", "()V").has_value()); },
       "false", ""},
      {"wrong signature", [](jobject probe) { return show(findMethod(probe, "touch", "()I").has_value()); },
       "false", ""},
      {"static lookup of an instance method",
       [](jobject) { return show(findStaticMethod(kProbeClass, "touch", "()V").has_value()); }, "false", ""},
      {"throwing void",
       [](jobject probe) {
         callVoid(method(probe, "fail", "()V"), probe);
         return std::string("returned");
       },
       "returned", "Java exception: java.lang.IllegalStateException: probe failure"},
      {"throwing boolean",
       [](jobject probe) { return show(callBoolean(method(probe, "failBoolean", "()Z"), probe)); }, "false",
       "Java exception: java.lang.IllegalStateException: boolean failure"},
      {"throwing float",
       [](jobject probe) { return show(callFloat(method(probe, "failFloat", "()F"), probe)); }, "0",
       "Java exception: java.lang.IllegalStateException: float failure"},
      {"throwing object",
       [](jobject probe) {
         return show(callObject(method(probe, "failObject", "()Ljava/lang/String;"), probe));
       },
       "null", "Java exception: java.lang.IllegalStateException: object failure"},
      {"chinese to Java", [&](jobject) { return throughJava("codePoints", chinese); }, "4e2d 6587", ""},
      {"emoji to Java", [&](jobject) { return throughJava("codePoints", emoji); }, "1f600", ""},
      {"embedded NUL to Java", [](jobject) { return throughJava("codePoints", std::string("a\0b", 3)); },
       "61 0 62", ""},
      {"invalid UTF-8 to Java", [](jobject) { return throughJava("codePoints", "a\xFF"); }, "61 fffd", ""},
      {"chinese from Java",
       [](jobject) {
         return show(
             callStaticObject(staticMethod("fromCodePoints", "(II)Ljava/lang/String;"), 0x4E2D, 0x6587));
       },
       chinese, ""},
      {"emoji from Java",
       [](jobject) {
         return show(
             callStaticObject(staticMethod("fromCodePoints", "(II)Ljava/lang/String;"), 0x1F600, 'A'));
       },
       emoji + "A", ""},
      {"mixed text round trip",
       [&](jobject) {
         return throughJava("echo",
                            "Gr\xC3\xBC\xC3\x9F"
                            "e " +
                                chinese + emoji);
       },
       "Gr\xC3\xBC\xC3\x9F"
       "e " +
           chinese + emoji,
       ""},
  };
  for (const CallCase& c : cases) {
    SCOPED_TRACE(c.name);
    errors_.clear();
    LocalRef probe = newProbe();
    EXPECT_EQ(c.call(probe.get()), c.expected);
    EXPECT_FALSE(env_->ExceptionCheck());
    const std::vector<std::string> expectedErrors =
        c.expectedError.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.expectedError};
    EXPECT_EQ(errors_, expectedErrors);
  }
}

TEST_F(JniTest, CopyingAGlobalRefMakesANewGlobalReference) {
  LocalRef probe = newProbe();
  GlobalRef original(probe.get());
  probe.reset();
  {
    GlobalRef copy(original);
    EXPECT_NE(copy.get(), original.get());
    EXPECT_TRUE(env_->IsSameObject(copy.get(), original.get()));
    EXPECT_EQ(env_->GetObjectRefType(copy.get()), JNIGlobalRefType);
  }
  // The copy's end left the original usable.
  JavaMethod touchCount = method(original.get(), "touchCount", "()I");
  EXPECT_EQ(callInt(touchCount, original.get()), 0);

  GlobalRef moved(std::move(original));
  EXPECT_FALSE(original);
  EXPECT_EQ(callInt(touchCount, moved.get()), 0);
  EXPECT_TRUE(errors_.empty());
}

TEST_F(JniTest, WorkerThreadIsAttachedAsNativeThreadAndDetachedWhenItEnds) {
  std::string threadName;
  bool envCached = false;
  std::thread worker([&] {
    JNIEnv* env = getEnv();
    envCached = env != nullptr && getEnv() == env;
    threadName = show(callStaticObject(staticMethod("currentThreadName", "()Ljava/lang/String;")));
  });
  worker.join();

  EXPECT_TRUE(envCached);
  EXPECT_EQ(threadName, "NativeThread");
  // Still attached, the ended thread would keep the VM from ever shutting down.
  EXPECT_EQ(
      callStaticInt(staticMethod("liveThreadsNamed", "(Ljava/lang/String;)I"), toJString("NativeThread")), 0);
  EXPECT_TRUE(errors_.empty());
}

TEST_F(JniTest, WithoutAVmCallsGiveDefaultsAndTheMissingVmIsLoggedOnce) {
  JavaVM* vm = javaVM();
  setJavaVM(nullptr);
  EXPECT_EQ(getEnv(), nullptr);
  EXPECT_EQ(getEnv(), nullptr);
  EXPECT_FALSE(toJString("text"));
  EXPECT_FALSE(findStaticMethod(kProbeClass, "staticGreeting", "()Ljava/lang/String;"));
  EXPECT_FALSE(callBoolean(getEnv(), nullptr, nullptr));

  EXPECT_EQ(JNI_OnLoad(vm, nullptr), JNI_VERSION_1_6);
  EXPECT_EQ(javaVM(), vm);
  EXPECT_EQ(getEnv(), env_);
  EXPECT_EQ(errors_, (std::vector<std::string>{"no Java VM: Java calls are skipped",
                                               "Java call skipped: no JNI environment"}));
}

std::string& receivedText() {
  static std::string text;
  return text;
}

jint JNICALL nativeAdd(JNIEnv*, jclass, jint a, jint b) { return a + b; }

void JNICALL nativeReceive(JNIEnv* env, jclass, jstring text) { receivedText() = fromJString(env, text); }

TEST_F(JniTest, RegisteredNativeMethodsAreCalledFromJava) {
  const std::vector<NativeMethod> table = {
      {kProbeClass, "nativeAdd", "(II)I", reinterpret_cast<void*>(&nativeAdd)},
      {kProbeClass, "nativeReceive", "(Ljava/lang/String;)V", reinterpret_cast<void*>(&nativeReceive)},
  };
  ASSERT_TRUE(JvmEnvironment::jvm().registerNatives(table));

  EXPECT_EQ(callStaticInt(staticMethod("addThroughNative", "(II)I"), 2, 40), 42);
  const std::string text = "\xE4\xB8\xAD\xF0\x9F\x98\x80";
  callStaticVoid(staticMethod("sendThroughNative", "(Ljava/lang/String;)V"), toJString(text));
  EXPECT_EQ(receivedText(), text);
  EXPECT_TRUE(errors_.empty());
}

TEST_F(JniTest, NativeRowsThatCannotBeRegisteredAreLoggedAndSkipped) {
  const std::vector<NativeMethod> table = {
      {"candy/enginetest/Missing", "run", "()V", reinterpret_cast<void*>(&nativeAdd)},
      {kProbeClass, "notDeclared", "(II)I", reinterpret_cast<void*>(&nativeAdd)},
      {kProbeClass, "nativeAdd", "(II)I", reinterpret_cast<void*>(&nativeAdd)},
  };
  EXPECT_FALSE(JvmEnvironment::jvm().registerNatives(table));
  EXPECT_FALSE(env_->ExceptionCheck());
  EXPECT_EQ(errors_, (std::vector<std::string>{
                         "RegisterNatives: class candy/enginetest/Missing not found",
                         "RegisterNatives failed for candy/enginetest/JniProbe.notDeclared(II)I",
                     }));
  // The good row still went in.
  EXPECT_EQ(callStaticInt(staticMethod("addThroughNative", "(II)I"), 1, 2), 3);
}

TEST_F(JniTest, ASecondVmOrAMissingJdkIsAFailureResult) {
  struct Case {
    const char* name;
    std::vector<std::string> libjvmPaths;
    JvmStartStatus status;
    std::string error;
  };
  const std::vector<Case> cases = {
      {"second VM", {}, JvmStartStatus::AlreadyCreated, "a Java VM was already created in this process"},
      {"no JDK",
       {"/nonexistent/libjvm.so"},
       JvmStartStatus::NoJdk,
       "no JDK found (tried /nonexistent/libjvm.so): running without Java"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    errors_.clear();
    JvmOptions options;
    options.classPath = {kTestDoublesJar};
    options.libjvmPaths = c.libjvmPaths;
    const JvmStartResult result = EmbeddedJvm::start(options);
    EXPECT_EQ(result.status, c.status);
    EXPECT_FALSE(result);
    EXPECT_EQ(errors_, std::vector<std::string>{c.error});
  }
  EXPECT_NE(getEnv(), nullptr);
}

}  // namespace
