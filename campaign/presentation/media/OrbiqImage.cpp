/*
 * Switches between a picture, a spinner and a placeholder, so that at most one of them is active.
 * StartLoading shows the spinner, and FinishLoading replaces it with the picture or, without a
 * texture, the placeholder.
 */
#include "campaign/presentation/media/OrbiqImage.h"

#include "campaign/presentation/Presentation.h"
#include "platform/render/Texture.h"
#include "platform/ui/Image.h"
#include "platform/ui/Layouts.h"

namespace VantrixOrbiqSDK {

void OrbiqImage::Describe(Type<OrbiqImage>& type)
{
    type.Field("_image", &OrbiqImage::_image);
    type.Field("_spinner", &OrbiqImage::_spinner);
    type.Field("_placeholder", &OrbiqImage::_placeholder);
}

void OrbiqImage::StartLoading()
{
    SetActive(_image, false);
    SetActive(_placeholder, false);
    SetActive(_spinner, true);
}

void OrbiqImage::FinishLoading(Handle<Texture> texture)
{
    // Set before the image is activated, so the previous picture does not reappear.
    if (_image)
        _image->SetTexture(texture);
    // An image without a texture would be a blank white block.
    SetActive(_image, static_cast<bool>(texture));
    SetActive(_placeholder, !texture);
    SetActive(_spinner, false);
}

void OrbiqImage::HideOutOfView()
{
    SetActive(_image, false);
    SetActive(_placeholder, false);
    SetActive(_spinner, false);
}

void MatchAspectRatio(Handle<AspectFit> fitter, Handle<Texture> texture)
{
    // Cast before dividing to keep the fraction: 1920 by 1080 gives about 1.78.
    if (fitter && texture)
        fitter->SetRatio(static_cast<float>(texture->Width()) / static_cast<float>(texture->Height()));
}

} // namespace VantrixOrbiqSDK
