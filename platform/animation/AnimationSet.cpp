/*
 * Turns a content node of named clips into the states that an animator chooses from. Read makes
 * one state of each entry, in the order written, and that order is also the order of urgency.
 * While a state is read, its trigger and conditions declare their parameters as they turn up, and
 * keep only an index into the shared list. A model's own clips go the same way through Of, which
 * keeps one set for each model.
 */
#include "platform/animation/AnimationSet.h"

#include "platform/base/Hash.h"
#include "platform/content/ContentNode.h"
#include "platform/render/ModelAsset.h"

#include <fmt/format.h>

#include <sstream>
#include <unordered_map>

namespace Platform {
namespace {

// Handed to the clip as keys that are not its own, so a new key that ReadState looks up belongs
// here too.
constexpr std::string_view STATE_KEYS[] = {"when", "on", "from", "hold", "fade", "behaviours"};
constexpr float LOOP_FADE_SECONDS = 0.15f;

} // namespace

bool AnimationSet::Condition::Holds(std::span<const float> values) const
{
    // `values` must run parallel to the set's parameters, as `parameter` is an index into them.
    const float value = values[parameter];
    switch (test) {
    case ETest::EQUAL: return value == operand;
    case ETest::UNEQUAL: return value != operand;
    case ETest::ABOVE: return value > operand;
    case ETest::BELOW: return value < operand;
    }
    return false;
}

void AnimationSet::Describe(Type<AnimationSet>& type)
{
    // The clips may stand under a "clips" key, or be the entries of the node itself.
    type.Reader([](AnimationSet& set, const ContentNode& node) { set.Read(node["clips"] ? node["clips"] : node); });
}

Handle<AnimationSet> AnimationSet::Of(Handle<ModelAsset> model)
{
    if (!model || !model->Clips())
        return {};
    static std::unordered_map<Handle<ModelAsset>, Handle<AnimationSet>> byModel;
    // A reference into the map, so that filling it below also stores the set for the next caller
    // with this model.
    Handle<AnimationSet>& known = byModel[model];
    if (!known) {
        Owned<AnimationSet> set = Create<AnimationSet>();
        set->SetName(model->Name());
        set->Read(model->Clips());
        known = set.Release();
    }
    return known;
}

const AnimationClip* AnimationSet::FindClip(std::string_view name) const
{
    const auto found = std::ranges::find(_states, name, [](const State& state) -> auto& { return state.clip.Name(); });
    return found == _states.end() ? nullptr : &found->clip;
}

const AnimationSet::State* AnimationSet::IdleState() const
{
    const auto found = std::ranges::find_if(_states, &State::IsUnconditional);
    return found == _states.end() ? nullptr : &*found;
}

void AnimationSet::Read(const ContentNode& clips)
{
    for (const auto& [name, node] : clips.Entries())
        _states.push_back(ReadState(name, node, clips));
}

AnimationSet::State AnimationSet::ReadState(const std::string& name, const ContentNode& node, const ContentNode& clips)
{
    State state{AnimationClip(name, node, STATE_KEYS, _targets)};
    // A looping or triggered clip blends in over 0.15 seconds unless "fade" says otherwise; a
    // plain one that ends starts at once.
    state.fade = node["fade"].Or(state.clip.IsLooping() || node["on"] ? LOOP_FADE_SECONDS : 0);
    state.holds = node["hold"].Or(false);
    if (const ContentNode trigger = node["on"])
        state.trigger = Declare(trigger.Text(), EParameterType::TRIGGER, trigger);
    for (const std::string& condition : node["when"].Or(std::vector<std::string>()))
        state.conditions.push_back(ReadCondition(node["when"].WithText(condition)));
    state.from = node["from"].Or(state.from);
    for (const std::string& origin : state.from) {
        // Looked up in the content, not in `_states`, because an origin may be written further
        // down and not be read yet.
        if (!clips[origin])
            node.Fail(fmt::format("there is no clip '{}'", origin));
    }
    state.behaviours = node["behaviours"].Or(state.behaviours);
    return state;
}

AnimationSet::Condition AnimationSet::ReadCondition(const ContentNode& node)
{
    using enum Condition::ETest;
    std::istringstream text(node.Text());
    const std::vector<std::string> words{std::istream_iterator<std::string>(text), {}};

    // A lone name is true for anything but 0, and "not" before it asks for exactly 0.
    if (words.size() == 1)
        return {Declare(words[0], EParameterType::BOOL, node), UNEQUAL, 0};
    if (words.size() == 2 && words[0] == "not")
        return {Declare(words[1], EParameterType::BOOL, node), EQUAL, 0};

    constexpr std::pair<std::string_view, Condition::ETest> TESTS[] = {
        {"==", EQUAL}, {"!=", UNEQUAL}, {">", ABOVE}, {"<", BELOW}};
    for (const auto& [sign, test] : TESTS) {
        if (words.size() == 3 && words[1] == sign) {
            // The sign decides the type: 'Speed > 1' declares Speed as a FLOAT, 'Gear == 2'
            // declares Gear as an INT.
            const EParameterType type = test == ABOVE || test == BELOW ? EParameterType::FLOAT : EParameterType::INT;
            return {Declare(words[0], type, node), test, node.WithText(words[2]).As<float>()};
        }
    }
    node.Fail(fmt::format("'{}' is not a condition such as 'IsWalking', 'not IsWalking' or 'Speed > 1'", node.Text()));
}

// Finds or adds a parameter and answers its index, which stays valid because parameters are only
// ever appended. FLOAT and INT may be mixed, and the first use settles the type: 'Speed == 0' and
// then 'Speed > 1' leaves an INT. Other mixtures fail.
size_t AnimationSet::Declare(std::string_view name, EParameterType type, const ContentNode& place)
{
    const int id = Hash::OfName(name);
    const size_t index = std::ranges::find(_parameters, id, &Parameter::id) - _parameters.begin();
    if (index == _parameters.size())
        _parameters.push_back({id, type});

    const auto isNumber = [](EParameterType kind) {
        return kind == EParameterType::FLOAT || kind == EParameterType::INT;
    };
    const EParameterType known = _parameters[index].type;
    if (known != type && !(isNumber(known) && isNumber(type)))
        place.Fail(fmt::format("'{}' is used both as {} and as {}", name, EnumName(known), EnumName(type)));
    return index;
}

} // namespace Platform
