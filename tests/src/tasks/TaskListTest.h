// Fixture of the task-list tests: an ignore list and an icon cache set up as the bar sets them up.
#pragma once

#include <string>
#include <vector>

#include "TasksTest.h"
#include "tasks/IconCache.h"
#include "tasks/IgnoreList.h"
#include "tasks/TaskList.h"
#include "tasks/TaskListContext.h"

namespace taskstest {

class TaskListTest : public TasksTest {
  protected:
    void SetUp() override;
    void TearDown() override;
    // Sets up the context (once the test's switch list is in place).
    void SetUpContext();

    // The windows of a list's entries, in order.
    static std::vector<HWND> Windows(const TaskList& list);
    static std::vector<std::string> Titles(const TaskList& list);

    IgnoreList* ignoreList = nullptr;
    IconCache* iconCache = nullptr;
};

struct TaskListDeleter {
    void operator()(TaskList* list) const { delete list; }
};

}  // namespace taskstest
