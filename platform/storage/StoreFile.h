#pragma once

#include "platform/storage/Store.h"

#include <map>
#include <memory>
#include <set>

struct sqlite3;
struct sqlite3_stmt;

namespace Platform {

/// The SQLite database behind the store. Failures throw `StoreError`.
class StoreFile {
public:
    using Values = std::map<std::string, Store::Value, std::less<>>;
    using Keys = std::set<std::string, std::less<>>;

    /// The fault lies in the file's contents, not in the disk or the permissions.
    class Damaged : public StoreError {
    public:
        using StoreError::StoreError;
    };

    /// Creates an empty database when there is no file.
    explicit StoreFile(const std::filesystem::path& path);

    /// Whether it holds the store's table; a new or emptied file does not.
    bool HasTable();
    /// Checks the whole file and reads it.
    Values Read();
    /// In one transaction, writes those keys; the ones that have no value are deleted.
    void Write(const Values& values, const Keys& keys);

private:
    using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

    Statement Prepare(const char* sql);
    /// True while there is a row.
    bool Step(const Statement& statement);
    void Execute(const char* sql);
    int Check(int result);

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _database;
};

} // namespace Platform
