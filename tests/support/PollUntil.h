// Asks `done` every 20 ms until it holds, for a real-time wait on another process (a compositor, a bar).
#pragma once

#include <chrono>
#include <functional>

// True once `done` holds; false when `timeout` passed first.
bool PollUntil(const std::function<bool()>& done,
               std::chrono::milliseconds timeout = std::chrono::milliseconds(10000));
