// Pictures that the screens place at fixed points and anchors: what the player sees only looks right
// when the drawing inside each picture lands where those points put it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <variant>

#include "tests/assets_pictures/PictureProbe.h"
#include "tools/assets/particles/ParticleRecipes.h"
#include "tools/assets/pictures/GiftPacks.h"

namespace assets::testing {
namespace {

constexpr double kOpaque = 0.5;

// The home machine as the home screen builds it: the lid hangs from the pedestal by its anchor
// (0.31, 0.29) at (214, 400), the cover from the lid by its anchor (0.6, 0.5) at (409, 312), and the
// intro turns the cover by 120 degrees (clockwise) to open it. Points are in the pedestal, y up.
class HomeMachine : public ::testing::Test {
 protected:
  const Picture& lidPicture = pictureAt("images/home/lid.png");
  const Picture& coverPicture = pictureAt("images/home/lid_cover.png");
  const Surface pedestal = renderPicture(pictureAt("images/home/pedestal.png"));
  const Surface cover = renderPicture(coverPicture);

  double lidLeft() const { return 214 - 0.31 * lidPicture.width; }
  double lidBottom() const { return 400 - 0.29 * lidPicture.height; }
  double hingeX() const { return lidLeft() + 409; }
  double hingeY() const { return lidBottom() + 312; }

  // Alpha of the cover at a pedestal point, with the cover turned clockwise by `degrees`.
  double coverAlphaAt(double x, double y, double degrees) const {
    const double turn = degrees * M_PI / 180, dx = x - hingeX(), dy = y - hingeY();
    const double u = dx * std::cos(turn) - dy * std::sin(turn);
    const double v = dx * std::sin(turn) + dy * std::cos(turn);
    return alphaAt(cover, 0.6 * coverPicture.width + u, 0.5 * coverPicture.height + v);
  }

  // The machine's top: the highest opaque row of the pedestal, and the columns of its top cap
  // (opaque within 20 points of that row).
  struct Top {
    double y = 0, left = 1e9, right = -1e9;
  };
  Top machineTop() const {
    Top top;
    for (int y = pedestal.height() - 1; y >= 0 && top.y == 0; --y) {
      for (int x = 0; x < pedestal.width(); ++x) {
        if (alphaAt(pedestal, x + 0.5, y + 0.5) > kOpaque) top.y = y + 0.5;
      }
    }
    for (int x = 0; x < pedestal.width(); ++x) {
      for (double y = top.y; y >= top.y - 20; --y) {
        if (alphaAt(pedestal, x + 0.5, y) > kOpaque) {
          top.left = std::min(top.left, x + 0.5);
          top.right = std::max(top.right, x + 0.5);
        }
      }
    }
    return top;
  }
};

TEST_F(HomeMachine, TheCoversHingeLiesInsideTheLidPictureAtTheMachinesTop) {
  EXPECT_GT(lidPicture.width, 409);
  EXPECT_GT(lidPicture.height, 312);
  const Top top = machineTop();
  ASSERT_LT(top.left, top.right);
  EXPECT_GE(hingeX(), top.left - 30);
  EXPECT_LE(hingeX(), top.right + 30);
  EXPECT_NEAR(hingeY(), top.y, 20);
}

TEST_F(HomeMachine, TheClosedCoverLiesOnTheMachinesTop) {
  const Top top = machineTop();
  for (double x = top.left; x <= top.right; x += 2) {
    EXPECT_GT(coverAlphaAt(x, top.y + 4, 0), kOpaque) << "top left open at x " << x;
  }
  // All of the closed cover stays over the machine, nowhere near the screen's edge.
  double lowest = 1e9;
  for (int v = 0; v < coverPicture.height; ++v) {
    for (int u = 0; u < coverPicture.width; ++u) {
      if (alphaAt(cover, u + 0.5, v + 0.5) <= kOpaque) continue;
      const double x = hingeX() - 0.6 * coverPicture.width + u + 0.5;
      const double y = hingeY() - 0.5 * coverPicture.height + v + 0.5;
      EXPECT_GE(x, top.left - 40);
      EXPECT_LE(x, top.right + 40);
      lowest = std::min(lowest, y);
    }
  }
  EXPECT_NEAR(lowest, top.y, 30);
}

TEST_F(HomeMachine, TheOpenCoverClearsTheMachinesTop) {
  const Top top = machineTop();
  const double quarter = (top.right - top.left) / 4;
  for (double x = top.left + quarter; x <= top.right - quarter; x += 2) {
    for (double y = top.y + 4; y <= top.y + 60; y += 4) {
      EXPECT_LT(coverAlphaAt(x, y, 120), 0.1) << "the open cover still hangs over " << x << "," << y;
    }
  }
}

// The ink a drawing puts on a pack-sized canvas, as a box (y down, like the pack's own layout).
struct Box {
  double left = 1e9, top = 1e9, right = -1e9, bottom = -1e9;
};
Box inkBox(const Surface& surface) {
  Box box;
  for (int y = 0; y < surface.height(); ++y) {
    for (int x = 0; x < surface.width(); ++x) {
      if (alphaAt(surface, x + 0.5, surface.height() - y - 0.5) < 0.05) continue;
      box.left = std::min(box.left, x + 0.0);
      box.right = std::max(box.right, x + 1.0);
      box.top = std::min(box.top, y + 0.0);
      box.bottom = std::max(box.bottom, y + 1.0);
    }
  }
  return box;
}

TEST(GiftPack, ThePriceBadgeStaysClearOfEveryItem) {
  for (int price : {8, 12}) {
    SCOPED_TRACE(price);
    Surface canvas(kPackWidth, kPackHeight);
    drawPackPriceTag(Context(canvas), price);
    const Box badge = inkBox(canvas);
    ASSERT_LT(badge.left, badge.right);
    EXPECT_LE(badge.right, kPackWidth - 3);  // inside the pack's rim
    for (int item = 0; item < 3; ++item) {
      const PackCell cell = packItemCell(item);
      EXPECT_GE(badge.left, cell.x + cell.size) << "badge over item " << item;
      EXPECT_GE(cell.x, 0);
      EXPECT_LE(cell.y + cell.size, kPackHeight);
    }
  }
}

// The twinkle textures must be soft: a hard-edged shape turns into a square block once a burst
// piles dozens of them up.
TEST(Sparkles, TheirTexturesAreSoftAndBurstsDoNotAddUpToWhite) {
  for (const auto& file : particles::particleFiles()) {
    if (file.path != "particle/knifeParticl.plist" && file.path != "particle/Flow.plist") continue;
    SCOPED_TRACE(file.path);
    std::string texture;
    int destinationBlend = 0;
    for (const auto& [key, value] : file.entries) {
      if (key == "texture") texture = std::get<std::string>(value);
      if (key == "blendDestination") destinationBlend = std::get<int>(value);
    }
    const Surface surface = renderPicture(pictureAt(texture));
    EXPECT_LT(coverage(surface, 0.9), 0.15) << "too much of " << texture << " is solid";
    EXPECT_GT(coverage(surface, 0.02), 2 * coverage(surface, 0.5)) << texture << " has hard edges";
    for (int i = 0; i < surface.width(); ++i) {
      EXPECT_LT(alphaAt(surface, i + 0.5, 0.5), 0.05);
      EXPECT_LT(alphaAt(surface, 0.5, i + 0.5), 0.05);
    }
    // A burst starts with all its particles on one point; added up they would be a white blot.
    if (file.path == "particle/Flow.plist") {
      EXPECT_NE(destinationBlend, 1);
    }
  }
}

}  // namespace
}  // namespace assets::testing
