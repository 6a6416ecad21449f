#pragma once

#include "game/Prelude.h"

namespace Velmor {

/// Sends a burst of gems to the gem counter, for a button or an animation event to call.
class GemExplosion : public Component {
public:
    static void Describe(Type<GemExplosion>& type);

    void Begin();

private:
    Handle<SceneObject> _startRect;
};

} // namespace Velmor
