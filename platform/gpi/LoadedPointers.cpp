// Pointers loaded from module resources and icons of program files.
#include <map>
#include <mutex>
#include <string>

#include "gpi/PngImage.h"
#include "gpi/Pointers.h"
#include "gpi/WindowSystemLink.h"
#include "platform/gpi.h"
#include "platform/resources.h"

namespace platform::gpi {
namespace {

// Icons loaded without a private copy, one per file, with the number of loads not yet freed.
struct SharedFileIcons {
    std::mutex mutex;
    std::map<std::string, std::pair<HPOINTER, int>> byPath;
};

SharedFileIcons& SharedIcons() {
    static SharedFileIcons icons;
    return icons;
}

// "<file>.png", else the file name with its extension replaced by ".png".
HPOINTER LoadIconBeside(const std::string& file) {
    SurfacePtr image = ReadPngFile((file + ".png").c_str());
    std::size_t dot = file.rfind('.');
    if (!image && dot != std::string::npos && file.find('/', dot) == std::string::npos) {
        image = ReadPngFile((file.substr(0, dot) + ".png").c_str());
    }
    return image ? CreatePointer(image.get(), nullptr, POINTL{16, 16}, false) : NULLHANDLE;
}

HPOINTER LoadSharedIcon(const std::string& file) {
    SharedFileIcons& icons = SharedIcons();
    std::lock_guard lock(icons.mutex);
    if (auto found = icons.byPath.find(file); found != icons.byPath.end()) {
        ++found->second.second;
        return found->second.first;
    }
    HPOINTER hptr = LoadIconBeside(file);
    if (hptr) icons.byPath.emplace(file, std::make_pair(hptr, 1));
    return hptr;
}

// Counts one free of a shared icon; true when it was one (and is now gone if that was its last load).
bool FreeSharedIcon(HPOINTER hptr) {
    SharedFileIcons& icons = SharedIcons();
    std::lock_guard lock(icons.mutex);
    for (auto it = icons.byPath.begin(); it != icons.byPath.end(); ++it) {
        if (it->second.first != hptr) continue;
        if (--it->second.second == 0) {
            RemovePointer(hptr);
            icons.byPath.erase(it);
        }
        return true;
    }
    return false;
}

}  // namespace
}  // namespace platform::gpi

using namespace platform::gpi;

HPOINTER WinLoadPointer(HWND, HMODULE hmod, ULONG idPointer) {
    const POINTERRESOURCE* resource = platform::FindPointerResource(hmod, idPointer);
    if (!resource) return NULLHANDLE;
    SurfacePtr image = DecodePng(resource->png);
    SurfacePtr mini = resource->pngMini.empty() ? nullptr : DecodePng(resource->pngMini);
    HPOINTER hptr = NULLHANDLE;
    if (image && (mini || resource->pngMini.empty())) {
        hptr = CreatePointer(image.get(), mini.get(), resource->hotspot, resource->fPointer != FALSE);
    }
    if (!hptr) ReportError(PMERR_INV_RESOURCE_FORMAT);
    return hptr;
}

HPOINTER WinLoadFileIcon(PCSZ pszFileName, BOOL fPrivate) {
    if (!pszFileName || !*pszFileName) {
        ReportError(PMERR_INVALID_PARAMETERS);
        return NULLHANDLE;
    }
    HPOINTER hptr = fPrivate ? LoadIconBeside(pszFileName) : LoadSharedIcon(pszFileName);
    if (!hptr) ReportError(PMERR_RESOURCE_NOT_FOUND);
    return hptr;
}

BOOL WinFreeFileIcon(HPOINTER hptr) {
    if (FreeSharedIcon(hptr)) return TRUE;
    return WinDestroyPointer(hptr);
}
