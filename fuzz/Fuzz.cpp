#include "fuzz/Fuzz.h"

#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "tests/support/TemporaryFolder.h"

#include <cstdio>
#include <cstdlib>
#include <optional>

using namespace Platform;

namespace {

std::optional<TemporaryFolder> dataFolder;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // Malformed input is logged at every turn; writing it all out would cost most of the time.
    Log::SetTerminal(Log::Terminal::Nothing);
    dataFolder.emplace();
    Files::SetDataFolder(dataFolder->Path());
    return 0;
}

namespace Fuzz {

void Require(bool condition, std::string_view what)
{
    if (condition)
        return;
    std::fprintf(stderr, "Check failed: %.*s\n", static_cast<int>(what.size()), what.data());
    std::abort();
}

std::filesystem::path WriteFile(std::string_view name, std::string_view bytes)
{
    const std::filesystem::path path = dataFolder->Path() / name;
    Files::Write(path, bytes);
    return path;
}

} // namespace Fuzz
