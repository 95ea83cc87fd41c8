#pragma once

#include <string>
#include <vector>

#include "engine/core/RefVector.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Widget.h"
#include "shell/BaseLayer.h"
#include "widgets/DravGridView.h"

class QuibFavoriteAdapter;

// The favourites gallery: the thumbnails of the saved favourites in a horizontal strip of
// framed pictures, each with a delete button that asks first; a back button pops the gallery.
// The three lists are kept in step: entry n of `thumbnailPaths` is shown by entry n of
// `thumbnailSprites`, so a thumbnail that cannot be read is in neither.
class FavLayer : public BaseLayer, public DravGridViewScrollCallback {
 public:
  static constexpr int kBackTag = 30;
  static constexpr int kDeleteQuestion = 102;

  static FavLayer* create();
  bool init() override;
  void onEnter() override;
  void onEnterTransitionDidFinish() override;
  void onExit() override;

  void initData();
  void initUI();
  void touchEvent(engine::ui::Widget* sender, engine::ui::TouchPhase phase);
  void onDeleteCallback(int index, engine::ui::Widget* button);
  void onPositiveClick(void* userNumber) override;
  void onNegativeClick(void* userNumber) override;
  void onScrolling(float x, float y) override;
  void onScrollEnd(float x, float y) override;

  const std::vector<std::string>& getThumbnailPaths() const { return thumbnailPaths; }
  const std::vector<std::string>& getNormalImgPaths() const { return normalImgPaths; }
  const engine::RefVector<engine::Sprite>& getThumbnailSprites() const { return thumbnailSprites; }
  DravGridView* getGridView() const { return gridView; }
  int getDeleteIndex() const { return deleteIndex; }

 private:
  std::vector<std::string> thumbnailPaths;
  std::vector<std::string> normalImgPaths;
  engine::RefVector<engine::Sprite> thumbnailSprites;
  DravGridView* gridView = nullptr;        // not owned: in the content layer
  QuibFavoriteAdapter* adapter = nullptr;  // not owned: the grid retains it
  bool isFirstScrollEnd = true;
  int deleteIndex = -1;
};
