// The atoms native mode reads and sends, interned in one round trip.
#pragma once

#include <X11/Xlib.h>

namespace platform::native {

struct Atoms {
    explicit Atoms(Display* display);

    Atom netSupported;
    Atom netClientList;
    Atom netClientListStacking;
    Atom netActiveWindow;
    Atom netCloseWindow;
    Atom netWmName;
    Atom netWmIcon;
    Atom netWmPid;
    Atom netWmState;
    Atom netWmStateHidden;
    Atom netWmStateMaximizedVert;
    Atom netWmStateMaximizedHorz;
    Atom netWmStateSkipTaskbar;
    Atom netWmWindowType;
    Atom netWmWindowTypeDock;
    Atom netWmWindowTypeDesktop;
    Atom netWmWindowTypeToolbar;
    Atom netWmWindowTypeMenu;
    Atom netWmWindowTypeSplash;
    Atom utf8String;
    Atom wmName;
    Atom wmState;
    Atom wmProtocols;
    Atom wmDeleteWindow;
    Atom dravlenOwn;  // set on our own X windows, which are never proxies
};

}  // namespace platform::native
