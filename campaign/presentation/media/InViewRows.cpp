/*
 * Calls a list's rows back when the list's placing differs from that of the last tick, and once
 * more in a frame after the latest Watch. LateTick measures, compares and then runs the callbacks.
 */
#include "campaign/presentation/media/InViewRows.h"

#include "platform/base/Clock.h"
#include "platform/render/Screen.h"
#include "platform/ui/Box.h"
#include "platform/ui/ScrollView.h"

namespace VantrixOrbiqSDK {

void InViewRows::Watch(const Component& view, Callback<> look)
{
    // Keeps one entry per view, so watching again replaces the old callback.
    Forget(view);
    _rows.push_back({&view, std::move(look)});
    _watchedInFrame = Clock::Frame();
    _hasLookedSinceWatch = false;
}

void InViewRows::Forget(const Component& view)
{
    std::erase_if(_rows, [&](const Row& row) { return row.view == &view; });
}

std::optional<InViewRows::Placing> InViewRows::MeasurePlacing() const
{
    const Handle<ScrollView> scrollView = GetComponent<ScrollView>();
    const Handle<Box> viewport = scrollView ? scrollView->Viewport() : nullptr;
    const Handle<Box> content = scrollView ? scrollView->Content() : nullptr;
    if (!viewport || !content)
        return std::nullopt;
    return Placing{viewport->Owner().PoseVersion(), content->Owner().PoseVersion(), viewport->LocalRect(),
                   content->LocalRect(), Screen::Size()};
}

void InViewRows::LateTick()
{
    const bool isFirstLook = !_hasLookedSinceWatch && Clock::Frame() > _watchedInFrame;
    const std::optional<Placing> now = MeasurePlacing();
    // The exchange stores the new placing even when this returns. Without a viewport or content
    // there is no placing to compare, and the rows look in every tick.
    if (std::exchange(_placing, now) == now && now && !isFirstLook)
        return;
    // After a Watch in frame 10, a look in frame 10 leaves the flag false, so frame 11 looks again
    // even if the list is at rest.
    if (Clock::Frame() > _watchedInFrame)
        _hasLookedSinceWatch = true;

    std::erase_if(_rows, [](const Row& row) { return !row.view; });
    // A look may fetch media, whose answer may come at once and change the rows.
    for (const Row& row : std::vector(_rows))
        if (row.view && row.view->IsActiveAndEnabled())
            row.look();
}

} // namespace VantrixOrbiqSDK
