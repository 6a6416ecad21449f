#pragma once

#include "game/Prelude.h"

namespace Velmor {

/// The HUD's way to the boosters. It appears once research has been taught, and hides during lessons.
class HudAdBooster : public Component {
public:
    static void Describe(Type<HudAdBooster>& type);

    void OnPressed();

private:
    void Enabled() override { ShowButton(false); }
    void Tick() override;

    void ShowButton(bool isShown);

    Handle<SceneObject> _btn;
};

} // namespace Velmor
