/*
 * Hooks ad loading into the message phase and the opening of the ad card into the frame's end.
 */
#include "platform/device/DeviceTypes.h"

#include "platform/device/AdCard.h"
#include "platform/device/AdMediation.h"
#include "platform/scene/FrameLoop.h"

namespace Platform {

void RegisterDeviceTypes()
{
    FrameLoop::AddSystem(EFramePhase::MESSAGES, &AdMediation::AdvanceLoads);
    FrameLoop::AddSystem(EFramePhase::FRAME_END, &AdCard::OpenRequested);
}

} // namespace Platform
