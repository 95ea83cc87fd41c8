/*
 * Holds the GLSL sources of two brush programs, which colour a fragment from the target under the
 * brush and discard what lies outside the brush or the cut-out. With v_solid_brush at 0, alpha is
 * scaled by half the distance from the brush's top-left corner: 0 there, about 0.35 at the centre
 * and 0.71 at the opposite corner.
 */
#include "widgets/ScribbleShaders.h"

// The brush texture coordinate runs from the brush's top-left corner, y down, as does the
// target's texture; v_texCoord_target is the brush's top-left corner in the target.
const char* const ScribbleShader_frag = R"(
precision mediump float;
varying vec2 v_uv;
varying vec4 v_color;
uniform sampler2D s_texture_brush;
uniform vec2 v_texSize_brush;
uniform float f_alpha_value_brush;
uniform sampler2D s_texture_target;
uniform vec2 v_texSize_target;
uniform vec2 v_texCoord_target;
uniform float f_alpha_value_target;
uniform int v_solid_brush;
void main() {
  vec4 brush = texture2D(s_texture_brush, v_uv);
  if (brush.a <= f_alpha_value_brush) discard;
  vec4 target = texture2D(s_texture_target, (v_texCoord_target + v_uv * v_texSize_brush) / v_texSize_target);
  if (target.a < f_alpha_value_target) discard;
  vec4 colour = v_color * target;
  if (v_solid_brush == 0) colour.a *= distance(v_uv, vec2(0.0, 0.0)) / 2.0;
  gl_FragColor = colour;
}
)";

const char* const ScribbleShapeShader_frag = R"(
precision mediump float;
varying vec2 v_uv;
varying vec4 v_color;
uniform sampler2D s_texture_brush;
uniform vec2 v_texSize_brush;
uniform float f_alpha_value_brush;
uniform sampler2D s_texture_target;
uniform vec2 v_texSize_target;
uniform vec2 v_texCoord_target;
uniform float f_alpha_value_target;
uniform int v_solid_brush;
uniform sampler2D s_texture_shape;
uniform vec2 v_texSize_shape;
uniform vec4 v_target_color;
uniform int v_taret_type_color;
void main() {
  vec4 brush = texture2D(s_texture_brush, v_uv);
  if (brush.a <= f_alpha_value_brush) discard;
  vec2 offset = v_texCoord_target + v_uv * v_texSize_brush;
  vec4 source = v_taret_type_color == 1 ? v_target_color : texture2D(s_texture_target, offset / v_texSize_target);
  if (texture2D(s_texture_shape, offset / v_texSize_shape).a == 0.0) discard;
  vec4 colour = v_color * source;
  if (v_solid_brush == 0) colour.a *= distance(v_uv, vec2(0.0, 0.0)) / 2.0;
  gl_FragColor = colour;
}
)";
