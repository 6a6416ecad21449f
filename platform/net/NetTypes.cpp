/*
 * Adds Http::Poll to the MESSAGES phase, where requests then progress and end.
 */
#include "platform/net/NetTypes.h"

#include "platform/net/HttpRequest.h"
#include "platform/scene/FrameLoop.h"

namespace Platform {

void RegisterNetTypes()
{
    FrameLoop::AddSystem(EFramePhase::MESSAGES, Http::Poll);
}

} // namespace Platform
