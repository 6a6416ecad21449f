/*
 * Requests the campaign showcase and shows it in a popup of the sample's own. The reply lands in
 * `OnShowcase`, which deals with failures, empty lists and lists already seen before it opens the
 * popup. The loading indicator is on from the request to the reply.
 */
#include "campaign/samples/CustomSampleDirector.h"

#include "campaign/client/connection/OrbiqConnect.h"
#include "campaign/client/seen/OrbiqSeenItems.h"
#include "campaign/client/text/TextBible.h"
#include "campaign/presentation/Presentation.h"
#include "campaign/presentation/popups/OrbiqCampaignShowcasePopup.h"
#include "campaign/presentation/popups/OrbiqPopups.h"
#include "platform/ui/Label.h"

namespace VantrixOrbiqSDK {

void CustomSampleCampaignShowcasePopup::Describe(Type<CustomSampleCampaignShowcasePopup>& type)
{
    type.Field("_content", &CustomSampleCampaignShowcasePopup::_content);
    type.Method("Hide", &CustomSampleCampaignShowcasePopup::Hide);
}

void CustomSampleCampaignShowcasePopup::Show(const ShowcaseList& campaignShowcase)
{
    // The object is activated, put on the stack and then filled; `Hide` undoes these steps in
    // reverse order.
    Owner().SetActive(true);
    OrbiqPopups::Push(this);
    // The content receives `Hide` as a callback, so it can close the popup that holds it.
    _content->Configure({campaignShowcase, {this, &CustomSampleCampaignShowcasePopup::Hide}});
}

void CustomSampleCampaignShowcasePopup::Hide()
{
    _content->Release();
    OrbiqPopups::Remove(this);
    Owner().SetActive(false);
}

void CustomSampleErrorPopup::Describe(Type<CustomSampleErrorPopup>& type)
{
    type.Field("_errorText", &CustomSampleErrorPopup::_errorText);
    type.Method("Hide", &CustomSampleErrorPopup::Hide);
}

void CustomSampleErrorPopup::Show(const std::string& message)
{
    // Unlike the showcase popup, this one does not join the `OrbiqPopups` stack, so hiding it only
    // deactivates the object.
    Owner().SetActive(true);
    SetText(_errorText, message);
}

void CustomSampleDirector::Describe(Type<CustomSampleDirector>& type)
{
    type.Field("_campaignShowcasePopup", &CustomSampleDirector::_campaignShowcasePopup);
    type.Field("_errorPopup", &CustomSampleDirector::_errorPopup);
    type.Field("_loadingIndicator", &CustomSampleDirector::_loadingIndicator);
    type.Method("OnCampaignShowcase", &CustomSampleDirector::OnCampaignShowcase);
    type.Method("OnResetSeenItems", &CustomSampleDirector::OnResetSeenItems);
}

void CustomSampleDirector::OnCampaignShowcase()
{
    SetActive(_loadingIndicator, true);
    OrbiqConnect::instance()->RequestCampaignShowcase({this, &CustomSampleDirector::OnShowcase}, "");
}

void CustomSampleDirector::OnResetSeenItems()
{
    // Lets a showcase that `OnShowcase` would pass over as already seen be shown again.
    OrbiqSeenItems::ClearAndSaveToDisk();
}

void CustomSampleDirector::OnShowcase(const std::optional<ShowcaseList>& showcase, OrbiqConnectResponseCode code,
                                      const std::string&)
{
    // Comes before all the early returns, so the indicator goes off whatever the outcome.
    SetActive(_loadingIndicator, false);
    if (code != OrbiqConnectResponseCode::IOk)
        return _errorPopup->Show(TextBible::GetResponseCodeTranslation(code));
    // A successful code may still come without a list, so this has to precede the uses of
    // `*showcase` below.
    if (!showcase || showcase->empty())
        return Log::Info("0 showcase campaigns.");
    if (OrbiqSeenItems::HaveAllShowcaseCampaignsBeenSeen(*showcase))
        return Log::Info("All showcase campaigns have been seen previously.");
    _campaignShowcasePopup->Show(*showcase);
}

} // namespace VantrixOrbiqSDK
