// Modules: shared libraries found by name on the module path, exports by ordinal through each module's
// export table, and the loader's answers about addresses.
#include <dlfcn.h>
#include <link.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>

#include "dos/ModuleTable.h"
#include "platform/dos_errors.h"
#include "platform/dos_module.h"
#include "platform/dos_standins.h"

using platform::dos::ModuleTable;

namespace {

constexpr char kModulePathVariable[] = "DRAVLEN_MODULE_PATH";

// Resolves links and relative parts, so that one file reached by different paths is looked up in
// the module table under one name. A path that cannot be resolved is returned unchanged.
std::string Canonical(const std::string& path) {
    char resolved[PATH_MAX];
    return realpath(path.c_str(), resolved) ? std::string(resolved) : path;
}

// The name is lowered because file names are case-sensitive here: "DRAVLEN" becomes
// "libdravlen.so".
std::string FileNameOf(std::string_view moduleName) {
    std::string file = "lib";
    for (unsigned char c : moduleName) file += static_cast<char>(std::tolower(c));
    return file + ".so";
}

// The module's file: a path as given, or lib<name>.so in the first folder of the module path holding it.
// Only absolute folders count: a relative one would load whatever the working folder holds.
std::string FindModuleFile(const std::string& name) {
    if (name.find('/') != std::string::npos) return Canonical(name);
    const char* searchPath = std::getenv(kModulePathVariable);
    std::string_view folders = searchPath ? searchPath : "";
    const std::string file = FileNameOf(name);
    while (!folders.empty()) {
        const std::size_t colon = std::min(folders.find(':'), folders.size());
        const std::string_view folder = folders.substr(0, colon);
        const std::string candidate = std::string(folder) + "/" + file;
        if (folder.starts_with('/') && access(candidate.c_str(), R_OK) == 0) return Canonical(candidate);
        folders.remove_prefix(std::min(colon + 1, folders.size()));
    }
    return {};
}

// What stands in for an export, by the module's file and the ordinal.
struct StandInTable {
    std::mutex mutex;
    std::map<std::pair<std::string, ULONG>, PFN> entries;
};

StandInTable& StandIns() {
    static StandInTable table;
    return table;
}

PFN StandInFor(const std::string& path, ULONG ordinal) {
    std::lock_guard lock(StandIns().mutex);
    const auto it = StandIns().entries.find({path, ordinal});
    return it != StandIns().entries.end() ? it->second : nullptr;
}

// The module the loader could not load: the file named at the start of its message, else the asked name.
std::string FailingName(const std::string& loaderError, const std::string& asked) {
    // A message such as "libx.so: cannot open shared object file" yields "libx.so". Without a
    // colon, or with one at the very start, there is no file name to take.
    const std::size_t colon = loaderError.find(':');
    return colon == std::string::npos || colon == 0 ? asked : loaderError.substr(0, colon);
}

// A library the module needs is missing (ERROR_MOD_NOT_FOUND), or the file is no module the loader takes.
APIRET LoadFailureCode(const std::string& loaderError) {
    // The loader reports failures as text only, so the error code is chosen by its wording.
    return loaderError.find("cannot open shared object file") != std::string::npos ? ERROR_MOD_NOT_FOUND
                                                                                   : ERROR_BAD_EXE_FORMAT;
}

// A text that does not fit is cut but still terminated: "ABCDE" with cb 4 leaves "ABC" and its
// terminator, along with ERROR_BAD_LENGTH. With cb 0 nothing is written.
APIRET CopyOut(const std::string& text, ULONG cb, PCH out) {
    if (!out || cb == 0) return ERROR_BAD_LENGTH;
    if (text.size() + 1 > cb) {
        std::memcpy(out, text.data(), cb - 1);
        out[cb - 1] = '\0';
        return ERROR_BAD_LENGTH;
    }
    std::memcpy(out, text.c_str(), text.size() + 1);
    return NO_ERROR;
}

// "DRAVLEN" for .../libdravlen.so; other files keep their base name, in upper case.
std::string ModuleNameOf(const std::string& path) {
    // Without a slash rfind yields npos, and adding 1 wraps to 0, which keeps the whole path.
    std::string name = path.substr(path.rfind('/') + 1);
    // Six characters are the prefix and suffix together: "libdravlen.so" has 13, so 7 are kept
    // from position 3.
    if (name.starts_with("lib") && name.ends_with(".so")) name = name.substr(3, name.size() - 6);
    for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return name;
}

// Null when the module has no table of its own; callers then treat it as an empty table. The owner
// is checked by comparing the load address of the module with that of the object holding the
// function.
const EXPORTENTRY* ExportTableOf(void* loaderHandle) {
    void* function = dlsym(loaderHandle, DOS_EXPORT_TABLE_SYMBOL);
    Dl_info functionInfo{};
    link_map* module = nullptr;
    // dlsym also searches the libraries the module needs: the table must be the module's own.
    if (!function || !dladdr(function, &functionInfo) ||
        dlinfo(loaderHandle, RTLD_DI_LINKMAP, &module) != 0 ||
        reinterpret_cast<void*>(module->l_addr) != functionInfo.dli_fbase) {
        return nullptr;
    }
    return reinterpret_cast<PFNEXPORTTABLE>(function)();
}

// The address goes in and FindSegment fills in the rest. The found flag is needed because segment
// 0 with offset 0 is a valid answer.
struct SegmentQuery {
    std::uintptr_t address;
    ULONG segment = 0;
    ULONG offset = 0;
    bool found = false;
};

// Called by dl_iterate_phdr once per loaded object; returning 1 stops the walk and 0 moves on to
// the next object.
int FindSegment(dl_phdr_info* info, std::size_t, void* data) {
    auto* query = static_cast<SegmentQuery*>(data);
    ULONG loadIndex = 0;
    for (int i = 0; i < info->dlpi_phnum; ++i) {
        const ElfW(Phdr)& header = info->dlpi_phdr[i];
        if (header.p_type != PT_LOAD) continue;
        const std::uintptr_t start = info->dlpi_addr + header.p_vaddr;
        if (query->address >= start && query->address < start + header.p_memsz) {
            query->segment = loadIndex;
            query->offset = static_cast<ULONG>(query->address - start);
            query->found = true;
            return 1;
        }
        // Only PT_LOAD headers are counted, from 0, so the segment number differs from the
        // header's index when other kinds come before it.
        ++loadIndex;
    }
    return 0;
}

// The module's initialisation and termination entry, when it has one, for its first load and last free.
void CallInitTerm(HMODULE hmod, ULONG flag) {
    void* handle = nullptr;
    std::string path;
    if (!ModuleTable::Instance().Find(hmod, handle, path)) return;
    if (auto entry = reinterpret_cast<PFNDLLINITTERM>(dlsym(handle, DOS_INITTERM_SYMBOL))) entry(hmod, flag);
}

}  // namespace

APIRET DosLoadModule(PSZ pszFailName, ULONG cbFailName, PCSZ pszModName, PHMODULE phmod) {
    if (!pszModName || !phmod) return ERROR_INVALID_PARAMETER;
    const std::string asked = pszModName;
    const std::string path = FindModuleFile(asked);
    std::string error;
    const HMODULE hmod = path.empty() ? NULLHANDLE : ModuleTable::Instance().Load(path, error);
    if (!hmod) {
        // An empty path means the search itself failed, so there is no loader message and the
        // asked name is reported. The result of CopyOut is ignored: a short buffer does not change
        // the error returned.
        if (pszFailName) CopyOut(path.empty() ? asked : FailingName(error, asked), cbFailName, pszFailName);
        return path.empty() ? ERROR_MOD_NOT_FOUND : LoadFailureCode(error);
    }
    // Only the load that brings the count to 1 runs the initialisation entry; further loads of the
    // same module do not.
    if (ModuleTable::Instance().Loads(hmod) == 1) CallInitTerm(hmod, DLL_INIT);
    *phmod = hmod;
    return NO_ERROR;
}

APIRET DosFreeModule(HMODULE hmod) {
    // The termination entry lies in the module's own code, so it has to run before Free can unload
    // it.
    if (ModuleTable::Instance().Loads(hmod) == 1) CallInitTerm(hmod, DLL_TERM);
    return ModuleTable::Instance().Free(hmod) ? NO_ERROR : ERROR_INVALID_HANDLE;
}

APIRET DosQueryModuleHandle(PCSZ pszModName, PHMODULE phmod) {
    if (!pszModName || !phmod) return ERROR_INVALID_PARAMETER;
    const std::string path = FindModuleFile(pszModName);
    const HMODULE hmod = path.empty() ? NULLHANDLE : ModuleTable::Instance().HandleOfLoaded(path);
    if (!hmod) return ERROR_MOD_NOT_FOUND;
    *phmod = hmod;
    return NO_ERROR;
}

APIRET DosQueryProcAddr(HMODULE hmod, ULONG ordinal, PCSZ pszName, PFN* ppfn) {
    void* handle = nullptr;
    std::string path;
    if (!ppfn) return ERROR_INVALID_PARAMETER;
    if (!ModuleTable::Instance().Find(hmod, handle, path)) return ERROR_INVALID_HANDLE;
    const EXPORTENTRY* table = ExportTableOf(handle);
    if (ordinal == 0) {
        if (!pszName) return ERROR_INVALID_PARAMETER;
        for (const EXPORTENTRY* e = table; e && e->ordinal != 0; ++e) {
            if (e->name && std::strcmp(e->name, pszName) == 0) {
                *ppfn = e->entry;
                return NO_ERROR;
            }
        }
        void* entry = dlsym(handle, pszName);
        if (!entry) return ERROR_PROC_NOT_FOUND;
        *ppfn = reinterpret_cast<PFN>(entry);
        return NO_ERROR;
    }
    for (const EXPORTENTRY* e = table; e && e->ordinal != 0; ++e) {
        if (e->ordinal == ordinal) {
            const PFN standIn = StandInFor(path, ordinal);
            *ppfn = standIn != nullptr ? standIn : e->entry;
            return NO_ERROR;
        }
    }
    return ERROR_INVALID_ORDINAL;
}

void platform::dos::SetExportStandIn(const char* moduleName, ULONG ordinal, PFN standIn) {
    const std::string path = FindModuleFile(moduleName);
    if (path.empty()) return;
    std::lock_guard lock(StandIns().mutex);
    if (standIn != nullptr)
        StandIns().entries[{path, ordinal}] = standIn;
    else
        StandIns().entries.erase({path, ordinal});
}

PFN platform::dos::ModuleOwnExport(HMODULE hmod, ULONG ordinal) {
    void* handle = nullptr;
    std::string path;
    if (!ModuleTable::Instance().Find(hmod, handle, path)) return nullptr;
    for (const EXPORTENTRY* e = ExportTableOf(handle); e && e->ordinal != 0; ++e)
        if (e->ordinal == ordinal) return e->entry;
    return nullptr;
}

APIRET DosQueryModuleName(HMODULE hmod, ULONG cbName, PCH pchName) {
    void* handle = nullptr;
    std::string path;
    if (!ModuleTable::Instance().Find(hmod, handle, path)) return ERROR_INVALID_HANDLE;
    return CopyOut(path, cbName, pchName);
}

APIRET DosQueryModFromEIP(PHMODULE phmod, PULONG pulObjNum, ULONG cbName, PCH pchName, PULONG pulOffset,
                          PVOID address) {
    if (!phmod || !pulObjNum || !pulOffset) return ERROR_INVALID_PARAMETER;
    Dl_info info{};
    SegmentQuery query{reinterpret_cast<std::uintptr_t>(address)};
    // dladdr tells which file holds the address, while the walk over the program headers finds the
    // segment and the offset; both must succeed before any output is written.
    if (!dladdr(address, &info) || !info.dli_fname) return ERROR_INVALID_ADDRESS;
    dl_iterate_phdr(FindSegment, &query);
    if (!query.found) return ERROR_INVALID_ADDRESS;
    const std::string path = Canonical(info.dli_fname);
    *phmod = ModuleTable::Instance().HandleOfLoaded(path);
    *pulObjNum = query.segment;
    *pulOffset = query.offset;
    // The handle, segment and offset are already set here, so they hold even when a short name
    // buffer makes this return ERROR_BAD_LENGTH.
    return CopyOut(ModuleNameOf(path), cbName, pchName);
}
