/*
 * Wraps OpenAL: a connection holds the device and its context, buffers hold 16-bit mono samples,
 * and channels are the sources that play them. Open makes the context current, and the calls on
 * buffers and channels depend on that.
 */
#include "platform/audio/SoundDevice.h"

#include "platform/audio/Synthesiser.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <cmath>

namespace Platform {

// Also tidies up when Open gives up halfway, so either pointer may be null. The context goes
// before the device it was created on.
struct SoundDevice::Connection {
    ~Connection()
    {
        alcMakeContextCurrent(nullptr);
        if (context)
            alcDestroyContext(context);
        if (device)
            alcCloseDevice(device);
    }

    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
};

std::unique_ptr<SoundDevice> SoundDevice::Open()
{
    auto connection = std::make_unique<Connection>();
    connection->device = alcOpenDevice(nullptr);
    if (connection->device)
        connection->context = alcCreateContext(connection->device, nullptr);
    if (!connection->context || !alcMakeContextCurrent(connection->context))
        return nullptr;
    // Gain comes ready-made in the settings, so OpenAL must not fade by position as well.
    alDistanceModel(AL_NONE);
    return std::unique_ptr<SoundDevice>(new SoundDevice(std::move(connection)));
}

SoundDevice::SoundDevice(std::unique_ptr<Connection> connection) : _connection(std::move(connection)) {}

SoundDevice::~SoundDevice() = default;

void SoundDevice::SetPaused(bool paused)
{
    if (paused)
        alcDevicePauseSOFT(_connection->device);
    else
        alcDeviceResumeSOFT(_connection->device);
}

SoundDevice::Buffer::Buffer(std::span<const int16_t> samples)
{
    alGenBuffers(1, &_id);
    alBufferData(_id, AL_FORMAT_MONO16, samples.data(), static_cast<ALsizei>(samples.size_bytes()), SOUND_SAMPLE_RATE);
}

SoundDevice::Buffer::~Buffer()
{
    alDeleteBuffers(1, &_id);
}

SoundDevice::Channel::Channel(std::shared_ptr<const Buffer> buffer, float fromSeconds, const Settings& settings)
    : _buffer(std::move(buffer))
{
    alGenSources(1, &_id);
    alSourcei(_id, AL_BUFFER, static_cast<ALint>(_buffer->_id));
    alSourcei(_id, AL_SOURCE_RELATIVE, AL_TRUE);
    // Set before playback starts, so that nothing is heard from the beginning first.
    alSourcef(_id, AL_SEC_OFFSET, fromSeconds);
    Adjust(settings);
    alSourcePlay(_id);
}

SoundDevice::Channel::~Channel()
{
    // Runs before `_buffer` is released, as OpenAL will not delete a buffer that is still attached
    // to a source.
    alDeleteSources(1, &_id);
}

void SoundDevice::Channel::Adjust(const Settings& settings)
{
    // Stereo speakers stand 30 degrees to each side.
    const float side = std::clamp(settings.pan, -1.f, 1.f) / 2;
    // The point stays one unit from the listener: a pan of 1 gives x 0.5 and z -0.866, which is 30
    // degrees to the right, with negative z ahead.
    alSource3f(_id, AL_POSITION, side, 0, -std::sqrt(1 - side * side));
    alSourcef(_id, AL_GAIN, settings.gain);
    alSourcef(_id, AL_PITCH, settings.pitch);
    alSourcei(_id, AL_LOOPING, settings.loop);
}

void SoundDevice::Channel::Mute()
{
    alSourcef(_id, AL_GAIN, 0);
}

} // namespace Platform
