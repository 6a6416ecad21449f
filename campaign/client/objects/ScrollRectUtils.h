/*
 * Scrolls a view by normalized position, where x 0 is the left edge and y 1 is the top.
 */
#pragma once

#include "campaign/client/Arguments.h"
#include "campaign/client/Prelude.h"
#include "platform/ui/ScrollView.h"

namespace VantrixOrbiqSDK::ScrollRectUtils {

/// Back to the top left.
inline void ResetPosition(Handle<ScrollView> scrollRect)
{
    RequireArgument(scrollRect, "scrollRect");
    scrollRect->SetNormalizedPosition({0, 1});
}

} // namespace VantrixOrbiqSDK::ScrollRectUtils
