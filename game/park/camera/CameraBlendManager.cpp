/*
 * Stores one blend and gives it to the camera director the next time that it asks.
 */
#include "game/park/camera/CameraBlendManager.h"

namespace Velmor {

void CameraBlendManager::SetNextBlend(ViewBlend blend)
{
    CameraDirector::BlendOverride = &GetBlendOverrideDelegate;
    nextBlend = std::move(blend);
}

ViewBlend CameraBlendManager::GetBlendOverrideDelegate(Handle<VirtualCamera>, Handle<VirtualCamera>,
                                                       const ViewBlend& defaultBlend, Handle<CameraDirector>)
{
    // The exchange empties the store, so the following blend gets the default again.
    return std::exchange(nextBlend, std::nullopt).value_or(defaultBlend);
}

} // namespace Velmor
