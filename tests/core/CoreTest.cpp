/*
 * Pins down the ground rules of the engine core: reference counts and the autorelease pool,
 * containers, assertions, logging, strings and plane geometry. A small counted object shows when
 * something is really deleted, and the fixture resets its counter before a test and drains the
 * pool after it. Tests that replace the global log sink or assertion handler keep the old one and
 * put it back, because the replacements write to local variables.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Assert.h"
#include "engine/core/Geometry.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/RefMap.h"
#include "engine/core/RefVector.h"
#include "engine/core/String.h"

using namespace engine;

namespace {

// Counts its own deletions. The argument of init lets a test make the factory fail on purpose.
struct Probe : Object {
  static int destroyed;
  bool init(bool ok = true) { return ok; }
  ~Probe() override { ++destroyed; }
};
int Probe::destroyed = 0;

class CoreTest : public ::testing::Test {
 protected:
  void SetUp() override { Probe::destroyed = 0; }
  // Objects still waiting in the pool are released here, so that their deletion is not counted in
  // the next test.
  void TearDown() override { AutoreleasePool::instance().drain(); }
};

// The failed object is deleted at once, which makes the count 1 before any drain. The successful
// one is owned by the pool alone, so the drain brings the count to 2.
TEST_F(CoreTest, FactoryAutoreleasesOnSuccessAndDeletesOnFailure) {
  Probe* ok = createObject<Probe>(true);
  ASSERT_NE(ok, nullptr);
  EXPECT_EQ(ok->refCount(), 1u);
  EXPECT_TRUE(AutoreleasePool::instance().contains(ok));
  EXPECT_EQ(createObject<Probe>(false), nullptr);
  EXPECT_EQ(Probe::destroyed, 1);
  AutoreleasePool::instance().drain();
  EXPECT_EQ(Probe::destroyed, 2);
}

TEST_F(CoreTest, ContainersRetainAndReleaseEachElementOnce) {
  Probe* a = createObject<Probe>();
  Probe* b = createObject<Probe>();
  {
    RefVector<Probe> v;
    v.push_back(a);
    v.push_back(b);
    v.push_back(a);
    RefVector<Probe> copy = v;
    // One reference from the pool, two from v, which holds a twice, and two from the copy.
    EXPECT_EQ(a->refCount(), 5u);
    v.remove(a);
    // Only the first of the two entries went: v was a, b, a and is now b, a.
    EXPECT_EQ(v.indexOf(a), 1);
    EXPECT_EQ(v.indexOf(nullptr), -1);
    RefMap<Probe> m;
    m.insert("k", a);
    m.insert("k", b);  // replacing releases the old value
    EXPECT_EQ(m.find("k"), b);
    EXPECT_EQ(m.find("missing"), nullptr);
  }
  // The containers have gone with the block and gave back what they took; the pool's reference is
  // the one left.
  EXPECT_EQ(a->refCount(), 1u);
  EXPECT_EQ(b->refCount(), 1u);
  AutoreleasePool::instance().drain();
  EXPECT_EQ(Probe::destroyed, 2);
}

// A retain balanced by its release keeps the object; the last release deletes it, once, and
// no assertion fires on the way.
TEST_F(CoreTest, BalancedReleasesDeleteOnceWithoutAsserting) {
  std::vector<std::string> messages;
  AssertHandler old =
      setAssertHandler([&](const std::string& m, const char*, int) { messages.push_back(m); });
  // Created with new and not by the factory, so the pool holds no reference and the releases below
  // alone decide when it is deleted.
  Probe* p = new Probe();
  p->retain();
  p->release();
  EXPECT_EQ(Probe::destroyed, 0);
  p->release();  // count reaches 0: deleted
  setAssertHandler(old);
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(Probe::destroyed, 1);
}

// The assertion evaluates its condition once, in every build type; a false one logs the
// message with its place and reaches the handler, a true one does neither.
TEST_F(CoreTest, AssertReportsOnlyAFalseConditionAndEvaluatesItOnce) {
  struct Report {
    std::string message, file;
    int line = 0;
  };
  std::vector<Report> reports;
  AssertHandler old = setAssertHandler([&](const std::string& m, const char* file, int line) {
    reports.push_back({m, file, line});
  });
  std::vector<std::string> logged;
  LogSink oldSink =
      setLogSink([&](LogLevel, const std::string&, const std::string& text) { logged.push_back(text); });
  int evaluations = 0;
  ENGINE_ASSERT(++evaluations > 0, "never reported");
  // The failing assertion has to stay on the line directly below, since its expected line number
  // is computed from this one.
  const int falseLine = __LINE__ + 1;
  ENGINE_ASSERT(++evaluations < 0, "count is wrong");
  // Both are restored before the first ASSERT, which would leave the test early and keep lambdas
  // installed that refer to dead locals.
  setAssertHandler(old);
  setLogSink(oldSink);
  // The conditions saw 1 > 0 and then 2 < 0, so one evaluation each gives 2.
  EXPECT_EQ(evaluations, 2);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].message, "count is wrong");
  EXPECT_EQ(reports[0].line, falseLine);
  EXPECT_NE(reports[0].file.find("CoreTest"), std::string::npos);
  ASSERT_EQ(logged.size(), 1u);
  // Searching backwards from position 0 can match only at the start, so this is a test for a
  // prefix.
  EXPECT_EQ(logged[0].rfind("Assert failed: count is wrong (", 0), 0u) << logged[0];
}

TEST_F(CoreTest, StringsFormatWithoutLimitAndParseLikeAtoi) {
  std::string longText(5000, 'x');
  // 7 characters of "Sounds/" and 5000 of the argument.
  EXPECT_EQ(String::format("Sounds/%s", longText.c_str())->length(), 5007u);
  EXPECT_EQ(String::create("12abc")->toInt(), 12);
  EXPECT_EQ(String::create("abc")->toInt(), 0);
  EXPECT_FLOAT_EQ(String::create("2.5x")->toFloat(), 2.5f);
}

TEST_F(CoreTest, LogTextIsExactAndTagged) {
  std::vector<std::string> lines;
  LogSink old = setLogSink([&](LogLevel, const std::string& tag, const std::string& text) {
    lines.push_back(tag.empty() ? text : tag + ": " + text);
  });
  setLogToStderr(false);
  log("%s--%d", "do task", 3);
  logTagged(LogLevel::Error, "from jni", "----水果完成");
  setLogToStderr(true);
  setLogSink(old);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "do task--3");
  EXPECT_EQ(lines[1], "from jni: ----水果完成");
}

TEST_F(CoreTest, LiveObjectsAreCountedByClass) {
  std::vector<std::string> lines;
  LogSink old =
      setLogSink([&](LogLevel, const std::string&, const std::string& text) { lines.push_back(text); });
  setLogToStderr(false);
  // A baseline, so that objects alive before the test do not disturb the count.
  const size_t before = Object::liveCount();
  RefPtr<Probe> a(createObject<Probe>());
  RefPtr<Probe> b(createObject<Probe>());
  // After the drain the two RefPtr are the only owners, so the objects counted below are alive
  // through them alone.
  AutoreleasePool::instance().drain();
  EXPECT_EQ(Object::liveCount(), before + 2);
  logLiveObjects("now");
  setLogToStderr(true);
  setLogSink(old);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("Probe x2"), std::string::npos) << lines[0];
}

TEST(GeometryTest, RectsAndTransforms) {
  // Starting at x = 10 with width -10, the box covers 0 to 10. The point (0, 30) below is its
  // corner, as 10 + 20 = 30.
  Rect r(10, 10, -10, 20);  // negative width still gives a sensible box
  EXPECT_EQ(r.minX(), 0.f);
  EXPECT_EQ(r.maxX(), 10.f);
  EXPECT_TRUE(r.contains({0, 30}));  // borders included
  EXPECT_TRUE(Rect(0, 0, 1, 1).intersects(Rect(1, 1, 1, 1)));
  // This matrix has determinant 0 and no true inverse; the result must still be usable and send
  // points to zero, not to infinity or NaN.
  Affine scaleZero{0, 0, 0, 0, 5, 5};
  Affine inv = scaleZero.inverted();
  EXPECT_EQ(inv.apply({3, 4}), Vec2::Zero);
  Affine move{1, 0, 0, 1, 5, 0};
  Affine rot{0, -1, 1, 0, 0, 0};  // 90 degrees clockwise
  // The move is applied first: (1, 0) becomes (6, 0), and the turn makes it (0, -6). In the other
  // order the result would be (5, -1).
  Vec2 p = move.then(rot).apply({1, 0});
  EXPECT_NEAR(p.x, 0.f, 1e-5);
  EXPECT_NEAR(p.y, -6.f, 1e-5);
  EXPECT_TRUE(move.inverted().apply(move.apply({2, 3})).nearlyEquals({2, 3}, 1e-5f));
  EXPECT_EQ(Vec2::Zero.normalized(), Vec2::Zero);
}

}  // namespace
