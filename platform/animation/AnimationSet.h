#pragma once

#include "platform/animation/AnimationClip.h"
#include "platform/scene/Asset.h"

namespace Platform {

class Animator;
class ModelAsset;

enum class EParameterType { FLOAT, INT, BOOL, TRIGGER };

/// Code that content attaches to a state of an animator.
class StateBehaviour : public Asset {
public:
    static void Describe(Type<StateBehaviour>&) {}

    virtual void StateEntered(Animator&) {}
    virtual void StateLeft(Animator&) {}
};

/// Named clips. To an animator each is also a state, and says when it is to be played.
class AnimationSet : public Asset {
public:
    struct Parameter {
        int id; ///< `Hash::OfName` of its name.
        EParameterType type;
    };

    struct Condition {
        enum class ETest { EQUAL, UNEQUAL, ABOVE, BELOW };

        bool Holds(std::span<const float> values) const;

        size_t parameter;
        ETest test;
        float operand;
    };

    struct State {
        bool IsUnconditional() const { return !trigger && conditions.empty() && from.empty(); }

        AnimationClip clip;
        /// Seconds over which the pose blends into this state.
        float fade = 0;
        std::optional<size_t> trigger;
        std::vector<Condition> conditions;
        /// The states that it can be entered from; any when empty.
        std::vector<std::string> from;
        /// A triggered state that stays on its last frame.
        bool holds = false;
        std::vector<Handle<StateBehaviour>> behaviours;
    };

    static void Describe(Type<AnimationSet>& type);

    /// The clips in a model's file; none when it has no clips.
    static Handle<AnimationSet> Of(Handle<ModelAsset> model);

    const AnimationClip* FindClip(std::string_view name) const;
    std::span<const ClipTarget> Targets() const { return _targets; }
    std::span<const Parameter> Parameters() const { return _parameters; }
    /// In the order written, which is the most urgent first.
    std::span<const State> States() const { return _states; }
    /// The first state without conditions: where an animator starts, and returns to. None is the pose at rest.
    const State* IdleState() const;

private:
    void Read(const ContentNode& clips);
    State ReadState(const std::string& name, const ContentNode& node, const ContentNode& clips);
    Condition ReadCondition(const ContentNode& node);
    size_t Declare(std::string_view name, EParameterType type, const ContentNode& place);

    std::vector<ClipTarget> _targets;
    std::vector<Parameter> _parameters;
    std::vector<State> _states;
};

} // namespace Platform
