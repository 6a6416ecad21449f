#pragma once

#include "engine/ui/screens/ScreenBase.h"
#include "game/Prelude.h"

namespace Velmor {

/// The hand that points at what the player should tap. A position is a point in the park, or else that of a widget.
class ScreenOverlayFtueHand : public ScreenBaseT<ScreenOverlayFtueHand> {
public:
    static void Describe(Type<ScreenOverlayFtueHand>& type);

    void ShowAndSetHandPosition(Vec3 position, bool isWorldSpace);
    void SetHandPosition(Vec3 position, bool isWorldSpace);

    /// Its origin is the fingertip.
    Handle<SceneObject> _pHandContainer() const { return _handContainerRect; }

private:
    Handle<SceneObject> _handContainerRect;
};

} // namespace Velmor
