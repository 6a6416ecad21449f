#pragma once

#include "game/park/data/ParkData.h"
#include "game/ui/screens/Overlay.h"

namespace Platform {
class ScrollView;
} // namespace Platform

namespace BrellowEngine {
class PrefabPool;
class ProjectButton;
} // namespace BrellowEngine

namespace Velmor {

class MapParkSlot;

/// The map of all parks, where the player buys and visits them. The park's clock stands still meanwhile.
class ScreenOverlayMap : public Overlay<ScreenOverlayMap> {
public:
    static void Describe(Type<ScreenOverlayMap>& type);

    /// None for a park without a slot.
    Handle<ProjectButton> GetParkVisitBtn(EPark park) const;
    /// A park without a price or a required rating is free, unless it is still to come.
    static bool IsParkUnlocked(const ParkData::ParkInfo& parkInfo);
    void OnBtnClose() { Close(); }

private:
    void OnRegisterScreen() override;
    void OnShowOverlay() override;
    void OnExitScreen() override;
    void Tick() override;
    void PopulateSlots();
    void ScrollToTop();

    Handle<PrefabPool> _slotPool;
    Handle<ScrollView> _scrollRect;
    Handle<SceneObject> _contentRect;

    std::unordered_map<EPark, Handle<MapParkSlot>> _mapParkSlotDict;
};

} // namespace Velmor
