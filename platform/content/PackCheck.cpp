#include "platform/content/PackCheck.h"

#include "platform/base/Files.h"
#include "platform/base/FreedMemory.h"
#include "platform/base/Hash.h"
#include "platform/content/ContentPack.h"
#include "platform/content/ObjectReader.h"
#include "platform/content/Overrides.h"
#include "platform/scene/Destruction.h"
#include "platform/scene/Scenes.h"

namespace Platform {
namespace {

/// That of a pack that has just passed, until it is kept.
std::optional<std::string> passedFingerprint;

/// Holds the fingerprint of the last pack that passed, so that an unchanged pack is built only once.
std::filesystem::path VerdictFile()
{
    return Files::CacheFolder() / "content-check";
}

/// This build of the program, as its size and time of writing: a new build may read content differently.
std::string ProgramIdentity()
{
    std::error_code unknown;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", unknown);
    const auto size = std::filesystem::file_size(program, unknown);
    const auto written = std::filesystem::last_write_time(program, unknown).time_since_epoch().count();
    return fmt::format("{}\n{}\n{}\n", program.string(), size, written);
}

/// What the check's outcome depends on: the program, the overrides, and the name and bytes of every file.
std::string Fingerprint(std::span<const std::string> files)
{
    std::string all = ProgramIdentity() + Overrides::Assignments();
    for (const std::string& file : files) {
        const std::string bytes = ContentPack::Read(file).value_or("");
        all += fmt::format("{}\n{}\n", file, bytes.size());
        all += bytes;
    }
    return Hash::Sha256Hex(all);
}

void BuildEveryScene(std::span<const std::string> files)
{
    std::vector<std::string> yamlFiles;
    std::ranges::copy_if(files, std::back_inserter(yamlFiles),
                         [](const std::string& file) { return file.ends_with(".yaml"); });
    ContentNode::Preload(yamlFiles);

    for (const std::string& scene : Scenes::Names()) {
        for (SceneObject* root : BuildObjects(PlanScene(scene)))
            Destroy(root);
        Destruction::EndFrame();
    }
    // Their plans go too: kept, those of the scenes that this run never opens would cost it memory for nothing, and
    // the run plans its own scenes again as any later launch does.
    ForgetScenePlans();
    // The scenes built here are gone, and so are the parsers' scraps, spread over the arenas of the threads that
    // parsed: give their pages back before the game starts.
    FreedMemory::GiveBackNow();
}

} // namespace

void CheckContentPack()
{
    if (Scenes::Names().empty())
        throw ContentError(ContentPack::Root().string() + ": there is no content pack here");

    // What the parsers' threads free must go back to the system, not stay with their heaps.
    FreedMemory::ReturnPromptly();
    const std::vector<std::string> files = ContentPack::List(".");
    const std::string fingerprint = Fingerprint(files);
    if (Files::TryRead(VerdictFile()) == fingerprint)
        return;

    BuildEveryScene(files);
    passedFingerprint = fingerprint;
}

void RememberPassedPack()
{
    if (!passedFingerprint)
        return;
    try {
        Files::Write(VerdictFile(), *std::exchange(passedFingerprint, std::nullopt));
    } catch (const std::filesystem::filesystem_error&) {
        // A cache that cannot be written only means that the next launch checks again.
    }
}

} // namespace Platform
