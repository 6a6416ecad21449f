#pragma once

#include "platform/base/Log.h"

#include <filesystem>
#include <string>

/// What is missing is ignored here, and a failure is logged.
namespace VantrixOrbiqSDK::IOUtils {

/// Deletes the files directly inside it, and leaves its subfolders alone.
void ClearDirectory(const std::filesystem::path& directory);
void DeleteFile(const std::filesystem::path& filePath);

/// The text of one of the client's files of lines, which play keeps small. Of a file longer than `maxBytes`, which only
/// damage makes, the lines that end within that many bytes are read, and a warning says so. Failures throw.
std::string ReadLinesFileText(const std::filesystem::path& filePath, size_t maxBytes);

/// Passes on the warnings of the first few malformed lines of one reading of a file, and only counts the others, so
/// that a damaged file of millions of lines neither floods the log nor holds up the start. It logs the count as it
/// ends.
class LineWarnings {
public:
    /// The name is that of the file, as the count names it.
    explicit LineWarnings(std::string fileName) : _fileName(std::move(fileName)) {}
    LineWarnings(const LineWarnings&) = delete;
    LineWarnings& operator=(const LineWarnings&) = delete;
    ~LineWarnings();

    void Warn(std::string_view text)
    {
        if (IsShown())
            Platform::Log::Warning(text);
    }
    template <class First, class... Rest>
    void Warn(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest)
    {
        if (IsShown())
            Platform::Log::Warning(format, first, rest...);
    }

private:
    static constexpr int ShownWarnings = 20;

    bool IsShown() { return ++_count <= ShownWarnings; }

    std::string _fileName;
    int _count = 0;
};

} // namespace VantrixOrbiqSDK::IOUtils
