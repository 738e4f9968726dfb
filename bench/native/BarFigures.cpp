#include "BarFigures.h"

#include <algorithm>
#include <chrono>
#include <thread>

Spread SpreadOf(std::vector<double> samples) {
    if (samples.empty()) return {};
    std::sort(samples.begin(), samples.end());
    const std::size_t middle = samples.size() / 2;
    const double median =
        samples.size() % 2 == 1 ? samples[middle] : (samples[middle - 1] + samples[middle]) / 2;
    return Spread{samples.front(), median, samples.back()};
}

void MeasureIdle(pid_t pid, int seconds, BarFigures& figures) {
    const long long ticksBefore = CpuTicks(pid);
    const long long switchesBefore = ContextSwitches(pid);
    std::this_thread::sleep_for(std::chrono::seconds(seconds));
    const long long ticksAfter = CpuTicks(pid);
    const long long switchesAfter = ContextSwitches(pid);
    figures.idleSeconds = seconds;
    figures.ticksPerSecond = TicksPerSecond();
    if (ticksBefore >= 0 && ticksAfter >= 0) figures.idleTicks = ticksAfter - ticksBefore;
    if (switchesBefore >= 0 && switchesAfter >= 0) figures.idleSwitches = switchesAfter - switchesBefore;
}
