// On Wayland no client may grab keys: the compositor binds them, to `dravlen --cycle-forward` and
// `--cycle-backward`. The Keys page of the settings notebook says so, with its key controls disabled. The
// page is the bar's: the host stands in for DRAVHOOK's HookInstall and HookRemove (which the bar calls on
// its own thread) and keeps a send-message hook on the bar thread's queue meanwhile, which changes the page
// each time it is shown.
#pragma once

namespace host {

// Text shown on the Keys page on Wayland.
inline constexpr char kCompositorKeysNote[] =
    "Wayland: bind the keys in the compositor, e.g. sway: bindsym Ctrl+Mod1+period exec dravlen "
    "--cycle-forward";

// Call before the bar loads DRAVHOOK's exports.
void ExplainCompositorKeys();

}  // namespace host
