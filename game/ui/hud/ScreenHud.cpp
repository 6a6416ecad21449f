/*
 * Fades the HUD's two groups, main content and goals, as the park, tutorials, cutscenes and
 * interactions change. OnNewScreensRegistered wires those events to the show and hide methods,
 * which go through Fade. Neither group is faded in while the park is closed. The tap handlers open
 * a tooltip, the shop or the schedule, unless it is already showing.
 */
#include "game/ui/hud/ScreenHud.h"

#include "engine/ui/localisation/ProjectLocalisationFacade.h"
#include "engine/ui/screens/ScreenFacade.h"
#include "engine/ui/screens/ScreenHelper.h"
#include "game/park/areas/Area.h"
#include "game/park/camera/InteractionManager.h"
#include "game/park/cutscenes/Cutscene.h"
#include "game/park/hub/ParkManager.h"
#include "game/tutorial/FtueModuleBase.h"
#include "game/ui/day/ScreenOverlayScheduleView.h"
#include "game/ui/hud/HudGoalsController.h"
#include "game/ui/hud/ScreenLayerEffects.h"
#include "game/ui/screens/info/ScreenOverlayToolTip.h"
#include "game/ui/screens/shop/ScreenOverlayShop.h"
#include "platform/animation/Tween.h"

namespace Velmor {

namespace {

constexpr float FADE_SECONDS = 0.5f;
constexpr std::string_view LOC_TOOLTIP_HEADER_CASH = "TOOLTIP_HEADER_CASH";
constexpr std::string_view LOC_TOOLTIP_BODY_CASH = "TOOLTIP_BODY_CASH";
constexpr std::string_view LOC_TOOLTIP_HEADER_RANK = "TOOLTIP_HEADER_RANK";
constexpr std::string_view LOC_TOOLTIP_BODY_RANK = "TOOLTIP_BODY_RANK";

void Fade(Handle<Group> group, bool isShown, float seconds)
{
    if (!group)
        return;
    // Input is switched at once, not after the fade, so a button that is fading out no longer
    // reacts.
    group->SetInteractable(isShown);
    // Unseen buttons must not keep taps from the park.
    group->SetBlocksPointer(isShown);
    // A fade still running the other way would fight this one, so the latest call wins.
    Tween::KillAll(group);
    Tween::Fade(group, isShown ? 1 : 0, seconds);
}

void ShowToolTip(std::string_view titleKey, std::string_view bodyKey)
{
    const Handle<ScreenOverlayToolTip> toolTip = ScreenOverlayToolTip::_pInstance();
    if (!toolTip || toolTip->_pIsShowing())
        return;
    // The texts are set before the popup opens, because the cash and rank tooltips share one
    // screen.
    toolTip->Configure(ProjectLocalisationFacade::GetLocalisedText(titleKey),
                       ProjectLocalisationFacade::GetLocalisedText(bodyKey));
    Facades<ScreenFacade>::Instance()->ShowPopupOverlay(toolTip);
}

} // namespace

void ScreenHud::Describe(Type<ScreenHud>& type)
{
    type.Base<ScreenBase>();
    type.Field("_mainContentCanvasGroup", &ScreenHud::_mainContentCanvasGroup);
    type.Field("_goalContentCanvasGroup", &ScreenHud::_goalContentCanvasGroup);
    type.Field("_goalsController", &ScreenHud::_goalsController);
    type.Method("OnBtnCashTapped", &ScreenHud::OnBtnCashTapped);
    type.Method("OnBtnParkRankTapped", &ScreenHud::OnBtnParkRankTapped);
    type.Method("OnBtnGemsTapped", &ScreenHud::OnBtnGemsTapped);
    type.Method("OnTimeScheduleTapped", &ScreenHud::OnTimeScheduleTapped);
}

void ScreenHud::OnNewScreensRegistered()
{
    ScreenBaseT::OnNewScreensRegistered();
    // The exchange returns the old flag, so the handlers are added on the first call alone,
    // however often screens are registered.
    if (!std::exchange(_isSubscribed, true)) {
        InteractionManager::_OnInteractableBegin.Add(this, &ScreenHud::OnInteractionStart);
        InteractionManager::_OnInteractableEnd.Add(this, &ScreenHud::ShowMainContent);
        Cutscene::_OnAnyCutsceneBegin.Add(this, &ScreenHud::HideAllContent);
        ParkManager::_OnParkClose.Add(this, &ScreenHud::HideAllContent);
        ParkManager::_OnParkOpen.Add(this, &ScreenHud::ShowMainContent);
        FtueModuleBase::_OnFtueModuleStart.Add(this, [this](EModuleType module) {
            // NEW_PARK_RATING_REACHED is the one module that starts with the HUD left in place.
            if (module != EModuleType::NEW_PARK_RATING_REACHED)
                HideAllContent();
        });
        FtueModuleBase::_OnFtueModuleFinish.Add(this, &ScreenHud::ShowMainContent);
    }
    // This stays outside the guard, so an effects screen that is missing on the first call can
    // still be added on a later one. The count keeps it from being added twice.
    if (const Handle<ScreenBase> effects = ScreenLayerEffects::_pInstance();
        effects && std::ranges::count(_pLayers(), effects) == 0)
        AddLayer(effects);
}

void ScreenHud::ShowMainContent()
{
    if (ParkManager::_pState() == EParkState::CLOSED)
        return;
    Fade(_mainContentCanvasGroup, true, FADE_SECONDS);
    // The goals come back here too, although OnInteractionStart hides the main content alone; a
    // group already in view just fades to 1 again.
    ShowGoalContent();
}

void ScreenHud::ShowGoalContent()
{
    if (ParkManager::_pState() == EParkState::CLOSED || !_goalContentCanvasGroup)
        return;
    // The slots are filled or updated before the fade starts, so that old goals do not fade in.
    // Without a controller the group still appears.
    if (_goalsController)
        _goalsController->OnShowScreen();
    Fade(_goalContentCanvasGroup, true, FADE_SECONDS);
}

void ScreenHud::HideMainContent(float fadeDuration)
{
    Fade(_mainContentCanvasGroup, false, fadeDuration);
}

void ScreenHud::HideGoalContent(float fadeDuration)
{
    Fade(_goalContentCanvasGroup, false, fadeDuration);
}

void ScreenHud::HideAllContent()
{
    HideMainContent(FADE_SECONDS);
    HideGoalContent(FADE_SECONDS);
}

void ScreenHud::OnInteractionStart(Handle<IInteractable> interactable)
{
    // A stand that is open pays out on a tap, and opens no panel.
    const Handle<Area> area = interactable.As<Area>();
    // Anything that is not an Area gives an empty handle and hides the main content, as do locked
    // stands and unlocked areas that are not stands. The goals stay up in each case.
    if (!area || !area->_pIsUnlocked() || !area->IsConcessionStand())
        HideMainContent(FADE_SECONDS);
}

void ScreenHud::OnBtnCashTapped()
{
    ShowToolTip(LOC_TOOLTIP_HEADER_CASH, LOC_TOOLTIP_BODY_CASH);
}

void ScreenHud::OnBtnParkRankTapped()
{
    ShowToolTip(LOC_TOOLTIP_HEADER_RANK, LOC_TOOLTIP_BODY_RANK);
}

void ScreenHud::OnBtnGemsTapped()
{
    const Handle<ScreenOverlayShop> shop = ScreenOverlayShop::_pInstance();
    if (!shop || shop->_pIsShowing())
        return;
    ScreenHelper::ShowScreen(shop, true);
    // The currency tab is picked only on this path; a shop that was already open keeps its tab.
    shop->SnapToTab(ShopTab::EShopTab::HARD_CURRENCY);
}

void ScreenHud::OnTimeScheduleTapped()
{
    const Handle<ScreenOverlayScheduleView> schedule = ScreenOverlayScheduleView::_pInstance();
    if (schedule && !schedule->_pIsShowing())
        Facades<ScreenFacade>::Instance()->ShowPopupOverlay(schedule);
}

} // namespace Velmor
