/*
 * Builds the yes-or-no dialog for going back and offers a tag test for button senders. The
 * start-over question is the general dialog with a fixed text.
 */
#include "shell/StartOverQuestion.h"

#include "Depends/utils/Dialog.h"
#include "engine/core/Object.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "shell/AdapterScreen.h"

engine::Node* showQuestionDialog(engine::Node* parent, DialogCallback* callback, int userNumber,
                                 const char* text) {
  // The number itself travels in the pointer value, so the callback must cast it back and never
  // dereference it. Going through intptr_t widens it to pointer size first.
  Dialog* dialog =
      Dialog::create(engine::Size(392, 282), reinterpret_cast<void*>(static_cast<intptr_t>(userNumber)), 2);
  if (!dialog || !parent) return nullptr;
  dialog->setAnchor(engine::Vec2(0, 0));
  AdapterScreen::getInstance()->setExactPosition(dialog, 0, 0, engine::Vec2(0, 0), kBorderLeft,
                                                 kBorderBottom);
  dialog->setContentText(text);
  dialog->setPositiveBtnText("");
  dialog->setNegativeBtnText("");
  dialog->setCallback(callback);
  parent->addChild(dialog, 9999);
  return dialog;
}

engine::Node* showStartOverDialog(engine::Node* parent, DialogCallback* callback, int userNumber) {
  return showQuestionDialog(parent, callback, userNumber, "Are you sure you want to start over?");
}

bool isNextButton(const engine::Node* sender, int tag) {
  // The cast yields null for a null sender or another node type, so tag() is not reached for
  // those.
  return dynamic_cast<const engine::ui::Button*>(sender) && sender->tag() == tag;
}
