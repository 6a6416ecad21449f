#pragma once

#include "game/Prelude.h"

namespace Velmor {

class AreaItemBase;

/// A block of seats at the star show, which opens once its item has reached a level.
class StarShowStand : public Component {
public:
    static void Describe(Type<StarShowStand>& type);

    /// Frees every seat.
    void OnShowStart() { _numAllocatedSeats = 0; }
    /// Takes a seat until the next show starts.
    bool TryGetFreeSeat(Handle<SceneObject>& seatPoint, Handle<SceneObject>& enterPoint);

private:
    void Created() override;

    Handle<AreaItemBase> _areaItem;
    int _unlockLevel = 0;
    Handle<SceneObject> _enterPoint;
    /// Shuffled at creation, and then filled in order.
    std::vector<Handle<SceneObject>> _seatPoints;
    size_t _numAllocatedSeats = 0;
};

} // namespace Velmor
