/*
 * Names the kinds of visitor behaviour; BehaviourPool sizes its tables from EXIT_PARK, which must
 * stay last.
 */
#pragma once

namespace Velmor {
inline namespace GameDefines {

enum class EBehaviour {
    NULL_,
    QUEUE,
    STAND_VIEWING_POINT,
    ROAM_PARK,
    RIDE_ATTRACTION,
    WALK_THROUGH,
    QUEUE_ATTRACTION,
    WAIT_FOR_QUEUE_SPACE,
    WATCH_STAR_SHOW,
    RUN_TO_EVENT,
    WALK_TO_AREA,
    EXIT_PARK,
};

} // namespace GameDefines
} // namespace Velmor
