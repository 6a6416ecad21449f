#pragma once

#include "platform/audio/SoundDevice.h"
#include "platform/audio/Synthesiser.h"
#include "platform/scene/Asset.h"

#include <future>

namespace Platform {

/// A sound, written as a recipe. It is synthesised when a device first needs it, so a silent run never pays for it.
class SoundClip : public Asset {
public:
    static void Describe(Type<SoundClip>& type);

    /// Seconds.
    float Length() const { return _recipe.Length(); }
    const SoundRecipe& Recipe() const { return _recipe; }
    size_t ByteSize() const override;

    /// Needs an open device. A long clip is made on another thread, and this is null until it is ready.
    std::shared_ptr<const SoundDevice::Buffer> Samples();

private:
    SoundRecipe _recipe;
    std::future<std::vector<int16_t>> _synthesis;
    std::shared_ptr<const SoundDevice::Buffer> _buffer;
};

} // namespace Platform
