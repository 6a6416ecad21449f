/*
 * Plays one fade, move, scale or shake per component. The base picks the moment: its lifecycle
 * hooks go through StartOn to the virtual StartTween, whose overrides first run the base version,
 * then put the target in its start state and hand Play a maker for the tween. Play adds delay,
 * ease and completion, and OnTweenComplete raises _onComplete before it clears the flag that all
 * these components share.
 */
#include "engine/ui/tweens/UITweens.h"

namespace BrellowEngine {

void UITweenBase::Describe(Type<UITweenBase>& type)
{
    type.Field("_start", &UITweenBase::_start);
    type.Field("_delay", &UITweenBase::_delay);
    type.Field("_duration", &UITweenBase::_duration);
    type.Field("_ease", &UITweenBase::_ease);
    type.Field("_onBegin", &UITweenBase::_onBegin);
    type.Field("_onComplete", &UITweenBase::_onComplete);
    type.Field("_rectTransform", &UITweenBase::_rectTransform);
    type.Method("StartTween", &UITweenBase::StartTween);
    type.WrittenAt(&UITweenBase::_writtenAt);
}

void UITweenBase::FindRect()
{
    if (!_rectTransform)
        _rectTransform = GetComponent<Box>();
}

void UITweenBase::StartOn(EStart moment)
{
    // _start holds one moment, so at most one of the three hooks matches; with MANUAL none does,
    // and only a direct StartTween call plays it.
    if (_start == moment)
        StartTween();
}

void UITweenBase::StartTween()
{
    FindRect();
    _isTweening = true;
    // Raised before the overrides set their start state, so a listener that sets the same alpha,
    // position or scale is overruled.
    _onBegin.Raise();
}

void UITweenBase::Play(const std::function<Tween()>& start)
{
    // So that a check refusing the tween can name this component, and the content that wrote it, as its origin.
    struct Restore {
        // Keeps nesting right: if B starts while A is starting, outer holds A, and _starting goes
        // back to A instead of to none.
        Handle<UITweenBase> outer;
        // A destructor, so that _starting is also put back when start() throws.
        ~Restore() { _starting = outer; }
    } restore{std::exchange(_starting, this)};
    const Tween tween = start();
    tween.Delay(_delay).Ease(_ease).OnComplete({this, &UITweenBase::OnTweenComplete});
}

void UITweenBase::OnTweenComplete()
{
    _onComplete.Raise();
    _isTweening = false;
}

void UITweenCanvasGroupFade::Describe(Type<UITweenCanvasGroupFade>& type)
{
    type.Base<UITweenBase>();
    type.Field("_fadeType", &UITweenCanvasGroupFade::_fadeType);
}

void UITweenCanvasGroupFade::Created()
{
    // Fetched before the base call, because with AWAKE that call already runs StartTween, which
    // gives up without a group.
    _canvasGroup = GetComponent<Group>();
    UITweenBase::Created();
}

void UITweenCanvasGroupFade::StartTween()
{
    UITweenBase::StartTween();
    if (!_canvasGroup)
        return;
    // IN runs from 1 - 1 = 0 to 1, OUT from 1 - 0 = 1 to 0.
    const float target = _fadeType == EFadeType::IN ? 1 : 0;
    _canvasGroup->SetInteractable(false);
    // Ends an earlier fade first, so that two never write the same alpha after a restart.
    Tween::KillAll(_canvasGroup);
    _canvasGroup->SetAlpha(1 - target);
    Play([&] { return Tween::Fade(_canvasGroup, target, _duration); });
}

void UITweenCanvasGroupFade::OnTweenComplete()
{
    _canvasGroup->SetInteractable(true);
    UITweenBase::OnTweenComplete();
}

void UITweenMove::Describe(Type<UITweenMove>& type)
{
    type.Base<UITweenBase>();
    type.Field("_startPosition", &UITweenMove::_startPosition);
    type.Field("_endPosition", &UITweenMove::_endPosition);
}

void UITweenMove::StartTween()
{
    UITweenBase::StartTween();
    if (!_rectTransform)
        return;
    // Takes effect at once, so the box waits at _startPosition during any delay.
    _rectTransform->SetAnchoredPosition(_startPosition);
    Play([&] { return Tween::MoveAnchored(_rectTransform, _endPosition, _duration); });
}

void UITweenScale::Describe(Type<UITweenScale>& type)
{
    type.Base<UITweenBase>();
    type.Field("_startScale", &UITweenScale::_startScale);
    type.Field("_endScale", &UITweenScale::_endScale);
}

void UITweenScale::StartTween()
{
    UITweenBase::StartTween();
    if (!_rectTransform)
        return;
    _rectTransform->Owner().SetLocalScale(_startScale);
    Play([&] { return Tween::Scale(&_rectTransform->Owner(), _endScale, _duration); });
}

void UITweenScaleShake::Describe(Type<UITweenScaleShake>& type)
{
    type.Base<UITweenBase>();
    type.Field("_strength", &UITweenScaleShake::_strength);
    type.Field("_vibrato", &UITweenScaleShake::_vibrato);
    type.Field("_randomness", &UITweenScaleShake::_randomness);
    type.Field("_fadeOut", &UITweenScaleShake::_fadeOut);
}

void UITweenScaleShake::Created()
{
    // The resting scale must be read before the base call, which may start the shake at once.
    FindRect();
    if (_rectTransform)
        _originalScale = _rectTransform->Owner().LocalScale();
    UITweenBase::Created();
}

void UITweenScaleShake::StartTween()
{
    UITweenBase::StartTween();
    if (!_rectTransform)
        return;
    // A restart in mid-shake begins from the resting scale, not from a displaced one.
    _rectTransform->Owner().SetLocalScale(_originalScale);
    Play([&] {
        return Tween::ShakeScale(&_rectTransform->Owner(), _duration, Vec3(_strength), _vibrato, _randomness, _fadeOut);
    });
}

} // namespace BrellowEngine
