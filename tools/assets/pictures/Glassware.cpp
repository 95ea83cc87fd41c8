#include "tools/assets/pictures/Glassware.h"

#include <cmath>
#include <utility>
#include <vector>

#include "tools/assets/pictures/Canvas.h"
#include "tools/assets/pictures/Paint.h"

namespace assets {
namespace {

// Inside of the glass, relative to its centre, y up; open at the neck. It is the outer edge
// of the two physics outlines that use this picture: the pouring glass and the dough glass,
// whose belly and neck are a few points wider.
const std::vector<std::pair<double, double>> kGlassInside = {
    {-89, 144.3},    {-74.6, 114.3},  {-71.1, 100.9},  {-81.5, 88.1},  {-94, 72},      {-106, 55.4},
    {-115, 43.8},    {-121.5, 24.2},  {-125.8, 4.7},   {-128, -16.8},  {-124, -40},    {-118, -60},
    {-114.4, -69.6}, {-104.1, -85.8}, {-99.2, -105.8}, {-91.4, -123},  {-69, -134.1},  {-39.9, -142.1},
    {-13.3, -144.8}, {22, -144.5},    {56.9, -136.6},  {81.7, -126.2}, {98.1, -103.4}, {108.1, -65.3},
    {114, -48.2},    {119.8, -35},    {123.8, -14.7},  {123.2, 14.4},  {114.5, 43.8},  {107.4, 53.6},
    {96.5, 66.2},    {91.5, 72.6},    {78.5, 90},      {74, 111},      {81.5, 130.4},  {88.7, 143.3}};

void insidePath(cairo_t* cr, double w, double h, bool close) {
  std::vector<std::pair<double, double>> points;
  for (const auto& [u, v] : kGlassInside) points.emplace_back(w / 2 + u, h / 2 - v);
  cairo_new_path(cr);
  polygonPath(cr, points, close);
}

const Colour kGlassTint = rgb(0xbfe8ff);

void bottleBody(cairo_t* cr, double w, double h) {
  // Jar: neck at the top, wide rounded body below.
  cairo_new_path(cr);
  cairo_move_to(cr, w * 0.3, 80);
  cairo_line_to(cr, w * 0.3, 110);
  cairo_curve_to(cr, 10, 130, 14, 170, 14, 220);
  cairo_line_to(cr, 14, h - 60);
  cairo_curve_to(cr, 14, h - 10, 40, h - 8, w / 2, h - 8);
  cairo_curve_to(cr, w - 40, h - 8, w - 14, h - 10, w - 14, h - 60);
  cairo_line_to(cr, w - 14, 220);
  cairo_curve_to(cr, w - 14, 170, w - 10, 130, w * 0.7, 110);
  cairo_line_to(cr, w * 0.7, 80);
  cairo_close_path(cr);
}

}  // namespace

const std::vector<std::pair<double, double>>& glassInsideOutline() { return kGlassInside; }

void drawGlassShadow(cairo_t* cr, double w, double h) {
  groundShadow(cr, w / 2, h - 22, 118, 18, 0.45);
  insidePath(cr, w, h, true);
  setColour(cr, withAlpha(rgb(0x204060), 0.08));
  cairo_fill(cr);
}

void drawGlassBack(cairo_t* cr, double w, double h) {
  insidePath(cr, w, h, true);
  fillVertical(cr, 0, h, withAlpha(kGlassTint, 0.25), withAlpha(kGlassTint, 0.45));
  cairo_new_path(cr);
  insidePath(cr, w, h, false);
  strokeInk(cr, 14, withAlpha(rgb(0x9ad6f6), 0.55));
  insidePath(cr, w, h, false);
  strokeInk(cr, 3, withAlpha(rgb(0x4a90c0), 0.6));
  // Back half of the lip ring.
  ellipsePath(cr, w / 2 - 1, h / 2 - 144, 92, 10);
  strokeInk(cr, 6, withAlpha(rgb(0x9ad6f6), 0.6));
}

void drawGlassFront(cairo_t* cr, double w, double h) {
  {
    SavedState state(cr);
    insidePath(cr, w, h, true);
    cairo_clip(cr);
    // Long highlights along the left and a small one on the right.
    roundedRect(cr, w / 2 - 98, h / 2 - 40, 18, 150, 9);
    setColour(cr, withAlpha(kWhite, 0.45));
    cairo_fill(cr);
    roundedRect(cr, w / 2 - 72, h / 2 - 60, 8, 60, 4);
    setColour(cr, withAlpha(kWhite, 0.35));
    cairo_fill(cr);
    roundedRect(cr, w / 2 + 88, h / 2 - 10, 9, 70, 4);
    setColour(cr, withAlpha(kWhite, 0.3));
    cairo_fill(cr);
  }
  insidePath(cr, w, h, false);
  strokeInk(cr, 4, withAlpha(kWhite, 0.7));
  // Front half of the lip ring, thick and shiny.
  cairo_new_path(cr);
  cairo_save(cr);
  cairo_translate(cr, w / 2 - 1, h / 2 - 144);
  cairo_scale(cr, 92, 10);
  cairo_arc(cr, 0, 0, 1, 0, M_PI);
  cairo_restore(cr);
  strokeInk(cr, 8, withAlpha(rgb(0xe8f8ff), 0.9));
}

void drawBigBottleBack(cairo_t* cr, double w, double h) {
  groundShadow(cr, w / 2, h - 10, w * 0.45, 14, 0.35);
  bottleBody(cr, w, h);
  fillVertical(cr, 0, h, withAlpha(kGlassTint, 0.3), withAlpha(kGlassTint, 0.5));
  strokeInk(cr, 12, withAlpha(rgb(0x9ad6f6), 0.6));
  bottleBody(cr, w, h);
  strokeInk(cr, 3, withAlpha(rgb(0x4a90c0), 0.6));
  ellipsePath(cr, w / 2, 82, w * 0.2, 10);
  strokeInk(cr, 6, withAlpha(rgb(0x9ad6f6), 0.7));
}

void drawBigBottleFront(cairo_t* cr, double w, double h) {
  SavedState state(cr);
  bottleBody(cr, w, h);
  cairo_clip(cr);
  roundedRect(cr, 34, 190, 24, h - 280, 12);
  setColour(cr, withAlpha(kWhite, 0.45));
  cairo_fill(cr);
  roundedRect(cr, 70, 210, 10, 120, 5);
  setColour(cr, withAlpha(kWhite, 0.35));
  cairo_fill(cr);
  roundedRect(cr, w - 50, 240, 12, 160, 6);
  setColour(cr, withAlpha(kWhite, 0.25));
  cairo_fill(cr);
  cairo_reset_clip(cr);
  bottleBody(cr, w, h);
  strokeInk(cr, 4, withAlpha(kWhite, 0.7));
}

}  // namespace assets
