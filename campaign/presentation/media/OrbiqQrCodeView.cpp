/*
 * Turns a Base64 PNG from the asset cache or the service into a texture and shows it. Configure
 * remembers the user and the reward, and an answer is used only if it still matches them. Both
 * paths end in UpdateTexture.
 */
#include "campaign/presentation/media/OrbiqQrCodeView.h"

#include "campaign/client/connection/OrbiqConnectInternal.h"
#include "campaign/client/textures/PNGUtils.h"
#include "campaign/presentation/Presentation.h"
#include "campaign/presentation/media/OrbiqImage.h"
#include "platform/render/Texture.h"

namespace VantrixOrbiqSDK {

void OrbiqQrCodeView::Describe(Type<OrbiqQrCodeView>& type)
{
    type.Field("_image", &OrbiqQrCodeView::_image);
}

void OrbiqQrCodeView::Configure(const OptionalText& userId, const RewardPtr& reward)
{
    // Stored before the request, because the answer is checked against them.
    _userId = userId;
    _reward = reward;
    _image->StartLoading();
    const auto connection = OrbiqConnectInternal::baseInstance;
    if (!connection)
        return;

    const OptionalText cached = connection->assetCache->GetQRCode(userId, reward);
    if (IsNullOrEmpty(cached))
        return connection->RequestQRCode(userId, reward, true, {this, &OrbiqQrCodeView::OnRequestQRCodeCompleted});
    // The request is made even with a cached code, but without a callback: its answer does not
    // change what this view shows.
    connection->RequestQRCode(userId, reward, false, {});
    UpdateTexture(cached);
}

void OrbiqQrCodeView::Release()
{
    _userId.reset();
    _reward.reset();
    _texture = {};
}

void OrbiqQrCodeView::UpdateTexture(const OptionalText& qrCode)
{
    _texture = PNGUtils::CreateTextureFromBase64PNG(qrCode.value_or(""));
    // A code of a few dozen squares is drawn many times its size: blurred edges would be ugly and hard to scan.
    if (_texture)
        _texture->SetFilter(ETextureFilter::POINT);
    // Without a texture this ends the spinner and shows the placeholder.
    _image->FinishLoading(_texture);
}

void OrbiqQrCodeView::OnRequestQRCodeCompleted(const OptionalText& userId, const RewardPtr& reward,
                                               const OptionalText& qrCode, OrbiqConnectResponseCode responseCode,
                                               const std::string&)
{
    // A failed request for the current reward passes no code on, whatever came with the answer.
    if (IsDataCurrent(userId, reward))
        UpdateTexture(responseCode == OrbiqConnectResponseCode::IOk ? qrCode : std::nullopt);
}

bool OrbiqQrCodeView::IsDataCurrent(const OptionalText& userId, const RewardPtr& reward) const
{
    // Rewards are compared by id, so another object for the same reward still matches. An inactive
    // view takes no answer.
    return Owner().IsActiveInHierarchy() && userId == _userId && IdOf(reward) == IdOf(_reward);
}

} // namespace VantrixOrbiqSDK
