// The benchmark's headless sway: its output set to the benchmark's size and refresh rate, the clients'
// toplevels floating (each at its own small size, in the middle of the screen, none over the bottom
// band), and the socket path for the benchmark's own connections.
#pragma once

#include <string>

#include "SwaySession.h"

inline constexpr int kOutputWidth = 1280;
inline constexpr int kOutputHeight = 1024;
// A frame every millisecond: a change waits at most that long for the output's next frame, so that the
// figures show the bar's own time rather than the wait for a 60 Hz frame.
inline constexpr int kRefreshHz = 1000;
inline constexpr char kClientAppId[] = "bench-client";

// Sets the output and the clients' rule; false (with `why`) when sway refuses either.
bool PrepareCompositor(const SwaySession& sway, std::string& why);
// The path of the compositor's socket.
std::string SocketPath(const SwaySession& sway);
