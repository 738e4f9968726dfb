#include "controls/HeadlessMessageBoxes.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <deque>
#include <mutex>

#include "controls/MessageBoxButtons.h"
#include "platform/sim_msgbox.h"
#include "platform/win_msgbox.h"

namespace platform::controls {

namespace {

struct Policy {
    std::mutex mutex;
    std::vector<sim::MessageBoxRecord> shown;
    std::deque<ULONG> answers;
    bool echo = true;
    std::atomic<bool> screenShown = false;
};

Policy& ThePolicy() {
    static Policy policy;
    return policy;
}

// A queued answer counts only if the box has that button; otherwise the box takes its default.
ULONG TakeAnswer(Policy& policy, ULONG flStyle) {
    ULONG fallback = MessageBoxDefaultAnswer(flStyle);
    if (policy.answers.empty()) return fallback;
    ULONG answer = policy.answers.front();
    policy.answers.pop_front();
    auto buttons = MessageBoxButtons(flStyle);
    return std::find(buttons.begin(), buttons.end(), answer) != buttons.end() ? answer : fallback;
}

}  // namespace

ULONG ShowHeadlessMessageBox(HWND hwndParent, HWND hwndOwner, PCSZ pszText, PCSZ pszCaption, ULONG idWindow,
                             ULONG flStyle) {
    Policy& policy = ThePolicy();
    std::lock_guard lock(policy.mutex);
    sim::MessageBoxRecord record{
        pszCaption ? pszCaption : "Error", pszText ? pszText : "", flStyle, hwndParent, hwndOwner, idWindow};
    if (policy.echo) {
        std::string text = record.text;
        std::replace(text.begin(), text.end(), '\r', '\n');
        std::fprintf(stderr, "[message box] %s: %s\n", record.caption.c_str(), text.c_str());
    }
    policy.shown.push_back(std::move(record));
    return TakeAnswer(policy, flStyle);
}

}  // namespace platform::controls

namespace platform::sim {

std::vector<MessageBoxRecord> MessageBoxes() {
    auto& policy = controls::ThePolicy();
    std::lock_guard lock(policy.mutex);
    return policy.shown;
}

void ClearMessageBoxes() {
    auto& policy = controls::ThePolicy();
    std::lock_guard lock(policy.mutex);
    policy.shown.clear();
    policy.answers.clear();
}

void QueueMessageBoxAnswer(ULONG mbid) {
    auto& policy = controls::ThePolicy();
    std::lock_guard lock(policy.mutex);
    policy.answers.push_back(mbid);
}

void SetScreenShown(bool shown) {
    controls::ThePolicy().screenShown = shown;
}

bool ScreenShown() {
    return controls::ThePolicy().screenShown;
}

void EchoMessageBoxes(bool on) {
    auto& policy = controls::ThePolicy();
    std::lock_guard lock(policy.mutex);
    policy.echo = on;
}

}  // namespace platform::sim
