/*
 * GLSL ES 1.00 sources for one vertex stage and two fragment stages that pair with it; the
 * varyings must keep the same names and types on both sides.
 */
#include "engine/render/Shaders.h"

namespace engine::shaders {

const char* const spriteVertex = R"(
attribute vec4 in_pos;
attribute vec2 in_uv;
attribute vec4 in_color;
uniform mat4 u_projection;
varying vec2 v_uv;
varying vec4 v_color;
void main() {
  gl_Position = u_projection * in_pos;
  v_uv = in_uv;
  v_color = in_color;
}
)";

const char* const spriteFragment = R"(
precision mediump float;
uniform sampler2D u_texture;
varying vec2 v_uv;
varying vec4 v_color;
void main() {
  gl_FragColor = texture2D(u_texture, v_uv) * v_color;
}
)";

// The comparison includes equality, so a threshold of 0 still discards fully transparent
// fragments.
const char* const alphaTestFragment = R"(
precision mediump float;
uniform sampler2D u_texture;
uniform float u_alphaThreshold;
varying vec2 v_uv;
varying vec4 v_color;
void main() {
  vec4 color = texture2D(u_texture, v_uv) * v_color;
  if (color.a <= u_alphaThreshold) discard;
  gl_FragColor = color;
}
)";

}  // namespace engine::shaders
