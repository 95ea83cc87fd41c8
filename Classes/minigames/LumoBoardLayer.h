#pragma once

#include <array>
#include <string>

#include "engine/core/Geometry.h"
#include "engine/core/RefVector.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "minigames/LumoBoard.h"

// What the puzzle board and its tutorial share: the background, the board picture with its
// balls, the pieces and half-links drawn from a `LumoBoard`, the piece under the finger, the
// touch handling that feeds the board its cells, and the solved check every 2.0 s.
class LumoBoardLayer : public engine::Layer {
 public:
  static constexpr int kBallZ = 5;
  static constexpr int kPieceZ = 2;
  static constexpr int kDragPieceZ = 1;
  static constexpr int kDragPieceTag = 100;  // plus the colour
  static constexpr float kCheckInterval = 2.0f;

  // The cell under a point in the board picture's own coordinates, truncated toward zero.
  LumoCell getFreamBoxPos(engine::Vec2 point) const;
  // The centre of the ball on a cell, in the board picture's coordinates.
  engine::Vec2 ballPosition(LumoCell cell) const;
  // The centre of the piece on a cell, in the board picture's coordinates.
  engine::Vec2 piecePosition(LumoCell cell) const;
  virtual bool checkTagVerts(int tag) const;

  // Counts the visible pieces every 2.0 s; at 25 on a solved board the board is done.
  void checkOver(float dt);

  const LumoBoard& board() const { return board_; }
  engine::Sprite* getFrameSprite() const { return frameSprite; }
  engine::Sprite* getDragPiece() const { return dragPiece; }
  const engine::RefVector<engine::Sprite>& pieces(int c) const { return paths[static_cast<size_t>(c)]; }
  bool getIsSolved() const { return isSolved; }

  bool touchBegan(engine::Touch* touch, engine::Event* event) override;
  void touchMoved(engine::Touch* touch, engine::Event* event) override;
  void touchEnded(engine::Touch* touch, engine::Event* event) override;
  void touchCancelled(engine::Touch* touch, engine::Event* event) override;

 protected:
  // Background, board picture, touch listener and the solved check.
  void initView();
  // The balls of the layout, and the rules that play on it.
  void initBall(const LumoLayout& balls, bool diagonalEndsDrag);

  // Whether a touch may begin at all now.
  virtual bool mayTakeTouch() const = 0;
  // A further say on a touch that begins on `cell` (`ball` its ball colour or -1); false refuses it.
  virtual bool acceptTouch(LumoCell cell, int ball) { return true; }
  // Colour c has just been joined by a drag (its sound has played).
  virtual void onJoined(int c) {}
  // A drag ended: lifted, cancelled, or ended by a rule.
  virtual void onDragEnded() {}
  // The solved check found the board full; the check has stopped.
  virtual void onSolved() = 0;

  // Ends the drag under way, if any.
  void endDrag();
  LumoBoard& mutableBoard() { return board_; }
  // Brings the drawn pieces and half-links in line with the board.
  void drawPaths();

  engine::Sprite* frameSprite = nullptr;  // not owned: the board picture, parent of the pieces
  engine::Sprite* dragPiece = nullptr;    // not owned: the piece under the finger while dragging
  std::array<engine::RefVector<engine::Sprite>, kLumoColours> paths;
  bool isSolved = false;

 private:
  void drawPath(int c);
  void linkPieces(int c);
  engine::Vec2 touchOnBoard(engine::Touch* touch) const;

  LumoBoard board_{LumoLayout{}};
};

// "minigames/lumo/<stem><colour + 1><suffix>".
std::string lumoPicture(const char* stem, int colour, const char* suffix = ".png");
