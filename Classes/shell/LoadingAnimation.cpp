#include "shell/LoadingAnimation.h"

#include "engine/anim/ArmatureRegistry.h"

const char* const kLoadingAnimationFile = "images/loading/loading3.ExportJson";

void registerLoadingAnimation() {
  engine::anim::ArmatureRegistry::instance().registerFile(kLoadingAnimationFile);
}

void forgetSplashAnimation() {
  // The splash names a file that launch never registers, so "loading3" stays for the ad-wait overlay.
  engine::anim::ArmatureRegistry::instance().forgetFile("images/loading/NewAnimation.ExportJson");
}
