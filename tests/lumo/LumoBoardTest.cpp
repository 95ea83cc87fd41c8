/*
 * Tests the puzzle's rules on the bare LumoBoard, with no scene or frames. A drag is a touchBegan,
 * a run of touchMoved calls whose result says whether it goes on, ended or joined two balls, and a
 * touchEnded; the paths and the list of filled cells are compared along the way. Cells are written
 * as column and row, from 0 to 4. Fixed cases cover single rules, and a long random run checks
 * that paths and filled cells agree after any event.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

#include "LumoSolutions.h"
#include "minigames/LumoBoard.h"

namespace {

using Move = LumoBoard::Move;

// Layout 0: colour 0 (1,1)-(2,4), 1 (3,1)-(4,4), 2 (2,3)-(2,0), 3 (3,0)-(4,3), 4 (0,4)-(1,0).
class LumoBoardRules : public ::testing::Test {
 protected:
  LumoBoard board{*lumoLayout(0)};

  // Down on the first cell, over the others; the last move's result, the finger still down.
  Move drag(const LumoPath& cells) {
    // A refused first touch is also reported as Ended, so a test that expects Goes or Joined
    // proves at the same time that the touch was taken.
    if (!board.touchBegan(cells.front())) return Move::Ended;
    Move move = Move::Goes;
    // Stops at the first result other than Goes, so later cells are not sent; a single cell gives
    // Goes without any move.
    for (size_t i = 1; i < cells.size() && move == Move::Goes; ++i) move = board.touchMoved(cells[i]);
    return move;
  }
  Move drawAndLift(const LumoPath& cells) {
    const Move move = drag(cells);
    board.touchEnded();
    return move;
  }
  const LumoPath& solution(int c) const { return lumoSolutions()[0][static_cast<size_t>(c)]; }
  bool filledOnce() const {
    const auto& filled = board.filledCells();
    // Equal tags collapse in the set, so the sizes differ as soon as one cell is listed twice.
    std::set<int> tags;
    for (const LumoCell& cell : filled) tags.insert(cell.tag());
    return tags.size() == filled.size();
  }
};

TEST_F(LumoBoardRules, ATouchStartsADragOnlyOnABallOrAPiece) {
  // The first cell is on the board but empty, the second lies outside it; neither may leave a
  // piece behind.
  EXPECT_FALSE(board.touchBegan({0, 2}));
  EXPECT_FALSE(board.touchBegan({7, 1}));
  EXPECT_TRUE(board.filledCells().empty());
  EXPECT_TRUE(board.touchBegan({1, 1}));
  EXPECT_EQ(board.dragColour(), 0);
  EXPECT_EQ(board.path(0), (LumoPath{{1, 1}}));
  board.touchEnded();
  EXPECT_TRUE(board.touchBegan({1, 1}));  // the ball's own piece
}

TEST_F(LumoBoardRules, AStepToAFreeNeighbourLaysAPieceAndASkippedCellAddsNothingUntilNextToThePath) {
  EXPECT_EQ(drag({{1, 1}, {1, 2}}), Move::Goes);
  // Two rows away from the path's end: the drag survives, but no piece is laid and the gap is not
  // filled in.
  EXPECT_EQ(board.touchMoved({1, 4}), Move::Goes);  // skipped (1, 3)
  EXPECT_EQ(board.path(0), (LumoPath{{1, 1}, {1, 2}}));
  EXPECT_EQ(board.touchMoved({1, 3}), Move::Goes);
  EXPECT_EQ(board.path(0), (LumoPath{{1, 1}, {1, 2}, {1, 3}}));
  EXPECT_EQ(board.lastCell(), (LumoCell{1, 3}));
}

TEST_F(LumoBoardRules, ADiagonalStepEndsTheDragOnTheGamesBoardsButNotInTheTutorial) {
  EXPECT_EQ(drag({{1, 1}, {0, 2}}), Move::Ended);
  EXPECT_FALSE(board.isDragging());
  EXPECT_EQ(board.path(0), (LumoPath{{1, 1}}));

  // The second argument switches off the diagonal rule: the same step is then ignored, and the
  // drag can go on with a straight one.
  LumoBoard tutorial(*lumoLayout(0), false);
  ASSERT_TRUE(tutorial.touchBegan({1, 1}));
  EXPECT_EQ(tutorial.touchMoved({0, 2}), Move::Goes);
  EXPECT_EQ(tutorial.path(0), (LumoPath{{1, 1}}));
  EXPECT_EQ(tutorial.touchMoved({1, 2}), Move::Goes);
  EXPECT_EQ(tutorial.path(0), (LumoPath{{1, 1}, {1, 2}}));
}

TEST_F(LumoBoardRules, TouchingEitherBallOfAColourRemovesItsWholePathAndStartsAfresh) {
  ASSERT_EQ(drawAndLift(solution(0)), Move::Joined);
  // The path ran from (1,1) to (2,4), so the first touch restarts it from its far end; the second
  // then replaces that single piece with one on the other ball.
  for (LumoCell ball : {LumoCell{2, 4}, LumoCell{1, 1}}) {
    EXPECT_TRUE(board.touchBegan(ball));
    EXPECT_EQ(board.path(0), (LumoPath{ball}));
    EXPECT_EQ(board.filledCells(), (LumoPath{ball}));
    board.touchEnded();
  }
}

TEST_F(LumoBoardRules, TouchingAPieceCutsThePathAfterItAndTheDragGoesOnFromThere) {
  ASSERT_EQ(drawAndLift({{1, 1}, {1, 2}, {1, 3}, {1, 4}}), Move::Goes);
  // Cutting after the touched piece takes four cells down to two, and the next step may leave in a
  // new direction.
  EXPECT_TRUE(board.touchBegan({1, 2}));
  EXPECT_EQ(board.dragColour(), 0);
  EXPECT_EQ(board.path(0), (LumoPath{{1, 1}, {1, 2}}));
  EXPECT_EQ(board.filledCells().size(), 2u);
  EXPECT_EQ(board.touchMoved({2, 2}), Move::Goes);
  EXPECT_EQ(board.path(0), (LumoPath{{1, 1}, {1, 2}, {2, 2}}));
}

TEST_F(LumoBoardRules, SteppingBackRemovesTheLastPieceAndCrossingTheOwnPathEndsTheDrag) {
  ASSERT_EQ(drag({{0, 4}, {0, 3}, {0, 2}, {0, 1}}), Move::Goes);
  EXPECT_EQ(board.touchMoved({0, 1}), Move::Goes);  // within the last cell: nothing
  EXPECT_EQ(board.path(4).size(), 4u);
  EXPECT_EQ(board.touchMoved({0, 2}), Move::Goes);
  EXPECT_EQ(board.path(4), (LumoPath{{0, 4}, {0, 3}, {0, 2}}));
  // These two steps bring the end to (1,3), right beside (0,3). The next move is therefore a legal
  // straight step in distance and ends the drag only because the own path is there.
  EXPECT_EQ(board.touchMoved({1, 2}), Move::Goes);
  EXPECT_EQ(board.touchMoved({1, 3}), Move::Goes);
  EXPECT_EQ(board.touchMoved({0, 3}), Move::Ended);  // three places from the end
  EXPECT_EQ(board.path(4), (LumoPath{{0, 4}, {0, 3}, {0, 2}, {1, 2}, {1, 3}}));
}

TEST_F(LumoBoardRules, EnteringAnotherColoursPieceOrBallEndsTheDragAndKeepsWhatWasDrawn) {
  ASSERT_EQ(drawAndLift({{2, 3}, {2, 2}, {2, 1}}), Move::Goes);
  EXPECT_EQ(drag({{1, 1}, {2, 1}}), Move::Ended);  // colour 2's piece
  EXPECT_EQ(board.path(0), (LumoPath{{1, 1}}));
  board.touchEnded();
  // Colour 3 has not been drawn yet, so its bare ball blocks the way just as a piece does.
  EXPECT_EQ(drag({{3, 1}, {3, 0}}), Move::Ended);  // colour 3's ball
  EXPECT_EQ(board.path(1), (LumoPath{{3, 1}}));
  EXPECT_EQ(board.path(2), (LumoPath{{2, 3}, {2, 2}, {2, 1}}));
}

TEST_F(LumoBoardRules, JoiningThePartnerBallLaysItsPieceAndEndsTheDrag) {
  EXPECT_EQ(drag(solution(2)), Move::Joined);
  EXPECT_FALSE(board.isDragging());
  EXPECT_TRUE(board.isJoined(2));
  // After the join the drag is over, so a further move reports Ended and leaves the path as it
  // was.
  EXPECT_EQ(board.touchMoved({1, 0}), Move::Ended);
  EXPECT_EQ(board.path(2), solution(2));
}

TEST_F(LumoBoardRules, ReturningToTheBallWhereThePathBeganCutsItBackToThatBall) {
  ASSERT_EQ(drag({{0, 4}, {0, 3}, {0, 2}, {1, 2}}), Move::Goes);
  // (0,4) is not a neighbour of (1,2); the starting ball is accepted from a distance, unlike the
  // partner ball.
  EXPECT_EQ(board.touchMoved({0, 4}), Move::Goes);
  EXPECT_EQ(board.path(4), (LumoPath{{0, 4}}));
  EXPECT_EQ(board.filledCells(), (LumoPath{{0, 4}}));
}

TEST_F(LumoBoardRules, ThePartnerCountsOnlyWhenItIsNextToThePathsEnd) {
  ASSERT_EQ(drag({{2, 3}, {2, 2}}), Move::Goes);
  // The jump is ignored rather than ending the drag, as for other cells that do not touch the
  // path's end.
  EXPECT_EQ(board.touchMoved({2, 0}), Move::Goes);  // a jump over (2, 1)
  EXPECT_FALSE(board.isJoined(2));
  EXPECT_EQ(board.path(2), (LumoPath{{2, 3}, {2, 2}}));
  board.touchEnded();
  ASSERT_EQ(drag({{0, 4}, {0, 3}, {0, 2}, {0, 1}}), Move::Goes);
  EXPECT_EQ(board.touchMoved({1, 0}), Move::Ended);  // diagonal to (0, 1)
  EXPECT_FALSE(board.isJoined(4));
  EXPECT_EQ(board.path(4).size(), 4u);
}

// The finger comes back to a path drawn earlier, after another colour was drawn elsewhere: the
// path grows from its own end, never from the other colour's.
TEST_F(LumoBoardRules, AContinuedPathGrowsOnlyFromItsOwnEnd) {
  ASSERT_EQ(drawAndLift({{2, 3}, {2, 2}}), Move::Goes);
  ASSERT_EQ(drawAndLift({{1, 1}, {1, 2}, {1, 3}}), Move::Goes);
  ASSERT_TRUE(board.touchBegan({2, 2}));
  // From (2,2) this cell is one column and two rows away, so growing the path here would leave a
  // gap in it.
  EXPECT_EQ(board.touchMoved({1, 4}), Move::Goes);  // next to colour 0's end, not to its own
  EXPECT_EQ(board.path(2), (LumoPath{{2, 3}, {2, 2}}));
  EXPECT_EQ(board.touchMoved({2, 1}), Move::Goes);  // diagonal to colour 0's end, next to its own
  EXPECT_EQ(board.path(2), (LumoPath{{2, 3}, {2, 2}, {2, 1}}));
}

// 24 cells filled; a drag continued from the last piece jumps onto the ball its path began on.
// That ball's cell already holds a piece: no second one is laid, and the board is not solved.
TEST_F(LumoBoardRules, ACellNeverTakesASecondPieceSoNoBoardIsSolvedWithACellEmpty) {
  for (int c = 0; c < 4; ++c) ASSERT_EQ(drawAndLift(solution(c)), Move::Joined);
  // The first four solutions fill 19 cells and this path five more, leaving only the partner
  // ball's cell (1,0) empty.
  ASSERT_EQ(drawAndLift({{0, 4}, {0, 3}, {0, 2}, {0, 1}, {0, 0}}), Move::Goes);
  ASSERT_EQ(board.filledCells().size(), 24u);

  ASSERT_TRUE(board.touchBegan({0, 0}));
  board.touchMoved({0, 4});
  board.touchEnded();
  EXPECT_TRUE(filledOnce());
  EXPECT_LT(board.filledCells().size(), 25u);
  EXPECT_FALSE(board.isSolved());
  // A cell that is taken is refused even for a direct call, and the list of filled cells stays
  // free of duplicates.
  EXPECT_FALSE(board.addFillBox({2, 2}, 4));  // colour 2's cell
  EXPECT_TRUE(filledOnce());

  // Starting again from the ball (0,4) drops the old path first, so the full solution can fill the
  // last cell.
  ASSERT_EQ(drawAndLift(solution(4)), Move::Joined);
  EXPECT_TRUE(board.isSolved());
}

TEST_F(LumoBoardRules, ALiftEndsTheDragSoTheNextTouchStartsWithItsOwnColour) {
  ASSERT_EQ(drag({{1, 1}, {1, 2}}), Move::Goes);
  board.touchEnded();
  EXPECT_FALSE(board.isDragging());
  // The lift also resets the last cell to a default LumoCell, so nothing of this drag carries over
  // to the next touch.
  EXPECT_EQ(board.lastCell(), LumoCell{});
  EXPECT_TRUE(board.touchBegan({3, 1}));
  EXPECT_EQ(board.dragColour(), 1);
  EXPECT_EQ(board.touchMoved({3, 2}), Move::Goes);
  EXPECT_EQ(board.path(1), (LumoPath{{3, 1}, {3, 2}}));
  EXPECT_EQ(board.path(0), (LumoPath{{1, 1}, {1, 2}}));
}

// Whatever a finger does, every path is a chain of orthogonal steps from a ball of its own
// colour, no cell holds two pieces, and the filled cells are exactly the paths' cells.
TEST(LumoBoardRandomDrags, EveryPathStaysWholeAndEveryCellHoldsOnePieceAtMost) {
  // The fixed seed repeats the same walk in each run of a build, so a reported layout and event
  // number can be reached again.
  std::mt19937 random(7);
  int joins = 0;  // the walks reach partner balls too
  for (int layout = 0; layout < kLumoLayoutCount; ++layout) {
    for (bool diagonalEndsDrag : {true, false}) {
      LumoBoard board(*lumoLayout(layout), diagonalEndsDrag);
      // The range goes one cell past the board on either side, so touches outside it are tried
      // too.
      std::uniform_int_distribution<int> coordinate(-1, 5);
      for (int event = 0; event < 3000; ++event) {
        LumoCell cell{coordinate(random), coordinate(random)};
        // Of 16 values, 0 is a press, 1 a lift and the other 14 are moves, which keeps drags long
        // enough to build paths.
        const unsigned kind = random() % 16;
        // About half of the presses go straight to one of the layout's ten balls; random cells
        // alone would seldom start a drag.
        if (kind == 0 && random() % 2 == 0) cell = (*lumoLayout(layout))[random() % 10];
        if (kind > 1 && board.isDragging() && random() % 5 != 0) {  // mostly a step from the path's end
          static const LumoCell steps[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {-1, -1}};
          // back() needs a path with at least one cell, which holds because a drag begins with a
          // piece and never cuts its path to nothing.
          const LumoCell end = board.path(board.dragColour()).back();
          // One time in eight the choice includes the two diagonals at the end of the table;
          // otherwise it stays with the four straight steps, since a diagonal would end the drag
          // on half of the boards.
          const LumoCell step = steps[random() % (random() % 8 == 0 ? 6 : 4)];
          cell = LumoCell{end.column + step.column, end.row + step.row};
        }
        if (kind == 0) {
          board.touchBegan(cell);
        } else if (kind == 1) {
          board.touchEnded();
        } else {
          joins += board.touchMoved(cell) == LumoBoard::Move::Joined;
        }
        size_t pieces = 0;
        for (int c = 0; c < kLumoColours; ++c) {
          const LumoPath& path = board.path(c);
          pieces += path.size();
          if (path.empty()) continue;
          // The first cell of a path has to be a ball of the path's own colour.
          ASSERT_EQ(board.checkTouchBall(path.front()), c) << layout << " event " << event;
          for (size_t i = 1; i < path.size(); ++i)
            ASSERT_TRUE(LumoBoard::isStraight(LumoBoard::checkTwoPosLocation(path[i - 1], path[i])))
                << layout << " event " << event;
          for (const LumoCell& piece : path) ASSERT_EQ(board.checkTagInWhichVectro(piece.tag()), c);
        }
        // This count and the set of tags below work together: equal totals show that no piece is
        // missing from the list, and equally many distinct tags that no cell is counted twice.
        ASSERT_EQ(board.filledCells().size(), pieces) << layout << " event " << event;
        std::set<int> tags;
        for (const LumoCell& filled : board.filledCells()) tags.insert(filled.tag());
        ASSERT_EQ(tags.size(), pieces) << layout << " event " << event;
      }
    }
  }
  // Guards the test itself: without joins the walk would pass while leaving the partner-ball rules
  // untried.
  EXPECT_GT(joins, 20);
}

TEST(LumoBoardDirections, EachNeighbourHasItsCodeAndAnythingElseIsMinusOne) {
  // All measured from (2,2). Codes 1000 to 1003 are column up, column down, row down and row up;
  // 1004 to 1007 are the diagonals. The cell itself and cells two steps away give -1.
  const struct {
    LumoCell to;
    int code;
  } cases[] = {{{3, 2}, 1000}, {{1, 2}, 1001}, {{2, 1}, 1002}, {{2, 3}, 1003}, {{3, 1}, 1004}, {{3, 3}, 1005},
               {{1, 1}, 1006}, {{1, 3}, 1007}, {{2, 2}, -1},   {{4, 2}, -1},   {{2, 0}, -1},   {{0, 4}, -1}};
  for (const auto& c : cases)
    EXPECT_EQ(LumoBoard::checkTwoPosLocation({2, 2}, c.to), c.code) << c.to.column << "," << c.to.row;
}

TEST(LumoBoardLayout, ALayoutOfNoTableLeavesEveryBallOnTheFirstCell) {
  LumoLayout none;
  std::fill(none.begin(), none.end(), LumoCell{0, 0});
  LumoBoard board(none);
  // All ten balls share this cell, and the lookup answers with the lowest colour.
  EXPECT_EQ(board.checkTouchBall({0, 0}), 0);
  EXPECT_EQ(board.checkTouchBall({1, 0}), -1);
  EXPECT_FALSE(board.isSolved());
}

}  // namespace
