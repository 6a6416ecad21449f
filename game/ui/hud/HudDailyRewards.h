#pragma once

#include "game/ui/SceneInstance.h"

namespace Velmor {

/// The daily rewards' button, with a pip while today's is unclaimed.
class HudDailyRewards : public Component, public SceneInstance<HudDailyRewards, EInactive::SKIP> {
public:
    static void Describe(Type<HudDailyRewards>& type);

    void OnPressed();
    void UpdateNotification();

private:
    void Created() override;
    void Enabled() override;
    void Tick() override;

    Handle<SceneObject> _btn;
    Handle<SceneObject> _notification;
};

} // namespace Velmor
