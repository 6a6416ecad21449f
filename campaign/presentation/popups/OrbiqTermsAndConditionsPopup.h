/*
 * Declares a popup with a single text, the terms of a campaign or a reward. It has no button of
 * its own beyond the view's close button, and so no callback in its data; the base `Release` is
 * enough for it.
 */
#pragma once

#include "campaign/presentation/popups/OrbiqPopupBase.h"

namespace VantrixOrbiqSDK {

struct OrbiqTermsAndConditionsPopupContentData {
    // Identifies the campaign or reward in the open and close events, and is not put on the label.
    OptionalText Id;
    std::string TermsAndConditions;
};

class OrbiqTermsAndConditionsPopupContent : public OrbiqPopupContentBaseT<OrbiqTermsAndConditionsPopupContentData> {
public:
    static void Describe(Type<OrbiqTermsAndConditionsPopupContent>& type);

    void Configure(const OrbiqTermsAndConditionsPopupContentData& data) override;

protected:
    std::optional<OrbiqEvent> CreateConfigureEvent(const OrbiqTermsAndConditionsPopupContentData& data) const override;
    std::optional<OrbiqEvent> CreateReleaseEvent() const override;

private:
    Handle<Label> _termsAndConditionsText;
    // The only part of the data kept as a member, for `CreateReleaseEvent`.
    OptionalText _id;
};

class OrbiqTermsAndConditionsPopupView
    : public OrbiqPopupViewBaseT<OrbiqTermsAndConditionsPopupContent, OrbiqTermsAndConditionsPopupContentData> {};

/// The small print of a campaign or of a prize. Without either, it is blank.
class OrbiqTermsAndConditionsPopup
    : public OrbiqPopupBaseT<OrbiqTermsAndConditionsPopupView, OrbiqTermsAndConditionsPopupContentData> {
public:
    using OrbiqPopupBaseT::Show;
    // The using-declaration above keeps the inherited `Show` visible beside these overloads, and
    // both of them end in it.
    virtual void Show(const CampaignPtr& campaign, Callback<> onHidden = {},
                      int sortingOrderOverride = NoSortingOrderOverride);
    virtual void Show(const RewardPtr& reward, Callback<> onHidden = {},
                      int sortingOrderOverride = NoSortingOrderOverride);
};

} // namespace VantrixOrbiqSDK
