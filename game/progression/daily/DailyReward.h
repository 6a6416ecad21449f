#pragma once

#include "engine/lifecycle/singletons/ScriptableObjectWithId.h"
#include "game/Prelude.h"

namespace Platform {
class Sprite;
}

namespace Velmor {

class DailyReward : public ScriptableObjectWithId {
public:
    static void Describe(Type<DailyReward>& type);

    Handle<Sprite> _icon;
    double _gems = 0;
    /// Real hours, paid as that much time away would be.
    double _numHoursIncome = 0;
    int _researchPoints = 0;
    bool _newFishDiscovery = false;
    /// Tried in order when research has no use for this one.
    std::vector<Handle<DailyReward>> _fallbackRewards;
};

} // namespace Velmor
