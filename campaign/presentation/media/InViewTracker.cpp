#include "campaign/presentation/media/InViewTracker.h"

#include "platform/base/Clock.h"
#include "platform/ui/Mask.h"
#include "platform/ui/ScrollView.h"

namespace VantrixOrbiqSDK {

bool InViewTracker::Restart(const Component& view)
{
    _restartedInFrame = Clock::Frame();
    _isInList = static_cast<bool>(view.GetComponentInParents<ScrollView>());
    _isFetched = !_isInList;
    return _isFetched;
}

void InViewTracker::Stop()
{
    _isInList = false;
    _isFetched = false;
}

bool InViewTracker::Update(const Component& view)
{
    if (!_isInList || Clock::Frame() == _restartedInFrame)
        return false;
    const Handle<Box> box = view.GetComponent<Box>();
    const bool isInView = !box || !Mask::HidesAll(*box);
    return isInView != std::exchange(_isFetched, isInView);
}

} // namespace VantrixOrbiqSDK
