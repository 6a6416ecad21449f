/*
 * Shows the image or the looping or single-run video of a campaign or reward in the view for the
 * current orientation. ConfigureMediaContent picks the view and starts one of two paths: an image
 * arrives through a texture callback, a video through a routine that waits for its URL and then
 * for the player. Both compare the returned cookie with _mediaID, so an answer for earlier media
 * is dropped. The spinner runs until the media is ready, and StopVideo ends the routine and
 * detaches from the player.
 */
#include "campaign/presentation/legacy/OrbiqMediaPopup.h"

#include "campaign/client/objects/VideoUtils.h"
#include "campaign/client/textures/OrbiqRenderTextures.h"
#include "campaign/client/textures/TextureUtils.h"
#include "campaign/presentation/legacy/OrbiqTermsPopup.h"
#include "platform/ui/Image.h"
#include "platform/video/VideoPlayer.h"

namespace VantrixOrbiqSDK {
namespace {

constexpr Vec2i VideoTargetSize{960, 540};

// Filled by position from the arguments of the GetVideoURL callback, so the fields must keep that
// order. Swapping the two URLs would still compile.
struct VideoAnswer {
    OptionalText cookie;
    std::string webUrl;
    std::string fileUrl;
    bool isLooping = false;
};

} // namespace

void OrbiqMediaPopupView::Describe(Type<OrbiqMediaPopupView>& type)
{
    type.Base<OrbiqPopupView>();
    type.Field("mediaImageRoot", &OrbiqMediaPopupView::mediaImageRoot);
    type.Field("mediaImage", &OrbiqMediaPopupView::mediaImage);
    type.Field("mediaVideoRoot", &OrbiqMediaPopupView::mediaVideoRoot);
    type.Field("mediaVideoPlayer", &OrbiqMediaPopupView::mediaVideoPlayer);
    type.Field("mediaVideoRenderImage", &OrbiqMediaPopupView::mediaVideoRenderImage);
    type.Field("mediaSpinner", &OrbiqMediaPopupView::mediaSpinner);
}

void OrbiqMediaPopup::Describe(Type<OrbiqMediaPopup>& type)
{
    type.Base<OrbiqSpinnerPopup>();
    type.Field("landscapeMedia", &OrbiqMediaPopup::landscapeMedia);
    type.Field("portraitMedia", &OrbiqMediaPopup::portraitMedia);
}

void OrbiqMediaPopup::Show(const MediaPtr& mediaContainer, OnPopupClosed onClosed)
{
    RequireArgument(mediaContainer, "mediaContainer");
    Show(std::move(onClosed));
    ConfigureMediaContent(mediaContainer);
}

void OrbiqMediaPopup::Hide()
{
    StopVideo();
    OrbiqPopup::Hide();
}

// Once the view is cleared, a late texture is released instead of shown, and Tick has no spinner
// left to animate.
void OrbiqMediaPopup::OnHidden()
{
    OrbiqPopup::OnHidden();
    _videoTarget = {};
    _activeMediaView = nullptr;
}

void OrbiqMediaPopup::Tick()
{
    OrbiqPopup::Tick();
    if (_activeMediaView)
        AnimateSpinner(_activeMediaView->spinner());
}

void OrbiqMediaPopup::ConfigureMediaContent(const MediaPtr& mediaContainer)
{
    _mediaID = mediaContainer->id();
    _activeMediaView = ByOrientation(landscapeMedia, portraitMedia);
    // Ends the routine of the earlier media before _videoCoroutine is given a new one.
    StopVideo();

    const bool isVideo = mediaContainer->hasVideoMedia();
    SetActive(_activeMediaView->imageRoot(), !isVideo);
    SetActive(_activeMediaView->videoRoot(), isVideo);
    SetActive(_activeMediaView->spinner(), true);
    if (isVideo)
        _videoCoroutine = StartRoutine(ShowVideo(mediaContainer));
    else
        ShowImage(mediaContainer);
}

void OrbiqMediaPopup::ShowImage(const MediaPtr& mediaContainer)
{
    SetActive(_activeMediaView->image(), false);
    mediaContainer->GetTexture(_mediaID, TextureReceiver(this, &OrbiqMediaPopup::OnTextureReceived));
}

// A texture that is not shown goes back to the cache. That covers media that has since changed and
// a popup that has been hidden.
void OrbiqMediaPopup::OnTextureReceived(const OptionalText& cookie, Handle<Texture> texture)
{
    if (cookie != _mediaID || !_activeMediaView || !texture)
        return ReleaseToCache(texture);
    InitActiveMediaViewSprite(texture);
    SetActive(_activeMediaView->image(), true);
    SetActive(_activeMediaView->spinner(), false);
}

void OrbiqMediaPopup::InitActiveMediaViewSprite(Handle<Texture> texture)
{
    DestroyActiveMediaViewSpriteIfExists();
    _activeMediaViewTexture.Reset(texture);
    _activeMediaViewSprite = TextureUtils::CreateSprite(texture);
    _activeMediaView->image()->SetSprite(_activeMediaViewSprite);
}

// Drops the sprite before the texture it uses.
void OrbiqMediaPopup::DestroyActiveMediaViewSpriteIfExists()
{
    _activeMediaViewSprite = {};
    _activeMediaViewTexture.Reset();
}

// Takes the media by value: the routine goes on after its caller has returned, when a reference
// could dangle.
Routine OrbiqMediaPopup::ShowVideo(MediaPtr mediaContainer)
{
    SetActive(_activeMediaView->renderImage(), false);
    // Shared with the callback, which may answer after the routine was stopped and then still has
    // somewhere to write.
    const auto answer = std::make_shared<std::optional<VideoAnswer>>();
    mediaContainer->GetVideoURL(_mediaID, [answer](const auto&... parts) { *answer = VideoAnswer{parts...}; });
    co_await Until([answer] { return answer->has_value(); });

    const VideoAnswer& video = **answer;
    if (video.cookie != _mediaID || !_activeMediaView || (video.fileUrl.empty() && video.webUrl.empty()))
        co_return;
    _videoWebURL = video.webUrl;
    // Despite its name, true means that the web URL is already in use and no fallback is left.
    // With a file URL it starts false, so the first error switches to the web; without one it
    // starts true, and the first error ends the attempt.
    _tryUncachedFile = video.fileUrl.empty();
    _activeMediaView->videoPlayer()->url = _tryUncachedFile ? video.webUrl : video.fileUrl;
    _activeMediaView->videoPlayer()->loop = video.isLooping;
    co_await PrepareVideo();
}

Routine OrbiqMediaPopup::PrepareVideo()
{
    // Held locally, because _activeMediaView may change during the wait below.
    const Handle<OrbiqMediaPopupView> view = _activeMediaView;
    const Handle<VideoPlayer> player = view->videoPlayer();
    if (!_videoTarget)
        _videoTarget = OrbiqRenderTextures::CreateRenderTexture(VideoTargetSize.x, VideoTargetSize.y);
    player->target = _videoTarget;
    view->renderImage()->SetTexture(_videoTarget);
    // Added before Prepare, so that an error while preparing is heard.
    player->OnError.Add(this, &OrbiqMediaPopup::OnVideoError);
    player->Prepare();
    // A retry in OnVideoError prepares this same player, so the wait ends with whichever URL
    // works. If none does, StopVideo ends the routine.
    co_await Until([player] { return player->IsPrepared(); });

    VideoUtils::SetVideoPlayerAudioEnabled(player, false);
    SetActive(view->spinner(), false);
    SetActive(view->renderImage(), true);
    player->Play();
}

void OrbiqMediaPopup::OnVideoError(const std::string& message)
{
    Log::Error(message);
    // The old value decides: false allows one retry from the web URL, and true, left by that retry
    // or by ShowVideo, gives up.
    if (std::exchange(_tryUncachedFile, true)) {
        SetActive(_activeMediaView->spinner(), false);
        return StopVideo();
    }
    _activeMediaView->videoPlayer()->url = _videoWebURL;
    _activeMediaView->videoPlayer()->Prepare();
}

// The routine is stopped first, so it cannot go on to play a player that was just stopped. Without
// a view, as before the first Show or after OnHidden, there is no player to stop.
void OrbiqMediaPopup::StopVideo()
{
    std::exchange(_videoCoroutine, {}).Stop();
    if (!_activeMediaView)
        return;
    _activeMediaView->videoPlayer()->Stop();
    // PrepareVideo adds the handler each time it runs; without this removal, handlers would pile
    // up on the player.
    _activeMediaView->videoPlayer()->OnError.RemoveAll(this);
}

void OrbiqMediaPopup::OnShowTerms(const std::string& terms, OnPopupClosed onClosed)
{
    OrbiqTermsPopup::ShowInScene(terms, std::move(onClosed));
}

} // namespace VantrixOrbiqSDK
