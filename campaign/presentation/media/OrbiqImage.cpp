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
}

void OrbiqImage::StartLoading()
{
    SetActive(_image, false);
    SetActive(_spinner, true);
}

void OrbiqImage::FinishLoading(Handle<Texture> texture)
{
    if (_image)
        _image->SetTexture(texture);
    SetActive(_image, true);
    SetActive(_spinner, false);
}

void MatchAspectRatio(Handle<AspectFit> fitter, Handle<Texture> texture)
{
    if (fitter && texture)
        fitter->SetRatio(static_cast<float>(texture->Width()) / static_cast<float>(texture->Height()));
}

} // namespace VantrixOrbiqSDK
