#pragma once

#include "platform/base/Event.h"
#include "platform/render/Texture.h"
#include "platform/scene/Component.h"

namespace Platform {

class VideoDecoder;

/// Plays a media file's pictures into a texture, on unscaled time. It makes no sound. Disabling it stops it.
class VideoPlayer : public Component {
public:
    static void Describe(Type<VideoPlayer>& type);

    VideoPlayer();
    ~VideoPlayer() override;

    /// Fetches `url` anew. In a later frame the player is prepared, showing the first picture, or raises `OnError`.
    void Prepare();
    bool IsPrepared() const { return _decoder != nullptr; }
    /// Prepares first, if need be.
    void Play();
    bool IsPlaying() const { return _wantsToPlay && IsPrepared(); }
    /// It is then no longer prepared.
    void Stop();
    /// Of the picture that shows; -1 unless prepared.
    int64_t FrameIndex() const { return _frameIndex; }

    int AudioTrackCount() const { return static_cast<int>(_enabledAudioTracks.size()); }
    bool IsAudioTrackEnabled(int track) const { return _enabledAudioTracks.at(track); }
    void SetAudioTrackEnabled(int track, bool enabled) { _enabledAudioTracks.at(track) = enabled; }

    /// A plain path, or an http or https address.
    std::string url;
    bool loop = false;
    Handle<Texture> target;

    /// With the reason. The player has stopped.
    Event<const std::string&> OnError;

private:
    void Tick() override;
    void Disabled() override { Stop(); }

    Routine Load(std::string address);
    void Open(std::string bytes);
    void Advance();
    void Paint();
    void Fail(const std::string& reason);

    Routine _loading;
    std::unique_ptr<VideoDecoder> _decoder;
    std::vector<bool> _enabledAudioTracks;
    bool _wantsToPlay = false;
    int64_t _frameIndex = -1;
    double _secondsInFrame = 0;
};

} // namespace Platform
