// A bar that writes its settings over and over, for the killed-writer test: with the profile given as its
// argument and a first generation number, it opens the bar, sets generation g's values in the live bar
// (see SettingsGeneration.h), says "writing g" and closes the view, whose bar writes every setting as it
// is deleted; then "written g", and on to g + 1, until it is killed.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "DesktopWithBar.h"
#include "SettingsGeneration.h"
#include "bar/BarWindow.h"
#include "platform/win.h"
#include "platform/win_constants.h"

int main(int argc, char** argv) {
    if (argc != 3) return 2;
    DesktopWithBar desktop(2, argv[1]);
    for (ULONG generation = std::strtoul(argv[2], nullptr, 10);; ++generation) {
        if (!desktop.Open()) return 3;
        auto* bar = static_cast<BarWindow*>(WinQueryWindowPtr(desktop.Bar(), QWL_USER));
        const SettingsGeneration values = SettingsGeneration::Of(generation);
        bar->settings.taskListLocation = values.taskListLocation;
        bar->settings.useMiniIcon = values.useMiniIcon;
        bar->settings.delayTime = values.delayTime;
        std::printf("writing %lu\n", static_cast<unsigned long>(generation));
        std::fflush(stdout);
        desktop.Close();
        std::printf("written %lu\n", static_cast<unsigned long>(generation));
        std::fflush(stdout);
    }
}
