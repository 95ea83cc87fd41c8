/*
 * Compiles custom fragment shaders against the built-in sprite vertex shader and checks what they
 * draw, how uniform values reach them and what is logged when something is wrong. Values can be
 * set on a Program, or on the shader state a node gets once a program is attached to it; the
 * node's own values decide its drawing. Programs are also stored in and found through ProgramCache
 * by name.
 */
#include "engine/render/GlErrors.h"
#include "engine/render/Program.h"
#include "engine/render/ProgramCache.h"
#include "engine/render/ShaderState.h"
#include "engine/render/Shaders.h"
#include "tests/render/RenderFixture.h"

namespace engine::test {
namespace {

// Colours are premultiplied here, so the inverse is taken from alpha and not from 1. Opaque red
// (1, 0, 0) becomes (0, 1, 1), and a fully transparent pixel stays empty.
const char* const kInvert = R"(
precision mediump float;
uniform sampler2D u_texture;
varying vec2 v_uv;
varying vec4 v_color;
void main() {
  vec4 c = texture2D(u_texture, v_uv) * v_color;
  gl_FragColor = vec4(c.a - c.rgb, c.a);
}
)";

// f_mix chooses the source: 0 shows the sprite's own texture, 1 the second texture times v_tint.
// With a white second texture, 1 therefore shows the plain tint.
const char* const kTinted = R"(
precision mediump float;
uniform sampler2D u_texture;
uniform sampler2D s_second;
uniform vec4 v_tint;
uniform float f_mix;
varying vec2 v_uv;
varying vec4 v_color;
void main() {
  vec4 a = texture2D(u_texture, v_uv) * v_color;
  vec4 b = texture2D(s_second, v_uv) * v_tint;
  gl_FragColor = mix(a, b, f_mix);
}
)";

TEST_F(RenderTest, CustomProgramInvertsTheSpriteAndItsChildren) {
  Program* invert = Program::create(shaders::spriteVertex, kInvert);
  ASSERT_TRUE(invert);
  ProgramCache::add("test.invert", invert);
  Sprite* parent = solidSprite(16, 16, kRed);
  parent->setAnchor(Vec2(0, 0));
  Sprite* child = solidSprite(8, 8, kBlue);
  child->setAnchor(Vec2(0, 0));
  child->setPosition(20, 0);
  parent->addChild(child);
  Sprite* plain = cornerSprite(8, kRed, 40, 40);
  Node* root = Node::create();
  root->addChild(parent);
  root->addChild(plain);
  // Covers the parent and its blue child, which turns yellow. The sprite named plain is a sibling
  // of the parent and is not reached.
  applyShaderToTree(parent, ProgramCache::instance().find("test.invert"));
  drawFrame(root);
  EXPECT_TRUE(near(pixel(4, 4), Rgba8(0, 255, 255, 255)));
  EXPECT_TRUE(near(pixel(24, 4), Rgba8(255, 255, 0, 255)));
  EXPECT_TRUE(near(pixel(44, 44), kRed)) << "others keep the built-in program";
  EXPECT_FALSE(logGlErrors("custom program test"));
}

TEST_F(RenderTest, UniformsOfEveryKindReachTheProgram) {
  Program* program = Program::create(shaders::spriteVertex, kTinted);
  ASSERT_TRUE(program);
  // Holds the program for the whole test, also after the sprite has let go of it; the release at
  // the end is its pair.
  program->retain();
  program->set("s_second", solidTexture(2, 2, kWhite));
  program->set("v_tint", RgbaF(0, 1, 0, 1));
  program->set("f_mix", 1.f);
  Sprite* sprite = cornerSprite(8, kRed, 0, 0);
  // The values above are set before this call, because the sprite's state takes them over as its
  // starting point.
  sprite->setShader(program);
  drawFrame(sprite);
  EXPECT_TRUE(near(pixel(4, 4), kGreen)) << "a state starts with the program's values";
  sprite->shaderState()->set("f_mix", 0.f);  // a later value is used by the next draw
  drawFrame(sprite);
  EXPECT_TRUE(near(pixel(4, 4), kRed));
  sprite->setShader(nullptr);
  EXPECT_EQ(sprite->shaderState(), nullptr);
  program->release();
}

TEST_F(RenderTest, TwoNodesOfOneProgramDrawWithTheirOwnValues) {
  Program* program = Program::create(shaders::spriteVertex, kTinted);
  ASSERT_TRUE(program);
  ProgramCache::add("test.tinted", program);
  Sprite* green = cornerSprite(8, kRed, 0, 0);
  Sprite* blue = cornerSprite(8, kRed, 20, 0);
  Node* root = Node::create();
  root->addChild(green);
  root->addChild(blue);
  // One program, but each sprite must get a state of its own; a shared one would give both the
  // tint that was set last.
  applyShaderToTree(root, program);
  ASSERT_NE(green->shaderState(), blue->shaderState());
  EXPECT_EQ(green->shaderState()->program(), program);
  const struct {
    Sprite* sprite;
    RgbaF tint;
  } nodes[] = {{green, RgbaF(0, 1, 0, 1)}, {blue, RgbaF(0, 0, 1, 1)}};
  for (const auto& node : nodes) {
    node.sprite->shaderState()->set("s_second", solidTexture(2, 2, kWhite));
    node.sprite->shaderState()->set("v_tint", node.tint);
    node.sprite->shaderState()->set("f_mix", 1.f);
  }
  drawFrame(root);
  EXPECT_TRUE(near(pixel(4, 4), kGreen));
  EXPECT_TRUE(near(pixel(24, 4), kBlue));
  // Back to 0, green shows its own red texture, while blue keeps its 1 and its blue tint.
  green->shaderState()->set("f_mix", 0.f);  // one node's change leaves the other alone
  drawFrame(root);
  EXPECT_TRUE(near(pixel(4, 4), kRed));
  EXPECT_TRUE(near(pixel(24, 4), kBlue));
  EXPECT_FALSE(logGlErrors("shader state test"));
}

TEST_F(RenderTest, UnknownUniformOfANodeStateWarnsOnce) {
  Program* program = Program::create(shaders::spriteVertex, kInvert);
  ASSERT_TRUE(program);
  Sprite* sprite = cornerSprite(8, kRed, 0, 0);
  sprite->setShader(program);
  sprite->shaderState()->set("v_taret_type_color", 1.f);
  // The second value differs from the first, yet the warning goes by name, so it must not be
  // repeated.
  sprite->shaderState()->set("v_taret_type_color", 2.f);
  EXPECT_EQ(warningsContaining("v_taret_type_color"), 1u);
}

TEST_F(RenderTest, UnknownUniformWarnsOncePerName) {
  Program* program = Program::create(shaders::spriteVertex, kInvert);
  ASSERT_TRUE(program);
  program->set("v_taret_type_color", 1.f);
  program->set("v_taret_type_color", 2.f);
  // Another unknown name earns its own warning, and the integer 1 also sends this one through a
  // different kind of value.
  program->set("f_other", 1);
  EXPECT_EQ(warningsContaining("v_taret_type_color"), 1u);
  EXPECT_EQ(warningsContaining("f_other"), 1u);
}

TEST_F(RenderTest, BrokenShaderTextGivesNullWithTheDriverLog) {
  struct Case {
    const char* vertex;
    const char* fragment;
    const char* why;
  };
  // The first two cases break one stage each. In the third both stages compile, but v_uv is a vec3
  // here and a vec2 in the sprite vertex shader, so the failure comes at link time.
  const Case cases[] = {
      {shaders::spriteVertex, "void main() { gl_FragColor = undefined_thing; }", "fragment does not compile"},
      {"void main() { nonsense }", shaders::spriteFragment, "vertex does not compile"},
      {shaders::spriteVertex,
       "precision mediump float; varying vec3 v_uv; void main() { gl_FragColor = vec4(v_uv, 1.0); }",
       "varyings do not link"},
  };
  for (const Case& c : cases) {
    warnings_.clear();
    EXPECT_EQ(Program::create(c.vertex, c.fragment), nullptr) << c.why;
    EXPECT_EQ(warningsContaining("shader program:"), 1u) << c.why;
  }
}

TEST_F(RenderTest, BuiltInProgramsLiveInTheCacheUnderEngineKeys) {
  // The test adds nothing to the cache itself, so this entry has to come from the engine's own
  // set-up.
  EXPECT_NE(ProgramCache::instance().find("engine.sprite"), nullptr);
  EXPECT_EQ(ProgramCache::instance().find("no.such.program"), nullptr);
}

}  // namespace
}  // namespace engine::test
