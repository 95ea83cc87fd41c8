/*
 * Builds the coin notice and leaves it to the caller to add it to a parent. Callers must accept
 * null, which is returned when the dialog cannot be created.
 */
#include "shell/CoinsMissingDialog.h"

#include <cstdint>

#include "Depends/utils/Dialog.h"
#include "engine/render/label/Label.h"
#include "engine/render/menu/Menu.h"
#include "shell/AdapterScreen.h"

using namespace engine;

Dialog* makeCoinsMissingDialog(DialogCallback* callback) {
  constexpr intptr_t kCoinsNotice = 105;
  Dialog* dialog = Dialog::create(Size(392, 322), reinterpret_cast<void*>(kCoinsNotice), 1);
  if (!dialog) return nullptr;
  AdapterScreen::getInstance()->setExactPosition(dialog, 0, 0, Vec2(0, 0), kBorderLeft, kBorderBottom);
  dialog->setContentText("Oops,you don't have enough coins.Let's play mini games to earn more later.");
  dialog->setPositiveBtnText("");
  dialog->setNegativeBtnText("");
  // The long text needs a taller label and the button a little lower.
  if (Label* content = dialog->getContentLable()) {
    // A label at y 200 with height 80 ends at y 160 with height 100. Both changes are relative to
    // the dialog's own layout, so they must be applied once only.
    content->setPositionY(content->positionY() - 40);
    content->setDimensions(content->dimensions().width, content->dimensions().height + 20);
  }
  if (Menu* menu = dialog->getMenu()) menu->setPositionY(menu->positionY() - 25);
  dialog->setCallback(callback);
  return dialog;
}
