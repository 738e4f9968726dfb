// The hooks set with WinSetHook: per kind, system-wide or on one queue. Callers take a snapshot of the
// hooks that apply and call them without any lock held; a hook released while it runs stays valid (and its
// module loaded) until the snapshot holding it is gone.
#pragma once

#include <atomic>
#include <iterator>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/win.h"

namespace platform::win {

struct Hook {
    Hook(HMQ q, LONG k, PFN p, HMODULE m) : hmq(q), kind(k), proc(p), module(m) {}
    Hook(const Hook&) = delete;
    Hook& operator=(const Hook&) = delete;
    ~Hook();  // gives up the module use taken when the hook was set

    const HMQ hmq;
    const LONG kind;
    const PFN proc;
    const HMODULE module;
};

using HookList = std::vector<std::shared_ptr<const Hook>>;

class HookRegistry {
  public:
    bool Set(HMQ hmq, LONG kind, PFN proc, HMODULE module);
    bool Release(HMQ hmq, LONG kind, PFN proc, HMODULE module);
    void ReleaseQueue(HMQ hmq);

    // Whether a system-wide hook of `kind` is set (lock-free; with the queue's own counts, this lets hot
    // paths skip the snapshot).
    bool AnySystemWide(LONG kind) const {
        return systemWide_[Index(kind)].load(std::memory_order_acquire) > 0;
    }
    // Hooks of `kind` on `hmq` (queue hooks first, most recently set first), then system-wide ones.
    HookList Snapshot(LONG kind, HMQ hmq) const;

    // The kinds of hook the window manager calls; counts of set hooks are kept per kind, in this order.
    static constexpr LONG kKinds[] = {HK_INPUT, HK_SENDMSG, HK_DESTROYWINDOW};
    static constexpr int kKindCount = static_cast<int>(std::size(kKinds));

    // The position of a valid kind in kKinds.
    static constexpr int Index(LONG kind) {
        for (int i = 0; i < kKindCount; ++i) {
            if (kKinds[i] == kind) return i;
        }
        return kKindCount;
    }
    static constexpr bool ValidKind(LONG kind) { return Index(kind) < kKindCount; }

  private:
    mutable std::mutex mutex_;
    std::vector<std::shared_ptr<const Hook>> hooks_;
    std::atomic<int> systemWide_[kKindCount]{};
};

static_assert(HookRegistry::kKindCount == 3 &&
                  HookRegistry::Index(HK_INPUT) != HookRegistry::Index(HK_SENDMSG) &&
                  HookRegistry::Index(HK_SENDMSG) != HookRegistry::Index(HK_DESTROYWINDOW) &&
                  HookRegistry::ValidKind(HK_DESTROYWINDOW),
              "HK_INPUT, HK_SENDMSG and HK_DESTROYWINDOW each have a count of their own");

}  // namespace platform::win
