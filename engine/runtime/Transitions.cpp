/*
 * Each transition turns the linear progress() into offsets, clip areas or alphas and paints the
 * two scenes back to front. The geometry methods are const and work afresh from progress() and the
 * window size on every draw, so nothing is carried over from one frame to the next. The move,
 * slide, grow, sweep and wipe pictures paint the outgoing scene first and bring the incoming one
 * in over it. The tile and row pictures paint the incoming scene first and take the outgoing one
 * apart on top.
 */
#include "engine/runtime/Transitions.h"

#include <algorithm>
#include <vector>

#include "engine/scene/Renderer.h"

namespace engine {

TransitionMoveInFromBottom* TransitionMoveInFromBottom::create(float duration, Scene* incoming) {
  return createTransition<TransitionMoveInFromBottom>(duration, incoming);
}

Vec2 TransitionMoveInFromBottom::incomingOffset() const {
  return Vec2(0, -windowSize().height * (1.f - easeOutQuad(progress())));
}

void TransitionMoveInFromBottom::drawScenes(Renderer& renderer, const Affine& world) {
  visitMoved(renderer, outgoing(), world, Vec2::Zero);
  visitMoved(renderer, incoming(), world, incomingOffset());
}

TransitionSlideInFromRight* TransitionSlideInFromRight::create(float duration, Scene* incoming) {
  return createTransition<TransitionSlideInFromRight>(duration, incoming);
}

Vec2 TransitionSlideInFromRight::incomingOffset() const {
  return Vec2(windowSize().width * (1.f - easeOutQuad(progress())), 0);
}

Vec2 TransitionSlideInFromRight::outgoingOffset() const {
  return Vec2(-windowSize().width * easeOutQuad(progress()), 0);
}

void TransitionSlideInFromRight::drawScenes(Renderer& renderer, const Affine& world) {
  visitMoved(renderer, outgoing(), world, outgoingOffset());
  visitMoved(renderer, incoming(), world, incomingOffset());
}

TransitionGrowFromCentre* TransitionGrowFromCentre::create(float duration, Scene* incoming) {
  return createTransition<TransitionGrowFromCentre>(duration, incoming);
}

Rect TransitionGrowFromCentre::incomingArea() const {
  const Size window = windowSize();
  const float t = progress();
  const float width = t * window.width;
  const float height = t * window.height;
  // Half of the uncovered width and height goes on each side, which keeps the area centred. At
  // progress 0.25 in a 640x960 window this is Rect(240, 360, 160, 240).
  return Rect((window.width - width) / 2, (window.height - height) / 2, width, height);
}

void TransitionGrowFromCentre::drawScenes(Renderer& renderer, const Affine& world) {
  visitMoved(renderer, outgoing(), world, Vec2::Zero);
  visitClipped(renderer, incoming(), world, Vec2::Zero, incomingArea());
}

void TransitionRadialSweep::drawScenes(Renderer& renderer, const Affine& world) {
  const Size window = windowSize();
  visitMoved(renderer, outgoing(), world, Vec2::Zero);
  renderer.pushClipSector(world.apply(Vec2(window.width / 2, window.height / 2)), sweptDegrees(),
                          isClockwise());
  visitMoved(renderer, incoming(), world, Vec2::Zero);
  renderer.popClip();
}

TransitionRadialSweepCCW* TransitionRadialSweepCCW::create(float duration, Scene* incoming) {
  return createTransition<TransitionRadialSweepCCW>(duration, incoming);
}

TransitionRadialSweepCW* TransitionRadialSweepCW::create(float duration, Scene* incoming) {
  return createTransition<TransitionRadialSweepCW>(duration, incoming);
}

TransitionWipeUp* TransitionWipeUp::create(float duration, Scene* incoming) {
  return createTransition<TransitionWipeUp>(duration, incoming);
}

Rect TransitionWipeUp::incomingArea() const {
  const Size window = windowSize();
  // The lower edge stays at 0 and only the height grows: 240 points at progress 0.25 in a 960-high
  // window.
  return Rect(0, 0, window.width, progress() * window.height);
}

void TransitionWipeUp::drawScenes(Renderer& renderer, const Affine& world) {
  visitMoved(renderer, outgoing(), world, Vec2::Zero);
  visitClipped(renderer, incoming(), world, Vec2::Zero, incomingArea());
}

TransitionTileFadeTopRight* TransitionTileFadeTopRight::create(float duration, Scene* incoming) {
  return createTransition<TransitionTileFadeTopRight>(duration, incoming);
}

float TransitionTileFadeTopRight::tileAlpha(int column, int row) const {
  const float u = (column + 0.5f) / kColumns;
  const float v = (row + 0.5f) / kRows;
  // Position of the tile's middle along the wave, between 0 at the bottom left and 1 at the top
  // right.
  const float centre = (u + v) / 2;
  // A tile starts fading at 0.75 * centre and takes 0.25 of the progress, so even a centre of 1
  // would be done at progress 1. Tile (0, 0) has a centre of about 0.026 and fades from about 0.02
  // to 0.27; tile (15, 23), at about 0.974, fades from about 0.73 to 0.98.
  const float faded = std::clamp((progress() - 0.75f * centre) / 0.25f, 0.f, 1.f);
  return 1.f - faded;
}

Rect TransitionTileFadeTopRight::tileArea(int column, int row) const {
  const Size window = windowSize();
  const float width = window.width / kColumns;
  const float height = window.height / kRows;
  return Rect(column * width, row * height, width, height);
}

void TransitionTileFadeTopRight::drawScenes(Renderer& renderer, const Affine& world) {
  visitMoved(renderer, incoming(), world, Vec2::Zero);
  // Leaves before pushLayer(), so the layer is never opened without its matching popLayer().
  if (!outgoing()) return;
  // O goes into a layer, painted back tile by tile with each tile's alpha.
  renderer.pushLayer();
  visitMoved(renderer, outgoing(), world, Vec2::Zero);
  std::vector<Vertex> vertices;
  std::vector<uint16_t> indices;
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      const uint8_t a = toByte(tileAlpha(column, row));
      if (a == 0) continue;
      const Rect r = world.applyToRect(tileArea(column, row));
      // Taken from the vertices stored so far rather than from the tile number, because faded
      // tiles are skipped and add none. At most 16 * 24 * 4 = 1536 vertices arise, well within
      // uint16_t.
      const auto base = static_cast<uint16_t>(vertices.size());
      for (const Vec2& p : {Vec2(r.minX(), r.minY()), Vec2(r.maxX(), r.minY()), Vec2(r.minX(), r.maxY()),
                            Vec2(r.maxX(), r.maxY())}) {
        // The position is repeated as the texture coordinate, so each tile shows the part of the
        // layer that lies under it. The alpha fills all four channels and so dims colour and
        // coverage together.
        vertices.push_back(Vertex{p.x, p.y, p.x, p.y, Rgba8(a, a, a, a)});
      }
      // Two triangles sharing the edge between corners 1 and 2, with corners listed min-y pair
      // first, left before right.
      for (uint16_t i : {0, 1, 2, 2, 1, 3}) indices.push_back(static_cast<uint16_t>(base + i));
    }
  }
  renderer.popLayer(vertices.data(), vertices.size(), indices.data(), indices.size());
}

TransitionSplitRows* TransitionSplitRows::create(float duration, Scene* incoming) {
  return createTransition<TransitionSplitRows>(duration, incoming);
}

Vec2 TransitionSplitRows::rowOffset(int row) const {
  const float distance = windowSize().width * easeInOutQuad(progress());
  // At progress 0.25 the eased value is 0.125, so in a 640-wide window even rows stand at +80 and
  // row 1 at -80. At progress 1 each row has moved a full window width and is out of sight.
  return Vec2(row % 2 == 0 ? distance : -distance, 0);
}

Rect TransitionSplitRows::rowArea(int row) const {
  const Size window = windowSize();
  const float height = window.height / kRows;
  return Rect(0, row * height, window.width, height);
}

void TransitionSplitRows::drawScenes(Renderer& renderer, const Affine& world) {
  visitMoved(renderer, incoming(), world, Vec2::Zero);
  if (!outgoing()) return;
  // O is drawn once per row. The clip stays on the row's strip while the scene moves under it,
  // which works because the offset is purely horizontal.
  for (int row = 0; row < kRows; ++row)
    visitClipped(renderer, outgoing(), world, rowOffset(row), rowArea(row));
}

}  // namespace engine
