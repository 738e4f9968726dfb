#include "native/ClientReader.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <unistd.h>

#include <algorithm>

#include "native/NetWmIcon.h"
#include "native/Properties.h"
#include "native/ScreenArea.h"
#include "native/TextProperty.h"
#include "native/WindowReads.h"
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
// Xlib counts property lengths in 32-bit units.
constexpr long kTitleReadUnits = (kTitleReadBytes + 3) / 4;
constexpr long kClassReadUnits = (kClassReadBytes + 3) / 4;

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
    WindowReads reads(display_, window);
    const std::size_t typesAsked = reads.Ask(atoms_.netWmWindowType, XA_ATOM, kListItems);
    const std::size_t statesAsked = reads.Ask(atoms_.netWmState, XA_ATOM, kListItems);
    const auto types = reads.Cardinals(typesAsked);
    for (Atom unlisted :
         {atoms_.netWmWindowTypeDock, atoms_.netWmWindowTypeDesktop, atoms_.netWmWindowTypeToolbar,
          atoms_.netWmWindowTypeMenu, atoms_.netWmWindowTypeSplash}) {
        if (types && Contains(*types, unlisted)) return false;
    }
    const auto states = reads.Cardinals(statesAsked);
    return !(states && Contains(*states, atoms_.netWmStateSkipTaskbar));
}

// Every property is asked for at once, so that a client costs one round trip (and more only for an icon
// from WM_HINTS).
std::optional<shell::ClientState> ClientReader::Read(Window window, bool withIcon) const {
    WindowReads reads(display_, window);
    reads.AskPlace();
    const TitleReads titles{reads.Ask(atoms_.netWmName, AnyPropertyType, kTitleReadUnits),
                            reads.Ask(XA_WM_NAME, AnyPropertyType, kTitleReadUnits),
                            reads.Ask(XA_WM_ICON_NAME, AnyPropertyType, kTitleReadUnits)};
    const std::size_t classAsked = reads.Ask(XA_WM_CLASS, AnyPropertyType, kClassReadUnits);
    const StateReads states{reads.Ask(atoms_.netWmState, XA_ATOM, kListItems),
                            reads.Ask(atoms_.wmState, atoms_.wmState, 1)};
    const std::size_t pidAsked = reads.Ask(atoms_.netWmPid, XA_CARDINAL, 1);
    const std::size_t iconAsked = withIcon ? reads.Ask(atoms_.netWmIcon, XA_CARDINAL, kIconItems) : 0;

    shell::ClientState state;
    state.id = window;
    const auto place = reads.Place();
    if (!place) return std::nullopt;
    state.rect = RectOf(*place);
    state.title = Title(reads, titles);
    state.className = ClassName(reads.Text(classAsked, kClassReadBytes));
    State(reads, states, state);
    if (const auto pid = reads.Cardinals(pidAsked); pid && !pid->empty())
        state.process = static_cast<PID>(pid->front());
    if (withIcon) state.icon = Icon(window, reads.Cardinals(iconAsked));
    return state;
}

// _NET_WM_ICON, else the pixmap of WM_HINTS; without either the proxy keeps the generic icon.
HPOINTER ClientReader::Icon(Window window, const std::optional<std::vector<unsigned long>>& netWmIcon) const {
    if (netWmIcon) {
        if (const HPOINTER made = IconFromNetWmIcon(*netWmIcon)) return made;
    }
    return IconFromWmHints(display_, window);
}

// _NET_WM_NAME, else WM_NAME, else (a client that names only its icon) WM_ICON_NAME.
std::string ClientReader::Title(WindowReads& reads, const TitleReads& asked) const {
    std::optional<std::string> title;
    if (auto text = reads.Text(asked.netWmName, kTitleReadBytes); text && text->type == atoms_.utf8String)
        title = std::move(text->bytes);
    for (const std::size_t name : {asked.wmName, asked.wmIconName}) {
        if (title) break;
        if (const auto text = reads.Text(name, kTitleReadBytes))
            title = TextAsUtf8(display_, *text, atoms_.utf8String);
    }
    return title ? ClipUtf8(*title, kTitleBytes) : std::string();
}

std::string ClientReader::ClassName(const std::optional<TypedText>& wmClass) const {
    if (!wmClass || wmClass->type != XA_STRING) return {};
    const std::string& both = wmClass->bytes;
    const std::size_t end = both.find('\0');
    if (end == std::string::npos) return {};
    const std::string className = both.substr(end + 1);
    return className.substr(0, className.find('\0'));
}

RECTL ClientReader::RectOf(const RootPlace& place) {
    const LONG cx = LogicalPixels(static_cast<int>(place.width));
    const LONG cy = LogicalPixels(static_cast<int>(place.height));
    const LONG left = ScreenXOf(place.x), bottom = ScreenYOf(place.y, cy);
    return RECTL{left, bottom, left + cx, bottom + cy};
}

void ClientReader::State(WindowReads& reads, const StateReads& asked, shell::ClientState& state) const {
    if (const auto states = reads.Cardinals(asked.netWmState)) {
        state.minimized = Contains(*states, atoms_.netWmStateHidden);
        state.maximized = Contains(*states, atoms_.netWmStateMaximizedVert) &&
                          Contains(*states, atoms_.netWmStateMaximizedHorz);
    }
    if (const auto wmState = reads.Cardinals(asked.wmState);
        wmState && !wmState->empty() && wmState->front() == kIconicState) {
        state.minimized = true;
    }
}

}  // namespace platform::native
