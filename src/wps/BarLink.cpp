/*
 * Lets the bar thread create its bar without knowing BarWindow.
 */
#include "wps/BarLink.h"

#include "bar/BarWindow.h"

WindowObject* NewBarWindow(HMODULE hmodResources, HWND hwndAgent) {
    return new BarWindow(hmodResources, hwndAgent);
}
