#pragma once

#include "widgets/SpriteButton.h"
#include "widgets/ToolSprite.h"

// The cooking step's tools and buttons never go missing: when a picture cannot be loaded the
// step logs it and uses a plain grey square of the same role, so it can still be played.
ToolSprite* makeToolOrStandIn(const char* picture);
SpriteButton* makeButtonOrStandIn(const char* picture, SpriteButton::Callback callback);
