#include "engine/ui/EngineUiTypes.h"

#include "engine/lifecycle/LifecycleHooks.h"
#include "engine/ui/input/AnalogButton.h"
#include "engine/ui/input/BackButtonHandler.h"
#include "engine/ui/input/OverridableInput.h"
#include "engine/ui/lists/ProjectGridLayoutGroup.h"
#include "engine/ui/lists/ScrollingPooledList.h"
#include "engine/ui/localisation/BrellowTextLocalize.h"
#include "engine/ui/localisation/LocalisationFacade.h"
#include "engine/ui/screens/LoadingBar.h"
#include "engine/ui/screens/ScreenAnimations.h"
#include "engine/ui/screens/ScreenAnimator.h"
#include "engine/ui/screens/ScreenFacade.h"
#include "engine/ui/screens/ScreenFader.h"
#include "engine/ui/screens/ScreenFlowInit.h"
#include "engine/ui/screens/ScreenHelper.h"
#include "engine/ui/screens/ScreenLoading.h"
#include "engine/ui/sound/SoundFacade.h"
#include "engine/ui/space/ItemIndicatorHud.h"
#include "engine/ui/space/WorldSpaceUI.h"
#include "engine/ui/tweens/AnimationEvents.h"
#include "engine/ui/tweens/Movers.h"
#include "engine/ui/tweens/ScalePopper.h"
#include "engine/ui/tweens/SmoothedTransform.h"
#include "engine/ui/tweens/UITweens.h"
#include "engine/ui/widgets/ButtonCanvasFader.h"
#include "engine/ui/widgets/ProjectButton.h"
#include "engine/ui/widgets/UIData.h"
#include "platform/animation/Tween.h"

namespace BrellowEngine {

void RegisterEngineUiTypes()
{
    Types::Register<ScreenBase, ScreenFacade, ScreenFlowInit, ScreenAnimations, ScreenAnimator,
                    ScreenAnimatorStateBehaviour, ScreenFader, ScreenLoading, LoadingBar>();
    Types::Register<AnalogButton, BackButtonHandler, OverridableInput, OverridableInputModule>();
    Types::Register<HorizontalScrollingPooledList, VerticalScrollingPooledList, ProjectGridLayoutGroup>();
    Types::Register<BrellowTextLocalize, ForceTextCase, SoundFacade, ItemIndicatorHud, WorldSpaceUI>();
    Types::Register<UITweenCanvasGroupFade, UITweenMove, UITweenScale, UITweenScaleShake, ScalePopper, UIRotator,
                    SimpleMover, SmoothedTransform, AnimationEvents>();
    Types::Register<ProjectButton, ButtonCanvasFader, UIData>();

    LifecycleHooks::getLocalisedText = [](std::string_view key) {
        return LocalisationFacade::Instance()->GetString(key);
    };
    LifecycleHooks::getMainUICamera = &ScreenHelper::_pUiCamera;
    Tween::checkPose = &ProjectButton::CheckPoseTween;
}

} // namespace BrellowEngine
