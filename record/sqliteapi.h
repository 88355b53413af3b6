// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The few SQLite functions the record calls itself (its page check on a thread of its own, the
// statement trace), taken at run time from the library Qt's SQLite driver has loaded. Linking
// SQLite would load it with the program, before the first frame, where no record is needed yet.

#include <sqlite3.h>

namespace record {

struct SqliteApi {
    decltype(&::sqlite3_open_v2) open_v2;
    decltype(&::sqlite3_close_v2) close_v2;
    decltype(&::sqlite3_busy_timeout) busy_timeout;
    decltype(&::sqlite3_prepare_v2) prepare_v2;
    decltype(&::sqlite3_step) step;
    decltype(&::sqlite3_column_text) column_text;
    decltype(&::sqlite3_finalize) finalize;
    decltype(&::sqlite3_errmsg) errmsg;
    decltype(&::sqlite3_interrupt) interrupt;
    decltype(&::sqlite3_trace_v2) trace_v2;
    decltype(&::sqlite3_expanded_sql) expanded_sql;
    decltype(&::sqlite3_free) free;
};

// Null, with one warning, where the library or one of its functions cannot be found.
const SqliteApi *sqliteApi();

} // namespace record
