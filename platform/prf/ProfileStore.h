// One open connection to a profile database, with the statements that every profile call uses.
#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <span>
#include <string_view>

#include "platform/types.h"
#include "prf/BusyWait.h"
#include "prf/ProfileError.h"
#include "prf/ProfileSchema.h"
#include "prf/Sqlite.h"

namespace prf {

class ProfileStore {
  public:
    // Opens (or creates) the profile at `path`. Without a store, `check` tells whether the file is not a
    // profile or just could not be opened now.
    static std::unique_ptr<ProfileStore> Open(const std::filesystem::path& path, SchemaCheck& check);
    // Takes a connection whose database PrepareProfileSchema found ready.
    explicit ProfileStore(Connection db);

    ProfileError QuerySize(std::string_view app, std::string_view key, ULONG& size);
    // Copies at most buffer.size() bytes of the value and sets `count` to the number copied.
    ProfileError Read(std::string_view app, std::string_view key, std::span<std::byte> buffer, ULONG& count);
    ProfileError Write(std::string_view app, std::string_view key, std::span<const std::byte> value);
    ProfileError DeleteKey(std::string_view app, std::string_view key);
    ProfileError DeleteApplication(std::string_view app);
    // Why the last call failed, in SQLite's words ("database is locked", "database or disk is full").
    const char* LastFailure() const;

  private:
    bool Prepared() const;
    int Step(sqlite3_stmt* statement);
    ProfileError Change(sqlite3_stmt* statement);

    Connection db_;
    Statement querySize_;
    Statement read_;
    Statement write_;
    Statement deleteKey_;
    Statement deleteApplication_;
    BusyWait busy_;
    int lastResult_ = SQLITE_OK;
};

}  // namespace prf
