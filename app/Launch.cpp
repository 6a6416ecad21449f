/*
 * Turns the parsed options into process-wide settings, then brings the game up to its first scene.
 * Configure has to run before Boot, because Boot opens the store in the data folder that Configure
 * may have set. Options that concern game objects are not applied directly but travel as
 * "Type.field=VALUE" strings through Resources::Override.
 */
#include "app/Launch.h"

#include "app/Notices.h"
#include "app/Types.h"
#include "engine/boot/ForgelBuildInfo.h"
#include "game/Prelude.h"
#include "platform/base/Files.h"
#include "platform/content/ContentPack.h"
#include "platform/content/PackCheck.h"
#include "platform/content/Resources.h"
#include "platform/device/Device.h"
#include "platform/device/Journal.h"
#include "platform/render/Screen.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Store.h"
#include "tools/debug/menu/BrellowDebugMenuManager.h"

namespace Velmor::Launch {
namespace {

constexpr std::string_view BOOT_SCENE = "Boot";

// Dumping the text as JSON quotes and escapes it, so a colon or a quote inside stays part of the
// value: a"b becomes field="a\"b".
void OverrideText(std::string_view field, const std::string& text)
{
    // A JSON string is also a YAML one.
    Resources::Override(fmt::format("{}={}", field, Json(text).Dump()));
}

void UseConfigServer(const std::string& url)
{
    OverrideText("RemoteConfigFacade._remoteFilesServerRoot", url);
}

// Configure does not call this for "off". "simulated" gets only the two switches; anything else is
// taken as an address, which also selects the Production environment and becomes its base URL.
void UseCampaigns(const std::string& service)
{
    Resources::Override("VantrixOrbiqFacade._useCampaigns=true");
    Resources::Override("VantrixOrbiqFacade._useInGameAds=true");
    if (service == "simulated")
        return;
    Resources::Override("OrbiqConnectInternal.environment=Production");
    OverrideText("OrbiqConnectInternal._baseUrlProduction", service);
}

} // namespace

void Configure(const Options& options)
{
    Log::SetTerminal(options.isVerbose ? Log::Terminal::Everything : Log::Terminal::Warnings);
    // An empty folder, language or journal file means the option was not given, and leaves the
    // platform's own setting alone.
    if (!options.dataFolder.empty())
        Files::SetDataFolder(options.dataFolder);
    if (!options.contentFolder.empty())
        ContentPack::SetRoot(options.contentFolder);
    if (!options.language.empty())
        Device::Description().language = options.language;
    if (!options.journalFile.empty())
        Journal::WriteTo(options.journalFile);
    Screen::SetSize(options.width, options.height);

    RegisterAllTypes();
    BrellowDebugMenuManager::SetCanOpen(options.allowsDebugMenu);
    if (!options.configUrl.empty())
        UseConfigServer(options.configUrl);
    if (options.campaigns != "off")
        UseCampaigns(options.campaigns);
    for (const std::string& assignment : options.overrides)
        Resources::Override(assignment);
}

void Boot()
{
    // The message is held back until the boot scene has loaded, and only then made into a notice.
    const std::optional<std::string> recovery = Store::Open(Files::DataFolder());
    RememberPassedPack();
    RunLoadHooks();
    Device::Description().applicationId = ForgelBuildInfo::_pBundleId();
    Scenes::Load(BOOT_SCENE);
    if (recovery)
        Notices::ShowMessage(*recovery);
}

// The body's own status passes through unchanged. Only exceptions derived from std::exception are
// caught here.
int Reporting(std::string_view program, const std::function<int()>& body)
{
    try {
        return body();
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", program, error.what());
        return EXIT_FAILURE;
    }
}

} // namespace Velmor::Launch
