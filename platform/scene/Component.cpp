/*
 * Brings the hooks of a component in line with its state. SetEnabled ends in CatchUp, as does a
 * destruction round; it runs Created once the object is active, then tells FrameHooks and runs
 * Enabled or Disabled if the running state has flipped.
 */
#include "platform/scene/Component.h"

#include "platform/base/Log.h"
#include "platform/scene/FrameHooks.h"

namespace Platform {

void Component::SetEnabled(bool enabled)
{
    if (std::exchange(_ownEnabledFlag, enabled) == enabled)
        return;
    Owner().StructureChanged();
    CatchUp();
}

// Any hook may change the state again, so each step looks at it afresh.
void Component::CatchUp()
{
    if (_lifeStage == EStage::BUILT && Owner().IsActiveInHierarchy() && !_isBeingDestroyed) {
        // While Created runs, the stage is neither BUILT nor CREATED, so a nested CatchUp neither
        // repeats it nor runs Enabled early. The check afterwards keeps a DESTROYED that was set
        // during the hook.
        _lifeStage = EStage::CREATING;
        Guarded([this] { Created(); });
        if (_lifeStage == EStage::CREATING)
            _lifeStage = EStage::CREATED;
    }

    const bool isCreated = _lifeStage == EStage::CREATED || _lifeStage == EStage::STARTED;
    const bool shouldRun = isCreated && IsActiveAndEnabled() && !_isBeingDestroyed;
    // Stored before the hook runs, so that a nested call compares with the new state and does not
    // repeat the hook.
    if (std::exchange(_isBetweenEnabledAndDisabled, shouldRun) == shouldRun)
        return;
    if (shouldRun) {
        FrameHooks::OnEnabled(*this);
        Guarded([this] { Enabled(); });
    } else {
        FrameHooks::OnDisabled(*this);
        Guarded([this] { Disabled(); });
    }
}

Routine Component::StartRoutine(Routine routine)
{
    if (!Owner().IsActiveInHierarchy()) {
        Log::Error("[Component] A routine of {} cannot start while '{}' is inactive", ActualType().name,
                   Owner().Path());
        return {};
    }
    routine.Start(this);
    return routine;
}

void Component::Tick()
{
    FrameHooks::OptOut(*this, FrameHooks::TICK);
}

void Component::LateTick()
{
    FrameHooks::OptOut(*this, FrameHooks::LATE_TICK);
}

void Component::FixedTick()
{
    FrameHooks::OptOut(*this, FrameHooks::FIXED_TICK);
}

void Component::DrawGui()
{
    FrameHooks::OptOut(*this, FrameHooks::DRAW_GUI);
}

} // namespace Platform
