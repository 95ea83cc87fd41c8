#pragma once

// Every built-in action and ease, for game code that uses many of them.
#include "engine/actions/Action.h"
#include "engine/actions/Animate.h"
#include "engine/actions/BezierActions.h"
#include "engine/actions/CallActions.h"
#include "engine/actions/Delay.h"
#include "engine/actions/EaseActions.h"
#include "engine/actions/FadeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/JumpActions.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/RepeatActions.h"
#include "engine/actions/RotateActions.h"
#include "engine/actions/ScaleActions.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
