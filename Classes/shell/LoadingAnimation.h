#pragma once

// The skeletal animation of the loading overlay, registered at launch.
extern const char* const kLoadingAnimationFile;
void registerLoadingAnimation();
void forgetLoadingAnimation();
