// Out of memory at every allocation of a whole bar cycle: one run counts the guarded heap's allocations,
// then one run per allocation makes that one find no memory. Each failing run must end with exactly one
// out-of-memory box, DRAVHOOK's hooks removed, the object closed, and the bar able to open again. The
// short form tries every allocation up to a stride that keeps the run short; with DRAVLEN_STRESS=1 in the
// environment it tries each one.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "BarCycle.h"
#include "DesktopWithBar.h"
#include "RunsToTry.h"
#include "foundation/AllocationCountdown.h"
#include "hook/HookShared.h"
#include "platform/sim_msgbox.h"
#include "wps/ProcessWords.h"

namespace {

constexpr ULONG kPrograms = 50;
constexpr char kOutOfMemoryBox[] = "Dravlen|The dravlen thread has terminated due to an out of memory error.";

// What is wrong after a run in which allocation `failing` found no memory; empty when every promise held.
std::string CheckRun(DesktopWithBar& desktop, ULONG failing) {
    const std::string run = "allocation " + std::to_string(failing) + ": ";
    const auto boxes = ShownBoxes();
    if (boxes != std::vector<std::string>{kOutOfMemoryBox})
        return run + std::to_string(boxes.size()) + " boxes" + (boxes.empty() ? "" : ", first " + boxes[0]);
    if (SharedHookState().fInputHookSet) return run + "the hooks stayed installed";
    if (desktop.ViewOpen() || desktop.ShownOpen() || fBarRunning) return run + "the object stayed open";
    platform::sim::ClearMessageBoxes();
    if (!desktop.Open()) return run + "the bar did not open again";
    desktop.Close();
    if (!ShownBoxes().empty()) return run + "opening again showed " + ShownBoxes()[0];
    return "";
}

TEST(OutOfMemory, EveryAllocationOfABarCycleFailsIntoOneReport) {
    DesktopWithBar desktop(kPrograms);
    StartAllocationCountdown(0);
    ASSERT_TRUE(RunBarCycle(desktop)) << "the cycle runs whole without a failure";
    ASSERT_TRUE(ShownBoxes().empty()) << ShownBoxes()[0];
    const ULONG allocations = AllocationsCounted();
    ASSERT_GT(allocations, kPrograms);

    const RunsToTry runs(allocations);
    std::vector<std::string> failures;
    for (ULONG failing = 1; failing <= allocations; failing += runs.stride) {
        platform::sim::ClearMessageBoxes();
        StartAllocationCountdown(failing);
        const bool whole = RunBarCycle(desktop);
        const ULONG reached = AllocationsCounted();
        StartAllocationCountdown(0);
        desktop.Close();
        std::string fault = whole || reached < failing
                                ? "allocation " + std::to_string(failing) + ": the cycle stopped after " +
                                      std::to_string(reached) + " allocations without a failure"
                                : CheckRun(desktop, failing);
        if (!fault.empty()) failures.push_back(fault);
    }
    std::printf("out of memory: %lu allocations in a cycle, %lu runs (every %lu), %zu failures\n",
                static_cast<unsigned long>(allocations), static_cast<unsigned long>(runs.Count()),
                static_cast<unsigned long>(runs.stride), failures.size());
    for (const auto& fault : failures) ADD_FAILURE() << fault;
}

}  // namespace
