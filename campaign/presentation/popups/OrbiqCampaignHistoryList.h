/*
 * Declares the rows of the campaign history and the list that scrolls them. A row is a base item
 * that owns a common part, and the landscape and portrait rows extend that base with their own
 * labels. The list knows its rows by the base type, so either orientation can be used with the
 * same item data.
 */
#pragma once

#include "campaign/presentation/Presentation.h"
#include "campaign/presentation/widgets/OrbiqScrollRectReset.h"

namespace VantrixOrbiqSDK {

class OrbiqButton;
class OrbiqImageViewBase;

// All that one row needs, including the callbacks for its buttons. The rows copy it into their
// button handlers, so it should stay cheap to copy.
struct OrbiqCampaignHistoryItemData {
    OptionalText UserId;
    HistoryPtr Reward;
    // Called with UserId and Reward when the redeem button is pressed, whether or not the prize
    // has been redeemed.
    OnUserHistoryEntry OnRedeem;
    Callback<const HistoryPtr&> OnTermsAndConditions;
};

/// What a history row has in both orientations: the campaign's logo and name, and two buttons.
class OrbiqCampaignHistoryItemCommon : public Component {
public:
    static void Describe(Type<OrbiqCampaignHistoryItemCommon>& type);

    /// The campaign's end, in local time.
    static std::string GetExpiration(const HistoryPtr& reward) { return GetDisplayTime(reward->end()); }

    virtual void Configure(const OrbiqCampaignHistoryItemData& data);
    virtual void Release();

protected:
    virtual void UpdateLogo(const HistoryPtr& reward);
    virtual void UpdateCampaignNameText(const HistoryPtr& reward);
    virtual void UpdateRedeemButton(const OrbiqCampaignHistoryItemData& data);
    virtual void UpdateTermsAndConditionsButton(const OrbiqCampaignHistoryItemData& data);

private:
    Handle<SceneObject> _logoContainer;
    Handle<OrbiqImageViewBase> _logoImageView;
    Handle<Label> _campaignNameText;
    Handle<OrbiqButton> _redeemButton;
    Handle<Label> _redeemButtonText;
    Handle<OrbiqButton> _termsAndConditionsButton;
    // Handed to ConfigureView when the logo is set and to ReleaseActiveView on release. It is not
    // registered in Describe, unlike the handles above.
    Handle<OrbiqImageViewBase> _activeLogoImageView;
};

// Leaves everything that both orientations share to _common, so a change to the logo, name or
// buttons is made in one place.
class OrbiqCampaignHistoryItemBase : public OrbiqUIListItem<OrbiqCampaignHistoryItemData> {
public:
    static void Describe(Type<OrbiqCampaignHistoryItemBase>& type);

    // Overrides must call this before they use the reward, as the check for a missing one is here.
    void Configure(int index, const OrbiqCampaignHistoryItemData& data) override;
    // The landscape and portrait rows add labels and a container but no views to release, so
    // neither overrides this.
    void Release() override { ReleaseView(_common); }

private:
    Handle<OrbiqCampaignHistoryItemCommon> _common;
};

/// A wide row, with a label for each fact.
class OrbiqCampaignHistoryItemLandscape : public OrbiqCampaignHistoryItemBase {
public:
    static void Describe(Type<OrbiqCampaignHistoryItemLandscape>& type);

    void Configure(int index, const OrbiqCampaignHistoryItemData& data) override;

protected:
    virtual void UpdatePrizeNameText(const HistoryPtr& reward);
    virtual void UpdateExpirationText(const HistoryPtr& reward);
    virtual void UpdateRedemptionCode(const HistoryPtr& reward);

private:
    Handle<Label> _prizeNameText;
    Handle<Label> _expirationText;
    Handle<SceneObject> _redemptionCodeContainer;
    Handle<Label> _redemptionCodeText;
};

/// A narrow row, with all facts in one text.
class OrbiqCampaignHistoryItemPortrait : public OrbiqCampaignHistoryItemBase {
public:
    // Translation keys, not texts. The code formats take three arguments and FormatKey takes two.
    static constexpr char CodeFormatLogoKey[] = "HISTORY_ITEM_PORTRAIT_FORMAT_CODE";
    static constexpr char CodeFormatNoLogoKey[] = "HISTORY_ITEM_PORTRAIT_FORMAT_CODE_NO_LOGO";
    static constexpr char FormatKey[] = "HISTORY_ITEM_PORTRAIT_FORMAT_URL";

    static void Describe(Type<OrbiqCampaignHistoryItemPortrait>& type);

    // Needs no row, since it builds the text from the reward alone. The reward must not be null.
    static std::string GetDescription(const HistoryPtr& reward);

    void Configure(int index, const OrbiqCampaignHistoryItemData& data) override;

protected:
    virtual void UpdateDescriptionText(const OrbiqCampaignHistoryItemData& data);

private:
    static std::string GetCodeDescription(const HistoryPtr& reward, const std::string& expiration);
    static std::string GetUrlDescription(const HistoryPtr& reward, const std::string& expiration);

    Handle<Label> _descriptionText;
};

class OrbiqCampaignHistoryList
    : public OrbiqScrollingUIList<OrbiqCampaignHistoryItemBase, OrbiqCampaignHistoryItemData> {};

} // namespace VantrixOrbiqSDK
