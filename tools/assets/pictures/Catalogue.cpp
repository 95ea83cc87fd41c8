/*
 * Gathers the pictures of the game from the group functions, renders them and writes them as
 * files. The groups fill one catalogue in turn, and its list then goes to a pool of threads. A
 * thread takes the next free picture, draws it on a surface of its own and saves it.
 */
#include "tools/assets/pictures/Catalogue.h"

#include <atomic>
#include <exception>
#include <mutex>
#include <thread>

#include "tools/assets/Generators.h"
#include "tools/assets/pictures/ImageFiles.h"
#include "tools/assets/pictures/Lettering.h"
#include "tools/assets/pictures/PictureGroups.h"

namespace assets {

void Catalogue::add(std::string path, int width, int height, DrawFunction draw) {
  pictures_.push_back(Picture{std::move(path), sheet_, width, height, std::move(draw)});
}

std::vector<Picture> pictureCatalogue() {
  Catalogue catalogue;
  for (auto addGroup : {addStartPictures, addDialogPictures, addHomePictures, addCommonUiPictures,
                        addSelectPictures, addGiftPictures, addCutPictures, addCookPictures, addDoughPictures,
                        addMachinePictures, addTiltPictures, addBubblePictures, addDecorationPictures,
                        addKeepsakePictures, addMiniGamePictures, addLeftoverPictures}) {
    addGroup(catalogue);
  }
  return catalogue.release();
}

Surface renderPicture(const Picture& picture) {
  Surface surface(picture.width, picture.height);
  Context cr(surface);
  useLetteringFont(cr);
  picture.draw(cr, picture.width, picture.height);
  cairo_surface_flush(surface.get());
  return surface;
}

void writePictureFiles(const std::vector<Picture>& pictures, const std::string& root) {
  std::atomic<size_t> next{0};
  std::mutex failureLock;
  std::exception_ptr failure;
  auto work = [&] {
    // The atomic counter hands each index to one thread only. Draw functions of different pictures
    // therefore run at the same time and must not share state they change.
    for (size_t i = next++; i < pictures.size(); i = next++) {
      try {
        saveImage(renderPicture(pictures[i]), root + "/" + pictures[i].path);
      } catch (...) {
        std::lock_guard<std::mutex> lock(failureLock);
        // Only the first error is kept, and the thread goes on with its next picture; the caller
        // sees the error after all threads have joined.
        if (!failure) failure = std::current_exception();
      }
    }
  };
  // hardware_concurrency may return 0 when the count is unknown.
  const unsigned threadCount = std::max(1u, std::thread::hardware_concurrency());
  std::vector<std::thread> threads;
  for (unsigned i = 0; i < threadCount; ++i) threads.emplace_back(work);
  for (auto& thread : threads) thread.join();
  if (failure) std::rethrow_exception(failure);
}

void writePictures(const std::string& root) { writePictureFiles(pictureCatalogue(), root); }

}  // namespace assets
