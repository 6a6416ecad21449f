/*
 * Declares the popup that lists the player's history, with its content and the data passed between
 * them. Callers choose between ready-made popups, their own callbacks, or an empty list. All of
 * these end in the same content data, which the content turns into rows.
 */
#pragma once

#include "campaign/presentation/popups/OrbiqPopupBase.h"

namespace VantrixOrbiqSDK {

class OrbiqCampaignClaimPopup;
class OrbiqCampaignHistoryList;
class OrbiqQrCodePopup;
class OrbiqTermsAndConditionsPopup;
struct OrbiqCampaignHistoryItemData;

// One user id and one pair of callbacks serve the whole history; CreateItemData copies them into
// each row's item.
struct OrbiqCampaignHistoryPopupContentData {
    // Default values throughout: no user id, no entries and no callbacks.
    static OrbiqCampaignHistoryPopupContentData Empty() { return {}; }

    OptionalText UserId;
    HistoryList History;
    OnUserHistoryEntry OnRedeem;
    Callback<const HistoryPtr&> OnTermsAndConditions;
};

class OrbiqCampaignHistoryPopupContent : public OrbiqPopupContentBaseT<OrbiqCampaignHistoryPopupContentData> {
public:
    static void Describe(Type<OrbiqCampaignHistoryPopupContent>& type);

    void Configure(const OrbiqCampaignHistoryPopupContentData& data) override;
    void Release() override;

protected:
    std::optional<OrbiqEvent> CreateConfigureEvent(const OrbiqCampaignHistoryPopupContentData& data) const override;
    std::optional<OrbiqEvent> CreateReleaseEvent() const override;

private:
    // Static, as it works from the data alone and does not depend on fields that Configure may not
    // have set yet.
    static std::vector<OrbiqCampaignHistoryItemData> CreateItemData(const OrbiqCampaignHistoryPopupContentData& data);

    Handle<OrbiqCampaignHistoryList> _list;
    // The entries last configured, kept past Release for the closing event.
    HistoryList _history;
};

class OrbiqCampaignHistoryPopupView
    : public OrbiqPopupViewBaseT<OrbiqCampaignHistoryPopupContent, OrbiqCampaignHistoryPopupContentData> {};

/// The prizes that the player has claimed. It stays open under the popups that its rows open.
class OrbiqCampaignHistoryPopup
    : public OrbiqPopupBaseT<OrbiqCampaignHistoryPopupView, OrbiqCampaignHistoryPopupContentData> {
public:
    using OrbiqPopupBaseT::Show;
    /// The QR code popup may be left out.
    virtual void Show(const OptionalText& userId, const HistoryList& history,
                      Handle<OrbiqCampaignClaimPopup> claimPopup,
                      Handle<OrbiqTermsAndConditionsPopup> termsAndConditionsPopup,
                      Handle<OrbiqQrCodePopup> qrCodePopup, Callback<> onHidden = {},
                      int sortingOrderOverride = NoSortingOrderOverride);
    // Shows the popup without entries, so it needs neither a user id nor the other popups.
    virtual void ShowEmpty(Callback<> onHidden = {}, int sortingOrderOverride = NoSortingOrderOverride);
    virtual void ShowCustom(const OptionalText& userId, const HistoryList& history, OnUserHistoryEntry onRedeem,
                            Callback<const HistoryPtr&> onTermsAndConditions, Callback<> onHidden = {},
                            int sortingOrderOverride = NoSortingOrderOverride);
};

} // namespace VantrixOrbiqSDK
