// The base of every object that owns one window of DRAVLEN's own classes (the bar, the location indicator,
// the flyovers). The class procedure of each registered class is GenericWindowProc: it ties the window to its
// object through window word 0 at WM_CREATE and hands every message to the object's WindowProc. The window
// stays where the object put it (DefaultProc undoes any other move), and deleting the object destroys it.
#pragma once

#include "foundation/HeapObject.h"
#include "platform/win.h"

class WindowObject : public HeapObject {
  public:
    WindowObject();
    // Runs after the derived destructors: messages that arrive while the window is destroyed reach only
    // DefaultProc. Destroys the window if it still exists.
    virtual ~WindowObject();

    WindowObject(const WindowObject&) = delete;
    WindowObject& operator=(const WindowObject&) = delete;

    // The object's message handling; derived classes end with DefaultProc for what they do not handle.
    virtual MRESULT WindowProc(ULONG msg, MPARAM mp1, MPARAM mp2);

    HWND Window() const { return hwnd; }

    // WinSetWindowPos at the top of the z-order; with SWP_MOVE the new place becomes the one to keep.
    BOOL SetPosition(LONG x, LONG y, LONG cx, LONG cy, ULONG fl);
    void Hide();
    void ShowOnTop();
    BOOL Post(ULONG msg, MPARAM mp1, MPARAM mp2);
    MRESULT Send(ULONG msg, MPARAM mp1, MPARAM mp2);

  protected:
    // Registers a class for this process with GenericWindowProc, CS_MOVENOTIFY added to `style`, and room
    // for the object pointer added to `cbExtra`.
    BOOL RegisterClass(PCSZ className, ULONG style, ULONG cbExtra);
    // Creates this object's window; the window's first message, WM_CREATE, links it to the object.
    HWND CreateWindow(HWND parent, PCSZ className, PCSZ text, ULONG style, LONG x, LONG y, LONG cx, LONG cy,
                      HWND owner, HWND insertBehind, ULONG id);

    // Base processing: keeps the window at xPos, yPos; everything else goes to WinDefWindowProc.
    MRESULT DefaultProc(ULONG msg, MPARAM mp1, MPARAM mp2);

    HWND hwnd;  // the object's window; 0 until created
    HAB hab;    // anchor block of the thread that made the object
    LONG xPos;  // where the object last placed its window, in the parent's coordinates
    LONG yPos;

  private:
    static MRESULT GenericWindowProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
    MRESULT KeepPosition();
};
