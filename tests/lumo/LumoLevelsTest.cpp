/*
 * Plays the stored solution of each layout on a real LumoBoard and checks the bounds of the layout
 * lookup and of the cell tags. The parameterised suite runs once per layout number, and that
 * number indexes both the layouts and the solutions. In a layout, colour c owns entries 2c and 2c
 * + 1, and its solution path must run from the first to the second.
 */
#include <gtest/gtest.h>

#include <set>

#include "LumoSolutions.h"
#include "minigames/LumoBoard.h"
#include "minigames/LumoLevels.h"

namespace {

// Draws one path as a finger would: down on its first cell, over each next cell, lifted.
LumoBoard::Move drawPath(LumoBoard& board, const LumoPath& path) {
  // A refused first cell reports Ended, so a caller expecting Joined fails here.
  if (!board.touchBegan(path.front())) return LumoBoard::Move::Ended;
  LumoBoard::Move move = LumoBoard::Move::Goes;
  // The drag stops at the first answer other than Goes, so a pair that joins early leaves the
  // later cells undrawn.
  for (size_t i = 1; i < path.size() && move == LumoBoard::Move::Goes; ++i) move = board.touchMoved(path[i]);
  board.touchEnded();
  return move;
}

class LayoutSolution : public ::testing::TestWithParam<int> {};

TEST_P(LayoutSolution, ItsOneSolutionJoinsEveryPairAndSolvesTheBoard) {
  const int layout = GetParam();
  const LumoLayout* balls = lumoLayout(layout);
  ASSERT_NE(balls, nullptr);
  const LumoSolution& solution = lumoSolutions()[static_cast<size_t>(layout)];
  LumoBoard board(*balls);
  for (int c = 0; c < kLumoColours; ++c) {
    const LumoPath& path = solution[static_cast<size_t>(c)];
    EXPECT_EQ(path.front(), (*balls)[static_cast<size_t>(2 * c)]) << "colour " << c;
    EXPECT_EQ(path.back(), (*balls)[static_cast<size_t>(2 * c + 1)]) << "colour " << c;
    EXPECT_EQ(drawPath(board, path), LumoBoard::Move::Joined) << "colour " << c;
    EXPECT_EQ(board.path(c), path) << "colour " << c;
    EXPECT_EQ(board.isSolved(), c == kLumoColours - 1) << "after colour " << c;
  }
}

TEST_P(LayoutSolution, ItsPathsDrawnInReverseOrderSolveTheBoardToo) {
  const int layout = GetParam();
  LumoBoard board(*lumoLayout(layout));
  const LumoSolution& solution = lumoSolutions()[static_cast<size_t>(layout)];
  for (int c = kLumoColours - 1; c >= 0; --c) {
    // Turned round, the path starts on the colour's second ball, so this shows that a pair can be
    // drawn from either end.
    LumoPath reversed(solution[static_cast<size_t>(c)].rbegin(), solution[static_cast<size_t>(c)].rend());
    EXPECT_EQ(drawPath(board, reversed), LumoBoard::Move::Joined) << "colour " << c;
  }
  EXPECT_TRUE(board.isSolved());
}

TEST_P(LayoutSolution, HoldsTenDistinctBallCellsWithNoPairSideBySide) {
  const LumoLayout& balls = *lumoLayout(GetParam());
  std::set<int> tags;
  for (const LumoCell& cell : balls) {
    EXPECT_TRUE(cell.isOnBoard());
    tags.insert(cell.tag());
  }
  // A set drops repeats, so equal sizes mean that no two balls share a cell.
  EXPECT_EQ(tags.size(), balls.size());
  for (int c = 0; c < kLumoColours; ++c) {
    const int direction = LumoBoard::checkTwoPosLocation(balls[static_cast<size_t>(2 * c)],
                                                         balls[static_cast<size_t>(2 * c + 1)]);
    EXPECT_FALSE(LumoBoard::isStraight(direction)) << "colour " << c;
  }
}

INSTANTIATE_TEST_SUITE_P(EveryLayout, LayoutSolution, ::testing::Range(0, kLumoLayoutCount));

TEST(LumoLevels, LayoutNumbersOutsideTheTableNameNoLayout) {
  EXPECT_EQ(lumoLayout(-1), nullptr);
  EXPECT_EQ(lumoLayout(kLumoLayoutCount), nullptr);
}

TEST(LumoLevels, CellTagsAreTheTwentyFiveBoardCellsOnly) {
  EXPECT_EQ(std::set<int>(boxTag.begin(), boxTag.end()).size(), boxTag.size());
  for (int column = 0; column < 5; ++column)
    for (int row = 0; row < 5; ++row) EXPECT_TRUE(isLumoCellTag(LumoCell{column, row}.tag()));
  // A tag is ten times the column plus the row: 45 would be column 4, row 5 and 50 column 5, row
  // 0, both just off the board.
  for (int tag : {-1, 5, 15, 25, 35, 45, 50, 100}) EXPECT_FALSE(isLumoCellTag(tag)) << tag;
}

}  // namespace
