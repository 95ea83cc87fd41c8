/*
 * Fills a scrolling grid with the icons of one decoration category. Loading checks the category,
 * builds an icon for each item, marks those still locked behind a task, then hands the list to a
 * new adapter and shows the view.
 */
#include "widgets/UnitScrollView.h"

#include "engine/core/Log.h"
#include "engine/core/String.h"
#include "progress/TaskItemController.h"
#include "shell/AdapterScreen.h"
#include "widgets/DecorationCategories.h"
#include "widgets/PlixDecorationAdapter.h"

using namespace engine;

namespace {
const char* const kBadgePicture = "tovi_studio/studio_ui/choose_flavor/coin.png";
}

UnitScrollView* UnitScrollView::create(const Size& size) {
  using SizedInit = bool (UnitScrollView::*)(const Size&);
  // The cast picks the overload that takes a size, as init alone is ambiguous.
  return createObjectWith<UnitScrollView>(static_cast<SizedInit>(&UnitScrollView::init), size);
}

bool UnitScrollView::init(const Size& size) {
  initUI();
  return initWithSize(size);
}

void UnitScrollView::loadingUnitScrollViewWithType(int category) {
  // The number indexes both tables below, so a bad one leaves the strip as it was.
  if (category < 0 || category >= static_cast<int>(DEC_ITEM.size())) {
    logAt(LogLevel::Warn, "UnitScrollView: no decoration category %d", category);
    return;
  }
  decType = DEC_ITEM[static_cast<size_t>(category)];
  // Emptied first, so icons of the previous category do not mix with the new ones.
  unitSprites.clear();
  TaskItemController* tasks = TaskItemController::getInstance();
  for (int i = 0; i < DEC_ITEM_Num[static_cast<size_t>(category)]; ++i) {
    Sprite* icon = Sprite::create(
        String::format("images/dec/icon/icon_%s/icon_%s%d.png", decType.c_str(), decType.c_str(), i)->str());
    if (tasks->isItemNeedTask(decType, i) && !tasks->isItemTaskUnLocked(decType, i)) {
      Sprite* badge = Sprite::create(kBadgePicture);
      badge->setPosition(AdapterScreen::getInstance()->getCenterFromNode(icon, 0, 0));
      icon->addChild(badge);
      badge->setScale(0.5f);
      // Half the icon's height below the centre is its bottom edge: 60 points down for an icon 120
      // high.
      badge->setPositionY(badge->positionY() - icon->contentSize().height / 2);
    }
    unitSprites.push_back(icon);
  }
  unitAdapter = PlixDecorationAdapter::create(unitSprites);
  setAdapter(unitAdapter);
  setVisible(true);
}

// A sender that is not a node sets the vertical offset to 0. With a view height of 300, tag 1
// takes an offset of -600 to -900, and another tag takes it to -300.
void UnitScrollView::_onTypePageCallback(Object* sender, int) {
  auto* node = dynamic_cast<Node*>(sender);
  ext::ScrollView* view = getScrollView();
  const float height = view->getViewSize().height;
  Vec2 offset = view->getContentOffset();
  if (!node) {
    offset.y = 0;
  } else if (node->tag() == 1) {
    offset.y -= height;
  } else {
    offset.y += height;
  }
  view->setContentOffset(offset, true);
}
