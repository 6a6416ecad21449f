#pragma once

#include "platform/animation/Animated.h"
#include "platform/base/Hash.h"

namespace Platform {

/// A small state machine over clips. Parameters are named by `Hash::OfName`; an unknown one is ignored. A change takes
/// effect in the frame's motion step, which also spends the triggers. It starts afresh when it is enabled.
class Animator : public Animated {
public:
    static void Describe(Type<Animator>& type);

    std::optional<EParameterType> ParameterType(int id);

    void SetFloat(int id, float value);
    void SetInt(int id, int value) { SetFloat(id, static_cast<float>(value)); }
    void SetBool(int id, bool value) { SetFloat(id, value ? 1 : 0); }
    void SetTrigger(int id) { SetFloat(id, 1); }
    float GetFloat(int id);

    /// Empty while it rests.
    std::string_view StateName() const { return _state ? std::string_view(_state->clip.Name()) : ""; }
    /// On its way somewhere: a change is waiting, two states are blending, or a clip that ends has yet to.
    bool IsInTransition() const;

private:
    void Enabled() override;
    void Restart() override;
    void Reconsider() override;

    void Rest();
    std::optional<size_t> FindParameter(int id);
    const AnimationSet::State* TriggeredState(const AnimationSet& animations) const;
    const AnimationSet::State* StandingState(const AnimationSet& animations) const;
    bool IsOpen(const AnimationSet::State& state) const;
    void Enter(const AnimationSet::State* state);

    /// Starts a looping first state somewhere in its clip, so that a shoal does not move as one.
    bool _staggered = true;

    std::vector<AnimationSet::Parameter> _parameters;
    std::vector<float> _values;
    /// The booleans that were set since the last step.
    std::vector<size_t> _raisedFlags;
    const AnimationSet::State* _state = nullptr;
    bool _hasChanged = false;
};

} // namespace Platform
