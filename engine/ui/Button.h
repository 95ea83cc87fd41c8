#pragma once

#include <string>

#include "engine/scene/Sprite.h"
#include "engine/ui/StyledLabel.h"
#include "engine/ui/TextStyle.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

// A picture button: normal, pressed and disabled pictures, a centred title, and an optional
// zoom of its pictures while pressed. Its size is the normal picture's.
class Button : public Widget {
 public:
  // Local files; "" = no picture for that state.
  static Button* create(const std::string& normal = "", const std::string& pressed = "",
                        const std::string& disabled = "");
  bool init() override;
  bool init(const std::string& normal, const std::string& pressed, const std::string& disabled);

  // Replaces the pictures; the size becomes the new normal picture's (kept when it has none).
  void setPictures(const std::string& normal, const std::string& pressed = "",
                   const std::string& disabled = "");
  const std::string& normalPicture() const { return normalPath_; }
  const std::string& pressedPicture() const { return pressedPath_; }
  const std::string& disabledPicture() const { return disabledPath_; }

  // The title is centred on the button and never changes its size.
  void setTitleText(const std::string& text);
  const std::string& titleText() const { return title_.text; }
  void setTitleFont(const std::string& font);
  const std::string& titleFont() const { return title_.font; }
  void setTitleFontSize(float size);
  float titleFontSize() const { return title_.fontSize; }
  void setTitleColor(const Rgb8& color);
  const Rgb8& titleColor() const { return title_.color; }
  const TextStyle& title() const { return title_; }
  // Null until a title is set.
  Label* titleLabel() const { return titleLabel_.label(); }

  void setPressedActionEnabled(bool enabled) { zoomOnPress_ = enabled; }
  bool isPressedActionEnabled() const { return zoomOnPress_; }
  // The pictures' current zoom (1 at rest, 1.1 pressed with the zoom on).
  float pictureZoom() const { return zoom_; }

  // Which state's picture shows now.
  enum class Look { Normal, Pressed, Disabled };
  Look look() const { return look_; }

  void setContentSize(const Size& size) override;

 protected:
  void refreshLook() override;

 private:
  void centrePictures();
  void showTitle();
  void zoomTo(float target);
  void stepZoom(float dt);

  std::string normalPath_, pressedPath_, disabledPath_;
  RefPtr<Sprite> normal_, pressed_, disabled_;
  TextStyle title_;
  StyledLabel titleLabel_;
  bool zoomOnPress_ = false;
  Look look_ = Look::Normal;
  float zoom_ = 1.f;
  float zoomFrom_ = 1.f;
  float zoomTarget_ = 1.f;
  float zoomElapsed_ = 0.f;
};

}  // namespace engine::ui
