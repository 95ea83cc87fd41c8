#pragma once

// Where the dialog font comes from and where the game loads it.
namespace assets::fonts {

// DejaVu Sans Bold, from the Debian package fonts-dejavu-core.
inline constexpr const char* kSystemFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
inline constexpr const char* kSystemFontLicence = "/usr/share/doc/fonts-dejavu-core/copyright";

inline constexpr const char* kDialogFont = "images/dialog/HELVETICA_ROUNDED_LT_BLACK.TTF";
inline constexpr const char* kDialogFontLicence = "images/dialog/DejaVu-LICENSE.txt";

}  // namespace assets::fonts
