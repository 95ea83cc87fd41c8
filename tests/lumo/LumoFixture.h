#pragma once

#include <string>

#include "../progress/GameFixture.h"
#include "LumoSolutions.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/TransitionScene.h"
#include "minigames/LumoBoardLayer.h"

// The real game booted to its home screen, with helpers that play a puzzle board the way a
// finger does: down on a cell, one move onto each next cell, up.
class LumoFixture : public GameFixture {
 protected:
  static engine::Director* director() { return engine::Director::getInstance(); }

  // Pushes the scene over the home screen and lets its first frames run; the log starts afresh.
  void push(engine::Scene* scene) {
    host->clearLog();
    director()->pushScene(scene);
    host->frames(2);
  }
  // The first node of class T on stage, searched through the running scene's tree.
  template <typename T>
  static T* find() {
    return findIn<T>(runningScene());
  }
  template <typename T>
  static T* findIn(engine::Node* node) {
    if (!node) return nullptr;
    if (auto* found = dynamic_cast<T*>(node)) return found;
    if (auto* transition = dynamic_cast<engine::TransitionScene*>(node))
      return findIn<T>(transition->incoming());
    for (engine::Node* child : node->children())
      if (T* found = findIn<T>(child)) return found;
    return nullptr;
  }

  // One frame, then whether the running scene holds a layer of class T.
  template <typename T>
  bool arrivedAt() {
    host->frames(1);
    return find<T>() != nullptr && dynamic_cast<engine::TransitionScene*>(runningScene()) == nullptr;
  }

  static engine::Vec2 cellPoint(const LumoBoardLayer* board, LumoCell cell) {
    return board->getFrameSprite()->toWorld(board->ballPosition(cell));
  }
  void down(const LumoBoardLayer* board, LumoCell cell) {
    director()->queueTouchBegan(cellPoint(board, cell));
    host->frames(1);
  }
  void moveTo(const LumoBoardLayer* board, LumoCell cell) {
    director()->queueTouchMoved(cellPoint(board, cell));
    host->frames(1);
  }
  void up(const LumoBoardLayer* board, LumoCell cell) {
    director()->queueTouchEnded(cellPoint(board, cell));
    host->frames(1);
  }
  void tapCell(const LumoBoardLayer* board, LumoCell cell) {
    down(board, cell);
    up(board, cell);
  }
  void drawPath(const LumoBoardLayer* board, const LumoPath& cells) {
    down(board, cells.front());
    for (size_t i = 1; i < cells.size(); ++i) moveTo(board, cells[i]);
    up(board, cells.back());
  }
  void solve(const LumoBoardLayer* board, int layout) {
    for (const LumoPath& path : lumoSolutions()[static_cast<size_t>(layout)]) drawPath(board, path);
  }

  // Visible pieces of the board (the nodes the solved check counts).
  static int visiblePieces(const LumoBoardLayer* board) {
    int count = 0;
    for (const engine::Node* child : board->getFrameSprite()->children())
      count += child->isVisible() && isLumoCellTag(child->tag());
    return count;
  }
  // No error line since the push.
  bool noErrors() const {
    for (const auto& line : host->log())
      if (line.level == engine::LogLevel::Error) {
        ADD_FAILURE() << "error line: " << line.text;
        return false;
      }
    return true;
  }
};
