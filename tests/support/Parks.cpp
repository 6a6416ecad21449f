#include "tests/support/Parks.h"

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

std::vector<EPark> Read()
{
    // Named by the build, which also lists the tests of every park anew whenever this file changes.
    constexpr std::string_view BOOT = PARK_LIST_SCENE;
    std::vector<EPark> parks;
    for (const Platform::ContentNode& entry : ParkScenes(Platform::ContentNode::Load(BOOT)).Items())
        // A record is written as a list of its fields in order, or as a map of them.
        parks.push_back((entry.IsMap() ? entry["_park"] : entry.Items().front()).As<EPark>());
    if (parks.empty())
        throw std::logic_error(fmt::format("{}.yaml: no GameController there lists the _parkScenes", BOOT));
    return parks;
}

} // namespace

const std::vector<EPark>& All()
{
    static const std::vector<EPark> parks = Read();
    return parks;
}

std::vector<EPark> ToBuy()
{
    return {All().begin() + 1, All().end()};
}

} // namespace Parks
