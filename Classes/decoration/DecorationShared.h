#pragma once

#include <array>
#include <string>

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"
#include "engine/scene/Layer.h"
#include "widgets/DecorationCategories.h"

// What the decoration screen shares with the strip and the last screen.
//
// The placed stickers live in a layer of their own, made by each decoration screen. That
// screen owns it (it holds the only lasting reference); `decorationLayer` and `notEatLayer`
// only point at the layers of the screen built last, and that screen sets them back to null
// when it goes. A screen never releases or clears a layer it did not make, so a new
// decoration screen built while an old one is still alive leaves the old one's layer alone.
extern engine::Layer* decorationLayer;  // not owned: the newest decoration screen's stickers
extern engine::Layer* notEatLayer;      // not owned: its empty companion, cleared by the reset
// The chosen lid: -1 on a fresh decoration screen and after a reset, else the last that landed.
extern int g_lid_index;
// World position of each category button before it slid off screen; the secret items start there.
extern std::array<engine::Vec2, 4> decBtnPos;
// The flavour label pictures of the decorated bottle, by flavour index: the flavour table's
// names in its order.
extern const std::array<std::string, 30>& decTastPath;
// Extras placed from the strip over the whole run; odd ones land to the right, even ones left.
extern int extrasCount;

// "images/dec/<word>/<word><index>.png": a lid, sticker, card or extra.
std::string decorationPicture(int category, int index);

// A borrower's hold on the stickers: the last screen takes the layer off the decoration
// screen, shows it with every sticker switched off, and gives it back before it pops. The
// hold keeps its own reference, so the layer stays valid even if the decoration screen goes
// first. Giving back only takes the layer out of the borrower's tree; the decoration screen
// puts it back in its own when it enters the stage again.
class DecorationLoan {
 public:
  DecorationLoan() = default;
  DecorationLoan(const DecorationLoan&) = delete;
  DecorationLoan& operator=(const DecorationLoan&) = delete;
  ~DecorationLoan() { giveBack(); }

  // Takes `decorationLayer` into `host` at z; false (and nothing taken) when there is none
  // or one is already borrowed.
  bool borrow(engine::Node* host, int z);
  // Takes the layer out of the borrower's tree; nothing when nothing is borrowed.
  void giveBack();
  engine::Layer* layer() const { return m_layer.get(); }

 private:
  engine::RefPtr<engine::Layer> m_layer;
};
