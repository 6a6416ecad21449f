#pragma once

#include "platform/audio/Mixer.h"
#include "platform/audio/SoundClip.h"
#include "platform/base/Roster.h"
#include "platform/scene/Component.h"

namespace Platform {

/// How a sound in space fades between its two distances: as one over the distance, or evenly to silence.
enum class ERollOff { LOGARITHMIC, LINEAR };

/// Where sounds in space are heard from. The one enabled last counts.
class SoundListener : public Component {
public:
    static Handle<SoundListener> Current() { return _current; }

private:
    void Enabled() override { _current = this; }

    inline static Handle<SoundListener> _current;
};

/// Plays a clip. It keeps time by the unscaled clock, the same with or without a device, and stops when disabled.
class SoundSource : public Component {
public:
    static void Describe(Type<SoundSource>& type);

    ~SoundSource() override { Stop(); }

    /// From the start, or from the time set while it was stopped. Does nothing without a clip, or when disabled.
    void Play();
    void Stop();
    bool IsPlaying() const { return static_cast<bool>(_place); }

    /// Seconds into the clip.
    void SetTime(float seconds);

    Handle<SoundClip> Clip() const { return _clip; }
    /// Another clip stops it.
    void SetClip(Handle<SoundClip> clip);

    /// How it sounds now, after the mixer and its distance.
    SoundDevice::Settings Heard() const;

    Handle<MixerGroup> group;
    bool loop = false;
    float volume = 1;
    float pitch = 1;
    /// From -1, left, to 1.
    float pan = 0;
    /// From 0, the same everywhere, to 1, wholly in space.
    float spatialBlend = 0;
    ERollOff rollOff = ERollOff::LOGARITHMIC;
    float minDistance = 1;
    float maxDistance = 500;
    /// Degrees over which it is spread: at 180 it has no direction.
    float spread = 0;
    /// How much moving towards the listener raises the pitch; 1 is as in air.
    float doppler = 0;

private:
    friend class Sound;

    void Enabled() override;
    void Disabled() override { Stop(); }

    static void AdvanceAll();
    void Advance(float deltaTime);
    void KeepChannelInStep();
    void FadeOut();
    Vec3 FromListener() const;

    Handle<SoundClip> _clip;
    bool _playOnEnable = false;

    RosterPlace _place;
    bool _isStarting = false;
    double _time = 0;
    float _distance = 0;
    float _approachSpeed = 0;
    std::unique_ptr<SoundDevice::Channel> _channel;
};

} // namespace Platform
