/*
 * Keeps time for playing sources and fits a device channel to each. Play enters a source in the
 * shared roster, AdvanceAll steps those in it, and Stop takes it out. The source's own time
 * decides when a sound ends or wraps, not the device. A stop or a seek gives the channel up to
 * ring out, and the next step of a playing source makes another at the current time.
 */
#include "platform/audio/SoundSource.h"

#include "platform/audio/Sound.h"
#include "platform/base/Clock.h"

namespace Platform {
namespace {

constexpr float LOWEST_PITCH = 0.05f;
constexpr float HIGHEST_PITCH = 3;
constexpr float SPEED_OF_SOUND = 343;

Roster<SoundSource*> playing;

} // namespace

void SoundSource::Describe(Type<SoundSource>& type)
{
    type.Field("clip", &SoundSource::_clip);
    type.Field("playOnEnable", &SoundSource::_playOnEnable);
    type.Field("group", &SoundSource::group);
    type.Field("loop", &SoundSource::loop);
    type.Field("volume", &SoundSource::volume);
    type.Field("pitch", &SoundSource::pitch);
    type.Field("pan", &SoundSource::pan);
    type.Field("spatialBlend", &SoundSource::spatialBlend);
    type.Field("rollOff", &SoundSource::rollOff);
    type.Field("minDistance", &SoundSource::minDistance);
    type.Field("maxDistance", &SoundSource::maxDistance);
    type.Field("spread", &SoundSource::spread);
    type.Field("doppler", &SoundSource::doppler);
    type.Method("Play", &SoundSource::Play);
    type.Method("Stop", &SoundSource::Stop);
}

void SoundSource::Enabled()
{
    if (_playOnEnable)
        Play();
}

void SoundSource::Play()
{
    // Stop also resets the time, so a playing source restarts from 0, while a stopped one keeps
    // what SetTime gave it.
    if (IsPlaying())
        Stop();
    if (!_clip || !IsActiveAndEnabled())
        return;
    playing.Add(_place, this);
    // Measured afresh, so that the first approach speed is not a leap from where the source last
    // played.
    _distance = Math::Length(FromListener());
    _approachSpeed = 0;
    _isStarting = true;
}

void SoundSource::Stop()
{
    // Reached from SetClip, Disabled and the destructor whether or not the source is playing, so
    // these steps must suit both.
    playing.Remove(_place);
    _time = 0;
    FadeOut();
}

void SoundSource::SetTime(float seconds)
{
    _time = std::max(seconds, 0.f);
    FadeOut();
}

void SoundSource::SetClip(Handle<SoundClip> clip)
{
    if (clip != _clip)
        Stop();
    _clip = clip;
}

SoundDevice::Settings SoundSource::Heard() const
{
    const Vec3 place = FromListener();
    const float near = std::max(minDistance, 0.01f);
    // With distances of 1 and 500, a logarithmic source 4 away fades to 0.25. Past the maximum it
    // fades no further, while a linear one has reached 0 there. The floor on `near` keeps the
    // division from meeting 0.
    const float distance = std::max(std::min(Math::Length(place), maxDistance), near);
    const float faded =
        rollOff == ERollOff::LINEAR ? 1 - Math::InverseLerp(near, maxDistance, distance) : near / distance;
    const float side = Math::Normalize(place).x * std::cos(spread / 2 * Math::DegToRad);
    // Approaching at 34.3 with doppler and blend at 1 gives 1.1; moving away gives less than 1.
    const float shift = 1 + doppler * spatialBlend * _approachSpeed / SPEED_OF_SOUND;

    return {.gain = Math::Clamp01(volume) * (group ? group->Gain() : 1) * Math::Lerp(1.f, faded, spatialBlend),
            .pitch = Math::Clamp(pitch * shift, LOWEST_PITCH, HIGHEST_PITCH),
            .pan = Math::Lerp(pan, side, spatialBlend),
            .loop = loop};
}

Vec3 SoundSource::FromListener() const
{
    const Handle<SoundListener> listener = SoundListener::Current();
    if (!listener)
        return Math::Zero;
    return listener->Owner().ToLocalDirection(Owner().Position() - listener->Owner().Position());
}

void SoundSource::AdvanceAll()
{
    // Backwards, since a source that ends is replaced by the last one.
    for (size_t i = playing.size(); i-- > 0;)
        playing[{i}]->Advance(Clock::UnscaledDeltaTime());
}

void SoundSource::Advance(float deltaTime)
{
    if (!_clip)
        return Stop();
    // The first step after Play leaves the time alone, so a long frame does not swallow the
    // beginning. A delta of 0 would break the division below.
    if (!std::exchange(_isStarting, false) && deltaTime > 0) {
        const float distance = Math::Length(FromListener());
        // exchange stores the new distance and returns the old: from 12 to 10 in half a second is
        // a speed of 4.
        _approachSpeed = (std::exchange(_distance, distance) - distance) / deltaTime;
        // Time runs at the heard pitch, as the channel does, which keeps the two together.
        _time += deltaTime * Heard().pitch;
    }
    if (const float length = _clip->Length(); _time >= length) {
        if (!loop || length <= 0)
            return Stop();
        // Keeps the remainder: 10.3 seconds into a loop of 10 goes on at 0.3.
        _time = std::fmod(_time, length);
    }
    if (Sound::HasDevice())
        KeepChannelInStep();
}

void SoundSource::KeepChannelInStep()
{
    constexpr float JOINS_FROM_START = 1;
    // Settings are sent again at each step, since fields, mixer levels and distance may have
    // changed.
    if (_channel)
        return _channel->Adjust(Heard());
    // Music that took a moment to synthesise is better a little late than without its first notes.
    if (const auto samples = _clip->Samples())
        _channel = std::make_unique<SoundDevice::Channel>(
            samples, loop && _time < JOINS_FROM_START ? 0 : static_cast<float>(_time), Heard());
}

void SoundSource::FadeOut()
{
    if (_channel)
        Sound::LetRingOut(std::move(_channel));
}

} // namespace Platform
