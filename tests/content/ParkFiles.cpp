#include "tests/content/ParkFiles.h"

#include "game/park/areas/Area.h"
#include "game/park/areas/data/AreaData.h"
#include "game/park/areas/data/AreaItemData.h"
#include "game/park/areas/items/AreaItemBase.h"
#include "game/park/areas/scenery/AreaGround.h"
#include "game/park/camera/CameraController.h"
#include "game/park/camera/CameraPositionData.h"
#include "game/park/data/GameData.h"
#include "game/park/hub/GameController.h"
#include "platform/content/ContentNode.h"
#include "platform/content/ObjectPlan.h"
#include "platform/navigation/NavShape.h"
#include "platform/render/Model.h"

#include <set>

namespace Pack::ParkFiles {

using namespace Platform;
using namespace Velmor;

namespace {

/// The id that the records give the exit, which no one taps and which needs no stop.
constexpr std::string_view EXIT_ID = "EXIT";

/// A component as the files of a scene set it.
struct Planned {
    const ObjectPlan::Part& part;
    const TypeInfo& type;

    template <class T>
    bool Is() const
    {
        return type.Is(TypeOf<T>());
    }

    /// What the files give a field: the last of the component's layers that sets it. Absent when none does.
    ContentNode Field(std::string_view name) const
    {
        ContentNode value;
        for (const ContentNode& layer : part.layers) {
            if (layer.IsMap() && layer[name])
                value = layer[name];
            else if (layer.IsScalar() && !type.members.empty() && type.members.front().name == name)
                value = layer;
        }
        return value;
    }

    template <class T>
    Handle<T> Record() const
    {
        const ContentNode data = Field("_data");
        if (!data)
            part.layers.front().Fail(fmt::format("{} has no record", part.key));
        return data.As<Handle<T>>();
    }
};

std::vector<Planned> ComponentsOf(const ObjectPlan& plan)
{
    std::vector<Planned> components;
    for (const ObjectPlan::Part& part : plan.components) {
        const std::string name = part.key.substr(0, part.key.find('#'));
        const TypeInfo* type = Types::Find(name);
        if (!type)
            part.layers.front().Fail(fmt::format("unknown type '{}'", name));
        components.push_back({part, *type});
    }
    return components;
}

/// The area that an object's components belong to: its own, or the nearest one around it.
const Planned* AreaAmong(std::span<const Planned> components, const Planned* around)
{
    for (const Planned& component : components)
        if (component.Is<Area>())
            around = &component;
    return around;
}

/// Each component of the plans, with the area that it belongs to: that of its object or of the nearest one around it.
void Walk(std::span<const ObjectPlan> plans, const std::function<void(const Planned&, const Planned* area)>& visit,
          const Planned* area = nullptr)
{
    for (const ObjectPlan& plan : plans) {
        const std::vector<Planned> components = ComponentsOf(plan);
        const Planned* around = AreaAmong(components, area);
        for (const Planned& component : components)
            visit(component, around);
        Walk(plan.children, visit, around);
    }
}

/// An object of the plans with its components, the area that it belongs to, and where it stands in the world.
struct Placed {
    const ObjectPlan& plan;
    std::span<const Planned> components;
    const Planned* area;
    Mat4 world;

    template <class T>
    const Planned* Find() const
    {
        const auto found = std::ranges::find_if(components, [](const Planned& component) { return component.Is<T>(); });
        return found == components.end() ? nullptr : &*found;
    }

    Vec3 Position() const { return Vec3(world[3]); }
};

/// Each object of the plans, parents before children. The visit returns false to pass over an object's children.
void WalkObjects(std::span<const ObjectPlan> plans, const std::function<bool(const Placed&)>& visit,
                 const Planned* area = nullptr, const Mat4& parent = Mat4(1))
{
    for (const ObjectPlan& plan : plans) {
        const std::vector<Planned> components = ComponentsOf(plan);
        const Placed object{plan, components, AreaAmong(components, area),
                            parent * Math::Compose(plan.position, plan.rotation, plan.scale)};
        if (visit(object))
            WalkObjects(plan.children, visit, object.area, object.world);
    }
}

/// The plot of an area with the ring of path around it, as far as the ring's outer edge.
struct Plot {
    std::string id;
    std::string where;
    Vec3 middle;
    float radius = 0;
};

std::string Coordinates(Vec3 point)
{
    return fmt::format("[{:.1f}, {:.1f}]", point.x, point.z);
}

float GroundDistance(Vec3 from, Vec3 to)
{
    return Math::Length(Vec2(from.x - to.x, from.z - to.z));
}

/// Where a record is written: in its own file, or in place.
std::string WhereIsRecord(const ContentNode& reference)
{
    return reference.IsScalar() ? ContentNode::Load(reference.Text()).Where() : reference.Where();
}

/// The entry of that park in a list of records that each name theirs.
ContentNode EntryOf(const ContentNode& list, EPark park)
{
    for (const ContentNode& entry : list.Items())
        if (entry["_park"].As<EPark>() == park)
            return entry;
    return {};
}

/// The place of the first of these that is there.
std::string WhereFirst(std::initializer_list<ContentNode> nodes)
{
    for (const ContentNode& node : nodes)
        if (node)
            return node.Where();
    return "content:0";
}

} // namespace

std::vector<Park> OfTheBootScene()
{
    std::vector<Park> parks;
    std::string records, offers;
    Walk(PlanScene("Boot"), [&](const Planned& component, const Planned*) {
        if (component.Is<GameData>()) {
            records = component.Field("_parkData").Text();
            offers = component.Field("_rotatingFishXpData").Text();
        }
        if (component.Is<GameController>())
            for (const ContentNode& entry : component.Field("_parkScenes").Items()) {
                const auto scene = entry.As<GameController::ParkScene>();
                parks.push_back({.park = scene._park, .scene = scene._sceneName});
            }
    });
    for (Park& park : parks) {
        park.records = records;
        park.offers = offers;
    }
    return parks;
}

std::vector<std::string> UnlistedParkFaults(const std::string& bootScene)
{
    ContentNode scenes;
    Walk(PlanScene(bootScene), [&](const Planned& component, const Planned*) {
        if (component.Is<GameController>())
            scenes = component.Field("_parkScenes");
    });
    std::set<EPark> listed;
    for (const ContentNode& entry : scenes.Items())
        listed.insert(entry.As<GameController::ParkScene>()._park);

    std::vector<std::string> faults;
    for (int number = 0; number < static_cast<int>(EPark::NUM_PARKS); ++number)
        if (const auto park = static_cast<EPark>(number); !listed.contains(park))
            faults.push_back(fmt::format("{}: the _parkScenes of the GameController name no scene for {}",
                                         WhereFirst({scenes, ContentNode::Load("scenes/" + bootScene)}),
                                         EnumName(park)));
    return faults;
}

std::vector<std::string> CameraStopFaults(const Park& park)
{
    std::vector<std::pair<std::string, ContentNode>> areas;
    ContentNode stops;
    Walk(PlanScene(park.scene), [&](const Planned& component, const Planned*) {
        if (component.Is<Area>())
            areas.emplace_back(component.Record<AreaData>()->ID, component.Field("_data"));
        if (component.Is<CameraController>()) {
            const ContentNode table = component.Field("_positionData");
            stops = (table.IsScalar() ? ContentNode::Load(table.Text()) : table)["_areaPositions"];
        }
    });

    std::vector<std::string> faults;
    std::set<std::string> stopped;
    for (const ContentNode& stop : stops.Items()) {
        const std::string id = stop.As<CameraPositionData::AreaPosition>()._areaId;
        stopped.insert(id);
        if (!std::ranges::any_of(areas, [&](const auto& area) { return area.first == id; }))
            faults.push_back(
                fmt::format("{}: the camera stops for {}, which is no area of this park", stop.Where(), id));
    }
    const std::string where = WhereFirst({stops, ContentNode::Load("scenes/" + park.scene)});
    for (const auto& [id, written] : areas)
        if (id != EXIT_ID && !stopped.contains(id))
            faults.push_back(
                fmt::format("{}: the camera has no stop for {}, the area at {}", where, id, written.Where()));
    return faults;
}

std::vector<std::string> TopRatingFaults(const Park& park)
{
    int boosts = 0;
    Walk(PlanScene(park.scene), [&](const Planned& component, const Planned* area) {
        if (area && component.Is<AreaItemBase>())
            boosts += component.Record<AreaItemData>()->GetMaxRatingBoosts();
    });

    const ContentNode records = ContentNode::Load(park.records);
    const ContentNode entry = EntryOf(records["_parkInfo"], park.park);
    if (!entry)
        return {fmt::format("{}: the _parkInfo has no record of {}", WhereFirst({records["_parkInfo"], records}),
                            EnumName(park.park))};
    const ContentNode rating = entry["_maxParkRating"];
    if (rating && rating.As<int>() == boosts)
        return {};
    return {fmt::format("{}: the _maxParkRating of {} is {}, but its items give {} at their top levels",
                        WhereFirst({rating, entry, records}), EnumName(park.park), rating.Or(0), boosts)};
}

std::vector<std::string> OfferFaults(const Park& park)
{
    const ContentNode offers = ContentNode::Load(park.offers);
    const ContentNode entry = EntryOf(offers["_poolData"], park.park);
    if (!entry)
        return {fmt::format("{}: the _poolData has no pools of {}", WhereFirst({offers["_poolData"], offers}),
                            EnumName(park.park))};
    const ContentNode pools = entry["_pools"];
    std::set<std::string> offered;
    for (const ContentNode& pool : pools.Items())
        for (const ContentNode& species : pool["_poolItems"].Items())
            offered.insert(species.As<Handle<AreaItemData>>()->ID);

    std::vector<std::string> faults;
    Walk(PlanScene(park.scene), [&](const Planned& component, const Planned* area) {
        // A gate's animals are there for a new park's first dives to find, and the shop need not sell them.
        if (!area || area->Is<AreaReception>() || !component.Is<AreaItemBase>())
            return;
        const Handle<AreaItemData> species = component.Record<AreaItemData>();
        if (species->_pIsResearchable() && !offered.contains(species->ID))
            faults.push_back(fmt::format("{}: no pool of {} offers {}, the species at {}, so the shop never sells it",
                                         WhereFirst({pools, entry, offers}), EnumName(park.park), species->ID,
                                         WhereIsRecord(component.Field("_data"))));
    });
    return faults;
}

std::map<std::string, std::string> AreaPlaces(const Park& park)
{
    std::map<std::string, std::string> places;
    Walk(PlanScene(park.scene), [&](const Planned& component, const Planned*) {
        if (component.Is<Area>())
            places.emplace(component.Record<AreaData>()->ID, component.Field("_data").Where());
    });
    return places;
}

std::vector<std::string> SceneryInPlotFaults(const Park& park)
{
    // The paving of a plot is the ground that visitors walk on around it, so it reaches as far as its ring.
    std::vector<Plot> plots;
    WalkObjects(PlanScene(park.scene), [&](const Placed& object) {
        const Planned* paving = object.Find<NavShape>();
        if (object.area && object.Find<AreaGround>() && paving && paving->Field("radius"))
            plots.push_back({.id = object.area->Record<AreaData>()->ID,
                             .where = object.area->Field("_data").Where(),
                             .middle = object.Position(),
                             .radius = paving->Field("radius").As<float>()});
        return true;
    });

    std::vector<std::string> faults;
    WalkObjects(PlanScene(park.scene), [&](const Placed& object) {
        if (object.area)
            return false;
        // Ground is laid on purpose under everything: the land, its walks and squares.
        const Planned* shape = object.Find<NavShape>();
        const bool isGround =
            shape && (!shape->Field("area") || shape->Field("area").As<ENavArea>() != ENavArea::BLOCKED);
        const Planned* drawn = object.Find<Model>();
        if (!drawn || isGround)
            return true;
        for (const Plot& plot : plots) {
            const float distance = GroundDistance(object.Position(), plot.middle);
            if (distance < plot.radius)
                faults.push_back(fmt::format("{}: {} at {} stands on the plot of {}, the area at {}: {:.1f} from its "
                                             "middle, within its ring of path ({:.1f}). Take it out, or move it "
                                             "beyond the ring",
                                             drawn->part.layers.back().Where(), object.plan.name,
                                             Coordinates(object.Position()), plot.id, plot.where, distance,
                                             plot.radius));
        }
        // What stands on a prop is part of it.
        return false;
    });
    return faults;
}

} // namespace Pack::ParkFiles
