#pragma once

#include "engine/core/Prelude.h"

namespace BrellowEngine {

/// Answers the events in the clips of the characters who feed the animals.
class AnimationEvents : public Component {
public:
    static void Describe(Type<AnimationEvents>& type);

    void ThrowFood() { Owner().CallMethodUpwards("PlayFeedingPfx"); }
    void RemoveTrawler() {}
};

} // namespace BrellowEngine
