#pragma once

namespace engine::shaders {

// The engine's position-texture-colour vertex stage: vertices arrive in target space, so only
// u_projection applies. Custom programs reuse it with their own fragment stage.
extern const char* const spriteVertex;
// Texture times vertex colour (premultiplied).
extern const char* const spriteFragment;
// The same, discarding fragments whose alpha is not above u_alphaThreshold (clipping shapes).
extern const char* const alphaTestFragment;

}  // namespace engine::shaders
