/*
 * Floats one amount over a point of the world. Initialise resets the reused widgets, places the
 * object on the canvas and starts a routine that lifts the container, fades the group and returns
 * the object to the pool. A new start and a return both stop the running routine, so two never
 * move the same container.
 */
#include "game/ui/world/MoneyPayment.h"

#include "engine/ui/screens/ScreenFacade.h"
#include "game/park/pools/ObjectPool.h"
#include "game/ui/screens/WidgetText.h"
#include "platform/base/Text.h"

namespace Velmor {

void MoneyPayment::Describe(Type<MoneyPayment>& type)
{
    type.Field("_amountText", &MoneyPayment::_amountText);
    type.Field("_container", &MoneyPayment::_container);
    type.Field("_canvasGroup", &MoneyPayment::_canvasGroup);
    type.Field("_camera", &MoneyPayment::_camera);
}

void MoneyPayment::Initialise(double amount, Handle<SceneObject> originTrans)
{
    // Nothing has been set up yet at this point, so the object goes straight back.
    if (!Owner().IsActiveInHierarchy())
        return ReturnToPool();
    Widgets::SetText(_amountText, Text::From(amount));
    // The previous use left the container raised and the group faded.
    _container->SetLocalPosition(Vec3(0));
    if (_canvasGroup)
        _canvasGroup->SetAlpha(1);
    PlaceOver(originTrans->Position());
    _corountine.Stop();
    _corountine = StartRoutine(RiseAndFade());
}

void MoneyPayment::PlaceOver(Vec3 worldPosition)
{
    if (!_camera)
        _camera = Camera::Main();
    const Handle<ScreenFacade> screens = Facades<ScreenFacade>::Instance();
    if (Vec3 point;
        _camera && screens && screens->ScreenToCanvasWorldPoint(Vec2(_camera->WorldToScreen(worldPosition)), point))
        Owner().SetPosition(point);
}

Routine MoneyPayment::RiseAndFade()
{
    for (float age = 0; age < LIFE_TIME; age += Clock::DeltaTime()) {
        _container->SetLocalPosition(_container->LocalPosition() + Vec3(0, MOVE_SPEED_Y * Clock::DeltaTime(), 0));
        co_await NextFrame();
    }
    // Each step scales the alpha already lowered, so the fade speeds up: with steps of 0.25 it
    // goes 0.75, 0.375, 0.09, 0.
    for (float fadeTime = 0; _canvasGroup && fadeTime < 1;) {
        fadeTime += Clock::DeltaTime();
        _canvasGroup->SetAlpha(Math::Lerp(_canvasGroup->Alpha(), 0.f, fadeTime));
        co_await NextFrame();
    }
    ReturnToPool();
}

void MoneyPayment::ReturnToPool()
{
    _corountine.Stop();
    ObjectPool::ReturnToPool(&Owner());
}

} // namespace Velmor
