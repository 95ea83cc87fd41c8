#pragma once

#include <functional>
#include <string>

namespace engine {
class Image;
}

// Passed to showNewsBlast; the value makes no difference.
enum NewsBlastMode { kNewsBlastModeDefault = 0 };

// The game's way to the Java services: made on the stack for one call. Everything but the album
// save forwards to SystemFunctionManager.
class BromSystemFunction {
 public:
  virtual void sendEmail(const char* subject, const char* body);
  virtual void popAlertDialog(const char* text);
  virtual bool checkNetworkAvailable();
  virtual bool isTablet();
  // Writes the image as JPEG into <shared storage>/<album>/ under a new "%ld.jpg" name, tells
  // `done` whether it was written, and asks the Java side to index the written file.
  virtual void saveToAlbum(engine::Image* image, std::function<void(bool)> done, std::string album);
  virtual void showMoreGame();
  virtual void showPrivacy();
  virtual void showNewsBlast(NewsBlastMode mode);
  virtual void endSession();
  virtual void makeToast(const char* text);
  virtual void refreshDCIM(const std::string& path);
  virtual void rating();
  virtual void go2MarketDetail(std::string packageName);
  virtual void contactUs();
  virtual void sendEmailAndAssetPic(std::string subject, std::string body, std::string assetPath);
  virtual void sendEmailAndFilePic(std::string subject, std::string body, std::string filePath);
  virtual float densityScale();
  virtual void rateUs();

  std::string getSDCardPath();
};
