#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Widget.h"

class DialogCallback;
namespace engine {
class Node;
}

// The last screen's two keepsakes, held by value in the screen layer.
//
// Favourite (`favourite`): the screen's layers are drawn into a capture, the capture is scaled
// into the favourite frame and cut to its window by the mask (`composeFavourite`), and 0.01 s
// later the composite goes into the favourites store (`saveToPhoto`) and the result notice
// shows (`addFavoriteCallback`, user number 100); the touched widget takes touches again then.
//
// Mail (`mail`): the screen's layers are captured (`captureForMail`) and written as "cake.png"
// in the writable folder; 0.5 s later the Java side is asked to mail that file (`savePic`). No
// mail is asked for when the file could not be written.
//
// Each composite or capture releases the one before.
class Keepsakes {
 public:
  static constexpr int kResultNotice = 100;
  static constexpr const char* kMailFile = "cake.png";
  static constexpr const char* kMailText =
      "I just made this yummy Cake in the application! Let's play together. ";
  static constexpr const char* kSavedText = "Your food has been added to your favorites.";
  static constexpr const char* kFailedText = "Save Favorite Failed!";

  struct Setup {
    engine::Node* screen = nullptr;       // not owned: runs the delayed steps
    std::vector<engine::Node*> captured;  // not owned: drawn into the pictures in this order
    engine::Node* uiLayer = nullptr;      // not owned: holds the result notice
    DialogCallback* notice = nullptr;     // not owned: answers the result notice
    float layerHeight = 960;              // the screen layer's height: the photo is scaled to 600 of it
  };

  void build(Setup setup) { setup_ = std::move(setup); }

  void favourite(engine::ui::Widget* touched);
  // False, with a log line, when a picture could not be made (the composite before is kept).
  bool composeFavourite();
  void saveToPhoto();
  void addFavoriteCallback(bool ok);

  void mail(engine::ui::Widget* touched);
  // False, with a log line, when the capture could not be made or written.
  bool captureForMail();
  void savePic();

  engine::RenderTexture* favouriteTexture() const { return favourite_.get(); }
  engine::RenderTexture* captureTexture() const { return capture_.get(); }
  // The mail picture's full path ("" without a writable folder).
  static std::string mailPicturePath();

 private:
  // The layers of the setup into a new picture of the visible size; null with a log line.
  engine::RenderTexture* captureScreen(engine::DepthStencil depthStencil) const;

  Setup setup_;
  engine::RefPtr<engine::RenderTexture> favourite_;
  engine::RefPtr<engine::RenderTexture> capture_;
  engine::RefPtr<engine::ui::Widget> touched_;  // takes touches again once the favourite is saved
};
