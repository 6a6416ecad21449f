/*
 * Deletes the client's cached files and reads its files of lines up to a size limit, cutting one
 * that is too long at a line end.
 */
#include "campaign/client/cache/IOUtils.h"

#include "campaign/client/Prelude.h"
#include "platform/base/Files.h"

namespace VantrixOrbiqSDK::IOUtils {

void ClearDirectory(const std::filesystem::path& directory)
{
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(directory, ignored))
        DeleteFile(entry.path());
}

void DeleteFile(const std::filesystem::path& filePath)
{
    if (Files::Exists(filePath))
        Guarded([&] { std::filesystem::remove(filePath); });
}

std::string ReadLinesFileText(const std::filesystem::path& filePath, size_t maxBytes)
{
    // One byte more than allowed reveals a longer file without reading it whole.
    std::string text = Files::ReadText(filePath, maxBytes + 1);
    if (text.size() <= maxBytes)
        return text;
    Log::Warning("{} is longer than {} bytes, more than play ever writes; only the lines within them are read.",
                 filePath.string(), maxBytes);
    // With a limit of 10, "abc\ndefghij" keeps "abc\n"; without any line break, `npos + 1` is 0
    // and nothing stays.
    text.resize(text.find_last_of("\r\n", maxBytes - 1) + 1);
    return text;
}

LineWarnings::~LineWarnings()
{
    if (_count > ShownWarnings)
        Log::Warning("{} more malformed lines of {} were skipped.", _count - ShownWarnings, _fileName);
}

} // namespace VantrixOrbiqSDK::IOUtils
