#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/jni/Jni.h"

// The test doubles under tests/java/candy/bridgetest.
inline constexpr const char* kServicesDouble = "candy/bridgetest/RecordingSystemFunction";
inline constexpr const char* kPartialServicesDouble = "candy/bridgetest/PartialSystemFunction";

// Log lines and Java objects for the bridge tests; the VM is made once for the program.
class JavaBridgeTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  engine::jni::LocalRef newObject(const char* className);
  // Calls a no-argument void method (a native entry, or a double's trigger).
  void call(jobject object, const char* method);
  // The calls the doubles received since the last look, one a line.
  std::string javaCalls();
  void setStaticText(const char* className, const char* field, const char* text);
  void setStaticBoolean(const char* className, const char* field, bool value);

  // Connects the services bridge to a fresh recording double.
  engine::jni::LocalRef connectServices();

  JNIEnv* env_ = nullptr;
  std::vector<std::string> errors_;  // "from jni" error lines
  std::vector<std::string> lines_;   // every line's text

 private:
  engine::LogSink previousSink_;
};
