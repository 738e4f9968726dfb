// Presentation parameters: attributes that say how a window looks (its colours, its font), set by the
// program, by a colour or font dropped from a palette, or given at creation (WinCreateWindow's pPresParams).
//
// Inheritance: a window that has no value of its own for an attribute takes the value of the next window up,
// and so on: the next window up is the window's owner when it has one, otherwise its parent. The desktop and
// the object window end the search. WinQueryPresParam with QPF_NOINHERIT looks at the window alone.
//
// A change (set or remove) sends WM_PRESPARAMCHANGED (mp1 = the attribute id) to the window, then to every
// window whose value comes from it by inheritance, in tree order; each of them is invalidated to repaint.
#pragma once

#include <cstring>
#include <string_view>
#include <vector>

#include "platform/types.h"

// Attribute ids. Colours are 4 bytes: an RGB value 0x00RRGGBB, or for the *INDEX ids a colour index
// (CLR_* of the default table, CLR_WHITE, CLR_BLACK or a SYSCLR_* system colour). The font is a text
// "points.Face[.Style...]" ("8.Helv", "10.Tms Rmn.Bold") stored with its terminating zero.
inline constexpr ULONG PP_FOREGROUNDCOLOR = 1;
inline constexpr ULONG PP_FOREGROUNDCOLORINDEX = 2;
inline constexpr ULONG PP_BACKGROUNDCOLOR = 3;
inline constexpr ULONG PP_BACKGROUNDCOLORINDEX = 4;
inline constexpr ULONG PP_FONTNAMESIZE = 15;

// WinQueryPresParam options. With QPF_ID1COLORINDEX (QPF_ID2COLORINDEX) a value found for id1 (id2) is a
// colour index and is answered as its RGB value. QPF_PURERGBCOLOR asks for a colour the screen shows
// without dithering: every colour of the 24-bit screen is one, so it changes nothing.
inline constexpr ULONG QPF_NOINHERIT = 0x0001;
inline constexpr ULONG QPF_ID1COLORINDEX = 0x0002;
inline constexpr ULONG QPF_ID2COLORINDEX = 0x0004;
inline constexpr ULONG QPF_PURERGBCOLOR = 0x0008;
inline constexpr ULONG QPF_VALIDFLAGS = 0x000F;

// The record WinCreateWindow takes in pPresParams: `cb` bytes of attributes follow, each its id, its byte
// count and its bytes (PARAM), one after the other without padding. PresParamsRecord builds one.
struct PARAM {
    ULONG id;
    ULONG cb;
    BYTE ab[1];
};
struct PRESPARAMS {
    ULONG cb;
    PARAM aparam[1];
};

extern "C" {

// Gives hwnd its own value of attribute `id`. Colour attributes take exactly 4 bytes.
BOOL WinSetPresParam(HWND hwnd, ULONG id, ULONG cbParam, PVOID pbParam);
// Copies the value of id1 or id2 (whichever is met first; id1 when one window has both; 0 for "none") into
// pbBuf, at most cbBuf bytes, and its id into *pulId (when not null). Returns the bytes copied; 0 when
// neither attribute is found (with *pulId 0).
ULONG WinQueryPresParam(HWND hwnd, ULONG id1, ULONG id2, PULONG pulId, ULONG cbBuf, PVOID pbBuf, ULONG fs);
// Removes hwnd's own value of `id`; FALSE when it has none.
BOOL WinRemovePresParam(HWND hwnd, ULONG id);

}  // extern "C"

namespace platform {

// Builds a PRESPARAMS record: PresParamsRecord().Color(PP_FOREGROUNDCOLOR, 0xFF0000).Text(PP_FONTNAMESIZE,
// "8.Helv").Data().
class PresParamsRecord {
  public:
    PresParamsRecord() : bytes_(sizeof(ULONG)) {}

    PresParamsRecord& Bytes(ULONG id, const void* data, ULONG cb) {
        Append(&id, sizeof id);
        Append(&cb, sizeof cb);
        Append(data, cb);
        const auto total = static_cast<ULONG>(bytes_.size() - sizeof(ULONG));
        std::memcpy(bytes_.data(), &total, sizeof total);
        return *this;
    }
    PresParamsRecord& Color(ULONG id, LONG value) { return Bytes(id, &value, sizeof value); }
    PresParamsRecord& Text(ULONG id, std::string_view text) {
        std::vector<char> terminated(text.begin(), text.end());
        terminated.push_back('\0');
        return Bytes(id, terminated.data(), static_cast<ULONG>(terminated.size()));
    }
    PVOID Data() { return bytes_.data(); }

  private:
    void Append(const void* data, std::size_t cb) {
        const auto* p = static_cast<const BYTE*>(data);
        bytes_.insert(bytes_.end(), p, p + cb);
    }
    std::vector<BYTE> bytes_;
};

}  // namespace platform
