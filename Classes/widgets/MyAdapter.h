#pragma once

#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "widgets/DravAdapter.h"

// Makes one image menu item per picture name; the item shows the matching entry of the
// selected names while pressed. Lists of different lengths never index past their end.
class MyAdapter : public DravAdapter {
 public:
  MyAdapter(const std::vector<std::string>& names, const std::vector<std::string>& selectedNames);
  MyAdapter(const std::vector<std::string>& names, const std::vector<std::string>& selectedNames,
            const std::string& iconName);

  int getCount() override;
  bool isEmpty() override;
  // The size of a sprite of the first name (0 without names).
  float getItemWidth() override;
  float getItemHeight() override;
  // `item` when given; null for an index outside the names.
  engine::MenuItem* getView(int index, engine::MenuItem* item, engine::Node* parent) override;

  void setIconName(const std::string& name) { iconName = name; }
  const std::string& getIconName() const { return iconName; }

 private:
  engine::Size firstSize() const;

  std::string iconName;
  std::vector<std::string> names;
  std::vector<std::string> selectedNames;
};
