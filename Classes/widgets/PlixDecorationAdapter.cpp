/*
 * Serves a stored list of sprites as menu items, sized by the first picture, with a new item
 * wrapped around the picture on each request.
 */
#include "widgets/PlixDecorationAdapter.h"

#include "engine/core/Log.h"
#include "engine/render/menu/MenuItem.h"
#include "widgets/PlixSimpleAdapter.h"

using namespace engine;

PlixDecorationAdapter* PlixDecorationAdapter::create(const RefVector<Sprite>& pictureList) {
  return createObjectWith<PlixDecorationAdapter>(&PlixDecorationAdapter::init, pictureList);
}

bool PlixDecorationAdapter::init(const RefVector<Sprite>& pictureList) {
  pictures = pictureList;
  return true;
}

float PlixDecorationAdapter::getItemWidth() {
  return pictures.empty() ? 0.f : pictures.at(0)->contentSize().width;
}

float PlixDecorationAdapter::getItemHeight() {
  return pictures.empty() ? 0.f : pictures.at(0)->contentSize().height;
}

MenuItem* PlixDecorationAdapter::getView(int index, MenuItem*, Node*) {
  if (index < 0 || index >= getCount()) {
    logAt(LogLevel::Warn, "adapter: no picture for item %d of %d", index, getCount());
    return nullptr;
  }
  // Wrapping takes the picture out of its former parent, so an item handed out earlier for the
  // same index loses it; keep only the latest item.
  return wrapPictureInJellyItem(pictures.at(static_cast<size_t>(index)));
}
