/*
 * Runs a prompt in two steps: a yes to the first panel swaps in the rating panel, and a yes there
 * requests a review and ends the flow. A no at either step just ends the flow.
 */
#include "game/services/review/ScreenOverlayRateApp.h"

#include "services/review/InAppReviewFacade.h"

namespace Velmor {

void ScreenOverlayRateApp::Describe(Type<ScreenOverlayRateApp>& type)
{
    type.Base<ScreenBase>();
    type.Field("_havingFunPanel", &ScreenOverlayRateApp::_havingFunPanel);
    type.Field("_rateUsPanel", &ScreenOverlayRateApp::_rateUsPanel);
    type.Method("OnBtnHavingFunYes", &ScreenOverlayRateApp::OnBtnHavingFunYes);
    type.Method("OnBtnHavingFunNo", &ScreenOverlayRateApp::OnBtnHavingFunNo);
    type.Method("OnBtnRateUsYes", &ScreenOverlayRateApp::OnBtnRateUsYes);
    type.Method("OnBtnRateUsNo", &ScreenOverlayRateApp::OnBtnRateUsNo);
}

void ScreenOverlayRateApp::OnRegisterScreen()
{
    ScreenBaseT::OnRegisterScreen();
    TogglePanel(false, false);
}

void ScreenOverlayRateApp::OnBtnRateUsYes()
{
    InAppReviewFacade::CheckRequestReview();
    EndFlow();
}

void ScreenOverlayRateApp::TogglePanel(bool isRateUs, bool /*animate*/)
{
    // The swap needs both panels; with one missing, hiding the other could leave the screen empty,
    // so nothing changes.
    if (!_havingFunPanel || !_rateUsPanel)
        return;
    _havingFunPanel->SetActive(!isRateUs);
    _rateUsPanel->SetActive(isRateUs);
}

} // namespace Velmor
