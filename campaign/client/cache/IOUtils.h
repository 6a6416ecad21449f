#pragma once

#include <filesystem>

/// What is missing is ignored here, and a failure is logged.
namespace VantrixOrbiqSDK::IOUtils {

/// Deletes the files directly inside it, and leaves its subfolders alone.
void ClearDirectory(const std::filesystem::path& directory);
void DeleteFile(const std::filesystem::path& filePath);

} // namespace VantrixOrbiqSDK::IOUtils
