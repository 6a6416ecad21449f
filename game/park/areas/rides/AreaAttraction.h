#pragma once

#include "game/park/areas/Area.h"

namespace Velmor {

class AttractionBase;

/// An area with a ride on its object.
class AreaAttraction : public Area {
public:
    void OnCharacterFinishQueuing(Handle<Character> visitor);

    /// Whether the head of the queue may board now.
    bool _pCanEnter() const { return _canEnter; }
    void _pCanEnter(bool canEnter) { _canEnter = canEnter; }

private:
    void Created() override;

    Handle<AttractionBase> _attraction;
    bool _canEnter = false;
};

/// A ride, on the object of its area.
class AttractionBase : public Component {
public:
    virtual void OnAreaUnlocked() {}
    virtual void OnCharacterFinishQueuing(Handle<Character> visitor);

protected:
    AttractionBase() = default;

    void Created() override;

    Handle<AreaAttraction> _areaAttraction;
};

} // namespace Velmor
