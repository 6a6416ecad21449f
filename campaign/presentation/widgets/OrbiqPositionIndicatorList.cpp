/*
 * Shows a row of page dots as a pooled list of booleans. A new count first fits the stored flags
 * to its size; then the flags are rewritten for the current position and handed to the pooled base
 * class, which configures or releases the dots.
 */
#include "campaign/presentation/widgets/OrbiqPositionIndicatorList.h"

#include "campaign/client/objects/GameObjectUtils.h"

namespace VantrixOrbiqSDK {

void OrbiqPositionIndicator::Describe(Type<OrbiqPositionIndicator>& type)
{
    type.Field("_currentPositionObjects", &OrbiqPositionIndicator::_currentPositionObjects);
    type.Field("_notCurrentPositionObjects", &OrbiqPositionIndicator::_notCurrentPositionObjects);
}

void OrbiqPositionIndicator::Configure(int, const bool& isCurrent)
{
    GameObjectUtils::SetGameObjectsActive(_currentPositionObjects, isCurrent);
    GameObjectUtils::SetGameObjectsActive(_notCurrentPositionObjects, !isCurrent);
}

void OrbiqPositionIndicatorList::Configure(int currentPosition, int count)
{
    RemoveExtraInternalData(count);
    while (std::ssize(_internalData) < count)
        _internalData.push_back(false);
    SetCurrentPosition(currentPosition);
}

void OrbiqPositionIndicatorList::SetCurrentPosition(int currentPosition)
{
    // With three flags, position 1 gives false, true, false, while -1 or 3 gives three times
    // false.
    for (int i = 0; i < std::ssize(_internalData); ++i)
        _internalData[i] = i == currentPosition;
    Configure(_internalData);
}

void OrbiqPositionIndicatorList::RemoveExtraInternalData(int desiredCount)
{
    // A negative count is raised to 0, because `resize` takes an unsigned size and would read -1
    // as a huge one.
    if (desiredCount < std::ssize(_internalData))
        _internalData.resize(std::max(desiredCount, 0));
}

} // namespace VantrixOrbiqSDK
