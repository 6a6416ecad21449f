#include "game/ui/screens/shop/ShopOfflineEarningsProgress.h"

#include "engine/ui/localisation/ProjectLocalisationFacade.h"
#include "game/park/data/GameData.h"
#include "game/park/hub/ParkManager.h"
#include "game/services/products/IAPData.h"

namespace Velmor {

namespace {

double HoursOf(EIAPInternalID id)
{
    Handle<IAPBase> product;
    return GameData::_pIapData() && GameData::_pIapData()->TryGetIAP(id, product) ? product->_pAmount() : 0;
}

} // namespace

void ShopOfflineEarningsProgress::Describe(Type<ShopOfflineEarningsProgress>& type)
{
    type.Field("_currentLimitText", &ShopOfflineEarningsProgress::_currentLimitText);
    type.Field("_maxCapText", &ShopOfflineEarningsProgress::_maxCapText);
    type.Field("_progressBar", &ShopOfflineEarningsProgress::_progressBar);
}

void ShopOfflineEarningsProgress::Enabled()
{
    if (_maxCap == 0)
        _maxCap = GameData::_pGlobalData()->_pOfflineEarningsCapHrs() +
                  HoursOf(EIAPInternalID::OFFLINE_EARNINGS_SMALL) + HoursOf(EIAPInternalID::OFFLINE_EARNINGS_LARGE);

    const double hours = TimeSpan::FromSeconds(ParkManager::GetOfflineEarningsCapSeconds()).TotalHours();
    const std::string caption = ProjectLocalisationFacade::GetLocalisedText(LOCAL_SHOP_CURRENT_LIMIT);
    Widgets::SetText(_currentLimitText, caption + " " + Widgets::Amount(hours) + "h");
    Widgets::SetText(_maxCapText, Widgets::Amount(_maxCap) + "h");
    Widgets::SetProgress(_progressBar, hours, _maxCap);
}

} // namespace Velmor
