#include "shell/LoadingAnimation.h"

#include "engine/anim/ArmatureRegistry.h"

const char* const kLoadingAnimationFile = "images/loading/loading3.ExportJson";

void registerLoadingAnimation() {
  engine::anim::ArmatureRegistry::instance().registerFile(kLoadingAnimationFile);
}

void forgetLoadingAnimation() {
  engine::anim::ArmatureRegistry::instance().forgetFile(kLoadingAnimationFile);
}
