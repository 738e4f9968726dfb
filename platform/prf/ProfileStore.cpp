#include "prf/ProfileStore.h"

#include <algorithm>
#include <cstring>

#include "prf/ProfileLocation.h"

namespace prf {
namespace {

// How long the check of a newly opened file waits for another process's write to finish; the calls after
// it wait as BusyWait says.
constexpr int kOpeningBusyTimeoutMs = 5000;

void BindNames(sqlite3_stmt* statement, std::string_view app, std::string_view key) {
    sqlite3_bind_text(statement, 1, app.data(), static_cast<int>(app.size()), SQLITE_STATIC);
    sqlite3_bind_text(statement, 2, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
}

ProfileError ErrorOf(int stepResult) {
    return stepResult == SQLITE_DONE ? ProfileError::KeyNotFound : ProfileError::Unavailable;
}

}  // namespace

std::unique_ptr<ProfileStore> ProfileStore::Open(const std::filesystem::path& path, SchemaCheck& check) {
    if (!CreateProfileFile(path)) {
        check = SchemaCheck::Unavailable;
        return nullptr;
    }
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(path.c_str(), &raw,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    Connection db(raw);
    if (rc != SQLITE_OK) {
        check = SchemaCheck::Unavailable;
        return nullptr;
    }
    sqlite3_extended_result_codes(db.get(), 1);
    sqlite3_busy_timeout(db.get(), kOpeningBusyTimeoutMs);
    // A profile is small and read rarely: a page cache of a few pages serves it, and SQLite's first
    // allocation for the cache (20 pages by default) shrinks to that size.
    sqlite3_exec(db.get(), "PRAGMA cache_size=8", nullptr, nullptr, nullptr);
    check = PrepareProfileSchema(db.get());
    if (check != SchemaCheck::Ready) return nullptr;
    auto store = std::make_unique<ProfileStore>(std::move(db));
    if (!store->Prepared()) {
        check = SchemaCheck::Unavailable;
        return nullptr;
    }
    return store;
}

ProfileStore::ProfileStore(Connection db)
    : db_(std::move(db)),
      querySize_(Prepare(db_.get(), "SELECT length(value) FROM profile WHERE application = ?1 AND key = ?2")),
      read_(Prepare(db_.get(), "SELECT value FROM profile WHERE application = ?1 AND key = ?2")),
      write_(Prepare(db_.get(),
                     "INSERT INTO profile (application, key, value) VALUES (?1, ?2, ?3)"
                     " ON CONFLICT (application, key) DO UPDATE SET value = excluded.value")),
      deleteKey_(Prepare(db_.get(), "DELETE FROM profile WHERE application = ?1 AND key = ?2")),
      deleteApplication_(Prepare(db_.get(), "DELETE FROM profile WHERE application = ?1")) {
    sqlite3_busy_handler(db_.get(), BusyWait::Handler, &busy_);
}

int ProfileStore::Step(sqlite3_stmt* statement) {
    lastResult_ = sqlite3_step(statement);
    busy_.CallEnded(lastResult_);
    return lastResult_;
}

// Runs a statement that changes the profile. Each runs in a transaction of its own, so it is applied
// whole or not at all.
ProfileError ProfileStore::Change(sqlite3_stmt* statement) {
    return Step(statement) == SQLITE_DONE ? ProfileError::None : ProfileError::Unavailable;
}

const char* ProfileStore::LastFailure() const {
    return sqlite3_errstr(lastResult_);
}

bool ProfileStore::Prepared() const {
    return querySize_ && read_ && write_ && deleteKey_ && deleteApplication_;
}

ProfileError ProfileStore::QuerySize(std::string_view app, std::string_view key, ULONG& size) {
    StatementUse use(querySize_.get());
    BindNames(use.get(), app, key);
    const int rc = Step(use.get());
    if (rc != SQLITE_ROW) return ErrorOf(rc);
    size = static_cast<ULONG>(sqlite3_column_int64(use.get(), 0));
    return ProfileError::None;
}

ProfileError ProfileStore::Read(std::string_view app, std::string_view key, std::span<std::byte> buffer,
                                ULONG& count) {
    StatementUse use(read_.get());
    BindNames(use.get(), app, key);
    const int rc = Step(use.get());
    if (rc != SQLITE_ROW) return ErrorOf(rc);
    const void* value = sqlite3_column_blob(use.get(), 0);
    const auto length = static_cast<std::size_t>(sqlite3_column_bytes(use.get(), 0));
    const std::size_t copied = std::min(length, buffer.size());
    if (copied > 0) std::memcpy(buffer.data(), value, copied);
    count = static_cast<ULONG>(copied);
    return ProfileError::None;
}

ProfileError ProfileStore::Write(std::string_view app, std::string_view key,
                                 std::span<const std::byte> value) {
    StatementUse use(write_.get());
    BindNames(use.get(), app, key);
    // A zero-length blob needs a non-null pointer, or SQLite stores NULL instead.
    static constexpr std::byte kNothing{};
    sqlite3_bind_blob(use.get(), 3, value.empty() ? &kNothing : value.data(), static_cast<int>(value.size()),
                      SQLITE_STATIC);
    return Change(use.get());
}

ProfileError ProfileStore::DeleteKey(std::string_view app, std::string_view key) {
    StatementUse use(deleteKey_.get());
    BindNames(use.get(), app, key);
    return Change(use.get());
}

ProfileError ProfileStore::DeleteApplication(std::string_view app) {
    StatementUse use(deleteApplication_.get());
    sqlite3_bind_text(use.get(), 1, app.data(), static_cast<int>(app.size()), SQLITE_STATIC);
    return Change(use.get());
}

}  // namespace prf
