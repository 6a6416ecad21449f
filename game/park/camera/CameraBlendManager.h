#pragma once

#include "game/Prelude.h"
#include "platform/animation/CameraDirector.h"

namespace Velmor {

/// Replaces the next blend between two virtual cameras, once.
class CameraBlendManager {
public:
    static void SetNextBlend(ViewBlend blend);
    static void ClearNextBlend() { nextBlend.reset(); }

    static ViewBlend GetBlendOverrideDelegate(Handle<VirtualCamera> fromCamera, Handle<VirtualCamera> toCamera,
                                              const ViewBlend& defaultBlend, Handle<CameraDirector> owner);

private:
    inline static std::optional<ViewBlend> nextBlend;
};

} // namespace Velmor
