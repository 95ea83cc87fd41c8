#pragma once

#include <functional>
#include <string>

#include "engine/ui/Widget.h"
#include "shell/EventLayer.h"

// A pop-up built from a layout file: an invisible veil, the layout's "popup_box" scaling in,
// its "text" showing the content, and buttons that answer 0 (ok, yes) or 1 (no, close). The
// back key answers 1. It removes itself and then reports the answer, staying alive until
// the callback returns.
class MyDialog : public EventLayer {
 public:
  using Answer = std::function<void(MyDialog* dialog, int tag, int result)>;

  static MyDialog* create(const std::string& content, const std::string& layoutFile);
  MyDialog();
  // Stores both texts, then initialises.
  bool initWithTexts(const std::string& content, const std::string& layoutFile);
  bool init() override;

  void onEnter() override;
  void onExit() override;

  void addLis(engine::ui::Widget* root);
  void removeLis(engine::ui::Widget* root);
  void show();
  void touchBtn(engine::ui::Widget* sender, engine::ui::TouchPhase phase);
  void dismiss(int result);
  void actionEnd(float dt);
  bool onBack();

  bool isDismissing() const { return m_bDismissing; }
  int result() const { return m_iResult; }
  engine::Node* popupBox() const { return m_pPopupBox; }
  engine::ui::Widget* rootWidget() const { return m_pRoot; }

  Answer answerCallback;

 private:
  bool m_bDismissing = true;
  bool m_bClosing = false;  // an answer is on its way
  int m_iResult = 0;
  std::string m_sContent;
  std::string m_sLayoutFile;
  engine::Node* m_pPopupBox = nullptr;    // not owned: inside the layout
  engine::ui::Widget* m_pRoot = nullptr;  // not owned: a child
};
