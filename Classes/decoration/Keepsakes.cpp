/*
 * Draws the screen's layers into textures and passes the results on, one way into the favourites
 * store and one way to the mail bridge. Both ways start at `captureScreen` and do their drawing at
 * once, then leave the second half to a one-shot timer on the setup's screen node. What the second
 * half needs stays in members or on disk meanwhile: the composite and the touched widget, or the
 * written mail file. The timers capture `this`, so the object must stay in place until they have
 * run.
 */
#include "decoration/Keepsakes.h"

#include "Depends/utils/Dialog.h"
#include "Depends/utils/FileUtility.h"
#include "decoration/FavoriteManager.h"
#include "engine/core/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Sprite.h"
#include "shell/AdapterScreen.h"
#include "shell/BromSystemFunction.h"

using namespace engine;

namespace {
const char* const kTag = "keepsakes";
const char* const kMaskPicture = "images/shop_fav/mask.png";
const char* const kFramePicture = "images/shop_fav/frame.png";
const char* const kFavouriteKey = "keepsakes.favourite";
const char* const kMailKey = "keepsakes.mail";
constexpr float kFavouriteDelay = 0.01f;
constexpr float kMailDelay = 0.5f;
constexpr float kPhotoHeight = 600;
constexpr int kNoticeZ = 9999;
// Keeps the destination only where the mask is clear.
const BlendMode kErase(0, 0x0303);  // ZERO, ONE_MINUS_SRC_ALPHA
}  // namespace

// Null entries in the layer list are skipped. The callers put the result into a `RefPtr` to keep
// it.
RenderTexture* Keepsakes::captureScreen(DepthStencil depthStencil) const {
  const Size visible = Director::getInstance()->getVisibleSize();
  RenderTexture* picture = RenderTexture::create(
      static_cast<int>(visible.width), static_cast<int>(visible.height), PixelFormat::RGBA8888, depthStencil);
  if (!picture) {
    logTagged(LogLevel::Error, kTag, "cannot make a %g x %g capture", visible.width, visible.height);
    return nullptr;
  }
  picture->begin();
  for (Node* layer : setup_.captured) {
    if (layer) layer->visit();
  }
  picture->end();
  // Smoothing matters because `composeFavourite` draws this texture scaled.
  picture->texture()->setSmooth(true);
  return picture;
}

void Keepsakes::favourite(ui::Widget* touched) {
  if (!composeFavourite()) {
    // Nothing has been disabled or scheduled yet, so the failure notice can show straight away.
    addFavoriteCallback(false);
    return;
  }
  // The widget is held by reference until the result arrives, so it can be enabled again even if
  // its parent drops it during the delay. Disabling it keeps a second tap from starting another
  // save.
  touched_ = touched;
  if (touched) touched->setTouchEnabled(false);
  if (setup_.screen)
    setup_.screen->scheduleOnce([this](float) { saveToPhoto(); }, kFavouriteDelay, kFavouriteKey);
}

bool Keepsakes::composeFavourite() {
  RefPtr<RenderTexture> capture(captureScreen(DepthStencil::None));
  if (!capture) return false;
  Sprite* mask = Sprite::create(kMaskPicture);
  Sprite* frame = Sprite::create(kFramePicture);
  const Size maskSize = mask ? mask->contentSize() : Size();
  RefPtr<RenderTexture> composite(
      RenderTexture::create(static_cast<int>(maskSize.width), static_cast<int>(maskSize.height)));
  if (!frame || !composite) {
    logTagged(LogLevel::Error, kTag, "cannot make the favourite picture from %s and %s", kMaskPicture,
              kFramePicture);
    return false;
  }
  // One factor serves both axes, so the photo keeps its proportions: a layer height of 960 gives
  // 600 / 960 = 0.625. A height of zero or less falls back to the capture's own, which also avoids
  // dividing by zero.
  const float height = setup_.layerHeight > 0 ? setup_.layerHeight : capture->pixelHeight();
  Sprite* photo = Sprite::create(capture->texture());
  // The photo comes from a render texture, whose rows run bottom up, so it is flipped to stand
  // upright.
  photo->setFlipY(true);
  photo->setScale(kPhotoHeight / height);

  const Vec2 centre(static_cast<float>(maskSize.width / 2.0), static_cast<float>(maskSize.height / 2.0));
  composite->setPosition(centre);
  // What is already drawn gets multiplied by one minus the mask's alpha: alpha 1 leaves nothing,
  // alpha 0.5 leaves half, alpha 0 leaves it unchanged. The mask's own colours never show.
  mask->setBlend(kErase);
  mask->setPosition(centre);
  frame->setPosition(centre);
  photo->setPosition(centre);
  // The order matters: the photo covers the frame, and the mask comes last because it can only
  // erase what has been drawn before it.
  composite->begin();
  frame->visit();
  photo->visit();
  mask->visit();
  composite->end();
  // The composite before goes with this assignment; the capture lives on in the photo's texture
  // only until this function returns.
  favourite_ = composite;
  return true;
}

void Keepsakes::saveToPhoto() {
  // The store calls back before it returns, so the notice is made within this call.
  FavoriteManager::getInstance()->saveToFavorite(
      favourite_.get(), [this](bool ok) { addFavoriteCallback(ok); }, FavoriteManager::kFolder);
}

void Keepsakes::addFavoriteCallback(bool ok) {
  // The widget is freed before the early return below, so it works again even when no notice can
  // be shown.
  if (touched_) touched_->setTouchEnabled(true);
  touched_ = nullptr;
  // The notice number travels as the pointer's value; whoever receives it casts it back and must
  // not dereference it.
  Dialog* notice =
      Dialog::create(Size(392, 282), reinterpret_cast<void*>(static_cast<intptr_t>(kResultNotice)), 1);
  if (!notice || !setup_.uiLayer) return;
  notice->setAnchor(Vec2(0, 0));
  AdapterScreen::getInstance()->setExactPosition(notice, 0, 0, Vec2(0, 0), kBorderLeft, kBorderBottom);
  notice->setContentText(ok ? kSavedText : kFailedText);
  notice->setPositiveBtnText("");
  notice->setNegativeBtnText("");
  notice->setCallback(setup_.notice);
  setup_.uiLayer->addChild(notice, kNoticeZ);
}

void Keepsakes::mail(ui::Widget* touched) {
  const bool written = captureForMail();
  if (touched) touched->setTouchEnabled(false);
  if (!written) return;
  if (setup_.screen) setup_.screen->scheduleOnce([this](float) { savePic(); }, kMailDelay, kMailKey);
}

bool Keepsakes::captureForMail() {
  RenderTexture* capture = captureScreen(DepthStencil::D24S8);
  if (!capture) return false;
  // The new capture replaces the old one before the write, so `captureTexture` returns it even
  // when the file could not be written.
  capture_ = capture;
  const std::string path = mailPicturePath();
  if (path.empty() || !capture->save(path, Alpha::Keep)) {
    logTagged(LogLevel::Error, kTag, "cannot write the mail picture %s; no mail asked for",
              path.empty() ? kMailFile : path.c_str());
    return false;
  }
  log("----------->success!");
  return true;
}

void Keepsakes::savePic() {
  // The path is worked out afresh, by the same function that chose where `captureForMail` wrote
  // the file.
  const std::string path = mailPicturePath();
  log("%s", path.c_str());
  BromSystemFunction bridge;
  bridge.sendEmailAndFilePic("", kMailText, path);
}

std::string Keepsakes::mailPicturePath() {
  const std::string& writable = files().writablePath();
  return writable.empty() ? "" : FileUtility::get_file_path(writable, kMailFile);
}
