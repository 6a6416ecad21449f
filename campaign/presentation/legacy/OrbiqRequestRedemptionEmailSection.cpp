/*
 * Requests a redemption e-mail for the address typed in and shows whether that worked. Init ties
 * the form to a user and a campaign, OnRequestRedemptionEmail starts the request, and
 * OnRequestRedemptionEmailCompleted takes the answer if it still belongs to the form. The ongoing
 * state of the buttons doubles as the record that a request is under way, and together with the
 * two ids it decides which answers count. Messages and fields are set for both orientations, while
 * the address is read from the current one.
 */
#include "campaign/presentation/legacy/OrbiqRequestRedemptionEmailSection.h"

#include "campaign/client/connection/OrbiqConnect.h"
#include "campaign/client/objects/RichTextUtils.h"
#include "campaign/presentation/Presentation.h"
#include "campaign/presentation/redemption/StoredEmailAddress.h"
#include "campaign/presentation/widgets/OrbiqRequestButton.h"
#include "platform/ui/TextField.h"

namespace VantrixOrbiqSDK {

using Section = OrbiqRequestRedemptionEmailSection;

void Section::Describe(Type<Section>& type)
{
    type.Field("_landscapeOrText", &Section::_landscapeOrText);
    type.Field("_landscapeEmail", &Section::_landscapeEmail);
    type.Field("_landscapeRequestRedemptionEmailSuccess", &Section::_landscapeRequestRedemptionEmailSuccess);
    type.Field("_landscapeRequestRedemptionEmailError", &Section::_landscapeRequestRedemptionEmailError);
    type.Field("_portraitOrText", &Section::_portraitOrText);
    type.Field("_portraitEmail", &Section::_portraitEmail);
    type.Field("_portraitRequestRedemptionEmailSuccess", &Section::_portraitRequestRedemptionEmailSuccess);
    type.Field("_portraitRequestRedemptionEmailError", &Section::_portraitRequestRedemptionEmailError);
    type.Field("_requestRedemptionEmailButtons", &Section::_requestRedemptionEmailButtons);
    type.Method("OnRequestRedemptionEmail", &Section::OnRequestRedemptionEmail);
}

void Section::Init(const OptionalText& userID, const OptionalText& campaignID)
{
    // Reopening the same prize during its request must change nothing: clearing the ongoing state
    // here would make the form ignore the answer.
    if (IsRequestingFor(userID, campaignID))
        return;
    // Frees the buttons for the new prize. If a request for another prize is still running, its
    // answer will fail the test in IsRequestingFor.
    _requestRedemptionEmailButtons->SetOngoingRequestUIEnabled(false);
    _userID = userID;
    _campaignID = campaignID;
    HideRequestRedemptionEmailStatusMessages();
    InitEmail();
}

void Section::OnRequestRedemptionEmail()
{
    // A second press while an answer is awaited is dropped, so the form does not send the same
    // request twice.
    if (_requestRedemptionEmailButtons->OngoingRequestUIEnabled())
        return;
    HideRequestRedemptionEmailStatusMessages();
    // Set before the request goes out, because an answer that came during the call itself would be
    // ignored without it.
    _requestRedemptionEmailButtons->SetOngoingRequestUIEnabled(true);
    OrbiqConnect::instance()->RequestRedemptionEmail(_userID, _campaignID, GetInputEmailAddress(),
                                                     {this, &Section::OnRequestRedemptionEmailCompleted});
}

void Section::OnRequestRedemptionEmailCompleted(const OptionalText& userID, const OptionalText& campaignID,
                                                const std::string& emailAddress, OrbiqConnectResponseCode responseCode,
                                                const std::string&)
{
    // If the form has moved from one campaign to another since the request, the old answer changes
    // nothing, and the new campaign does not show a result that is not its own.
    if (!IsRequestingFor(userID, campaignID))
        return;
    _requestRedemptionEmailButtons->SetOngoingRequestUIEnabled(false);
    const bool isSent = responseCode == OrbiqConnectResponseCode::IOk;
    // Only an address that worked is stored. It comes from the answer, not from the field, which
    // the user may have edited while waiting.
    if (isSent)
        StoredEmailAddress::SetStoredEmailAddress(emailAddress);
    SetRequestRedemptionEmailSuccessActive(isSent);
    SetRequestRedemptionEmailErrorActive(!isSent);
    SetOrTextActive(false);
}

bool Section::IsRequestingFor(const OptionalText& userID, const OptionalText& campaignID) const
{
    // The ids alone would not do: they stay set after the answer, and Init would then refuse to
    // reset a finished form.
    return _requestRedemptionEmailButtons->OngoingRequestUIEnabled() && userID == _userID && campaignID == _campaignID;
}

// Of the or-text, the success message and the error message, one shows at a time. This goes back
// to the or-text, and a completed request replaces it with one of the messages.
void Section::HideRequestRedemptionEmailStatusMessages()
{
    SetRequestRedemptionEmailSuccessActive(false);
    SetRequestRedemptionEmailErrorActive(false);
    SetOrTextActive(true);
}

void Section::SetOrTextActive(bool active)
{
    SetActive(_landscapeOrText, active);
    SetActive(_portraitOrText, active);
}

void Section::SetRequestRedemptionEmailSuccessActive(bool active)
{
    SetActive(_landscapeRequestRedemptionEmailSuccess, active);
    SetActive(_portraitRequestRedemptionEmailSuccess, active);
}

void Section::SetRequestRedemptionEmailErrorActive(bool active)
{
    SetActive(_landscapeRequestRedemptionEmailError, active);
    SetActive(_portraitRequestRedemptionEmailError, active);
}

void Section::InitEmail()
{
    // Read once, so that both layouts start with the same address.
    const std::string emailAddress = StoredEmailAddress::GetStoredEmailAddress();
    InitEmail(_landscapeEmail, emailAddress);
    InitEmail(_portraitEmail, emailAddress);
}

void Section::InitEmail(Handle<TextField> inputField, const std::string& emailAddress)
{
    RichTextUtils::SetTextAndResetField(inputField, emailAddress);
}

std::string Section::GetInputEmailAddress() const
{
    return GetEmailInputField()->Text();
}

Handle<TextField> Section::GetEmailInputField() const
{
    // Chosen at the time of the call, so a press sends the text of the layout then in use.
    return ByOrientation(_landscapeEmail, _portraitEmail);
}

} // namespace VantrixOrbiqSDK
