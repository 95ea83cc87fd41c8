// Machine choice and pouring: ten machines in five parts each, and the titles.
#include <string>

#include "tools/assets/pictures/Machines.h"
#include "tools/assets/pictures/PictureGroups.h"
#include "tools/assets/pictures/PictureKit.h"

namespace assets {

// Machine indices count from zero but file names from one, so index 0 gives machine1.png,
// machine1_suger.png and so on.
void addMachinePictures(Catalogue& catalogue) {
  catalogue.beginSheet("machines");
  // The suffix follows the machine's number in the file name; the body's is empty. Four of the
  // parts share the full machine canvas, so they line up when stacked at the same origin. The slit
  // has a small canvas of its own, 40 × 16, and needs placing separately.
  struct Part {
    const char* suffix;
    MachinePart part;
    int width, height;
  };
  for (int index = 0; index < kMachineCount; ++index) {
    const std::string stem = "images/select_mac/machine" + std::to_string(index + 1);
    for (const Part& part : {Part{"", MachinePart::Body, kMachineWidth, kMachineHeight},
                             Part{"_suger", MachinePart::Candies, kMachineWidth, kMachineHeight},
                             Part{"_close", MachinePart::ClosedLid, kMachineWidth, kMachineHeight},
                             Part{"_slit", MachinePart::Slit, 40, 16},
                             Part{"_open", MachinePart::OpenGlobe, kMachineWidth, kMachineHeight}}) {
      // Both captures are copies, so each picture keeps its own index and part after the loops
      // move on.
      catalogue.add(
          stem + part.suffix + ".png", part.width, part.height,
          [index, part](cairo_t* cr, double w, double h) { drawMachine(cr, index, part.part, w, h); });
    }
  }
  addTitle(catalogue, "tovi_studio/studio_ui/make/font_choose_machine.png", 480, 100, "Choose a Machine");
  addTitle(catalogue, "tovi_studio/studio_ui/make/font_put_into_coin.png", 480, 100, "Put in a Coin");
}

}  // namespace assets
