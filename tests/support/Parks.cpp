#include "tests/support/Parks.h"

#include "game/park/hub/GameController.h"
#include "game/ui/screens/map/ScreenOverlayMap.h"
#include "platform/content/ContentNode.h"

namespace Parks {

using namespace Velmor;

namespace {

/// The `_parkScenes` of the game controller, wherever it stands among the objects of the boot scene.
Platform::ContentNode ParkScenes(const Platform::ContentNode& objects)
{
    for (const Platform::ContentNode& object : objects.Items()) {
        if (const Platform::ContentNode scenes = object["GameController"]["_parkScenes"])
            return scenes;
        if (const Platform::ContentNode scenes = ParkScenes(object["children"]))
            return scenes;
    }
    return {};
}

} // namespace

std::vector<EPark> ListedIn(std::string_view bootScene)
{
    std::vector<EPark> parks;
    for (const Platform::ContentNode& entry : ParkScenes(Platform::ContentNode::Load(bootScene)).Items())
        // A record is written as a list of its fields in order, or as a map of them.
        parks.push_back((entry.IsMap() ? entry["_park"] : entry.Items().front()).As<EPark>());
    if (parks.empty())
        throw std::logic_error(fmt::format("{}.yaml: no GameController there lists the _parkScenes", bootScene));
    std::ranges::sort(parks, {}, [](EPark park) { return std::pair(park != GameController::FIRST_PARK, park); });
    return parks;
}

const std::vector<EPark>& All()
{
    // Named by the build, which also lists the tests of every park anew whenever this file changes.
    static const std::vector<EPark> parks = ListedIn(PARK_LIST_SCENE);
    return parks;
}

std::vector<EPark> ToBuy()
{
    std::vector<EPark> parks = All();
    std::erase(parks, GameController::FIRST_PARK);
    return parks;
}

testing::AssertionResult HasAMapSlot(const ScreenOverlayMap& map, EPark park)
{
    if (map.GetParkVisitBtn(park))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "the map has no slot for " << EnumName(park)
                                       << ": add the park to those of ScreenOverlayMap::PopulateSlots, in "
                                          "game/ui/screens/map/ScreenOverlayMap.cpp";
}

} // namespace Parks
