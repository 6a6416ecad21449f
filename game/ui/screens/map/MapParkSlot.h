/*
 * Declares a pooled map row that holds its own park data and purchase state, so that its ticks and
 * button presses need nothing from the map once Configure has run.
 */
#pragma once

#include "engine/lifecycle/pools/PrefabPool.h"
#include "game/park/data/ParkData.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace BrellowEngine {
class ProjectButton;
} // namespace BrellowEngine

namespace Velmor {

/// One park on the map.
class MapParkSlot : public Component, public PrefabPool::IPoolCallbacks {
public:
    // The text under this key carries the mark {X}, which is replaced by the required park's name
    // in capitals.
    static constexpr const char* LOCAL_REQUIRE_PARK_NODE = "MAP_SCREEN_REQUIRE_PARK";

    static void Describe(Type<MapParkSlot>& type);

    void Configure(const ParkData::ParkInfo& parkInfo, bool isUnlocked);
    void OnVisitPressed();
    void OnPurchaseBtnPressed();
    void OnAllocatedFromPool() override;

    // May be null, as the layout can leave the button out.
    Handle<ProjectButton> _pVisitBtn() const { return _visitBtn; }

private:
    void Tick() override;
    void ShowUnlocked(bool isUnlocked);
    void ShowRequirement();
    void SetIconGrayScale(bool isGrayScale);
    bool IsAffordable() const;
    bool CanPurchase() const;

    Handle<Image> _parkIcon;
    Handle<Label> _nameText;
    Handle<Label> _descriptionText;
    Handle<Label> _currentRatingText;
    Handle<Label> _requiredRatingText;
    Handle<Label> _requiredParkText;
    Handle<Label> _costText;
    Handle<SceneObject> _youAreHere;
    Handle<SceneObject> _requiredPanel;
    Handle<ProjectButton> _purchaseBtn;
    Handle<ProjectButton> _visitBtn;
    Handle<SceneObject> _goComingSoon;

    // A copy, because the map configures the slot from a local value that is gone after the call.
    ParkData::ParkInfo _parkInfo;
    bool _isUnlocked = false;
    // True only if the required park has been played and its rating is high enough.
    bool _isRequiredParkRatingReached = false;
};

} // namespace Velmor
