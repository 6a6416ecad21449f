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

/// Named clips, and the states by which an animator chooses among them.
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
        std::string name;
        /// None leaves everything at rest.
        const AnimationClip* clip = nullptr;
        float speed = 1;
        /// Seconds over which the pose blends into this state.
        float fade = 0;
        std::optional<size_t> trigger;
        std::vector<Condition> conditions;
        /// The states that it can be entered from; any when empty.
        std::vector<size_t> from;
        /// A triggered state that stays on its last frame.
        bool holds = false;
        std::vector<Handle<StateBehaviour>> behaviours;
    };

    static void Describe(Type<AnimationSet>& type);

    /// The clips and states in a model's file; none when it has no clips.
    static Handle<AnimationSet> Of(Handle<ModelAsset> model);

    const AnimationClip* FindClip(std::string_view name) const;
    std::span<const AnimationClip> Clips() const { return _clips; }
    std::span<const ClipTarget> Targets() const { return _targets; }
    std::span<const Parameter> Parameters() const { return _parameters; }
    /// The most urgent first. An animator starts in the last.
    std::span<const State> States() const { return _states; }

private:
    void Read(const ContentNode& clips, const ContentNode& states);
    State ReadState(const std::string& name, const ContentNode& node, const ContentNode& states);
    Condition ReadCondition(const ContentNode& node);
    size_t Declare(std::string_view name, EParameterType type, const ContentNode& place);

    std::vector<AnimationClip> _clips;
    std::vector<ClipTarget> _targets;
    std::vector<Parameter> _parameters;
    std::vector<State> _states;
};

} // namespace Platform
