/*
 * Extends the picture adapter with framed items of a fixed size and a callback for their delete
 * buttons.
 */
#pragma once

#include <functional>

#include "engine/ui/Widget.h"
#include "widgets/PlixSimpleAdapter.h"

namespace engine::ui {
class Button;
}

// Framed photos with a delete button each, for the favourites gallery.
class QuibFavoriteAdapter : public PlixSimpleAdapter {
 public:
  using DeleteCallback = std::function<void(int index, engine::ui::Button* button)>;
  // Equal to kBadgeTag, but this tag is on a child of the menu item and the badge's on a child of
  // the picture.
  static constexpr int kDeleteButtonTag = 101;

  static QuibFavoriteAdapter* create(const engine::RefVector<engine::Sprite>& pictureList);

  // Fixed, unlike the base's measured size, so it holds for an empty list too.
  float getItemWidth() override { return 600; }
  float getItemHeight() override { return 863; }
  engine::MenuItem* getView(int index, engine::MenuItem* reusable, engine::Node* parent) override;
  // With an empty callback, touches on the delete buttons do nothing.
  void setDeleteCallback(DeleteCallback callback) { deleteCallback = std::move(callback); }
  void touchEvent(engine::ui::Widget* sender, engine::ui::TouchPhase phase);

 private:
  DeleteCallback deleteCallback;
};
