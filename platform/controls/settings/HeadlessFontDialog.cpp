#include "controls/settings/HeadlessFontDialog.h"

#include <deque>
#include <mutex>

#include "platform/win_dialogs.h"

namespace platform::controls {

namespace {

std::mutex gMutex;
std::vector<sim::FontDialogRecord> gRecords;
std::deque<sim::FontDialogAnswer> gAnswers;

}  // namespace

sim::FontDialogAnswer AnswerHeadlessFontDialog(const sim::FontDialogRecord& record) {
    std::lock_guard lock(gMutex);
    gRecords.push_back(record);
    if (gAnswers.empty())
        return sim::FontDialogAnswer{DID_OK, record.family, record.pointSize, record.selection};
    sim::FontDialogAnswer answer = gAnswers.front();
    gAnswers.pop_front();
    return answer;
}

}  // namespace platform::controls

namespace platform::sim {

std::vector<FontDialogRecord> FontDialogs() {
    std::lock_guard lock(controls::gMutex);
    return controls::gRecords;
}

void ClearFontDialogs() {
    std::lock_guard lock(controls::gMutex);
    controls::gRecords.clear();
    controls::gAnswers.clear();
}

void QueueFontDialogAnswer(const FontDialogAnswer& answer) {
    std::lock_guard lock(controls::gMutex);
    controls::gAnswers.push_back(answer);
}

}  // namespace platform::sim
