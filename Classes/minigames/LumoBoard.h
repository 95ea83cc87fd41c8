#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "minigames/LumoLevels.h"

// The rules of one connect-the-balls board, without drawing: five coloured paths over the 5 x 5
// cells, grown by a drag from a ball through free orthogonal neighbours to the other ball of
// the same colour. The layers that draw a board feed it cells and draw what it holds.
//
// A cell holds at most one piece, a path only grows from its own last cell, and the board is
// solved when all 25 cells hold a piece and every colour joins its two balls.
class LumoBoard {
 public:
  // What a drag move did: the drag goes on, it ended, or it ended by joining its colour.
  enum class Move { Goes, Ended, Joined };

  // `diagonalEndsDrag`: a step to a free cell diagonal to the path's end ends the drag (the
  // game's boards); off, such a step adds nothing and the drag goes on (the tutorial).
  explicit LumoBoard(const LumoLayout& balls, bool diagonalEndsDrag = true);

  // --- a touch ------------------------------------------------------------------------------
  // On a ball: that colour's path starts afresh there. On a piece: its path is cut after it
  // and the drag carries on from it. True when a drag is now under way.
  bool touchBegan(LumoCell cell);
  // The finger is over `cell` (cells off the board match nothing).
  Move touchMoved(LumoCell cell);
  // A lift, a cancel, or a rule that ends the drag: no drag is under way afterwards.
  void touchEnded();

  // --- queries ------------------------------------------------------------------------------
  // The first colour with a ball on the cell, or -1.
  int checkTouchBall(LumoCell cell) const;
  // Whether the cell holds a piece.
  bool checkPosIsInVector(LumoCell cell) const;
  // The colour whose path holds a piece with that tag, or -1.
  int checkTagInWhichVectro(int tag) const;
  // Whether the cell blocks a drag of colour c: another colour's piece, or a piece of c's own
  // path three or more places from its end.
  bool checkIsExist(LumoCell cell, int c) const;
  // 1000 right, 1001 left, 1002 down, 1003 up, 1004 to 1007 the diagonals (right-down,
  // right-up, left-down, left-up), -1 the same cell or farther away.
  static int checkTwoPosLocation(LumoCell from, LumoCell to);
  static bool isDiagonal(int direction) { return direction >= 1004 && direction <= 1007; }
  static bool isStraight(int direction) { return direction >= 1000 && direction <= 1003; }

  bool isJoined(int c) const;
  bool isSolved() const;
  bool isDragging() const { return dragColour_ != -1; }
  int dragColour() const { return dragColour_; }
  const std::vector<LumoCell>& path(int c) const { return paths_[static_cast<std::size_t>(c)]; }
  const std::vector<LumoCell>& filledCells() const { return filled_; }
  const LumoLayout& ballCells() const { return balls_; }
  LumoCell lastCell() const { return lastCell_; }
  int touchTag() const { return touchTag_; }

  // --- changes ------------------------------------------------------------------------------
  // Lays a piece of colour c on a free cell that is not diagonal to the last cell reached;
  // false (nothing changes) otherwise.
  bool addFillBox(LumoCell cell, int c);
  // Removes the whole path of colour c.
  void deleteAllChildLoad(int c);
  // Cuts the path holding the cell after that cell.
  void deleteUnLoad(LumoCell cell);
  // Cuts the path of colour c after the cell; nothing when the path does not hold it.
  void deleteLoadFromVector(LumoCell cell, int c);
  // The finger is back on the last or second-to-last piece: from the second-to-last, the last
  // piece goes.
  void moveBack(LumoCell cell, int c);
  // Empties a path of two or more pieces but leaves its cells counted as filled. Nothing calls it.
  void deleteMoveBack(int c);

 private:
  std::vector<LumoCell>& pathOf(int c) { return paths_[static_cast<std::size_t>(c)]; }
  void forget(LumoCell cell);
  static bool isColour(int c) { return c >= 0 && c < kLumoColours; }

  LumoLayout balls_;
  bool diagonalEndsDrag_;
  std::array<std::vector<LumoCell>, kLumoColours> paths_;
  std::vector<LumoCell> filled_;
  LumoCell lastCell_;
  int touchTag_ = -1;
  int dragColour_ = -1;
};
