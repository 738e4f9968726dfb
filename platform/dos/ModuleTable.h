// The modules the process knows by handle: the loader's handle, the file path and the count of loads.
// A module has one handle however often it is loaded; the file is unloaded with the last DosFreeModule.
#pragma once

#include <map>
#include <mutex>
#include <string>

#include "platform/types.h"

namespace platform::dos {

class ModuleTable {
  public:
    static ModuleTable& Instance();

    // Loads (or counts one more load of) the module file at `path`; the loader's message in `error` when it
    // cannot.
    HMODULE Load(const std::string& path, std::string& error);
    // False when there is no such handle or no load of it to give up.
    bool Free(HMODULE hmod);
    // The handle of a module that is in the process (loaded by anyone), made on first asking; 0 when
    // `path` is not loaded.
    HMODULE HandleOfLoaded(const std::string& path);
    // How many DosLoadModule loads of `hmod` are not yet freed.
    int Loads(HMODULE hmod);
    // The loader's handle and path of `hmod`; false when there is no such handle.
    bool Find(HMODULE hmod, void*& loaderHandle, std::string& path);

  private:
    struct Module {
        void* loaderHandle;
        std::string path;
        int loads;  // by DosLoadModule; a module only asked about has none
    };
    HMODULE HandleOfPath(const std::string& path) const;

    std::mutex mutex_;
    std::map<HMODULE, Module> modules_;
    HMODULE next_ = 1;
};

}  // namespace platform::dos
