#pragma once

#include "platform/audio/SoundDevice.h"

namespace Platform {

/// The sound system. It is silent until the application opens a device, which a run without a window never does.
class Sound {
public:
    /// A missing device is a warning. An open one pauses with the application, and closes when that ends.
    static void OpenDevice();
    static bool HasDevice();

    /// The frame's step.
    static void Advance();

private:
    friend class SoundSource;

    /// Keeps a channel until it has died away, for one that is cut off clicks.
    static void LetRingOut(std::unique_ptr<SoundDevice::Channel> channel);
    static void CloseDevice();
};

} // namespace Platform
