// A whole bar cycle as a person runs it, on a desktop with the bar's object (DesktopWithBar): open the
// object, show the bar from the bottom edge, rest on a button, open and close the bar's menu, scroll, cycle
// with the hot keys, open the settings notebook and press Ok, hide, shut down. A step that finds the view
// closed (the bar thread ended after a failure) ends the cycle.
#pragma once

#include "DesktopWithBar.h"

// Runs the cycle; true when every step ran with the bar alive and the shutdown closed the view.
bool RunBarCycle(DesktopWithBar& desktop);
