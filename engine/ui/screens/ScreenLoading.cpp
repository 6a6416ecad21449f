/*
 * Eases the bar towards the reported loading progress instead of jumping to it.
 */
#include "engine/ui/screens/ScreenLoading.h"

#include "engine/ui/screens/LoadingBar.h"

namespace BrellowEngine {

void ScreenLoading::Describe(Type<ScreenLoading>& type)
{
    type.Base<ScreenBase>();
    type.Field("_loadingBar", &ScreenLoading::_loadingBar);
}

void ScreenLoading::Tick()
{
    // When progress jumps from 0 to 0.5, the bar takes two seconds to follow.
    constexpr float FILL_PER_SECOND = 0.25f;
    ScreenBase::Tick();
    if (_loadingBar)
        _loadingBar->SetValue(
            Math::MoveTowards(_loadingBar->Value(), LoadingBar::_pProgress(), FILL_PER_SECOND * Clock::DeltaTime()));
}

} // namespace BrellowEngine
