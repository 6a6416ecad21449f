/*
 * Loads mixer groups and mixers from content nodes and turns decibel levels into gains. A group
 * holds a handle to its parent, and its gain is the product of the factors from itself up to the
 * root. A mixer sets or reads a level through the first group whose parameter matches. No gain is
 * stored, so a new level reaches descendants the next time theirs is asked for.
 */
#include "platform/audio/Mixer.h"

#include "platform/content/ContentNode.h"

#include <fmt/format.h>

namespace Platform {
namespace {

constexpr float SILENT_DECIBELS = -80;

/// The group of that name in the file that the node was written in.
Handle<MixerGroup> GroupBeside(const ContentNode& node, std::string_view name)
{
    // `Music` written in `audio/Main.yaml` becomes `audio/Main#Music`. Without that ending rfind
    // gives npos, and the whole path is kept.
    const std::string& file = node.FileName();
    return node.WithText(fmt::format("{}#{}", file.substr(0, file.rfind(".yaml")), name)).As<Handle<MixerGroup>>();
}

} // namespace

void MixerGroup::Describe(Type<MixerGroup>& type)
{
    type.Field("parent", &MixerGroup::_parent);
    type.Field("parameter", &MixerGroup::_parameter);
    type.Field("decibels", &MixerGroup::_decibels);
    type.Reader([](MixerGroup& group, const ContentNode& node) {
        ReadMembers(Ref::To(group), node, {"parent"});
        const ContentNode parent = node["parent"];
        if (!parent)
            return;
        const Handle<MixerGroup> found = GroupBeside(parent, parent.Text());
        // Walks up from the new parent before it is stored, because Gain recurses along the same
        // chain and would never end in a ring.
        for (Handle<MixerGroup> above = found; above; above = above->_parent) {
            if (above == &group)
                parent.Fail("a mixer group cannot play through itself");
        }
        group._parent = found;
    });
}

float MixerGroup::Gain() const
{
    // -20 gives 0.1 and 0 gives 1. At -80 or below the factor is exactly 0, which silences the
    // descendants too.
    const float own = _decibels > SILENT_DECIBELS ? std::pow(10.f, _decibels / 20) : 0;
    return _parent ? own * _parent->Gain() : own;
}

void Mixer::Describe(Type<Mixer>& type)
{
    type.Copied(&Mixer::_groups);
    type.Reader([](Mixer& mixer, const ContentNode& file) {
        for (const auto& [name, group] : file.Entries())
            mixer._groups.push_back(GroupBeside(group, name));
    });
}

bool Mixer::SetDecibels(std::string_view parameter, float decibels)
{
    MixerGroup* group = Find(parameter);
    if (group)
        group->_decibels = decibels;
    return group != nullptr;
}

std::optional<float> Mixer::Decibels(std::string_view parameter) const
{
    const MixerGroup* group = Find(parameter);
    return group ? std::optional(group->_decibels) : std::nullopt;
}

MixerGroup* Mixer::Find(std::string_view parameter) const
{
    // An empty name finds nothing, or it would match the groups that declare no parameter.
    const auto found = std::ranges::find_if(_groups, [&](auto& group) { return group->_parameter == parameter; });
    return parameter.empty() || found == _groups.end() ? nullptr : found->Get();
}

} // namespace Platform
