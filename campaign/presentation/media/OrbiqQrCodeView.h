/*
 * Declares a view for one user's code for one reward, and the base through which it is set up and
 * released. The protected methods are the steps after a request, and can be overridden one by one.
 */
#pragma once

#include "campaign/client/records/IOrbiqReward.h"
#include "platform/render/Texture.h"

namespace VantrixOrbiqSDK {

class OrbiqImage;

class OrbiqQrCodeViewBase : public Component {
public:
    virtual void Configure(const OptionalText& userId, const RewardPtr& reward) = 0;
    virtual void Release() = 0;
};

/// A prize's QR code: from the cache when it is there, and else from the service.
class OrbiqQrCodeView : public OrbiqQrCodeViewBase {
public:
    static void Describe(Type<OrbiqQrCodeView>& type);

    void Configure(const OptionalText& userId, const RewardPtr& reward) override;
    void Release() override;

protected:
    virtual void UpdateTexture(const OptionalText& qrCode);
    virtual void OnRequestQRCodeCompleted(const OptionalText& userId, const RewardPtr& reward,
                                          const OptionalText& qrCode, OrbiqConnectResponseCode responseCode,
                                          const std::string& message);
    virtual bool IsDataCurrent(const OptionalText& userId, const RewardPtr& reward) const;

private:
    Handle<OrbiqImage> _image;
    // User and reward of the latest Configure, cleared by Release. Answers are compared with these
    // two.
    OptionalText _userId;
    RewardPtr _reward;
    // Made by this view from the PNG, so it is owned here and is not a reference to give back to
    // the asset cache.
    Owned<Texture> _texture;
};

} // namespace VantrixOrbiqSDK
