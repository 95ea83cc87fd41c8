/*
 * Builds the coin notice, adjusts its label and menu to the text, and adds it to the parent.
 * Without a parent it returns before a dialog is created, so the callback is never attached.
 */
#include "shell/CoinsDialog.h"

#include <cstdint>

#include "Depends/utils/Dialog.h"
#include "engine/render/label/Label.h"
#include "engine/render/menu/Menu.h"
#include "shell/AdapterScreen.h"

using engine::Vec2;

Dialog* showCoinsDialog(engine::Node* parent, DialogCallback* callback) {
  if (!parent) return nullptr;
  // The number is widened to intptr_t so that it fits a pointer exactly; the resulting void* holds
  // 105 and points at nothing.
  Dialog* dialog = Dialog::create(engine::Size(392, 322), reinterpret_cast<void*>(intptr_t{kCoinsDialog}), 1);
  AdapterScreen::getInstance()->setExactPosition(dialog, 0, 0, Vec2(0, 0), kBorderLeft, kBorderBottom);
  dialog->setContentText("Oops,you don't have enough coins.Let's play mini games to earn more later.");
  dialog->setPositiveBtnText("");
  dialog->setNegativeBtnText("");
  if (engine::Label* content = dialog->getContentLable()) {
    content->setPositionY(content->positionY() - 40);
    content->setDimensions(content->dimensions().width, content->dimensions().height + 20);
  }
  if (engine::Menu* menu = dialog->getMenu()) menu->setPositionY(menu->positionY() - 25);
  dialog->setCallback(callback);
  parent->addChild(dialog, 9999);
  return dialog;
}
