/*
 * Plays a clip on targets that Bind sorts into model parts and scene objects. Each enabled
 * instance keeps an alarm in a shared roster. AdvanceAll moves the common clock and advances those
 * that are due: they place their objects, raise the events passed, let the derived class
 * reconsider and set the next alarm. Objects are placed in that step, but parts only when
 * WritePose is called. Both use Sample, which blends the previous playback into the current one
 * during a fade.
 */
#include "platform/animation/Animated.h"

#include "platform/base/Clock.h"
#include "platform/base/Log.h"
#include "platform/render/Model.h"
#include "platform/ui/Box.h"
#include "platform/ui/Group.h"

namespace Platform {
namespace {

constexpr double NEVER = std::numeric_limits<double>::infinity();

struct Alarm {
    double dueAt;
    Animated* animated;
};

Roster<Alarm> alarms;

/// Game time as of the last motion step.
double now = 0;

} // namespace

double Animated::Playback::Time() const
{
    // Not wrapped for loops, so it counts on through the rounds. Started at 10 from second 0.5
    // with speed 2, it gives 2.5 when the clock reads 11.
    return fromSeconds + (now - startedAt) * speed;
}

void Animated::Describe(Type<Animated>& type)
{
    type.Field("clips", &Animated::_animations);
    type.Field("speed", &Animated::_speed);
}

Handle<AnimationSet> Animated::Animations()
{
    // The flag is set before Bind runs, so a Restart that asks for the animations does not bind a
    // second time.
    if (!std::exchange(_isBound, true))
        Bind();
    return _animations;
}

void Animated::SetAnimations(Handle<AnimationSet> animations)
{
    if (animations == _animations)
        return;
    // Puts the old puppets back at rest first, because Bind takes the present place of each object
    // as its rest. Otherwise the pose of the old clip would become the new rest.
    Run(nullptr);
    PlaceObjects();
    _animations = animations;
    _isBound = true;
    Bind();
}

void Animated::Bind()
{
    _parts.clear();
    _puppets.clear();
    const Handle<Model> model = GetComponent<Model>();
    const Handle<ModelAsset> shape = model ? model->GetModel() : nullptr;
    if (!_animations)
        _animations = AnimationSet::Of(shape);

    for (size_t target = 0; _animations && target < _animations->Targets().size(); ++target) {
        const std::string& name = _animations->Targets()[target].name;
        // A part of the model wins over a child of the same name. An empty name means part 0, or
        // the object itself if there is no model to pose.
        if (const int part = !shape ? -1 : name.empty() ? 0 : shape->FindPart(name); part >= 0)
            _parts.emplace_back(target, part);
        else if (const Handle<SceneObject> object = name.empty() ? &Owner() : Owner().Find(name))
            BindObject(target, *object);
        else
            Log::Warning("The clips of {} move '{}', which is no part or child of it", Owner().Path(), name);
    }
    if (model)
        model->SetPoseSource(_parts.empty() ? nullptr : this);
    Restart();
}

void Animated::BindObject(size_t target, SceneObject& object)
{
    // Only a target whose alpha is driven gets a group, so the others are not given a component
    // they don't need.
    const bool fades = _animations->Targets()[target].isDriven[Displacement::ALPHA];
    const Handle<Group> group = fades ? object.GetOrAddComponent<Group>() : nullptr;
    const Handle<Box> box = object.GetComponent<Box>();
    const Vec3 position = box ? Vec3(box->AnchoredPosition(), 0) : object.LocalPosition();
    _puppets.push_back({target, &object, box, group, position, object.LocalRotation(), object.LocalScale(),
                        group ? group->Alpha() : 1});
}

void Animated::Enabled()
{
    alarms.Add(_place, {now, this});
}

void Animated::Disabled()
{
    alarms.Remove(_place);
}

void Animated::AdvanceAll()
{
    now += Clock::DeltaTime();

    // Events enable and destroy things, so the roster is not walked while they run.
    static std::vector<Handle<Animated>> due;
    // The list is static to reuse its memory, and so still holds the handles of the last step.
    due.clear();
    for (const Alarm& alarm : alarms) {
        if (alarm.dueAt <= now)
            due.push_back(alarm.animated);
    }
    for (const Handle<Animated>& animated : due) {
        // An earlier one's events may have destroyed this one or disabled it, which takes its
        // place in the roster.
        if (animated && animated->_place)
            Guarded([&] { animated->Advance(); });
    }
}

void Animated::Advance()
{
    if (!_animations)
        return Schedule();
    // An event sees the pose of its moment, and may end the clip or the object.
    if (IsRunning())
        PlaceObjects();
    RaiseDueEvents();
    // An event may have disabled this component, and then there is no alarm left to index.
    if (!_place)
        return;
    // Cleared before Reconsider, so that a Wake or Run inside it can bring the alarm forward
    // again. Schedule only ever lowers it from there while there are animations.
    alarms[_place].dueAt = NEVER;
    Reconsider();
    Schedule();
}

void Animated::RaiseDueEvents()
{
    // Everything is looked up afresh each time round, as an event may start another clip, halt
    // this one or disable the component. A long frame raises all the events it passed, in order.
    for (auto time = NextEventTime(); _place && time && *time <= _current.Time(); time = NextEventTime()) {
        const auto events = _current.clip->Events();
        // The count moves on before the call, since an event that runs another clip sets it anew.
        const std::string& method = events[_nextEvent++ % events.size()].method;
        if (!Owner().CallMethod(method))
            Log::Warning("Nothing on {} takes the animation event '{}'", Owner().Path(), method);
    }
}

std::optional<double> Animated::NextEventTime() const
{
    if (!_current.clip || !IsRunning() || _current.clip->Events().empty())
        return std::nullopt;
    const auto events = _current.clip->Events();
    // With three events, a count of 7 is round 2 and event 1. If that event is at 0.5 in a clip of
    // length 2, it is due at 4.5.
    const size_t round = _nextEvent / events.size();
    if (round > 0 && !_current.clip->IsLooping())
        return std::nullopt;
    return static_cast<double>(round) * _current.clip->Length() + events[_nextEvent % events.size()].time;
}

/// Brings the alarm forward to the next moment at which something must be done.
void Animated::Schedule()
{
    if (!_place)
        return;
    double& dueAt = alarms[_place].dueAt;
    if (!_animations) {
        dueAt = NEVER;
        return;
    }
    const bool isMoving = IsRunning() && _current.clip && (_current.clip->IsLooping() || !HasClipEnded());
    // Objects must be moved each frame, whereas parts can wait for the next event or the clip's
    // end.
    if (!_puppets.empty() && (isMoving || IsFading())) {
        dueAt = now;
    } else if (isMoving) {
        // The end matters only once. A loop that has been round is woken for its events alone.
        const double clipTime =
            std::min(NextEventTime().value_or(NEVER), HasClipEnded() ? NEVER : _current.clip->Length());
        // Clip time becomes game time: from 0.5 to an event at 1.5 at speed 2 takes half a second.
        // The minimum keeps an earlier wake already asked for.
        dueAt = std::min(dueAt, now + (clipTime - _current.Time()) / _current.speed);
    }
}

void Animated::Wake()
{
    if (_place)
        alarms[_place].dueAt = now;
}

void Animated::Run(const AnimationClip* clip, float fadeSeconds, float fromSeconds)
{
    // The previous playback keeps its own clock and goes on moving while it fades out. A run
    // started during a fade drops the older of the two clips.
    _previous = std::exchange(_current, {clip, now, fromSeconds, _speed});
    _fadeSeconds = fadeSeconds;
    // Events before the starting second are skipped, while one exactly on it is still raised. The
    // count serves as an index because events are sorted by time.
    _nextEvent =
        clip ? std::ranges::count_if(clip->Events(), [&](auto& event) { return event.time < fromSeconds; }) : 0;
    Wake();
}

void Animated::Halt()
{
    // With the time so far as its start and a speed of 0, Time() gives the same figure from now
    // on.
    _current = {_current.clip, now, _current.Time(), 0};
    _fadeSeconds = 0;
}

bool Animated::HasClipEnded() const
{
    return !_animations || !_current.clip || _current.Time() >= _current.clip->Length();
}

bool Animated::IsFading() const
{
    return now - _current.startedAt < _fadeSeconds;
}

std::span<const Displacement> Animated::Sample() const
{
    // Shared by all instances to save allocations, so the returned span holds only until the next
    // call of Sample.
    static std::vector<Displacement> current, previous;
    const auto sample = [this](const Playback& playback, std::vector<Displacement>& targets) {
        targets.assign(_animations->Targets().size(), {});
        // Alpha is written to the group as it stands, not relative to rest, so targets begin with
        // the resting alpha in case the clip leaves it out.
        for (const Puppet& puppet : _puppets)
            targets[puppet.target].channels[Displacement::ALPHA] = Vec3(puppet.alpha);
        if (playback.clip)
            playback.clip->Sample(playback.Time(), targets);
    };

    sample(_current, current);
    if (IsFading()) {
        sample(_previous, previous);
        // Falls from 1 to 0 over the fade. IsFading is false for a fade of 0 seconds, so the
        // division never meets one.
        const auto left = static_cast<float>(1 - (now - _current.startedAt) / _fadeSeconds);
        for (size_t target = 0; target < current.size(); ++target) {
            for (int channel = 0; channel < Displacement::CHANNEL_COUNT; ++channel) {
                Vec3& value = current[target].channels[channel];
                Vec3 back = previous[target].channels[channel] - value;
                // Turns the short way round. From 350 to 10 degrees the difference of 340 becomes
                // -20, so the blend starts at -10, which is the same angle as 350.
                if (channel == Displacement::ROTATION)
                    back -= 360.f * glm::round(back / 360.f);
                value += back * left;
            }
        }
    }
    return current;
}

void Animated::PlaceObjects()
{
    using enum Displacement::EChannel;
    if (!_animations || _puppets.empty())
        return;

    const std::span<const Displacement> displacements = Sample();
    for (const Puppet& puppet : _puppets) {
        if (!puppet.object)
            continue;
        const auto& isDriven = _animations->Targets()[puppet.target].isDriven;
        const auto& channels = displacements[puppet.target].channels;
        // Position and rotation go on top of the rest and scale multiplies it. Channels that no
        // clip drives are left alone, so other code may set them.
        if (isDriven[POSITION] && puppet.box)
            puppet.box->SetAnchoredPosition(Vec2(puppet.position + channels[POSITION]));
        else if (isDriven[POSITION])
            puppet.object->SetLocalPosition(puppet.position + channels[POSITION]);
        if (isDriven[ROTATION])
            puppet.object->SetLocalRotation(puppet.rotation * Math::Euler(channels[ROTATION]));
        if (isDriven[SCALE])
            puppet.object->SetLocalScale(puppet.scale * channels[SCALE]);
        if (puppet.group)
            puppet.group->SetAlpha(channels[ALPHA].x);
    }
}

void Animated::WritePose(std::span<PartPose> parts) const
{
    using enum Displacement::EChannel;
    if (!_animations)
        return;

    const std::span<const Displacement> displacements = Sample();
    for (const auto& [target, part] : _parts) {
        const auto& channels = displacements[target].channels;
        // The indices date from Bind, so one beyond the given span is skipped.
        if (part < parts.size())
            parts[part] = {channels[POSITION], Math::Euler(channels[ROTATION]), channels[SCALE]};
    }
}

} // namespace Platform
