/*
 * Hands out standing places by index and shows the progress popup of each place. The item collects
 * the view points of its unlocked upgrade objects, books the first free one on request and keeps
 * it booked until the index comes back or a new day starts. A visitor's exit only tells the area;
 * the place is given back by a separate call.
 */
#include "game/park/areas/items/AreaItemViewingPoints.h"

#include "game/park/areas/Area.h"
#include "game/park/hub/ParkManager.h"
#include "game/park/visitors/Character.h"
#include "game/ui/world/ProgressPopup.h"

namespace Velmor {

void ViewPoint::Created()
{
    _progressPopup = GetComponentInChildren<ProgressPopup>(EInactive::INCLUDE);
    ParkManager::_OnParkClosingTime.Add(this, &ViewPoint::RemoveProgressPopup);
}

void ViewPoint::ShowProgressPopup()
{
    if (_progressPopup)
        _progressPopup->Show();
}

void ViewPoint::UpdateProgressPopup(float value)
{
    if (_progressPopup)
        _progressPopup->UpdateProgress(value);
}

void ViewPoint::RemoveProgressPopup()
{
    if (_progressPopup)
        _progressPopup->Remove();
}

void AreaItemViewingPoints::OnAreaUnlocked()
{
    AreaItemBase::OnAreaUnlocked();
    SetUnlockedViewingPoints();
}

void AreaItemViewingPoints::SetUnlockedViewingPoints()
{
    _viewPoints.clear();
    for (const Handle<SceneObject>& upgradeObj : UnlockedUpgradeObjs()) {
        // An object without a view point is skipped, so an index counts view points and not
        // upgrades: if the second of three objects has none, the third gets index 1.
        if (const Handle<ViewPoint> viewPoint = upgradeObj->GetComponentInChildren<ViewPoint>())
            _viewPoints.push_back(viewPoint);
    }
}

void AreaItemViewingPoints::OnStartNewDay()
{
    AreaItemBase::OnStartNewDay();
    _allocatedViewingPoints.clear();
}

void AreaItemViewingPoints::OnCharacterEnter(Handle<Character> visitor)
{
    AreaItemBase::OnCharacterEnter(visitor);
    visitor->StartBehaviour(EBehaviour::STAND_VIEWING_POINT);
}

void AreaItemViewingPoints::OnCharacterExit(Handle<Character> visitor)
{
    if (_area)
        _area->OnCharacterExit(visitor, true);
}

bool AreaItemViewingPoints::TryGetFreeStandingPoint(Handle<ViewPoint>& viewPoint, int& index)
{
    // The caller's own variable is the counter, so on success it already holds the booked index.
    // With three places and 0 taken, it stops at 1.
    for (index = 0; index < std::ssize(_viewPoints); ++index) {
        viewPoint = _viewPoints[index];
        if (viewPoint && std::ranges::count(_allocatedViewingPoints, index) == 0) {
            _allocatedViewingPoints.push_back(index);
            return true;
        }
    }
    // The loop leaves the last place and the list's size behind, so both results are cleared on
    // failure.
    viewPoint = {};
    index = -1;
    return false;
}

void AreaItemViewingPoints::DeAllocatedViewingPoint(int index)
{
    std::erase(_allocatedViewingPoints, index);
}

} // namespace Velmor
