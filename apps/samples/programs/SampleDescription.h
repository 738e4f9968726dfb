// What one sample program shows: a frame with a client window of its own class that shows some text and,
// for the editor and the command window, what the user types.
#pragma once

#include <span>

#include "platform/types.h"

namespace samples {

struct SampleDescription {
    const char* name;         // the name the host and its options use
    const char* clientClass;  // the client window's class
    const char* title;
    RECTL place;                          // the frame: left, bottom, right, top on the screen
    bool inTaskList;                      // gets a switch-list entry (Golden CommPass windows have none)
    bool echoesKeys;                      // typed characters are added to the text
    const char* text;                     // lines separated by '\n'
    std::span<const unsigned char> icon;  // the frame's icon as a PNG image; empty for a seamless program
    // A seamless program's file (in the samples' folder), whose icon lies beside it; null for the others.
    // Its window word 0 names the file, and its switch entry is a windowed DOS program's.
    const char* programFile = nullptr;
};

// The five sample programs: an editor, a command window, a seamless program ("SeamlessClass") and the two
// Golden CommPass window kinds ("READMSG", "GCP_Listbox").
std::span<const SampleDescription> SamplePrograms();
// The sample of that name, or null.
const SampleDescription* FindSample(const char* name);

}  // namespace samples
