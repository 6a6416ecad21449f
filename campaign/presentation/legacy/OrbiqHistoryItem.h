/*
 * Declares a history row that can be configured again and again for different rewards, keeping
 * what its button handlers and its late logo answer need.
 */
#pragma once

#include "campaign/presentation/media/CachedTexture.h"

namespace Platform {
class Image;
}

namespace VantrixOrbiqSDK {

/// A row of the legacy history. The layout binds its buttons.
class OrbiqHistoryItem : public Component {
public:
    using OnRedeemAction = OnUserReward;

    static void Describe(Type<OrbiqHistoryItem>& type);

    virtual void Configure(const OptionalText& userID, const HistoryPtr& historicalReward, OnRedeemAction onRedeem);
    virtual void OnRedeem();
    virtual void OnShowTerms();

protected:
    virtual void InitLogo(const HistoryPtr& historicalReward);
    virtual void InitTexts(const HistoryPtr& historicalReward);
    virtual void InitLandscapeTexts(const HistoryPtr& historicalReward);
    virtual void InitPortraitTexts(const HistoryPtr& historicalReward);
    virtual void InitSmallLogoSprite(Handle<Texture> texture);
    virtual void DestroySmallLogoSpriteIfExists();

private:
    // The cookie is the id of the reward that the logo was requested for; an answer for any other
    // reward is not shown.
    void OnLogoReceived(const OptionalText& cookie, Handle<Texture> texture);

    Handle<SceneObject> logoRoot;
    Handle<Image> smallLogo;
    Handle<Label> title, description, expiration;
    Handle<SceneObject> yourCodeLabel;
    Handle<Label> yourCode;

    OptionalText _userID;
    // Empty until the first Configure, which OnShowTerms checks for.
    HistoryPtr _historicalReward;
    OnRedeemAction _onRedeem;
    // Declared before the sprite, so that on destruction the sprite, which uses this texture, goes
    // first.
    CachedTexture _smallLogoTexture;
    Owned<Sprite> _smallLogoSprite;
};

} // namespace VantrixOrbiqSDK
