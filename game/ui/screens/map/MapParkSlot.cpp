/*
 * Shows one park on the map and lets the player buy or visit it. Configure copies the park's data,
 * fills the labels, and works out whether the required park's rating is reached and which buttons
 * belong to the state. Tick then keeps the price colour and the purchase button in step with the
 * player's money. Both button handlers check their conditions again before acting, and a purchase
 * switches the slot to its unlocked look without a new Configure.
 */
#include "game/ui/screens/map/MapParkSlot.h"

#include "engine/ui/widgets/ProjectButton.h"
#include "game/GlobalDefines.h"
#include "game/park/data/GameData.h"
#include "game/park/hub/GameController.h"
#include "game/park/hub/ParkManager.h"
#include "game/progression/wallet/CurrencyController.h"
#include "game/tutorial/FtueController.h"
#include "game/ui/screens/NumberFormat.h"
#include "game/ui/screens/Payout.h"
#include "game/ui/screens/WidgetMotion.h"
#include "game/ui/screens/WidgetShowing.h"
#include "game/ui/screens/WidgetText.h"
#include "platform/animation/Tween.h"
#include "platform/base/Text.h"

namespace Velmor {

using Widgets::SetText;
using Widgets::Show;

namespace {

/// None for a park that has never been played.
std::optional<int> RatingOf(EPark park)
{
    // The park being played has its live rating in ParkManager; the others are read from their
    // saves.
    if (park == GameController::_pCurrentPark())
        return ParkManager::_pParkRating();
    const GameController::ParkSaveData* saved = nullptr;
    return GameController::TryGetParkSaveData(park, saved) ? std::optional(saved->_parkRating) : std::nullopt;
}

} // namespace

void MapParkSlot::Describe(Type<MapParkSlot>& type)
{
    type.Field("_parkIcon", &MapParkSlot::_parkIcon);
    type.Field("_nameText", &MapParkSlot::_nameText);
    type.Field("_descriptionText", &MapParkSlot::_descriptionText);
    type.Field("_currentRatingText", &MapParkSlot::_currentRatingText);
    type.Field("_requiredRatingText", &MapParkSlot::_requiredRatingText);
    type.Field("_requiredParkText", &MapParkSlot::_requiredParkText);
    type.Field("_costText", &MapParkSlot::_costText);
    type.Field("_youAreHere", &MapParkSlot::_youAreHere);
    type.Field("_requiredPanel", &MapParkSlot::_requiredPanel);
    type.Field("_purchaseBtn", &MapParkSlot::_purchaseBtn);
    type.Field("_visitBtn", &MapParkSlot::_visitBtn);
    type.Field("_goComingSoon", &MapParkSlot::_goComingSoon);
    type.Method("OnVisitPressed", &MapParkSlot::OnVisitPressed);
    type.Method("OnPurchaseBtnPressed", &MapParkSlot::OnPurchaseBtnPressed);
}

void MapParkSlot::OnAllocatedFromPool()
{
    // A pooled row may have been returned in the middle of its purchase animation, with the icon
    // still out of shape.
    if (_parkIcon)
        Widgets::ResetPose(_parkIcon->Owner());
}

void MapParkSlot::Configure(const ParkData::ParkInfo& parkInfo, bool isUnlocked)
{
    _parkInfo = parkInfo;
    Widgets::SetSprite(_parkIcon, parkInfo._icon);
    SetText(_nameText, parkInfo.GetName());
    SetText(_descriptionText, parkInfo.GetDescription());
    SetText(_costText, Widgets::Amount(parkInfo._cost));
    // A park that has never been played counts as 0 here, as in "0/5" for a highest rating of 5.
    SetText(_currentRatingText, fmt::format("{}/{}", RatingOf(parkInfo._park).value_or(0), parkInfo._maxParkRating));
    Show(_goComingSoon, parkInfo._locked);
    ShowRequirement();
    ShowUnlocked(isUnlocked);
}

void MapParkSlot::ShowRequirement()
{
    SetText(_requiredRatingText, Text::From(_parkInfo._requiredParkRating));
    if (const ParkData::ParkInfo* required = GameData::_pParkData()->GetParkInfo(_parkInfo._requiredPark))
        SetText(_requiredParkText, Widgets::Phrase(LOCAL_REQUIRE_PARK_NODE, "{X}", Text::ToUpper(required->GetName())));

    const std::optional<int> rating = RatingOf(_parkInfo._requiredPark);
    // Having no rating is not the same as 0: with 3 required, a rating of 3 passes, but a park
    // never played fails even when 0 is required.
    _isRequiredParkRatingReached = rating && *rating >= _parkInfo._requiredParkRating;
}

// Exactly one of three is meant to show: the purchase button for a park not yet unlocked, the
// marker for the current park, or the visit button for any other unlocked one.
void MapParkSlot::ShowUnlocked(bool isUnlocked)
{
    const bool isCurrent = _parkInfo._park == GameController::_pCurrentPark();
    _isUnlocked = isUnlocked;
    Show(_purchaseBtn, !isUnlocked);
    Show(_requiredPanel, !isUnlocked);
    Show(_youAreHere, isUnlocked && isCurrent);
    Show(_visitBtn, isUnlocked && !isCurrent);
    SetIconGrayScale(!isUnlocked);
}

void MapParkSlot::SetIconGrayScale(bool isGrayScale)
{
    if (_parkIcon)
        _parkIcon->SetGrey(isGrayScale ? 1 : 0);
}

bool MapParkSlot::IsAffordable() const
{
    // Money equal to the cost is enough.
    return _parkInfo._cost <= CurrencyController::GetMoney();
}

// A park marked as locked cannot be bought, however much money and rating the player has.
bool MapParkSlot::CanPurchase() const
{
    return !_isUnlocked && !_parkInfo._locked && _isRequiredParkRatingReached && IsAffordable();
}

// Checked on every tick because money can change while the slot is on show, whereas the rating is
// checked only in Configure.
void MapParkSlot::Tick()
{
    Widgets::ColourPrice(_costText, IsAffordable());
    if (_purchaseBtn)
        _purchaseBtn->_pInteractable(CanPurchase());
}

void MapParkSlot::OnVisitPressed()
{
    if (_isUnlocked && _parkInfo._park != GameController::_pCurrentPark())
        ParkManager::SwitchPark(_parkInfo._park);
}

void MapParkSlot::OnPurchaseBtnPressed()
{
    // ShowUnlocked(true) below makes this check fail from then on, so a second tap cannot pay
    // again.
    if (!CanPurchase())
        return;
    CurrencyController::DeductMoney(_parkInfo._cost);
    GameController::UnlockPark(_parkInfo._park);
    ShowUnlocked(true);

    if (_parkIcon)
        Tween::PunchScale(&_parkIcon->Owner(), Vec3(0.2f), 1, 5).Ease(EEase::OUT_QUAD);
    Payout::PlaySound(GlobalDefines::AUDIO_GROUP_PARK_UNLOCK);
    // The tutorial step is started after a purchase only until it has been completed once.
    if (!FtueController::IsModuleComplete(FtueModuleBase::EModuleType::NEW_PARK_PURCHASED))
        FtueController::ForceStartModule(FtueModuleBase::EModuleType::NEW_PARK_PURCHASED);
}

} // namespace Velmor
