/*
 * Asks a record for its video URLs and plays the video when the answer comes, as long as that
 * answer still fits the view. Configure starts the first request, while LookAgain repeats it when
 * a row comes into view and releases the video when the row leaves it.
 */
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
    _data = data;
    if (_video)
        _video->StartLoading();
    if (_inView.Restart(*this, {this, &OrbiqVideoView::LookAgain}))
        RequestVideo();
}

void OrbiqVideoView::Release()
{
    _id.reset();
    _data.reset();
    _inView.Stop(*this);
    ReleaseView(_video);
}

void OrbiqVideoView::LookAgain()
{
    if (!_data || !_inView.Update(*this))
        return;
    if (_inView.IsFetched()) {
        if (_video)
            _video->StartLoading();
        return RequestVideo();
    }
    ReleaseView(_video);
    if (_video)
        _video->HideOutOfView();
}

void OrbiqVideoView::RequestVideo()
{
    _data->GetVideoURL(_id, {this, &OrbiqVideoView::OnVideoURLReceived});
}

void OrbiqVideoView::OnVideoURLReceived(const OptionalText& cookie, const std::string& webUrl,
                                        const std::string& fileUrl, bool isLooping)
{
    // The answer can come late: by then Release or another Configure may have changed _id, or the
    // row may have left the view. Such an answer is dropped.
    if (Owner().IsActiveInHierarchy() && cookie == _id && _inView.IsFetched() && _video)
        _video->StartPlayingFromUrl(fileUrl, webUrl, isLooping);
}

} // namespace VantrixOrbiqSDK
