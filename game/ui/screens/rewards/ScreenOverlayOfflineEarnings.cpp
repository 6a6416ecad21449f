/*
 * Pays out what the park earned while the player was away, over two panels: the first offers the
 * plain amount or a video, the second the multiplied amount. Opening fills the first panel and
 * copies both amounts into fields, and those copies are what gets paid. Removed ads or a rewarded
 * video lead to the second panel. The buttons pay on the press and again on the click that closes,
 * so the payout has to count what this showing has paid already.
 */
#include "game/ui/screens/rewards/ScreenOverlayOfflineEarnings.h"

#include "engine/ui/widgets/ProjectButton.h"
#include "game/park/data/GameData.h"
#include "game/park/hub/ParkManager.h"
#include "game/tutorial/FtueController.h"
#include "game/ui/screens/NumberFormat.h"
#include "game/ui/screens/VideoOffer.h"
#include "game/ui/screens/WidgetShowing.h"
#include "game/ui/screens/WidgetText.h"
#include "platform/base/Text.h"

namespace Velmor {

using Widgets::SetText;

void ScreenOverlayOfflineEarnings::Describe(Type<ScreenOverlayOfflineEarnings>& type)
{
    using Self = ScreenOverlayOfflineEarnings;
    type.Base<ScreenBase>();
    type.Field("_earningsPanel", &Self::_earningsPanel);
    type.Field("_offlineEarningsText", &Self::_offlineEarningsText);
    type.Field("_offlineTimeText", &Self::_offlineTimeText);
    type.Field("_maxOfflineTimeText", &Self::_maxOfflineTimeText);
    type.Field("_progressBarMaxText", &Self::_progressBarMaxText);
    type.Field("_progressBar", &Self::_progressBar);
    type.Field("_adBtnText", &Self::_adBtnText);
    type.Field("_earningsPanelRect", &Self::_earningsPanelRect);
    type.Field("_multiplyEarningsPanelRect", &Self::_multiplyEarningsPanelRect);
    type.Field("_adBtn", &Self::_adBtn);
    type.Field("_noAdBtn", &Self::_noAdBtn);
    type.Field("_adsNotReady", &Self::_adsNotReady);
    type.Field("_collectPanel", &Self::_collectPanel);
    type.Field("_collectDescText", &Self::_collectDescText);
    type.Field("_collectEarningsNowText", &Self::_collectEarningsNowText);
    type.Field("_collectEarningsPrevText", &Self::_collectEarningsPrevText);
    type.Field("_collectEarningsPanelRect", &Self::_collectEarningsPanelRect);
    type.Field("_collectBtnRect", &Self::_collectBtnRect);
    type.Field("_cashExplosionStartPoint", &Self::_cashExplosionStartPoint);
    type.Method("BtnOnCloseDown", &Self::BtnOnCloseDown);
    type.Method("BtnOnClosePressed", &Self::BtnOnClosePressed);
    type.Method("BtnOnWatchAdPressed", &Self::BtnOnWatchAdPressed);
    type.Method("BtnOnCollectDown", &Self::BtnOnCollectDown);
    type.Method("BtnOnCollectPressed", &Self::BtnOnCollectPressed);
}

void ScreenOverlayOfflineEarnings::OnShowOverlay()
{
    // Nothing else clears this flag, so once a video has been asked for it stays set for the rest
    // of the showing.
    _isWatchingAd = false;
    ShowPanel(EPanel::EARNINGS);
}

void ScreenOverlayOfflineEarnings::ShowPanel(EPanel panel)
{
    // PayWhatIsOwed reads this to choose the amount, so from here on COLLECT owes the multiplied
    // sum.
    _activePanel = panel;
    Widgets::Show(_earningsPanel, panel == EPanel::EARNINGS);
    Widgets::Show(_collectPanel, panel == EPanel::COLLECT);
    if (panel == EPanel::EARNINGS)
        FillEarningsPanel();
    else
        FillCollectPanel();
}

void ScreenOverlayOfflineEarnings::FillEarningsPanel()
{
    // Both amounts are read together, so they belong to the same absence. The collect panel and
    // the payout use these copies and don't ask the park again.
    _offlineEarnings = ParkManager::_pOfflineEarnings();
    _offlineEarningsMultiplied = ParkManager::_pOfflineEarningsMultiplied();
    const double seconds = ParkManager::_pSecondsOffline();
    const double cap = ParkManager::GetOfflineEarningsCapSeconds();
    const double multiplier = GameData::_pGlobalData()->_pOfflineAdEarningsMultiplier();

    SetText(_offlineTimeText, Localise(LOCAL_OFFLINE_TIME) + ": " + Widgets::Duration(seconds));
    SetText(_offlineEarningsText, Widgets::Amount(_offlineEarnings));
    SetText(_adBtnText, Text::Format("{0} X{1}", Localise(LOCAL_BTN_COLLECT), multiplier));
    // The bar sets the time away against the cap: 3600 seconds with a cap of 7200 fills half of
    // it.
    Widgets::SetProgress(_progressBar, seconds, cap);
    SetText(_maxOfflineTimeText, Localise(LOCAL_MAX_OFFLINE_TIME) + ": " + Widgets::Duration(cap));
    SetText(_progressBarMaxText, Widgets::Duration(cap));
    Widgets::LayOut(_earningsPanelRect);
    Widgets::LayOut(_multiplyEarningsPanelRect);
    // False holds for both ways in: OnShowOverlay has just cleared the flag, and Tick checks it
    // before refilling.
    VideoOffer::UpdateButtons(EAdPlacementIDs::OFFLINE_EARNINGS, false, _adBtn, _adsNotReady, _noAdBtn);
}

void ScreenOverlayOfflineEarnings::FillCollectPanel()
{
    const double multiplier = GameData::_pGlobalData()->_pOfflineAdEarningsMultiplier();
    if (_collectDescText)
        _collectDescText->SetText(Text::Replace(_collectDescText->Text(), "{A}", Text::From(multiplier)));
    SetText(_collectEarningsNowText, Widgets::Amount(_offlineEarningsMultiplied));
    SetText(_collectEarningsPrevText, Widgets::Amount(_offlineEarnings));
    Widgets::LayOut(_collectEarningsPanelRect);
}

void ScreenOverlayOfflineEarnings::Tick()
{
    Overlay::Tick();
    // The player has left again without collecting, and for longer.
    if (_activePanel == EPanel::EARNINGS && !_isWatchingAd && ParkManager::_pOfflineEarnings() > _offlineEarnings)
        FillEarningsPanel();
    // Repeated on every tick, as a video can become ready or run out while the panel is open.
    VideoOffer::UpdateButtons(EAdPlacementIDs::OFFLINE_EARNINGS, _isWatchingAd, _adBtn, _adsNotReady, _noAdBtn);
    // An active tutorial closes the overlay, but the player is paid first.
    if (FtueController::_pIsFtueActive() && !_isWatchingAd)
        PayAndClose();
}

void ScreenOverlayOfflineEarnings::PayWhatIsOwed()
{
    // With 100 earned and 200 multiplied, the first panel promises 100. The press pays 100, and
    // the click promises the same 100 again, which leaves nothing more to pay.
    const double promised = _activePanel == EPanel::COLLECT ? _offlineEarningsMultiplied : _offlineEarnings;
    PayUpTo(ECurrencyType::MONEY, promised, _cashExplosionStartPoint);
}

void ScreenOverlayOfflineEarnings::PayAndClose()
{
    PayWhatIsOwed();
    Close();
}

void ScreenOverlayOfflineEarnings::BtnOnCloseDown()
{
    if (!_isWatchingAd)
        PayWhatIsOwed();
}

void ScreenOverlayOfflineEarnings::BtnOnClosePressed()
{
    if (!_isWatchingAd)
        PayAndClose();
}

void ScreenOverlayOfflineEarnings::BtnOnWatchAdPressed()
{
    if (!IsOpen())
        return;
    // Without ads the multiplied amount needs no video. This returns before the flag is set, so
    // the close buttons keep working on the collect panel.
    if (ProjectAdFacade::IsAdsRemoved())
        return ShowPanel(EPanel::COLLECT);
    // Sets the flag and tells whether it was set before, so a second press can't ask for a second
    // video.
    if (std::exchange(_isWatchingAd, true))
        return;

    // A reward only switches the panel; the multiplied amount is paid when the player collects it.
    const auto onContinue = [this](bool giveReward) { giveReward ? ShowPanel(EPanel::COLLECT) : Close(); };
    if (!VideoOffer::TryShow(EAdPlacementIDs::OFFLINE_EARNINGS, {this, onContinue})) {
        Log::Error("[ScreenOverlayOfflineEarnings]  BtnOnWatchAdPressed: Failed to show ad");
        // The earnings panel is still the active one, so a video that can't be shown pays the
        // plain amount.
        PayAndClose();
    }
}

// Unlike the close buttons, collecting doesn't check _isWatchingAd, which is still set after a
// video has led to the collect panel.
void ScreenOverlayOfflineEarnings::BtnOnCollectDown()
{
    PayWhatIsOwed();
}

void ScreenOverlayOfflineEarnings::BtnOnCollectPressed()
{
    PayAndClose();
}

} // namespace Velmor
