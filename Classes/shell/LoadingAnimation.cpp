#include "shell/LoadingAnimation.h"

#include "engine/core/Log.h"

const char* const kLoadingAnimationFile = "images/loading/loading3.ExportJson";

void registerLoadingAnimation() {
  engine::log("animation registry not built yet: %s", kLoadingAnimationFile);
}

void forgetLoadingAnimation() {}
