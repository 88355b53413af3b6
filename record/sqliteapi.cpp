// SPDX-License-Identifier: GPL-3.0-or-later
#include "sqliteapi.h"

#include "log.h"

#include <dlfcn.h>

namespace record {
namespace {

const SqliteApi *resolve()
{
    // The driver has loaded it by the time a record is open; the plain open is for a record
    // made without the driver, and loads the same file.
    constexpr const char *kLibrary = "libsqlite3.so.0";
    void *library = dlopen(kLibrary, RTLD_LAZY | RTLD_NOLOAD);
    if (!library)
        library = dlopen(kLibrary, RTLD_LAZY);
    if (!library) {
        qCWarning(lcQuelmar, "the record's page check and trace are off: %s", dlerror());
        return nullptr;
    }
    static SqliteApi api;
    bool complete = true;
    const auto take = [&](auto &function, const char *name) {
        function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(library, name));
        if (!function) {
            qCWarning(lcQuelmar, "the record's page check and trace are off: %s has no %s", kLibrary, name);
            complete = false;
        }
    };
    take(api.open_v2, "sqlite3_open_v2");
    take(api.close_v2, "sqlite3_close_v2");
    take(api.busy_timeout, "sqlite3_busy_timeout");
    take(api.prepare_v2, "sqlite3_prepare_v2");
    take(api.step, "sqlite3_step");
    take(api.column_text, "sqlite3_column_text");
    take(api.finalize, "sqlite3_finalize");
    take(api.errmsg, "sqlite3_errmsg");
    take(api.interrupt, "sqlite3_interrupt");
    take(api.trace_v2, "sqlite3_trace_v2");
    take(api.expanded_sql, "sqlite3_expanded_sql");
    take(api.free, "sqlite3_free");
    return complete ? &api : nullptr; // the library stays loaded: its functions are kept
}

} // namespace

const SqliteApi *sqliteApi()
{
    static const SqliteApi *const api = resolve();
    return api;
}

} // namespace record
