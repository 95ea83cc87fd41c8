/*
 * Keeps an off-screen canvas as a child node and paints brush strokes on it, taking the picture
 * from a chosen target sprite. init makes the canvas and the scribble, which the painting methods
 * then use without a check, so it has to succeed first. A brush and a target are chosen next and
 * stay in the scribble; each paint call hands that target and the canvas back to it. Coverage
 * reads the canvas back and divides its pixel count by the target's. The shape variant swaps in
 * another scribble through makeScribble.
 */
#include "widgets/ScribbleNode.h"

#include "engine/core/Assert.h"
#include "engine/core/Log.h"
#include "engine/render/RenderTexture.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Image.h"
#include "engine/scene/Renderer.h"
#include "engine/scene/TextureCache.h"

using namespace engine;

namespace {
const char* const kTag = "scribble";
constexpr int kAlphaFloor = 10;
}  // namespace

ScribbleNode* ScribbleNode::create(const Size& size) {
  // init is overloaded, so the typed member pointer picks the version that takes a size.
  bool (ScribbleNode::*initWithSize)(const Size&) = &ScribbleNode::init;
  return createObjectWith<ScribbleNode>(initWithSize, size);
}

ScribbleNode::ScribbleNode() = default;

// Defined here, where RenderTexture is a complete type; the header only forward-declares it.
ScribbleNode::~ScribbleNode() = default;

std::unique_ptr<Scribble> ScribbleNode::makeScribble(Sprite* brush) {
  return std::make_unique<Scribble>(brush);
}

bool ScribbleNode::init(const Size& size) {
  if (!Node::init()) return false;
  // Fractions are cut off so that the stored size matches the texture: a width of 200.7 becomes
  // 200, and the default target position is then x = 100.
  canvasSize = Size(static_cast<int>(size.width), static_cast<int>(size.height));
  canvas = RenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height));
  if (!canvas) {
    logTagged(LogLevel::Error, kTag, "no canvas of %g x %g", size.width, size.height);
    return false;
  }
  addChild(canvas.get());
  Scribble::removeTargetObserver(canvas.get());
  // makeScribble is virtual and is called from init, not the constructor, so that a subclass's
  // override is reached.
  scribble = makeScribble(Sprite::create());
  scribble->setBrushShader();
  return true;
}

bool ScribbleNode::useBrush(const std::string& file, Scribble::BrushType type) {
  log("Warning: Dot use this function frequently");
  if (file.empty()) return false;
  Texture* texture = Director::getInstance()->getTextureCache()->load(file);
  ENGINE_ASSERT(texture && !texture->isPlaceholder(), "brush is null");
  scribble->setBrush(texture);
  scribble->setBrushType(type);
  return true;
}

bool ScribbleNode::useBrush(Scribble::BrushType type) {
  scribble->setBrushType(type);
  return true;
}

void ScribbleNode::addTarget(const std::string& file, Vec2 position) {
  // The file name is the key: adding a name again keeps the first sprite and its position.
  if (targets.find(file)) return;
  Sprite* target = Sprite::create(file);
  target->setPosition(position);
  targets.insert(file, target);
}

void ScribbleNode::addTarget(const std::string& file) {
  addTarget(file, Vec2(canvasSize.width / 2, canvasSize.height / 2));
}

bool ScribbleNode::useTarget(const std::string& file, Vec2 position) {
  // Loads the sprite on first use only. A sprite already in the map keeps its old place there,
  // hence the setPosition below.
  addTarget(file, position);
  Sprite* target = targets.find(file);
  target->setPosition(position);
  scribble->setTarget(target);
  return true;
}

bool ScribbleNode::useTarget(const std::string& file) {
  return useTarget(file, Vec2(canvasSize.width / 2, canvasSize.height / 2));
}

bool ScribbleNode::useTarget(Sprite* target, Vec2 position) {
  // A null target leaves the scribble's current target in place and still returns true.
  if (!target) return true;
  target->setPosition(position);
  scribble->setTarget(target);
  return true;
}

bool ScribbleNode::useTarget(Sprite* target) {
  return useTarget(target, Vec2(canvasSize.width / 2, canvasSize.height / 2));
}

void ScribbleNode::resetCanvas() {
  canvas->sprite()->setOpacity(255);
  canvas->sprite()->setColor(Rgb8::White);
  canvas->clear(RgbaF(0, 0, 0, 0));
}

void ScribbleNode::paint(Vec2 point) { scribble->paint(scribble->getTarget(), canvas.get(), point); }

void ScribbleNode::paint(Vec2 from, Vec2 to) {
  scribble->paint(scribble->getTarget(), canvas.get(), from, to);
}

void ScribbleNode::paint(const std::vector<Vec2>& points) {
  scribble->paint(scribble->getTarget(), canvas.get(), points);
}

int ScribbleNode::countPaintedPixels(Image* image) {
  // Starting at 1 keeps a target's count usable as a divisor. A null image also gives 1, and three
  // painted pixels give 4.
  int count = 1;
  if (!image) return count;
  const uint8_t* pixel = image->data();
  // Steps through four-byte pixels with alpha last. Adding 3 to i, rather than subtracting from
  // the unsigned length, avoids wraparound on short data; with 10 bytes, i takes 0 and 4 and the
  // last two bytes are ignored.
  for (size_t i = 0; i + 3 < image->dataLength(); i += 4) {
    if (pixel[i + 3] > kAlphaFloor && (pixel[i] || pixel[i + 1] || pixel[i + 2])) ++count;
  }
  return count;
}

// Prefers the picture file; if that is not named or does not load, it draws the sprite into a
// temporary texture and counts that.
int ScribbleNode::countTargetPixels(Sprite* target, const std::string& file) {
  if (!file.empty()) {
    RefPtr<Image> image(Image::create());
    if (image->loadFile(file)) return countPaintedPixels(image.get());
  }
  // A side below 1 would be cut to 0 in the texture size below.
  if (!target || target->contentSize().width < 1 || target->contentSize().height < 1) return 1;
  RefPtr<RenderTexture> drawn(RenderTexture::create(static_cast<int>(target->contentSize().width),
                                                    static_cast<int>(target->contentSize().height)));
  if (!drawn) return 1;
  // Drawn from its lower-left corner, then put back as it was.
  const Vec2 position = target->position(), anchor = target->anchor();
  target->setAnchor(Vec2::Zero);
  target->setPosition(Vec2::Zero);
  drawn->begin();
  target->visit();
  drawn->end();
  // The pixels are read back right below, so the queued drawing has to be carried out first.
  if (Renderer* renderer = Director::getInstance()->getRenderer()) renderer->flushNow();
  target->setAnchor(anchor);
  target->setPosition(position);
  return countPaintedPixels(drawn->readImage());
}

float ScribbleNode::coverage(int targetPixels) {
  const int painted = countPaintedPixels(canvas->readImage());
  // The cast comes before the division, which would otherwise drop the fraction: 49 painted pixels
  // count as 50, and over a target count of 200 that gives 0.25.
  return targetPixels > 0 ? static_cast<float>(painted) / static_cast<float>(targetPixels) : 0.f;
}

ScribbleShapeNode* ScribbleShapeNode::create(const Size& size) {
  bool (ScribbleShapeNode::*initWithSize)(const Size&) = &ScribbleShapeNode::init;
  return createObjectWith<ScribbleShapeNode>(initWithSize, size);
}

std::unique_ptr<Scribble> ScribbleShapeNode::makeScribble(Sprite* brush) {
  // Must be a ScribbleShape, because this class's getScribble casts to that type without a check.
  return std::make_unique<ScribbleShape>(brush);
}

bool ScribbleShapeNode::init(const Size& size) {
  if (!ScribbleNode::init(size)) return false;
  // The canvas exists only once the base init has succeeded.
  canvas->sprite()->setBlend(BlendMode::AlphaNonPremultiplied);
  return true;
}

void ScribbleShapeNode::setShape(const std::string& file, Vec2 position) {
  Sprite* shape = Sprite::create(file);
  shape->setPosition(position);
  getScribble()->setShape(shape);
}

void ScribbleShapeNode::setShape(const std::string& file) {
  setShape(file, Vec2(canvasSize.width / 2, canvasSize.height / 2));
}

void ScribbleShapeNode::useTargetColor(const RgbaF& color) { getScribble()->setTarget(color); }

MyPaintSprite* MyPaintSprite::create(int width, int height) {
  bool (MyPaintSprite::*initWithSize)(const Size&) = &MyPaintSprite::init;
  return createObjectWith<MyPaintSprite>(initWithSize,
                                         Size(static_cast<float>(width), static_cast<float>(height)));
}

bool MyPaintSprite::useTarget(const std::string& file) {
  ScribbleNode::useTarget(file);
  // The base call has put the sprite in the map under this name, so find returns it. The count is
  // stored here because getPecent divides by it.
  targetPixelCount = countTargetPixels(targets.find(file), file);
  return true;
}
