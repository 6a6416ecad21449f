/*
 * Holds one descriptor from open to close, and turns a failure to open, read, write, sync or lock
 * into an exception with the path and the system's error. Reading and writing loop, because the
 * system may transfer fewer bytes than asked, and try again when a signal interrupts them.
 */
#include "platform/base/FileDescriptor.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace Platform {

// The path is declared before the descriptor, so it is set by the time open uses it. When opening
// fails the constructor throws, and the destructor does not run on a negative descriptor.
FileDescriptor::FileDescriptor(std::filesystem::path path, int flags)
    : _path(std::move(path)), _descriptor(open(_path.c_str(), flags | O_CLOEXEC, 0666))
{
    if (_descriptor < 0)
        Fail("cannot open");
}

FileDescriptor::~FileDescriptor()
{
    close(_descriptor);
}

std::string FileDescriptor::ReadAll(size_t atMost)
{
    std::string bytes;
    char block[1 << 16];
    while (bytes.size() < atMost) {
        const ssize_t count = read(_descriptor, block, std::min(sizeof block, atMost - bytes.size()));
        if (count > 0)
            bytes.append(block, count);
        else if (count == 0)
            break;
        else if (errno != EINTR)
            Fail("cannot read");
    }
    return bytes;
}

void FileDescriptor::Write(std::string_view bytes)
{
    while (!bytes.empty()) {
        // If the system takes 4 of 10 bytes, the other 6 go round again.
        if (const ssize_t count = write(_descriptor, bytes.data(), bytes.size()); count >= 0)
            bytes.remove_prefix(count);
        else if (errno != EINTR)
            Fail("cannot write");
    }
}

void FileDescriptor::Sync()
{
    if (fsync(_descriptor) != 0)
        Fail("cannot write");
}

bool FileDescriptor::TryLock()
{
    if (flock(_descriptor, LOCK_EX | LOCK_NB) == 0)
        return true;
    if (errno != EWOULDBLOCK)
        Fail("cannot lock");
    return false;
}

void FileDescriptor::Fail(const char* action) const
{
    // Taken first, before another call can change errno.
    const std::error_code error(errno, std::generic_category());
    throw std::filesystem::filesystem_error(action, _path, error);
}

} // namespace Platform
