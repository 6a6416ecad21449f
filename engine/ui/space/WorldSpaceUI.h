#pragma once

#include "engine/core/Prelude.h"
#include "platform/ui/Canvas.h"

namespace BrellowEngine {

/// Has a canvas in the world take its touches through the main camera.
class WorldSpaceUI : public Component {
public:
    static void Describe(Type<WorldSpaceUI>& type);

private:
    void Created() override;

    /// The one on its own object unless another is named.
    Handle<Canvas> _canvas;
};

} // namespace BrellowEngine
