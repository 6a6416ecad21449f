#pragma once

#include "platform/animation/Ease.h"
#include "platform/base/Math.h"

#include <span>
#include <vector>

namespace Platform {

class ContentNode;

/// How far clips take one target from rest: an offset, Euler degrees, a factor, and an opacity (in all three axes).
struct Displacement {
    enum EChannel { POSITION, ROTATION, SCALE, ALPHA, CHANNEL_COUNT };

    Vec3 channels[CHANNEL_COUNT] = {Vec3(0), Vec3(0), Vec3(1), Vec3(1)};
};

/// Something that clips move: a part of a model, or an object by its path. Without a name, the whole.
struct ClipTarget {
    std::string name;
    bool isDriven[Displacement::CHANNEL_COUNT] = {};
};

/// A movement over time: keyframes and waves on named targets, and the events on the way.
class AnimationClip {
public:
    struct Event {
        float time;
        std::string method;
    };

    /// Adds what it moves to `targets`, which the clips of one set share. `otherKeys` are left to the caller.
    AnimationClip(std::string name, const ContentNode& node, std::span<const std::string_view> otherKeys,
                  std::vector<ClipTarget>& targets);

    const std::string& Name() const { return _name; }
    float Length() const { return _length; }
    bool IsLooping() const { return _isLooping; }
    /// In order of time.
    std::span<const Event> Events() const { return _events; }

    /// Overwrites the channels that it drives. Past its end it wraps round, or holds.
    void Sample(double time, std::span<Displacement> targets) const;

private:
    struct Key {
        float time;
        Vec3 value;
    };

    struct Track {
        Vec3 Evaluate(float time, float length) const;
        Vec3 KeyedValue(float time) const;

        size_t target = 0;
        Displacement::EChannel channel = Displacement::POSITION;
        std::optional<int> axis;
        /// At least one. The waves are added to them.
        std::vector<Key> keys;
        EEase ease = EEase::IN_OUT_SINE;
        Vec3 sine, hop, spin;
        float cycles = 1;
        float phase = 0;
    };

    static Track ReadTrack(std::string_view address, const ContentNode& node, std::vector<ClipTarget>& targets);
    static void ReadMotion(Track& track, const ContentNode& node);

    std::string _name;
    float _length = 0;
    bool _isLooping = false;
    std::vector<Track> _tracks;
    std::vector<Event> _events;
};

} // namespace Platform
