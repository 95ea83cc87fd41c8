#include <filesystem>

#include "../road/RoadSegment.h"
#include "BubbleFixture.h"

namespace {

using BubbleRoadTest = BubbleFixture;

// The road's bubble segment from where the tilt level leaves it, as the road runs it: without
// the Java side, so the photo's save fails and its notice is dismissed; then next.
TEST_F(BubbleRoadTest, TheSegmentPlaysTheStepThroughAndAsksForTheDecoration) {
  const std::string segment = readRoadSegment("08-blowgum.script");
  ASSERT_NE(segment.find("# -- settled --"), std::string::npos);
  SingleTon<SceneManager>::getInstance()->enterBlowGumScene();
  EXPECT_EQ(host->runScript(segment), 0);
  EXPECT_TRUE(arrivedAt(*host, "DecorationScene"));
  EXPECT_FALSE(std::filesystem::exists(host->storage() + "shared/Wexolt"));
}

}  // namespace
