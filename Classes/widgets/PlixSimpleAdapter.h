#pragma once

#include <array>
#include <string>

#include "engine/core/RefVector.h"
#include "engine/scene/Sprite.h"
#include "widgets/DravAdapter.h"

// The task-model category of each item type: 0 flavours, 1 machines.
extern const std::array<std::string, 8> taskType;

// Shared by the picture adapters: takes a picture out of its last item and wraps it in a
// new menu item that wobbles once.
engine::MenuItem* wrapPictureInJellyItem(engine::Sprite* picture);

// Item pictures in index order; an item still locked by the task model wears a coin badge.
class PlixSimpleAdapter : public DravAdapter {
 public:
  // Tag of the coin badge on a picture.
  static constexpr int kBadgeTag = 101;

  static PlixSimpleAdapter* create(const engine::RefVector<engine::Sprite>& pictureList);
  bool init(const engine::RefVector<engine::Sprite>& pictureList);

  int getCount() override { return static_cast<int>(pictures.size()); }
  bool isEmpty() override { return pictures.empty(); }
  float getItemWidth() override;
  float getItemHeight() override;
  engine::MenuItem* getView(int index, engine::MenuItem* reusable, engine::Node* parent) override;

  void setItemType(int type) { itemType = type; }
  int getItemType() const { return itemType; }
  void setData(const engine::RefVector<engine::Sprite>& pictureList) { pictures = pictureList; }

 protected:
  engine::Sprite* pictureAt(int index);

  engine::RefVector<engine::Sprite> pictures;
  int itemType = 0;

 private:
  bool isTaskLocked(int index) const;
};
