#pragma once

// The skeletal animation of the loading overlay, registered at launch.
extern const char* const kLoadingAnimationFile;
void registerLoadingAnimation();
// Forgets the splash's own animation file (not the launch one).
void forgetSplashAnimation();
