/*
 * Answers an adapter's questions about count, size and item views from one list of sprites, which
 * init() or setData() fills.
 */
#pragma once

#include "engine/core/RefVector.h"
#include "engine/scene/Sprite.h"
#include "widgets/DravAdapter.h"

// Plain pictures in index order, for the decoration strip; any badges are the pictures' own.
class PlixDecorationAdapter : public DravAdapter {
 public:
  static PlixDecorationAdapter* create(const engine::RefVector<engine::Sprite>& pictureList);
  bool init(const engine::RefVector<engine::Sprite>& pictureList);

  int getCount() override { return static_cast<int>(pictures.size()); }
  bool isEmpty() override { return pictures.empty(); }
  float getItemWidth() override;
  float getItemHeight() override;
  // Both `reusable` and `parent` are ignored; an index outside the list gives null.
  engine::MenuItem* getView(int index, engine::MenuItem* reusable, engine::Node* parent) override;
  // Replaces the list only: items already handed out are not rebuilt, so ask for the views again
  // afterwards.
  void setData(const engine::RefVector<engine::Sprite>& pictureList) { pictures = pictureList; }

 private:
  engine::RefVector<engine::Sprite> pictures;
};
