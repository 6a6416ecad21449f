/*
 * Boots the game on a virtual clock with a fixed seed, puts it in the chosen park with the lessons
 * marked done, and builds as much as was asked. The options are checked before anything starts, so
 * a wrong one leaves no half-made folder. The building goes through Shortcuts, which need an open
 * park, hence the wait before them. The exit status reflects the errors and exceptions that the
 * player counted from the log.
 */
#include "app/Launch.h"
#include "game/park/areas/Area.h"
#include "game/park/areas/items/AreaItemBase.h"
#include "game/park/hub/GameController.h"
#include "game/park/hub/ParkManager.h"
#include "platform/base/Random.h"
#include "platform/scene/Application.h"
#include "tools/playtest/Shortcuts.h"

using namespace Velmor;
using namespace Velmor::Playtest;

namespace {

constexpr std::string_view PROGRAM = "velmor-make-save";

/// The cheaper half of the areas, with every item half-way up.
void BuyHalf(Player& player)
{
    std::vector<Handle<Area>> areas = ParkManager::GetAllAreas();
    // A stable sort keeps areas of equal cost in their given order, so the same ones are bought
    // each time.
    std::ranges::stable_sort(areas, {}, [](const Handle<Area>& area) { return area->GetPurchaseCostMoney(); });
    // The middle is rounded up: 7 areas leave 4, and 8 leave 5.
    areas.resize(areas.size() / 2 + 1);
    for (const Handle<Area>& area : areas) {
        Shortcuts::Build(area->_pId());
        // Whole-number division, so a top level of 5 gives 2.
        for (const Handle<AreaItemBase>& item : area->_pAreaItems())
            Shortcuts::UpgradeTo(player, *item, item->_pMaxLevel() / 2);
    }
}

/// The parks that a save can be made in, as the option names them.
std::string ParkNames()
{
    std::vector<std::string> names;
    for (int park = 0; park < static_cast<int>(EPark::NUM_PARKS); ++park)
        names.push_back(EnumName(static_cast<EPark>(park)));
    return fmt::format("{}", fmt::join(names, ", "));
}

int MakeSave(const Options& options, const std::string& parkName, const std::string& built)
{
    EPark park{};
    // The count of the parks is an enumerator too, so its name has to be refused separately.
    if (!Ref::To(park).SetFromText(parkName) || park == EPark::NUM_PARKS)
        throw std::invalid_argument(fmt::format("--park: there is no park '{}'", parkName));
    if (built != "new" && built != "half" && built != "full")
        throw std::invalid_argument("--built: new, half or full");
    if (options.dataFolder.empty() || std::filesystem::exists(options.dataFolder))
        throw std::invalid_argument("--data-dir must name a new folder, so that no one's save is changed");

    // Just before a playtest's usual start.
    Clock::UseVirtual(DateTime(2030, 1, 7, 8, 57, 0));
    Random::Seed(1);
    // Made before the boot, so that messages logged while booting are counted too.
    Player player(1.0 / 30);
    Launch::Configure(options);
    Launch::Boot();
    Shortcuts::MarkLessonsDone();
    Shortcuts::StartIn(park);
    // Waiting is what runs the frames, for at most 30 virtual seconds.
    if (!player.WaitUntil([] { return ParkManager::_pIsInitialised() && ParkManager::_pState() == EParkState::OPEN; }))
        throw PlayError("the park did not open");
    if (built == "full")
        Shortcuts::BuyEverything(player);
    else if (built == "half")
        BuyHalf(player);
    Application::Quit();
    // Read after the quit, so errors logged while quitting also fail the run.
    return player.Errors() + player.Exceptions() > 0 ? EXIT_FAILURE : EXIT_SUCCESS;
}

} // namespace

int main(int argc, char** argv)
{
    return Launch::Reporting(PROGRAM, [&] {
        // By default the park in which the game starts.
        std::string park = EnumName(GameController::FIRST_PARK);
        std::string built = "full";
        const std::string parkHelp = fmt::format("{} ({})", ParkNames(), park);
        // The parser gets pointers to both strings, whose present values serve as the defaults.
        const std::optional<Options> options =
            ParseOptions(argc, argv, "Makes a save in which a park is built and the lessons are done.",
                         {{"--park", parkHelp, &park}, {"--built", "new, half or full (full)", &built}});
        return options ? MakeSave(*options, park, built) : EXIT_SUCCESS;
    });
}
