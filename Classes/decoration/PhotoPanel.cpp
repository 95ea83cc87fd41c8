/*
 * Shows a half-size preview of the screen's layers in a loaded panel and saves the full-size
 * capture to the album on request. The texture in `capture_` is what gets saved, while the sprite
 * in the box only displays it, so the panel can be hidden before the write. `build` must run
 * first, since the other methods rely on the setup and on the panel and box it finds. The delayed
 * save and the album callback both capture `this`, so the panel must outlive them.
 */
#include "decoration/PhotoPanel.h"

#include <cstdint>

#include "Depends/utils/Dialog.h"
#include "engine/core/Log.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/WidgetSearch.h"
#include "shell/AdapterScreen.h"
#include "shell/BromSystemFunction.h"

using namespace engine;

namespace {

const char* const kTag = "photo";
const char* const kLayout = "tovi_studio/take_photo.json";
const char* const kAlbum = "Wexolt";
const char* const kSaveKey = "photo panel save";
constexpr int kNoticeZ = 9999;

void giveButton(ui::Widget* panel, const char* name, int tag, const ui::Widget::TouchHandler& handler) {
  auto* button = ui::findWidget<ui::Button>(panel, name);
  // A missing button is logged but does not fail `build`; the panel then just lacks that choice.
  if (!button) {
    logTagged(LogLevel::Error, kTag, "%s has no %s", kLayout, name);
    return;
  }
  button->setTag(tag);
  button->setTouchHandler(handler);
}

}  // namespace

bool PhotoPanel::build(Setup setup) {
  setup_ = std::move(setup);
  panel_ = ui::readLayout(kLayout);
  if (!panel_ || !setup_.uiLayer) {
    logTagged(LogLevel::Error, kTag, "cannot load %s; no photos on this screen", kLayout);
    // The panel is not owned, so the pointer is dropped when no UI layer has taken it. `show` and
    // `hide` test it for null.
    panel_ = nullptr;
    return false;
  }
  setup_.uiLayer->addChild(panel_, kPanelZ);
  box_ = ui::findWidget<ui::Widget>(panel_, "photo_box");
  if (!box_) logTagged(LogLevel::Error, kTag, "%s has no photo_box; no photos on this screen", kLayout);
  giveButton(panel_, "btn_right", setup_.saveTag, setup_.buttons);
  giveButton(panel_, "btn_wrong", setup_.discardTag, setup_.buttons);
  panel_->setVisible(false);
  // Without the box the panel stays in the UI layer, hidden, and `capture` returns false.
  return box_ != nullptr;
}

void PhotoPanel::show() {
  if (panel_) panel_->setVisible(true);
}

void PhotoPanel::hide() {
  if (panel_) panel_->setVisible(false);
  if (setup_.rootLayout) setup_.rootLayout->setEnabled(true);
}

Sprite* PhotoPanel::photo() const {
  // The cast gives null when the child with this tag is not a sprite.
  return box_ ? dynamic_cast<Sprite*>(box_->childByTag(kPhotoTag)) : nullptr;
}

bool PhotoPanel::capture() {
  if (!box_) return false;
  const Size visible = Director::getInstance()->getVisibleSize();
  // The new texture is made before anything old is touched, so a failure leaves the earlier photo
  // and capture in place.
  RenderTexture* fresh =
      RenderTexture::create(static_cast<int>(visible.width), static_cast<int>(visible.height),
                            PixelFormat::RGBA8888, DepthStencil::D24S8);
  if (!fresh) {
    logTagged(LogLevel::Error, kTag, "cannot make a %g x %g capture", visible.width, visible.height);
    return false;
  }
  fresh->begin();
  for (Node* layer : setup_.captured) {
    if (layer) layer->visit();
  }
  fresh->end();
  fresh->texture()->setSmooth(true);

  // The photo before, and with it the capture before, make way for this one.
  while (Node* earlier = box_->childByTag(kPhotoTag)) box_->removeChild(earlier);
  capture_ = fresh;

  Sprite* picture = Sprite::create(fresh->texture());
  // Only the preview shrinks: a 640 x 960 capture shows as 320 x 480, while `saveNow` reads the
  // full-size texture.
  picture->setScale(0.5f);
  picture->setAnchor(Vec2(0.5f, 0.5f));
  // Centred across and 45 units above the middle: in a box of 400 x 600 the photo's centre is at
  // (200, 345).
  picture->setPosition(box_->contentSize().width / 2, box_->contentSize().height / 2 + 45);
  picture->setTag(kPhotoTag);
  picture->setFlipY(true);
  // The negative z puts the photo behind the box's children at z 0 and above.
  box_->addChild(picture, -1);
  return true;
}

void PhotoPanel::save() {
  // Hiding leaves the photo in the box; it goes with the next `capture` or with `discard`.
  hide();
  if (!setup_.screen) return;
  setup_.screen->scheduleOnce([this](float) { saveNow(); }, setup_.saveDelay, kSaveKey);
}

void PhotoPanel::saveNow() {
  if (!capture_) {
    logTagged(LogLevel::Error, kTag, "no capture to save");
    // A missing capture still ends in the notice, so the player gets an answer either way.
    showResult(false);
    return;
  }
  Image* upright = capture_->readImage();
  BromSystemFunction().saveToAlbum(
      upright, [this](bool saved) { showResult(saved); }, kAlbum);
}

void PhotoPanel::showResult(bool saved) {
  Dialog* notice =
      Dialog::create(Size(392, 282), reinterpret_cast<void*>(static_cast<intptr_t>(kResultNotice)), 1);
  // `hide` does this too, but `saveNow` can be called without it. It stands before the early
  // return, so the layout works again even without a notice.
  if (setup_.rootLayout) setup_.rootLayout->setEnabled(true);
  if (!notice || !setup_.uiLayer) return;
  notice->setAnchor(Vec2(0, 0));
  AdapterScreen::getInstance()->setExactPosition(notice, 0, 0, Vec2(0, 0), kBorderLeft, kBorderBottom);
  notice->setContentText(saved ? "Your photo has been saved to your album!" : "Fail to save photo!");
  notice->setPositiveBtnText("");
  notice->setNegativeBtnText("");
  notice->setCallback(setup_.notice);
  setup_.uiLayer->addChild(notice, kNoticeZ);
}

void PhotoPanel::discard() {
  hide();
  // Only the sprite goes. `capture_` keeps its texture until the next capture replaces it.
  if (Sprite* shown = photo()) box_->removeChild(shown);
}
