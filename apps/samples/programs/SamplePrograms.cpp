#include <array>
#include <cstring>

#include "SampleDescription.h"
#include "pngCommand.h"
#include "pngEditor.h"
#include "pngForums.h"
#include "pngMessage.h"

namespace samples {
namespace {

constexpr std::array<SampleDescription, 5> kSamples{{
    {"editor",
     "SampleEditor",
     "Editor - notes.txt",
     {130, 380, 590, 700},
     true,
     true,
     "Things to try:\n- touch the bottom edge of the screen\n- rest on a button to see its title\n"
     "- Ctrl+Alt+. and Ctrl+Alt+, cycle through the programs\n\nType here: ",
     pngEditor},
    {"command",
     "SampleCommand",
     "Command Window",
     {330, 240, 830, 560},
     true,
     true,
     "Command interpreter\n\n[C:\\] ",
     pngCommand},
    {"seamless",
     "SeamlessClass",
     "Seamless: Write - LETTER.WRI",
     {600, 420, 1000, 720},
     true,
     false,
     "A seamless program: its icon comes from the program file.",
     {},
     "write.exe"},
    {"gcp-message",
     "READMSG",
     "Golden CommPass - Message",
     {130, 100, 560, 340},
     false,
     false,
     "From: Sysop\nSubject: Welcome\n\nThis reader window has no Window List entry;\nthe bar gives it a "
     "button.",
     pngMessage},
    {"gcp-forums",
     "GCP_Listbox",
     "Golden CommPass - Forums",
     {640, 80, 990, 330},
     false,
     false,
     "OS2USER\nOS2DEV\nDRAVLEN\nGENERAL",
     pngForums},
}};

}  // namespace

std::span<const SampleDescription> SamplePrograms() {
    return kSamples;
}

const SampleDescription* FindSample(const char* name) {
    for (const SampleDescription& sample : kSamples)
        if (std::strcmp(sample.name, name) == 0) return &sample;
    return nullptr;
}

}  // namespace samples
