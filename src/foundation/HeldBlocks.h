// Which thread holds each allocation of the guarded heap. A failure on the bar thread abandons the frames
// it was running, and with them blocks that no object owns any more; once the thread has deleted its bar
// and released PM, it releases what it still holds in one go, so that each failure does not leak.
#pragma once

// The heap's own calls: an allocation made by the calling thread, and one given back (by any thread).
void NoteBlockHeld(void* allocation);
void NoteBlockGiven(void* allocation);

// Releases every allocation that the calling thread made and that was not given back.
void ReleaseBlocksHeldByThisThread();
