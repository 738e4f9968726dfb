// What a test sees of a native bar on a real X display, read from the server as any client could: our
// shown override-redirect windows thicker than the indicator line, pixels on the screen, and windows by name;
// and the pointer moved with XTest; and whether the bar wrote its settings into its profile.
#pragma once

#include <X11/Xlib.h>

#include <optional>
#include <string>
#include <vector>

struct ScreenArea {
    int x = 0, y = 0, width = 0, height = 0;
    bool Contains(int px, int py) const { return px >= x && px < x + width && py >= y && py < y + height; }
};

// The bar's task buttons sit after its left arrow, one button width apart.
inline constexpr int kFirstButtonCentre = 60;
inline constexpr int kButtonPitch = 40;

// The shown override-redirect top-level windows thicker than the indicator line.
std::vector<ScreenArea> ShownPanels(Display* peer);
// The shown panel that covers the screen point (x, y): the bar once it shows at that edge or corner.
std::optional<ScreenArea> PanelAt(Display* peer, int x, int y);
// Whether something is drawn at (x, y) of the screen: the bar's buttons are, its empty part and the bare
// root are black.
bool DrawnAt(Display* peer, int x, int y);
// Whether a top-level window, or a child of one (a window manager's frame holds the client), is named
// `name`.
bool WindowNamed(Display* peer, const std::string& name);
void MovePointer(Display* peer, int x, int y);

// Whether the profile file holds the bar's location setting, which the bar writes as it ends.
bool ProfileHoldsBarSettings(const std::string& profileFile);
