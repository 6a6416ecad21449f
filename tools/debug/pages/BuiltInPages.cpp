#include "tools/debug/pages/BuiltInPages.h"

#include "engine/core/io/FileHelper.h"
#include "platform/base/Files.h"
#include "platform/base/Text.h"
#include "platform/scene/Scenes.h"
#include "tools/debug/assets/AssetLogger.h"
#include "tools/debug/menu/BrellowDebugMenuManager.h"
#include "tools/debug/pages/BrellowDebugMenu_SceneHierarchy.h"
#include "tools/debug/pages/InfoPages.h"
#include "tools/debug/profiling/MainProfiler.h"

namespace BrellowEngine {

namespace {

using Page = BrellowDebugMenuManager::Page;

constexpr int SNAPSHOT_SLOTS = 3;

template <class T>
Page Create(std::string menuName)
{
    return std::make_shared<T>(std::move(menuName));
}

void AddProfilerToggle(BrellowDebugMenu& mainMenu)
{
    mainMenu.AddButton([] { return MainProfiler::_pInstance()->_pIsEnabled() ? "PROFILER [X]" : "PROFILER [ ]"; },
                       [] { MainProfiler::_pInstance()->_pIsEnabled(!MainProfiler::_pInstance()->_pIsEnabled()); });
}

Page CreateSceneLoader(std::string menuName)
{
    const Page page = Create<BrellowDebugMenu>(std::move(menuName));
    for (const std::string& scene : Scenes::Names())
        page->AddButton(scene, [scene] { Scenes::LoadAsync(scene); });
    return page;
}

/// Returns what to tell the developer.
std::string SaveAssetReport()
{
    const std::filesystem::path path =
        Files::DataFolder() / Text::Format("asset_report_{0:dd-MM-yy_HH.mm.ss}.txt", Clock::Now());
    const bool isSaved = FileHelper::WriteTextFile(path, AssetLogger::CreateSnapshot().ToString(false));
    return fmt::format("{}\"{}\"", isSaved ? "File saved to " : "Failed to save file to ", path.string());
}

void AddSnapshotButtons(BrellowDebugMenu* page, int slot)
{
    page->AddButton(
        [slot] {
            const AssetLogger::Snapshot* saved = AssetLogger::GetSavedSnapshot(slot);
            return fmt::format("Save snapshot {}{}", slot + 1, saved ? "\n" + Text::From(saved->_timeStamp) : "");
        },
        [slot] { AssetLogger::SaveSnapshot(slot); });
    page->AddButton(fmt::format("Diff with snapshot {}", slot + 1), [page, slot] {
        const std::optional<AssetLogger::Snapshot> difference = AssetLogger::GetDiffWithSavedSnapshot(slot);
        page->_pInfoText(difference ? difference->ToString(true) : "");
    });
}

Page CreateAssetReport(std::string menuName)
{
    const Page owner = Create<BrellowDebugMenu>(std::move(menuName));
    BrellowDebugMenu* page = owner.get();
    page->AddButton("Show asset report", [page] { page->_pInfoText(AssetLogger::CreateSnapshot().ToString(false)); });
    page->AddButton("Save asset report to file", [page] { page->_pInfoText(SaveAssetReport()); });
    for (int slot = 0; slot < SNAPSHOT_SLOTS; ++slot)
        AddSnapshotButtons(page, slot);
    return owner;
}

} // namespace

void InstallBuiltInPages()
{
    BrellowDebugMenuManager::SetBuiltInPages({
        .mainMenu = &Create<BrellowDebugMenu_MainMenu>,
        .systemInfo = &Create<BrellowDebugMenu_SystemInfo>,
        .buildInfo = &Create<BrellowDebugMenu_BuildInfo>,
        .sceneHierarchy = &Create<BrellowDebugMenu_SceneHierarchy>,
        .sceneLoader = &CreateSceneLoader,
        .assetReport = &CreateAssetReport,
        .addMainMenuButtons = &AddProfilerToggle,
    });
}

} // namespace BrellowEngine
