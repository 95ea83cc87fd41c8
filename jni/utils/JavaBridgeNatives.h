#pragma once

#include <jni.h>

// The Java classes whose native methods the game implements, with '/' separators.
struct JavaBridgeClasses {
  const char* activity;
  const char* systemFunction;
  const char* bannerAds;
  const char* rectAds;
  const char* interstitialAds;
  const char* crosspromoAds;
  const char* rewardedAds;
};

// The application's own Java classes.
const JavaBridgeClasses& applicationJavaClasses();

// Registers the native methods of every bridge class (a host whose Java code loads no native
// library needs this). A class that is missing is logged and skipped; true when all went in.
bool registerJavaBridgeNatives(JNIEnv* env, const JavaBridgeClasses& classes);
