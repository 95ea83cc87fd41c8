#pragma once

#include <string>

#include "engine/core/RefVector.h"
#include "engine/scene/Sprite.h"
#include "widgets/DravGridView.h"

class PlixDecorationAdapter;

// The decoration strip: the icons of one decoration category, locked ones with a small coin
// badge on their bottom edge. Hidden until the first category is loaded.
class UnitScrollView : public DravGridView {
 public:
  static UnitScrollView* create(const engine::Size& size);
  using DravGridView::init;
  virtual bool init(const engine::Size& size);

  void loadingUnitScrollViewWithType(int category);
  std::string getDecType() const { return decType; }
  // Pages by one view height, down for tag 1 and up otherwise; no button is wired to it.
  void _onTypePageCallback(engine::Object* sender, int controlEvent);

 private:
  void initUI() { setVisible(false); }

  engine::RefVector<engine::Sprite> unitSprites;
  PlixDecorationAdapter* unitAdapter = nullptr;
  std::string decType;
};
