/*
 * Runs the scene's actions as requests with replies: an action shows a progress status and sends
 * the request, and its handler shows either the translated failure code or the result. Promoting
 * and claiming share RequestCampaigns, which stops bad replies before the action's own callback
 * runs. The reward button links the two, since the promotion's callback reveals it and a
 * successful claim hides it. User ID and country are read from the text fields at the moment of
 * use, so the fields themselves are the shared state.
 */
#include "campaign/samples/SampleDirector.h"

#include "campaign/client/connection/OrbiqConnect.h"
#include "campaign/client/seen/OrbiqSeenItems.h"
#include "campaign/client/text/TextBible.h"
#include "campaign/presentation/Presentation.h"
#include "campaign/presentation/flows/ClaimUtils.h"
#include "campaign/presentation/flows/PromotionUtils.h"
#include "campaign/presentation/legacy/OrbiqClaimPopup.h"
#include "campaign/presentation/legacy/OrbiqHistoryPopup.h"
#include "campaign/presentation/legacy/OrbiqPromoPopup.h"
#include "campaign/presentation/legacy/OrbiqSelectionPopup.h"
#include "campaign/presentation/legacy/OrbiqShowcasePopup.h"
#include "campaign/samples/SampleUtils.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"

namespace VantrixOrbiqSDK {

using Code = OrbiqConnectResponseCode;

void SampleDirector::Describe(Type<SampleDirector>& type)
{
    // The quoted names are separate from the C++ names, so renaming a member in code does not
    // rename what is registered here.
    type.Field("promoSelectionPopup", &SampleDirector::promoSelectionPopup);
    type.Field("promoPopup", &SampleDirector::promoPopup);
    type.Field("claimSelectionPopup", &SampleDirector::claimSelectionPopup);
    type.Field("claimPopup", &SampleDirector::claimPopup);
    type.Field("historyPopup", &SampleDirector::historyPopup);
    type.Field("campaignShowcasePopup", &SampleDirector::campaignShowcasePopup);
    type.Field("userID", &SampleDirector::userID);
    type.Field("overrideCountryCode", &SampleDirector::overrideCountryCode);
    type.Field("overrideLanguageCode", &SampleDirector::overrideLanguageCode);
    type.Field("statusText", &SampleDirector::statusText);
    type.Field("rewardButton", &SampleDirector::rewardButton);
    type.Method("OnCountryCodeChange", &SampleDirector::OnCountryCodeChange);
    type.Method("OnLanguageCodeChange", &SampleDirector::OnLanguageCodeChange);
    type.Method("OnLanguageCodeDone", &SampleDirector::OnLanguageCodeDone);
    type.Method("OnGetCampaigns", &SampleDirector::OnGetCampaigns);
    type.Method("OnGetReward", &SampleDirector::OnGetReward);
    type.Method("OnRequestCampaignHistory", &SampleDirector::OnRequestCampaignHistory);
    type.Method("OnCampaignShowcase", &SampleDirector::OnCampaignShowcase);
}

void SampleDirector::Started()
{
    SetStatus(Texts::NoActiveCampaigns);
    // Stays hidden until a promotion started by OnGetCampaigns calls back.
    SetActive(rewardButton, false);
}

void SampleDirector::SetStatus(std::string_view status)
{
    SetText(statusText, status);
}

void SampleDirector::ShowFailure(Code code)
{
    SetStatus(TextBible::GetResponseCodeTranslation(code));
}

void SampleDirector::OnCountryCodeChange(const std::string& code)
{
    // Writes the converted code into the same field that the requests read, so the converted form
    // is what gets sent.
    overrideCountryCode->SetText(SampleUtils::ToCountryCode(code));
}

void SampleDirector::OnLanguageCodeChange(const std::string& code)
{
    overrideLanguageCode->SetText(SampleUtils::ToLanguageCode(code));
}

void SampleDirector::OnLanguageCodeDone(const std::string& code)
{
    // Unlike the country, the language is not an argument of the requests below; it is set once
    // here, when editing is done.
    SampleUtils::SetLanguage(code);
}

void SampleDirector::RequestCampaigns(OnCampaigns onCampaigns)
{
    // Copies onCampaigns into the lambda, because the reply can come after this method has
    // returned and its parameter is gone.
    const auto reply = [=, this](const std::optional<CampaignList>& campaigns, const OptionalText& user, Code code,
                                 const std::string&) {
        // Asks the helper instead of comparing with IOk, so the helper decides which codes count
        // as a usable reply. On a bad one, onCampaigns does not run.
        if (!SampleUtils::HasCampaignsReply(code))
            return ShowFailure(code);
        SetStatus(Texts::GetNActiveCampaignsText(SampleUtils::CountOf(campaigns)));
        // Adopts the user named in the reply, or empties the field if there is none. This must
        // precede the callback, as later steps such as OnClaimPrizeCompleted read the user from
        // this field.
        userID->SetText(user.value_or(""));
        onCampaigns(campaigns, user);
    };
    OrbiqConnect::instance()->RequestCampaigns(userID->Text(), {this, reply}, overrideCountryCode->Text());
}

void SampleDirector::OnGetCampaigns()
{
    SetStatus(Texts::GetCampaigns);
    // Hidden before the request goes out, so a failed reply cannot leave the button of an earlier
    // promotion on screen.
    SetActive(rewardButton, false);
    RequestCampaigns([this](const std::optional<CampaignList>& campaigns, const OptionalText&) {
        PromotionUtils::PromoteCampaigns(campaigns, promoSelectionPopup, promoPopup,
                                         {this, [this] { SetActive(rewardButton, true); }});
    });
}

void SampleDirector::OnGetReward()
{
    SetStatus(Texts::GetReward);
    RequestCampaigns([this](const std::optional<CampaignList>& campaigns, const OptionalText& user) {
        // Selection runs through claimSelectionPopup and promoPopup. The popup with the reward
        // itself, claimPopup, opens later in OnClaimPrizeCompleted.
        ClaimUtils::SelectAndClaimCampaignPrize(user, campaigns, claimSelectionPopup, promoPopup,
                                                {this, &SampleDirector::OnClaimPrizeCompleted}, nullptr);
    });
}

void SampleDirector::OnClaimPrizeCompleted(const CampaignRewardPtr& reward, Code code, const std::string&)
{
    // A failed claim returns before the button is hidden, so the player can press it again.
    if (code != Code::IOk)
        return ShowFailure(code);
    SetActive(rewardButton, false);
    // A successful claim may still bring a null reward. Then the status says so and no popup
    // opens; otherwise the status is cleared to make way for the popup.
    SetStatus(reward ? "" : Texts::NoReward);
    if (reward)
        claimPopup->Show(userID->Text(), reward, nullptr);
}

void SampleDirector::OnRequestCampaignHistory()
{
    SetStatus(Texts::GetHistory);
    OrbiqConnect::instance()->RequestCampaignHistory(userID->Text(), {this, &SampleDirector::OnHistory});
}

void SampleDirector::OnHistory(const std::optional<HistoryList>& history, Code code, const std::string&)
{
    if (!SampleUtils::HasHistoryReply(code))
        return ShowFailure(code);
    SetStatus(Texts::GetNHistoryItemsText(SampleUtils::CountOf(history)));
    // Rewards picked from the history open in the same claim popup as fresh ones, but for the user
    // that the history popup passes along.
    const auto redeem = [this](const OptionalText& user, const RewardPtr& reward) {
        claimPopup->Show(user, reward, nullptr);
    };
    // A reply without a list is shown as an empty history, so the popup opens in that case too.
    // The last callback clears the count from the status line.
    historyPopup->Show(userID->Text(), history.value_or(HistoryList()), {this, redeem},
                       {this, [this] { SetStatus(""); }});
}

void SampleDirector::OnCampaignShowcase()
{
    SetStatus(Texts::ShowcaseCampaigns);
    OrbiqConnect::instance()->RequestCampaignShowcase({this, &SampleDirector::OnShowcase}, overrideCountryCode->Text());
}

void SampleDirector::OnShowcase(const std::optional<ShowcaseList>& showcase, Code code, const std::string&)
{
    if (code != Code::IOk)
        return ShowFailure(code);
    // The lines below dereference the optional, so a reply with nothing to show has to end here.
    if (SampleUtils::CountOf(showcase) == 0)
        return SetStatus(Texts::NoActiveShowcaseCampaigns);
    // With nothing new to see, the status line says so and the popup stays closed.
    if (OrbiqSeenItems::HaveAllShowcaseCampaignsBeenSeen(*showcase))
        return SetStatus(Texts::AllShowcaseCampaignsSeen);
    SetStatus("");
    campaignShowcasePopup->Show(*showcase, nullptr);
}

} // namespace VantrixOrbiqSDK
