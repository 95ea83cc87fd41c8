#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Depends/utils/SingleTon.h"

// One item of a category, by its index within the category.
struct TaskItemInfo {
  std::string category;
  int32_t index = 0;
};

// Knows which items of each category start locked until the gift house unlocks them, and
// keeps the unlock state in the settings store under "<category>_<index>".
class TaskItemController : public SingleTon<TaskItemController> {
 public:
  TaskItemController();
  ~TaskItemController() override = default;

  // The settings key of one item, e.g. "taste_5".
  static std::string itemKey(const std::string& category, int32_t index);

  bool isItemNeedTask(std::string category, int32_t index) const;
  bool isItemTaskUnLocked(std::string category, int32_t index) const;
  // Unlocks up to `count` still-locked items of the category, lowest index first, then
  // flushes the store. Returns what this call unlocked.
  std::vector<TaskItemInfo> unlockItems(std::string category, int32_t count);

  bool isFreeItem(std::string category, int32_t index) const;
  void unlockAllTaskItemForCategory(std::string category);
  std::vector<int32_t> unLockDecTaskItemForCategory(std::string category);
  std::vector<int32_t> unLockSelectTaskItemForCategory(std::string category);
  bool isAllTaskItemUnlockForCategory(std::string category) const;
  bool isAllTaskItemUnlockForCategory(int32_t number) const;
  bool isAllTaskItemUnlock() const;

  // Codes of the step-wise unlocks.
  static constexpr int32_t kUnknownCategory = 404;
  static constexpr int32_t kCategoryDone = 100;

  // Takes the locked-item snapshot again from the store, as a new launch would.
  void reload();

 private:
  // Row of the category in the tables, or -1.
  int rowOf(const std::string& category) const;
  std::vector<int32_t> unlockStepwise(const std::string& category, int steps);

  std::vector<std::string> categories;
  std::vector<int32_t> firstTaskIndex;
  std::vector<int32_t> lastTaskIndex;
  std::vector<TaskItemInfo> lockedItems;
};
