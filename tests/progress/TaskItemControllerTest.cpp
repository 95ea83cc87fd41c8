/*
 * Checks which items start out locked, in what order they are won, and that unlocks and coins
 * reach the disk. The task model answers from a snapshot of the settings store, while its unlocks
 * are also written to that store. Tests therefore call relaunch to read the file back and take a
 * new snapshot, as a fresh start of the game would. Each test begins with an empty store.
 */
#include <vector>

#include "StoreFixture.h"
#include "progress/CoinWallet.h"

namespace {

// Keeps the order of the items, so comparisons also check the order in which they were won.
std::vector<int> indices(const std::vector<TaskItemInfo>& items) {
  std::vector<int> found;
  for (const TaskItemInfo& item : items) found.push_back(item.index);
  return found;
}

using TaskItemControllerTest = StoreFixture;

// Rows sit on the edges of the locked ranges, such as taste 5 to 13 and mac 1 to 4, and just
// outside them. On a fresh store the two answers are opposites: an item that needs no task counts
// as unlocked, even in a category the model does not know.
TEST_F(TaskItemControllerTest, FreshInstallLocksExactlyEachCategorysRange) {
  struct Case {
    const char* category;
    int index;
    bool needsTask;
    bool unlocked;
  } cases[] = {
      {"taste", 4, false, true},  {"taste", 5, true, false},   {"taste", 13, true, false},
      {"taste", 14, false, true}, {"mac", 0, false, true},     {"mac", 1, true, false},
      {"mac", 4, true, false},    {"mac", 5, false, true},     {"sticker", 5, true, false},
      {"card", 13, true, false},  {"extras", 12, true, false}, {"extras", 14, false, true},
      {"lid", 7, false, true},    {"sauce", -1, false, true},  {"icecup", 6, false, true},
      {"Taste", 5, false, true},  // categories match case-sensitively
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.category) + "_" + std::to_string(c.index));
    EXPECT_EQ(tasks()->isItemNeedTask(c.category, c.index), c.needsTask);
    EXPECT_EQ(tasks()->isItemTaskUnLocked(c.category, c.index), c.unlocked);
  }
}

// A call may return fewer items than asked for: taste has nine locked items, so taking two at a
// time leaves 13 alone in the fifth call and nothing in the sixth.
TEST_F(TaskItemControllerTest, UnlocksInAscendingOrderUntilTheCategoryIsExhausted) {
  struct Case {
    const char* category;
    int count;
    std::vector<std::vector<int>> calls;  // what each successive call returns
  } cases[] = {
      {"mac", 2, {{1, 2}, {3, 4}, {}}},
      {"sticker", 3, {{5, 6, 7}, {8, 9, 10}, {11, 12, 13}, {}}},
      {"taste", 2, {{5, 6}, {7, 8}, {9, 10}, {11, 12}, {13}, {}}},
      {"sauce", 3, {{}}},
      {"lid", 3, {{}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.category);
    for (const std::vector<int>& expected : c.calls) {
      const std::vector<TaskItemInfo> won = tasks()->unlockItems(c.category, c.count);
      EXPECT_EQ(indices(won), expected);
      for (const TaskItemInfo& item : won) {
        EXPECT_EQ(item.category, c.category);
        EXPECT_TRUE(tasks()->isItemTaskUnLocked(c.category, item.index));
      }
    }
  }
  // Asking for items of an unknown category or an empty range leaves no key behind in the store.
  EXPECT_FALSE(store().has("lid_5"));
  EXPECT_FALSE(store().has("sauce_-1"));
}

TEST_F(TaskItemControllerTest, UnlocksSurviveARestart) {
  tasks()->unlockItems("taste", 2);
  EXPECT_FALSE(store().dirty());  // already on disk
  relaunch();
  EXPECT_TRUE(tasks()->isItemTaskUnLocked("taste", 5));
  EXPECT_TRUE(tasks()->isItemTaskUnLocked("taste", 6));
  EXPECT_FALSE(tasks()->isItemTaskUnLocked("taste", 7));
  EXPECT_EQ(indices(tasks()->unlockItems("taste", 2)), (std::vector<int>{7, 8}));
}

TEST_F(TaskItemControllerTest, ItemsUnlockedBeforeOrAfterTheSnapshotAreNeverWonAgain) {
  store().setBool("card_5", true);
  store().flush();
  relaunch();
  // The snapshot still has this card as locked, so skipping it shows that unlockItems also looks
  // at the store itself.
  store().setBool("card_7", true);  // after the snapshot was taken
  EXPECT_EQ(indices(tasks()->unlockItems("card", 3)), (std::vector<int>{6, 8, 9}));
}

TEST_F(TaskItemControllerTest, WholeCategoryQuestions) {
  EXPECT_FALSE(tasks()->isAllTaskItemUnlockForCategory(std::string("mac")));
  EXPECT_TRUE(tasks()->isAllTaskItemUnlockForCategory(std::string("sauce")));  // an empty range
  // An unknown category is never complete, although each of its items counts as unlocked when
  // asked for singly.
  EXPECT_FALSE(tasks()->isAllTaskItemUnlockForCategory(std::string("lid")));
  tasks()->unlockAllTaskItemForCategory("mac");
  EXPECT_FALSE(store().dirty());
  EXPECT_TRUE(tasks()->isAllTaskItemUnlockForCategory(std::string("mac")));
  EXPECT_TRUE(tasks()->isFreeItem("mac", 0));
  // Still not free after being unlocked above: free means that the item lies outside its
  // category's locked range, as mac 0 does.
  EXPECT_FALSE(tasks()->isFreeItem("mac", 1));
  EXPECT_FALSE(tasks()->isFreeItem("lid", 1));

  EXPECT_TRUE(tasks()->isAllTaskItemUnlockForCategory(6));   // "sauce"
  EXPECT_FALSE(tasks()->isAllTaskItemUnlockForCategory(5));  // "vegetable"
  EXPECT_FALSE(tasks()->isAllTaskItemUnlockForCategory(0));  // not a category of the model
  for (int outside : {-1, 7, 1000}) EXPECT_FALSE(tasks()->isAllTaskItemUnlockForCategory(outside));
  EXPECT_FALSE(tasks()->isAllTaskItemUnlock());
}

// Each call returns the indices it unlocked, three per step here and two in the select variant.
// The code 100 takes the place of the range's last index: cards run from 5 to 13, so the third
// step gives 11, 12 and 100, and card_13 gets no key. An empty range gives 100 at once.
TEST_F(TaskItemControllerTest, StepwiseUnlockStopsAtTheRangesEnd) {
  using Codes = std::vector<int32_t>;
  EXPECT_EQ(tasks()->unLockDecTaskItemForCategory("lid"), Codes{TaskItemController::kUnknownCategory});
  EXPECT_EQ(tasks()->unLockDecTaskItemForCategory("card"), (Codes{5, 6, 7}));
  EXPECT_EQ(tasks()->unLockDecTaskItemForCategory("card"), (Codes{8, 9, 10}));
  EXPECT_EQ(tasks()->unLockDecTaskItemForCategory("card"), (Codes{11, 12, 100}));
  // Used up: nothing beyond the last index is ever unlocked.
  EXPECT_EQ(tasks()->unLockDecTaskItemForCategory("card"), Codes{100});
  EXPECT_FALSE(store().has("card_13"));
  EXPECT_FALSE(store().has("card_14"));
  EXPECT_EQ(tasks()->unLockSelectTaskItemForCategory("mac"), (Codes{1, 2}));
  EXPECT_EQ(tasks()->unLockSelectTaskItemForCategory("mac"), (Codes{3, 100}));
  EXPECT_EQ(tasks()->unLockSelectTaskItemForCategory("sauce"), Codes{100});
}

TEST_F(TaskItemControllerTest, WalletStartsEmptyAndEveryWriteIsOnDisk) {
  EXPECT_EQ(CoinWallet::balance(), 0);
  CoinWallet::store(17);
  EXPECT_FALSE(store().dirty());
  relaunch();
  EXPECT_EQ(CoinWallet::balance(), 17);
  // The wallet shares this key with code that reads the store directly, so renaming it would lose
  // saved coins.
  EXPECT_EQ(store().getInt("coinNum"), 17);
}

}  // namespace
