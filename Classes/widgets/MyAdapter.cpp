/*
 * Makes menu items from picture names on request, and takes the size of every item from a sprite
 * of the first name.
 */
#include "widgets/MyAdapter.h"

#include "engine/core/Log.h"
#include "engine/render/menu/ImageMenuItem.h"
#include "engine/scene/Sprite.h"

using namespace engine;

MyAdapter::MyAdapter(const std::vector<std::string>& names, const std::vector<std::string>& selectedNames)
    : names(names) {
  if (!selectedNames.empty()) this->selectedNames = selectedNames;
}

MyAdapter::MyAdapter(const std::vector<std::string>& names, const std::vector<std::string>& selectedNames,
                     const std::string& iconName)
    : MyAdapter(names, selectedNames) {
  this->iconName = iconName;
}

int MyAdapter::getCount() { return static_cast<int>(names.size()); }

bool MyAdapter::isEmpty() { return names.empty(); }

Size MyAdapter::firstSize() const {
  if (names.empty()) return Size::Zero;
  // Each call creates a sprite just to read its size, so asking for width and height makes two;
  // keep the results when looping.
  return Sprite::create(names.front())->contentSize();
}

float MyAdapter::getItemWidth() { return firstSize().width; }

float MyAdapter::getItemHeight() { return firstSize().height; }

MenuItem* MyAdapter::getView(int index, MenuItem* item, Node*) {
  // A given item comes back as it is, whatever the index, and keeps the pictures it was made with.
  if (item) return item;
  // This check must precede the cast below, where -1 would become a huge unsigned index.
  if (index < 0 || index >= getCount()) {
    logAt(LogLevel::Warn, "MyAdapter: no picture for item %d of %d", index, getCount());
    return nullptr;
  }
  const size_t at = static_cast<size_t>(index);
  // A shorter selection list leaves the later items without a pressed picture.
  const std::string selected = at < selectedNames.size() ? selectedNames[at] : "";
  return ImageMenuItem::create(names[at], selected);
}
