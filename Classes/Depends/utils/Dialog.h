#pragma once

#include <string>

#include "Depends/utils/DialogCallback.h"
#include "engine/core/Geometry.h"
#include "engine/scene/ColorLayer.h"

namespace engine {
class Label;
class Menu;
class Sprite;
class TouchListener;
}  // namespace engine

// The font every dialog label uses.
extern const std::string kDialogFontPath;

using DialogFuncType = int;

// The one modal question: a veil, a popup picture with a text, and one OK button or a no
// and a yes button. It answers its callback once, with its user number, and removes itself.
class Dialog : public engine::ColorLayer {
 public:
  static Dialog* create(engine::Size size, void* userData, int buttonCount);
  ~Dialog() override;
  bool init() override;

  void setCallback(DialogCallback* callback) { m_pCallback = callback; }
  virtual void setContentText(const char* text);
  virtual void setPositiveBtnText(const char* text);
  virtual void setNegativeBtnText(const char* text);
  virtual void setTitleText(const char* text);
  virtual DialogFuncType getFuncType() { return m_funcType; }
  virtual void setFuncType(DialogFuncType type) { m_funcType = type; }
  engine::Label* getContentLable() const { return m_pContentLabel; }
  engine::Label* getTitleLabel() const { return m_pTitleLabel; }
  engine::Menu* getMenu() const { return m_pMenu; }
  engine::Node* getBox() const { return m_pBox; }
  void refreshPosition();

  void onClick(engine::Object* sender);
  void dismiss();
  void onBack();

  void onEnter() override;
  void onEnterTransitionDidFinish() override;
  void onExit() override;

  // User data of the two kinds of button.
  static constexpr intptr_t kNegativeItem = 1;
  static constexpr intptr_t kPositiveItem = 99;

 private:
  void close(bool positive);
  // Removes the dialog, then hands its user number to the callback once.
  void answer(bool positive);

  engine::Label* m_pTitleLabel = nullptr;
  engine::ColorLayer* m_pBox = nullptr;
  engine::Label* m_pContentLabel = nullptr;
  engine::Label* m_pPositiveLabel = nullptr;
  engine::Label* m_pNegativeLabel = nullptr;
  DialogCallback* m_pCallback = nullptr;
  engine::Size m_dialogSize;
  int m_buttonCount = 2;
  void* m_pUserData = nullptr;
  engine::Menu* m_pMenu = nullptr;
  DialogFuncType m_funcType = 0;
  engine::TouchListener* m_pTouchListener = nullptr;
};
