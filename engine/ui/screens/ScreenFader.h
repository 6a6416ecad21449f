#pragma once

#include "engine/core/Prelude.h"
#include "platform/ui/Group.h"

namespace BrellowEngine {

/// Fades the group on its object, evenly over a second.
class ScreenFader : public Component {
public:
    enum class EFadeState { NULL_, IN, OUT };

    static constexpr float DURATION = 1;

    /// Replaces a fade under way, whose callback then never runs.
    void BeginFade(EFadeState state, Callback<> onComplete = {});
    bool _pIsFading() const { return _corountine.IsRunning(); }

private:
    Routine FadeRoutine(EFadeState state, Callback<> onComplete);

    Handle<Group> _canvasGroup;
    Routine _corountine;
};

} // namespace BrellowEngine
