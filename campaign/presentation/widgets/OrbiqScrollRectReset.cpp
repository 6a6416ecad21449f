/*
 * Resets the position of each scroll view in its list when `ResetPositions` is called, leaving the
 * actual move to `ScrollRectUtils`.
 */
#include "campaign/presentation/widgets/OrbiqScrollRectReset.h"

#include "campaign/client/objects/ScrollRectUtils.h"
#include "platform/ui/ScrollView.h"

namespace VantrixOrbiqSDK {

void OrbiqScrollRectReset::Describe(Type<OrbiqScrollRectReset>& type)
{
    type.Field("_scrollRects", &OrbiqScrollRectReset::_scrollRects);
    type.Method("ResetPositions", &OrbiqScrollRectReset::ResetPositions);
}

void OrbiqScrollRectReset::ResetPositions()
{
    for (const Handle<ScrollView>& scrollRect : _scrollRects) {
        // An unset entry is skipped, so the others are still reset.
        if (scrollRect)
            ScrollRectUtils::ResetPosition(scrollRect);
    }
}

} // namespace VantrixOrbiqSDK
