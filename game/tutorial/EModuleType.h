#pragma once

namespace Velmor {

/// The tutorial's lessons. Stored by number; 1 names none.
enum class EModuleType {
    NULL_ = -1,
    INITIAL = 0,
    BUILDING = 2,
    UPGRADE,
    FEEDING,
    RESEARCH,
    REPORTS,
    STAR_SHOW_BUILD,
    STAR_SHOW_HOOP,
    STAR_SHOW_PERFORM,
    CONCESSION_STANDS,
    NEW_PARK_RATING_REACHED,
    NEW_PARK_PURCHASED,
    TIPS,
    NUM_MODULE_TYPES
};

} // namespace Velmor
