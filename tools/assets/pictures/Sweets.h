#pragma once

#include <cairo.h>

#include <string>
#include <vector>

#include "tools/assets/pictures/Flavours.h"

namespace assets {

// A heap of small candy balls in the given colours, peaked in the middle of the canvas.
void drawCandyPile(cairo_t* cr, double w, double h, const std::vector<Colour>& colours,
                   const std::string& seed);

// The flavour card: the flavour's fruits and name on a white card.
void drawFlavourCard(cairo_t* cr, double w, double h, const Flavour& flavour);

// Dough of a flavour: 0–3 rolled further each time, 4 flat slab, 5–8 slab after 1–4 cuts.
void drawDough(cairo_t* cr, double w, double h, const Flavour& flavour, int stage, double cutCentre = -1);
// One cut dough piece.
void drawDoughPiece(cairo_t* cr, double w, double h, const Flavour& flavour, int piece);

// Gum of one colour: chew stages 1–6, then burst frames 7–9.
void drawGum(cairo_t* cr, double w, double h, const Colour& colour, int frame);

// Contents of the pot while stirring, stage 1 (separate) to 4 (smooth).
void drawStirring(cairo_t* cr, double w, double h, const std::vector<Colour>& colours, int stage);

// A layer lying in the pot: an elliptic pool that grows with `fill` (0–1).
void drawPotLayer(cairo_t* cr, double w, double h, const Colour& colour, double fill, bool grainy);

}  // namespace assets
