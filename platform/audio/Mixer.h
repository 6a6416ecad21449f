#pragma once

#include "platform/scene/Asset.h"

namespace Platform {

/// A fader that sources play through, and that plays through its parent.
class MixerGroup : public Asset {
public:
    static void Describe(Type<MixerGroup>& type);

    /// The factor that it and its ancestors apply together.
    float Gain() const;

private:
    friend class Mixer;

    Handle<MixerGroup> _parent;
    std::string _parameter;
    float _decibels = 0;
};

/// A tree of groups, whose levels are set by the names of their parameters.
class Mixer : public Asset {
public:
    static void Describe(Type<Mixer>& type);

    /// False, and none, for an unknown parameter.
    bool SetDecibels(std::string_view parameter, float decibels);
    std::optional<float> Decibels(std::string_view parameter) const;

private:
    MixerGroup* Find(std::string_view parameter) const;

    std::vector<Handle<MixerGroup>> _groups;
};

} // namespace Platform
