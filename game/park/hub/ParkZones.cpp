/*
 * Sets up the zones and areas of the hub's park, and answers which of them are open and where a
 * visitor goes next. InitialiseZones finds the zones, puts them in order and opens them up to
 * _currentZoneLevel. InitialiseAreaLookup reads those zones, so it has to run after it. Queries
 * reach the zones through _instance and see an empty span when there is no hub. UnlockZone raises
 * the level and runs the zone set-up again.
 */
#include "game/park/hub/ParkManager.h"

#include "engine/core/collections/CollectionExtensions.h"
#include "engine/core/scene/SceneExtensions.h"
#include "engine/ui/sound/SoundFacade.h"
#include "game/GlobalDefines.h"
#include "game/park/areas/Area.h"
#include "game/park/areas/data/AreaData.h"
#include "game/park/areas/data/AreaItemData.h"
#include "game/park/areas/items/AreaItemBase.h"
#include "game/park/hub/Zone.h"
#include "platform/base/Random.h"
#include "platform/scene/Scenes.h"

namespace Velmor {

namespace {

// The sort key of a zone. A zone without data gets an empty id, so it sorts first and still takes
// up a level.
std::string ZoneId(const Handle<Zone>& zone)
{
    return zone->_pData() ? zone->_pData()->ID : "";
}

/// An area of a locked zone has no runtime record to take its id from yet.
std::string AreaId(const Area& area)
{
    const std::string id = area._pId();
    return id == "Unset" && area._pDefaultData() ? area._pDefaultData()->ID : id;
}

// Takes the first active match, root by root. A switched-off object is passed over as if it were
// not there.
Handle<SceneObject> FindTagged(std::string_view tag)
{
    for (const Handle<SceneObject>& root : Scenes::Roots()) {
        for (const Handle<SceneObject>& object : Extensions::FindChildrenWithTag(root, tag)) {
            if (object->IsActiveInHierarchy())
                return object;
        }
    }
    return {};
}

} // namespace

void ParkManager::InitialiseZones()
{
    _zones = Scenes::FindComponents<Zone>();
    // Ids compare as text, so after the same prefix a 10 comes before a 2. Zones with equal ids
    // keep the order in which they were found.
    std::ranges::stable_sort(_zones, {}, &ZoneId);
    // At level 1, zones 0 and 1 are unlocked, zone 1 shows its layout, and zone 2 is the one that
    // can be unlocked next.
    for (int level = 0; level < std::ssize(_zones); ++level)
        _zones[level]->Initialise(level <= _currentZoneLevel, level == _currentZoneLevel,
                                  level - 1 == _currentZoneLevel);
}

void ParkManager::InitialiseAreaLookup()
{
    for (const Handle<Zone>& zone : Zones()) {
        for (const Handle<Area>& area : zone->_pAreas()) {
            // The first area with an id keeps it; a later one with the same id is not added.
            if (area)
                _areaLookup.try_emplace(AreaId(*area), area);
        }
    }
}

void ParkManager::InitialiseExitArea()
{
    const Handle<SceneObject> exit = FindTagged(GlobalDefines::TAG_EXIT);
    _pExitArea(exit ? exit->GetComponent<Area>() : nullptr);
    // Start-up goes on without an exit, but GetNextArea can then return null.
    if (!_exitArea)
        Log::Error("[ParkManager]  Exit Area not found, create one");
}

void ParkManager::InitialiseVisitOrder()
{
    if (!_pParkInfo())
        return;
    // Empty entries are left out, so a position in this list can differ from the index that
    // GetVisitAreaAtIndex takes.
    for (const Handle<AreaData>& data : _parkInfo->_areaVisitOrder) {
        if (data)
            _areaVisitOrderIds.push_back(data->ID);
    }
}

void ParkManager::_pExitArea(Handle<Area> area)
{
    _exitArea = area;
}

Handle<Area> ParkManager::GetArea(std::string_view id)
{
    const Handle<Area>* area = _areaLookup.Find(id);
    return area ? *area : nullptr;
}

std::vector<Handle<Area>> ParkManager::GetAllAreas(const std::vector<std::string>& ignoredIds)
{
    std::vector<Handle<Area>> areas;
    for (const auto& [id, area] : _areaLookup) {
        if (area && !CollectionExtensions::Contains(ignoredIds, id))
            areas.push_back(area);
    }
    return areas;
}

Handle<AreaItemBase> ParkManager::GetAreaItemById(std::string_view id)
{
    for (const Handle<Area>& area : GetAllAreas()) {
        for (const Handle<AreaItemBase>& item : area->_pAreaItems()) {
            if (item && item->_pRuntimeData() && item->_pRuntimeData()->ID == id)
                return item;
        }
    }
    return {};
}

Handle<Area> ParkManager::GetVisitAreaAtIndex(int index)
{
    if (!_pParkInfo() || index < 0 || index >= std::ssize(_parkInfo->_areaVisitOrder))
        return {};
    const Handle<AreaData>& data = _parkInfo->_areaVisitOrder[index];
    return data ? GetArea(data->ID) : nullptr;
}

Handle<Area> ParkManager::GetNextArea(std::string_view currentAreaId)
{
    // An id outside the order skips the loop. With the order A, B, C and B closed, a visitor at A
    // gets C, while one at C falls through to roaming or the exit. The search stops at the first
    // match, so an id listed twice continues from its first place.
    auto entry = std::ranges::find(_areaVisitOrderIds, currentAreaId);
    while (entry != _areaVisitOrderIds.end() && ++entry != _areaVisitOrderIds.end()) {
        if (const Handle<Area> area = FindOpenArea(*entry))
            return area;
    }
    const Handle<Area> roamed = _pParkInfo() && _parkInfo->_randomRoaming ? PickRoamingArea(currentAreaId) : nullptr;
    return roamed ? roamed : _exitArea;
}

Handle<Area> ParkManager::FindOpenArea(std::string_view id)
{
    for (const Handle<Zone>& zone : Zones()) {
        // TryGetArea succeeds only with an area that is not null, so the last check may use it
        // directly.
        if (Handle<Area> area; zone && zone->_pIsUnlocked() && zone->TryGetArea(id, area) && area->_pIsUnlocked())
            return area;
    }
    return {};
}

Handle<Area> ParkManager::PickRoamingArea(std::string_view currentAreaId)
{
    const auto isCandidate = [&](const Handle<Area>& area) {
        if (!area || !area->_pCanVisitorEnter() || !area->_pRuntimeData())
            return false;
        const std::string& id = area->_pRuntimeData()->ID;
        return !id.empty() && id != currentAreaId && !CollectionExtensions::Contains(VISITOR_ROAMING_IGNORED_AREAS, id);
    };
    // Visitors ask at every exit, so the list keeps its room from one to the next.
    static auto& candidates = *new std::vector<Handle<Area>>;
    // The list is shared by all calls and still holds the areas of the previous one.
    candidates.clear();
    for (const Handle<Zone>& zone : Zones()) {
        if (zone && zone->_pIsUnlocked())
            std::ranges::copy_if(zone->_pAreas(), std::back_inserter(candidates), isCandidate);
    }
    return candidates.empty() ? nullptr : Random::Pick(candidates);
}

std::span<const Handle<Zone>> ParkManager::Zones()
{
    return _instance ? _instance->_zones : std::span<const Handle<Zone>>();
}

std::vector<Handle<Area>> ParkManager::AreasOfUnlockedZones()
{
    std::vector<Handle<Area>> areas;
    for (const Handle<Zone>& zone : Zones()) {
        if (zone && zone->_pIsUnlocked())
            areas.insert(areas.end(), zone->_pAreas().begin(), zone->_pAreas().end());
    }
    // Zones may hold empty handles; they are dropped here so that callers need not check for them.
    std::erase(areas, nullptr);
    return areas;
}

Handle<Zone> ParkManager::GetZoneByIndex(int index)
{
    return index >= 0 && index < std::ssize(Zones()) ? Zones()[index] : nullptr;
}

Handle<Zone> ParkManager::GetZoneById(std::string_view id)
{
    for (const Handle<Zone>& zone : Zones()) {
        if (zone && zone->_pData() && zone->_pData()->ID == id)
            return zone;
    }
    return {};
}

bool ParkManager::IsZoneUnlocked(std::string_view id)
{
    const Handle<Zone> zone = GetZoneById(id);
    return zone && zone->_pIsUnlocked();
}

int ParkManager::_pNumUnlockedZones()
{
    return static_cast<int>(
        std::ranges::count_if(Zones(), [](const Handle<Zone>& zone) { return zone && zone->_pIsUnlocked(); }));
}

void ParkManager::UnlockZone(Handle<Zone> zone)
{
    const std::span<const Handle<Zone>> zones = Zones();
    // Without a hub the span is empty and nothing is found, so _instance is known to be set after
    // the check below.
    const auto place = std::ranges::find(zones, zone);
    if (place == zones.end())
        return;

    zone->Unlock();
    // Zones open in order, so the one asked for again never closes those after it.
    _currentZoneLevel = std::max(_currentZoneLevel, static_cast<int>(place - zones.begin()));
    // This replaces the vector that zones and place point into, so the level has to be worked out
    // before it and neither may be used after it.
    _instance->InitialiseZones();
    if (SoundFacade::_pExists())
        SoundFacade::_pInstance()->PlayOneShotSFX(GlobalDefines::AUDIO_GROUP_EXPANSION_UNLOCK);
}

} // namespace Velmor
