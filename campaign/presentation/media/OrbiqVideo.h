#pragma once

#include "campaign/client/Prelude.h"

namespace Platform {
class AspectFit;
class Image;
class RenderTexture;
class Texture;
class VideoPlayer;
} // namespace Platform

namespace VantrixOrbiqSDK {

/// Plays a video without sound, behind a spinner until its first picture. A cached file that fails is tried once more
/// from the web; after that the spinner stays.
class OrbiqVideo : public Component {
public:
    static void Describe(Type<OrbiqVideo>& type);

    virtual void StartLoading();
    /// `fileUrl` is empty for a video that is not cached.
    virtual void StartPlayingFromUrl(const std::string& fileUrl, const std::string& webUrl, bool isLooping);
    virtual void Release();
    /// Shows nothing, for a row of a list that is out of view: its spinner would turn in every frame, unseen.
    void HideOutOfView();

protected:
    void Destroyed() override { ReleaseRenderTexture(); }
    virtual void SetupRenderTexture();
    virtual void ReleaseRenderTexture();
    virtual void TryMatchTextureAspectRatio(Handle<Texture> texture);
    virtual void StartPrepareAndPlayVideo();
    virtual void StopPreviousPrepareAndPlayVideo();
    virtual Routine PrepareAndPlayVideo();
    virtual void SetVideoPlayerAudioEnabled(bool audioEnabled);
    virtual void StartListeningForErrors();
    virtual void StopListeningForErrors();
    virtual void OnErrorReceived(const std::string& message);

private:
    void Stop();
    void SetTarget(Handle<Texture> target);

    Handle<VideoPlayer> _videoPlayer;
    Handle<Image> _videoImage;
    Handle<AspectFit> _videoImageAspectFitter;
    Handle<SceneObject> _spinner;
    /// Otherwise the player and the image keep the texture that they were given.
    bool _allocRenderTexture = false;
    std::array<int, 2> _allocRenderTextureSize{960, 540};

    std::string _webUrl;
    std::string _url;
    bool _listeningForErrors = false;
    Handle<RenderTexture> _renderTexture;
    Routine _prepareAndPlayRoutine;
};

} // namespace VantrixOrbiqSDK
