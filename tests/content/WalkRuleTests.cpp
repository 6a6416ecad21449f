#include "game/park/areas/Area.h"
#include "game/park/areas/items/AreaItemViewingPoints.h"
#include "platform/navigation/NavMesh.h"
#include "tests/content/Pack.h"
#include "tests/content/ParkFiles.h"

using namespace Pack;

namespace {

using WalkRules = OpenGame;

/// How far from a viewing spot the walkways may end: a visitor steps the rest of the way straight to it.
constexpr float SPOT_REACH = 1;

/// Where each area of the current park is written, by its id.
std::map<std::string, std::string> PlacesOfTheAreas()
{
    for (const ParkFiles::Park& park : ParkFiles::OfTheBootScene())
        if (park.park == ParkManager::_pParkInfo()->_park)
            return ParkFiles::AreaPlaces(park);
    return {};
}

/// Each area that visitors who come out of the reception cannot walk to the viewing spots of, on the navigation mesh
/// as the park baked it and with the areas that visitors walk on (all of them). A visitor sent there would walk to the
/// end of the walkways and step on over the grass, or through the water, to the spot.
std::vector<std::string> UnreachableViewingSpots()
{
    const Handle<Area> reception = ParkManager::GetVisitAreaAtIndex(0);
    if (!reception)
        return {"the park's visit order names no reception"};
    const Handle<SceneObject> wayOut =
        reception->_pExitPoint() ? reception->_pExitPoint() : reception->GetClosestEnterPoint(Math::Zero);
    if (!wayOut)
        return {fmt::format("{} has no way out for visitors", reception->_pId())};
    const NavSurface* mesh = NavMesh::Surface();
    if (!mesh)
        return {"the park has no navigation mesh"};

    const std::map<std::string, std::string> places = PlacesOfTheAreas();
    std::vector<std::string> faults;
    for (const Handle<Area>& area : ParkManager::GetAllAreas()) {
        const std::vector<Handle<ViewPoint>> spots = area->GetComponentsInChildren<ViewPoint>(EInactive::INCLUDE);
        std::vector<std::pair<Handle<ViewPoint>, float>> unreached;
        for (const Handle<ViewPoint>& spot : spots) {
            const Vec3 place = spot->Owner().Position();
            std::vector<Vec3> corners;
            const bool hasPath = mesh->FindPath(wayOut->Position(), place, ALL_NAV_AREAS, corners);
            const float gap = hasPath ? Math::Length(corners.back() - place) : Math::Infinity;
            if (gap > SPOT_REACH)
                unreached.emplace_back(spot, gap);
        }
        if (unreached.empty())
            continue;
        const auto place = places.find(area->_pId());
        const auto& [first, gap] = unreached.front();
        faults.push_back(fmt::format(
            "{}: visitors cannot walk from {} to {} of the {} viewing spots of {}: the walkways end {:.1f} from {}. "
            "Join the ring of path around it to the others with a walk",
            place == places.end() ? "content:0" : place->second, reception->_pId(), unreached.size(), spots.size(),
            area->_pId(), gap, first->Owner().Path()));
    }
    return faults;
}

TEST_F(WalkRules, VisitorsWalkFromTheReceptionToEveryViewingSpot)
{
    InEveryPark([] {
        EXPECT_THAT(UnreachableViewingSpots(), testing::IsEmpty())
            << EnumName(ParkManager::_pParkInfo()->_park) << " has viewing spots that no walk leads to";
    });
}

} // namespace
