// The proxy frames of a foreign window system's clients, owned by a shell thread of their own, each with a
// switch-list entry. The foreign system's watcher (any thread) reports clients with Update and Remove,
// their stacking with Restack and the active one with Activate; the calls are carried out on the proxies'
// thread, inside a MirrorForeignState scope. Position calls of other threads on a proxy come to
// RequestPosition and become requests to the foreign system; a proxy's class name is its client's.
#pragma once

#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "platform/dos.h"
#include "platform/win.h"
#include "platform/win_foreign.h"
#include "shell/ClientState.h"

namespace platform::shell {

class ProxyFrames final : public win::ForeignWindow {
  public:
    explicit ProxyFrames(ClientRequests& requests);
    ~ProxyFrames() override;
    ProxyFrames(const ProxyFrames&) = delete;
    ProxyFrames& operator=(const ProxyFrames&) = delete;

    // Starts the proxies' thread; false when it could not make its windows.
    bool Start();
    // Destroys every proxy (their entries go with them) and ends the thread.
    void Stop();

    // Adds the client's proxy and entry, or brings them up to date; takes the state's icon.
    void Update(const ClientState& state);
    void Remove(ClientId id);
    // The clients from the bottom of the stacking order to its top.
    void Restack(const std::vector<ClientId>& bottomToTop);
    // The client the foreign system made active (0: none of them).
    void Activate(ClientId id);

    HWND ProxyOf(ClientId id) const;
    std::vector<ClientId> Clients() const;

    bool RequestPosition(HWND hwnd, HWND hwndInsertBehind, ULONG fl) override;
    std::string ClassName(HWND hwnd) const override;

  private:
    struct Proxy {
        HWND frame = NULLHANDLE;
        HSWITCH entry = NULLHANDLE;
        ClientState state;
        bool hiddenOnRequest = false;  // iconified because SWP_HIDE asked for it: shown as hidden
    };

    static void ThreadMain(THREADARG self);
    static MRESULT OwnerProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
    void Run();
    static void RunMessageLoop(HAB hab);
    MRESULT Carry(ULONG msg, MPARAM mp1);
    void DoUpdate(const ClientState& state);
    void DoRemove(ClientId id);
    void DoRestack(const std::vector<ClientId>& bottomToTop);
    void DoActivate(ClientId id);
    void DestroyProxies();
    void Mirror(Proxy& proxy, const ClientState& state);
    void Send(ULONG msg, MPARAM mp1) const;

    ClientRequests& requests_;
    mutable std::mutex mutex_;  // guards proxies_ (read by RequestPosition on other threads)
    std::map<ClientId, Proxy> proxies_;
    std::vector<ClientId> stacking_;  // as last reported, bottom first; the proxies' thread's own
    TID thread_ = 0;
    HEV ready_ = NULLHANDLE;
    HMQ queue_ = NULLHANDLE;
    HWND owner_ = NULLHANDLE;
};

}  // namespace platform::shell
