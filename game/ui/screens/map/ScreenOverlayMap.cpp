/*
 * Lists the parks in pooled rows while the park's time stands still. Showing the overlay pauses
 * time, takes a row for each park and scrolls to the top; leaving it resumes time and gives the
 * rows back. The pool is initialised on registration, before the first row is taken.
 * _mapParkSlotDict finds a park's row again for GetParkVisitBtn.
 */
#include "game/ui/screens/map/ScreenOverlayMap.h"

#include "engine/ui/widgets/ProjectButton.h"
#include "game/park/data/GameData.h"
#include "game/park/hub/GameController.h"
#include "game/park/hub/ParkManager.h"
#include "game/tutorial/FtueController.h"
#include "game/ui/screens/PoolRows.h"
#include "game/ui/screens/map/MapParkSlot.h"
#include "platform/ui/ScrollView.h"

namespace Velmor {

void ScreenOverlayMap::Describe(Type<ScreenOverlayMap>& type)
{
    type.Base<ScreenBase>();
    type.Field("_slotPool", &ScreenOverlayMap::_slotPool);
    type.Field("_scrollRect", &ScreenOverlayMap::_scrollRect);
    type.Field("_contentRect", &ScreenOverlayMap::_contentRect);
    type.Method("OnBtnClose", &ScreenOverlayMap::OnBtnClose);
}

// The locked mark outweighs everything else. After that, a park that costs nothing or requires a
// rating of 0 is open from the start, and any other must have been unlocked.
bool ScreenOverlayMap::IsParkUnlocked(const ParkData::ParkInfo& parkInfo)
{
    if (parkInfo._locked)
        return false;
    return parkInfo._cost == 0 || parkInfo._requiredParkRating == 0 || GameController::IsParkUnlocked(parkInfo._park);
}

// Null for a park that got no row, which includes all of them before the first showing.
Handle<ProjectButton> ScreenOverlayMap::GetParkVisitBtn(EPark park) const
{
    const auto slot = _mapParkSlotDict.find(park);
    return slot != _mapParkSlotDict.end() ? slot->second->_pVisitBtn() : nullptr;
}

void ScreenOverlayMap::OnRegisterScreen()
{
    Overlay::OnRegisterScreen();
    if (_slotPool)
        _slotPool->Initialize();
}

void ScreenOverlayMap::OnShowOverlay()
{
    ParkManager::PauseTime(true);
    PopulateSlots();
    ScrollToTop();
}

void ScreenOverlayMap::OnExitScreen()
{
    Overlay::OnExitScreen();
    ParkManager::UnPauseTime();
    if (_slotPool)
        _slotPool->ReturnAllToPool();
}

void ScreenOverlayMap::Tick()
{
    Overlay::Tick();
    // The tutorial's hand would lose its button.
    if (FtueController::_pIsFtueActive())
        ScrollToTop();
}

void ScreenOverlayMap::ScrollToTop()
{
    // In normalised coordinates a height of 1 is the top and 0 the bottom.
    if (_scrollRect)
        _scrollRect->SetNormalizedPosition({0, 1});
}

void ScreenOverlayMap::PopulateSlots()
{
    const Handle<ParkData> parks = GameData::_pParkData();
    if (!_slotPool || !_contentRect || !parks)
        return;

    // Emptied first, so that a park that gets no row this time does not keep its old one.
    _mapParkSlotDict.clear();
    // The order here is the order on the map, as each row is placed last. A park without data, or
    // one that finds the pool dry, is passed over.
    for (const EPark park : {EPark::OCEAN_BAY, EPark::RAINFOREST, EPark::ARCTIC_ICE}) {
        const ParkData::ParkInfo* info = parks->GetParkInfo(park);
        if (const Handle<SceneObject> row = info ? Widgets::TakeRow(*_slotPool, _contentRect) : nullptr) {
            _mapParkSlotDict[park] = row->GetComponent<MapParkSlot>();
            // Going to a park that has no scene would leave the save there, on the loading screen for good.
            ParkData::ParkInfo offer = *info;
            offer._locked = offer._locked || GameController::GetParkSceneName(park).empty();
            // Both arguments use the adjusted copy: a free park without a scene would otherwise
            // count as unlocked and offer its visit button.
            _mapParkSlotDict[park]->Configure(offer, IsParkUnlocked(offer));
        }
    }
}

} // namespace Velmor
