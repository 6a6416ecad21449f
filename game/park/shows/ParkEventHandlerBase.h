#pragma once

#include "game/Prelude.h"

namespace Velmor {

class Area;
struct ScheduledParkEvent;

/// Runs the scheduled shows of the area that it lies under, and draws the visitors nearby to them.
class ParkEventHandlerBase : public Component {
public:
    static void Describe(Type<ParkEventHandlerBase>& type);

    bool IsCharacterInRange(Vec3 characterPosition) const;
    Handle<Area> _pArea() const { return _area; }

    /// Both hear of every area's shows.
    virtual void OnScheduleEventStart(const ScheduledParkEvent& parkEvent);
    virtual void OnScheduleEventEnd(const ScheduledParkEvent& parkEvent);

protected:
    void Created() override;

    virtual void BeginSequence() {}
    virtual void EndSequence() {}

    Handle<Area> _area;

private:
    bool IsOwnEvent(const ScheduledParkEvent& parkEvent) const;

    float _attractionRange = 40;
};

} // namespace Velmor
