#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Widget.h"

class DialogCallback;
namespace engine {
class Node;
class Sprite;
}  // namespace engine

// The photo panel of the screens that take a picture for the device's album (the bubble step
// and the last screen). One per screen layer, held by value; it owns the last capture only.
//
// Use:
//   1. `build(setup)` once while the screen is built: loads "tovi_studio/take_photo.json"
//      into the UI layer at z 20, hidden, and gives "btn_right" / "btn_wrong" the save and
//      discard tags and the screen's touch handler.
//   2. On the screen's photo button: whatever the screen hides or stamps first, then
//      `capture()` (the layers of `setup.captured`, in order, into a picture of the visible
//      size, shown at half size in "photo_box"), then `show()`.
//   3. On the save tag: `save()` hides the panel and, after `setup.saveDelay`, writes the
//      capture into the album "Wexolt" and shows the result notice (user number 100, one OK
//      button answering `setup.notice`).
//   4. On the discard tag: `discard()`.
// A new capture releases the one before and its photo, so pressing the photo button again and
// again keeps one capture and one photo alive.
class PhotoPanel {
 public:
  static constexpr int kPhotoTag = 101;
  static constexpr int kResultNotice = 100;
  static constexpr int kPanelZ = 20;

  struct Setup {
    engine::Node* screen = nullptr;            // not owned: the screen layer, which runs the delayed save
    engine::Node* uiLayer = nullptr;           // not owned: holds the panel and the result notice
    std::vector<engine::Node*> captured;       // not owned: drawn into the photo in this order
    DialogCallback* notice = nullptr;          // not owned: answers the result notice
    engine::ui::Widget* rootLayout = nullptr;  // not owned: enabled again when the panel goes; may be null
    int saveTag = 0;
    int discardTag = 1;
    float saveDelay = 0.02f;
    engine::ui::Widget::TouchHandler buttons;  // the screen's handler for the two panel buttons
  };

  // False, with a log line, when the panel layout or its "photo_box" cannot be had.
  bool build(Setup setup);
  void show();
  // Hides the panel and enables the screen's layout root.
  void hide();
  // False, with a log line, when no capture could be made (the previous one is kept then).
  bool capture();
  void save();
  // The album write of the capture, then the result notice.
  void saveNow();
  void showResult(bool saved);
  // Hides the panel and takes the photo out of the box.
  void discard();

  engine::ui::Widget* panel() const { return panel_; }
  engine::ui::Widget* box() const { return box_; }
  engine::RenderTexture* captureTexture() const { return capture_.get(); }
  // The photo in the box; null when there is none.
  engine::Sprite* photo() const;

 private:
  Setup setup_;
  engine::ui::Widget* panel_ = nullptr;  // not owned: in the UI layer
  engine::ui::Widget* box_ = nullptr;    // not owned: in the panel
  engine::RefPtr<engine::RenderTexture> capture_;
};
