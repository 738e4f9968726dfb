#include "prf/ProfileSchema.h"

#include <array>
#include <string_view>

#include "prf/Sqlite.h"

namespace prf {
namespace {

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS profile ("
    " application TEXT NOT NULL, key TEXT NOT NULL, value BLOB NOT NULL,"
    " PRIMARY KEY (application, key)) WITHOUT ROWID";

struct Column {
    std::string_view name;
    int primaryKeyPosition;
};
constexpr std::array<Column, 3> kExpectedColumns{{{"application", 1}, {"key", 2}, {"value", 0}}};

enum class Shape { Empty, Profile, Foreign };

SchemaCheck Classify(int resultCode) {
    const int primary = resultCode & 0xFF;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT ? SchemaCheck::NotAProfile
                                                                 : SchemaCheck::Unavailable;
}

std::string_view TextColumn(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text ? std::string_view(text, sqlite3_column_bytes(statement, column)) : std::string_view();
}

// Reads every page of the file: a file that is not a database, or a damaged one, fails here.
SchemaCheck QuickCheck(sqlite3* db) {
    Statement check = Prepare(db, "PRAGMA quick_check");
    if (!check) return Classify(sqlite3_extended_errcode(db));
    const int rc = sqlite3_step(check.get());
    if (rc != SQLITE_ROW) return Classify(rc);
    return TextColumn(check.get(), 0) == "ok" ? SchemaCheck::Ready : SchemaCheck::NotAProfile;
}

SchemaCheck ReadShape(sqlite3* db, Shape& shape) {
    Statement count = Prepare(db, "SELECT count(*) FROM sqlite_schema");
    if (!count) return Classify(sqlite3_extended_errcode(db));
    if (int rc = sqlite3_step(count.get()); rc != SQLITE_ROW) return Classify(rc);
    if (sqlite3_column_int(count.get(), 0) == 0) {
        shape = Shape::Empty;
        return SchemaCheck::Ready;
    }
    Statement columns = Prepare(db, "SELECT name, pk FROM pragma_table_info('profile') ORDER BY cid");
    if (!columns) return Classify(sqlite3_extended_errcode(db));
    shape = Shape::Profile;
    for (const Column& expected : kExpectedColumns) {
        const int rc = sqlite3_step(columns.get());
        if (rc != SQLITE_ROW && rc != SQLITE_DONE) return Classify(rc);
        if (rc == SQLITE_DONE || TextColumn(columns.get(), 0) != expected.name ||
            sqlite3_column_int(columns.get(), 1) != expected.primaryKeyPosition) {
            shape = Shape::Foreign;
            return SchemaCheck::Ready;
        }
    }
    if (sqlite3_step(columns.get()) != SQLITE_DONE) shape = Shape::Foreign;
    return SchemaCheck::Ready;
}

SchemaCheck Execute(sqlite3* db, const char* sql) {
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    return rc == SQLITE_OK ? SchemaCheck::Ready : Classify(rc);
}

}  // namespace

SchemaCheck PrepareProfileSchema(sqlite3* db) {
    if (SchemaCheck check = QuickCheck(db); check != SchemaCheck::Ready) return check;
    Shape shape{};
    if (SchemaCheck check = ReadShape(db, shape); check != SchemaCheck::Ready) return check;
    if (shape == Shape::Empty) {
        if (SchemaCheck check = Execute(db, kCreateTable); check != SchemaCheck::Ready) return check;
        if (SchemaCheck check = ReadShape(db, shape); check != SchemaCheck::Ready) return check;
    }
    if (shape != Shape::Profile) return SchemaCheck::NotAProfile;
    // With write-ahead logging a reader keeps the snapshot it started with while a writer commits, and a
    // writer that dies before its commit record leaves nothing behind. NORMAL syncing keeps every commit
    // that reached the log when a process is killed; only a power loss can drop the last commits.
    if (SchemaCheck check = Execute(db, "PRAGMA journal_mode=WAL"); check != SchemaCheck::Ready) return check;
    return Execute(db, "PRAGMA synchronous=NORMAL");
}

}  // namespace prf
