/*
 * Draws strokes by stamping pen sprites into render textures. A touch dots the current pens into
 * their own layers, moves fill the gaps with lines of dots, and the lift copies the layers into
 * the base layer and empties them. The eraser draws straight into the base layer, so it affects
 * only strokes already merged. WriteTouchNode feeds these steps from a touch listener.
 */
#include "widgets/WriteNode.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/RenderTexture.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Renderer.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace {

const char* const kTag = "write";
const char* const kBrush1 = "pen/pen_brush_1.png";
const char* const kBrush3 = "pen/pen_brush_3.png";
const char* const kBrush4 = "pen/pen_brush_4.png";
const char* const kChalk = "pen/chalk.png";
const char* const kEraser = "pen/earser_brush.png";
constexpr int kChalkType = 4;
constexpr int kRandomColorType = 5;
constexpr int kEraserType = 6;
constexpr int kStampType = 7;
// Finger travel between two stamps.
constexpr float kStampEvery = 50.f;
const RgbaF kTransparent(0, 0, 0, 0);

// Shared by every canvas, as one finger writes on one canvas at a time.
float g_stampRun = 0.f;
Vec2 g_stampRunStart;
bool g_stampRunStarted = false;

RefPtr<Sprite> penFrom(const char* file) { return RefPtr<Sprite>(Sprite::create(file)); }

// Fractions of a point are cut off, as textures have whole sizes.
RenderTexture* makeLayer(const Size& size) {
  return RenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height));
}

// Draws what is queued at once, because the same sprites are moved and reused right after.
void flush() {
  if (Renderer* renderer = Director::getInstance()->getRenderer()) renderer->flushNow();
}

}  // namespace

WriteNode* WriteNode::create(const Size& size) {
  // The typed pointer selects the overload that takes a size.
  bool (WriteNode::*initWithSize)(const Size&) = &WriteNode::init;
  return createObjectWith<WriteNode>(initWithSize, size);
}

// Defined here, where Sprite is a complete type, because the RefPtr members release their sprites
// on destruction.
WriteNode::~WriteNode() = default;

bool WriteNode::init(const Size& size) {
  if (!Node::init()) return false;
  canvasSize = size;
  addCanvas();
  return baseLayer != nullptr;
}

// All four layers must exist before one is added. On failure baseLayer is set to null, which is
// the sign init reads to report it.
void WriteNode::addCanvas() {
  baseLayer = makeLayer(canvasSize);
  thirdLayer = makeLayer(canvasSize);
  secondLayer = makeLayer(canvasSize);
  mainLayer = makeLayer(canvasSize);
  if (!baseLayer || !thirdLayer || !secondLayer || !mainLayer) {
    logTagged(LogLevel::Error, kTag, "no canvas of %g x %g", canvasSize.width, canvasSize.height);
    baseLayer = nullptr;
    return;
  }
  // Base lies lowest, then third, second and main. The negative z values put them all below
  // children added at 0.
  const std::pair<RenderTexture*, int> layers[] = {
      {baseLayer, -10}, {thirdLayer, -9}, {secondLayer, -8}, {mainLayer, -7}};
  for (const auto& [layer, z] : layers) {
    layer->setPosition(canvasSize.width / 2, canvasSize.height / 2);
    addChild(layer, z);
    NotificationCenter::getInstance()->removeObserver(layer, "event_come_to_background");
    NotificationCenter::getInstance()->removeObserver(layer, "event_come_to_foreground");
  }
}

// The pens are new sprites after a change of type, so setPenScale and setPenSprite must be called
// again after it.
void WriteNode::setPenType(PenType type) {
  if (type == penType) return;
  penType = type;
  mainPen.reset();
  secondPen.reset();
  thirdPen.reset();
  eraserPen.reset();
  switch (type) {
    case 1:
    case kRandomColorType:
    // Types 1, 5 and 7 load the same brush; random colours and stamps are handled where the dots
    // are drawn.
    case kStampType:
      mainPen = penFrom(kBrush1);
      break;
    case 2:
      mainPen = penFrom(kBrush1);
      secondPen = penFrom(kBrush4);
      thirdPen = penFrom(kBrush3);
      break;
    case 3:
      mainPen = penFrom(kBrush1);
      thirdPen = penFrom(kBrush4);
      break;
    case kChalkType:
      mainPen = penFrom(kChalk);
      break;
    case kEraserType:
      eraserPen = penFrom(kEraser);
      // Clears the base layer where the eraser's alpha lies.
      eraserPen->setBlend(BlendMode(gl::ZERO, gl::ONE_MINUS_SRC_ALPHA));
      break;
    // Other numbers, 0 included, leave no pen, and drawing then does nothing.
    default:
      break;
  }
}

void WriteNode::setPenScale(float scale) {
  for (Sprite* pen : {mainPen.get(), thirdPen.get(), secondPen.get()})
    if (pen) pen->setScale(scale);
}

void WriteNode::setPenSprite(const std::string& file) {
  if (!mainPen) {
    logTagged(LogLevel::Warn, kTag, "pen type %d has no main pen to give %s", penType, file.c_str());
    return;
  }
  mainPen->setTextureFile(file);
}

void WriteNode::reset() {
  if (baseLayer) baseLayer->clear(kTransparent);
}

void WriteNode::setStampSprite(Sprite* stamp) { stampSprite = stamp; }

int WriteNode::lineStep() const {
  if (penType != kChalkType || !mainPen) return 1;
  // A small chalk would give a step of 0 and a line that never ends.
  return std::max(1, static_cast<int>(5 * mainPen->scaleX()));
}

Rgb8 WriteNode::randomColor() {
  return Rgb8(static_cast<uint8_t>(std::rand() % 255), static_cast<uint8_t>(std::rand() % 255),
              static_cast<uint8_t>(std::rand() % 255));
}

void WriteNode::tintPen(Sprite* pen, const Rgba8& color) {
  pen->setColor(Rgb8(color.r, color.g, color.b));
  pen->setOpacity(color.a);
}

// A null pen or layer is skipped, so callers may pass pens the current type lacks. A null tint
// keeps the colour the pen already has.
void WriteNode::dot(Sprite* pen, RenderTexture* layer, Vec2 at, const Rgb8* tint) {
  if (!pen || !layer) return;
  layer->begin();
  pen->setPosition(at);
  if (tint) pen->setColor(*tint);
  pen->visit();
  layer->end();
  flush();
}

void WriteNode::draw(Sprite* pen, RenderTexture* layer, Vec2 at) {
  const Rgb8 tint = randomColor();
  // The pointer to the local colour is good here because dot uses it before returning.
  dot(pen, layer, at, penType == kRandomColorType ? &tint : nullptr);
}

// The dots start at from and stop short of to: from x 0 to x 10 with step 2 they fall at 0, 2, 4,
// 6 and 8. One random colour serves the whole line. With equal points whole is 0, so the loop
// never divides by a zero distance.
void WriteNode::draw(Sprite* pen, RenderTexture* layer, Vec2 from, Vec2 to) {
  const float distance = from.distance(to);
  const int whole = static_cast<int>(distance);
  const int step = lineStep();
  const Rgb8 tint = randomColor();
  const Rgb8* lineTint = penType == kRandomColorType ? &tint : nullptr;
  for (int i = 0; i < whole; i += step) dot(pen, layer, from + (to - from) * (i / distance), lineTint);
}

void WriteNode::draw(Sprite* pen, RenderTexture* layer, const std::vector<Vec2>& points) {
  for (const Vec2& point : points) draw(pen, layer, point);
}

void WriteNode::touchBegan(Vec2 location) {
  if (!drawing) return;
  const Vec2 at = toLocal(location);
  // Drawn in the same order as the layers are stacked. Each pen gets its full colour and opacity
  // here, and type 5 then replaces only the colour.
  const std::pair<Sprite*, std::pair<RenderTexture*, Rgba8>> pens[] = {
      {thirdPen.get(), {thirdLayer, thirdColor}},
      {secondPen.get(), {secondLayer, secondColor}},
      {mainPen.get(), {mainLayer, mainColor}}};
  for (const auto& [pen, target] : pens) {
    if (!pen) continue;
    tintPen(pen, target.second);
    draw(pen, target.first, at);
  }
  // Not tinted, since the eraser's blend uses only its alpha.
  if (eraserPen) draw(eraserPen.get(), baseLayer, at);
}

void WriteNode::touchMoved(Vec2 current, Vec2 previous) {
  if (!drawing) return;
  // The line runs backwards, from the new point to the old one. The new point gets a dot and the
  // old one is left out, having been dotted by the step before.
  const Vec2 from = toLocal(current);
  const Vec2 to = toLocal(previous);
  // Type 7 without a stamp sprite falls through and writes with its main pen.
  if (penType == kStampType && stampSprite) {
    if (!g_stampRunStarted) {
      g_stampRunStart = current;
      g_stampRunStarted = true;
    }
    g_stampRun += from.distance(to);
    // With moves of 20 points the run goes 20, 40, 60 and stamps on the third; the 10 points over
    // are dropped, not carried on.
    if (g_stampRun >= kStampEvery) {
      const Vec2 middle = (g_stampRunStart + previous) * 0.5f;
      // Gives a scale from 0.2 to just under 1.2.
      stampSprite->setScale(0.2f + static_cast<float>(std::rand() % 1000) / 1000.f);
      dot(stampSprite.get(), secondLayer, middle, nullptr);
      g_stampRun = 0.f;
      g_stampRunStarted = false;
    }
    return;
  }
  if (from.distance(to) <= 1.f) return;
  draw(thirdPen.get(), thirdLayer, from, to);
  draw(secondPen.get(), secondLayer, from, to);
  draw(mainPen.get(), mainLayer, from, to);
  draw(eraserPen.get(), baseLayer, from, to);
}

// Merging in stacking order keeps the look of the stroke when it lands in the base layer.
void WriteNode::touchEnded(Vec2) {
  if (!drawing) return;
  baseLayer->begin();
  for (RenderTexture* layer : {thirdLayer, secondLayer, mainLayer}) {
    Sprite* picture = layer->sprite();
    // Centred so that each picture covers the whole base layer while it is copied.
    picture->setPosition(canvasSize.width / 2, canvasSize.height / 2);
    picture->visit();
  }
  baseLayer->end();
  // The copy must be drawn before the loop below moves the pictures back and clears their layers.
  flush();
  for (RenderTexture* layer : {thirdLayer, secondLayer, mainLayer}) {
    layer->sprite()->setPosition(0, 0);
    layer->clear(kTransparent);
  }
}

WriteTouchNode* WriteTouchNode::create(const Size& size) {
  bool (WriteTouchNode::*initWithSize)(const Size&) = &WriteTouchNode::init;
  return createObjectWith<WriteTouchNode>(initWithSize, size);
}

WriteTouchNode::~WriteTouchNode() {
  // The callbacks hold this object's address, so a listener still registered has to be removed
  // here.
  if (listener && listener->isRegistered())
    Director::getInstance()->getEventDispatcher()->removeListener(listener.get());
}

bool WriteTouchNode::init(const Size& size) {
  // The canvas comes first, so no touch can reach layers that do not exist.
  if (!WriteNode::init(size)) return false;
  listener = TouchListener::create();
  listener->setSwallowTouches(false);
  // The lambdas go through the virtual handlers, so an override in a subclass receives the
  // touches.
  listener->onTouchBegan = [this](Touch* touch, Event* event) { return touchBegan(touch, event); };
  listener->onTouchMoved = [this](Touch* touch, Event* event) { touchMoved(touch, event); };
  listener->onTouchEnded = [this](Touch* touch, Event* event) { touchEnded(touch, event); };
  Director::getInstance()->getEventDispatcher()->addListenerWithSceneGraphPriority(listener.get(), this);
  return true;
}

bool WriteTouchNode::touchBegan(Touch* touch, Event*) {
  WriteNode::touchBegan(touch->getLocation());
  // True even while drawing is off, so the moves and the lift still arrive if it is switched on
  // during the touch.
  return true;
}

void WriteTouchNode::touchMoved(Touch* touch, Event*) {
  // The previous location comes from the touch itself, so the canvas keeps no last point of its
  // own.
  WriteNode::touchMoved(touch->getLocation(), touch->getPreviousLocation());
}

void WriteTouchNode::touchEnded(Touch* touch, Event*) { WriteNode::touchEnded(touch->getLocation()); }
