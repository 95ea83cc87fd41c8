/*
 * Finds dialogs and their buttons by type among a node's direct children, so tests need no access
 * to the screens' own members. Deeper descendants are not searched, and the returned pointers do
 * not keep the nodes alive.
 */
#pragma once

#include <vector>

#include "Depends/utils/Dialog.h"
#include "engine/render/label/Label.h"
#include "engine/render/menu/Menu.h"
#include "engine/render/menu/MenuItem.h"

// The dialogs directly under a node.
inline std::vector<Dialog*> dialogsOf(engine::Node* parent) {
  std::vector<Dialog*> found;
  for (engine::Node* child : parent->children())
    if (auto* dialog = dynamic_cast<Dialog*>(child)) found.push_back(dialog);
  return found;
}
// A dialog's buttons, left to right.
inline std::vector<engine::MenuItem*> menuItems(Dialog* dialog) {
  std::vector<engine::MenuItem*> items;
  for (engine::Node* child : dialog->getMenu()->children())
    if (auto* item = dynamic_cast<engine::MenuItem*>(child)) items.push_back(item);
  return items;
}
