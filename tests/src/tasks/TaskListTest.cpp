/*
 * Sets up and tears down the context that task lists depend on, and reads a list's windows and
 * titles for comparison; a test calls SetUpContext itself once its windows exist.
 */
#include "TaskListTest.h"

namespace taskstest {

void TaskListTest::SetUp() {
    TasksTest::SetUp();
}

void TaskListTest::TearDown() {
    // The context was given both pointers, so it is released before they are deleted.
    TaskListContext::Release();
    delete iconCache;
    delete ignoreList;
    TasksTest::TearDown();
}

void TaskListTest::SetUpContext() {
    ignoreList = new IgnoreList();
    iconCache = new IconCache();
    TaskListContext::SetUp(ignoreList, iconCache);
}

std::vector<HWND> TaskListTest::Windows(const TaskList& list) {
    std::vector<HWND> windows;
    for (ULONG i = 0; i < list.Count(); ++i) windows.push_back(list.Entry(i).hwnd);
    return windows;
}

std::vector<std::string> TaskListTest::Titles(const TaskList& list) {
    std::vector<std::string> titles;
    for (ULONG i = 0; i < list.Count(); ++i) titles.push_back(list.Entry(i).pszTitle);
    return titles;
}

}  // namespace taskstest
