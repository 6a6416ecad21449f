/*
 * Holds an e-mail form with landscape and portrait copies of its fields and messages, and one
 * object for the request buttons of both. Init ties it to a user and a campaign, and
 * OnRequestRedemptionEmail sends the request. The steps between are virtual, so a derived form can
 * replace one of them.
 */
#pragma once

#include "campaign/client/Arguments.h"
#include "campaign/client/Enumerations.h"

namespace Platform {
class TextField;
}

namespace VantrixOrbiqSDK {

class OrbiqRequestButtons;

/// The legacy claim popup's e-mail form, in both orientations. A request outlasts closing and reopening its prize.
class OrbiqRequestRedemptionEmailSection : public Component {
public:
    static void Describe(Type<OrbiqRequestRedemptionEmailSection>& type);

    // Can be called again at any time. With the ids of a request under way it does nothing;
    // otherwise it clears the messages and puts the stored address back into the fields.
    virtual void Init(const OptionalText& userID, const OptionalText& campaignID);
    /// For the layout to bind to both buttons.
    virtual void OnRequestRedemptionEmail();

protected:
    // The ids that come with the answer are compared with the form's own, as the form may have
    // been given another prize meanwhile.
    virtual void OnRequestRedemptionEmailCompleted(const OptionalText& userID, const OptionalText& campaignID,
                                                   const std::string& emailAddress,
                                                   OrbiqConnectResponseCode responseCode, const std::string& message);
    virtual void HideRequestRedemptionEmailStatusMessages();
    virtual void SetOrTextActive(bool active);
    virtual void SetRequestRedemptionEmailSuccessActive(bool active);
    virtual void SetRequestRedemptionEmailErrorActive(bool active);
    virtual void InitEmail();
    virtual void InitEmail(Handle<TextField> inputField, const std::string& emailAddress);
    virtual std::string GetInputEmailAddress() const;
    virtual Handle<TextField> GetEmailInputField() const;

private:
    bool IsRequestingFor(const OptionalText& userID, const OptionalText& campaignID) const;

    Handle<SceneObject> _landscapeOrText, _portraitOrText;
    Handle<TextField> _landscapeEmail, _portraitEmail;
    Handle<SceneObject> _landscapeRequestRedemptionEmailSuccess, _portraitRequestRedemptionEmailSuccess;
    Handle<SceneObject> _landscapeRequestRedemptionEmailError, _portraitRequestRedemptionEmailError;
    // Its ongoing state is the one record that an answer is awaited; there is no separate flag to
    // keep in step.
    Handle<OrbiqRequestButtons> _requestRedemptionEmailButtons;

    OptionalText _userID;
    OptionalText _campaignID;
};

} // namespace VantrixOrbiqSDK
