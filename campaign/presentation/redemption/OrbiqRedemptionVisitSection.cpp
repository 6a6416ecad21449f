/*
 * Shows the kind of redemption content that matches the prize's method. The public Configure turns
 * the method into a flag, and the protected overload gives each content its own yes or no, so a
 * change of prize also reaches the contents that are no longer wanted. Release works on the active
 * handles.
 */
#include "campaign/presentation/redemption/OrbiqRedemptionVisitSection.h"

#include "campaign/client/records/RedemptionUtils.h"
#include "campaign/presentation/redemption/OrbiqRedemptionContent.h"

namespace VantrixOrbiqSDK {

void OrbiqRedemptionVisitSection::Describe(Type<OrbiqRedemptionVisitSection>& type)
{
    type.Field("_urlContent", &OrbiqRedemptionVisitSection::_urlContent);
    type.Field("_codeContent", &OrbiqRedemptionVisitSection::_codeContent);
    type.Field("_qrCodeContent", &OrbiqRedemptionVisitSection::_qrCodeContent);
}

void OrbiqRedemptionVisitSection::Configure(const OptionalText& userId, const RewardPtr& reward,
                                            OnUserReward onQrCodeRedeem)
{
    // The method is read from the prize next, so a missing prize has to be caught here.
    RequireArgument(reward, "reward");
    Configure(GetConfigurationFlags(reward->redemptionMethod()), userId, reward, std::move(onQrCodeRedeem));
}

void OrbiqRedemptionVisitSection::Release()
{
    ReleaseActiveView(_activeUrlContent);
    ReleaseActiveView(_activeCodeContent);
    ReleaseActiveView(_activeQrCodeContent);
}

auto OrbiqRedemptionVisitSection::GetConfigurationFlags(OrbiqRedemptionMethod redemptionMethod) const
    -> ConfigurationFlags
{
    // The code test wins over the QR one, and a method that neither test accepts falls back to the
    // link.
    if (RedemptionUtils::IsCodeRedemptionMethod(redemptionMethod))
        return ConfigurationFlags::Code;
    return RedemptionUtils::IsQRCodeRedemptionMethod(redemptionMethod) ? ConfigurationFlags::QrCode
                                                                       : ConfigurationFlags::Url;
}

void OrbiqRedemptionVisitSection::Configure(ConfigurationFlags flags, const OptionalText& userId,
                                            const RewardPtr& reward, OnUserReward onQrCodeRedeem)
{
    // When the flags are Code, for instance, only the second of these three calls gets true.
    ConfigureView(_urlContent, HasAnyFlag(flags, ConfigurationFlags::Url), _activeUrlContent, reward);
    ConfigureView(_codeContent, HasAnyFlag(flags, ConfigurationFlags::Code), _activeCodeContent, reward);
    ConfigureQrCodeContent(HasAnyFlag(flags, ConfigurationFlags::QrCode), userId, reward, std::move(onQrCodeRedeem));
}

void OrbiqRedemptionVisitSection::ConfigureQrCodeContent(bool active, const OptionalText& userId,
                                                         const RewardPtr& reward, OnUserReward onRedeem)
{
    // The QR content also takes the user and the callback, since its button hands the press to the
    // caller instead of redeeming through OrbiqConnect itself.
    ConfigureView(_qrCodeContent, active, _activeQrCodeContent, userId, reward, onRedeem);
}

} // namespace VantrixOrbiqSDK
