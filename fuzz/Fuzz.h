#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

/// What the fuzz targets share. Each target is one file that defines `LLVMFuzzerTestOneInput` and hands the input to
/// the parser as the game would; the log stays off the terminal, and the data folder is a temporary one.
namespace Fuzz {

inline std::string_view Text(const uint8_t* data, size_t size)
{
    return {reinterpret_cast<const char*>(data), size};
}

/// Ends the run with a finding when a check of the parser's answer fails: what it wrote, it must read back alike.
void Require(bool condition, std::string_view what);

/// A file in the temporary data folder that holds these bytes.
std::filesystem::path WriteFile(std::string_view name, std::string_view bytes);

} // namespace Fuzz
