/*
 * Turns touches into board cells, lets a LumoBoard decide each move, and mirrors its paths as
 * sprites on frameSprite. A path sprite carries its cell's tag, which drawPath uses to find what
 * changed and checkOver uses to count pieces. dragPiece is non-null while a drag is shown, and its
 * position, not the touch's, selects the cell. checkOver polls on a timer and ends the game
 * through onSolved.
 */
#include "minigames/LumoBoardLayer.h"

#include "engine/core/Log.h"
#include "engine/core/String.h"
#include "shell/AdapterScreen.h"
#include "shell/AudioHelp.h"

using namespace engine;

namespace {

// Degrees that turn a half-link (drawn from the piece's centre to its right edge) towards the
// neighbour in that direction.
float linkRotation(int direction) {
  // Positive angles turn clockwise, so a link that points right points down at 90.
  switch (direction) {
    case 1001:
      return 180;
    case 1002:
      return 90;
    case 1003:
      return -90;
    default:
      return 0;
  }
}

}  // namespace

// Picture numbers start at 1 while colours start at 0: colour 0 with stem "sugar_" gives "sugar_1"
// plus the suffix.
std::string lumoPicture(const char* stem, int colour, const char* suffix) {
  return String::format("minigames/lumo/%s%d%s", stem, colour + 1, suffix)->str();
}

LumoCell LumoBoardLayer::getFreamBoxPos(Vec2 point) const {
  const Size size = frameSprite ? frameSprite->contentSize() : Size();
  // Avoids dividing by a zero cell size; the default cell is returned instead.
  if (size.width <= 0 || size.height <= 0) return LumoCell{};
  // On a frame 640 wide a cell is 128 wide, so x 300 falls in column 2.
  return LumoCell{static_cast<int>(point.x / (size.width / 5)),
                  static_cast<int>(point.y / (size.height / 5))};
}

Vec2 LumoBoardLayer::ballPosition(LumoCell cell) const {
  // The cell size is cut to a whole number and taken from the width for both axes. At width 640,
  // column 2 is centred at 256 + 64 = 320.
  const int s = frameSprite ? static_cast<int>(frameSprite->contentSize().width / 5) : 0;
  return Vec2(static_cast<float>(s * cell.column + s / 2), static_cast<float>(s * cell.row + s / 2));
}

Vec2 LumoBoardLayer::piecePosition(LumoCell cell) const {
  const Size size = frameSprite ? frameSprite->contentSize() : Size();
  double x = (cell.column + 0.5) * size.width / 5;
  const double y = (cell.row + 0.5) * size.height / 5;
  // The two right-hand columns sit 2 units further left: at width 640, column 3 moves from 448 to
  // 446.
  if (cell.column >= 3) x -= 2;
  return Vec2(static_cast<float>(x), static_cast<float>(y));
}

bool LumoBoardLayer::checkTagVerts(int tag) const { return isLumoCellTag(tag); }

void LumoBoardLayer::initView() {
  Sprite* background = Sprite::create("minigames/lumo/bg.jpg");
  if (background) {
    AdapterScreen::getInstance()->setExactPosition(background, 320, 480, Vec2(0.5f, 0.5f), kBorderDesign,
                                                   kBorderDesign);
    addChild(background);
  }
  frameSprite = Sprite::create("minigames/lumo/frame.png");
  if (!frameSprite) {
    logAt(LogLevel::Error, "Lumo: the board picture is missing; an empty board stands in");
    frameSprite = Sprite::create();
    frameSprite->setContentSize(Size(640, 640));
  }
  frameSprite->setAnchor(Vec2(0.5f, 0.5f));
  frameSprite->setPosition(AdapterScreen::getInstance()->getExactPostion(Vec2(321, 470)));
  addChild(frameSprite);

  setTouchMode(TouchMode::OneByOne);
  // Touches taken here still reach listeners below this layer.
  setSwallowing(false);
  setTouchEnabled(true);
  schedule(&LumoBoardLayer::checkOver, kCheckInterval);
}

// Call after initView, since the balls become children of frameSprite.
void LumoBoardLayer::initBall(const LumoLayout& balls, bool diagonalEndsDrag) {
  board_ = LumoBoard(balls, diagonalEndsDrag);
  for (int c = 0; c < kLumoColours; ++c) {
    for (int k = 0; k < 2; ++k) {
      Sprite* ball = Sprite::create(lumoPicture("sugar_", c));
      if (!ball) continue;
      ball->setPosition(ballPosition(balls[static_cast<size_t>(2 * c + k)]));
      frameSprite->addChild(ball, kBallZ);
    }
  }
}

Vec2 LumoBoardLayer::touchOnBoard(Touch* touch) const { return frameSprite->toLocal(touch->getLocation()); }

bool LumoBoardLayer::touchBegan(Touch* touch, Event*) {
  if (!frameSprite || !mayTakeTouch() || isSolved) return false;
  const Vec2 p = touchOnBoard(touch);
  const LumoCell cell = getFreamBoxPos(p);
  const int ball = board_.checkTouchBall(cell);
  log("%d", ball);
  // Asked before anything changes, so a refused touch leaves the board and a running drag as they
  // are.
  if (!acceptTouch(cell, ball)) return false;
  // Clears a drag that is still shown before the new one replaces dragPiece.
  endDrag();
  if (board_.touchBegan(cell)) {
    const int c = board_.dragColour();
    dragPiece = Sprite::create(lumoPicture("bottom-frame2_", c));
    // An empty sprite stands in for a missing picture, because touchMoved needs dragPiece to
    // follow the drag.
    if (!dragPiece) dragPiece = Sprite::create();
    dragPiece->setPosition(p);
    dragPiece->setTag(kDragPieceTag + c);
    frameSprite->addChild(dragPiece, kDragPieceZ);
  }
  // The press alone may have cleared or cut a path, so the sprites are updated at once.
  drawPaths();
  return true;
}

void LumoBoardLayer::touchMoved(Touch* touch, Event*) {
  if (!dragPiece) return;
  dragPiece->setPosition(dragPiece->position() + touch->getDelta());
  const Vec2 p = dragPiece->position();
  const Size size = frameSprite->contentSize();
  // Leaving the frame ends the drag, which also keeps the cell's column and row within 0 to 4.
  if (!(p.x > 0 && p.x < size.width && p.y > 0 && p.y < size.height)) {
    endDrag();
    return;
  }
  // Read before the move: joining ends the board's drag and resets its colour to -1.
  const int c = board_.dragColour();
  const LumoBoard::Move move = board_.touchMoved(getFreamBoxPos(p));
  if (move == LumoBoard::Move::Joined) {
    AudioHelp::getInstance()->playEffect("game_right.mp3");
    onJoined(c);
  }
  drawPaths();
  if (move != LumoBoard::Move::Goes) endDrag();
}

void LumoBoardLayer::touchEnded(Touch*, Event*) { endDrag(); }

void LumoBoardLayer::touchCancelled(Touch*, Event*) { endDrag(); }

void LumoBoardLayer::endDrag() {
  board_.touchEnded();
  // onDragEnded is thus called only when a drag was being shown, however often endDrag runs.
  if (!dragPiece) return;
  dragPiece->removeFromParent();
  dragPiece = nullptr;
  onDragEnded();
}

void LumoBoardLayer::drawPaths() {
  for (int c = 0; c < kLumoColours; ++c) drawPath(c);
}

void LumoBoardLayer::drawPath(int c) {
  RefVector<Sprite>& drawn = paths[static_cast<size_t>(c)];
  const std::vector<LumoCell>& cells = board_.path(c);
  // Counts the leading pieces that already match. With A, B, C drawn and a path of A, B, D, two
  // are kept, C is removed and D is added.
  size_t same = 0;
  while (same < drawn.size() && same < cells.size() && drawn.at(same)->tag() == cells[same].tag()) ++same;
  if (same == drawn.size() && same == cells.size()) return;
  while (drawn.size() > same) {
    drawn.back()->removeFromParent();
    drawn.pop_back();
  }
  for (size_t i = same; i < cells.size(); ++i) {
    Sprite* piece = Sprite::create(lumoPicture("bottom-frame1_", c));
    // An empty sprite keeps drawn as long as cells, which linkPieces relies on when it indexes
    // both.
    if (!piece) piece = Sprite::create();
    piece->setPosition(piecePosition(cells[i]));
    piece->setTag(cells[i].tag());
    frameSprite->addChild(piece, kPieceZ);
    drawn.push_back(piece);
  }
  // Kept pieces need new links too, as the old end may have gained or lost a neighbour.
  linkPieces(c);
}

// Each piece carries a half-link towards the piece before it and the piece after it.
void LumoBoardLayer::linkPieces(int c) {
  RefVector<Sprite>& drawn = paths[static_cast<size_t>(c)];
  const std::vector<LumoCell>& cells = board_.path(c);
  const std::string link = lumoPicture("bottom-frame1_", c, "_1.png");
  for (size_t i = 0; i < drawn.size(); ++i) {
    Sprite* piece = drawn.at(i);
    // Old half-links go first, so repeated calls do not pile them up.
    piece->removeAllChildren();
    for (size_t j : {i - 1, i + 1}) {
      if (j >= cells.size()) continue;  // also catches i - 1 for the first piece
      const int direction = LumoBoard::checkTwoPosLocation(cells[i], cells[j]);
      if (!LumoBoard::isStraight(direction)) continue;
      Sprite* half = Sprite::create(link);
      if (!half) continue;
      half->setAnchor(Vec2(0.5f, 0.5f));
      half->setPosition(Vec2(piece->contentSize().width / 2, piece->contentSize().height / 2));
      half->setRotation(linkRotation(direction));
      piece->addChild(half);
    }
  }
}

void LumoBoardLayer::checkOver(float) {
  if (!frameSprite) return;
  int count = 0;
  for (Node* child : frameSprite->children()) count += child->isVisible() && checkTagVerts(child->tag());
  log("---->%d", count);
  // Both must agree: the sprites on the frame show a full grid and the board's rules call it
  // solved.
  if (count != kLumoCellCount || !board_.isSolved()) return;
  log("success");
  // Blocks further touches, and with the timer stopped before onSolved, the win is reported once.
  isSolved = true;
  unschedule(&LumoBoardLayer::checkOver);
  onSolved();
}
