#include "win/Lifecycle.h"

#include <algorithm>

#include "platform/win_screenwatch.h"
#include "win/Delivery.h"
#include "win/Focus.h"
#include "win/Hooks.h"
#include "win/MessageQueue.h"
#include "win/Painting.h"
#include "win/ScreenNotes.h"
#include "win/ThreadState.h"
#include "win/WindowManager.h"

namespace platform::win {
namespace {

// Class style bits that become window style bits.
constexpr ULONG kClassStylesInWindowStyle =
    CS_CLIPCHILDREN | CS_CLIPSIBLINGS | CS_PARENTCLIP | CS_SAVEBITS | CS_SYNCPAINT;

bool InsertChild(WindowManager& wm, Window* parent, Window* w, HWND behind) {
    auto& list = parent->children;
    if (behind == NULLHANDLE || behind == HWND_TOP) {
        list.insert(list.begin(), w);
    } else if (behind == HWND_BOTTOM) {
        list.push_back(w);
    } else {
        Window* sibling = wm.table.Find(behind);
        const auto it = std::find(list.begin(), list.end(), sibling);
        if (sibling == nullptr || it == list.end()) return false;
        list.insert(it + 1, w);
    }
    w->parent = parent;
    if (parent == wm.desktop)
        NoteWindowChange(wm, w, w->IsVisibleFlag() ? ScreenChange::Restacked : ScreenChange::Drawn);
    return true;
}

// Clears the system-wide roles that still name the dying window.
void ForgetSystemReferences(WindowManager& wm, HWND h) {
    for (HWND* ref : {&wm.active, &wm.focus, &wm.capture, &wm.sysModal}) {
        if (*ref == h) *ref = NULLHANDLE;
    }
}

// Takes w out of the tree, its queue and the table; frees it unless its procedure is still running.
void Unlink(WindowManager& wm, Window* w) {
    if (w->parent == wm.desktop)
        NoteWindowChange(wm, w, wm.IsShowing(w) ? ScreenChange::Restacked : ScreenChange::Drawn);
    std::erase(w->parent->children, w);
    ClearUpdate(w);
    ForgetSystemReferences(wm, w->handle);
    wm.table.Remove(w);
    w->destroyed = true;
    MessageQueue& q = *w->queue;
    std::erase(q.windows, w);
    {
        std::lock_guard queueLock(q.Owner().mutex);
        q.StopTimersOf(w->handle);
        q.RemoveMessagesFor(w->handle);
    }
    if (w->callDepth == 0) wm.table.Free(w);
}

// An earlier dependent may have taken this one with it, so a missing handle is expected and not an
// error.
void DestroyIfAlive(HWND h) {
    if (WindowManager::Get().table.Find(h) != nullptr) WinDestroyWindow(h);
}

}  // namespace

void DestroyOwnedWindow(Window* w) {
    if (w->destroying) return;
    // Set before any callback: a WM_DESTROY handler that destroys its own window again comes back
    // here and returns at once.
    w->destroying = true;
    const HWND h = w->handle;
    auto& wm = WindowManager::Get();
    PassActivationOn(h);
    if (wm.hooks.AnySystemWide(HK_DESTROYWINDOW)) CallDestroyWindowHooks(h);
    Deliver(w, WM_DESTROY, nullptr, nullptr, Delivery::SentInThread);

    // Handles rather than pointers are collected, because destroying one dependent can free
    // another. The lock is dropped before the loop below, which calls window procedures.
    std::vector<HWND> dependents;
    {
        std::lock_guard lock(wm.lock);
        for (Window* child : w->children) dependents.push_back(child->handle);
        for (Window* other : w->queue->windows) {
            if (other->owner == h && other != w) dependents.push_back(other->handle);
        }
    }
    for (HWND d : dependents) DestroyIfAlive(d);

    std::lock_guard lock(wm.lock);
    Unlink(wm, w);
}

void EndQueue(ThreadState& thread) {
    auto& wm = WindowManager::Get();
    MessageQueue& q = *thread.queue;
    // The front window is read afresh each round, since destroying one window can remove several
    // from the list.
    for (;;) {
        HWND next = NULLHANDLE;
        {
            std::lock_guard lock(wm.lock);
            if (!q.windows.empty()) next = q.windows.front()->handle;
        }
        if (next == NULLHANDLE) break;
        Window* w = wm.table.FindOwned(next, &thread);
        // A front window already being destroyed further up the stack would make
        // DestroyOwnedWindow return without removing it, and the loop would never end. Such
        // windows are left to the forced pass below.
        if (w == nullptr || w->destroying) break;
        DestroyOwnedWindow(w);
    }
    std::vector<SendRecordPtr> waiting;
    {
        std::lock_guard lock(wm.lock);
        while (!q.windows.empty()) {
            // Takes the newest first, so a window created under another one of this queue goes
            // before its parent, whose child list Unlink still edits.
            Window* w = q.windows.back();
            // Iterates over a copy because the loop erases from w->children. Children that belong
            // to other queues outlive this one, so they move under the object window.
            for (Window* child : std::vector<Window*>(w->children)) {
                if (child->queue != &q) {
                    std::erase(w->children, child);
                    child->parent = wm.object;
                    wm.object->children.push_back(child);
                }
            }
            // Makes Unlink free the window even if a call into it was still counted.
            w->callDepth = 0;
            Unlink(wm, w);
        }
        wm.queues.erase(q.Handle());
        // Marking the queue dead and emptying it under one hold of the mutex lets no sent message
        // slip in between.
        std::lock_guard queueLock(thread.mutex);
        q.MarkDead();
        waiting = q.TakeAllSent();
    }
    wm.hooks.ReleaseQueue(q.Handle());
    // The waiting senders are released with a null result, after both locks are let go.
    for (const SendRecordPtr& record : waiting) Complete(record, nullptr);
    thread.queue.reset();
}

}  // namespace platform::win

using namespace platform::win;

HWND WinCreateWindow(HWND hwndParent, PCSZ pszClass, PCSZ pszName, ULONG flStyle, LONG x, LONG y, LONG cx,
                     LONG cy, HWND hwndOwner, HWND hwndInsertBehind, ULONG id, PVOID pCtlData,
                     PVOID pPresParams) {
    ThreadState& self = ThreadState::Current();
    if (!self.queue) return Fail<HWND>(PMERR_NO_MSG_QUEUE, NULLHANDLE);
    if (pszClass == nullptr) return Fail<HWND>(PMERR_INVALID_PARAMETERS, NULLHANDLE);
    auto& wm = WindowManager::Get();
    Window* w = nullptr;
    {
        std::lock_guard lock(wm.lock);
        Window* parent = wm.Resolve(hwndParent);
        Window* owner = hwndOwner != NULLHANDLE ? wm.Resolve(hwndOwner) : nullptr;
        if (parent == nullptr || (hwndOwner != NULLHANDLE && owner == nullptr)) return NULLHANDLE;
        if (owner != nullptr) owner->hasOwned = true;
        const auto cls = wm.classes.find(pszClass);
        if (cls == wm.classes.end()) return Fail<HWND>(PMERR_INVALID_CLASS, NULLHANDLE);
        auto created = std::make_unique<Window>();
        created->thread = &self;
        created->queue = self.queue.get();
        created->windowClass = cls->second.get();
        created->proc.store(cls->second->proc);
        created->style.store(flStyle | (cls->second->style & kClassStylesInWindowStyle));
        created->id = id;
        created->owner = hwndOwner;
        created->x = x, created->y = y, created->cx = cx, created->cy = cy;
        created->text = pszName ? pszName : "";
        if (pPresParams != nullptr && !PresParams::ReadRecord(pPresParams, created->presParams))
            return Fail<HWND>(PMERR_INVALID_PARAMETERS, NULLHANDLE);
        created->cbWords = cls->second->cbWindowData;
        // cbWords counts bytes, rounded up to whole four-byte slots: 10 bytes give (10 + 3) / 4 =
        // 3 slots.
        created->words = std::make_unique<std::atomic<std::uintptr_t>[]>((created->cbWords + 3) / 4);
        w = wm.table.Add(std::move(created));
        if (w == nullptr) return Fail<HWND>(PMERR_PARAMETER_OUT_OF_RANGE, NULLHANDLE);
        if (!InsertChild(wm, parent, w, hwndInsertBehind)) {
            // Only the table knows the window at this point, so freeing it there undoes the
            // creation.
            wm.table.Free(w);
            return Fail<HWND>(PMERR_INVALID_HWND, NULLHANDLE);
        }
        self.queue->windows.push_back(w);
    }
    const HWND hwnd = w->handle;
    // The fields are filled by position and run in the reverse order of this function's
    // parameters.
    CREATESTRUCT cs{pPresParams, pCtlData, id,      hwndInsertBehind, hwndOwner, cy,        cx,
                    y,           x,        flStyle, pszName,          pszClass,  hwndParent};
    // A non-null result refuses the window. The procedure may already have destroyed it, so the
    // handle is checked before w is used again, here and on the success path.
    if (Deliver(w, WM_CREATE, pCtlData, &cs, Delivery::SentInThread) != nullptr) {
        if (wm.table.Find(hwnd) != nullptr) DestroyOwnedWindow(w);
        return Fail<HWND>(PMERR_WINDOW_CREATION_REFUSED, NULLHANDLE);
    }
    if (wm.table.Find(hwnd) == nullptr) return Fail<HWND>(PMERR_WINDOW_CREATION_REFUSED, NULLHANDLE);
    // Reports growth from 0 by 0 to the initial size; a window created with both sizes zero gets
    // no WM_SIZE.
    if (cx != 0 || cy != 0)
        Deliver(w, WM_SIZE, MPFROM2SHORT(0, 0), MPFROM2SHORT(USHORT(cx), USHORT(cy)), Delivery::SentInThread);
    WinInvalidateRect(hwnd, nullptr, TRUE);
    return hwnd;
}

BOOL WinDestroyWindow(HWND hwnd) {
    if (hwnd == HWND_DESKTOP || hwnd == HWND_OBJECT) return Fail<BOOL>(PMERR_INVALID_HWND, FALSE);
    ThreadState& self = ThreadState::Current();
    if (Window* w = WindowManager::Get().table.FindOwned(hwnd, &self); w != nullptr) {
        DestroyOwnedWindow(w);
        return TRUE;
    }
    if (WindowManager::Get().table.Find(hwnd) == nullptr) return Fail<BOOL>(PMERR_INVALID_HWND, FALSE);
    // Another thread's window is destroyed by running this same function on its owner, where
    // FindOwned succeeds; TRUE comes back as a non-null result.
    return RunOnOwnerThread(hwnd, [hwnd] { return MRFROMLONG(WinDestroyWindow(hwnd)); }) != nullptr;
}
