// The open view's record: allocated with the object's wpAllocMem by OpenBarView, creation data of the
// agent window and kept in its window word 0. Its use item and view item together are what
// wpAddToObjUseList takes: while they are on the object's use list the object is shown open.
#pragma once

#include <cstddef>

#include "platform/dos_semaphore.h"
#include "platform/wps.h"

struct AgentViewData {
    USHORT cb;  // sizeof(AgentViewData)
    USHORT reserved;
    WPObject* somSelf;
    USEITEM useItem;    // USAGE_OPENVIEW
    VIEWITEM viewItem;  // OPEN_DRAVLEN; handle = the frame
    TID tidBar;
    HEV hevBarEnded;  // posted by the bar thread just before it ends
};

// 44 bytes on the original 32-bit system; the pointer-wide object, use item and record make it 64 here.
static_assert(sizeof(AgentViewData) == 64);
static_assert(offsetof(AgentViewData, viewItem) == offsetof(AgentViewData, useItem) + sizeof(USEITEM));
