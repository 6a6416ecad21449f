/*
 * Carries out the grant for each kind of product that has one. Gem packs pay into the wallet,
 * while the earning and research boosts are handed to the park and research managers. The beginner
 * bundle pays its gems first, then gives research points for the current park's dolphin and shows
 * them on the rewards screen.
 */
#include "game/services/products/IAPProducts.h"

#include "engine/boot/RemoteConfigReader.h"
#include "engine/ui/screens/ScreenHelper.h"
#include "game/park/areas/data/AreaItemData.h"
#include "game/park/hub/GameController.h"
#include "game/park/hub/ParkManager.h"
#include "game/progression/research/ResearchManager.h"
#include "game/progression/wallet/CurrencyController.h"
#include "game/tutorial/FtueController.h"
#include "game/ui/screens/research/ScreenOverlayResearchRewards.h"

namespace Velmor {

void IAPGems::OnPurchased()
{
    CurrencyController::AddGems(_amount);
}

void IAPEarningBoost::OnPurchased()
{
    ParkManager::ActivateEarningBoosts();
}

void IAPAdvancedResearch::OnPurchased()
{
    ResearchManager::ActivateResearchBoost();
}

void IAPBeginnerBundle::DolphinReward::Describe(Type<DolphinReward>& type)
{
    type.Field("_park", &DolphinReward::_park);
    type.Field("_dolphinData", &DolphinReward::_dolphinData);
}

void IAPBeginnerBundle::Describe(Type<IAPBeginnerBundle>& type)
{
    type.Base<IAPBase>();
    type.Field("_researchPoints", &IAPBeginnerBundle::_researchPoints)
        .Mark(RemoteConfigReader::ConfigurableFieldAttribute())
        .Mark(RemoteConfigReader::ConfigurableRangeAttribute(RemoteConfigRanges::COUNT));
    type.Field("_dolphinRewards", &IAPBeginnerBundle::_dolphinRewards);
}

void IAPBeginnerBundle::OnPurchased()
{
    // An _amount of 100 with a linked bonus of 50 is paid as a single 150; a total of zero pays
    // nothing.
    if (const double gems = _amount + GetAdditionalGemAmountDueToLinkedIAP(); gems > 0)
        CurrencyController::AddGems(gems);

    const auto reward = std::ranges::find(_dolphinRewards, GameController::_pCurrentPark(), &DolphinReward::_park);
    // By now the gems are paid, so a park without a dolphin entry still gets those, but no
    // research points and no rewards screen.
    if (reward == _dolphinRewards.end() || !reward->_dolphinData)
        return;
    ScreenOverlayResearchRewards::OnGiveShopResearchPoints(reward->_dolphinData, _researchPoints);
    ScreenHelper::ShowScreen(ScreenOverlayResearchRewards::_pInstance(), true);
}

bool IAPBeginnerBundle::TryActivate()
{
    return FtueController::IsModuleComplete(FtueModuleBase::EModuleType::RESEARCH);
}

} // namespace Velmor
