/*
 * Runs a modal question from a layout file through to a single answer. onEnter hooks up the back
 * key and the buttons and starts the opening animation; a button or the back key then leads to
 * dismiss, which stores the result, shrinks the box and schedules actionEnd. That last step takes
 * the dialog off the screen and calls answerCallback. Two flags guard the path: m_bDismissing
 * blocks the buttons during opening and closing, m_bClosing lets only the first answer through.
 */
#include "shell/MyDialog.h"

#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/render/label/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetSearch.h"
#include "shell/KeyBackEvent.h"

using namespace engine;

namespace {

// Every button at or below `node`, depth first.
void forEachButton(Node* node, const std::function<void(ui::Button*)>& visit) {
  if (!node) return;
  if (auto* button = dynamic_cast<ui::Button*>(node)) visit(button);
  for (Node* child : node->children()) forEachButton(child, visit);
}

}  // namespace

MyDialog* MyDialog::create(const std::string& content, const std::string& layoutFile) {
  return createObjectWith<MyDialog>(&MyDialog::initWithTexts, content, layoutFile);
}

bool MyDialog::initWithTexts(const std::string& content, const std::string& layoutFile) {
  // Both texts must be stored before init runs, because init reads the layout name and fills in
  // the content.
  m_sContent = content;
  m_sLayoutFile = layoutFile;
  return init();
}

MyDialog::MyDialog() {
  localZ_ = 99999;
  // Starts as true so that button touches are ignored until show has finished.
  m_bDismissing = true;
}

bool MyDialog::init() {
  if (!EventLayer::init()) return false;
  localZ_ = 9999;
  setOpacity(0);
  m_pRoot = ui::readLayout(m_sLayoutFile);
  if (!m_pRoot) {
    logAt(LogLevel::Error, "MyDialog: layout %s cannot be read", m_sLayoutFile.c_str());
    return false;
  }
  addChild(m_pRoot, 2);
  Node* text = ui::findByName(m_pRoot, "text");
  // The layout may use either kind of text widget; only the bitmap one gets centred lines in a box
  // of 380 by 130.
  if (auto* bitmapText = dynamic_cast<ui::TextBMFont*>(text)) {
    bitmapText->setString(m_sContent);
    if (Label* label = bitmapText->label()) {
      label->setAlignment(HAlign::Center, VAlign::Center);
      label->setDimensions(380, 130);
    }
  } else if (auto* plainText = dynamic_cast<ui::Text*>(text)) {
    plainText->setString(m_sContent);
  }
  m_pPopupBox = ui::findByName(m_pRoot, "popup_box");
  if (m_pPopupBox) {
    m_pPopupBox->setAnchor(Vec2(0.5f, 0.5f));
    // Hidden until show has scaled it to zero, otherwise it would flash up at full size.
    m_pPopupBox->setVisible(false);
  }
  return true;
}

void MyDialog::onEnter() {
  KeyBackEvent::getInstance()->addBackEvent([this] { return onBack(); }, this);
  EventLayer::onEnter();
  addLis(m_pRoot);
  show();
}

void MyDialog::onExit() {
  // The button handlers capture this, so they are cleared on leaving; onEnter sets them again.
  removeLis(m_pRoot);
  EventLayer::onExit();
}

void MyDialog::addLis(ui::Widget* root) {
  forEachButton(root, [this](ui::Button* button) {
    button->setTouchHandler([this](ui::Widget* sender, ui::TouchPhase phase) { touchBtn(sender, phase); });
    button->setPressedActionEnabled(true);
  });
}

void MyDialog::removeLis(ui::Widget* root) {
  forEachButton(root, [](ui::Button* button) { button->setTouchHandler(nullptr); });
}

void MyDialog::show() {
  // Without a box there is nothing to animate, so the buttons are enabled at once.
  if (!m_pPopupBox) {
    m_bDismissing = false;
    return;
  }
  m_pPopupBox->runAction(Sequence::create(ScaleTo::create(0, 0), Show::create(),
                                          EaseBackOut::create(ScaleTo::create(0.3f, 1.0f)),
                                          Call::create([this] { m_bDismissing = false; })));
}

void MyDialog::touchBtn(ui::Widget* sender, ui::TouchPhase phase) {
  // Only a finished tap counts, and none while the box is still opening or already closing.
  if (phase != ui::TouchPhase::Ended || m_bDismissing || !sender) return;
  const std::string& name = sender->name();
  if (name == "popup_btn_ok" || name == "popup_btn_yes") {
    dismiss(0);
  } else if (name == "popup_btn_no" || name == "popup_btn_close") {
    dismiss(1);
  }
}

void MyDialog::dismiss(int result) {
  // One answer per dialog: a back press while it closes must not answer a second time.
  if (m_bClosing) return;
  m_bClosing = true;
  m_bDismissing = true;
  m_iResult = result;
  // Removal goes through the scheduler, so the dialog is not taken down from inside the box's own
  // running action.
  auto scheduleEnd = [this] { scheduleOnce(&MyDialog::actionEnd, 0); };
  if (!m_pPopupBox) {
    scheduleEnd();
    return;
  }
  m_pPopupBox->runAction(
      Sequence::create(EaseExponentialIn::create(ScaleTo::create(0.15f, 0)), Call::create(scheduleEnd)));
}

void MyDialog::actionEnd(float) {
  // Held across the removal: the callback may look at the dialog, and it goes only after.
  RefPtr<MyDialog> keepAlive(this);
  removeFromParent(false);
  if (answerCallback) answerCallback(this, tag(), m_iResult);
}

bool MyDialog::onBack() {
  dismiss(1);
  // Answering true marks the press as taken, so handlers further back do not react to it, even
  // while the dialog is already closing.
  return true;
}
