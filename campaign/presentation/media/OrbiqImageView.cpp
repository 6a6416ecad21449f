/*
 * Requests a texture by id, shows it and holds its cache reference until it is replaced or
 * dropped. The Configure overloads all end in the one that takes a source, which is kept so that a
 * list row can ask again each time it comes into view. InViewTracker decides when to ask.
 */
#include "campaign/presentation/media/OrbiqImageView.h"

#include "campaign/presentation/media/OrbiqImage.h"
#include "platform/ui/Layouts.h"

namespace VantrixOrbiqSDK {

void OrbiqImageView::Describe(Type<OrbiqImageView>& type)
{
    type.Field("_image", &OrbiqImageView::_image);
    type.Field("_imageAspectFitter", &OrbiqImageView::_imageAspectFitter);
}

void OrbiqImageView::Configure(const MediaPtr& data)
{
    RequireArgument(data, "data");
    // The bound pointer keeps the record alive for as long as the source is stored.
    Configure(data->id(), std::bind_front(&OrbiqMediaContainer::GetTexture, data));
}

void OrbiqImageView::Configure(const ShowcasePtr& data)
{
    RequireArgument(data, "data");
    Configure(data->id(), std::bind_front(&OrbiqCampaignShowcaseData::GetTexture, data));
}

void OrbiqImageView::Configure(const OptionalText& id, const TextureSource& getTexture)
{
    _id = id;
    _getTexture = getTexture;
    if (_image)
        _image->StartLoading();
    // In a list the old texture is given back now, and the request waits for LookAgain. Elsewhere
    // the old one is held until the answer replaces it.
    if (_inView.Restart(*this, {this, &OrbiqImageView::LookAgain}))
        RequestTexture();
    else
        _texture.Reset();
}

void OrbiqImageView::Release()
{
    _id.reset();
    _getTexture = nullptr;
    _inView.Stop(*this);
    _texture.Reset();
}

void OrbiqImageView::LookAgain()
{
    if (!_getTexture || !_inView.Update(*this))
        return;
    if (_inView.IsFetched()) {
        if (_image)
            _image->StartLoading();
        return RequestTexture();
    }
    _texture.Reset();
    if (_image)
        _image->HideOutOfView();
}

void OrbiqImageView::RequestTexture()
{
    _getTexture(_id, TextureReceiver(this, &OrbiqImageView::OnTextureReceived));
}

void OrbiqImageView::OnTextureReceived(const OptionalText& cookie, Handle<Texture> texture)
{
    // The id alone is not enough: a row that has left the view still has its id, but must not take
    // a texture that arrives late.
    if (cookie != _id || !_inView.IsFetched())
        return ReleaseToCache(texture);
    _texture.Reset(texture);
    if (_image)
        _image->FinishLoading(texture);
    TryMatchTextureAspectRatio(texture);
}

void OrbiqImageView::TryMatchTextureAspectRatio(Handle<Texture> texture)
{
    MatchAspectRatio(_imageAspectFitter, texture);
}

} // namespace VantrixOrbiqSDK
