#include "BarProcess.h"

namespace {

// A bar that does not stop within this time is killed.
constexpr int kStopTimeoutMs = 15000;

}  // namespace

void BarProcess::Stop() {
    if (!process_) return;
    process_->Terminate();
    process_->ReadToEnd(kStopTimeoutMs);
    process_.reset();
}
