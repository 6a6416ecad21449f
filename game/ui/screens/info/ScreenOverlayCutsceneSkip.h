#pragma once

#include "game/ui/screens/Overlay.h"

namespace Velmor {

/// The button that skips a cutscene.
class ScreenOverlayCutsceneSkip : public Overlay<ScreenOverlayCutsceneSkip> {
public:
    static void Describe(Type<ScreenOverlayCutsceneSkip>& type);

    void OnSkipPressed();
};

} // namespace Velmor
