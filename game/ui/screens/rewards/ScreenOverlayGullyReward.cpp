/*
 * Runs the gauge game from the swinging arrow to the payout. While the gauge is open, Tick keeps
 * _reward and _segment on what the arrow points at, and a press freezes them. A prize then goes
 * through RewardRoutine to OfferVideo, and a blank goes through SecondChanceRoutine to a second
 * panel whose press also ends in OfferVideo. That leads to the collect panel, at once or after a
 * video, where the money is paid. ShowPanel makes these moves, and _hasPressedWatchAdBtn blocks
 * input and gauge reading in between.
 */
#include "game/ui/screens/rewards/ScreenOverlayGullyReward.h"

#include "engine/savedata/SaveDataFacade.h"
#include "game/park/data/GameData.h"
#include "game/park/gull/GullyManager.h"
#include "game/park/gull/GullyRewardSegment.h"
#include "game/park/hub/ParkManager.h"
#include "game/progression/wallet/CurrencyController.h"
#include "game/services/ads/ProjectAdFacade.h"
#include "game/ui/screens/NumberFormat.h"
#include "game/ui/screens/Payout.h"
#include "game/ui/screens/WidgetMotion.h"
#include "game/ui/screens/WidgetShowing.h"
#include "game/ui/screens/WidgetText.h"
#include "platform/ui/Polygon.h"

namespace Velmor {

using Widgets::SetText;
using Widgets::Show;

namespace {

constexpr std::string_view LOG_PREFIX = "[ScreenOverlayGullyReward] ";
constexpr int JACKPOT_MOVERS = 10;

// The gauge's values are hours of income, not money. With 100 earned an hour, 2 hours make 200,
// which ApplyEarningBoost then adjusts in place.
double BoostedHoursOfIncome(double hours)
{
    double amount = ParkManager::GetHourlyEarnings() * hours;
    ParkManager::ApplyEarningBoost(amount);
    return amount;
}

} // namespace

void ScreenOverlayGullyReward::Describe(Type<ScreenOverlayGullyReward>& type)
{
    using Self = ScreenOverlayGullyReward;
    type.Base<ScreenBase>();
    type.Field("_gaugePanel", &Self::_gaugePanel);
    type.Field("_arrowRoot", &Self::_arrowRoot);
    type.Field("_arrow", &Self::_arrow);
    type.Field("_gaugleAngleMax", &Self::_gaugleAngleMax);
    type.Field("_rewardSegments", &Self::_rewardSegments);
    type.Field("_pfxRect", &Self::_pfxRect);
    type.Field("_btnRewardText", &Self::_btnRewardText);
    type.Field("_rewardAmountText", &Self::_rewardAmountText);
    type.Field("_claimedRewardText", &Self::_claimedRewardText);
    type.Field("_watchAdBtn", &Self::_watchAdBtn);
    type.Field("_watchNoAdBtn", &Self::_watchNoAdBtn);
    type.Field("_adsNotReady", &Self::_adsNotReady);
    type.Field("_noThanks", &Self::_noThanks);
    type.Field("_secondChancePanel", &Self::_secondChancePanel);
    type.Field("_secondChanceAdBtnText", &Self::_secondChanceAdBtnText);
    type.Field("_secongChanceWatchAdBtn", &Self::_secongChanceWatchAdBtn);
    type.Field("_secondChanceWatchNoAdBtn", &Self::_secondChanceWatchNoAdBtn);
    type.Field("_adsNotReadySecondChance", &Self::_adsNotReadySecondChance);
    type.Field("_collectPanel", &Self::_collectPanel);
    type.Field("_claimRewardAmountText", &Self::_claimRewardAmountText);
    type.Field("_claimRewardAmountRect", &Self::_claimRewardAmountRect);
    type.Field("_collectBtnRect", &Self::_collectBtnRect);
    type.Field("_txtTitleOne", &Self::_txtTitleOne);
    type.Field("_txtTitleTwo", &Self::_txtTitleTwo);
    type.Field("_txtDescription", &Self::_txtDescription);
    type.Field("_imgMacOne", &Self::_imgMacOne);
    type.Field("_imgMacTwo", &Self::_imgMacTwo);
    type.Field("_sprtMacNormal", &Self::_sprtMacNormal);
    type.Field("_spritMacGolden", &Self::_spritMacGolden);
    type.Field("_goGoldenPanel", &Self::_goGoldenPanel);
    type.Field("_goGoldenPanelCollect", &Self::_goGoldenPanelCollect);
    type.Field("_goGoldenParticle", &Self::_goGoldenParticle);
    type.Method("BtnOnWatchAdPressed", &Self::BtnOnWatchAdPressed);
    type.Method("BtnNoThanksPressed", &Self::BtnNoThanksPressed);
    type.Method("BtnOnCollectDown", &Self::BtnOnCollectDown);
    type.Method("BtnOnCollectPressed", &Self::BtnOnCollectPressed);
}

bool ScreenOverlayGullyReward::_pShowAdButtons() const
{
    // The seen flag is set on leaving, so the whole first showing goes without a video, its second
    // chance included.
    return !ProjectAdFacade::IsAdsRemoved() && _hasSeenPopupAtLeastOnce;
}

void ScreenOverlayGullyReward::OnRegisterScreen()
{
    Overlay::OnRegisterScreen();
    _hasSeenPopupAtLeastOnce = SaveDataFacade::GetBool(SK_SEEN_POPUP);
}

void ScreenOverlayGullyReward::OnShowOverlay()
{
    const Handle<GullyManager> manager = GullyManager::_pInstance();
    // Settled first, as ShowGull and FillGauge both choose by it.
    _isGoldenGully = manager && manager->_pIsGoldenGully();
    _isJackpotClaimed = false;

    ShowGull();
    ShowPanel(EPanel::GAUGE);
    FillGauge();
    Show(_pfxRect, false);
}

void ScreenOverlayGullyReward::OnExitScreen()
{
    Overlay::OnExitScreen();
    // A routine still waiting would otherwise go on to open a panel or a video after the overlay
    // has closed.
    StopAllRoutines();
    _gaugeArrowTweener.Kill();
    // The stopped routine may not have reached its own EndHighlight, so the pulse is ended here.
    EndHighlight();
    _hasSeenPopupAtLeastOnce = true;
    SaveDataFacade::SetBool(SK_SEEN_POPUP, true);
}

void ScreenOverlayGullyReward::ShowGull()
{
    SetText(_txtDescription, Localise(_isGoldenGully ? LOC_NODE_GOLDEN : LOC_NODE_NORMAL));
    for (const Handle<Label>& title : {_txtTitleOne, _txtTitleTwo})
        SetText(title, Localise(_isGoldenGully ? LOC_NODE_GOLDEN_TITLE : LOC_NODE_NORMAL_TITLE));
    for (const Handle<Image>& image : {_imgMacOne, _imgMacTwo})
        Widgets::SetSprite(image, _isGoldenGully ? _spritMacGolden : _sprtMacNormal);
    Show(_goGoldenParticle, _isGoldenGully);
    Show(_goGoldenPanel, _isGoldenGully);
}

void ScreenOverlayGullyReward::FillGauge()
{
    const GlobalData& data = *GameData::_pGlobalData();
    // _rewards is a copy, so turning hours into money below leaves the game data as it was and the
    // next showing starts from hours again.
    _rewards = _isGoldenGully ? data._pGoldenGullyRewardMultipliers() : data._pGullyRewardMultipliers();
    std::ranges::transform(_rewards, _rewards.begin(), BoostedHoursOfIncome);

    // On a mismatch no segment is initialised, as values and segments could not be paired.
    if (_rewardSegments.size() != _rewards.size())
        return Log::Error("{} Gauge Reward Segments array must be the same as Gully Rewards.", LOG_PREFIX);
    for (int i = 0; i < std::ssize(_rewards); ++i) {
        // The index goes along with the value because the jackpot is later recognised by it.
        if (_rewardSegments[i])
            _rewardSegments[i]->Initialise(_rewards[i], i);
    }
}

void ScreenOverlayGullyReward::ShowPanel(EPanel panel)
{
    // Tick reads the gauge just while this is GAUGE, so moving on also protects _reward from being
    // overwritten.
    _activePanel = panel;
    Show(_gaugePanel, panel == EPanel::GAUGE);
    Show(_collectPanel, panel == EPanel::COLLECT);
    Show(_secondChancePanel, panel == EPanel::SECOND_CHANCE);

    switch (panel) {
    case EPanel::GAUGE:
        // Accepts a press again. The collect panel leaves the flag set, which keeps Tick from
        // updating the video buttons there.
        _hasPressedWatchAdBtn = false;
        StartSwing();
        Show(_noThanks, true);
        Show(_rewardAmountText, true);
        Show(_claimedRewardText, false);
        UpdateButtons();
        break;
    case EPanel::COLLECT:
        Show(_goGoldenPanelCollect, _isGoldenGully);
        SetText(_claimRewardAmountText, Widgets::ShortAmount(_reward));
        Widgets::LayOut(_claimRewardAmountRect);
        break;
    case EPanel::SECOND_CHANCE:
        _hasPressedWatchAdBtn = false;
        SetText(_secondChanceAdBtnText, Widgets::ShortAmount(_reward));
        UpdateButtons();
        break;
    }
}

void ScreenOverlayGullyReward::StartSwing()
{
    // The arrow starts at one end and swings to the other and back: with a maximum of 80 it runs
    // from 80 to -80 and returns.
    const float angle = static_cast<float>(_gaugleAngleMax);
    _arrowRoot->SetLocalRotation(Math::Euler(0, 0, angle));
    // The setting is a speed, not a duration, so a wider gauge takes longer to cross. Linear
    // easing keeps the arrow from slowing at the ends.
    _gaugeArrowTweener = Tween::Roll(_arrowRoot, -angle, GameData::_pGlobalData()->_pGullyRewardGaugeSpeed())
                             .BySpeed()
                             .Ease(EEase::LINEAR)
                             .Loops(Tween::FOREVER, ELoop::YOYO);
}

void ScreenOverlayGullyReward::Tick()
{
    Overlay::Tick();
    // After a press the prize must stay as it was read, so neither the gauge nor the buttons are
    // refreshed.
    if (_hasPressedWatchAdBtn || !IsOpen())
        return;
    UpdateButtons();
    if (_activePanel == EPanel::GAUGE)
        ReadGauge();
}

void ScreenOverlayGullyReward::UpdateButtons()
{
    // There are three cases. Without a need for a video the free buttons show; with one that is
    // ready, the video buttons; with one that is not, just the notices. Both panels are set
    // together.
    const bool needsVideo = _pShowAdButtons();
    const bool isReady = needsVideo && ProjectAdFacade::IsPlacementReady(EAdPlacementIDs::GULLY);
    Show(_watchAdBtn, isReady);
    Show(_secongChanceWatchAdBtn, isReady);
    Show(_rewardAmountText, isReady || !needsVideo);
    Show(_adsNotReady, needsVideo && !isReady);
    Show(_adsNotReadySecondChance, needsVideo && !isReady);
    Show(_watchNoAdBtn, !needsVideo);
    Show(_secondChanceWatchNoAdBtn, !needsVideo);
}

void ScreenOverlayGullyReward::ReadGauge()
{
    // Looks from the arrow's tip along its own up direction, no further than RAYCAST_DIST.
    const Handle<Polygon> hit = Polygon::Raycast(Vec2(_arrow->Position()), Vec2(_arrow->Up()), RAYCAST_DIST);
    const Handle<GullyRewardSegment> segment = hit ? hit->GetComponent<GullyRewardSegment>() : nullptr;
    // A miss keeps the last segment and prize, so a gap between two segments does not blank the
    // label.
    if (!segment)
        return;
    _segment = segment;
    _reward = segment->_pReward();
    SetText(_btnRewardText, Widgets::ShortAmount(_reward));
}

void ScreenOverlayGullyReward::BtnOnWatchAdPressed()
{
    // The exchange lets one press through; others are ignored until a panel clears the flag.
    if (!IsOpen() || std::exchange(_hasPressedWatchAdBtn, true))
        return;
    if (const Handle<GullyManager> manager = GullyManager::_pInstance())
        manager->GullyInteracted();
    // Stops the arrow where it is and leaves the member empty, so OnExitScreen has no old tween to
    // kill.
    std::exchange(_gaugeArrowTweener, {}).Kill();

    if (_reward <= 0 || !_segment) {
        StartRoutine(SecondChanceRoutine());
    } else if (_activePanel == EPanel::GAUGE) {
        // Noted for an ordinary gull too. BtnOnCollectDown checks for the golden one before it
        // gives gems.
        _isJackpotClaimed = _segment->_pIndex() == JACKPOT_SEGMENT;
        StartRoutine(RewardRoutine());
    } else {
        OfferVideo();
    }
}

// Shows off the prize for two seconds before the video or the collect panel. The caller has
// checked that _segment is set.
Routine ScreenOverlayGullyReward::RewardRoutine()
{
    for (const Handle<SceneObject>& object : {_noThanks, _watchAdBtn, _watchNoAdBtn, _rewardAmountText})
        Show(object, false);
    Show(_claimedRewardText, true);
    SetText(_claimedRewardText, Widgets::ShortAmount(_reward));
    // This pulse has no end of its own and runs until EndHighlight kills it.
    if (_btnRewardText)
        Tween::Scale(&_btnRewardText->Owner(), Vec3(1.2f), 0.25f).Loops(Tween::FOREVER, ELoop::YOYO);
    // Moved to the winning segment before it is shown, so it does not appear at its former place.
    if (_pfxRect)
        _pfxRect->SetPosition(_segment->Owner().Position());
    Show(_pfxRect, true);

    co_await Seconds(2);
    EndHighlight();
    OfferVideo();
}

// Called after the highlight and again on leaving, so it has to work when nothing is highlighted.
void ScreenOverlayGullyReward::EndHighlight()
{
    if (_btnRewardText) {
        // The tween goes first, as a running one would scale the label again after the reset.
        Tween::KillAll(&_btnRewardText->Owner());
        Widgets::ResetPose(_btnRewardText->Owner());
    }
    if (_segment)
        _segment->ResetTextScale();
}

Routine ScreenOverlayGullyReward::SecondChanceRoutine()
{
    // Replaces the blank prize at once, since ShowPanel writes _reward on the new panel. The flag
    // is still set during the wait, so Tick cannot overwrite it.
    _reward = BoostedHoursOfIncome(GameData::_pGlobalData()->_pGullySecondChanceMultiplier());
    co_await Seconds(1);
    ShowPanel(EPanel::SECOND_CHANCE);
}

void ScreenOverlayGullyReward::OfferVideo()
{
    if (!_pShowAdButtons())
        return ShowPanel(EPanel::COLLECT);

    // A video that was not completed closes the overlay without opening the collect panel.
    const auto onContinue = [this](bool giveReward) { giveReward ? ShowPanel(EPanel::COLLECT) : Close(); };
    if (!ProjectAdFacade::ShowRewardVideo(EAdPlacementIDs::GULLY, {this, onContinue})) {
        Log::Error("{} BtnOnWatchAdPressed: Failed to show ad", LOG_PREFIX);
        // No video started, so the callback cannot be relied on to leave this screen.
        Close();
    }
}

void ScreenOverlayGullyReward::BtnOnCollectDown()
{
    PayUpTo(ECurrencyType::MONEY, _reward, _collectBtnRect);
    // Gems need both a golden gull and the middle segment; a prize from the second chance has no
    // jackpot.
    if (!_isGoldenGully || !_isJackpotClaimed)
        return;
    // The jackpot rings with the money, and shows as a handful of gems whatever its size.
    if (const double gems = TakeOwed(ECurrencyType::GEMS, GameData::_pGlobalData()->_pGoldenGullyGemsJackpot());
        gems > 0) {
        Payout::FlyGems(_collectBtnRect, JACKPOT_MOVERS);
        CurrencyController::AddGems(gems);
    }
}

void ScreenOverlayGullyReward::BtnOnCollectPressed()
{
    // Covers a press whose down event did not arrive. If that one has already paid, this adds
    // nothing.
    BtnOnCollectDown();
    Close();
}

void ScreenOverlayGullyReward::BtnNoThanksPressed()
{
    // Once the arrow is stopped, declining is ignored, so it cannot cut off the routine or the
    // video that follows.
    if (!_hasPressedWatchAdBtn)
        Close();
}

void ScreenOverlayGullyReward::OnDeviceBackButtonPressed(bool& isHandled)
{
    // Marks the back press as used, and leaves alone one that something else has already handled.
    if (std::exchange(isHandled, true))
        return;
    if (_hasPressedWatchAdBtn)
        BtnOnCollectPressed();
    else
        BtnNoThanksPressed();
}

} // namespace Velmor
