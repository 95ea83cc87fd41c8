#pragma once

// Fragment programs of the scribble brush (used with the engine's sprite vertex stage).
extern const char* const ScribbleShader_frag;
extern const char* const ScribbleShapeShader_frag;
