#include "win/ScreenNotes.h"

namespace platform::win {

void NoteWindowChange(WindowManager& wm, Window* w, ScreenChange change) {
    if (w->parent != wm.desktop) {
        NoteScreenChange(w->handle, change);
        return;
    }
    const bool showing = wm.IsShowing(w);
    w->everShown = w->everShown || showing;
    const bool unseen = !showing && !w->everShown && w->owner != NULLHANDLE;
    NoteScreenChange(w->handle, unseen ? ScreenChange::Unseen : change);
}

}  // namespace platform::win
