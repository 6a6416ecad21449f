/*
 * Registers the navigation components and adds the agents' step to the frame loop's motion phase,
 * which is what makes them walk.
 */
#include "platform/navigation/NavigationTypes.h"

#include "platform/navigation/NavAgent.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavShape.h"
#include "platform/scene/FrameLoop.h"

namespace Platform {

void RegisterNavigationTypes()
{
    Types::Register<NavAgent, NavMesh, NavShape>();
    FrameLoop::AddSystem(EFramePhase::MOTION, &NavAgent::AdvanceAll);
}

} // namespace Platform
