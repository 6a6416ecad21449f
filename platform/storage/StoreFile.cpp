/*
 * Stores the values as rows of one SQLite table and reads them back with their types. Writes run
 * in a single transaction, so a failure midway leaves the earlier rows in place. Result codes from
 * opening, preparing, binding and stepping go through `Check`, which separates a damaged file,
 * which the store can recover from, from other failures.
 */
#include "platform/storage/StoreFile.h"

#include "platform/base/Math.h"

#include <sqlite3.h>

namespace Platform {
namespace {

std::string TextAt(sqlite3_stmt* row, int column)
{
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row, column));
    // SQLite gives a null pointer for a value of zero length, which becomes an empty string.
    return bytes ? std::string(bytes, sqlite3_column_bytes(row, column)) : std::string();
}

Store::Value ValueAt(sqlite3_stmt* row, int column)
{
    switch (sqlite3_column_type(row, column)) {
    case SQLITE_INTEGER: return Math::ToInt(sqlite3_column_double(row, column));
    case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(row, column));
    // SQLite stores NaN as null.
    case SQLITE_NULL: return std::numeric_limits<float>::quiet_NaN();
    default: return TextAt(row, column);
    }
}

int Bind(sqlite3_stmt* statement, int index, int value)
{
    return sqlite3_bind_int(statement, index, value);
}
int Bind(sqlite3_stmt* statement, int index, float value)
{
    return sqlite3_bind_double(statement, index, value);
}
int Bind(sqlite3_stmt* statement, int index, const std::string& value)
{
    // `SQLITE_STATIC` means that SQLite does not copy the text, so it must outlive the step. In
    // `Write` it belongs to the caller's keys and values, which do.
    return sqlite3_bind_text64(statement, index, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
}

} // namespace

StoreFile::StoreFile(const std::filesystem::path& path) : _database(nullptr, sqlite3_close)
{
    sqlite3* database = nullptr;
    const int result = sqlite3_open(path.c_str(), &database);
    // SQLite usually hands out a connection even when opening fails. It is owned before the check,
    // so that it is closed on a throw and can still supply the message.
    _database.reset(database);
    Check(result);
    if (sqlite3_db_readonly(database, "main") == 1)
        throw StoreError("the file is read-only");

    // Someone may be looking at the file with another program.
    constexpr int PatienceMilliseconds = 1000;
    sqlite3_busy_timeout(database, PatienceMilliseconds);
    Execute("PRAGMA synchronous = FULL");
}

bool StoreFile::HasTable()
{
    return Step(Prepare("SELECT 1 FROM sqlite_master WHERE name = 'prefs'"));
}

StoreFile::Values StoreFile::Read()
{
    // A sound file answers with the single row "ok". The check comes before any row is read, so no
    // values are taken from an inconsistent file.
    if (const Statement check = Prepare("PRAGMA integrity_check(1)"); !Step(check) || TextAt(check.get(), 0) != "ok")
        throw Damaged("the file is inconsistent");

    Values values;
    const Statement rows = Prepare("SELECT key, value FROM prefs");
    while (Step(rows))
        values.emplace(TextAt(rows.get(), 0), ValueAt(rows.get(), 1));
    return values;
}

void StoreFile::Write(const Values& values, const Keys& keys)
{
    // Takes the write lock at once, so a file that stays busy fails here, before any change. It
    // stands outside the `try` because there is nothing to roll back yet.
    Execute("BEGIN IMMEDIATE");
    try {
        // `value` has no declared type, so SQLite keeps the type that was bound: the float 2 comes
        // back as a float and not as the int 2.
        Execute("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)");
        const Statement replace = Prepare("REPLACE INTO prefs(key, value) VALUES (?, ?)");
        const Statement remove = Prepare("DELETE FROM prefs WHERE key = ?");
        for (const std::string& key : keys) {
            const auto entry = values.find(key);
            const Statement& statement = entry == values.end() ? remove : replace;
            Check(Bind(statement.get(), 1, key));
            if (entry != values.end())
                Check(std::visit([&](const auto& value) { return Bind(statement.get(), 2, value); }, entry->second));
            Step(statement);
            // A statement that has been stepped must be reset before new values can be bound for
            // the next key.
            sqlite3_reset(statement.get());
        }
        Execute("COMMIT");
    } catch (...) {
        // Called directly, not through `Execute`, so that a failing rollback cannot replace the
        // error being passed on.
        sqlite3_exec(_database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

StoreFile::Statement StoreFile::Prepare(const char* sql)
{
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(_database.get(), sql, -1, &statement, nullptr));
    return {statement, sqlite3_finalize};
}

bool StoreFile::Step(const Statement& statement)
{
    return Check(sqlite3_step(statement.get())) == SQLITE_ROW;
}

void StoreFile::Execute(const char* sql)
{
    Step(Prepare(sql));
}

int StoreFile::Check(int result)
{
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE)
        return result;
    // Our statements are sound, so a plain error means that the table is not what it should be.
    if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR)
        throw Damaged(sqlite3_errmsg(_database.get()));
    // A busy file or a full disk ends here and not as `Damaged`, so a good save is not set aside
    // for it.
    throw StoreError(sqlite3_errmsg(_database.get()));
}

} // namespace Platform
