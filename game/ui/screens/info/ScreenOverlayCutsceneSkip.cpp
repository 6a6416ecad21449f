#include "game/ui/screens/info/ScreenOverlayCutsceneSkip.h"

#include "game/park/cutscenes/CutsceneManager.h"

namespace Velmor {

void ScreenOverlayCutsceneSkip::Describe(Type<ScreenOverlayCutsceneSkip>& type)
{
    type.Base<ScreenBase>();
    type.Method("OnSkipPressed", &ScreenOverlayCutsceneSkip::OnSkipPressed);
}

void ScreenOverlayCutsceneSkip::OnSkipPressed()
{
    if (!CutsceneManager::_pExists())
        return;
    CutsceneManager::OnSkipPressed();
    // The cutscene's end has usually closed it by now.
    Close();
}

} // namespace Velmor
