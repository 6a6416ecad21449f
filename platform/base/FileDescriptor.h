#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace Platform {

/// An open file of the operating system. Failures throw `std::filesystem::filesystem_error`.
class FileDescriptor {
public:
    /// The flags are those of `open`. Programs that the game starts do not inherit the file.
    FileDescriptor(std::filesystem::path path, int flags);
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor();

    /// Stops after `atMost` bytes.
    std::string ReadAll(size_t atMost = SIZE_MAX);
    void Write(std::string_view bytes);
    /// Returns once what was written is on the disk.
    void Sync();
    /// False when another holds the lock. It lasts until the file is closed or the process ends.
    bool TryLock();

private:
    [[noreturn]] void Fail(const char* action) const;

    std::filesystem::path _path;
    int _descriptor;
};

} // namespace Platform
