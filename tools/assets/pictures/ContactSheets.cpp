/*
 * Renders the whole catalogue again in memory and lays the results out as labelled thumbnails.
 * Pictures are grouped by sheet name, each group is cut into chunks of 48, and each chunk becomes
 * one PNG of up to six rows of eight.
 */
#include "tools/assets/pictures/ContactSheets.h"

#include <algorithm>
#include <map>
#include <vector>

#include "tools/assets/pictures/Catalogue.h"
#include "tools/assets/pictures/ImageFiles.h"
#include "tools/assets/pictures/Lettering.h"

namespace assets {
namespace {

constexpr int kCell = 180;
constexpr int kLabel = 26;
constexpr int kColumns = 8;
constexpr size_t kCellsPerSheet = 48;

void checkerboard(cairo_t* cr, double x, double y, double size) {
  // Whole tiles only, so the board may overshoot: a size of 172 gives 15 tiles, 180 pixels.
  for (int row = 0; row < size / 12; ++row) {
    for (int col = 0; col < size / 12; ++col) {
      cairo_rectangle(cr, x + col * 12, y + row * 12, 12, 12);
      cairo_set_source_rgb(cr, (row + col) % 2 ? 0.8 : 0.92, (row + col) % 2 ? 0.8 : 0.92,
                           (row + col) % 2 ? 0.8 : 0.92);
      cairo_fill(cr);
    }
  }
}

void writeSheet(const std::vector<const Picture*>& pictures, const std::string& path) {
  // Rounds up, so 9 pictures take 2 rows.
  const int rows = static_cast<int>((pictures.size() + kColumns - 1) / kColumns);
  Surface sheet(kColumns * kCell, rows * (kCell + kLabel));
  Context cr(sheet);
  useLetteringFont(cr);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  for (size_t i = 0; i < pictures.size(); ++i) {
    const Picture& picture = *pictures[i];
    const double x = (i % kColumns) * kCell, y = (i / kColumns) * (kCell + kLabel);
    checkerboard(cr, x + 4, y + 4, kCell - 8);
    const Surface image = renderPicture(picture);
    // Shrinks to fit but never enlarges: a 344 by 100 picture gets scale 0.5 and lands 4 pixels
    // from the cell's left edge and 65 from its top.
    const double scale = std::min(1.0, (kCell - 8.0) / std::max(picture.width, picture.height));
    cairo_save(cr);
    cairo_translate(cr, x + (kCell - picture.width * scale) / 2, y + (kCell - picture.height * scale) / 2);
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, image.get(), 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
    const std::string name = picture.path.substr(picture.path.find_last_of('/') + 1);
    drawText(cr, name, x + kCell / 2.0, y + kCell + kLabel / 2.0, {12, kBlack, kBlack, 0, kCell - 6.0});
  }
  saveImage(sheet, path);
}

}  // namespace

void writeContactSheets(const std::string& folder) {
  const auto pictures = pictureCatalogue();
  std::map<std::string, std::vector<const Picture*>> bySheet;
  std::vector<std::string> order;
  for (const auto& picture : pictures) {
    // The map sorts by name, so the order of first appearance is kept apart. The stored pointers
    // stay valid because the picture list no longer changes.
    if (!bySheet.count(picture.sheet)) order.push_back(picture.sheet);
    bySheet[picture.sheet].push_back(&picture);
  }
  for (const auto& sheet : order) {
    const auto& members = bySheet[sheet];
    // A group of 100 pictures gives parts 1 to 3 with 48, 48 and 4 pictures.
    for (size_t start = 0, part = 1; start < members.size(); start += kCellsPerSheet, ++part) {
      const std::vector<const Picture*> chunk(
          members.begin() + start, members.begin() + std::min(members.size(), start + kCellsPerSheet));
      writeSheet(chunk, folder + "/" + sheet + "-" + std::to_string(part) + ".png");
    }
  }
}

}  // namespace assets
