/*
 * Chooses which state of an animation set plays, from parameters that the game sets. Setting one
 * only stores the value and wakes the animator; the choice is made later in Reconsider, which
 * prefers a triggered state, then a standing one, then the idle state. Enter switches the clip and
 * tells the behaviours. The values run parallel to the parameters copied from the set in Restart.
 */
#include "platform/animation/Animator.h"

#include "platform/base/Random.h"

namespace Platform {

using State = AnimationSet::State;

void Animator::Describe(Type<Animator>& type)
{
    type.Base<Animated>();
    type.Field("staggered", &Animator::_staggered);
}

std::optional<size_t> Animator::FindParameter(int id)
{
    // Called for its effect alone: there is nothing to search until Restart has copied the set's
    // parameters.
    if (_parameters.empty())
        Animations();
    const auto found = std::ranges::find(_parameters, id, &AnimationSet::Parameter::id);
    return found == _parameters.end() ? std::nullopt : std::optional<size_t>(found - _parameters.begin());
}

std::optional<EParameterType> Animator::ParameterType(int id)
{
    const std::optional<size_t> index = FindParameter(id);
    return index ? std::optional(_parameters[*index].type) : std::nullopt;
}

void Animator::SetFloat(int id, float value)
{
    const std::optional<size_t> index = FindParameter(id);
    if (!index || _values[*index] == value)
        return;
    _values[*index] = value;
    // Remembers, once each, the booleans that went up, so that Reconsider can notice one that is
    // lowered again before the step.
    if (value != 0 && _parameters[*index].type == EParameterType::BOOL && !std::ranges::count(_raisedFlags, *index))
        _raisedFlags.push_back(*index);
    _hasChanged = true;
    Wake();
}

float Animator::GetFloat(int id)
{
    const std::optional<size_t> index = FindParameter(id);
    return index ? _values[*index] : 0;
}

bool Animator::IsInTransition() const
{
    // The order matters: CurrentClip is dereferenced only after HasClipEnded has said no.
    return IsActiveAndEnabled() && (_hasChanged || IsFading() || (!HasClipEnded() && !CurrentClip()->IsLooping()));
}

void Animator::Restart()
{
    const Handle<AnimationSet> animations = Animations();
    _parameters.clear();
    if (animations)
        _parameters.assign(animations->Parameters().begin(), animations->Parameters().end());
    _values.assign(_parameters.size(), 0);
    _raisedFlags.clear();
    Rest();
}

// Goes back to the idle state but, unlike Restart, leaves the parameter values as they are.
void Animator::Enabled()
{
    Animated::Enabled();
    _raisedFlags.clear();
    Rest();
}

void Animator::Rest()
{
    const Handle<AnimationSet> animations = Animations();
    _state = animations ? animations->IdleState() : nullptr;
    const AnimationClip* clip = _state ? &_state->clip : nullptr;
    // With a random value of 0.25, a loop of 2 seconds starts 0.5 seconds in. There is no fade,
    // and behaviours are not told.
    Run(clip, 0, _staggered && clip && clip->IsLooping() ? Random::Value() * clip->Length() : 0);
    PlaceObjects();
}

void Animator::Reconsider()
{
    const AnimationSet& animations = *Animations();

    // A flag that was raised and lowered again counts for one step: a popup that is closed as it opens must still hide.
    std::erase_if(_raisedFlags, [this](size_t flag) { return _values[flag] != 0; });
    for (const size_t flag : _raisedFlags)
        _values[flag] = 1;
    const State* triggered = TriggeredState(animations);
    const State* next = triggered ? triggered : StandingState(animations);
    // The flags go back down once the choice is made. Another step is then asked for, as the state
    // chosen with them raised may no longer be wanted.
    for (const size_t flag : _raisedFlags)
        _values[flag] = 0;
    _hasChanged = !_raisedFlags.empty();
    _raisedFlags.clear();
    if (_hasChanged)
        Wake();

    // Triggers are spent whether or not a state answered them, so one that finds no open state
    // does not fire later.
    for (size_t i = 0; i < _parameters.size(); ++i) {
        if (_parameters[i].type == EParameterType::TRIGGER)
            _values[i] = 0;
    }
    // A trigger may start the current state again, while a standing state is entered only when it
    // differs. This comes last, so that parameters set by a behaviour are kept for the next step.
    if (triggered || next != _state)
        Enter(next);
}

const State* Animator::TriggeredState(const AnimationSet& animations) const
{
    for (const State& state : animations.States()) {
        if (state.trigger && _values[*state.trigger] != 0 && IsOpen(state))
            return &state;
    }
    return nullptr;
}

/// The most urgent state that may go on, or be entered without a trigger.
const State* Animator::StandingState(const AnimationSet& animations) const
{
    for (const State& state : animations.States()) {
        // A triggered state goes on only while it is the current one, until its clip ends or for
        // good if it holds. Unconditional states are passed over, or one written early would hide
        // all those after it; they are left to IdleState.
        const bool isWanted = state.trigger ? &state == _state && (state.holds || !HasClipEnded())
                                            : !state.IsUnconditional() && IsOpen(state);
        if (isWanted)
            return &state;
    }
    return animations.IdleState();
}

bool Animator::IsOpen(const State& state) const
{
    // A standing state need not list itself in `from` to go on. A triggered one must, if it has a
    // list, before its trigger can start it again.
    const bool staysIn = &state == _state && !state.trigger;
    const bool isReachable = staysIn || state.from.empty() || std::ranges::count(state.from, StateName()) > 0;
    return isReachable && std::ranges::all_of(state.conditions, [this](auto& test) { return test.Holds(_values); });
}

void Animator::Enter(const State* state)
{
    const State* left = std::exchange(_state, state);
    // Without a new state the pose at rest fades in at the pace of the state left. That one cannot
    // be null here, since Reconsider enters null only from a state.
    Run(state ? &state->clip : nullptr, state ? state->fade : left->fade);
    PlaceObjects();

    const auto tell = [this](const State* about, void (StateBehaviour::*notice)(Animator&)) {
        if (!about)
            return;
        for (const Handle<StateBehaviour>& behaviour : about->behaviours)
            (*behaviour.*notice)(*this);
    };
    // Told after the switch, so StateName already gives the new state, even in StateLeft.
    tell(left, &StateBehaviour::StateLeft);
    tell(state, &StateBehaviour::StateEntered);
}

} // namespace Platform
