#include "game/park/hub/Zone.h"

#include "game/park/areas/Area.h"
#include "game/park/areas/data/AreaData.h"
#include "game/park/camera/InteractionManager.h"
#include "platform/physics/Collider.h"

namespace Velmor {

namespace {

void Show(const Handle<SceneObject>& look, bool isShown)
{
    if (look)
        look->SetActive(isShown);
}

} // namespace

void Zone::Describe(Type<Zone>& type)
{
    type.Field("_data", &Zone::_data);
    type.Field("_layout", &Zone::_layout);
    type.Field("_locked", &Zone::_locked);
    type.Field("unlocked", &Zone::unlocked);
    type.Field("_unlockPfxs", &Zone::_unlockPfxs);
}

void Zone::Created()
{
    if (_data) {
        _runtimeZoneData = Asset::Clone(_data);
        _runtimeZoneData->SetName(_data->Name());
        _runtimeZoneData->ReadRemoteConfig();
    } else {
        Log::Error("[Zone]  Zone Data scriptableobject reference is null");
    }
    _areas = GetComponentsInChildren<Area>();
    Show(_unlockPfxs, false);
}

void Zone::Initialise(bool isUnLocked, bool isCurrentLayout, bool canUnlock)
{
    _isUnlocked = isUnLocked;
    _canUnlock = canUnlock;
    Show(_layout, isCurrentLayout);
    Show(_locked, !isUnLocked && canUnlock);
    Show(unlocked, isUnLocked);
    if (const Handle<BoxCollider> interactCollider = GetComponent<BoxCollider>())
        interactCollider->SetEnabled(!isUnLocked);

    if (!isUnLocked)
        return;
    // A zone is initialised again whenever another one unlocks. Its areas must not load their levels once more: the
    // store holds only what the last save wrote, and what was bought since would be lost.
    for (const Handle<Area>& area : _areas) {
        if (area && !area->_pIsInitialised())
            area->Initialise();
    }
}

void Zone::Unlock()
{
    Show(_unlockPfxs, true);
    _isUnlocked = true;
}

bool Zone::TryGetArea(std::string_view id, Handle<Area>& area) const
{
    const auto found = std::ranges::find_if(_areas, [id](const Handle<Area>& candidate) {
        return candidate && candidate->_pDefaultData() && candidate->_pDefaultData()->ID == id;
    });
    area = found != _areas.end() ? *found : nullptr;
    return found != _areas.end();
}

bool Zone::ContainsArea(std::string_view id) const
{
    Handle<Area> area;
    return TryGetArea(id, area);
}

bool Zone::IsAreaUnlocked(std::string_view id) const
{
    Handle<Area> area;
    return TryGetArea(id, area) && area->_pIsUnlocked();
}

float Zone::GetTotalProcessTime() const
{
    float total = 0;
    for (const Handle<Area>& area : _areas)
        total += area ? area->_pCurrentProcessTime() : 0;
    return total;
}

void Zone::OnInteracted()
{
    // A zone has no panel whose closing would end the interaction.
    InteractionManager::OnEndInteractScreenFlow();
}

} // namespace Velmor
