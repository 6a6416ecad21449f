#pragma once

#include "game/ui/SceneInstance.h"
#include "platform/ui/Label.h"

namespace Velmor {

class HudGems : public Component, public SceneInstance<HudGems> {
public:
    static void Describe(Type<HudGems>& type);

    /// Where flying gems end; the origin without a counter.
    static Vec3 _pMoverDestination();

private:
    void Created() override;
    void Enabled() override;
    void OnGemValueChanged(double value);

    Handle<Label> _gemsText;
};

} // namespace Velmor
