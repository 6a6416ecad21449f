/*
 * Checks, with the parks' own scenes loaded, that what is set in the scenes, the records and the
 * timetable fits together. The helpers at the top read fields by name, find components by class
 * name and measure how far a visitor can walk from the bus stop. One test goes over the areas and
 * hands each to the helpers for creature paths, kind and items, while the others look at one
 * subject across a park. A body passed to InEveryPark reads the park at hand from ParkManager, so
 * whatever is compared between parks is kept in a variable outside that body.
 */
#include "game/GlobalDefines.h"
#include "game/park/areas/Area.h"
#include "game/park/areas/items/AreaItemQueue.h"
#include "game/park/camera/IInteractable.h"
#include "game/park/visitors/VisitorSpawner.h"
#include "platform/animation/Path.h"
#include "platform/navigation/NavMesh.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/Drawable.h"
#include "tests/content/Pack.h"

#include <gtest/gtest-spi.h>

#include <set>

using namespace Pack;

namespace {

using ParkRules = OpenGame;

// Gives null when `_data` is unset or holds another kind of record. CheckItem asserts on that
// before it reads the record.
Handle<AreaItemData> RecordOf(const Handle<Component>& item)
{
    return dynamic_cast<AreaItemData*>(Field(item, "_data").Target());
}

// Counts the levels that cost neither money nor gems, wherever they stand in the list. CheckItem
// makes sure that they are the first ones, so that the number can be read as "free up to this
// level".
int FreeLevels(const Handle<AreaItemData>& item)
{
    return static_cast<int>(std::ranges::count_if(
        item->_pUpgradeData(), [](const auto& level) { return level._costMoney == 0 && level._costGems == 0; }));
}

// Returns a reference and so has nothing to give for an unset field. It throws instead, which ends
// the test body there rather than letting it measure from a place that does not exist.
const SceneObject& SpotOf(Ref reference)
{
    const auto* object = dynamic_cast<SceneObject*>(reference.Target());
    if (!object)
        throw std::logic_error("a place is not set");
    return *object;
}

// Throws as SpotOf does when the reference is unset.
Vec3 PlaceOf(Ref reference)
{
    return SpotOf(reference).Position();
}

// Rounds to one decimal, so that a failure reads like "(12.0, 0.0, -8.5)" and can be compared with
// the numbers in a template.
std::string Where(Vec3 place)
{
    return fmt::format("({:.1f}, {:.1f}, {:.1f})", place.x, place.y, place.z);
}

/// Whether a visitor who gets off the bus can walk to within that distance of the place; if not, how near they get.
testing::AssertionResult CanWalkTo(Vec3 place, float within, std::string_view what = "the place")
{
    // Every walk starts where the visitors get off, so a stretch of walkway that is cut off from
    // the bus stop does not count as reachable.
    const Vec3 stop = PlaceOf(Field(Only("VisitorSpawner"), "_spawnPoint"));
    std::vector<Vec3> corners;
    // Only walkable ground is allowed here. A path that is found may still stop short of the
    // place, so success alone proves nothing and the last corner is measured below.
    if (!NavMesh::Surface()->FindPath(stop, place, WALKABLE_NAV_AREA, corners))
        return testing::AssertionFailure() << "the park has no walkways: its ground is in templates/<park>/land.yaml";
    // The gap is a straight line that includes height. For a place at (20, 0, 5) and a path that
    // ends at (17, 0, 1) it is 5: enough for a walk-through's end, which is allowed 10, but not
    // for a door, which is allowed 1.
    const float gap = Math::Length(corners.back() - place);
    if (gap > within)
        return testing::AssertionFailure()
               << "a visitor who gets off the bus at " << Where(stop) << " walks no nearer than "
               << fmt::format("{:.1f}", gap) << " to " << what << " at " << Where(place) << ", but must come within "
               << within << ": the walkways end at " << Where(corners.back())
               << ". Move the spot, or its area in the park's templates/<park>/areas.yaml, onto them, or lay walkways "
                  "to it "
                  "in templates/<park>/land.yaml";
    return testing::AssertionSuccess();
}

// Takes the reference itself, so that the failure can name the object by its path in the scene and
// not only by its coordinates.
testing::AssertionResult CanWalkTo(Ref place, float within)
{
    const SceneObject& spot = SpotOf(place);
    return CanWalkTo(spot.Position(), within, spot.Path());
}

/// The start-up job that runs a component: the component itself, or the proxy on its object that names it.
Handle<Component> JobOf(const Handle<Component>& component)
{
    // A component of this kind is its own job and needs no proxy.
    if (IsA(component, "InitialisationObject"))
        return component;
    // Only proxies on the component's own object are looked at, and the target must be this very
    // component: an object may carry proxies for several.
    for (const Handle<Component>& proxy : component->Owner().GetComponents<Component>())
        if (IsA(proxy, "InitialisationProxy") && Field(proxy, "_targetScript").Target() == component.Get())
            return proxy;
    throw std::logic_error(component->Owner().Path() + " is not a start-up job");
}

/// Whether a job waits for another, directly or through the jobs that it waits for.
bool WaitsFor(const Handle<Component>& job, const Handle<Component>& other)
{
    // Goes through the dependencies depth first and stops at the first match. It keeps no list of
    // jobs already seen, so it needs dependencies that form no cycle.
    for (const Ref dependency : Items(Field(job, "_initDepends"))) {
        // An entry that is empty or no component gives null here, and the test on `next` keeps the
        // search from going deeper through it.
        auto* next = dynamic_cast<Component*>(dependency.Target());
        if (next == other.Get() || (next && WaitsFor(next, other)))
            return true;
    }
    return false;
}

// Looks under the item's whole object, with squid asked for by a class name of their own. The
// species count and the layering rule in CheckItem both rest on this answer.
bool HasCreature(const Handle<Component>& item)
{
    return !All("CreatureBase", &item->Owner()).empty() || !All("SquidInScene", &item->Owner()).empty();
}

// A binding counts only if it has a target as well as the right method name. One that names the
// method but points at nothing is taken as not bound.
bool IsBoundTo(Ref listeners, std::string_view method)
{
    return std::ranges::any_of(listeners.As<Listeners<Handle<Character>>>()->bindings,
                               [&](const auto& binding) { return binding.target && binding.method->name == method; });
}

// The ASSERT checks leave this function at once, because the lines after them read the record and
// the children of "Upgrades".
void CheckItem(const Handle<Component>& item)
{
    SCOPED_TRACE(item->Owner().Path());
    const Handle<AreaItemData> record = RecordOf(item);
    ASSERT_TRUE(record);
    ASSERT_TRUE(item->Owner().Find("Upgrades"));
    // Each level has one child under "Upgrades", so adding a level to the record means adding its
    // object in the scene too.
    EXPECT_EQ(item->Owner().Find("Upgrades")->ChildCount(), record->_pMaxLevel());
    // Proves that the free levels come first. With levels that cost 0, 500 and 0, FreeLevels gives
    // 2, and level 2 fails here because it costs 500.
    for (int level = 1; level <= FreeLevels(record); ++level)
        EXPECT_EQ(record->GetUpgradeCostMoney(level) + record->GetUpgradeCostGems(level), 0) << "level " << level;
    // A researchable creature belongs to the park that it stands in, and its chance must be above
    // 0 for research to find it.
    if (record->_pIsResearchable()) {
        EXPECT_EQ(record->_pPark(), ParkManager::_pParkInfo()->_park);
        EXPECT_GT(record->_pResearchableChance(), 0);
    }
    // A place is an item at which visitors queue or stand to watch.
    const bool isPlace =
        !All("AreaItemQueue", &item->Owner()).empty() || !All("AreaItemViewingPoints", &item->Owner()).empty();
    // Levels of such an item must be added to those below them. If each replaced the last, the
    // queue, the viewing points or the creatures of a lower level would go when the next is
    // bought.
    if (isPlace || HasCreature(item))
        EXPECT_TRUE(Field(item, "_layerUpgrades").Integer()) << "its levels replace each other";
}

/// How the creatures of an area find their way.
void CheckCreaturePaths(const Handle<Area>& area)
{
    // Each kind of creature has its own way of moving, so each block asks first whether the area
    // holds that kind. An area without creatures passes untouched.
    const Handle<SceneObject> root = &area->Owner();
    if (!All("Fish", root).empty()) {
        EXPECT_FALSE(All("RoamArea", root).empty()) << "its fish have nowhere to swim";
        for (const Handle<Component>& connection : All("RoamConnection", root))
            EXPECT_GE(connection->Owner().ChildCount(), 2) << connection->Owner().Path();
    }
    // Squid keep to a box in the world, which moves with nothing.
    for (const Handle<Component>& squid : All("SquidInScene", root)) {
        // The box is tied to the tank by its middle, and the squid to the box by its first target
        // and its starting position. As the box is given in world coordinates, whoever moves the
        // tank must move `_swimLimits` and `_positionTarget` along with it.
        const Bounds limits = *Field(squid, "_swimLimits").As<Bounds>();
        const Bounds water = area->GetComponent<Collider>()->WorldBounds();
        EXPECT_TRUE(water.Contains(limits.center) && limits.Contains(*Field(squid, "_positionTarget").As<Vec3>()))
            << squid->Owner().Path() << " swims outside its tank";
        EXPECT_TRUE(limits.Contains(squid->Owner().Position())) << squid->Owner().Path() << " starts outside its box";
    }
    if (!All("CreaturePointMover", root).empty()) {
        // Exactly one manager is wanted, and the ASSERT stands before `front()`, which needs a
        // list that is not empty. Two points are the fewest between which a creature can move.
        const std::vector<Handle<Component>> perches = All("CreatureMovePointManager", root);
        ASSERT_EQ(perches.size(), 1) << "its birds and frogs have no points to move between";
        EXPECT_GE(Field(perches.front(), "_points").Count(), 2);
    }
    for (const Handle<Component>& walk : All("AreaWalkThrough", root)) {
        // Only the two ends of a walk are measured against the walkways. The nodes between them
        // may lie elsewhere, since the walk itself leads along them.
        for (const Ref path : Items(Field(walk, "_pathRoots"))) {
            const auto& nodes = dynamic_cast<SceneObject&>(*path.Target()).Children();
            ASSERT_GE(nodes.size(), 2);
            EXPECT_TRUE(CanWalkTo(nodes.front()->Position(), 10) && CanWalkTo(nodes.back()->Position(), 10))
                << "a walk through " << area->_pId() << " ends off the walkways";
        }
    }
    // The food is given 40, the widest distance allowed in these tests, as it may lie well inside
    // an enclosure while the walk to it is still measured from the bus stop.
    for (const Handle<Component>& feeding : All("ParkEventHandlerFeeding", root))
        EXPECT_TRUE(CanWalkTo(Field(feeding, "_creaturefeedPoint"), 40)) << "the keeper cannot reach the food";
}

// The first branch that matches decides which rules apply: ids are tried first, then what the area
// holds. A new kind of area needs its branch before the last one, or it is held to the rules of a
// plain display.
void CheckKind(const Handle<Area>& area)
{
    const Handle<SceneObject> root = &area->Owner();
    const std::string id = area->_pId();
    // Inactive objects are included, so that the queue of an area not yet bought, or of a level
    // not yet built, is found too.
    const auto queues = root->GetComponentsInChildren<AreaItemQueue>(EInactive::INCLUDE);
    const std::vector<Handle<AreaData>>& order = ParkManager::_pParkInfo()->_areaVisitOrder;
    const bool isInVisitOrder = std::ranges::find(order, area->_pDefaultData()) != order.end();

    // The exit costs nothing, holds no items and is no stop on a visit, as going there means going
    // home.
    if (id == "EXIT") {
        EXPECT_EQ(root->Tag(), "Exit");
        EXPECT_EQ(area->GetPurchaseCostMoney(), 0);
        EXPECT_FALSE(isInVisitOrder);
        EXPECT_TRUE(All("AreaItemBase", root).empty());
    } else if (id.ends_with("RECEPTION")) {
        // The reception is free and heads the visit order, so arrivals have somewhere to go in a
        // park where nothing has been bought. Its queue needs a free level for the same reason.
        EXPECT_EQ(area->GetPurchaseCostMoney(), 0);
        EXPECT_EQ(order.at(0), area->_pDefaultData());
        EXPECT_TRUE(IsA(area, "AreaReception")) << "a full ticket line sends arrivals away";
        EXPECT_GE(FreeLevels(RecordOf(queues.at(0))), 1);
    } else if (id.ends_with("STAR_SHOW")) {
        // Visitors come here for a show and not on their round, so the area has neither queue nor
        // viewing points. The listener on entry is what takes them in hand when they arrive.
        EXPECT_FALSE(isInVisitOrder);
        EXPECT_TRUE(queues.empty() && All("AreaItemViewingPoints", root).empty());
        EXPECT_TRUE(IsBoundTo(Field(area, "_onCharacterEnter"), "OnCharacterEnterArea"));
        const Handle<Component> show = Only("ParkEventHandlerStarShow", root);
        ExpectSet(show, {"_hoopItem", "_dolphinItem", "_stands", "_hoops"});
        const auto& hoops = dynamic_cast<Component&>(*Field(show, "_hoopItem").Target());
        // The marks of all three kinds go into one list, because the same two rules hold for them:
        // each is a trigger, and each lies on the lap.
        std::vector<Handle<Component>> marks;
        for (const char* kind : {"DolphinSpeedMod", "DolphinSpinner", "DolphinSplash"})
            std::ranges::copy(All(kind, root), std::back_inserter(marks));
        EXPECT_FALSE(marks.empty()) << "nothing in the pool changes how the dolphins swim";
        // Each level of the hoops brings its own lap, while the marks are gathered from the whole
        // area. So the lap of every level must pass through every mark, and redrawing one level's
        // lap can break this for that level alone.
        for (const Handle<SceneObject>& level : hoops.Owner().Find("Upgrades")->Children()) {
            const Handle<Path> lap = Only("DolphinPath", level)->Owner().GetComponent<Path>();
            ASSERT_TRUE(lap && lap->IsLooped()) << level->Path() << " has no looped lap";
            // A hoop shakes when a dolphin passes within this of its middle.
            constexpr float HOOP_REACH = 1.41f;
            for (const Handle<Component>& hoop : All("Hoop", level)) {
                const Vec3 hole = PlaceOf(Field(hoop, "_holeCenter"));
                // The lap is sampled every 0.1, so its true nearest point lies about 0.05 or less
                // along the lap from a sample, and the distance measured here is too large by no
                // more than that. Starting at infinity makes a lap without length fail.
                float nearest = Math::Infinity;
                for (float distance = 0; distance < lap->Length(); distance += 0.1f)
                    nearest = std::min(nearest, Math::Length(lap->PositionAt(distance) - hole));
                EXPECT_LE(nearest, HOOP_REACH) << hoop->Owner().Path() << " is not on the lap";
            }
            for (const Handle<Component>& mark : marks) {
                const Handle<Collider> volume = mark->GetComponent<Collider>();
                ASSERT_TRUE(volume && volume->isTrigger) << mark->Owner().Path();
                bool isOnLap = false;
                // Stops at the first sample inside the mark's bounds. Samples are 0.25 apart, so a
                // mark must be at least that thick along the lap to be found for certain.
                for (float distance = 0; distance < lap->Length() && !isOnLap; distance += 0.25f)
                    isOnLap = volume->WorldBounds().Contains(lap->PositionAt(distance));
                EXPECT_TRUE(isOnLap) << mark->Owner().Path() << " lies off the lap of " << level->Path();
            }
        }
        for (const Handle<Component>& dolphin : All("Dolphin", root)) {
            // The dolphin's own collider must take part in triggers and be one itself, or the
            // marks checked above would lie on the lap to no effect.
            const Handle<Collider> body = dolphin->GetComponent<Collider>();
            EXPECT_TRUE(body && body->entersTriggers && body->isTrigger)
                << dolphin->Owner().Path() << " feels no marks";
        }
        EXPECT_GE(FreeLevels(RecordOf(&dynamic_cast<Component&>(*Field(show, "_dolphinItem").Target()))), 1);
    } else if (area.As<AreaPowerRoom>()) {
        // Visitors have no business in it: they never plan a visit there.
        EXPECT_FALSE(isInVisitOrder);
        EXPECT_TRUE(queues.empty() && All("AreaItemViewingPoints", root).empty());
    } else if (!All("AreaItemExit", root).empty()) {
        // Whoever walks in leaves the park, so it must never stand unbuilt.
        EXPECT_EQ(area->GetPurchaseCostMoney(), 0);
        const Handle<Component> boats = Only("AreaItemExit", root);
        EXPECT_GE(FreeLevels(RecordOf(boats)), 1);
        // Here it matters who is called and not by which method, so the target is compared and
        // IsBoundTo does not serve.
        EXPECT_TRUE(std::ranges::any_of(Field(area, "_onCharacterEnter").As<Listeners<Handle<Character>>>()->bindings,
                                        [&](const auto& binding) { return binding.target == boats.Get(); }))
            << "visitors never reach its way out";
        EXPECT_TRUE(queues.empty() && All("AreaItemViewingPoints", root).empty());
    } else if (!All("AttractionSimulator", root).empty()) {
        EXPECT_EQ(&Only("AttractionSimulator", root)->Owner(), root.Get()) << "the ride is not on its area";
        EXPECT_TRUE(IsA(area, "AreaAttraction")) << "its queue never leads onto the ride";
        // The ride point is measured from the bus stop like a door, but with 2 instead of 1.
        EXPECT_TRUE(CanWalkTo(Field(Only("AttractionSimulator", root), "_ridePoint"), 2));
        EXPECT_GE(FreeLevels(RecordOf(queues.at(0))), 1);
    } else if (!All("AreaItemMoneyGenerator", root).empty()) {
        const Handle<Component> stand = Only("AreaItemMoneyGenerator", root);
        // Exactly one popup belongs to the stand. It is sought under the stand's own object, so a
        // popup elsewhere in the area does not count.
        EXPECT_EQ(All("MoneyGeneratorPopup", &stand->Owner()).size(), 1) << "its takings cannot be collected";
        const Handle<AreaItemData> till = RecordOf(stand);
        EXPECT_GE(FreeLevels(till), 1);
        EXPECT_GT(till->_pGeneratorInterval(), 1.6f);
    } else if (All("AreaWalkThrough", root).empty()) {
        // What is left is a plain display with a single set of viewing points and no queue. An
        // area with a walk-through enters no branch at all: its paths are checked in
        // CheckCreaturePaths.
        EXPECT_EQ(All("AreaItemViewingPoints", root).size(), 1);
        EXPECT_TRUE(queues.empty());
    }
}

/// What the area is to its park, when visitors go in only as the park sends them (the reception off the bus, the exit
/// to go home, a star show for its show) or never; none for an area that they may roam to.
std::optional<std::string_view> KeptFromRoaming(const Handle<Area>& area)
{
    // The answers are tried in order and the first one names the area in the failure message. An
    // area is recognised by its type, its place in the visit order or what it holds, so that a new
    // park's areas are caught whatever their ids are.
    const std::vector<Handle<AreaData>>& order = ParkManager::_pParkInfo()->_areaVisitOrder;
    const std::string id = area->_pId();
    // `front()` needs a list that is not empty, hence the test before it. A park without a visit
    // order still has its reception recognised by type.
    if (area.As<AreaReception>() || (!order.empty() && order.front() == area->_pDefaultData()))
        return "its reception";
    if (area == ParkManager::_pExitArea() || id == GlobalDefines::EXIT_AREA_ID)
        return "its exit";
    if (!All("ResearchManager", &area->Owner()).empty())
        return "its research area";
    if (area.As<AreaPowerRoom>())
        return "its facility";
    if (!All("ParkEventHandlerStarShow", &area->Owner()).empty())
        return "its star show";
    return std::nullopt;
}

TEST_F(ParkRules, VisitorsRoamToNoReceptionExitResearchAreaFacilityOrStarShow)
{
    InEveryPark([] {
        const std::vector<std::string>& ignored = ParkManager::VISITOR_ROAMING_IGNORED_AREAS;
        // Where visitors are placed when the park opens, and sent when a show ends.
        const std::vector<Handle<Area>> placed = ParkManager::GetAllAreas(ignored);
        // This list is unfiltered, whereas `placed` has the ignored ids taken out. An area that is
        // kept from roaming must be missing from the second and have its record's id in the
        // ignored list, so a failure of either is reported.
        for (const Handle<Area>& area : ParkManager::GetAllAreas()) {
            const std::optional<std::string_view> kind = KeptFromRoaming(area);
            if (!kind)
                continue;
            // Roaming goes by the record's id.
            const bool isRoamed = std::ranges::find(placed, area) != placed.end() ||
                                  std::ranges::find(ignored, area->_pDefaultData()->ID) == ignored.end();
            EXPECT_FALSE(isRoamed) << EnumName(ParkManager::_pParkInfo()->_park) << " lets visitors roam to " << *kind
                                   << ", " << area->_pDefaultData()->ID
                                   << ": add the id to ParkManager::VISITOR_ROAMING_IGNORED_AREAS, in "
                                      "game/park/hub/ParkManager.h";
        }
    });
}

TEST_F(ParkRules, EveryParkHasItsManagersAndRisingVisitorRates)
{
    // Each manager must live in the park's own scene, so that it comes and goes with the park and
    // is not left over from another scene.
    InEveryPark([] {
        for (const char* manager :
             {"ParkManager", "Zone", "NavMesh", "ObjectPool", "CameraController", "GullyManager", "GoalController",
              "InvestmentManager", "DailyRewardManager", "RotatingFishXpManager", "ControllerTips"})
            EXPECT_EQ(Only(manager)->Owner().SceneName(), Scenes::CurrentName()) << manager;
        ExpectSet(Only("ResearchManager"), {"_submarine", "_focusCamera"});
        EXPECT_TRUE(Only("ResearchManager")->GetComponent<Collider>());
        ExpectSet(Only("CutsceneManager"), {"_subOutCutscene", "_subInCutscene", "_dropFishCutscene"});
        // Equal counts mean that no area stands outside the zone's object.
        EXPECT_EQ(All("Area", &Only("Zone")->Owner()).size(), All("Area").size());
        // Singletons are recognised by having a field `_allowBeingDestroyed`, whatever their
        // class. They must go when the park is left, and the set reports a second one on the same
        // object because the insertion then fails.
        std::set<const SceneObject*> singletonObjects;
        for (const Handle<Component>& component : Scenes::FindComponents<Component>(EInactive::INCLUDE)) {
            const bool isInPark = component->Owner().SceneName() == Scenes::CurrentName();
            if (!isInPark || !Ref::ToObject(*component).Type().FindMember("_allowBeingDestroyed"))
                continue;
            EXPECT_TRUE(Field(component, "_allowBeingDestroyed").Integer()) << component->Name();
            EXPECT_FALSE(Field(component, "_dontDestroyOnLoad").Integer()) << component->Name();
            EXPECT_TRUE(singletonObjects.insert(&component->Owner()).second)
                << component->Owner().Path() << " holds two singletons";
        }
        for (const char* booster : {"AdIncomeBooster", "AdResearchBooster"})
            EXPECT_EQ(Only(booster)->Owner().SceneName(), Scenes::CurrentName()) << booster;
        for (const Handle<Component>& proxy : All("InitialisationProxy"))
            ExpectSet(proxy, {"_targetScript"});

        const Handle<Component> spawner = Only("VisitorSpawner");
        ExpectSet(spawner, {"_pathIn", "_pathOut"});
        EXPECT_EQ(PlaceOf(Field(spawner, "_spawnPoint")).y, 0) << "the ground is not at 0";
        // Start and goal are the same point, so this asks whether the bus stop itself lies on the
        // walkways. Every other walk in these tests starts there.
        EXPECT_TRUE(CanWalkTo(Field(spawner, "_spawnPoint"), 1));
        // The largest vehicle counts, since a single one brings the visitors of an hour. A spawner
        // without vehicles leaves 0 and fails.
        int64_t seats = 0;
        for (const Ref row : Items(Field(spawner, "_vehicleData")))
            seats = std::max(seats, Field(row, "_maxNumVisitors").Integer());

        // The configuration may ask for as many visitors an hour as the ceiling, so every park must carry them.
        EXPECT_GE(seats, ParkData::MAX_VISITORS_PER_HOUR);
        const ParkData::ParkInfo& park = *ParkManager::_pParkInfo();
        // The first level must begin at rating 0, or a new park would have no visitor rate.
        EXPECT_EQ(park._visitorFrequencyLevels.at(0)._parkRating, 0);
        // Starts below 0 so that the first level passes. Each rating is then compared with the one
        // before it and takes its place: with 0, 100, 100 the third fails, as 100 is not above
        // 100.
        int rating = -1;
        for (const ParkData::VisitorFrequencyLevel& level : park._visitorFrequencyLevels) {
            EXPECT_GT(level._parkRating, std::exchange(rating, level._parkRating));
            EXPECT_LE(level._visitorsPerHour, ParkData::MAX_VISITORS_PER_HOUR);
        }
        // The first park is where the game begins and has no price. Every other one must cost
        // something and ask for a rating.
        if (park._park != EPark::OCEAN_BAY)
            EXPECT_TRUE(park._cost > 0 && park._requiredParkRating > 0);
    });
}

TEST_F(ParkRules, EveryParkStartsItsJobsOnceItsHubHasStarted)
{
    InEveryPark([] {
        // The order is pools, then hub, then the managers listed below. A job may wait through
        // others in between, so adding a step to the chain does not break this.
        const Handle<Component> hub = JobOf(Only("ParkManager"));
        EXPECT_TRUE(WaitsFor(hub, JobOf(Only("ObjectPool")))) << "the hub does not wait for the pools";
        for (const char* manager : {"VisitorSpawner", "GoalController", "GullyManager", "CullingGroupManager",
                                    "DailyRewardManager", "ControllerTips"})
            EXPECT_TRUE(WaitsFor(JobOf(Only(manager)), hub)) << manager << " does not wait for the hub";

        // The rotating offers ask the research manager about creatures as soon as they are created.
        const std::vector<Handle<Component>> all = Scenes::FindComponents<Component>(EInactive::INCLUDE);
        // The order in which FindComponents lists the components stands for the order in which
        // they are created. Both searches run over the same list, so the two positions can be
        // compared.
        const auto research = std::ranges::find(all, Only("ResearchManager"));
        EXPECT_LT(research, std::ranges::find(all, Only("RotatingFishXpManager"))) << "offers come before research";
    });
}

TEST_F(ParkRules, EveryVehicleIsGoneBeforeTheNextHourBringsOne)
{
    InEveryPark([this] {
        // Waits first until no vehicle is there, so that the next wait ends at an arrival.
        // Otherwise the clock could start in the middle of a round trip and measure too little.
        ASSERT_TRUE(game.WaitUntil([] { return !VisitorSpawner::_pVehicle(); }, 40));
        ASSERT_TRUE(game.WaitUntil([] { return bool(VisitorSpawner::_pVehicle()); }, 40));
        // The handle follows this one vehicle and turns false once its object is gone, even if the
        // spawner has another by then. The last check reports exactly that case.
        const Handle<SceneObject> vehicle = VisitorSpawner::_pVehicle();
        const double arrival = game.Seconds();
        game.WaitUntil([&] { return !vehicle; }, 40);
        EXPECT_LT(game.Seconds() - arrival, 22) << "its round trip is too slow";
        EXPECT_FALSE(VisitorSpawner::_pVehicle()) << "the next vehicle came while it was still there";
    });
}

TEST_F(ParkRules, TheViewLooksDownOnTheParkFromEveryPixel)
{
    InEveryPark([] {
        const Handle<Camera> view = Camera::Main();
        ASSERT_TRUE(view);
        const SceneObject& eye = view->Owner();
        // This is the height that the ray through the middle of the screen's top edge gains.
        // Pitched 50 degrees down with a field of view of 40 it is -0.77 + 0.64 * 0.36, about
        // -0.53, and looks at the ground. Pitched 15 degrees down it is -0.26 + 0.97 * 0.36, about
        // 0.09, and meets the sky. The camera must not be rolled, or a corner could look higher.
        const float topRayRise = eye.Forward().y + eye.Up().y * std::tan(glm::radians(view->fieldOfView / 2));
        EXPECT_LT(topRayRise, 0) << "the top of the screen looks at the sky";
    });
}

// Dawn and dusk warm the park and night turns it blue, but at no moment of the day does the light make its paths, sand
// and water pink or purple: that is green falling below both red and blue.
TEST_F(ParkRules, TheDaysLightTintsTheParkWithoutTurningItPink)
{
    // Static, because the lambda below captures nothing and EXPECT_LE takes this by reference.
    static constexpr float MOST_GREEN_SHORTFALL = 0.03f;
    static constexpr int STEPS = 100;
    InEveryPark([] {
        const Handle<Component> hub = Only("ParkManager");
        for (const char* light : {"_sunColour", "_skyColour", "_equatorColour", "_groundColour"}) {
            const Gradient& gradient = *Field(hub, light).As<Gradient>();
            // Both ends are included, which makes 101 moments from 0 to 1.
            for (int step = 0; step <= STEPS; ++step) {
                const float time = static_cast<float>(step) / STEPS;
                const Color color = gradient.Evaluate(time);
                // Green may lie below the smaller of red and blue by 0.03 at most. The colour
                // (0.60, 0.50, 0.55) falls short by 0.05 and fails, while an orange (0.9, 0.5,
                // 0.4) gives -0.1 and passes, as blue lies below green.
                EXPECT_LE(std::min(color.r, color.b) - color.g, MOST_GREEN_SHORTFALL)
                    << light << " at " << time << " is pink";
            }
        }
    });
}

TEST_F(ParkRules, TheDayAndItsShowsFitTogether)
{
    InEveryPark([] {
        const auto& day = dynamic_cast<TimeData&>(*Field(Only("ParkManager"), "_timeData").Target());
        // Turns a time of day into minutes since midnight, so that 17:35 becomes 1055 and times
        // compare as plain numbers.
        const auto minuteOf = [&](EStaticEvent event) {
            const auto [hour, minute] = day.GetStaticEventStartHourAndMinute(event);
            return hour * 60 + minute;
        };
        // The clock raises one fixed event a minute: a second one in that minute would never come.
        std::set<int> minutes;
        std::set<EStaticEvent> kinds;
        for (const StaticParkEvent& event :
             *Field(Field(Only("ParkManager"), "_timeData").Dereferenced(), "_staticEvents")
                  .As<std::vector<StaticParkEvent>>()) {
            EXPECT_TRUE(minutes.insert(event._hour * 60 + event._mins).second)
                << event._titleNode << " shares its minute";
            EXPECT_TRUE(kinds.insert(event._event).second) << event._titleNode << " comes twice";
        }
        // As no kind may come twice, this means that there are exactly five fixed events.
        EXPECT_EQ(kinds.size(), 5);
        // The end of the day has a strict order: closing by 17:35, then the reports, then the park
        // shuts at 18:00. If closing is at 1055, the reports must fall between 1056 and 1079.
        const int closing = minuteOf(EStaticEvent::CLOSING_TIME);
        EXPECT_EQ(minuteOf(EStaticEvent::PARK_OPEN), 9 * 60);
        EXPECT_LE(closing, 17 * 60 + 35);
        EXPECT_LT(closing, minuteOf(EStaticEvent::REPORTS));
        EXPECT_LT(minuteOf(EStaticEvent::REPORTS), minuteOf(EStaticEvent::PARK_CLOSE));
        EXPECT_EQ(minuteOf(EStaticEvent::PARK_CLOSE), 18 * 60);

        // Shows must be listed in the order of the day, and each must start after the one before
        // has ended. The first may not start at 9:00 itself, and after a show from 10:00 to 11:00
        // the next can start at 11:01 at the earliest. The last must end before closing.
        int previousEnd = 9 * 60;
        for (const ScheduledParkEvent& show : day.GetScheduledEvents(ParkManager::_pParkInfo()->_park)) {
            SCOPED_TRACE(show._titleNode);
            const int start = show._hourStart * 60 + show._minsStart;
            EXPECT_GT(start, previousEnd);
            previousEnd = show._hourEnd * 60 + show._minsEnd;
            EXPECT_TRUE(start < previousEnd && previousEnd < closing);
            const Handle<Area> area = ParkManager::GetArea(show._area->ID);
            ASSERT_TRUE(area);
            // Exactly one handler under the area, since the timetable names only the area: with
            // none the show has nobody to run it, and with two it would be unclear which does.
            EXPECT_EQ(All("ParkEventHandlerBase", &area->Owner()).size(), 1);
        }
    });
}

TEST_F(ParkRules, EveryAreaIsWholeAndIdsAreUniqueAcrossParks)
{
    // Kept outside the body that runs in each park, so that an id used in one park is still known
    // in the next.
    std::set<std::string> ids;
    const auto expectNew = [&](const std::string& id) {
        EXPECT_TRUE(ids.insert(id).second) << id << " is used twice";
        EXPECT_EQ(id.find_first_of(":;|~"), std::string::npos) << id;
    };
    InEveryPark([&] {
        for (const Handle<Area>& area : ParkManager::GetAllAreas()) {
            SCOPED_TRACE(area->_pId());
            // The fields are checked for being set before the lines below read them.
            ExpectSet(area, {"_data", "_enterPoints"});
            EXPECT_EQ(area->Owner().Position().y, 0) << "the ground is not at 0";
            CheckCreaturePaths(area);
            for (const Ref door : Items(Field(area, "_enterPoints")))
                EXPECT_TRUE(CanWalkTo(door, 1));
            CheckKind(area);
            // The exit has no view, locked state or items, so the rest would fail for it without
            // reason.
            if (area->_pId() == "EXIT")
                continue; // It is only a place to walk to.

            ExpectSet(area, {"_focusCamera", "_locked", "_unlocked"});
            EXPECT_TRUE(area->GetComponent<Collider>());
            EXPECT_TRUE(CanWalkTo(Field(area, "_exitPoint"), 1));

            const auto& unlocked = dynamic_cast<SceneObject&>(*Field(area, "_unlocked").Target());
            // Only areas that are bought need an id of their own. A free one, such as the exit,
            // may have the same id in several parks.
            if (area->GetPurchaseCostMoney() > 0) {
                expectNew(area->_pId());
                // The construction manager holds the button that builds the area, so it must stand
                // outside the part that belongs to the finished area.
                EXPECT_FALSE(Only("ConstructionManager", &area->Owner())->Owner().IsUnder(unlocked));
                EXPECT_GE(area->GetConstructionTime(), 2);
                EXPECT_TRUE(IsBoundTo(Field(area, "_onCharacterExitPassed"), "OnCharacterExitArea"));
            }
            for (const Handle<Component>& item : All("AreaItemBase", &area->Owner())) {
                // Items belong under the unlocked part, or they would show before the area is
                // bought.
                EXPECT_TRUE(item->Owner().IsUnder(unlocked)) << item->Owner().Path();
                CheckItem(item);
                expectNew(RecordOf(item)->ID);
            }
        }
        // Searches the whole park and not one area at a time. Speed and acceleration must both be
        // above 0, or the keeper would never get to the food.
        for (const Handle<Component>& feeding : All("ParkEventHandlerFeeding")) {
            ExpectSet(feeding, {"_character", "_characterPath", "_characterAnimator", "_creaturefeedPoint"});
            EXPECT_GT(Field(feeding, "_characterMoveSpeed").Number(), 0);
            EXPECT_GT(Field(feeding, "_characterAcceleration").Number(), 0);
        }
    });
}

// A door off the walkways is named, with how near a visitor gets to it and where the walkways end.
TEST_F(ParkRules, ASpotThatNoVisitorReachesIsNamedWithHowNearTheyGet)
{
    // Runs in the park that the fixture opens with, as any door will do.
    const Handle<Area> area = ParkManager::GetAllAreas().front();
    const Ref door = Items(Field(area, "_enterPoints")).front();
    auto& spot = dynamic_cast<SceneObject&>(*door.Target());
    // Moves the door 500 away, far past the 1 that a door is allowed.
    spot.SetPosition(spot.Position() + Vec3(0, 0, 500));

    // Passes only if the inner check fails exactly once and its message contains the text. Each
    // call looks for one piece of text, so the check is made twice: for the name of the spot and
    // for where the walkways end.
    EXPECT_NONFATAL_FAILURE(EXPECT_TRUE(CanWalkTo(door, 1)), spot.Path() + " at ");
    EXPECT_NONFATAL_FAILURE(EXPECT_TRUE(CanWalkTo(door, 1)), "the walkways end at (");
}

TEST_F(ParkRules, GoalsAndOffersAskOnlyForWhatTheirParkHas)
{
    InEveryPark([&] {
        const ParkData::ParkInfo& park = *ParkManager::_pParkInfo();
        // Finds the entry for the current park in a list that has one per park. Goals and offers
        // are both laid out like that, so it serves for both. It throws if there is none, as the
        // lines after it could check nothing.
        const auto ofThisPark = [&](Ref list) {
            for (const Ref entry : Items(list))
                if (Field(entry, "_park").Integer() == static_cast<int>(park._park))
                    return entry;
            throw std::logic_error("the park has no entry");
        };

        const Ref goals =
            ofThisPark(Field(Field(Only("GoalController"), "_gameGoalData").Dereferenced(), "_parkGoals"));
        // Adds up the top levels of all researchable creatures. Two species with 5 and 3 levels
        // make 8, so a goal to display 9 could never be reached.
        int creatureLevels = 0;
        for (const Handle<Area>& area : ParkManager::GetAllAreas())
            for (const Handle<AreaItemBase>& item : area->_pAreaItems())
                if (item->_pRuntimeData() && item->_pRuntimeData()->_pIsResearchable())
                    creatureLevels += item->_pMaxLevel();
        // Holds the last target for each subject. A new subject starts at 0, so its first target
        // must be above 0, and later ones must rise in the order listed: 2, 5, 5 fails at the
        // third.
        std::map<std::string, int64_t> lastTargets;
        for (const Ref reference : Items(Field(Field(goals, "_goalData").Dereferenced(), "_goals"))) {
            const Ref goal = reference.Dereferenced();
            SCOPED_TRACE(Field(goal, "_id").ToText());
            EXPECT_TRUE(HasFixedId(goal));
            const int64_t target = Field(goal, "_target").Integer();
            // The subject is the id of the area or item that the goal names, and otherwise what it
            // accumulates. Goals for different areas are therefore not compared with each other.
            std::string subject = Field(goal, "_accumulate").ToText();
            if (const auto* area = dynamic_cast<AreaData*>(Field(goal, "_area").Target())) {
                subject = area->ID;
                EXPECT_TRUE(ParkManager::GetArea(subject));
            } else if (const auto* item = dynamic_cast<AreaItemData*>(Field(goal, "_areaItem").Target())) {
                subject = item->ID;
                EXPECT_TRUE(ParkManager::GetAreaItemById(subject));
                EXPECT_LE(target, item->_pMaxLevel());
            } else if (subject == "PARK_RATING") {
                EXPECT_LE(target, park._maxParkRating);
            } else if (subject == "DISPLAY_FISH") {
                EXPECT_LE(target, creatureLevels);
            } else if (subject == "COLLECT_CONCESSIONS") {
                EXPECT_FALSE(All("AreaItemMoneyGenerator").empty()) << "no stand to collect from";
            }
            EXPECT_GT(target, std::exchange(lastTargets[subject], target));
        }
        EXPECT_FALSE(lastTargets.empty());

        const Ref offers = Field(Only("GameData"), "_rotatingFishXpData").Dereferenced();
        const std::vector<Ref> pools = Items(Field(ofThisPark(Field(offers, "_poolData")), "_pools"));
        EXPECT_EQ(pools.size(), 3);
        for (const Ref pool : pools) {
            for (const Ref entry : Items(Field(pool, "_poolItems"))) {
                const auto& creature = dynamic_cast<AreaItemData&>(*entry.Target());
                // An offer must be for a creature that can be researched and that stands in this
                // park, or buying it would bring nothing to see.
                EXPECT_TRUE(creature._pIsResearchable() && ParkManager::GetAreaItemById(creature.ID)) << creature.ID;
            }
        }
    });
}

TEST_F(ParkRules, VisitorsNeverWalkIntoTheAnimalsGround)
{
    InEveryPark([] {
        int enclosures = 0;
        for (const Handle<Component>& shape : All("NavShape")) {
            if (Field(shape, "area").ToText() != "ENCLOSURE")
                continue;
            ++enclosures;
            // Visitors walk with every area type allowed, so the ground must not join the walkways.
            const Vec3 inside = Vec3(shape->Owner().WorldMatrix() * Vec4(*Field(shape, "center").As<Vec3>(), 1));
            std::vector<Vec3> corners;
            // All kinds of ground are allowed, unlike in CanWalkTo, so this is the widest search a
            // visitor could make. A path may be found and still end at the fence, so it is a
            // failure only if it ends within 1 of the enclosure's middle.
            const bool hasPath = NavMesh::Surface()->FindPath(PlaceOf(Field(Only("VisitorSpawner"), "_spawnPoint")),
                                                              inside, ALL_NAV_AREAS, corners);
            EXPECT_FALSE(hasPath && Math::Length(corners.back() - inside) < 1) << shape->Owner().Path();
        }
        // The animals are kept in from their side too: a walker's mask has a bit for each kind of
        // ground it may enter, and the walkable one must be off.
        for (const Handle<Component>& animal : All("Animal"))
            for (const Handle<Component>& walker : All("NavAgent", &animal->Owner()))
                EXPECT_EQ(Field(walker, "areaMask").Integer() & WALKABLE_NAV_AREA, 0)
                    << walker->Owner().Path() << " may leave its ground";
        // Each needs the other, so an enclosure without walking animals fails just as animals
        // without an enclosure do.
        EXPECT_EQ(enclosures > 0, !All("Animal").empty()) << "walking animals need ground of their own";
    });
}

TEST_F(ParkRules, ANewParkCanBuildWithTheInvestorsWelcome)
{
    // What the lesson of a newly bought park pays in, on top of its start money.
    static constexpr double WELCOME = 8000;
    InEveryPark([] {
        const ParkData::ParkInfo& park = *ParkManager::_pParkInfo();
        if (park._park != EPark::RAINFOREST)
            return;
        // Starts at the largest number, so that a park with nothing for sale fails instead of
        // passing with a price of 0.
        double cheapest = std::numeric_limits<double>::max();
        for (const Handle<Area>& area : ParkManager::GetAllAreas())
            if (area->GetPurchaseCostMoney() > 0)
                cheapest = std::min(cheapest, area->GetPurchaseCostMoney());
        EXPECT_LE(cheapest, park._startMoney + WELCOME) << "the welcome buys nothing";
        // The welcome must cover the cheapest area by itself. With 1000 to start with and a
        // cheapest area of 8500, the check above passes, as 9000 is enough, but this one fails.
        EXPECT_GE(WELCOME, cheapest) << "the welcome is a trifle here";
    });
}

TEST_F(ParkRules, EveryParkHasItsSizeAndItsAnimals)
{
    // Any part of the id may match, so "CRAB" finds ROCKPOOL_CRAB. The item must also hold a
    // creature, which keeps out decorations with such a name.
    const auto hasCreatureNamed = [](std::string_view name) {
        return std::ranges::any_of(All("AreaItemBase"), [&](const Handle<Component>& item) {
            return HasCreature(item) && RecordOf(item)->ID.find(name) != std::string::npos;
        });
    };
    const auto has = [](std::string_view className) { return !All(className).empty(); };
    InEveryPark([&] {
        const EPark park = ParkManager::_pParkInfo()->_park;
        // Leaves out the exit, which is only a place to walk to. Species are kept in a set, so one
        // that stands in two areas counts once.
        size_t areas = 0;
        std::set<std::string> species;
        for (const Handle<Area>& area : ParkManager::GetAllAreas()) {
            areas += area->_pId() != "EXIT";
            for (const Handle<Component>& item : All("AreaItemBase", &area->Owner()))
                if (HasCreature(item))
                    species.insert(RecordOf(item)->ID);
        }
        const bool hasStarShow = has("ParkEventHandlerStarShow");
        switch (park) {
        case EPark::OCEAN_BAY:
            EXPECT_GE(areas, 10);
            EXPECT_GE(species.size(), 16);
            for (const char* kind :
                 {"AreaItemQueue", "AreaItemViewingPoints", "ParkEventHandlerFeeding", "AreaWalkThrough",
                  "AreaItemMoneyGenerator", "AttractionSimulator", "ParkEventHandlerStarShow", "AreaPowerRoom",
                  "AreaItemExit", "Fish", "SquidInScene", "Dolphin", "FerrisWheel_Rotation"})
                EXPECT_TRUE(has(kind)) << kind;
            EXPECT_TRUE(hasCreatureNamed("CRAB"));
            break;
        case EPark::RAINFOREST:
            EXPECT_GE(areas, 8);
            EXPECT_GE(species.size(), 12);
            for (const char* kind : {"Bird", "Frog", "Animal"})
                EXPECT_TRUE(has(kind)) << kind;
            EXPECT_TRUE(ParkManager::GetArea("RAINFOREST_STAR_SHOW") && hasStarShow);
            break;
        case EPark::ARCTIC_ICE:
            EXPECT_GE(areas, 6);
            EXPECT_GE(species.size(), 8);
            EXPECT_TRUE(hasCreatureNamed("PENGUIN") && hasCreatureNamed("SEAL"));
            // The absence is part of the rule: giving this park a star show means changing this
            // line.
            EXPECT_FALSE(hasStarShow);
            break;
        default:
            ADD_FAILURE() << EnumName(park) << " has no size here: give it its areas, species and kinds in "
                          << "EveryParkHasItsSizeAndItsAnimals, in tests/content/ParkRuleTests.cpp";
        }
    });
}

TEST_F(ParkRules, SceneryIsHiddenOnlyWhenAllOfItIsOutOfView)
{
    InEveryPark([] {
        for (const Handle<Component>& member : All("CullingGroupMember")) {
            const Vec3 center = member->Owner().Position();
            const float radius = Field(member, "_cullingRadius").Number();
            // A sphere that leaves out a corner lets it vanish at the edge of the screen while it still shows there.
            for (const Handle<Drawable>& drawn :
                 member->Owner().GetComponentsInChildren<Drawable>(EInactive::INCLUDE)) {
                // Takes the farther of the two sides on each axis, which gives the corner farthest
                // from the middle. With the middle at 0 and a box from (-1, 0, -12) to (3, 4, 5)
                // that is (3, 4, 12), so the radius must be 13. The extra 0.01 allows for
                // rounding.
                const Bounds bounds = drawn->WorldBounds();
                EXPECT_LE(Math::Length(glm::max(glm::abs(bounds.Min() - center), glm::abs(bounds.Max() - center))),
                          radius + 0.01f)
                    << drawn->Owner().Path() << " reaches out of the sphere of " << member->Owner().Path();
            }
        }
    });
}

TEST_F(ParkRules, TheFirstParkHasWhatTheLessonsPointAt)
{
    // Each of these must have a price, since the lessons have the player build them.
    for (const char* id : {"ROCKPOOL", "STAR_SHOW", "BURGERS"}) {
        ASSERT_TRUE(ParkManager::GetArea(id)) << id;
        EXPECT_GT(ParkManager::GetArea(id)->GetPurchaseCostMoney(), 0) << id;
    }
    EXPECT_TRUE(ParkManager::GetArea("SIMULATOR"));

    // Picks an item by its position among the area's items in the scene. Putting a new item in
    // front of these shifts the numbers, which the checks on the ids below bring to light.
    const auto row = [](const char* area, size_t index) {
        return RecordOf(All("AreaItemBase", &ParkManager::GetArea(area)->Owner()).at(index));
    };
    const Handle<AreaItemData> rock = row("ROCKPOOL", 1), crab = row("ROCKPOOL", 4), hoops = row("STAR_SHOW", 0);
    EXPECT_EQ(rock->ID, "ROCKPOOL_ROCK");
    // The rock is there to be bought: it has no free level and does not come from research.
    EXPECT_TRUE(FreeLevels(rock) == 0 && !rock->_pIsResearchable());
    EXPECT_EQ(crab->ID, "ROCKPOOL_CRAB");
    // The crab comes with exactly one free level and has at least one more to upgrade to.
    EXPECT_TRUE(FreeLevels(crab) == 1 && crab->_pIsResearchable() && crab->_pMaxLevel() >= 2);
    EXPECT_EQ(hoops->ID, "STAR_SHOW_HOOPS");
    EXPECT_EQ(FreeLevels(hoops), 0);

    const Ref research = Field(Only("GameData"), "_researchData").Dereferenced();
    EXPECT_GE(Field(research, "_subTimeFree").Number(), 60);
    // The first dive must bring the crab exactly as many times as research asks for at index 1 of
    // the points. If that is 3, the list must name it three times, no more and no fewer.
    const std::vector<Ref> firstDive = Items(Field(Only("ResearchManager"), "_ftueRewards"));
    EXPECT_EQ(std::ranges::count(firstDive, crab.Get(), &Ref::Target),
              Field(research, "_researchLevelUpPoints").At(1).Integer());
    bool isStarShowScheduled = false;
    for (const ScheduledParkEvent& show : ParkManager::GetScheduledEvents(EPark::OCEAN_BAY)) {
        // A show at the rock pool may start at 10:30, minute 630, at the earliest, which leaves
        // the morning free for the lessons.
        if (show._area->ID == "ROCKPOOL")
            EXPECT_GE(show._hourStart * 60 + show._minsStart, 10 * 60 + 30);
        isStarShowScheduled |= show._area->ID == "STAR_SHOW";
    }
    EXPECT_TRUE(isStarShowScheduled);
}

// A tap goes to the nearest collider on its layers, so one that nothing answers swallows it: a tank's water would hide
// the tank from the finger.
TEST_F(ParkRules, WhatATapCanMeetAnswersIt)
{
    InEveryPark([] {
        const int64_t tapLayers = Field(Only("InteractionManager"), "_interactLayer").Integer();
        for (const Handle<Collider>& collider : Scenes::FindComponents<Collider>(EInactive::INCLUDE)) {
            // The mask has one bit for each layer, and the shift is done before the `&`. With a
            // mask of 36, layer 5 gives 1 and is tapped, while layer 3 gives 4, whose last bit is
            // 0, and is skipped. The component that answers must sit on the collider's own object.
            if ((tapLayers >> collider->Owner().Layer() & 1) != 0)
                EXPECT_TRUE(collider->GetComponent<IInteractable>()) << collider->Owner().Path();
        }
    });
}

TEST_F(ParkRules, TheLessonsFindTheirButtonsCollidersAndViews)
{
    // Each case gives the area, the id of its build button, the limits for its building time and
    // the spot the hand points at, measured from the area's position.
    const struct {
        std::string area, button;
        float fewestSeconds, mostSeconds;
        Vec3 pointedAt;
    } cases[] = {
        {"ROCKPOOL", "ROCK_POOL_BUILD_BTN", 4, 6, {0, 0, 0}},
        {"STAR_SHOW", "AREA_OPEN_BTN", 2, 600, {12, 0, -8}},
        {"BURGERS", "BURGERS_BUILD_BTN", 2, 15, {1, 0, -4}},
    };
    for (const auto& [id, button, fewestSeconds, mostSeconds, pointedAt] : cases) {
        SCOPED_TRACE(id);
        const Handle<Area> area = ParkManager::GetArea(id);
        ASSERT_TRUE(area);
        const Handle<Component> sign = Only("ConstructionManager", &area->Owner());
        EXPECT_EQ(Field(Field(sign, "_buildBtn").Dereferenced(), "_id").ToText(), button);
        // The time has a lower and an upper limit, as the lesson goes on while the area is built.
        // The rock pool must take from 4 to 6, whereas the star show may take up to 600.
        EXPECT_GE(area->GetConstructionTime(), fewestSeconds);
        EXPECT_LE(area->GetConstructionTime(), mostSeconds);
        // With the star show's area at (100, 0, 40), the hand points at (112, 0, 32), which must
        // lie within the bounds of the area's collider.
        EXPECT_TRUE(area->GetComponent<Collider>()->WorldBounds().Contains(area->Owner().Position() + pointedAt))
            << "the hand points beside its collider";
    }
    const std::vector<Ref> lessonViews = Items(Field(Only("FtueCameraController"), "_cameras"));
    // A view counts only if it also has its camera set, so an "INITIAL" entry left empty does not
    // pass.
    EXPECT_TRUE(std::ranges::any_of(lessonViews, [](Ref view) {
        return Field(view, "_camera").ToText() == "INITIAL" && Field(view, "_virtualCam").Target();
    }));
}

} // namespace
