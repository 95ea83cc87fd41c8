/*
 * Shows the saved favourites as a horizontal strip of thumbnails and deletes one after a question.
 * initData reads the paths from FavoriteManager and builds the sprites, which initUI passes
 * through the adapter to the grid. A tap on a delete button stores its index and opens a dialog,
 * and a positive answer deletes the files, reads the lists again and refreshes the grid. The
 * delete buttons are made visible when scrolling ends.
 */
#include "decoration/FavLayer.h"

#include "Depends/utils/Dialog.h"
#include "Depends/utils/Utils.h"
#include "decoration/FavoriteManager.h"
#include "engine/core/Log.h"
#include "engine/render/menu/MenuItem.h"
#include "engine/scene/Image.h"
#include "engine/scene/Texture.h"
#include "engine/ui/Button.h"
#include "shell/AdapterScreen.h"
#include "shell/AudioHelp.h"
#include "shell/SceneManager.h"
#include "widgets/QuibFavoriteAdapter.h"

using namespace engine;

namespace {
const char* const kTag = "favourites";
constexpr float kStripHeight = 720;
constexpr float kShownScale = 0.8f;

int userNumberOf(void* userData) { return static_cast<int>(reinterpret_cast<intptr_t>(userData)); }

// Cuts a path down to the part after its last slash: "a/b/3.png" gives "3.png", and a path without
// a slash comes back whole.
std::string fileNameOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// A sprite of the picture file, outside the texture cache (a favourite's name may come back
// with new content); null when the file is not a readable picture.
Sprite* thumbnailSprite(const std::string& path) {
  RefPtr<Image> image(Image::create());
  if (!image->loadFile(path)) return nullptr;
  Texture* texture = Texture::create(image.get());
  return texture ? Sprite::create(texture) : nullptr;
}

AudioHelp* audio() { return SingleTon<AudioHelp>::getInstance(); }
}  // namespace

FavLayer* FavLayer::create() { return createObject<FavLayer>(); }

bool FavLayer::init() {
  if (!BaseLayer::init()) return false;
  isFirstScrollEnd = true;
  initData();
  initUI();
  return true;
}

void FavLayer::onEnter() { BaseLayer::onEnter(); }

void FavLayer::onEnterTransitionDidFinish() { BaseLayer::onEnterTransitionDidFinish(); }

void FavLayer::onExit() { BaseLayer::onExit(); }

// Runs at init and again after each deletion, so the old lists are emptied first; otherwise the
// entries would be added twice.
void FavLayer::initData() {
  thumbnailPaths.clear();
  normalImgPaths.clear();
  thumbnailSprites.clear();
  std::vector<std::string> listed;
  FavoriteManager::getInstance()->obtainFavoritePaths(normalImgPaths, listed, FavoriteManager::kFolder);
  for (const std::string& path : listed) {
    Sprite* sprite = thumbnailSprite(path);
    if (!sprite) {
      logTagged(LogLevel::Warn, kTag, "cannot read the thumbnail %s; left out of the gallery", path.c_str());
      continue;
    }
    // Path and sprite are added together, after the unreadable ones are skipped, so index i means
    // the same favourite in both lists. Deleting by index depends on this.
    thumbnailPaths.push_back(path);
    thumbnailSprites.push_back(sprite);
  }
}

void FavLayer::initUI() {
  AdapterScreen* screen = AdapterScreen::getInstance();
  Sprite* background = Utils::getUISprite("images/shop_fav/fav.jpg");
  screen->setExactPosition(background, 320, 480, Vec2(0.5f, 0.5f), kBorderDesign, kBorderDesign);
  addToBackGroundLayer(background, 1);

  ui::Button* back = ui::Button::create("images/button/btn_back@2x.png");
  back->setTouchHandler([this](ui::Widget* sender, ui::TouchPhase phase) { touchEvent(sender, phase); });
  back->setTag(kBackTag);
  screen->setExactPosition(back, 10, 10, Vec2(0, 1), kBorderLeft, kBorderTop);
  addToUILayer(back, 20);

  Sprite* title = Utils::getUISprite("images/shop_fav/mf.png");
  screen->setExactPosition(title, 320, 20, Vec2(0.5f, 1), kBorderDesign, kBorderTop);
  addToUILayer(title, 10);

  adapter = QuibFavoriteAdapter::create(thumbnailSprites);
  log("--->%d", static_cast<int>(thumbnailSprites.size()));
  adapter->setDeleteCallback([this](int index, ui::Button* button) { onDeleteCallback(index, button); });

  gridView = DravGridView::create(Size(m_winSize.width, kStripHeight));
  gridView->hSpacing = 50;
  gridView->rows = 1;
  gridView->marginTop = 30;
  gridView->setDirection(DravGridView::Direction::Horizontal);
  screen->setExactPosition(gridView, 320, 480, Vec2(0.5f, 0.5f), kBorderDesign, kBorderDesign);
  gridView->marginLeft = 50;
  gridView->setScrollCallback(this);
  gridView->setAdapter(adapter);
  addToContentLayer(gridView, 1);
}

void FavLayer::touchEvent(ui::Widget* sender, ui::TouchPhase phase) {
  if (phase != ui::TouchPhase::Ended || !sender || sender->tag() != kBackTag) return;
  SingleTon<SceneManager>::getInstance()->popScene();
  audio()->playPreEffect();
}

void FavLayer::onDeleteCallback(int index, ui::Widget*) {
  Dialog* question =
      Dialog::create(Size(392, 282), reinterpret_cast<void*>(static_cast<intptr_t>(kDeleteQuestion)), 2);
  if (!question) return;
  AdapterScreen::getInstance()->setExactPosition(question, 0, 0, Vec2(0, 0), kBorderLeft, kBorderBottom);
  question->setContentText("Are you sure you want to delete your food?");
  question->setPositiveBtnText("");
  question->setNegativeBtnText("");
  question->setCallback(this);
  addToUILayer(question, 9999);
  // Kept until the answer arrives, since the dialog carries only its own number and not the
  // favourite's position.
  deleteIndex = index;
}

void FavLayer::onPositiveClick(void* userNumber) {
  if (userNumberOf(userNumber) != kDeleteQuestion) return;
  const int index = deleteIndex;
  // The index is used up by one answer; a second one would find -1 and stop at the range check
  // below without deleting.
  deleteIndex = -1;
  if (index < 0 || index >= static_cast<int>(thumbnailPaths.size())) {
    logTagged(LogLevel::Error, kTag, "no favourite at %d to delete", index);
    return;
  }
  audio()->playDeleteEffect();
  FavoriteManager* store = FavoriteManager::getInstance();
  const std::string thumbnail = thumbnailPaths[index];
  store->deleteFile(thumbnail);
  for (const std::string& normal : normalImgPaths) {
    // The full picture and its thumbnail share a file name but not a path, so they are matched by
    // name. The two lists may differ in length, because unreadable thumbnails are left out of only
    // one, so the index cannot be used here.
    if (fileNameOf(normal) == fileNameOf(thumbnail)) {
      store->deleteFile(normal);
      break;
    }
  }
  // The order counts: the lists are read after the files are gone, the adapter then gets the new
  // sprites, and only then does the grid redraw from it.
  initData();
  adapter->setData(thumbnailSprites);
  gridView->refresh();
  gridView->getScrollView()->setBounce(false);
}

// Nothing is deleted, and the stored index simply waits to be overwritten by the next question.
void FavLayer::onNegativeClick(void*) {}

void FavLayer::onScrolling(float, float) {}

void FavLayer::onScrollEnd(float, float) {
  // The first scroll end after init only clears the flag, so delete buttons can appear from the
  // second one on.
  if (isFirstScrollEnd) {
    isFirstScrollEnd = false;
    return;
  }
  for (MenuItem* item : gridView->getItems()) {
    log("scale----->%f", item->scale());
    // Only items at 0.8 of full scale or more get their button: one at 0.75 is passed over, one at
    // 0.9 shows it. Buttons already visible are not hidden here.
    if (item->scale() < kShownScale) continue;
    if (Node* remove = item->childByTag(QuibFavoriteAdapter::kDeleteButtonTag)) remove->setVisible(true);
  }
}
