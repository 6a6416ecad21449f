/*
 * Routes a media record to a video view or an image view. Configure chooses by whether the record
 * has video.
 */
#include "campaign/presentation/media/OrbiqMediaView.h"

#include "campaign/presentation/media/OrbiqVideoView.h"

namespace VantrixOrbiqSDK {

void OrbiqMediaView::Describe(Type<OrbiqMediaView>& type)
{
    type.Field("_videoView", &OrbiqMediaView::_videoView);
    type.Field("_imageView", &OrbiqMediaView::_imageView);
}

void OrbiqMediaView::Configure(const MediaPtr& data)
{
    RequireArgument(data, "data");
    if (data->hasVideoMedia())
        ConfigureVideo(data);
    else
        ConfigureImage(data);
}

void OrbiqMediaView::Release()
{
    // Both are released, since the last record may have been of either kind.
    ReleaseActiveView(_activeVideoView);
    ReleaseActiveView(_activeImageView);
}

void OrbiqMediaView::ConfigureVideo(const MediaPtr& data)
{
    // Both views are addressed for every record, one with true and one with false, so a change
    // from picture to video also reaches the image view.
    ConfigureView(_videoView, true, _activeVideoView, data);
    ConfigureView(_imageView, false, _activeImageView, data);
}

void OrbiqMediaView::ConfigureImage(const MediaPtr& data)
{
    ConfigureView(_videoView, false, _activeVideoView, data);
    ConfigureView(_imageView, true, _activeImageView, data);
}

} // namespace VantrixOrbiqSDK
