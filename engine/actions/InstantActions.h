/*
 * Declares instant actions that change a node's visibility, parent or position. Each follows the
 * same pattern: create passes its arguments to init, which stores them, and update applies them to
 * the target.
 */
#pragma once

#include "engine/actions/Action.h"
#include "engine/core/Geometry.h"

namespace engine {

// Makes the target visible; the reverse is Hide, which is why reverse returns the common base
// type.
class Show : public InstantAction {
 public:
  static Show* create();
  bool init() { return true; }
  Show* clone() const override;
  InstantAction* reverse() const override;
  void update(float t) override;
};

// Makes the target invisible, with Show as its reverse.
class Hide : public InstantAction {
 public:
  static Hide* create();
  bool init() { return true; }
  Hide* clone() const override;
  InstantAction* reverse() const override;
  void update(float t) override;
};

// Flips the visibility found when it runs, so the result depends on the node's state at that
// moment.
class ToggleVisible : public InstantAction {
 public:
  static ToggleVisible* create();
  bool init() { return true; }
  ToggleVisible* clone() const override;
  ToggleVisible* reverse() const override;
  void update(float t) override;
};

// Removes the target from its parent; an orphan is left alone.
class RemoveSelf : public InstantAction {
 public:
  static RemoveSelf* create(bool cleanup = true);
  bool init(bool cleanup) {
    cleanup_ = cleanup;
    return true;
  }
  RemoveSelf* clone() const override;
  RemoveSelf* reverse() const override;
  void update(float t) override;

 private:
  // Handed to removeFromParent unchanged, and carried over by clone and reverse.
  bool cleanup_ = true;
};

// Sets an absolute position in one go, overwriting what other movers have added so far.
class Place : public InstantAction {
 public:
  static Place* create(const Vec2& position);
  bool init(const Vec2& position) {
    position_ = position;
    return true;
  }
  Place* clone() const override;
  Place* reverse() const override;
  void update(float t) override;

 private:
  Vec2 position_;
};

}  // namespace engine
