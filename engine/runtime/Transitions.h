#pragma once

#include "engine/runtime/TransitionScene.h"

namespace engine {

// O still; I rises from below to cover it (ease-out).
class TransitionMoveInFromBottom : public TransitionScene {
 public:
  static TransitionMoveInFromBottom* create(float duration, Scene* incoming);
  Vec2 incomingOffset() const;

 protected:
  void drawScenes(Renderer& renderer, const Affine& world) override;
};

// I pushes O out to the left (ease-out).
class TransitionSlideInFromRight : public TransitionScene {
 public:
  static TransitionSlideInFromRight* create(float duration, Scene* incoming);
  Vec2 incomingOffset() const;
  Vec2 outgoingOffset() const;

 protected:
  void drawScenes(Renderer& renderer, const Affine& world) override;
};

// I inside a centred rectangle growing linearly to the window, O outside it.
class TransitionGrowFromCentre : public TransitionScene {
 public:
  static TransitionGrowFromCentre* create(float duration, Scene* incoming);
  Rect incomingArea() const;

 protected:
  void drawScenes(Renderer& renderer, const Affine& world) override;
};

// I inside the sector swept from 12 o'clock about the window centre, O elsewhere.
class TransitionRadialSweep : public TransitionScene {
 public:
  // Degrees swept so far, 0..360, linear.
  float sweptDegrees() const { return 360.f * progress(); }
  virtual bool isClockwise() const = 0;

 protected:
  void drawScenes(Renderer& renderer, const Affine& world) override;
};

class TransitionRadialSweepCCW : public TransitionRadialSweep {
 public:
  static TransitionRadialSweepCCW* create(float duration, Scene* incoming);
  bool isClockwise() const override { return false; }
};

class TransitionRadialSweepCW : public TransitionRadialSweep {
 public:
  static TransitionRadialSweepCW* create(float duration, Scene* incoming);
  bool isClockwise() const override { return true; }
};

// I in the band from the bottom up to t·H, O above it; linear.
class TransitionWipeUp : public TransitionScene {
 public:
  static TransitionWipeUp* create(float duration, Scene* incoming);
  Rect incomingArea() const;

 protected:
  void drawScenes(Renderer& renderer, const Affine& world) override;
};

// O cut into tiles over I; each tile fades out in a wave from bottom left to top right.
class TransitionTileFadeTopRight : public TransitionScene {
 public:
  static constexpr int kColumns = 16;
  static constexpr int kRows = 24;
  static TransitionTileFadeTopRight* create(float duration, Scene* incoming);
  // Opacity 0..1 of O's tile (column, row), counted from the bottom left.
  float tileAlpha(int column, int row) const;
  Rect tileArea(int column, int row) const;

 protected:
  void drawScenes(Renderer& renderer, const Affine& world) override;
};

// O cut into three rows over I: rows 0 and 2 (from the bottom) slide right, row 1 left.
class TransitionSplitRows : public TransitionScene {
 public:
  static constexpr int kRows = 3;
  static TransitionSplitRows* create(float duration, Scene* incoming);
  Vec2 rowOffset(int row) const;
  Rect rowArea(int row) const;

 protected:
  void drawScenes(Renderer& renderer, const Affine& world) override;
};

}  // namespace engine
