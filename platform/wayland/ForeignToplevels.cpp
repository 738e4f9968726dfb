#include "wayland/ForeignToplevels.h"

#include <algorithm>
#include <cstring>
#include <span>

#include "platform/win.h"
#include "platform/win_menus.h"
#include "shell/AppIcons.h"
#include "wayland/LayerSurface.h"

namespace platform::wayland {
namespace {

bool MenuHasFocus() {
    char className[8] = "";
    const HWND focus = WinQueryFocus(HWND_DESKTOP);
    return focus != NULLHANDLE && WinQueryClassName(focus, sizeof className, className) > 0 &&
           std::strcmp(className, WC_MENU) == 0;
}

void Ignore() {}

}  // namespace

const zwlr_foreign_toplevel_manager_v1_listener ForeignToplevels::kManagerListener = {
    .toplevel = OnToplevel,
    .finished = [](void*, zwlr_foreign_toplevel_manager_v1*) { Ignore(); },
};

const zwlr_foreign_toplevel_handle_v1_listener ForeignToplevels::kHandleListener = {
    .title = [](void* data, zwlr_foreign_toplevel_handle_v1*,
                const char* title) { static_cast<Toplevel*>(data)->state.title = title; },
    .app_id = [](void* data, zwlr_foreign_toplevel_handle_v1*,
                 const char* appId) { static_cast<Toplevel*>(data)->state.className = appId; },
    .output_enter = [](void* data, zwlr_foreign_toplevel_handle_v1*,
                       wl_output* output) { OnOutput(data, output, true); },
    .output_leave = [](void* data, zwlr_foreign_toplevel_handle_v1*,
                       wl_output* output) { OnOutput(data, output, false); },
    .state = OnState,
    .done = OnDone,
    .closed = OnClosed,
    .parent = [](void*, zwlr_foreign_toplevel_handle_v1*, zwlr_foreign_toplevel_handle_v1*) { Ignore(); },
};

ForeignToplevels::ForeignToplevels(Globals& globals, std::function<void()> wake, bool onBarOutputOnly)
    : globals_(globals), wake_(std::move(wake)), onBarOutputOnly_(onBarOutputOnly), proxies_(*this) {}

ForeignToplevels::~ForeignToplevels() {
    Stop();
}

bool ForeignToplevels::Start() {
    if (!proxies_.Start()) return false;
    zwlr_foreign_toplevel_manager_v1_add_listener(globals_.BindToplevels(), &kManagerListener, this);
    return true;
}

void ForeignToplevels::Stop() {
    proxies_.Stop();
    stopped_ = true;
    for (auto& [id, toplevel] : toplevels_) zwlr_foreign_toplevel_handle_v1_destroy(toplevel->handle);
    toplevels_.clear();
}

void ForeignToplevels::OnToplevel(void* data, zwlr_foreign_toplevel_manager_v1*,
                                  zwlr_foreign_toplevel_handle_v1* handle) {
    auto& self = *static_cast<ForeignToplevels*>(data);
    if (self.stopped_) {
        zwlr_foreign_toplevel_handle_v1_destroy(handle);
        return;
    }
    auto toplevel = std::make_unique<Toplevel>();
    toplevel->owner = &self;
    toplevel->handle = handle;
    toplevel->state.id = self.nextId_++;
    zwlr_foreign_toplevel_handle_v1_add_listener(handle, &kHandleListener, toplevel.get());
    self.toplevels_[toplevel->state.id] = std::move(toplevel);
}

void ForeignToplevels::OnState(void* data, zwlr_foreign_toplevel_handle_v1*, wl_array* states) {
    auto& toplevel = *static_cast<Toplevel*>(data);
    const std::span<const uint32_t> list(static_cast<const uint32_t*>(states->data),
                                         states->size / sizeof(uint32_t));
    const auto has = [&](uint32_t state) { return std::find(list.begin(), list.end(), state) != list.end(); };
    toplevel.state.minimized = has(ZWLR_FOREIGN_TOPLEVEL_HANDLE_V1_STATE_MINIMIZED);
    toplevel.state.maximized = has(ZWLR_FOREIGN_TOPLEVEL_HANDLE_V1_STATE_MAXIMIZED);
    toplevel.activated = has(ZWLR_FOREIGN_TOPLEVEL_HANDLE_V1_STATE_ACTIVATED);
}

// The output is known by its registry name: a wl_output of an output that went is never compared.
void ForeignToplevels::OnOutput(void* data, wl_output* output, bool entered) {
    auto& toplevel = *static_cast<Toplevel*>(data);
    const auto& outputs = toplevel.owner->globals_.outputs;
    const auto it = std::find_if(outputs.begin(), outputs.end(),
                                 [output](const std::unique_ptr<Output>& o) { return o->output == output; });
    if (it == outputs.end()) return;
    std::erase(toplevel.outputs, (*it)->name);
    if (entered) toplevel.outputs.push_back((*it)->name);
}

void ForeignToplevels::OnDone(void* data, zwlr_foreign_toplevel_handle_v1*) {
    auto& toplevel = *static_cast<Toplevel*>(data);
    toplevel.described = true;
    toplevel.owner->Follow(toplevel);
}

void ForeignToplevels::FollowOutput(std::uint32_t name) {
    barOutput_ = name;
    for (auto& [id, toplevel] : toplevels_)
        if (toplevel->described) Follow(*toplevel);
}

// Our own dialogs are toplevels of the compositor too: they are windows of ours, never proxies.
bool ForeignToplevels::Listed(const Toplevel& toplevel) const {
    if (toplevel.state.className == kOwnAppId) return false;
    if (!onBarOutputOnly_ || toplevel.outputs.empty()) return true;
    return std::find(toplevel.outputs.begin(), toplevel.outputs.end(), barOutput_) != toplevel.outputs.end();
}

void ForeignToplevels::Follow(Toplevel& toplevel) {
    if (Listed(toplevel))
        Report(toplevel);
    else if (toplevel.reported)
        Unlist(toplevel);
}

void ForeignToplevels::Unlist(Toplevel& toplevel) {
    std::erase(stacking_, toplevel.state.id);
    proxies_.Remove(toplevel.state.id);
    toplevel.reported = toplevel.reportedActivated = false;
}

void ForeignToplevels::OnClosed(void* data, zwlr_foreign_toplevel_handle_v1* handle) {
    auto& toplevel = *static_cast<Toplevel*>(data);
    ForeignToplevels& self = *toplevel.owner;
    const shell::ClientId id = toplevel.state.id;
    zwlr_foreign_toplevel_handle_v1_destroy(handle);
    std::erase(self.stacking_, id);
    self.proxies_.Remove(id);
    self.toplevels_.erase(id);
}

// The icon comes from the app id, looked up again only when that changes; the proxy takes it over.
void ForeignToplevels::Report(Toplevel& toplevel) {
    shell::ClientState state = toplevel.state;
    if (!toplevel.reported || state.className != toplevel.iconAppId) {
        state.icon = shell::AppIcon(state.className);
        toplevel.iconAppId = state.className;
    }
    proxies_.Update(state);
    if (!toplevel.reported || toplevel.activated) RaiseToTop(toplevel.state.id);
    toplevel.reported = true;
    // The compositor says "done" again for other changes (sway, at each of the client's commits): the
    // activation it repeats must not take the focus from an open menu of ours, which would close it.
    const bool becameActive = toplevel.activated && !toplevel.reportedActivated;
    toplevel.reportedActivated = toplevel.activated;
    if (toplevel.activated && (becameActive || !MenuHasFocus())) proxies_.Activate(toplevel.state.id);
}

void ForeignToplevels::RaiseToTop(shell::ClientId id) {
    if (!stacking_.empty() && stacking_.back() == id) return;
    std::erase(stacking_, id);
    stacking_.push_back(id);
    proxies_.Restack(stacking_);
}

void ForeignToplevels::Ask(shell::ClientId id, Request request) {
    {
        const std::lock_guard lock(mutex_);
        asked_.emplace_back(id, std::move(request));
    }
    wake_();
}

void ForeignToplevels::Perform() {
    std::vector<std::pair<shell::ClientId, Request>> asked;
    {
        const std::lock_guard lock(mutex_);
        asked.swap(asked_);
    }
    for (auto& [id, request] : asked) {
        const auto it = toplevels_.find(id);
        if (it != toplevels_.end()) request(it->second->handle);
    }
}

void ForeignToplevels::Activate(shell::ClientId id) {
    wl_seat* seat = globals_.seat;
    Ask(id, [seat](zwlr_foreign_toplevel_handle_v1* handle) {
        zwlr_foreign_toplevel_handle_v1_unset_minimized(handle);
        zwlr_foreign_toplevel_handle_v1_activate(handle, seat);
    });
}

void ForeignToplevels::Iconify(shell::ClientId id) {
    Ask(id, zwlr_foreign_toplevel_handle_v1_set_minimized);
}

void ForeignToplevels::Maximize(shell::ClientId id, bool maximized) {
    Ask(id, maximized ? zwlr_foreign_toplevel_handle_v1_set_maximized
                      : zwlr_foreign_toplevel_handle_v1_unset_maximized);
}

void ForeignToplevels::Close(shell::ClientId id) {
    Ask(id, zwlr_foreign_toplevel_handle_v1_close);
}

}  // namespace platform::wayland
