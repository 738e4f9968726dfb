// The bar's output as the compositor's outputs come and go: the one chosen while it is there, the first
// one meanwhile, and the platform's screen its logical size.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/win.h"
#include "platform/win_system.h"
#include "wayland/OutputChoice.h"

namespace {

using platform::wayland::Globals;
using platform::wayland::Output;
using platform::wayland::OutputChoice;

std::unique_ptr<Output> MakeOutput(std::uint32_t name, const char* outputName, int width, int height) {
    auto output = std::make_unique<Output>();
    output->name = name;
    output->outputName = outputName;
    output->logicalWidth = width, output->logicalHeight = height;
    return output;
}

struct Step {
    const char* what;
    bool withSecond;  // the second output is there
    bool moved;
    const char* chosen;
    LONG width, height;
};

TEST(OutputChoice, TheChosenOutputWhileItIsThereTheFirstMeanwhile) {
    Globals globals;
    globals.outputs.push_back(MakeOutput(7, "DP-1", 1024, 768));
    OutputChoice choice(globals, "HDMI-A-1");
    const Step steps[] = {
        {"only the first output", false, true, "DP-1", 1024, 768},
        {"nothing changed", false, false, "DP-1", 1024, 768},
        {"the chosen output came", true, true, "HDMI-A-1", 1920, 1080},
        {"the chosen output went", false, true, "DP-1", 1024, 768},
        {"the chosen output came back", true, true, "HDMI-A-1", 1920, 1080},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        std::erase_if(globals.outputs, [](const auto& output) { return output->name == 9; });
        if (step.withSecond) globals.outputs.push_back(MakeOutput(9, "HDMI-A-1", 1920, 1080));
        EXPECT_EQ(choice.Update(), step.moved);
        EXPECT_EQ(choice.MonitorName(), step.chosen);
        EXPECT_EQ(WinQuerySysValue(HWND_DESKTOP, SV_CXSCREEN), step.width);
        EXPECT_EQ(WinQuerySysValue(HWND_DESKTOP, SV_CYSCREEN), step.height);
    }
}

// An output not yet described (no size) is not taken; a new size of the chosen one is a move, but not to
// another output.
TEST(OutputChoice, AnUndescribedOutputIsNotTakenAndANewSizeMovesTheScreen) {
    Globals globals;
    globals.outputs.push_back(MakeOutput(3, "", 0, 0));
    OutputChoice choice(globals, "primary");
    EXPECT_FALSE(choice.Update());
    EXPECT_EQ(choice.Chosen(), 0u);

    globals.outputs.front()->logicalWidth = 800, globals.outputs.front()->logicalHeight = 600;
    EXPECT_TRUE(choice.Update());
    EXPECT_TRUE(choice.OutputChanged());
    EXPECT_EQ(choice.MonitorName(), "output-3");
    globals.outputs.front()->logicalWidth = 1280;
    EXPECT_TRUE(choice.Update());
    EXPECT_FALSE(choice.OutputChanged());
    EXPECT_EQ(WinQuerySysValue(HWND_DESKTOP, SV_CXSCREEN), 1280);
}

}  // namespace
