#pragma once

#include "engine/lifecycle/flow/BooleanStateRequests.h"
#include "engine/ui/screens/ScreenBase.h"
#include "game/Prelude.h"

namespace Velmor {

/// Lets several parties ask for one overlay, and shows it while the winning request says so.
class ScreenOverlayRequests : public BooleanStateRequests {
public:
    static constexpr std::string_view LOG_TAG = "[ScreenOverlayRequests] ";

    using BooleanStateRequests::BooleanStateRequests;
    explicit ScreenOverlayRequests(Handle<ScreenBase> overlay, int requestIdFields = DEFAULT_ID_FIELDS);

    static void SetOverlayState(Handle<ScreenBase> overlay, bool wantShowing);
    static bool GetOverlayState(Handle<ScreenBase> overlay);
};

} // namespace Velmor
