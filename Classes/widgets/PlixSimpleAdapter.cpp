/*
 * Turns stored pictures into menu items and puts a coin badge on those whose task is still locked.
 * getView() fetches a range-checked picture, clears its old badge, asks isTaskLocked() with the
 * word for the current item type, and wraps the result. The same sprites serve every layout, so
 * whatever the last one left on them has to come off first.
 */
#include "widgets/PlixSimpleAdapter.h"

#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/render/menu/SpriteMenuItem.h"
#include "progress/TaskItemController.h"

using namespace engine;

// The position in this array is the item type, so the order matters; types 0 and 7 share the word
// "taste".
const std::array<std::string, 8> taskType = {"taste",    "mac",      "syrupcup", "icecup",
                                             "icecream", "icespoon", "mould",    "taste"};

namespace {
const char* const kBadgePicture = "tovi_studio/studio_ui/choose_flavor/coin.png";
}

MenuItem* wrapPictureInJellyItem(Sprite* picture) {
  // Leaving the parent drops the parent's reference; this one keeps the picture alive until the
  // new item has been made from it.
  RefPtr<Sprite> keep(picture);
  picture->removeFromParent();
  MenuItem* item = SpriteMenuItem::create(picture);
  // One wobble of 0.3 s: wide and low, narrow and tall, then exactly scale 1 so that no distortion
  // remains.
  item->runAction(Sequence::create(ScaleTo::create(0.1f, 1.08f, 0.9f), ScaleTo::create(0.1f, 0.9f, 1.08f),
                                   ScaleTo::create(0.1f, 1.0f, 1.0f)));
  return item;
}

PlixSimpleAdapter* PlixSimpleAdapter::create(const RefVector<Sprite>& pictureList) {
  return createObjectWith<PlixSimpleAdapter>(&PlixSimpleAdapter::init, pictureList);
}

bool PlixSimpleAdapter::init(const RefVector<Sprite>& pictureList) {
  pictures = pictureList;
  // The type goes back to 0 here, so setItemType() has to follow init().
  itemType = 0;
  return true;
}

float PlixSimpleAdapter::getItemWidth() {
  return pictures.empty() ? 0.f : pictures.at(0)->contentSize().width;
}

float PlixSimpleAdapter::getItemHeight() {
  return pictures.empty() ? 0.f : pictures.at(0)->contentSize().height;
}

Sprite* PlixSimpleAdapter::pictureAt(int index) {
  if (index < 0 || index >= getCount()) {
    logAt(LogLevel::Warn, "adapter: no picture for item %d of %d", index, getCount());
    return nullptr;
  }
  return pictures.at(static_cast<size_t>(index));
}

bool PlixSimpleAdapter::isTaskLocked(int index) const {
  // A type without a word counts as unlocked: the item gets no badge and the log gets a warning.
  if (itemType < 0 || itemType >= static_cast<int>(taskType.size())) {
    logAt(LogLevel::Warn, "adapter: no task category for item type %d", itemType);
    return false;
  }
  const std::string& word = taskType[static_cast<size_t>(itemType)];
  TaskItemController* tasks = TaskItemController::getInstance();
  // Both conditions are needed: an item that needs no task is never locked, and one that does
  // stays locked until its task is unlocked.
  return tasks->isItemNeedTask(word, index) && !tasks->isItemTaskUnLocked(word, index);
}

MenuItem* PlixSimpleAdapter::getView(int index, MenuItem*, Node*) {
  Sprite* picture = pictureAt(index);
  if (!picture) return nullptr;
  // The badge of the last layout goes, so badges never stack.
  picture->removeChildByTag(kBadgeTag);
  if (isTaskLocked(index)) {
    Sprite* badge = Sprite::create(kBadgePicture);
    badge->setAnchor(Vec2(0.5f, 0.5f));
    badge->setTag(kBadgeTag);
    // The index is stored in the pointer value itself, so a reader must cast it back to an integer
    // and never dereference or free it.
    badge->setUserData(reinterpret_cast<void*>(static_cast<intptr_t>(index)));
    badge->setPosition(Vec2(picture->contentSize().width / 2, picture->contentSize().height / 2));
    picture->addChild(badge, 100);
  }
  return wrapPictureInJellyItem(picture);
}
