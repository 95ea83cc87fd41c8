/*
 * Plays the puzzle on its real layer inside the booted game, with touches queued at world points
 * and frames run in between. It checks what the rules leave on screen: the piece that follows the
 * finger, the piece sprites and their links, the sound and the solved callback. A test has to call
 * startPlaying() before drawing, because the layer refuses touches until its title has faded.
 * Solving is reported some time after the last lift, so those tests wait before they look at the
 * callback count.
 */
#include "LumoFixture.h"
#include "minigames/LumoGameLayer.h"

namespace {

using engine::Node;
using engine::Sprite;

// A board on layout 0 (colour 0 (1,1)-(2,4), 1 (3,1)-(4,4), 2 (2,3)-(2,0), 3 (3,0)-(4,3),
// 4 (0,4)-(1,0)) in a scene of its own over the home screen, its title already flashed.
class LumoGameLayerTest : public LumoFixture {
 protected:
  void SetUp() override {
    LumoFixture::SetUp();
    engine::Scene* scene = engine::Scene::create();
    board = LumoGameLayer::create(0, 0);
    ASSERT_NE(board, nullptr);
    // Set before the scene is pushed, so no frame runs without the counter in place.
    board->solvedCallback = [this] { ++solvedRuns; };
    scene->addChild(board);
    push(scene);
  }
  void startPlaying() { host->wait(1.0); }
  const LumoPath& solution(int c) const { return lumoSolutions()[0][static_cast<size_t>(c)]; }
  // A piece is found by its cell's tag, and hidden sprites are passed over; nullptr thus means
  // that nothing is shown on that cell.
  Sprite* pieceOn(LumoCell cell) const {
    for (Node* child : board->getFrameSprite()->children())
      if (child->tag() == cell.tag() && child->isVisible()) return dynamic_cast<Sprite*>(child);
    return nullptr;
  }

  LumoGameLayer* board = nullptr;
  int solvedRuns = 0;
};

TEST_F(LumoGameLayerTest, TakesNoTouchWhileItsTitleFlashes) {
  EXPECT_FALSE(board->getIsStarted());
  host->wait(0.8);
  // At 0.8 s the title is still flashing and the press must be ignored; 0.2 s later the same press
  // is taken.
  down(board, {1, 1});
  EXPECT_EQ(board->getDragPiece(), nullptr);
  up(board, {1, 1});
  host->wait(0.2);
  EXPECT_TRUE(board->getIsStarted());
  EXPECT_EQ(board->getLevelTitle()->opacity(), 0);
  down(board, {1, 1});
  ASSERT_NE(board->getDragPiece(), nullptr);
  // The dragged piece's tag is a base value plus the colour, so it shows which colour the drag
  // belongs to.
  EXPECT_EQ(board->getDragPiece()->tag(), LumoBoardLayer::kDragPieceTag + 0);
  EXPECT_NE(board->getDragPiece()->texture()->path().find("minigames/lumo/bottom-frame2_1.png"),
            std::string::npos);
}

TEST_F(LumoGameLayerTest, DrawsAPieceOnEveryCellOfAPathJoinedByHalfLinks) {
  startPlaying();
  drawPath(board, solution(0));
  EXPECT_EQ(board->getDragPiece(), nullptr);
  EXPECT_EQ(countSounds("Sounds/game_right.mp3"), 1);
  ASSERT_EQ(board->pieces(0).size(), solution(0).size());
  for (size_t i = 0; i < solution(0).size(); ++i) {
    Sprite* piece = pieceOn(solution(0)[i]);
    ASSERT_NE(piece, nullptr) << i;
    EXPECT_NE(piece->texture()->path().find("minigames/lumo/bottom-frame1_1.png"), std::string::npos);
    // The two end pieces link to one neighbour, those between them to two.
    const size_t links = (i == 0 || i + 1 == solution(0).size()) ? 1 : 2;
    EXPECT_EQ(piece->children().size(), links) << i;
  }
  // The half-links of (1,3)-(1,4) point at each other; (1,4)-(2,4) turns right.
  Sprite* corner = pieceOn({1, 4});
  ASSERT_EQ(corner->children().size(), 2u);
  // The first link looks back to (1,3) at 90 degrees, the second ahead to (2,4) at 0.
  EXPECT_FLOAT_EQ(corner->children()[0]->rotation(), 90);
  EXPECT_FLOAT_EQ(corner->children()[1]->rotation(), 0);
}

TEST_F(LumoGameLayerTest, PiecesOfTheRightTwoColumnsSitTwoLeftOfTheCellCentres) {
  startPlaying();
  drawPath(board, solution(1));
  // Cells are 128 wide, so column 3 has its centre at 448 and the piece sits at 446. Column 0
  // stays at 64, and ballPosition() gives 448 without the shift.
  EXPECT_FLOAT_EQ(pieceOn({3, 1})->positionX(), 3.5f * 128 - 2);
  EXPECT_FLOAT_EQ(pieceOn({3, 1})->positionY(), 1.5f * 128);
  drawPath(board, solution(4));
  EXPECT_FLOAT_EQ(pieceOn({0, 4})->positionX(), 64);
  EXPECT_FLOAT_EQ(board->ballPosition({3, 1}).x, 3 * 128 + 64);
}

TEST_F(LumoGameLayerTest, ACutPathLeavesNoPieceOrLinkTowardsWhatWasCut) {
  startPlaying();
  drawPath(board, {{1, 1}, {1, 2}, {1, 3}, {1, 4}});
  down(board, {1, 2});
  EXPECT_EQ(board->pieces(0).size(), 2u);
  EXPECT_EQ(visiblePieces(board), 2);
  EXPECT_EQ(pieceOn({1, 2})->children().size(), 1u);  // towards (1,1) only
  EXPECT_EQ(pieceOn({1, 3}), nullptr);
  moveTo(board, {1, 1});  // back onto the ball the path began on
  // With the path cut back to its ball, the last link has to go too, or it would point at an empty
  // cell.
  EXPECT_EQ(visiblePieces(board), 1);
  EXPECT_TRUE(pieceOn({1, 1})->children().empty());
  up(board, {1, 1});
}

TEST_F(LumoGameLayerTest, ACancelledTouchEndsTheDragAndTheNextTouchStartsWithItsOwnColour) {
  startPlaying();
  down(board, {1, 1});
  moveTo(board, {1, 2});
  director()->queueTouchCancelled();
  host->frames(1);
  EXPECT_EQ(board->getDragPiece(), nullptr);
  EXPECT_FALSE(board->board().isDragging());
  down(board, {3, 1});
  ASSERT_NE(board->getDragPiece(), nullptr);
  EXPECT_EQ(board->getDragPiece()->tag(), LumoBoardLayer::kDragPieceTag + 1);
  moveTo(board, {3, 2});
  up(board, {3, 2});
  EXPECT_EQ(board->board().path(1).size(), 2u);
  // Cancelling ends the drag but keeps what was drawn: colour 0 still has its two cells.
  EXPECT_EQ(board->board().path(0).size(), 2u);
}

TEST_F(LumoGameLayerTest, LeavingTheBoardPictureEndsTheDrag) {
  startPlaying();
  down(board, {0, 4});
  moveTo(board, {0, 3});
  // 200 to the left of a cell in the first column is off the picture, which ends the drag at once.
  director()->queueTouchMoved(cellPoint(board, {0, 3}) + engine::Vec2(-200, 0));
  host->frames(1);
  EXPECT_EQ(board->getDragPiece(), nullptr);
  moveTo(board, {0, 2});
  // Coming back onto the board without a new press does not resume the drag, so the path keeps its
  // two cells.
  EXPECT_EQ(board->board().path(4).size(), 2u);
  up(board, {0, 2});
}

TEST_F(LumoGameLayerTest, ASolvedBoardRunsItsCallbackOnceWithinTwoSecondsAndTakesNoMoreTouches) {
  startPlaying();
  solve(board, 0);
  EXPECT_EQ(visiblePieces(board), 25);
  // Still 0 right after the last lift: the callback comes later, not from within the touch.
  EXPECT_EQ(solvedRuns, 0);
  host->wait(2.0);
  EXPECT_EQ(solvedRuns, 1);
  EXPECT_TRUE(board->getIsSolved());
  EXPECT_TRUE(host->logContains("success"));
  down(board, {1, 1});
  EXPECT_EQ(board->getDragPiece(), nullptr);
  up(board, {1, 1});
  // A second, longer wait shows that the solved check does not fire again.
  host->wait(4.1);
  EXPECT_EQ(solvedRuns, 1);
  EXPECT_TRUE(noErrors());
}

// 24 cells filled; the last path's drag goes on from its last piece and jumps onto the ball it
// began on, which must not count as a 25th piece.
TEST_F(LumoGameLayerTest, ABoardWithAnEmptyCellIsNeverReportedSolved) {
  startPlaying();
  for (int c = 0; c < 4; ++c) drawPath(board, solution(c));
  drawPath(board, {{0, 4}, {0, 3}, {0, 2}, {0, 1}, {0, 0}});
  ASSERT_EQ(visiblePieces(board), 24);
  down(board, {0, 0});
  moveTo(board, {0, 4});
  up(board, {0, 4});
  // More than twice the two seconds in which a solved board reports, so a late callback would be
  // seen as well.
  host->wait(4.1);
  EXPECT_EQ(solvedRuns, 0);
  EXPECT_LT(visiblePieces(board), 25);
  EXPECT_FALSE(host->logContains("success"));
}

TEST_F(LumoGameLayerTest, ATouchJustLeftOfOrBelowTheBoardCountsAsTheFirstColumnOrRow) {
  startPlaying();
  // The results match a division by 128 cut towards zero: -20 / 128 becomes 0, while -130 / 128
  // becomes -1. At the far side 639 / 128 is just under 5 and gives 4.
  EXPECT_EQ(board->getFreamBoxPos({-20, 70}), (LumoCell{0, 0}));
  EXPECT_EQ(board->getFreamBoxPos({70, -20}), (LumoCell{0, 0}));
  EXPECT_EQ(board->getFreamBoxPos({-130, 70}).column, -1);
  EXPECT_EQ(board->getFreamBoxPos({639, 639}), (LumoCell{4, 4}));
}

}  // namespace
