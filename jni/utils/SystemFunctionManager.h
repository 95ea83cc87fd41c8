#pragma once

#include <jni.h>

#include <string>

#include "engine/jni/References.h"

// Holds the Java services object (class ZellSystemFunction) and makes the JNI calls to it.
// Until init() has kept the object, and again after destroy(), every call logs its failure
// and returns its default. Each method is looked up on its own: one the Java side lacks fails
// only its own call.
class SystemFunctionManager {
 public:
  static SystemFunctionManager* getInstance();
  // Deletes the instance and its references; the next getInstance() makes an unconnected one.
  static void destroy();

  SystemFunctionManager(const SystemFunctionManager&) = delete;
  SystemFunctionManager& operator=(const SystemFunctionManager&) = delete;

  // Keeps `self` and its methods. True when every method was found; the object is kept (and
  // the found methods work) as soon as its class is known.
  bool init(JNIEnv* env, jobject self);
  bool isConnected() const { return static_cast<bool>(m_javaObject); }

  void sendEmail(const char* subject, const char* body);
  void popAlertDialog(const char* text);
  void makeToast(const char* text);
  void showMoreGame();
  void go2MarketDetail(const std::string& packageName);
  void rating();
  void contactUs();
  void sendEmailAndAssetPic(const std::string& subject, const std::string& body,
                            const std::string& assetPath);
  void sendEmailAndFilePic(const std::string& subject, const std::string& body, const std::string& filePath);
  // "" when not connected or when Java answers null.
  std::string getSdCardPath();
  // True when not connected.
  bool checkNetworkAvailable();
  bool isTabletAvailable();
  // 0 when not connected.
  float densityScale();
  void rateUs();
  void doNewsBlast();
  void endSession();
  void refreshDCIM(const std::string& path);

 private:
  SystemFunctionManager() = default;
  ~SystemFunctionManager() = default;

  // The env for calling `method`; null, with `failure` logged, when the call cannot be made.
  JNIEnv* prepareCall(jmethodID method, const char* failure) const;
  void callVoid(jmethodID method, const char* failure);
  void callWithText(jmethodID method, const char* failure, const std::string& text);
  void callWithTexts(jmethodID method, const char* failure, const std::string& first,
                     const std::string& second, const std::string& third);
  bool callBoolean(jmethodID method, const char* failure);

  engine::jni::GlobalRef m_javaClass;
  engine::jni::GlobalRef m_javaObject;
  jmethodID m_methodSendEmail = nullptr;
  jmethodID m_methodPopAlertDialog = nullptr;
  jmethodID m_methodMakeToast = nullptr;
  jmethodID m_methodShowMoreGame = nullptr;
  jmethodID m_methodRating = nullptr;
  jmethodID m_methodGo2MarketDetail = nullptr;
  jmethodID m_methodContactUs = nullptr;
  jmethodID m_methodSendEmailAndAssetPic = nullptr;
  jmethodID m_methodSendEmailAndFilePic = nullptr;
  jmethodID m_methodGetSdCardPath = nullptr;
  jmethodID m_methodCheckNetworkAvailable = nullptr;
  jmethodID m_methodIsTabletAvailable = nullptr;
  jmethodID m_methodDensityScale = nullptr;
  jmethodID m_methodRateUs = nullptr;
  jmethodID m_methodNewsBlast = nullptr;
  jmethodID m_methodEndSession = nullptr;
  jmethodID m_methodRefreshDCIM = nullptr;

  static SystemFunctionManager* s_instance;
};
