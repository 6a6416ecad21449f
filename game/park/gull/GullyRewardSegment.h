/*
 * Declares a gauge segment that carries its reward, its index and an optional label.
 */
#pragma once

#include "game/Prelude.h"
#include "platform/ui/Box.h"

namespace Platform {
class Label;
}

namespace Velmor {

/// One segment of the gull's reward gauge.
class GullyRewardSegment : public Component {
public:
    static void Describe(Type<GullyRewardSegment>& type);

    void Initialise(double reward, int index);
    void ResetTextScale();
    void PulseText() {}

    double _pReward() const { return _reward; }
    int _pIndex() const { return _index; }
    // Looked up on the segment's own object at each call, not cached.
    Handle<Box> _pRectTransform() const { return GetComponent<Box>(); }

private:
    // Without a label the reward still counts but is not displayed.
    Handle<Label> _rewardText;
    double _reward = 0;
    int _index = 0;
};

} // namespace Velmor
