/*
 * Plays a muted video into an image, with a spinner until the first frame is there.
 * StartPlayingFromUrl sets the address and the render texture, then starts a routine that
 * prepares, plays and at last reveals the image. The routine handle, the render texture and the
 * error listener outlive single calls, so each start or stop first clears up what the last one
 * left. If a file fails, the web address is tried once.
 */
#include "campaign/presentation/media/OrbiqVideo.h"

#include "campaign/client/objects/VideoUtils.h"
#include "campaign/client/textures/OrbiqRenderTextures.h"
#include "campaign/presentation/Presentation.h"
#include "campaign/presentation/media/OrbiqImage.h"
#include "platform/render/Texture.h"
#include "platform/ui/Image.h"
#include "platform/ui/Layouts.h"
#include "platform/video/VideoPlayer.h"

namespace VantrixOrbiqSDK {

void OrbiqVideo::Describe(Type<OrbiqVideo>& type)
{
    type.Field("_videoPlayer", &OrbiqVideo::_videoPlayer);
    type.Field("_videoImage", &OrbiqVideo::_videoImage);
    type.Field("_videoImageAspectFitter", &OrbiqVideo::_videoImageAspectFitter);
    type.Field("_spinner", &OrbiqVideo::_spinner);
    type.Field("_allocRenderTexture", &OrbiqVideo::_allocRenderTexture);
    type.Field("_allocRenderTextureSize", &OrbiqVideo::_allocRenderTextureSize);
}

void OrbiqVideo::StartLoading()
{
    Stop();
    StopListeningForErrors();
    _webUrl.clear();
    SetActive(_videoImage, false);
    SetActive(_spinner, true);
}

void OrbiqVideo::StartPlayingFromUrl(const std::string& fileUrl, const std::string& webUrl, bool isLooping)
{
    Stop();
    _webUrl = webUrl;
    if (_videoPlayer) {
        // _url remembers which address is in use, so that an error can tell whether the web
        // address has been tried.
        _videoPlayer->url = _url = fileUrl.empty() ? webUrl : fileUrl;
        _videoPlayer->loop = isLooping;
    }
    SetupRenderTexture();
    // Read after the setup above, so the ratio is that of the new render texture, or of the
    // image's own texture when none is allocated.
    if (_videoImage)
        TryMatchTextureAspectRatio(_videoImage->GetTexture());
    StartListeningForErrors();
    StartPrepareAndPlayVideo();
}

void OrbiqVideo::HideOutOfView()
{
    // Stops playback and hides the image too. The render texture stays allocated, and
    // StartPlayingFromUrl is needed to play again.
    StartLoading();
    SetActive(_spinner, false);
}

void OrbiqVideo::Release()
{
    // Playback ends before its render texture is destroyed.
    Stop();
    StopListeningForErrors();
    ReleaseRenderTexture();
}

void OrbiqVideo::Stop()
{
    if (_videoPlayer)
        _videoPlayer->Stop();
    StopPreviousPrepareAndPlayVideo();
}

void OrbiqVideo::SetupRenderTexture()
{
    ReleaseRenderTexture();
    if (!_allocRenderTexture)
        return;
    _renderTexture = OrbiqRenderTextures::CreateRenderTexture(_allocRenderTextureSize[0], _allocRenderTextureSize[1]);
    SetTarget(_renderTexture);
}

void OrbiqVideo::ReleaseRenderTexture()
{
    // Returning here leaves alone a target that this class did not create.
    if (!_renderTexture)
        return;
    // The player and the image let go of the texture before it is destroyed.
    SetTarget(nullptr);
    OrbiqRenderTextures::DestroyRenderTexture(std::exchange(_renderTexture, {}));
}

void OrbiqVideo::SetTarget(Handle<Texture> target)
{
    if (_videoPlayer)
        _videoPlayer->target = target;
    if (_videoImage)
        _videoImage->SetTexture(target);
}

void OrbiqVideo::TryMatchTextureAspectRatio(Handle<Texture> texture)
{
    MatchAspectRatio(_videoImageAspectFitter, texture);
}

void OrbiqVideo::StartPrepareAndPlayVideo()
{
    // After an error the old routine may still be waiting for the failed file; two at once would
    // both drive the player.
    StopPreviousPrepareAndPlayVideo();
    _prepareAndPlayRoutine = StartRoutine(PrepareAndPlayVideo());
}

void OrbiqVideo::StopPreviousPrepareAndPlayVideo()
{
    std::exchange(_prepareAndPlayRoutine, {}).Stop();
}

Routine OrbiqVideo::PrepareAndPlayVideo()
{
    if (_videoPlayer) {
        _videoPlayer->Prepare();
        co_await Until([this] { return _videoPlayer->IsPrepared(); });
        SetVideoPlayerAudioEnabled(false);
        _videoPlayer->Play();
        // The image stays hidden until a frame exists, since its texture has nothing of this video
        // before that. Without a player it is shown at once.
        co_await Until([this] { return _videoPlayer->FrameIndex() >= 0; });
    }
    SetActive(_videoImage, true);
    SetActive(_spinner, false);
}

void OrbiqVideo::SetVideoPlayerAudioEnabled(bool audioEnabled)
{
    VideoUtils::SetVideoPlayerAudioEnabled(_videoPlayer, audioEnabled);
}

void OrbiqVideo::StartListeningForErrors()
{
    // The flag keeps the listener single when playback is started twice in a row. It is not
    // touched when there is no player.
    if (_videoPlayer && !std::exchange(_listeningForErrors, true))
        _videoPlayer->OnError.Add(this, &OrbiqVideo::OnErrorReceived);
}

void OrbiqVideo::StopListeningForErrors()
{
    if (_videoPlayer && std::exchange(_listeningForErrors, false))
        _videoPlayer->OnError.Remove(this, &OrbiqVideo::OnErrorReceived);
}

void OrbiqVideo::OnErrorReceived(const std::string& message)
{
    Log::Warning("OrbiqVideo: " + message);
    // With a file and a web address, the first error moves on to the web address, and a second
    // finds the two equal and gives up. Without a file they are equal from the start, so the first
    // error ends it.
    if (_webUrl.empty() || _url == _webUrl) {
        StopListeningForErrors();
        return Stop();
    }
    _videoPlayer->url = _url = _webUrl;
    // Started afresh, since the file may also fail after it has begun to play.
    StartPrepareAndPlayVideo();
}

} // namespace VantrixOrbiqSDK
