#pragma once

#include "engine/core/Prelude.h"
#include "engine/core/math/Easing.h"

namespace BrellowEngine {

/// Pops its object's scale out and back on request. It writes that scale in every frame, popping or not.
class ScalePopper : public Component {
public:
    static void Describe(Type<ScalePopper>& type);

    /// One pop, by a popper that is removed afterwards.
    static void Pop(Handle<SceneObject> obj, float popScale = 2, float popTime = 0, float unpopTime = 0.2f,
                    Easing::EaseType popEasing = Easing::EaseType::EaseInSine,
                    Easing::EaseType unpopEasing = Easing::EaseType::EaseInSine, Callback<> onEndPop = {});

    /// Starts a pop under way afresh.
    void TriggerPop(Callback<> onEnd = {});

private:
    void Created() override { _baseScale = Owner().LocalScale(); }
    void Tick() override;
    void TriggerPopFromContent() { TriggerPop(); }
    float AdvancePop();

    float _popScale = 2;
    float _popTime = 0;
    float _unpopTime = 0.2f;
    Easing::EaseType _popEasing = Easing::EaseType::EaseInSine;
    Easing::EaseType _unpopEasing = Easing::EaseType::EaseInSine;
    Vec3 _baseScale{1, 1, 1};
    float _currentScale = 1;
    float _popClock = 0;
    bool _isPopping = false;
    Event<> _onNextPopEnd;
};

} // namespace BrellowEngine
