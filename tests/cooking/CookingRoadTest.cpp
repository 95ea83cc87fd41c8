#include "../road/RoadSegment.h"
#include "CookingFixture.h"

namespace {

using CookingRoadTest = CookingFixture;

// The road's cooking segment plays the step through from the cutting step's switch.
TEST_F(CookingRoadTest, TheSegmentPlaysTheStepThroughToTheDough) {
  const std::string segment = readRoadSegment("03-make.script");
  ASSERT_FALSE(segment.empty());
  enter(0);
  engine::RefPtr<MakeScene> held(layer);  // the step leaves the tree when the dough comes
  EXPECT_EQ(host->runScript(segment), 0);
  EXPECT_EQ(layer->stirCount(), 240);
  EXPECT_TRUE(arrivedAt(*host, "MakeBatterScene"));
}

}  // namespace
