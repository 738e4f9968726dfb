#include "shell/ProxyFrames.h"

#include "platform/gpi_pointers.h"
#include "platform/shl.h"
#include "shell/ProxyWindow.h"

namespace platform::shell {
namespace {

constexpr char kOwnerClass[] = "NativeProxyOwner";

// What the proxies' thread is asked to carry out; mp1 points at the arguments.
enum OwnerMessage : ULONG {
    kUpdate = WM_USER,
    kRemove,
    kRestack,
    kActivate,
};

void Position(HWND hwnd, ULONG fl, const RECTL& r = RECTL{}) {
    WinSetWindowPos(hwnd, HWND_TOP, r.xLeft, r.yBottom, r.xRight - r.xLeft, r.yTop - r.yBottom, fl);
}

SWCNTRL EntryOf(HWND frame, const ClientState& state) {
    SWCNTRL entry{};
    entry.hwnd = frame;
    entry.idProcess = state.process;
    entry.uchVisibility = SWL_VISIBLE;
    entry.fbJump = SWL_JUMPABLE;
    entry.bProgType = PROG_PM;
    state.title.copy(entry.szSwtitle, sizeof entry.szSwtitle - 1);
    return entry;
}

}  // namespace

ProxyFrames::ProxyFrames(ClientRequests& requests) : requests_(requests) {}

ProxyFrames::~ProxyFrames() {
    Stop();
}

bool ProxyFrames::Start() {
    if (owner_ != NULLHANDLE) return true;
    if (DosCreateEventSem(nullptr, &ready_, 0, FALSE) != NO_ERROR) return false;
    const bool started =
        DosCreateThread(&thread_, ThreadMain, reinterpret_cast<THREADARG>(this), 0, 0) == NO_ERROR;
    if (started) DosWaitEventSem(ready_, SEM_INDEFINITE_WAIT);
    DosCloseEventSem(ready_);
    ready_ = NULLHANDLE;
    if (started && owner_ == NULLHANDLE) DosWaitThread(&thread_, DCWW_WAIT);
    return owner_ != NULLHANDLE;
}

void ProxyFrames::Stop() {
    if (owner_ == NULLHANDLE) return;
    WinPostQueueMsg(queue_, WM_QUIT, nullptr, nullptr);
    DosWaitThread(&thread_, DCWW_WAIT);
}

void ProxyFrames::Update(const ClientState& state) {
    Send(kUpdate, MPFROMP(&state));
}

void ProxyFrames::Remove(ClientId id) {
    Send(kRemove, MPFROMP(&id));
}

void ProxyFrames::Restack(const std::vector<ClientId>& bottomToTop) {
    Send(kRestack, MPFROMP(&bottomToTop));
}

void ProxyFrames::Activate(ClientId id) {
    Send(kActivate, MPFROMP(&id));
}

HWND ProxyFrames::ProxyOf(ClientId id) const {
    std::lock_guard lock(mutex_);
    const auto it = proxies_.find(id);
    return it == proxies_.end() ? NULLHANDLE : it->second.frame;
}

std::vector<ClientId> ProxyFrames::Clients() const {
    std::lock_guard lock(mutex_);
    std::vector<ClientId> ids;
    for (const auto& [id, proxy] : proxies_) ids.push_back(id);
    return ids;
}

// Minimize and hide iconify; maximize and restore change the maximized state; activation, a restore of a
// minimized client and a show of a hidden one activate it (the window manager de-iconifies and raises).
// Moves and sizes stay the window manager's and the user's.
bool ProxyFrames::RequestPosition(HWND hwnd, HWND hwndInsertBehind, ULONG fl) {
    const ClientId id = ProxyWindow::ClientOf(hwnd);
    bool minimized, maximized, hidden;
    {
        std::lock_guard lock(mutex_);
        const auto it = proxies_.find(id);
        if (it == proxies_.end()) return false;
        Proxy& proxy = it->second;
        minimized = proxy.state.minimized, maximized = proxy.state.maximized, hidden = proxy.hiddenOnRequest;
        if (fl & SWP_HIDE) proxy.hiddenOnRequest = true;
        if (fl & (SWP_SHOW | SWP_ACTIVATE | SWP_RESTORE)) proxy.hiddenOnRequest = false;
    }
    if (fl & (SWP_MINIMIZE | SWP_HIDE)) {
        requests_.Iconify(id);
        return true;
    }
    if ((fl & SWP_MAXIMIZE) && !maximized) requests_.Maximize(id, true);
    if ((fl & SWP_RESTORE) && maximized) requests_.Maximize(id, false);
    const bool raise = (fl & SWP_ZORDER) && hwndInsertBehind == HWND_TOP;
    const bool uncover = (fl & (SWP_RESTORE | SWP_SHOW)) && (minimized || hidden);
    if ((fl & SWP_ACTIVATE) || raise || uncover) requests_.Activate(id);
    return true;
}

std::string ProxyFrames::ClassName(HWND hwnd) const {
    std::lock_guard lock(mutex_);
    const auto it = proxies_.find(ProxyWindow::ClientOf(hwnd));
    return it == proxies_.end() ? std::string() : it->second.state.className;
}

void ProxyFrames::ThreadMain(THREADARG self) {
    reinterpret_cast<ProxyFrames*>(self)->Run();
}

void ProxyFrames::Run() {
    const HAB hab = WinInitialize(0);
    queue_ = WinCreateMsgQueue(hab, 0);
    const bool registered = queue_ != NULLHANDLE && ProxyWindow::RegisterClasses(hab) &&
                            WinRegisterClass(hab, kOwnerClass, OwnerProc, 0, sizeof(PVOID));
    const HWND owner = registered ? WinCreateWindow(HWND_OBJECT, kOwnerClass, "", 0, 0, 0, 0, 0, NULLHANDLE,
                                                    HWND_TOP, 0, nullptr, nullptr)
                                  : NULLHANDLE;
    if (owner != NULLHANDLE) WinSetWindowPtr(owner, 0, this);
    owner_ = owner;
    DosPostEventSem(ready_);
    if (owner != NULLHANDLE) {
        RunMessageLoop(hab);
        owner_ = NULLHANDLE;
        DestroyProxies();
        WinDestroyWindow(owner);
    }
    if (queue_ != NULLHANDLE) WinDestroyMsgQueue(queue_);
    queue_ = NULLHANDLE;
    WinTerminate(hab);
}

// Only a WM_QUIT of the queue itself (Stop) ends the loop: one posted to a proxy asks its client to close,
// as its program's own queue would have ended.
void ProxyFrames::RunMessageLoop(HAB hab) {
    for (;;) {
        QMSG qmsg{};
        if (!WinGetMsg(hab, &qmsg, NULLHANDLE, 0, 0) && qmsg.hwnd == NULLHANDLE) return;
        WinDispatchMsg(hab, &qmsg);
    }
}

MRESULT ProxyFrames::OwnerProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    if (msg < kUpdate || msg > kActivate) return WinDefWindowProc(hwnd, msg, mp1, mp2);
    return static_cast<ProxyFrames*>(WinQueryWindowPtr(hwnd, 0))->Carry(msg, mp1);
}

MRESULT ProxyFrames::Carry(ULONG msg, MPARAM mp1) {
    const win::MirrorForeignState mirror;
    switch (msg) {
        case kUpdate:
            DoUpdate(*static_cast<const ClientState*>(PVOIDFROMMP(mp1)));
            break;
        case kRemove:
            DoRemove(*static_cast<const ClientId*>(PVOIDFROMMP(mp1)));
            break;
        case kRestack:
            DoRestack(*static_cast<const std::vector<ClientId>*>(PVOIDFROMMP(mp1)));
            break;
        case kActivate:
            DoActivate(*static_cast<const ClientId*>(PVOIDFROMMP(mp1)));
            break;
    }
    return nullptr;
}

void ProxyFrames::Send(ULONG msg, MPARAM mp1) const {
    if (owner_ != NULLHANDLE) WinSendMsg(owner_, msg, mp1, nullptr);
}

void ProxyFrames::DoUpdate(const ClientState& state) {
    std::unique_lock lock(mutex_);
    const auto it = proxies_.find(state.id);
    if (it != proxies_.end()) {
        Proxy& proxy = it->second;
        lock.unlock();
        Mirror(proxy, state);
        return;
    }
    lock.unlock();
    const HWND frame = ProxyWindow::Create(state, requests_);
    if (frame == NULLHANDLE) {
        if (state.icon != NULLHANDLE) WinDestroyPointer(state.icon);
        return;
    }
    win::SetForeignWindow(frame, this);
    Proxy proxy{frame, NULLHANDLE, state, false};
    if (state.minimized) Position(frame, SWP_MINIMIZE);
    {
        lock.lock();
        proxies_.emplace(state.id, proxy);
        lock.unlock();
    }
    const SWCNTRL record = EntryOf(frame, state);
    const HSWITCH entry = WinAddSwitchEntry(&record);
    lock.lock();
    proxies_[state.id].entry = entry;
}

// Brings the proxy and its entry up to date; the entry changes (and the Window List hears of it) only when
// what it shows changed.
void ProxyFrames::Mirror(Proxy& proxy, const ClientState& state) {
    const HWND frame = proxy.frame;
    bool hiddenOnRequest;
    {
        std::lock_guard lock(mutex_);
        hiddenOnRequest = proxy.hiddenOnRequest;
    }
    bool entryChanged = state.title != proxy.state.title || state.icon != NULLHANDLE;
    if (state.icon != NULLHANDLE) ProxyWindow::SetIcon(frame, state.icon);
    if (state.title != proxy.state.title) WinSetWindowText(frame, state.title.c_str());
    if (state.minimized && !proxy.state.minimized) {
        Position(frame, SWP_MINIMIZE);
    } else if (state.maximized && !proxy.state.maximized) {
        Position(frame, SWP_MAXIMIZE);
    } else if (!state.minimized && !state.maximized && (proxy.state.minimized || proxy.state.maximized)) {
        Position(frame, SWP_RESTORE);
    }
    if (!state.minimized) Position(frame, SWP_MOVE | SWP_SIZE, state.rect);
    const bool hidden = state.minimized && hiddenOnRequest;
    if (hidden != !WinIsWindowVisible(frame)) {
        Position(frame, hidden ? SWP_HIDE : SWP_SHOW);
        entryChanged = true;
    }
    {
        std::lock_guard lock(mutex_);
        const HPOINTER icon = proxy.state.icon;
        proxy.state = state;
        if (state.icon == NULLHANDLE) proxy.state.icon = icon;
        if (!state.minimized) proxy.hiddenOnRequest = false;
    }
    if (entryChanged && proxy.entry != NULLHANDLE) {
        const SWCNTRL entry = EntryOf(frame, state);
        WinChangeSwitchEntry(proxy.entry, &entry);
    }
}

void ProxyFrames::DoRemove(ClientId id) {
    HWND frame;
    {
        std::lock_guard lock(mutex_);
        const auto it = proxies_.find(id);
        if (it == proxies_.end()) return;
        frame = it->second.frame;
        proxies_.erase(it);
    }
    WinDestroyWindow(frame);  // its switch entry goes with it
}

// The proxies keep below our own windows, in the foreign system's order among themselves.
void ProxyFrames::DoRestack(const std::vector<ClientId>& bottomToTop) {
    stacking_ = bottomToTop;
    for (auto id = bottomToTop.rbegin(); id != bottomToTop.rend(); ++id) {
        if (const HWND frame = ProxyOf(*id)) WinSetWindowPos(frame, HWND_BOTTOM, 0, 0, 0, 0, SWP_ZORDER);
    }
}

void ProxyFrames::DoActivate(ClientId id) {
    const HWND frame = ProxyOf(id);
    if (frame == NULLHANDLE) return;
    WinSetActiveWindow(HWND_DESKTOP, frame);
    DoRestack(std::vector<ClientId>(stacking_));  // activation raised it above our own windows
}

void ProxyFrames::DestroyProxies() {
    std::map<ClientId, Proxy> proxies;
    {
        std::lock_guard lock(mutex_);
        proxies.swap(proxies_);
    }
    for (const auto& [id, proxy] : proxies) WinDestroyWindow(proxy.frame);
}

}  // namespace platform::shell
