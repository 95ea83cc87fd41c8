/*
 * Hands the game's requests for system services to the shared SystemFunctionManager. The objects
 * here hold no state, so an instance may be made for a single call. Saving a photo is the one job
 * with steps of its own: find the storage, create the album folder, pick a file name, write,
 * report, and then have the new file indexed.
 */
#include "shell/BromSystemFunction.h"

#include <sys/time.h>

#include "Depends/utils/FileUtility.h"
#include "engine/core/Log.h"
#include "engine/jni/JavaVm.h"
#include "engine/scene/Image.h"
#include "jni/utils/SystemFunctionManager.h"
#include "shell/AlbumPhotoName.h"

using namespace engine;

namespace {
SystemFunctionManager* bridge() { return SystemFunctionManager::getInstance(); }
}  // namespace

void BromSystemFunction::sendEmail(const char* subject, const char* body) {
  bridge()->sendEmail(subject, body);
}

void BromSystemFunction::popAlertDialog(const char* text) { bridge()->popAlertDialog(text); }

bool BromSystemFunction::checkNetworkAvailable() { return bridge()->checkNetworkAvailable(); }

bool BromSystemFunction::isTablet() { return bridge()->isTabletAvailable(); }

// Runs entirely inside the call: `done` is invoked once on each path, before the method returns.
// An empty `done` is allowed, and a null image is reported as not written.
void BromSystemFunction::saveToAlbum(Image* image, std::function<void(bool)> done, std::string album) {
  // Capturing `done` by reference works because the lambda is used only within this call and is
  // not stored.
  auto report = [&done](bool written) {
    if (done) done(written);
  };
  const std::string storage = getSDCardPath();
  // Without the Java side there is no shared storage: nothing is written at the file-system root.
  if (storage.empty()) {
    logTagged(LogLevel::Error, jni::kLogTag, "saveToAlbum: no shared storage, photo not saved");
    report(false);
    return;
  }
  // For example, storage "/sdcard" and album "Candy" give "/sdcard/Candy". The folder is created
  // before a file name is chosen inside it.
  const std::string folder = storage + "/" + album;
  FileUtility::createDirectory(folder.c_str());

  timeval now{};
  gettimeofday(&now, nullptr);
  const std::string path = freePhotoPath(folder, photoMillis(now));
  log("%s", path.c_str());

  // JPEG has no alpha channel, so transparency is dropped. The null test comes first, which keeps
  // save() from being called without an image.
  const bool written = image && image->save(path, Alpha::Drop);
  report(written);
  // Only a written file is announced to the Java side, and that happens after `done` has returned.
  if (written) refreshDCIM(path);
}

void BromSystemFunction::showMoreGame() { bridge()->showMoreGame(); }

void BromSystemFunction::showPrivacy() {}

void BromSystemFunction::showNewsBlast(NewsBlastMode) {
  log("void BromSystemFunction::showNewsBlast(NewsBlastMode)");
  bridge()->doNewsBlast();
}

void BromSystemFunction::endSession() {
  log("void BromSystemFunction::endSession()");
  bridge()->endSession();
}

void BromSystemFunction::makeToast(const char*) {}

void BromSystemFunction::refreshDCIM(const std::string& path) {
  log("void BromSystemFunction::refreshDCIM(const std::string&)");
  bridge()->refreshDCIM(path);
}

void BromSystemFunction::rating() { bridge()->rating(); }

void BromSystemFunction::go2MarketDetail(std::string packageName) { bridge()->go2MarketDetail(packageName); }

void BromSystemFunction::contactUs() { bridge()->contactUs(); }

void BromSystemFunction::sendEmailAndAssetPic(std::string subject, std::string body, std::string assetPath) {
  bridge()->sendEmailAndAssetPic(subject, body, assetPath);
}

void BromSystemFunction::sendEmailAndFilePic(std::string subject, std::string body, std::string filePath) {
  bridge()->sendEmailAndFilePic(subject, body, filePath);
}

float BromSystemFunction::densityScale() { return bridge()->densityScale(); }

void BromSystemFunction::rateUs() { bridge()->rateUs(); }

std::string BromSystemFunction::getSDCardPath() { return bridge()->getSdCardPath(); }
