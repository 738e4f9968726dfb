// The agent window: the client of the bar view's invisible frame, on the desktop's thread. Its creation
// starts the bar thread and puts the view on the object's use list; WM_CLOSE stops the bar thread and
// closes the view (CloseBarView); it shows the help panels the bar asks for and the bar thread's failure
// reports.
//
// Messages (mp1, mp2):
//   WM_CREATE         the AgentViewData
//   WM_CLOSE          -                              shut the bar down
//   BM_HELP           help panel id, 0               show the panel of "dravlen.hlp" (WM_USER+10)
//   WM_USER+11..+15   exception address, fault addr  a failure report of the bar thread (FailureReports.h)
#pragma once

#include "bar/BarMessages.h"
#include "platform/types.h"

MRESULT AgentWindowProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
