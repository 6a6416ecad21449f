/*
 * Registers the box and mesh colliders and hooks the press and trigger reports into their phases
 * of the frame.
 */
#include "platform/physics/PhysicsTypes.h"

#include "platform/physics/Physics.h"
#include "platform/scene/FrameLoop.h"

namespace Platform {

void RegisterPhysicsTypes()
{
    Types::Register<BoxCollider, MeshCollider>();
    FrameLoop::AddSystem(EFramePhase::POINTER, &Physics::ReportPresses);
    FrameLoop::AddSystem(EFramePhase::MOTION, &Physics::ReportTriggers);
}

} // namespace Platform
