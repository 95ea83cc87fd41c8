#pragma once

// Everything the game's Java bridges need.
#include "engine/jni/Calls.h"
#include "engine/jni/JavaVm.h"
#include "engine/jni/Methods.h"
#include "engine/jni/Natives.h"
#include "engine/jni/References.h"
#include "engine/jni/Strings.h"
