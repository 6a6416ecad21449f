/*
 * Stores a segment's reward and position in the gauge, and writes the reward on its label if it
 * has one.
 */
#include "game/park/gull/GullyRewardSegment.h"

#include "game/GlobalDefines.h"
#include "platform/ui/Label.h"

namespace Velmor {

void GullyRewardSegment::Describe(Type<GullyRewardSegment>& type)
{
    type.Field("_rewardText", &GullyRewardSegment::_rewardText);
}

void GullyRewardSegment::Initialise(double reward, int index)
{
    _reward = reward;
    _index = index;
    // A segment may be initialised again, so its text goes back to full size.
    ResetTextScale();
    if (_rewardText)
        _rewardText->SetText(GlobalDefines::DoubleToFormattedString(reward, {}, true));
}

void GullyRewardSegment::ResetTextScale()
{
    if (_rewardText)
        _rewardText->Owner().SetLocalScale(Math::One);
}

} // namespace Velmor
