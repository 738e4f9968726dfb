// The one table of a profile database, and the checks that tell a profile from any other file.
#pragma once

#include <sqlite3.h>

namespace prf {

enum class SchemaCheck {
    Ready,        // a sound profile, ready for use
    NotAProfile,  // not an SQLite database, damaged, or a database of another shape
    Unavailable,  // could not be checked now (locked, out of memory, I/O error): try again later
};

// Makes the freshly opened `db` ready as a profile: checks that it is a sound database whose table
// `profile` has the expected shape, creates the table in an empty database, and turns on write-ahead
// logging. Never changes a database that is not a profile.
SchemaCheck PrepareProfileSchema(sqlite3* db);

}  // namespace prf
