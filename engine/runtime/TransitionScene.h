#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/Scene.h"

namespace engine {

// A scene that plays the switch from the outgoing scene O to the incoming scene I.
// The director starts it (O set, I entered), steps it as an action and, once it has
// finished, puts I in its place on the stack. Both scenes stay outside the tree of the
// transition, which draws them itself.
class TransitionScene : public Scene {
 public:
  ~TransitionScene() override;
  bool initWithDuration(float duration, Scene* incoming);

  float duration() const { return duration_; }
  Scene* incoming() const { return incoming_; }
  Scene* outgoing() const { return outgoing_; }
  // Linear progress 0..1 as last stepped.
  float progress() const { return progress_; }
  bool isFinished() const { return finished_; }

  // --- driven by the director --------------------------------------------------------
  // Takes O (may be null) and remembers what the picture may change on both scenes.
  void begin(Scene* outgoing);
  // Enters I and starts the progress.
  void onEnter() override;
  // Called by the progress action.
  void setProgress(float t);
  // Puts back what the picture changed on both scenes.
  void restoreScenes();
  // Lets go of both scenes once the director has taken I back.
  void releaseScenes();

  void visit(Renderer& renderer, const Affine& parentToWorld) override;

 protected:
  // The picture at the current progress; both scenes drawn through their offsets.
  virtual void drawScenes(Renderer& renderer, const Affine& world) = 0;
  // Draws `scene` moved by `offset`; `clip` (window points) is where it shows. Without
  // clipping in the renderer interface the whole scene is drawn.
  virtual void visitClipped(Renderer& renderer, Scene* scene, const Affine& world, const Vec2& offset,
                            const Rect& clip);
  void visitMoved(Renderer& renderer, Scene* scene, const Affine& world, const Vec2& offset);
  Size windowSize() const;
  static float easeOutQuad(float t) { return t * (2.f - t); }
  static float easeInOutQuad(float t) { return t < 0.5f ? 2.f * t * t : 1.f - 2.f * (1.f - t) * (1.f - t); }

 private:
  struct Saved {
    Vec2 position;
    float scaleX = 1.f, scaleY = 1.f, rotation = 0.f;
    bool visible = true;
  };
  static Saved save(const Scene* scene);
  static void restore(Scene* scene, const Saved& saved);

  float duration_ = 0.f;
  float progress_ = 0.f;
  bool finished_ = false;
  Scene* incoming_ = nullptr;
  Scene* outgoing_ = nullptr;
  Saved incomingSaved_, outgoingSaved_;
};

// Creates T with initWithDuration(duration, incoming); a null incoming gives null (logged).
template <typename T>
T* createTransition(float duration, Scene* incoming) {
  return createObjectWith<T>(&TransitionScene::initWithDuration, duration, incoming);
}

}  // namespace engine
