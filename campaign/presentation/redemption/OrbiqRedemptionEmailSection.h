/*
 * Splits the e-mail form into an abstract base, which is all a layout needs to configure and
 * release it, and the concrete form behind it. The form keeps the ids of its last Configure
 * between the press and the reply. Its steps are virtual, so a subclass can replace one and keep
 * the rest.
 */
#pragma once

#include "campaign/client/Arguments.h"
#include "campaign/client/Enumerations.h"

namespace Platform {
class Label;
class TextField;
} // namespace Platform

namespace VantrixOrbiqSDK {

class OrbiqRequestButton;

// Bit flags, tested with HasAnyFlag. Everything equals ShowOrText while that is the sole flag, and
// has to grow with each flag added.
enum class OrbiqRedemptionEmailSectionFlags { None = 0, ShowOrText = 1, Everything = 1 };

class OrbiqRedemptionEmailSectionBase : public Component {
public:
    virtual void Configure(const OptionalText& userId, const OptionalText& campaignId,
                           OrbiqRedemptionEmailSectionFlags flags) = 0;
    virtual void Release() = 0;
};

/// The form that has the service mail a prize. Judging the address is left to the service.
class OrbiqRedemptionEmailSection : public OrbiqRedemptionEmailSectionBase {
public:
    static void Describe(Type<OrbiqRedemptionEmailSection>& type);

    void Configure(const OptionalText& userId, const OptionalText& campaignId,
                   OrbiqRedemptionEmailSectionFlags flags) override;
    void Release() override;

protected:
    void Created() override;
    virtual void ResetTexts();
    virtual void UpdateEmail();
    virtual void OnRequestEmailButtonPressed();
    virtual void OnRequestRedemptionEmailCompleted(const OptionalText& userId, const OptionalText& campaignId,
                                                   const std::string& emailAddress,
                                                   OrbiqConnectResponseCode responseCode, const std::string& message);

private:
    Handle<Label> _orText;
    Handle<Label> _errorText;
    Handle<Label> _successText;
    Handle<TextField> _emailInputField;
    Handle<OrbiqRequestButton> _requestEmailButton;

    OrbiqRedemptionEmailSectionFlags _flags = OrbiqRedemptionEmailSectionFlags::None;
    // Compared with the ids in each reply, so both must change together with the prize on show.
    OptionalText _userId;
    OptionalText _campaignId;
};

} // namespace VantrixOrbiqSDK
