/*
 * Builds the table that ties Java native methods to C++ functions and registers it in one call.
 * For the ads classes, templates produce one plain function per class and event, which forwards to
 * the object from getInstance(). The Java class names come in from the caller, so the same table
 * can be built for differently named classes.
 */
#include "jni/utils/JavaBridgeNatives.h"

#include <deque>
#include <string>
#include <vector>

#include "engine/jni/Natives.h"
#include "engine/jni/Strings.h"
#include "jni/utils/SystemFunctionNatives.h"
#include "jni/utils/ads/FullScreenAdsJNI.h"
#include "jni/utils/ads/ViewAdsJNI.h"

using engine::jni::NativeMethod;

namespace {

template <typename JNI>
void JNICALL adsNativeInit(JNIEnv* env, jobject self) {
  JNI::getInstance()->init(env, self);
}

// The event is a template argument because Java calls a bare function pointer, which has no room
// for data saying which member to run.
template <typename JNI, void (JNI::*Event)()>
void JNICALL adsNativeEvent(JNIEnv*, jobject) {
  (JNI::getInstance()->*Event)();
}

template <typename JNI, void (JNI::*Event)(const std::string&)>
void JNICALL adsNativeTextEvent(JNIEnv* env, jobject, jstring text) {
  (JNI::getInstance()->*Event)(engine::jni::fromJString(env, text));
}

void JNICALL rewardedNativeOnRewarded(JNIEnv* env, jobject, jstring item, jint amount, jboolean isSkipped) {
  RewardedAdsJNI::getInstance()->onRewarded(engine::jni::fromJString(env, item), amount,
                                            isSkipped == JNI_TRUE);
}

// Builds the rows; the method names live as long as the table.
class NativeTable {
 public:
  // The row keeps bare pointers. The name is stored in the table first, but className and
  // signature must outlive it, as string literals do.
  void add(const char* className, std::string name, const char* signature, void* function) {
    m_names.push_back(std::move(name));
    m_rows.push_back({className, m_names.back().c_str(), signature, function});
  }

  // nativeInit and the five events nativeOn<word>Loaded, Failed, Clicked, Collapsed, Expanded.
  template <typename JNI>
  void addAds(const char* className, const std::string& word) {
    // Each signature has to match the parameters of its function: "()V" goes with no extra
    // argument, "(Ljava/lang/String;)V" with one jstring. A mismatch would not be caught by the
    // compiler, since the casts hide the types. With the word "Banner" the next row is named
    // nativeOnBannerLoaded.
    add(className, "nativeInit", "()V", reinterpret_cast<void*>(&adsNativeInit<JNI>));
    add(className, "nativeOn" + word + "Loaded", "()V",
        reinterpret_cast<void*>(&adsNativeEvent<JNI, &JNI::onLoaded>));
    add(className, "nativeOn" + word + "Failed", "(Ljava/lang/String;)V",
        reinterpret_cast<void*>(&adsNativeTextEvent<JNI, &JNI::onFailed>));
    add(className, "nativeOn" + word + "Clicked", "()V",
        reinterpret_cast<void*>(&adsNativeEvent<JNI, &JNI::onClicked>));
    add(className, "nativeOn" + word + "Collapsed", "()V",
        reinterpret_cast<void*>(&adsNativeEvent<JNI, &JNI::onCollapsed>));
    add(className, "nativeOn" + word + "Expanded", "()V",
        reinterpret_cast<void*>(&adsNativeEvent<JNI, &JNI::onExpanded>));
  }

  const std::vector<NativeMethod>& rows() const { return m_rows; }

 private:
  // A deque, because adding at its end leaves existing strings where they are. In a vector, growth
  // could move them and break the c_str() pointers in m_rows. Copying the table would likewise
  // leave the copied rows pointing into the first one's names.
  std::deque<std::string> m_names;
  std::vector<NativeMethod> m_rows;
};

}  // namespace

const JavaBridgeClasses& applicationJavaClasses() {
  // Filled by position in the field order of JavaBridgeClasses. All fields have the same type, so
  // two swapped names would still compile.
  static const JavaBridgeClasses classes = {
      "candy/app/CandyActivity",   "candy/app/ZellSystemFunction",  "candy/app/ads/BannerAds",
      "candy/app/ads/RectAds",     "candy/app/ads/InterstitialAds", "candy/app/ads/CrosspromoAds",
      "candy/app/ads/RewardedAds",
  };
  return classes;
}

bool registerJavaBridgeNatives(JNIEnv* env, const JavaBridgeClasses& classes) {
  NativeTable table;
  table.add(classes.activity, "nativeInit", "()V", reinterpret_cast<void*>(&activityNativeInit));
  table.add(classes.systemFunction, "nativeInit", "()V", reinterpret_cast<void*>(&systemFunctionNativeInit));
  table.add(classes.systemFunction, "nativeDestroy", "()V",
            reinterpret_cast<void*>(&systemFunctionNativeDestroy));
  table.addAds<BannerAdsJNI>(classes.bannerAds, "Banner");
  table.addAds<RectAdsJNI>(classes.rectAds, "Rect");
  table.addAds<InterstitialAdsJNI>(classes.interstitialAds, "Interstitial");
  table.addAds<CrosspromoAdsJNI>(classes.crosspromoAds, "Crosspromo");
  table.addAds<RewardedAdsJNI>(classes.rewardedAds, "Rewarded");
  // String, int and boolean in the signature match the jstring, jint and jboolean of
  // rewardedNativeOnRewarded.
  table.add(classes.rewardedAds, "nativeOnRewarded", "(Ljava/lang/String;IZ)V",
            reinterpret_cast<void*>(&rewardedNativeOnRewarded));
  return engine::jni::registerNatives(env, table.rows());
}
