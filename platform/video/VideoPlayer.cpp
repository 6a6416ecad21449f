/*
 * Loads a video in a routine and then shows its pictures in step with unscaled time. Playing takes
 * both a wish to play and an open decoder, so a `Play` during loading takes effect once `Open`
 * succeeds. Failures in loading, decoding and painting end in `Fail`.
 */
#include "platform/video/VideoPlayer.h"

#include "platform/base/Clock.h"
#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "platform/net/HttpRequest.h"
#include "platform/video/VideoDecoder.h"

#include <fmt/format.h>

namespace Platform {
namespace {

constexpr double DOWNLOAD_SECONDS = 120;

} // namespace

void VideoPlayer::Describe(Type<VideoPlayer>& type)
{
    type.Field("url", &VideoPlayer::url);
    type.Field("loop", &VideoPlayer::loop);
    type.Field("target", &VideoPlayer::target);
}

// Defined here, where `VideoDecoder` is complete, as the `unique_ptr` to it requires.
VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::Prepare()
{
    // `Stop` clears the wish to play, which has to outlast a reload.
    const bool wantsToPlay = _wantsToPlay;
    Stop();
    _wantsToPlay = wantsToPlay;
    _loading = StartRoutine(Load(url));
}

void VideoPlayer::Play()
{
    _wantsToPlay = true;
    // A load that is already running is left to finish, not started over.
    if (!IsPrepared() && !_loading.IsRunning())
        Prepare();
}

void VideoPlayer::Stop()
{
    std::exchange(_loading, {}).Stop();
    _decoder.reset();
    _enabledAudioTracks.clear();
    _wantsToPlay = false;
    _frameIndex = -1;
}

Routine VideoPlayer::Load(std::string address)
{
    // Puts every outcome in a later frame, so a caller can still subscribe to `OnError` after
    // `Prepare` returns.
    co_await NextFrame();
    if (Url::IsWeb(address)) {
        HttpRequest request(
            {.url = address, .timeoutSeconds = DOWNLOAD_SECONDS, .maxBodyBytes = VideoDecoder::LARGEST_FILE_BYTES});
        co_await request;
        request.Failed() ? Fail(request.Error()) : Open(request.Body());
        co_return;
    }
    // As from the web: a file past the limit is never held whole.
    Files::Reading file =
        Files::Exists(address) ? Files::TryRead(address, VideoDecoder::LARGEST_FILE_BYTES) : Files::Reading();
    if (file.isTooLarge)
        Fail(fmt::format("The video at {} passed its limit of {} bytes", Log::Outside(address),
                         VideoDecoder::LARGEST_FILE_BYTES));
    else if (!file.bytes)
        Fail("There is no video at " + Log::Outside(address));
    else
        Open(std::move(*file.bytes));
}

void VideoPlayer::Open(std::string bytes)
{
    try {
        _decoder = std::make_unique<VideoDecoder>(std::move(bytes));
        _enabledAudioTracks.assign(_decoder->AudioTrackCount(), true);
        _frameIndex = 0;
        _secondsInFrame = 0;
        // Painting can throw too; `Fail` then discards the decoder that was just opened.
        Paint();
    } catch (const std::runtime_error& error) {
        Fail(error.what());
    }
}

void VideoPlayer::Tick()
{
    if (!IsPlaying())
        return;
    try {
        Advance();
    } catch (const std::runtime_error& error) {
        Fail(error.what());
    }
}

void VideoPlayer::Advance()
{
    _secondsInFrame += Clock::UnscaledDeltaTime();
    if (_secondsInFrame < _decoder->FrameSeconds())
        return;
    // At 30 frames a second, 0.08 seconds advance two frames and carry over about 0.013. Frames
    // passed over are decoded but not painted.
    for (; _wantsToPlay && _secondsInFrame >= _decoder->FrameSeconds(); _secondsInFrame -= _decoder->FrameSeconds()) {
        if (_decoder->NextFrame()) {
            ++_frameIndex;
        } else if (loop) {
            _decoder->Rewind();
            _frameIndex = 0;
        } else {
            // Ends the loop and the playing, but the player stays prepared on its last picture.
            _wantsToPlay = false;
        }
    }
    Paint();
}

void VideoPlayer::Paint()
{
    if (target)
        _decoder->Paint(*target);
}

void VideoPlayer::Fail(const std::string& reason)
{
    // Stopping comes first, so a handler that calls `Prepare` or `Play` does not have its new load
    // stopped here.
    Stop();
    OnError.Raise(reason);
}

} // namespace Platform
