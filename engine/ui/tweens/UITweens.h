#pragma once

#include "engine/core/Prelude.h"
#include "platform/animation/Tween.h"
#include "platform/ui/Box.h"
#include "platform/ui/Group.h"

namespace BrellowEngine {

/// Plays one tween on a UI element, by itself at the chosen moment or when asked.
class UITweenBase : public Component {
public:
    enum class EStart { ENABLE, AWAKE, START, MANUAL };

    static void Describe(Type<UITweenBase>& type);

    /// Set when any of these starts, and cleared when any ends.
    static bool _pIsTweening() { return _isTweening; }

    virtual void StartTween();

    /// The one whose tween is starting, while it starts; none otherwise.
    static Handle<UITweenBase> _pStarting() { return _starting; }
    /// Where content wrote it, as "screens/day.yaml:12"; empty for one that code added.
    const std::string& WrittenAt() const { return _writtenAt; }

    Listeners<> _onBegin;
    Listeners<> _onComplete;

protected:
    void Created() override { StartOn(EStart::AWAKE); }
    void Enabled() override { StartOn(EStart::ENABLE); }
    void Started() override { StartOn(EStart::START); }

    void FindRect();
    /// Starts the tween that `start` makes, as this component's: with its delay, ease and completion.
    void Play(const std::function<Tween()>& start);
    virtual void OnTweenComplete();

    float _duration = 0;
    /// The box on its own object unless another is named.
    Handle<Box> _rectTransform;

private:
    void StartOn(EStart moment);

    inline static bool _isTweening = false;
    inline static Handle<UITweenBase> _starting;
    std::string _writtenAt;
    EStart _start = EStart::ENABLE;
    float _delay = 0;
    EEase _ease = EEase::OUT_QUAD;
};

/// The group takes no input while it fades.
class UITweenCanvasGroupFade : public UITweenBase {
public:
    enum class EFadeType { IN, OUT };

    static void Describe(Type<UITweenCanvasGroupFade>& type);

    void StartTween() override;

private:
    void Created() override;
    void Disabled() override { Tween::KillAll(_canvasGroup); }
    void OnTweenComplete() override;

    EFadeType _fadeType = EFadeType::IN;
    Handle<Group> _canvasGroup;
};

class UITweenMove : public UITweenBase {
public:
    static void Describe(Type<UITweenMove>& type);

    void StartTween() override;

private:
    Vec2 _startPosition;
    Vec2 _endPosition;
};

class UITweenScale : public UITweenBase {
public:
    static void Describe(Type<UITweenScale>& type);

    void StartTween() override;

private:
    Vec3 _startScale;
    Vec3 _endScale{1, 1, 1};
};

class UITweenScaleShake : public UITweenBase {
public:
    static void Describe(Type<UITweenScaleShake>& type);

    void StartTween() override;

private:
    void Created() override;

    float _strength = 1;
    int _vibrato = 10;
    float _randomness = 90;
    bool _fadeOut = true;
    Vec3 _originalScale{1, 1, 1};
};

} // namespace BrellowEngine
