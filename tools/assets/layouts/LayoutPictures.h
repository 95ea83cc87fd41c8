/*
 * Keeps the picture paths in one place, so that the layout builders and the pictures on disk agree
 * on them. Paths are relative to the Resources folder and go into the layout files as they stand,
 * so a changed path needs its picture at the new place too.
 */
#pragma once

// The pictures our layout files show; the picture generator draws each of them.
namespace assets::layout::pictures {

// The common pictures are shared: kNext, for one, appears on the chewing, decoration and last
// screens, so a change here shows on all of them.
inline constexpr const char* kNext = "tovi_studio/studio_ui/common/btn_next.png";
inline constexpr const char* kBack = "tovi_studio/studio_ui/common/btn_back.png";
inline constexpr const char* kHome = "tovi_studio/studio_ui/common/btn_home.png";
inline constexpr const char* kMore = "tovi_studio/studio_ui/common/btn_more.png";
inline constexpr const char* kPhoto = "tovi_studio/studio_ui/common/btn_photo.png";
inline constexpr const char* kCoin = "tovi_studio/studio_ui/common/btn_coin.png";
inline constexpr const char* kClose = "tovi_studio/studio_ui/common/btn_close.png";
inline constexpr const char* kPause = "tovi_studio/studio_ui/common/btn_pause.png";
inline constexpr const char* kPlay = "tovi_studio/studio_ui/common/btn_play.png";
inline constexpr const char* kReplay = "tovi_studio/studio_ui/common/btn_replay.png";

// The atlas and its cell size belong together. The coin counter writes all three into its node, so
// a redrawn atlas with other cells needs new numbers here.
inline constexpr const char* kNumberAtlas = "tovi_studio/studio_ui/common/number.png";
inline constexpr int kDigitWidth = 24;
inline constexpr int kDigitHeight = 34;

// Has the same file name as kPlay but lies in the home folder, so the two are separate pictures.
inline constexpr const char* kHomePlay = "tovi_studio/studio_ui/home/btn_play.png";
inline constexpr const char* kHomeRateUs = "tovi_studio/studio_ui/home/btn_rate_us.png";

inline constexpr const char* kGiftBox = "tovi_studio/studio_ui/gift_house/gift_box.png";
// A folder and not a picture: the gift list appends "pack1.png" to "pack5.png", so the closing
// slash has to stay.
inline constexpr const char* kGiftPackFolder = "tovi_studio/studio_ui/gift_house/";

inline constexpr const char* kChooseTool = "tovi_studio/studio_ui/cut_fruit/icon_choose0.png";
inline constexpr const char* kChoosePanel = "tovi_studio/studio_ui/cut_fruit/choose_panel.png";
inline constexpr const char* kFreeKnife = "tovi_studio/studio_ui/cut_fruit/btn_free.png";
inline constexpr const char* kCuttingMachine = "tovi_studio/studio_ui/cut_fruit/btn_buy.png";
inline constexpr const char* kPriceFive = "tovi_studio/studio_ui/cut_fruit/price_5.png";

// One picture serves all seven stars of the chewing screen's progress row.
inline constexpr const char* kProgressStar = "tovi_studio/studio_ui/chewing_gum/progress_star.png";

// The frame is stretched over its panel, while the two buttons are separate nodes placed on top of
// it.
inline constexpr const char* kPhotoFrame = "tovi_studio/studio_ui/take_photo/photo_frame.png";
inline constexpr const char* kPhotoSave = "tovi_studio/studio_ui/take_photo/btn_right.png";
inline constexpr const char* kPhotoDiscard = "tovi_studio/studio_ui/take_photo/btn_wrong.png";

inline constexpr const char* kReset = "tovi_studio/studio_ui/decoration/btn_reset.png";
inline constexpr const char* kSecret = "tovi_studio/studio_ui/decoration/btn_secret.png";

inline constexpr const char* kGift = "tovi_studio/studio_ui/mini_game/btn_gift.png";
inline constexpr const char* kProgressBar = "tovi_studio/studio_ui/mini_game/progress_bar.png";
inline constexpr const char* kProgressCandy = "tovi_studio/studio_ui/mini_game/progress_candy.png";
inline constexpr const char* kPopupPanel = "tovi_studio/studio_ui/mini_game/popup_panel.png";

}  // namespace assets::layout::pictures
