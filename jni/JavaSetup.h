#pragma once

#include <jni.h>

// Sets up the desktop's Java side once the host's VM is up: the game's native methods, then
// the app's start (activity, services and ads connect themselves). False, logged, when the
// desktop Java side is missing; the game then runs as without Java.
bool setUpDesktopJava(JNIEnv* env);

// Hands setUpDesktopJava to the host (done when the game is linked in).
void installJavaSetup();
