#pragma once

#include <cstdint>
#include <memory>
#include <span>

namespace Platform {

/// The loudspeakers. Its buffers and channels must go before it does.
class SoundDevice {
public:
    /// Mono samples that the device holds.
    class Buffer {
    public:
        explicit Buffer(std::span<const int16_t> samples);
        Buffer(const Buffer&) = delete;
        Buffer& operator=(const Buffer&) = delete;
        ~Buffer();

    private:
        friend SoundDevice;
        unsigned _id = 0;
    };

    struct Settings {
        float gain = 1;
        float pitch = 1;
        float pan = 0;
        bool loop = false;
    };

    /// A buffer being played, until its end or the channel's. It is silent when the device has no voice to spare.
    class Channel {
    public:
        Channel(std::shared_ptr<const Buffer> buffer, float fromSeconds, const Settings& settings);
        Channel(const Channel&) = delete;
        Channel& operator=(const Channel&) = delete;
        ~Channel();

        void Adjust(const Settings& settings);
        void Mute();

    private:
        std::shared_ptr<const Buffer> _buffer;
        unsigned _id = 0;
    };

    /// None when the machine has no sound.
    static std::unique_ptr<SoundDevice> Open();
    SoundDevice(const SoundDevice&) = delete;
    SoundDevice& operator=(const SoundDevice&) = delete;
    ~SoundDevice();

    void SetPaused(bool paused);

private:
    struct Connection;

    explicit SoundDevice(std::unique_ptr<Connection> connection);

    std::unique_ptr<Connection> _connection;
};

} // namespace Platform
