/*
 * Records the paths twice: as an ordered list of cells per colour, and as one flat list of filled
 * cells that a drag updates alongside. A drag runs through touchBegan, touchMoved and touchEnded;
 * dragColour_ says whether one is under way, and lastCell_ is the cell a new piece is checked
 * against. touchMoved reports what a step did, so the caller can end its own side of the drag.
 */
#include "minigames/LumoBoard.h"

#include <algorithm>
#include <cstdlib>

LumoBoard::LumoBoard(const LumoLayout& balls, bool diagonalEndsDrag)
    : balls_(balls), diagonalEndsDrag_(diagonalEndsDrag) {}

bool LumoBoard::touchBegan(LumoCell cell) {
  touchEnded();  // a touch always starts afresh, whatever the one before it left behind
  const int ball = checkTouchBall(cell);
  if (ball != -1) {
    // Must come before addFillBox, which refuses a cell that still holds a piece.
    deleteAllChildLoad(ball);
    touchTag_ = cell.tag();
    dragColour_ = ball;
    addFillBox(cell, ball);
  }
  // Also true after a press on a ball, whose cell was just filled; the cut then removes nothing. A
  // press on the third of five pieces drops the last two.
  if (checkPosIsInVector(cell)) {
    deleteUnLoad(cell);
    touchTag_ = cell.tag();
    if (dragColour_ == -1) dragColour_ = checkTagInWhichVectro(cell.tag());
    // The drag carries the cut path on from its new end.
    lastCell_ = cell;
  }
  return isDragging();
}

LumoBoard::Move LumoBoard::touchMoved(LumoCell cell) {
  if (!isDragging()) return Move::Ended;
  const int c = dragColour_;
  const std::vector<LumoCell>& own = path(c);
  // front() and back() below need at least one piece.
  if (own.empty()) {
    touchEnded();
    return Move::Ended;
  }
  const int ball = checkTouchBall(cell);
  if (ball != -1) {
    if (ball != c) {
      touchEnded();
      return Move::Ended;
    }
    // Cuts the path back to its first piece, and the drag goes on from there.
    if (cell == own.front()) {  // back on the ball where the path begins
      deleteLoadFromVector(cell, c);
      lastCell_ = cell;
      return Move::Goes;
    }
    const int direction = checkTwoPosLocation(own.back(), cell);
    if (isStraight(direction)) {
      addFillBox(cell, c);
      touchEnded();
      return Move::Joined;
    }
    if (isDiagonal(direction) && diagonalEndsDrag_) {
      touchEnded();
      return Move::Ended;
    }
    return Move::Goes;  // not next to the path yet
  }
  if (checkIsExist(cell, c)) {
    touchEnded();
    return Move::Ended;
  }
  if (!checkPosIsInVector(cell)) {
    const int direction = checkTwoPosLocation(own.back(), cell);
    if (isDiagonal(direction) && diagonalEndsDrag_) {
      touchEnded();
      return Move::Ended;
    }
    if (isStraight(direction)) addFillBox(cell, c);
    return Move::Goes;  // a skipped cell adds nothing until the finger is next to the path
  }
  // A filled cell that checkIsExist let through is the path's last or second-to-last piece, so the
  // finger is resting or stepping back.
  moveBack(cell, c);
  return Move::Goes;
}

void LumoBoard::touchEnded() {
  dragColour_ = -1;
  lastCell_ = LumoCell{};
}

int LumoBoard::checkTouchBall(LumoCell cell) const {
  for (int c = 0; c < kLumoColours; ++c) {
    // Colour c owns entries 2c and 2c + 1: colour 2 has its balls at 4 and 5.
    if (balls_[static_cast<size_t>(2 * c)] == cell || balls_[static_cast<size_t>(2 * c + 1)] == cell)
      return c;
  }
  return -1;
}

bool LumoBoard::checkPosIsInVector(LumoCell cell) const {
  return std::find(filled_.begin(), filled_.end(), cell) != filled_.end();
}

int LumoBoard::checkTagInWhichVectro(int tag) const {
  for (int c = 0; c < kLumoColours; ++c) {
    for (const LumoCell& piece : path(c))
      if (piece.tag() == tag) return c;
  }
  return -1;
}

bool LumoBoard::checkIsExist(LumoCell cell, int c) const {
  for (int colour = 0; colour < kLumoColours; ++colour) {
    const std::vector<LumoCell>& pieces = path(colour);
    for (size_t i = 0; i < pieces.size(); ++i) {
      if (pieces[i].tag() != cell.tag()) continue;
      if (colour != c) return true;
      // In a path of five, index 2 gives 5 - 2 = 3 and blocks; index 3 gives 2 and passes, which
      // lets a drag step back one piece.
      return pieces.size() - i >= 3;
    }
  }
  return false;
}

// Rows grow upwards. From column 2, row 2 to column 3, row 1, dx is 1 and dy is -1, which gives
// 1004.
int LumoBoard::checkTwoPosLocation(LumoCell from, LumoCell to) {
  const int dx = to.column - from.column;
  const int dy = to.row - from.row;
  if (std::abs(dx) > 1 || std::abs(dy) > 1) return -1;
  if (dx == 1 && dy == 0) return 1000;
  if (dx == -1 && dy == 0) return 1001;
  if (dx == 0 && dy == -1) return 1002;
  if (dx == 0 && dy == 1) return 1003;
  if (dx == 1 && dy == -1) return 1004;
  if (dx == 1 && dy == 1) return 1005;
  if (dx == -1 && dy == -1) return 1006;
  if (dx == -1 && dy == 1) return 1007;
  return -1;
}

bool LumoBoard::isJoined(int c) const {
  if (!isColour(c)) return false;
  const std::vector<LumoCell>& pieces = path(c);
  if (pieces.size() < 2) return false;
  const LumoCell first = balls_[static_cast<size_t>(2 * c)];
  const LumoCell second = balls_[static_cast<size_t>(2 * c + 1)];
  // A path may have been drawn from either ball, so both orders count.
  return (pieces.front() == first && pieces.back() == second) ||
         (pieces.front() == second && pieces.back() == first);
}

bool LumoBoard::isSolved() const {
  if (filled_.size() != kLumoCellCount) return false;
  // The right number of entries is not enough: each must also be on the board and occur once,
  // which together means full cover.
  for (const LumoCell& cell : filled_)
    if (!cell.isOnBoard() || std::count(filled_.begin(), filled_.end(), cell) != 1) return false;
  for (int c = 0; c < kLumoColours; ++c)
    if (!isJoined(c)) return false;
  return true;
}

bool LumoBoard::addFillBox(LumoCell cell, int c) {
  if (!isColour(c)) return false;
  // Column -1 means that no cell has been reached yet, so the first piece skips this test.
  if (lastCell_.column != -1 && isDiagonal(checkTwoPosLocation(lastCell_, cell))) return false;
  if (checkPosIsInVector(cell)) return false;  // one piece a cell
  filled_.push_back(cell);
  lastCell_ = cell;
  pathOf(c).push_back(cell);
  return true;
}

void LumoBoard::deleteAllChildLoad(int c) {
  if (!isColour(c)) return;
  for (const LumoCell& piece : path(c)) forget(piece);
  pathOf(c).clear();
}

void LumoBoard::deleteUnLoad(LumoCell cell) {
  const int c = checkTagInWhichVectro(cell.tag());
  if (c != -1) deleteLoadFromVector(cell, c);
}

void LumoBoard::deleteLoadFromVector(LumoCell cell, int c) {
  if (!isColour(c)) return;
  std::vector<LumoCell>& pieces = pathOf(c);
  const auto at = std::find_if(pieces.begin(), pieces.end(),
                               [&](const LumoCell& piece) { return piece.tag() == cell.tag(); });
  if (at == pieces.end()) return;
  // The cells are freed before erase, while they can still be read.
  for (auto it = at + 1; it != pieces.end(); ++it) forget(*it);
  pieces.erase(at + 1, pieces.end());
}

void LumoBoard::moveBack(LumoCell cell, int c) {
  // Set even when no piece goes. With path A, B, C and the finger back on B, C is freed and growth
  // continues from B.
  lastCell_ = cell;
  if (!isColour(c)) return;
  std::vector<LumoCell>& pieces = pathOf(c);
  if (pieces.size() >= 2 && pieces[pieces.size() - 2].tag() == cell.tag()) {
    forget(pieces.back());
    pieces.pop_back();
  }
}

void LumoBoard::deleteMoveBack(int c) {
  if (isColour(c) && path(c).size() >= 2) pathOf(c).clear();
}

void LumoBoard::forget(LumoCell cell) {
  filled_.erase(std::remove(filled_.begin(), filled_.end(), cell), filled_.end());
}
