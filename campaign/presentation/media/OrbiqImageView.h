#pragma once

#include "campaign/presentation/media/CachedTexture.h"
#include "campaign/presentation/media/InViewTracker.h"

namespace Platform {
class AspectFit;
}

namespace VantrixOrbiqSDK {

class OrbiqImage;

using MediaPtr = std::shared_ptr<const OrbiqMediaContainer>;

class OrbiqImageViewBase : public Component {
public:
    using TextureSource = Callback<const OptionalText& /*cookie*/, const OnTextureGet&>;

    virtual void Configure(const MediaPtr& data) = 0;
    virtual void Configure(const ShowcasePtr& data) = 0;
    virtual void Configure(const OptionalText& id, const TextureSource& getTexture) = 0;
    virtual void Release() = 0;
};

/// Fetches a picture and shows it, unless another has been asked for meanwhile. In a list, only while it is in view.
class OrbiqImageView : public OrbiqImageViewBase {
public:
    static void Describe(Type<OrbiqImageView>& type);

    void Configure(const MediaPtr& data) override;
    void Configure(const ShowcasePtr& data) override;
    void Configure(const OptionalText& id, const TextureSource& getTexture) override;
    void Release() override;

protected:
    virtual void OnTextureReceived(const OptionalText& cookie, Handle<Texture> texture);
    virtual void TryMatchTextureAspectRatio(Handle<Texture> texture);

private:
    /// In a list, whenever the row may have come into view or left it.
    void LookAgain();
    void RequestTexture();

    Handle<OrbiqImage> _image;
    Handle<AspectFit> _imageAspectFitter;
    OptionalText _id;
    TextureSource _getTexture;
    InViewTracker _inView;
    CachedTexture _texture;
};

} // namespace VantrixOrbiqSDK
