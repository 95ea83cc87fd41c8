/*
 * Lets C++ call the methods of one Java object. init caches the object and the method ids; the
 * public methods then pass an id and a failure text to shared helpers. Every call goes through
 * prepareCall, which either yields an environment or logs the failure text, and in that case the
 * caller gets nothing done or a fixed fallback value. Until init has stored the object, all calls
 * end that way.
 */
#include "jni/utils/SystemFunctionManager.h"

#include "engine/core/Log.h"
#include "engine/jni/Calls.h"
#include "engine/jni/JavaVm.h"
#include "engine/jni/Methods.h"
#include "engine/jni/Strings.h"
#include "jni/utils/JNIHelper.h"

using namespace engine;

namespace {

constexpr const char* kSourceFile = "SystemFunctionManager.cpp";
constexpr const char* kText = "(Ljava/lang/String;)V";
constexpr const char* kTwoTexts = "(Ljava/lang/String;Ljava/lang/String;)V";
constexpr const char* kThreeTexts = "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V";

// The text goes in as an argument of "%s", so a percent sign in it is not read as a format.
void logError(const char* text) { logTagged(LogLevel::Error, jni::kLogTag, "%s", text); }

// Building a std::string from a null pointer is undefined, so null becomes the empty text here.
std::string textOrEmpty(const char* text) { return text ? text : ""; }

// Ties a Java method to the member that receives its id, with the text to log when the method is
// not found. The pointer to member names a field without naming an object, so one static table
// serves whichever manager runs init.
struct MethodRow {
  const char* name;
  const char* signature;
  const char* missing;
  jmethodID SystemFunctionManager::*id;
};

}  // namespace

SystemFunctionManager* SystemFunctionManager::s_instance = nullptr;

// Made on first use. A call after destroy() makes a new manager, which needs init again.
SystemFunctionManager* SystemFunctionManager::getInstance() {
  if (!s_instance) s_instance = new SystemFunctionManager();
  return s_instance;
}

// Pointers from earlier getInstance() calls must not be used after this. Calling it with no
// manager does nothing, as deleting null has no effect.
void SystemFunctionManager::destroy() {
  delete s_instance;
  s_instance = nullptr;
}

// True only when the class, the object and every method were found. A missing method does not end
// the set-up: its id stays null, its calls fail with a log line, and the others still work
// although the result is false.
bool SystemFunctionManager::init(JNIEnv* env, jobject self) {
  log("bool SystemFunctionManager::init(JNIEnv*, jobject)");
  using M = SystemFunctionManager;
  // Set-up again starts from nothing, so a failed one leaves no stale object behind.
  m_javaObject.reset();
  m_javaClass.reset();
  // The Java names do not always match the members: sendMailByIntent fills m_methodSendEmail, and
  // "rating" is looked up twice, so rating() and rateUs() reach the same Java method.
  static const MethodRow kMethods[] = {
      {"sendMailByIntent", kTwoTexts, "get Method SendEmail id Failed!", &M::m_methodSendEmail},
      {"popAlertDialog", kText, "get Method popAlertDialog id Failed!", &M::m_methodPopAlertDialog},
      {"makeToast", kText, "get Method makeToast id Failed!", &M::m_methodMakeToast},
      {"showMoreGame", "()V", "get Method ShowMoreGame id Failed!", &M::m_methodShowMoreGame},
      {"go2MarketDetail", kText, "get MethodGo2MarketDetail id Failed!", &M::m_methodGo2MarketDetail},
      {"rating", "()V", "get MethodRating id Failed!", &M::m_methodRating},
      {"contactUs", "()V", "get MethodContactUs id Failed!", &M::m_methodContactUs},
      {"sendEmailAndAssetPic", kThreeTexts, "get MethodSendEmailAndAssetPic id Failed!",
       &M::m_methodSendEmailAndAssetPic},
      {"sendEmailAndFilePic", kThreeTexts, "get MethodSendEmailAndFilePic id Failed!",
       &M::m_methodSendEmailAndFilePic},
      {"getSdCardPath", "()Ljava/lang/String;", "get MethodGetSdCardPath id Failed!",
       &M::m_methodGetSdCardPath},
      {"checkNetworkAvailable", "()Z", "get MethodCheckNetworkAvailable id Failed!",
       &M::m_methodCheckNetworkAvailable},
      {"isTabletAvailable", "()Z", "get MethodIsTableAvailable id Failed!", &M::m_methodIsTabletAvailable},
      {"densityScale", "()F", "get MethodDensityScale id Failed!", &M::m_methodDensityScale},
      {"rating", "()V", "get MethodRateUs id Failed!", &M::m_methodRateUs},
      {"newsBlast", "()V", "get MethodNewsBlast id Failed!", &M::m_methodNewsBlast},
      {"endSession", "()V", "get MethodEndAnalytics id Failed!", &M::m_methodEndSession},
      {"refreshDCIM", kText, "get MethodRefreshDCIM id Failed!", &M::m_methodRefreshDCIM},
  };
  // Cleared before the first possible return, so no id from an earlier set-up outlives a failed
  // one.
  for (const MethodRow& row : kMethods) this->*row.id = nullptr;

  // A null env or self gives no class and ends in the failure branch below.
  jni::LocalRef localClass(env, env && self ? env->GetObjectClass(self) : nullptr);
  if (!localClass) {
    logError("get ZellSystemFunction class Failed!");
    return false;
  }
  // Method ids are valid only while their class stays loaded; the global reference keeps it
  // loaded.
  m_javaClass = jni::GlobalRef(env, localClass.get());

  bool allFound = true;
  for (const MethodRow& row : kMethods) {
    std::optional<jni::JavaMethod> method = jni::findMethod(localClass.as<jclass>(), row.name, row.signature);
    if (method) {
      this->*row.id = method->id;
    } else {
      logError(row.missing);
      allFound = false;
    }
  }

  // `self` is a local reference that ends with the native call that brought it, so later calls
  // need a global one.
  m_javaObject = jni::GlobalRef(env, self);
  if (!m_javaObject) {
    logError("cache ZellSystemFunction object Failed!");
    return false;
  }
  return allFound;
}

// The one gate before a Java call. No object, no method id and no environment all give null and
// the same log line. The environment belongs to the calling thread, so it is fetched for each call
// and never stored.
JNIEnv* SystemFunctionManager::prepareCall(jmethodID method, const char* failure) const {
  JNIEnv* env = m_javaObject && method ? JNIHelper::getJNIEnv() : nullptr;
  if (!env) logError(failure);
  return env;
}

void SystemFunctionManager::callVoid(jmethodID method, const char* failure) {
  if (JNIEnv* env = prepareCall(method, failure)) jni::callVoid(env, m_javaObject.get(), method);
}

void SystemFunctionManager::callWithText(jmethodID method, const char* failure, const std::string& text) {
  JNIEnv* env = prepareCall(method, failure);
  if (!env) return;
  jni::LocalRef javaText = jni::toJString(env, text);
  jni::callVoid(env, m_javaObject.get(), method, javaText);
}

// For Java methods that take exactly three texts. The strings are made after the gate, because the
// conversion needs the environment.
void SystemFunctionManager::callWithTexts(jmethodID method, const char* failure, const std::string& first,
                                          const std::string& second, const std::string& third) {
  JNIEnv* env = prepareCall(method, failure);
  if (!env) return;
  jni::LocalRef javaFirst = jni::toJString(env, first);
  jni::LocalRef javaSecond = jni::toJString(env, second);
  jni::LocalRef javaThird = jni::toJString(env, third);
  jni::callVoid(env, m_javaObject.get(), method, javaFirst, javaSecond, javaThird);
}

// Answers true when the call cannot be made. With the Java side missing, the network therefore
// counts as available and the device as a tablet.
bool SystemFunctionManager::callBoolean(jmethodID method, const char* failure) {
  JNIEnv* env = prepareCall(method, failure);
  return env ? jni::callBoolean(env, m_javaObject.get(), method) : true;
}

// Makes its call itself, because the Java method takes two texts while the helpers pass one or
// three.
void SystemFunctionManager::sendEmail(const char* subject, const char* body) {
  JNIEnv* env = prepareCall(m_methodSendEmail, "SystemFunctionManager::sendEmail() failed!");
  if (!env) return;
  jni::LocalRef javaSubject = jni::toJString(env, textOrEmpty(subject));
  jni::LocalRef javaBody = jni::toJString(env, textOrEmpty(body));
  jni::callVoid(env, m_javaObject.get(), m_methodSendEmail, javaSubject, javaBody);
}

// The two tests up front give a missing object and a missing method their own messages; what is
// left for callWithText to report is a missing environment.
void SystemFunctionManager::popAlertDialog(const char* text) {
  if (!m_javaObject) {
    logError("SystemFunctionManager::popAlertDialog() failed!");
    return;
  }
  if (!m_methodPopAlertDialog) {
    logError("pop error!MethodPopAlertDialog is null");
    return;
  }
  callWithText(m_methodPopAlertDialog, "SystemFunctionManager::popAlertDialog() failed!", textOrEmpty(text));
}

void SystemFunctionManager::makeToast(const char* text) {
  callWithText(m_methodMakeToast, "SystemFunctionManager::makeToast() failed!", textOrEmpty(text));
}

void SystemFunctionManager::showMoreGame() {
  callVoid(m_methodShowMoreGame, "SystemFunctionManager::showMoreGame() failed!");
}

void SystemFunctionManager::go2MarketDetail(const std::string& packageName) {
  callWithText(m_methodGo2MarketDetail, "SystemFunctionManager::Go2MarketDetail() failed!", packageName);
}

void SystemFunctionManager::rating() { callVoid(m_methodRating, "SystemFunctionManager::rating() failed!"); }

void SystemFunctionManager::contactUs() {
  callVoid(m_methodContactUs, "SystemFunctionManager::ContactUs() failed!");
}

void SystemFunctionManager::sendEmailAndAssetPic(const std::string& subject, const std::string& body,
                                                 const std::string& assetPath) {
  callWithTexts(m_methodSendEmailAndAssetPic, "SystemFunctionManager::sendEmailAndAssetPic() failed!",
                subject, body, assetPath);
}

void SystemFunctionManager::sendEmailAndFilePic(const std::string& subject, const std::string& body,
                                                const std::string& filePath) {
  callWithTexts(m_methodSendEmailAndFilePic, "SystemFunctionManager::sendEmailAndFilePic() failed!", subject,
                body, filePath);
}

// Empty when the call cannot be made, so a caller should test for that before building a path from
// it.
std::string SystemFunctionManager::getSdCardPath() {
  JNIEnv* env = prepareCall(m_methodGetSdCardPath, "SystemFunctionManager::getSdCardPath() failed!");
  if (!env) return std::string();
  jni::LocalRef path = jni::callObject(env, m_javaObject.get(), m_methodGetSdCardPath);
  return jni::fromJString(env, path.as<jstring>());
}

bool SystemFunctionManager::checkNetworkAvailable() {
  return callBoolean(m_methodCheckNetworkAvailable, "SystemFunctionManager::checkNetworkAvailable() failed!");
}

bool SystemFunctionManager::isTabletAvailable() {
  return callBoolean(m_methodIsTabletAvailable, "SystemFunctionManager::isTabletAvailable() failed!");
}

// 0 stands for a call that could not be made; code that divides by the scale has to handle it.
float SystemFunctionManager::densityScale() {
  JNIEnv* env = prepareCall(m_methodDensityScale, "SystemFunctionManager::densityScale() failed!");
  return env ? jni::callFloat(env, m_javaObject.get(), m_methodDensityScale) : 0.0f;
}

void SystemFunctionManager::rateUs() { callVoid(m_methodRateUs, "SystemFunctionManager::rateUs() failed!"); }

void SystemFunctionManager::doNewsBlast() {
  // Used only as a test, so that the log line below appears just when the call can go ahead.
  // callVoid prepares again by itself, and a failure is logged once because this returns first.
  if (!prepareCall(m_methodNewsBlast, "SystemFunctionManager::doNewsBlast() failed!")) return;
  log("%s %s", kSourceFile, "doNewsBlast");
  callVoid(m_methodNewsBlast, "SystemFunctionManager::doNewsBlast() failed!");
}

void SystemFunctionManager::endSession() {
  // Becomes "SystemFunctionManager::endSession() failed!". It is kept in a local because both
  // calls below use a pointer into it.
  const std::string failure = formatString("SystemFunctionManager::%s() failed!", "endSession");
  if (!prepareCall(m_methodEndSession, failure.c_str())) return;
  log("%s %s", kSourceFile, "endSession");
  callVoid(m_methodEndSession, failure.c_str());
}

// Tests first and logs the call like endSession; the path is turned into a Java string only inside
// callWithText.
void SystemFunctionManager::refreshDCIM(const std::string& path) {
  const std::string failure = formatString("SystemFunctionManager::%s() failed!", "refreshDCIM");
  if (!prepareCall(m_methodRefreshDCIM, failure.c_str())) return;
  log("%s %s", kSourceFile, "refreshDCIM");
  callWithText(m_methodRefreshDCIM, failure.c_str(), path);
}
