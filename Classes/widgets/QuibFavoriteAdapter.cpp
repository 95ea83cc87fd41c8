/*
 * Builds gallery items in layers: the photo goes into a frame, the frame into a menu item, and a
 * delete button on top. The item carries its index as text, which touchEvent() reads back through
 * the button's parent and passes to the delete callback.
 */
#include "widgets/QuibFavoriteAdapter.h"

#include <algorithm>

#include "Depends/utils/Utils.h"
#include "engine/core/String.h"
#include "engine/render/menu/SpriteMenuItem.h"
#include "engine/ui/Button.h"

using namespace engine;

QuibFavoriteAdapter* QuibFavoriteAdapter::create(const RefVector<Sprite>& pictureList) {
  return createObjectWith<QuibFavoriteAdapter>(&QuibFavoriteAdapter::init, pictureList);
}

MenuItem* QuibFavoriteAdapter::getView(int index, MenuItem*, Node*) {
  Sprite* picture = pictureAt(index);
  if (!picture) return nullptr;
  Sprite* frame = Utils::getUISprite("images/shop_fav/frame.png");
  const Size frameSize = frame->contentSize();
  const Size pictureSize = picture->contentSize();
  if (pictureSize.width > 0 && pictureSize.height > 0) {
    // The smaller ratio keeps the whole photo inside and its proportions intact. A frame of 107 by
    // 207 leaves 100 by 200, so a 200 by 200 photo gets min(0.5, 1) = 0.5. The check above
    // prevents a division by zero.
    picture->setScale(
        std::min((frameSize.width - 7) / pictureSize.width, (frameSize.height - 7) / pictureSize.height));
  }
  // Holds the photo while it has no parent, between leaving the old frame and joining the new one.
  RefPtr<Sprite> keep(picture);
  picture->removeFromParent();
  picture->setPosition(Vec2(frameSize.width / 2, frameSize.height / 2));
  frame->addChild(picture);

  MenuItem* item = SpriteMenuItem::create(frame);
  item->setUserObject(String::format("%d", index));
  ui::Button* remove = ui::Button::create("images/shop_fav/btn_delete@2x.png", "", "");
  remove->setTag(kDeleteButtonTag);
  remove->setAnchor(Vec2(0.5f, 0.5f));
  remove->setPosition(Vec2(item->contentSize().width, item->contentSize().height - 10));
  remove->setTouchEnabled(true);
  // The handler captures this adapter, which must therefore outlive its buttons.
  remove->setTouchHandler([this](ui::Widget* sender, ui::TouchPhase phase) { touchEvent(sender, phase); });
  item->addChild(remove, 2);
  return item;
}

void QuibFavoriteAdapter::touchEvent(ui::Widget* sender, ui::TouchPhase phase) {
  if (phase != ui::TouchPhase::Ended || !deleteCallback || !sender) return;
  // The button has to stay a direct child of the item for this lookup; without the text the
  // callback receives index 0.
  auto* indexText = sender->parent() ? dynamic_cast<String*>(sender->parent()->userObject()) : nullptr;
  deleteCallback(indexText ? indexText->toInt() : 0, dynamic_cast<ui::Button*>(sender));
}
