// What each message of a task button works with: the button, its record, its task's index and the task's
// window in the bar's snapshot (none when the record has no bar or the bar no snapshot).
#pragma once

#include "bar/TaskButton.h"

class TaskList;

struct TaskButtonContext {
    HWND hwnd;
    TaskButtonData* data;
    ULONG i;
    HWND hwndTask;

    const TaskList* Tasks() const;
    HWND BarHwnd() const;
    // The standard button procedure's handling.
    MRESULT Default(ULONG msg, MPARAM mp1, MPARAM mp2) const;
    // WM_COMMAND (i, CMDSRC_PUSHBUTTON with the pointer flag) to the bar, which switches to the task.
    void PostSwitch() const;
    void SendSwitch() const;
};

// The popup menu and its commands (TaskButtonMenu.cpp).
MRESULT ShowTaskMenu(const TaskButtonContext& b, ULONG msg, MPARAM mp1, MPARAM mp2);
MRESULT EndTaskMenu(const TaskButtonContext& b, ULONG msg, MPARAM mp1, MPARAM mp2);
void RunTaskMenuCommand(const TaskButtonContext& b, MPARAM mp1, MPARAM mp2);
