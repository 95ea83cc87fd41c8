/*
 * Builds a picture layer that gains a tappable icon once the loader has posted one. The
 * constructor subscribes to the notifications and the destructor unsubscribes, init builds the
 * fixed picture inside a container, and addtoParentLayer places the layer on screen. startLoading
 * sets off the download, whose result arrives in onLoadmoregameIconSucceed, which adds the icon to
 * the container and slides the container in.
 */
#include "shell/MoregameBtn.h"

#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/menu/Menu.h"
#include "engine/render/menu/SpriteMenuItem.h"
#include "engine/scene/Image.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Texture.h"
#include "shell/AdapterScreen.h"
#include "shell/BromSystemFunction.h"
#include "shell/MoreGameLoader.h"

using namespace engine;

namespace {
constexpr const char* kDidLoadBanner = "DidLoadBanner";
NotificationCenter* notifications() { return NotificationCenter::getInstance(); }
}  // namespace

MoregameBtn::MoregameBtn() {
  notifications()->addObserver(
      this, [this](Object* image) { onLoadmoregameIconSucceed(image); }, kMoreGameLoadSucceed);
  if (getBannerHeight() == 0) {
    notifications()->addObserver(
        this, [this](Object* sender) { onBannerDidload(sender); }, kDidLoadBanner);
  }
}

MoregameBtn::~MoregameBtn() {
  // The observers capture this, so they must be gone before the object is.
  notifications()->removeObserver(this, kMoreGameLoadSucceed);
  notifications()->removeObserver(this, kDidLoadBanner);
}

bool MoregameBtn::init() {
  if (!Layer::init()) return false;
  Sprite* picture = Sprite::create("images/home/btn_moregame.png");
  container = Node::create();
  const Size size = picture->contentSize();
  container->setContentSize(size);
  setContentSize(size);
  picture->setPosition(size.width / 2, size.height / 2);
  // At z 10 the picture covers the icon menu, which is added later at z 5.
  container->addChild(picture, 10);
  container->setPosition(0, 0);
  addChild(container);
  return true;
}

void MoregameBtn::addtoParentLayer(Layer* layer) {
  // A layer can have only one parent, so a second call leaves the first placement as it is.
  if (parent()) {
    log("has been added to other layer!!!");
    return;
  }
  if (!layer) return;
  setAnchor(Vec2(1, 0));
  setAnchorIgnored(false);
  AdapterScreen::getInstance()->setExactPosition(this, contentSize().width + 20, getBannerHeight() + 20,
                                                 Vec2(1, 0), kBorderRight, kBorderBottom);
  // Read after setExactPosition, so it records the adapted resting place and not the raw offsets.
  homePosition = position();
  layer->addChild(this, 100);
}

void MoregameBtn::startLoading() { SingleTon<MoreGameLoader>::getInstance()->loadIcon(); }

void MoregameBtn::moregameClicked(Object*) { BromSystemFunction().showMoreGame(); }

void MoregameBtn::onLoadmoregameIconSucceed(Object* object) {
  // Notifications carry a plain Object, so anything that is not an image, null included, is
  // dropped here.
  auto* image = dynamic_cast<Image*>(object);
  if (!image || image->isEmpty()) return;
  Texture* texture = Texture::create(image);
  if (!texture) return;
  Sprite* normal = Sprite::create(texture);
  Sprite* pressed = Sprite::create(texture);
  // Both sprites share one texture; the tint of 166 out of 255 darkens the pressed one to about 65
  // percent.
  pressed->setColor(Rgb8{166, 166, 166});
  log("==============加载moregame图标＝＝＝＝＝＝＝＝＝＝＝＝");
  SpriteMenuItem* item =
      SpriteMenuItem::create(normal, pressed, [this](Object* sender) { moregameClicked(sender); });
  item->setAnchor(Vec2(1, 1));
  item->setScale(0.9f);
  // With the anchor at its top right corner, the icon ends 10 units left of and 12 below the
  // container's own top right corner.
  item->setPosition(container->contentSize().width - 10, container->contentSize().height - 12);
  Menu* menu = Menu::create({item});
  menu->setAnchor(Vec2(0, 0));
  menu->setPosition(0, 0);
  container->addChild(menu, 5);
  // The container jumps by the offset in no time and returns by its negative in 0.3 s, ending
  // where it began. From below, that is 300 units down and then 300 up.
  const Vec2 offset = direction == kFromBelow ? Vec2(0, -300) : Vec2(-300, 0);
  container->runAction(Sequence::create(MoveBy::create(0, offset), Call::create([this] { setVisible(true); }),
                                        MoveBy::create(0.3f, -offset)));
}

void MoregameBtn::onBannerDidload(Object*) {
  // Unsubscribing first means the shift is applied for one banner notification only.
  notifications()->removeObserver(this, kDidLoadBanner);
  if (viewModel == kAboveBanner)
    runAction(EaseSineInOut::create(MoveBy::create(0, Vec2(0, getBannerHeight()))));
}
