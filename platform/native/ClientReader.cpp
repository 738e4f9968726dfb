#include "native/ClientReader.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <unistd.h>

#include <algorithm>

#include "native/NetWmIcon.h"
#include "native/Properties.h"
#include "native/ScreenArea.h"
#include "native/TextProperty.h"
#include "native/WmHintsIcon.h"
#include "platform/shl.h"

namespace platform::native {
namespace {

// A title is cut to what a switch entry holds, at a whole character, once it is UTF-8. It is read only so
// far (a 1 MB title costs no more than a short one), though beyond what the entry shows: compound text
// spends escape sequences and up to four bytes on a character.
constexpr std::size_t kTitleBytes = MAXNAMEL + 3;
constexpr long kTitleReadBytes = 16 * kTitleBytes;
// Enough for 256 x 256, 48 x 48, 32 x 32 and 16 x 16 images and their sizes.
constexpr long kIconItems = 256 * 256 + 48 * 48 + 32 * 32 + 16 * 16 + 8;
constexpr long kListItems = 64;
// WM_CLASS holds the instance and the class, each ended by a zero byte; longer ones are cut.
constexpr long kClassReadBytes = 256;
constexpr unsigned long kIconicState = 3;

bool IsContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

bool Contains(const std::vector<unsigned long>& items, Atom atom) {
    return std::find(items.begin(), items.end(), atom) != items.end();
}

}  // namespace

std::string ClipUtf8(const std::string& text, std::size_t maxBytes) {
    if (text.size() <= maxBytes) return text;
    std::size_t end = maxBytes;
    while (end > 0 && IsContinuationByte(text[end])) --end;
    return text.substr(0, end);
}

ClientReader::ClientReader(Display* display, const Atoms& atoms) : display_(display), atoms_(atoms) {}

bool ClientReader::IsOwn(Window window) const {
    const auto owner = ReadCardinals(display_, window, atoms_.dravlenOwn, XA_CARDINAL, 1);
    return owner && !owner->empty() && owner->front() == static_cast<unsigned long>(getpid());
}

bool ClientReader::Listable(Window window) const {
    const auto types = ReadCardinals(display_, window, atoms_.netWmWindowType, XA_ATOM, kListItems);
    for (Atom unlisted :
         {atoms_.netWmWindowTypeDock, atoms_.netWmWindowTypeDesktop, atoms_.netWmWindowTypeToolbar,
          atoms_.netWmWindowTypeMenu, atoms_.netWmWindowTypeSplash}) {
        if (types && Contains(*types, unlisted)) return false;
    }
    const auto states = ReadCardinals(display_, window, atoms_.netWmState, XA_ATOM, kListItems);
    return !(states && Contains(*states, atoms_.netWmStateSkipTaskbar));
}

std::optional<shell::ClientState> ClientReader::Read(Window window, bool withIcon) const {
    shell::ClientState state;
    state.id = window;
    if (!Geometry(window, state.rect)) return std::nullopt;
    state.title = Title(window);
    state.className = ClassName(window);
    State(window, state);
    if (const auto pid = ReadCardinals(display_, window, atoms_.netWmPid, XA_CARDINAL, 1);
        pid && !pid->empty())
        state.process = static_cast<PID>(pid->front());
    if (withIcon) state.icon = Icon(window);
    return state;
}

// _NET_WM_ICON, else the pixmap of WM_HINTS; without either the proxy keeps the generic icon.
HPOINTER ClientReader::Icon(Window window) const {
    if (const auto icon = ReadCardinals(display_, window, atoms_.netWmIcon, XA_CARDINAL, kIconItems)) {
        if (const HPOINTER made = IconFromNetWmIcon(*icon)) return made;
    }
    return IconFromWmHints(display_, window);
}

// _NET_WM_NAME, else WM_NAME, else (a client that names only its icon) WM_ICON_NAME.
std::string ClientReader::Title(Window window) const {
    auto title = ReadText(display_, window, atoms_.netWmName, atoms_.utf8String, kTitleReadBytes);
    for (const Atom name : {XA_WM_NAME, XA_WM_ICON_NAME}) {
        if (title) break;
        if (const auto text = ReadTypedText(display_, window, name, kTitleReadBytes))
            title = TextAsUtf8(display_, *text, atoms_.utf8String);
    }
    return title ? ClipUtf8(*title, kTitleBytes) : std::string();
}

std::string ClientReader::ClassName(Window window) const {
    const auto both = ReadText(display_, window, XA_WM_CLASS, XA_STRING, kClassReadBytes);
    if (!both) return {};
    const std::size_t end = both->find('\0');
    if (end == std::string::npos) return {};
    const std::string className = both->substr(end + 1);
    return className.substr(0, className.find('\0'));
}

bool ClientReader::Geometry(Window window, RECTL& rect) const {
    Window root = None, child = None;
    int x = 0, y = 0;
    unsigned int width = 0, height = 0, border = 0, depth = 0;
    if (!XGetGeometry(display_, window, &root, &x, &y, &width, &height, &border, &depth)) return false;
    if (!XTranslateCoordinates(display_, window, root, 0, 0, &x, &y, &child)) return false;
    const LONG cx = LogicalPixels(static_cast<int>(width)), cy = LogicalPixels(static_cast<int>(height));
    const LONG left = ScreenXOf(x), bottom = ScreenYOf(y, cy);
    rect = RECTL{left, bottom, left + cx, bottom + cy};
    return true;
}

void ClientReader::State(Window window, shell::ClientState& state) const {
    if (const auto states = ReadCardinals(display_, window, atoms_.netWmState, XA_ATOM, kListItems)) {
        state.minimized = Contains(*states, atoms_.netWmStateHidden);
        state.maximized = Contains(*states, atoms_.netWmStateMaximizedVert) &&
                          Contains(*states, atoms_.netWmStateMaximizedHorz);
    }
    if (const auto wmState = ReadCardinals(display_, window, atoms_.wmState, atoms_.wmState, 1);
        wmState && !wmState->empty() && wmState->front() == kIconicState) {
        state.minimized = true;
    }
}

}  // namespace platform::native
