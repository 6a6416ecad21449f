/*
 * Runs the e-mail form from filling to reply. Configure stores the ids and fills the field with
 * the stored address, a press sends both to OrbiqConnect, and the completion handler shows the
 * outcome and stores an accepted address for the next form. The reply carries its ids back, and
 * one whose ids no longer match leaves the texts alone.
 */
#include "campaign/presentation/redemption/OrbiqRedemptionEmailSection.h"

#include "campaign/client/connection/OrbiqConnect.h"
#include "campaign/client/objects/RichTextUtils.h"
#include "campaign/client/text/TextBible.h"
#include "campaign/presentation/Presentation.h"
#include "campaign/presentation/redemption/StoredEmailAddress.h"
#include "campaign/presentation/widgets/OrbiqRequestButton.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"

namespace VantrixOrbiqSDK {

void OrbiqRedemptionEmailSection::Describe(Type<OrbiqRedemptionEmailSection>& type)
{
    type.Field("_orText", &OrbiqRedemptionEmailSection::_orText);
    type.Field("_errorText", &OrbiqRedemptionEmailSection::_errorText);
    type.Field("_successText", &OrbiqRedemptionEmailSection::_successText);
    type.Field("_emailInputField", &OrbiqRedemptionEmailSection::_emailInputField);
    type.Field("_requestEmailButton", &OrbiqRedemptionEmailSection::_requestEmailButton);
}

void OrbiqRedemptionEmailSection::Created()
{
    // Without a request button nothing is wired, so the press handler can use _requestEmailButton
    // without testing it.
    if (!_requestEmailButton)
        return;
    const Handle<Button> button = _requestEmailButton->Button();
    button->OnClick.Clear();
    button->OnClick.Add(this, &OrbiqRedemptionEmailSection::OnRequestEmailButtonPressed);
}

void OrbiqRedemptionEmailSection::Configure(const OptionalText& userId, const OptionalText& campaignId,
                                            OrbiqRedemptionEmailSectionFlags flags)
{
    _userId = userId;
    _campaignId = campaignId;
    _flags = flags;
    // The flags have to be stored before this, because ResetTexts reads them to decide on the "or"
    // text.
    ResetTexts();
    UpdateEmail();
}

void OrbiqRedemptionEmailSection::Release()
{
    // With the ids gone, a late reply for a configured campaign no longer matches and is not
    // shown.
    _userId.reset();
    _campaignId.reset();
}

void OrbiqRedemptionEmailSection::ResetTexts()
{
    SetActive(_orText, HasAnyFlag(_flags, OrbiqRedemptionEmailSectionFlags::ShowOrText));
    SetActive(_errorText, false);
    SetActive(_successText, false);
}

void OrbiqRedemptionEmailSection::UpdateEmail()
{
    RichTextUtils::SetTextAndResetField(_emailInputField, StoredEmailAddress::GetStoredEmailAddress());
}

void OrbiqRedemptionEmailSection::OnRequestEmailButtonPressed()
{
    // Started before the call goes out, so that the EndRequest in the completion handler cannot
    // come first.
    _requestEmailButton->StartRequest();
    OrbiqConnect::instance()->RequestRedemptionEmail(
        _userId, _campaignId, _emailInputField->Text(),
        {this, &OrbiqRedemptionEmailSection::OnRequestRedemptionEmailCompleted});
}

void OrbiqRedemptionEmailSection::OnRequestRedemptionEmailCompleted(const OptionalText& userId,
                                                                    const OptionalText& campaignId,
                                                                    const std::string& emailAddress,
                                                                    OrbiqConnectResponseCode responseCode,
                                                                    const std::string&)
{
    // This comes before the id check because the button is waiting whichever prize is now on show;
    // returning first would leave it in its request state.
    if (_requestEmailButton)
        _requestEmailButton->EndRequest();
    if (userId != _userId || campaignId != _campaignId)
        return;

    const bool isSent = responseCode == OrbiqConnectResponseCode::IOk;
    if (isSent)
        StoredEmailAddress::SetStoredEmailAddress(emailAddress);
    else
        SetRichText(_errorText, TextBible::GetResponseCodeTranslation(responseCode));
    SetActive(_orText, false);
    SetActive(_errorText, !isSent);
    SetActive(_successText, isSent);
}

} // namespace VantrixOrbiqSDK
