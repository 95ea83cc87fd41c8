/*
 * Builds a modal question box over a dark veil and reports the pressed button to a callback.
 * create() stores the size, button count and user data and then runs init(), which reads them to
 * build the picture, labels, menu and touch listener. The box stays tiny until the enter
 * transition has finished. A press goes through onClick and close, which disable the menu and play
 * a short fade, and then onBack or dismiss leads to answer(), which removes the dialog before it
 * calls the callback. The callback and texts are set by the caller between create() and the first
 * press.
 */
#include "Depends/utils/Dialog.h"

#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/label/Label.h"
#include "engine/render/menu/Menu.h"
#include "engine/render/menu/SpriteMenuItem.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Sprite.h"
#include "shell/AdapterScreen.h"

using namespace engine;

// The extern declaration in the header gives this constant external linkage; without it a
// namespace-level const would be private to this file.
const std::string kDialogFontPath = "images/dialog/HELVETICA_ROUNDED_LT_BLACK.TTF";

namespace {
const Rgb8 kCaptionColor(0, 0, 128);

// Adds an empty caption centred on the button. The label box is as large as the button, so text
// set later stays centred without moving the label.
Label* captionFor(Node* button) {
  Label* label =
      Label::createTTF("", kDialogFontPath, 30, button->contentSize(), HAlign::Center, VAlign::Center);
  label->setAnchor(Vec2(0.5f, 0.5f));
  label->setPosition(button->contentSize().width / 2, button->contentSize().height / 2);
  label->setColor(kCaptionColor);
  button->addChild(label);
  return label;
}
}  // namespace

Dialog* Dialog::create(Size size, void* userData, int buttonCount) {
  auto* dialog = new (std::nothrow) Dialog();
  if (!dialog) return nullptr;
  // The pool owns the new dialog, so the caller must add it to a parent or retain it before the
  // pool is drained.
  dialog->autorelease();
  // These fields must be set before init(), which lays out the box from the size and picks the
  // buttons from the count.
  dialog->m_buttonCount = buttonCount;
  dialog->m_dialogSize = size;
  dialog->m_pUserData = userData;
  // The callers place and show whatever comes back, so a failed init still yields the dialog.
  dialog->init();
  return dialog;
}

Dialog::~Dialog() {
  // The listener is null when init() stopped early. Otherwise it is taken out of the dispatcher
  // first, and then the reference taken in init() is given back.
  if (m_pTouchListener) {
    Director::getInstance()->getEventDispatcher()->removeListener(m_pTouchListener);
    m_pTouchListener->release();
  }
}

bool Dialog::init() {
  if (!ColorLayer::initWithFill(Rgba8(0, 0, 0, 150))) return false;

  // The fill has zero alpha, so the box itself is unseen and serves to scale and fade the picture
  // and its contents as one.
  m_pBox = ColorLayer::create(Rgba8(100, 0, 0, 0), m_dialogSize.width, m_dialogSize.height);
  m_pBox->setAnchor(Vec2(0.5f, 0.5f));
  // Kept at a tenth of its size until onEnterTransitionDidFinish sets it to 1.
  m_pBox->setScale(0.1f);
  addChild(m_pBox);

  Sprite* picture = Sprite::create("images/dialog/popup_bg.png");
  picture->setAnchor(Vec2(0.5f, 0.5f));
  log("------>%f %f", 320.0, 480.0);
  AdapterScreen::getInstance()->setExactPosition(picture, 320, 480, Vec2(0.5f, 0.5f), kBorderDesign,
                                                 kBorderDesign);
  m_pBox->addChild(picture);
  const Size pictureSize = picture->contentSize();

  m_pTitleLabel = Label::createTTF("", kDialogFontPath, 40, Size::Zero, HAlign::Left, VAlign::Top);
  m_pTitleLabel->setPosition(m_dialogSize.width / 2, pictureSize.height * 0.9f);
  picture->addChild(m_pTitleLabel);

  m_pContentLabel =
      Label::createTTF("", kDialogFontPath, 30, Size(m_dialogSize.width * 0.85f, m_dialogSize.height * 0.4f),
                       HAlign::Left, VAlign::Top);
  m_pContentLabel->setAnchor(Vec2(0.5f, 0.5f));
  // A first placement; refreshPosition replaces it whenever a title or content text is set and
  // when the dialog has entered.
  m_pContentLabel->setPosition(pictureSize.width / 2, pictureSize.height / 2 - 30);
  m_pContentLabel->setColor(Rgb8(255, 255, 255));
  picture->addChild(m_pContentLabel);

  auto onItem = [this](Object* sender) { onClick(sender); };
  SpriteMenuItem* yes = SpriteMenuItem::create(Sprite::create("images/dialog/popup_btn_yes.png"),
                                               Sprite::create("images/dialog/ui02_btn_yes.png"), onItem);
  // The user data holds a small number, not an address: it must be cast back to an integer and
  // never dereferenced.
  yes->setUserData(reinterpret_cast<void*>(kPositiveItem));
  yes->setAnchor(Vec2(0.5f, 0));
  yes->setName("dialog_yes");  // scripts and tests find the buttons by name
  m_pPositiveLabel = captionFor(yes);

  // A one-button dialog uses the negative item as its OK button. Pressing OK therefore ends in
  // onNegativeClick, and setNegativeBtnText sets its caption.
  const char* otherPicture =
      m_buttonCount == 1 ? "images/dialog/popup_btn_ok.png" : "images/dialog/popup_btn_no.png";
  SpriteMenuItem* other =
      SpriteMenuItem::create(Sprite::create(otherPicture), Sprite::create(otherPicture), onItem);
  other->setUserData(reinterpret_cast<void*>(kNegativeItem));
  other->setAnchor(Vec2(0.5f, 0));
  other->setName(m_buttonCount == 1 ? "dialog_ok" : "dialog_no");
  m_pNegativeLabel = captionFor(other);

  m_pMenu = m_buttonCount == 1 ? Menu::create({other}) : Menu::create({other, yes});
  m_pMenu->alignHorizontally(50);
  m_pMenu->setPosition(m_dialogSize.width / 2, m_dialogSize.height * 0.05f + 20);
  picture->addChild(m_pMenu, 88);

  // Nothing below the veil can be touched while the dialog is up.
  m_pTouchListener = TouchListener::create();
  // This reference keeps the listener valid for the destructor, which uses the pointer and
  // releases it.
  m_pTouchListener->retain();
  m_pTouchListener->setSwallowTouches(true);
  // Returning true claims the touch, and with swallowing on, a claimed touch goes no further down.
  m_pTouchListener->onTouchBegan = [](Touch*, Event*) { return true; };
  m_pTouchListener->onTouchMoved = [](Touch*, Event*) {};
  m_pTouchListener->onTouchEnded = [](Touch*, Event*) {};
  Director::getInstance()->getEventDispatcher()->addListenerWithSceneGraphPriority(m_pTouchListener, this);
  return true;
}

// Null text counts as empty. The label is null when init() failed, and then the call has no
// effect.
void Dialog::setContentText(const char* text) {
  if (m_pContentLabel) m_pContentLabel->setText(text ? text : "");
  refreshPosition();
}

void Dialog::setTitleText(const char* text) {
  if (m_pTitleLabel) m_pTitleLabel->setText(text ? text : "");
  refreshPosition();
}

void Dialog::setPositiveBtnText(const char* text) {
  if (m_pPositiveLabel) m_pPositiveLabel->setText(text ? text : "");
}

void Dialog::setNegativeBtnText(const char* text) {
  if (m_pNegativeLabel) m_pNegativeLabel->setText(text ? text : "");
}

void Dialog::refreshPosition() {
  if (!m_pContentLabel || !m_pTitleLabel) return;
  // The text hangs below the title, so a taller title pushes it down. For a 500 x 400 dialog and a
  // title 40 high the position is (260, 240 - 40 = 200).
  m_pContentLabel->setPosition(m_dialogSize.width / 2 + 10,
                               m_dialogSize.height * 0.6f - m_pTitleLabel->contentSize().height);
}

void Dialog::onEnter() { ColorLayer::onEnter(); }

void Dialog::onEnterTransitionDidFinish() {
  ColorLayer::onEnterTransitionDidFinish();
  if (m_pBox) m_pBox->setScale(1.0f);
  refreshPosition();
}

void Dialog::onExit() { ColorLayer::onExit(); }

void Dialog::onClick(Object* sender) {
  if (!m_pMenu || !m_pMenu->isEnabled()) return;
  // Disabled before the closing animation starts, so a second press during it is turned away by
  // the check above and cannot answer again.
  m_pMenu->setEnabled(false);
  const Node* item = dynamic_cast<const Node*>(sender);
  // Anything not marked negative counts as a yes, including a sender that is no Node.
  const bool negative = item && reinterpret_cast<intptr_t>(item->userData()) == kNegativeItem;
  close(!negative);
}

void Dialog::close(bool positive) {
  Action* finish = positive ? static_cast<Action*>(Call::create([this] { onBack(); }))
                            : static_cast<Action*>(Call::create([this] { dismiss(); }));
  // The answer comes about 0.2 s after the press: 0.1 s of fading and shrinking together, then a
  // 0.1 s pause.
  m_pBox->runAction(Sequence::create(Spawn::create(FadeOut::create(0.1f), ScaleTo::create(0.1f, 0)),
                                     Delay::create(0.1f), finish));
}

// Answers at once, with no closing animation; close() reaches it as its last step.
void Dialog::dismiss() { answer(false); }

void Dialog::onBack() { answer(true); }

void Dialog::answer(bool positive) {
  // Taken before the removal: the answer still arrives after the dialog has left the tree.
  RefPtr<Dialog> keepAlive(this);
  // Read before the removal and the call, so the rest of the method works from locals.
  DialogCallback* callback = m_pCallback;
  void* userData = m_pUserData;
  removeFromParent();
  log(positive ? "onBack -> %d" : "dismiss -> %d", m_funcType);
  if (!callback) return;
  if (positive) {
    callback->onPositiveClick(userData);
  } else {
    callback->onNegativeClick(userData);
  }
}
