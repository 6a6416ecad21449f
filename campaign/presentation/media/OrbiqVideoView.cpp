#include "campaign/presentation/media/OrbiqVideoView.h"

#include "campaign/presentation/media/OrbiqVideo.h"

namespace VantrixOrbiqSDK {

void OrbiqVideoView::Describe(Type<OrbiqVideoView>& type)
{
    type.Field("_video", &OrbiqVideoView::_video);
}

void OrbiqVideoView::Configure(const MediaPtr& data)
{
    RequireArgument(data, "data");
    _id = data->id();
    if (_video)
        _video->StartLoading();
    data->GetVideoURL(_id, {this, &OrbiqVideoView::OnVideoURLReceived});
}

void OrbiqVideoView::Release()
{
    _id.reset();
    ReleaseView(_video);
}

void OrbiqVideoView::OnVideoURLReceived(const OptionalText& cookie, const std::string& webUrl,
                                        const std::string& fileUrl, bool isLooping)
{
    if (Owner().IsActiveInHierarchy() && cookie == _id && _video)
        _video->StartPlayingFromUrl(fileUrl, webUrl, isLooping);
}

} // namespace VantrixOrbiqSDK
