/*
 * Decides when a view's media is fetched, from whether the view sits in a scrolling list and
 * whether masks hide it. Restart registers list rows with the list's InViewRows, whose callbacks
 * lead to Update.
 */
#include "campaign/presentation/media/InViewTracker.h"

#include "campaign/presentation/media/InViewRows.h"
#include "platform/base/Clock.h"
#include "platform/ui/Mask.h"
#include "platform/ui/ScrollView.h"

namespace VantrixOrbiqSDK {

bool InViewTracker::Restart(const Component& view, Callback<> look)
{
    Stop(view);
    _restartedInFrame = Clock::Frame();
    _hasLooked = false;
    if (const Handle<ScrollView> list = view.GetComponentInParents<ScrollView>()) {
        _rows = list->Owner().GetOrAddComponent<InViewRows>();
        _rows->Watch(view, std::move(look));
    }
    // Outside a list the media counts as fetched from the start, and Update then returns false.
    _isFetched = !_rows;
    return _isFetched;
}

void InViewTracker::Stop(const Component& view)
{
    if (_rows)
        _rows->Forget(view);
    _rows = nullptr;
    _isFetched = false;
}

bool InViewTracker::Update(const Component& view)
{
    if (!_rows || Clock::Frame() == _restartedInFrame)
        return false;
    const Handle<Box> box = view.GetComponent<Box>();
    const bool isInView = !box || !Mask::HidesAll(*box);
    const bool isFirstLook = !std::exchange(_hasLooked, true);
    // A first look out of view returns true although false stays false, so that the caller can
    // hide its spinner. The next look there returns false.
    return isInView != std::exchange(_isFetched, isInView) || isFirstLook;
}

} // namespace VantrixOrbiqSDK
