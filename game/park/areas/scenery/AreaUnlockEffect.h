#pragma once

#include "game/Prelude.h"

namespace Platform {
class ParticleSystem;
}

namespace Velmor {

class Area;

/// Celebrates the opening of the area that it lies under.
class AreaUnlockEffect : public Component {
public:
    static void Describe(Type<AreaUnlockEffect>& type);

    void OnAreaUnlocked();

private:
    void Created() override;

    Handle<ParticleSystem> _pfx;
    Handle<Area> _area;
};

} // namespace Velmor
