#pragma once

#include "game/park/shows/ParkEventHandlerBase.h"

namespace Velmor {

class AreaItemBase;
class Character;
class Dolphin;
class Hoop;
class StarShowStand;

/// The star show: visitors fill the stands, and the dolphins swim the path of the hoops' level.
class ParkEventHandlerStarShow : public ParkEventHandlerBase {
public:
    static void Describe(Type<ParkEventHandlerStarShow>& type);

    void OnScheduleEventStart(const ScheduledParkEvent& parkEvent) override;
    /// Seats the visitor. Content binds the area's `_onCharacterEnter` to this.
    void OnCharacterEnterArea(Handle<Character> visitor);

private:
    void Created() override;
    void BeginSequence() override;
    void EndSequence() override;

    /// One for each level of the dolphin item; none where a level has no dolphin.
    std::vector<Handle<Dolphin>> Dolphins() const;
    void ToggleHoopsEnabled(bool enabled);

    Handle<SceneObject> _characterFocusPoint;
    std::vector<Handle<StarShowStand>> _stands;
    std::vector<Handle<Hoop>> _hoops;
    Handle<AreaItemBase> _hoopItem;
    Handle<AreaItemBase> _dolphinItem;
};

} // namespace Velmor
