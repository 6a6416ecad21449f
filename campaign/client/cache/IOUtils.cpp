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

} // namespace VantrixOrbiqSDK::IOUtils
