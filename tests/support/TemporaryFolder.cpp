/*
 * Makes a uniquely named folder in the system's temporary directory and removes it on destruction.
 */
#include "tests/support/TemporaryFolder.h"

#include <cerrno>
#include <cstdlib>

TemporaryFolder::TemporaryFolder()
{
    // `mkdtemp` writes the unique ending over the six X in place, so `name` holds the real path
    // only after the call.
    std::string name = std::filesystem::temp_directory_path() / "velmor-test-XXXXXX";
    if (!mkdtemp(name.data()))
        throw std::system_error(errno, std::generic_category(), name);
    _path = name;
}

TemporaryFolder::~TemporaryFolder()
{
    // With an error code `remove_all` reports instead of throwing, which in a destructor would end
    // the process.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}
