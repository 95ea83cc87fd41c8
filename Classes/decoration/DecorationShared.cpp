/*
 * Defines the state shared by the decoration screens and moves the sticker layer from one scene
 * tree to another and out again through DecorationLoan.
 */
#include "decoration/DecorationShared.h"

#include "engine/core/Log.h"
#include "engine/core/String.h"
#include "making/FlavourCatalogue.h"
#include "widgets/FillMaterialModel.h"

engine::Layer* decorationLayer = nullptr;
engine::Layer* notEatLayer = nullptr;
int g_lid_index = -1;
std::array<engine::Vec2, 4> decBtnPos{};
int extrasCount = 0;

const std::array<std::string, 30>& decTastPath = tastPath;

std::string decorationPicture(int category, int index) {
  const std::string& word = DEC_ITEM[static_cast<size_t>(category)];
  return engine::String::format("images/dec/%s/%s%d.png", word.c_str(), word.c_str(), index)->str();
}

namespace {
void enableStickers(engine::Node* layer, bool enable) {
  for (engine::Node* child : layer->children())
    if (auto* sticker = dynamic_cast<FillMaterialModel*>(child)) sticker->setEnable(enable);
}
}  // namespace

bool DecorationLoan::borrow(engine::Node* host, int z) {
  if (m_layer || !decorationLayer || !host) {
    engine::log("DecorationLoan: nothing to borrow");
    return false;
  }
  m_layer = decorationLayer;
  // m_layer already holds a reference here, so the layer survives the moment in which it has no
  // parent.
  m_layer->removeFromParent(false);
  // Only direct children that are stickers are switched; giveBack leaves them off, so turning them
  // on again is up to the layer's next user.
  enableStickers(m_layer.get(), false);
  host->addChild(m_layer.get(), z);
  return true;
}

void DecorationLoan::giveBack() {
  if (!m_layer) return;
  m_layer->removeFromParent(false);
  m_layer = nullptr;
}
