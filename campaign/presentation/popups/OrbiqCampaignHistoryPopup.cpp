/*
 * Shows the player's history as a list and lets its rows open the claim and terms popups. Show
 * turns those popups into callbacks and ShowCustom packs them with the history. The content's
 * Configure then makes one list item for each entry, giving every item the same user id and
 * callbacks. The content also keeps the history itself, which the closing event reports.
 */
#include "campaign/presentation/popups/OrbiqCampaignHistoryPopup.h"

#include "campaign/presentation/popups/OrbiqCampaignClaimPopup.h"
#include "campaign/presentation/popups/OrbiqCampaignHistoryList.h"
#include "campaign/presentation/popups/OrbiqQrCodePopup.h"
#include "campaign/presentation/popups/OrbiqTermsAndConditionsPopup.h"

namespace VantrixOrbiqSDK {
namespace {

constexpr char PopupName[] = "OrbiqCampaignHistoryPopup";

} // namespace

void OrbiqCampaignHistoryPopupContent::Describe(Type<OrbiqCampaignHistoryPopupContent>& type)
{
    type.Base<OrbiqPopupContentBase>();
    type.Field("_list", &OrbiqCampaignHistoryPopupContent::_list);
}

void OrbiqCampaignHistoryPopupContent::Configure(const OrbiqCampaignHistoryPopupContentData& data)
{
    OrbiqPopupContentBaseT::Configure(data);
    // Kept for CreateReleaseEvent, which receives no data. Release leaves it in place for the same
    // reason.
    _history = data.History;
    if (_list)
        _list->Configure(CreateItemData(data));
}

void OrbiqCampaignHistoryPopupContent::Release()
{
    OrbiqPopupContentBaseT::Release();
    ReleaseView(_list);
}

std::vector<OrbiqCampaignHistoryItemData>
OrbiqCampaignHistoryPopupContent::CreateItemData(const OrbiqCampaignHistoryPopupContentData& data)
{
    std::vector<OrbiqCampaignHistoryItemData> items;
    // Rows keep the order of the history: three entries give three items, and an empty history
    // gives none. A null entry is not skipped here; the row's Configure refuses it.
    for (const HistoryPtr& entry : data.History)
        items.push_back({data.UserId, entry, data.OnRedeem, data.OnTermsAndConditions});
    return items;
}

std::optional<OrbiqEvent>
OrbiqCampaignHistoryPopupContent::CreateConfigureEvent(const OrbiqCampaignHistoryPopupContentData& data) const
{
    return OrbiqEvent::OpenPopupContentEvent(PopupName).AddCampaignIdsParameter(data.History);
}

std::optional<OrbiqEvent> OrbiqCampaignHistoryPopupContent::CreateReleaseEvent() const
{
    return OrbiqEvent::ClosePopupContentEvent(PopupName).AddCampaignIdsParameter(_history);
}

void OrbiqCampaignHistoryPopup::Show(const OptionalText& userId, const HistoryList& history,
                                     Handle<OrbiqCampaignClaimPopup> claimPopup,
                                     Handle<OrbiqTermsAndConditionsPopup> termsAndConditionsPopup,
                                     Handle<OrbiqQrCodePopup> qrCodePopup, Callback<> onHidden,
                                     int sortingOrderOverride)
{
    // Both popups are needed by the callbacks below. The QR code popup is passed on unchecked,
    // because the claim popup tests it before use.
    RequireArgument(claimPopup, "claimPopup");
    RequireArgument(termsAndConditionsPopup, "termsAndConditionsPopup");
    const OnUserHistoryEntry redeem{claimPopup, [=](const OptionalText& user, const HistoryPtr& entry) {
                                        // The entry is passed as the claim popup's reward, and
                                        // that popup refuses a null one itself. Its onHidden and
                                        // sorting order stay at their defaults, so the values
                                        // given for this popup do not carry over.
                                        claimPopup->Show(user, entry, termsAndConditionsPopup, qrCodePopup);
                                    }};
    const auto showTerms = [termsAndConditionsPopup](const HistoryPtr& entry) {
        // A null entry is ignored here, so the terms popup is never asked to show one.
        if (entry)
            termsAndConditionsPopup->Show(entry);
    };
    ShowCustom(userId, history, redeem, showTerms, std::move(onHidden), sortingOrderOverride);
}

void OrbiqCampaignHistoryPopup::ShowEmpty(Callback<> onHidden, int sortingOrderOverride)
{
    // With an empty history no rows are made, so the unset callbacks in this data have no button
    // that could call them.
    Show(OrbiqCampaignHistoryPopupContentData::Empty(), std::move(onHidden), sortingOrderOverride);
}

void OrbiqCampaignHistoryPopup::ShowCustom(const OptionalText& userId, const HistoryList& history,
                                           OnUserHistoryEntry onRedeem,
                                           Callback<const HistoryPtr&> onTermsAndConditions, Callback<> onHidden,
                                           int sortingOrderOverride)
{
    Show({userId, history, std::move(onRedeem), std::move(onTermsAndConditions)}, std::move(onHidden),
         sortingOrderOverride);
}

} // namespace VantrixOrbiqSDK
