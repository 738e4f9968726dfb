// The presentation parameters a window has of its own: attribute id -> bytes. Guarded by the window
// manager's lock, like the rest of the window.
#pragma once

#include <span>
#include <vector>

#include "platform/win.h"

namespace platform::win {

class PresParams {
  public:
    // Whether `id` may take `cb` bytes: every id but 0, colours exactly 4 bytes, nothing empty.
    static bool Valid(ULONG id, ULONG cb);

    // Reads a PRESPARAMS record (WinCreateWindow's pPresParams) into `out`; false for a damaged record or
    // an attribute that is not Valid.
    static bool ReadRecord(const void* record, PresParams& out);

    void Set(ULONG id, std::span<const BYTE> value);
    bool Remove(ULONG id);
    const std::vector<BYTE>* Find(ULONG id) const;

  private:
    struct Entry {
        ULONG id;
        std::vector<BYTE> value;
    };
    std::vector<Entry> entries_;
};

}  // namespace platform::win
