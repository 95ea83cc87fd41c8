/*
 * Decides which items are locked by combining a fixed index range per category with one unlocked
 * flag per item in the settings store. The category names and both bounds sit in parallel vectors
 * that share a row number. Two unlocking routes exist: unlockItems walks a snapshot of locked
 * items taken by reload, while the step-wise route moves a row's first index forward in memory.
 * Since the queries use the same bounds, moving them changes the answers too, until reload
 * restores the table values.
 */
#include "progress/TaskItemController.h"

#include <array>

#include "engine/core/Log.h"
#include "engine/core/String.h"
#include "engine/storage/Settings.h"

using engine::Settings;

namespace {

// Both bounds are inclusive, and a first greater than last makes the range empty.
struct TaskRange {
  const char* category;
  int32_t first;
  int32_t last;
};

// "sauce" has an empty range: it never holds a task item.
constexpr std::array<TaskRange, 7> kTaskRanges = {{{"taste", 5, 13},
                                                   {"mac", 1, 4},
                                                   {"sticker", 5, 13},
                                                   {"card", 5, 13},
                                                   {"extras", 5, 13},
                                                   {"vegetable", 5, 11},
                                                   {"sauce", -1, -2}}};

// The names the numbered completeness question looks up.
constexpr std::array<const char*, 7> kNumberedCategories = {"syrupcup", "icecup",    "icecream", "icespoon",
                                                            "mould",    "vegetable", "sauce"};

// Rows whose items enter the locked snapshot ("sauce" has none).
constexpr int kSnapshotRows = 6;

// A key that was never written reads as false, so an item counts as locked until its flag is set.
bool storedUnlocked(const std::string& category, int32_t index) {
  return Settings::instance().getBool(TaskItemController::itemKey(category, index), false);
}

}  // namespace

TaskItemController::TaskItemController() {
  // The vectors must be filled before reload, which writes to them by row and does not grow them.
  for (const TaskRange& range : kTaskRanges) {
    categories.emplace_back(range.category);
    firstTaskIndex.push_back(range.first);
    lastTaskIndex.push_back(range.last);
  }
  reload();
}

// Undoes the range shifts of the step-wise unlocks, then rebuilds the snapshot in table order with
// rising indices. With an empty store the snapshot holds 47 items: four rows of 9, 4 for mac and 7
// for vegetable.
void TaskItemController::reload() {
  for (size_t row = 0; row < kTaskRanges.size(); ++row) {
    firstTaskIndex[row] = kTaskRanges[row].first;
    lastTaskIndex[row] = kTaskRanges[row].last;
  }
  lockedItems.clear();
  for (int row = 0; row < kSnapshotRows; ++row) {
    for (int32_t index = firstTaskIndex[row]; index <= lastTaskIndex[row]; ++index) {
      if (!storedUnlocked(categories[row], index)) lockedItems.push_back({categories[row], index});
    }
  }
}

std::string TaskItemController::itemKey(const std::string& category, int32_t index) {
  return engine::String::format("%s_%d", category.c_str(), index)->str();
}

int TaskItemController::rowOf(const std::string& category) const {
  for (size_t row = 0; row < categories.size(); ++row) {
    if (categories[row] == category) return static_cast<int>(row);
  }
  return -1;
}

// Answers from the current bounds: taste covers 5 to 13 at first, but after three single steps it
// starts at 8, and item 5 no longer needs a task.
bool TaskItemController::isItemNeedTask(std::string category, int32_t index) const {
  const int row = rowOf(category);
  return row >= 0 && firstTaskIndex[row] <= index && index <= lastTaskIndex[row];
}

bool TaskItemController::isItemTaskUnLocked(std::string category, int32_t index) const {
  // Items outside the range and unknown categories count as unlocked without a look at the store.
  if (!isItemNeedTask(category, index)) return true;
  return storedUnlocked(category, index);
}

// On a fresh store, asking for 2 taste items returns 5 and 6, and the next such call returns 7 and
// 8. The snapshot is not shortened; the stored flags make the second call move on. The result is
// empty when the category has nothing locked left.
std::vector<TaskItemInfo> TaskItemController::unlockItems(std::string category, int32_t count) {
  std::vector<TaskItemInfo> unlocked;
  Settings& settings = Settings::instance();
  for (const TaskItemInfo& item : lockedItems) {
    if (item.category != category) continue;
    // Skips what was unlocked after the snapshot was taken.
    if (!isItemTaskUnLocked(item.category, item.index)) {
      unlocked.push_back(item);
      settings.setBool(itemKey(item.category, item.index), true);
    }
    if (static_cast<int32_t>(unlocked.size()) >= count) break;
  }
  settings.flush();
  return unlocked;
}

// An unknown category is not free here, although isItemTaskUnLocked reports its items as unlocked.
// For sauce, whose bounds are -1 and -2, every index passes one of the two tests, so all its items
// are free.
bool TaskItemController::isFreeItem(std::string category, int32_t index) const {
  const int row = rowOf(category);
  if (row < 0) return false;
  return index < firstTaskIndex[row] || index > lastTaskIndex[row];
}

// Leaves the snapshot as it is; unlockItems rechecks the flags, so it will not hand these items
// out again.
void TaskItemController::unlockAllTaskItemForCategory(std::string category) {
  const int row = rowOf(category);
  if (row < 0) return;
  Settings& settings = Settings::instance();
  for (int32_t index = firstTaskIndex[row]; index <= lastTaskIndex[row]; ++index) {
    settings.setBool(itemKey(category, index), true);
  }
  settings.flush();
}

// Returns item indices and status codes in the same list, so callers must test for
// kUnknownCategory and kCategoryDone before using a value as an index. The table's highest index
// is 13, so the codes cannot clash. Two steps on a fresh taste row return 5 and 6.
std::vector<int32_t> TaskItemController::unlockStepwise(const std::string& category, int steps) {
  const int row = rowOf(category);
  if (row < 0) return {kUnknownCategory};
  const int32_t last = lastTaskIndex[row];
  int32_t current = firstTaskIndex[row];
  // Once the range is used up, nothing past its end is ever unlocked.
  if (current >= last) return {kCategoryDone};
  std::vector<int32_t> result;
  Settings& settings = Settings::instance();
  for (int step = 0; step < steps; ++step) {
    settings.setBool(itemKey(category, current), true);
    result.push_back(current);
    // Stored at each step so that the next call continues from here and does not start again at
    // the table's first index.
    firstTaskIndex[row] = ++current;
    if (current == last) {
      result.push_back(kCategoryDone);
      firstTaskIndex[row] = last + 1;
      break;
    }
  }
  return result;
}

std::vector<int32_t> TaskItemController::unLockDecTaskItemForCategory(std::string category) {
  return unlockStepwise(category, 3);
}

std::vector<int32_t> TaskItemController::unLockSelectTaskItemForCategory(std::string category) {
  return unlockStepwise(category, 2);
}

// An unknown category gives false, while an empty range such as sauce gives true because there is
// nothing to check.
bool TaskItemController::isAllTaskItemUnlockForCategory(std::string category) const {
  const int row = rowOf(category);
  if (row < 0) return false;
  for (int32_t index = firstTaskIndex[row]; index <= lastTaskIndex[row]; ++index) {
    if (!storedUnlocked(category, index)) return false;
  }
  return true;
}

bool TaskItemController::isAllTaskItemUnlockForCategory(int32_t number) const {
  // The bounds check must precede the array access; a bad number is logged and answered with
  // false.
  if (number < 0 || number >= static_cast<int32_t>(kNumberedCategories.size())) {
    engine::logAt(engine::LogLevel::Warn, "TaskItemController: no category number %d", number);
    return false;
  }
  return isAllTaskItemUnlockForCategory(std::string(kNumberedCategories[number]));
}

bool TaskItemController::isAllTaskItemUnlock() const {
  for (const char* name : kNumberedCategories) {
    if (!isAllTaskItemUnlockForCategory(std::string(name))) return false;
  }
  return true;
}
