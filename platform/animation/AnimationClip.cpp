/*
 * Reads a clip from content and samples it. The constructor makes a track of each key that is not
 * a setting, and ReadTrack enters the track's target in the caller's list, whose indices Sample
 * later uses for its output. Sample brings the time into the clip, evaluates the tracks in order
 * and overwrites the channels they address. A track's value is its eased keys plus spin, sine and
 * hop.
 */
#include "platform/animation/AnimationClip.h"

#include "platform/content/ContentNode.h"

#include <fmt/format.h>

#include <algorithm>

namespace Platform {
namespace {

constexpr std::string_view CHANNEL_NAMES[] = {"position", "rotation", "scale", "alpha"};
constexpr std::string_view AXIS_NAMES[] = {"x", "y", "z"};

/// Takes the last word off a dotted address when it is one of the names, and answers which.
std::optional<int> TakeLast(std::string_view& address, std::span<const std::string_view> names)
{
    // Without a dot, npos + 1 wraps to 0 and the whole address is tested. "arm.position.x" loses
    // its axis, then its channel, and leaves "arm"; a bare "position" leaves an empty name.
    const size_t dot = address.rfind('.');
    const auto found = std::ranges::find(names, address.substr(dot + 1));
    if (found == names.end())
        return std::nullopt;
    address = address.substr(0, dot == address.npos ? 0 : dot);
    return static_cast<int>(found - names.begin());
}

/// One number stands for all three axes.
Vec3 ReadValue(const ContentNode& node)
{
    return node.IsScalar() ? Vec3(node.As<float>()) : node.As<Vec3>();
}

} // namespace

AnimationClip::AnimationClip(std::string name, const ContentNode& node, std::span<const std::string_view> otherKeys,
                             std::vector<ClipTarget>& targets)
    : _name(std::move(name)), _isLooping(node["loop"].Or(false))
{
    for (const auto& [key, value] : node.Entries()) {
        if (key == "length" || key == "loop" || key == "events" || std::ranges::count(otherKeys, key))
            continue;
        _tracks.push_back(ReadTrack(key, value, targets));
        // ReadTrack returns sorted keys and at least one of them, so back() is the latest. A
        // written length then replaces the one found here.
        _length = std::max(_length, _tracks.back().keys.back().time);
    }
    _length = node["length"].Or(_length);
    const auto hasWaves = [](const Track& track) {
        return track.sine != Math::Zero || track.hop != Math::Zero || track.spin != Math::Zero;
    };
    // A loop takes the time modulo the length, and waves divide by it, so neither can do with 0. A
    // still pose can.
    if (_length < 0 || (_length == 0 && (_isLooping || std::ranges::any_of(_tracks, hasWaves))))
        node.Fail(fmt::format("the clip '{}' needs a length", _name));

    const ContentNode events = node["events"];
    for (const auto& [when, method] : events.Entries()) {
        const float time = when == "end" ? _length : method.WithText(when).As<float>();
        if (time < 0 || time > _length)
            method.Fail(fmt::format("the event at {} lies outside the clip '{}'", when, _name));
        _events.push_back({time, method.Text()});
    }
    // Players step through events by index and need them in order of time. Events at the same time
    // keep the order in which they were written.
    std::ranges::stable_sort(_events, {}, &Event::time);
}

AnimationClip::Track AnimationClip::ReadTrack(std::string_view address, const ContentNode& node,
                                              std::vector<ClipTarget>& targets)
{
    Track track;
    std::string_view name = address;
    track.axis = TakeLast(name, AXIS_NAMES);
    const std::optional<int> channel = TakeLast(name, CHANNEL_NAMES);
    if (!channel)
        node.Fail(fmt::format("'{}' is no setting of a clip, and no position, rotation, scale or alpha", address));
    track.channel = static_cast<Displacement::EChannel>(*channel);

    // When the name is new, this index equals the size of the list, which is just where push_back
    // puts the target.
    track.target = std::ranges::find(targets, name, &ClipTarget::name) - targets.begin();
    if (track.target == targets.size())
        targets.push_back({std::string(name)});
    targets[track.target].isDriven[track.channel] = true;

    if (node.IsMap())
        ReadMotion(track, node);
    else
        track.keys.push_back({0, ReadValue(node)});
    // A motion made only of waves gets the channel's default as its one key, so the waves have a
    // value to ride on.
    if (track.keys.empty())
        track.keys.push_back({0, Displacement().channels[track.channel]});
    return track;
}

void AnimationClip::ReadMotion(Track& track, const ContentNode& node)
{
    // A key that is none of the settings is read as a time in seconds, and "base" stands for time
    // 0.
    for (const auto& [key, value] : node.Entries()) {
        if (key == "sine")
            track.sine = ReadValue(value);
        else if (key == "hop")
            track.hop = ReadValue(value);
        else if (key == "spin")
            track.spin = ReadValue(value);
        else if (key == "cycles")
            track.cycles = value.As<float>();
        else if (key == "phase")
            track.phase = value.As<float>();
        else if (key == "ease")
            track.ease = value.As<EEase>();
        else
            track.keys.push_back({key == "base" ? 0 : value.WithText(key).As<float>(), ReadValue(value)});
    }
    // Both the search in KeyedValue and the length taken in the constructor rely on this order.
    std::ranges::stable_sort(track.keys, {}, &Key::time);
}

void AnimationClip::Sample(double time, std::span<Displacement> targets) const
{
    // At second 5 a loop of length 2 is at 1, while a clip that does not loop stays at its end, 2.
    const auto inClip = static_cast<float>(_isLooping ? std::fmod(time, _length) : std::min<double>(time, _length));
    for (const Track& track : _tracks) {
        const Vec3 value = track.Evaluate(inClip, _length);
        Vec3& channel = targets[track.target].channels[track.channel];
        // A track for one axis leaves the other two, so x and y can have tracks of their own.
        // Where tracks overlap, the later one wins.
        if (track.axis)
            channel[*track.axis] = value[*track.axis];
        else
            channel = value;
    }
}

Vec3 AnimationClip::Track::Evaluate(float time, float length) const
{
    // Half a second into a clip of length 2 with 4 cycles is one turn. Spin adds its value once
    // per turn, without wrapping.
    const float turns = length > 0 ? time / length * cycles + phase : 0;
    Vec3 value = KeyedValue(time) + spin * turns;
    if (sine != Math::Zero)
        value += sine * std::sin(2 * Math::Pi * turns);
    // The absolute value gives one arch per turn that is back at zero on whole turns, where sine
    // swings to both sides.
    if (hop != Math::Zero)
        value += hop * std::abs(std::sin(Math::Pi * turns));
    return value;
}

Vec3 AnimationClip::Track::KeyedValue(float time) const
{
    // Finds the first key strictly later than the time, so the gap divided by below is never 0,
    // even with two keys at one time; those make a jump. Between keys at 0 and 2, time 0.5 eases
    // from 0.25. Outside the keys the nearest one holds.
    const auto after = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (after == keys.begin() || after == keys.end())
        return after == keys.begin() ? keys.front().value : keys.back().value;
    const Key& before = after[-1];
    return glm::mix(before.value, after->value, Eased(ease, (time - before.time) / (after->time - before.time)));
}

} // namespace Platform
