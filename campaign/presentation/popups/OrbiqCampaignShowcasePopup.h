/*
 * Declares a popup that shows advertised campaigns with a single button to accept them all. The
 * content data carries the campaigns and the button's callback, and the content keeps both for as
 * long as it may need them: the callback for a press, the campaigns for the event at release.
 */
#pragma once

#include "campaign/presentation/popups/OrbiqPopupBase.h"

namespace VantrixOrbiqSDK {

class OrbiqButton;
class OrbiqCampaignShowcaseList;

struct OrbiqCampaignShowcasePopupContentData {
    ShowcaseList CampaignShowcase;
    // Takes no arguments, so the receiver is not told of any particular campaign.
    Callback<> OnAccept;
};

class OrbiqCampaignShowcasePopupContent : public OrbiqPopupContentBaseT<OrbiqCampaignShowcasePopupContentData> {
public:
    static void Describe(Type<OrbiqCampaignShowcasePopupContent>& type);

    void Configure(const OrbiqCampaignShowcasePopupContentData& data) override;
    void Release() override;

protected:
    std::optional<OrbiqEvent> CreateConfigureEvent(const OrbiqCampaignShowcasePopupContentData& data) const override;
    std::optional<OrbiqEvent> CreateReleaseEvent() const override;
    void Created() override;

private:
    Handle<OrbiqCampaignShowcaseList> _list;
    Handle<OrbiqButton> _acceptButton;
    ShowcaseList _campaignShowcase;
    Callback<> _onAccept;
};

class OrbiqCampaignShowcasePopupView
    : public OrbiqPopupViewBaseT<OrbiqCampaignShowcasePopupContent, OrbiqCampaignShowcasePopupContentData> {};

/// The campaigns that the service advertises. They count as seen as soon as it opens.
class OrbiqCampaignShowcasePopup
    : public OrbiqPopupBaseT<OrbiqCampaignShowcasePopupView, OrbiqCampaignShowcasePopupContentData> {
public:
    using OrbiqPopupBaseT::Show;
    // A Show declared here would hide those of the base, and ShowCustom needs the base one that
    // takes content data. The using-declaration above keeps both visible.
    virtual void Show(const ShowcaseList& campaignShowcase, Callback<> onHidden = {},
                      int sortingOrderOverride = NoSortingOrderOverride);
    // The button runs onAccept in place of Hide, so the popup stays open unless that callback
    // closes it.
    virtual void ShowCustom(const ShowcaseList& campaignShowcase, Callback<> onAccept, Callback<> onHidden = {},
                            int sortingOrderOverride = NoSortingOrderOverride);
};

} // namespace VantrixOrbiqSDK
