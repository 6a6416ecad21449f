#pragma once

#include "game/Prelude.h"
#include "platform/render/Camera.h"
#include "platform/ui/Group.h"
#include "platform/ui/Label.h"

namespace Velmor {

/// A pooled amount that appears on the screen over a point of the park, rises and fades.
class MoneyPayment : public Component {
public:
    static constexpr float LIFE_TIME = 1;
    static constexpr float MOVE_SPEED_Y = 60;

    static void Describe(Type<MoneyPayment>& type);

    void Initialise(double amount, Handle<SceneObject> originTrans);
    void ReturnToPool();

private:
    void PlaceOver(Vec3 worldPosition);
    Routine RiseAndFade();

    Handle<Label> _amountText;
    Handle<SceneObject> _container;
    Handle<Group> _canvasGroup;
    Handle<Camera> _camera;
    Routine _corountine;
};

} // namespace Velmor
