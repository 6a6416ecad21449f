#pragma once

#include "platform/animation/Animated.h"

namespace Platform {

/// Plays one clip at a time, by name. It stops when it is disabled.
class ClipPlayer : public Animated {
public:
    static void Describe(Type<ClipPlayer>& type);

    /// The first clip, or the named one. A clip that is already playing goes on.
    void Play();
    /// Warns, and answers false, when there is no such clip.
    bool PlayClip(std::string_view name);
    /// Leaves the pose as it is.
    void Stop() { Halt(); }
    /// Takes a playing clip back to its start; a stopped one starts from there anyway.
    void Rewind();
    bool IsPlaying() const;

private:
    void Enabled() override;
    void Disabled() override;
    void Restart() override { Halt(); }
    void Reconsider() override;

    bool _playOnEnable = false;
};

} // namespace Platform
