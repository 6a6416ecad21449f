/*
 * Owns the one sound device, passes the application's pauses on to it and steps the playing
 * sources. A channel that a source gives up is muted at once but destroyed only when its time has
 * passed, by the unscaled clock.
 */
#include "platform/audio/Sound.h"

#include "platform/audio/SoundSource.h"
#include "platform/base/Clock.h"
#include "platform/base/Log.h"
#include "platform/scene/Application.h"

namespace Platform {
namespace {

/// Long enough for the device to ramp a channel down.
constexpr double RING_OUT_SECONDS = 0.06;

struct FadingChannel {
    std::unique_ptr<SoundDevice::Channel> channel;
    double silentAt;
};

std::unique_ptr<SoundDevice> device;
std::vector<FadingChannel> fading;

void FollowPause(bool paused)
{
    if (device)
        device->SetPaused(paused);
}

} // namespace

void Sound::OpenDevice()
{
    if (device)
        return;
    device = SoundDevice::Open();
    if (!device)
        return Log::Warning("There is no sound device: the game will be silent");
    Application::OnPauseChanged.Add(&FollowPause);
    Application::OnEnded.Add(&CloseDevice);
}

bool Sound::HasDevice()
{
    return device != nullptr;
}

void Sound::Advance()
{
    SoundSource::AdvanceAll();
    std::erase_if(fading, [](const FadingChannel& entry) { return entry.silentAt <= Clock::UnscaledTime(); });
}

// The channel must not be null.
void Sound::LetRingOut(std::unique_ptr<SoundDevice::Channel> channel)
{
    channel->Mute();
    fading.push_back({std::move(channel), Clock::UnscaledTime() + RING_OUT_SECONDS});
}

void Sound::CloseDevice()
{
    // Deleting a channel calls OpenAL, which needs the context that goes with the device, so the
    // order matters.
    fading.clear();
    device.reset();
}

} // namespace Platform
