/*
 * Shows, hides and turns the gull's figure by tweening its own scene object. Scale doubles as the
 * state: zero means hidden, one means fully shown, and anything between means a tween was under
 * way.
 */
#include "game/park/gull/Gully.h"

#include "platform/render/Drawable.h"

namespace Velmor {

namespace {

constexpr float POP_SECONDS = 0.25f;
constexpr float TURN_SECONDS = 0.5f;

} // namespace

void Gully::Describe(Type<Gully>& type)
{
    type.Field("_rotation", &Gully::_rotation);
    type.Field("_meshRenderer", &Gully::_meshRenderer);
    type.Field("_matDefaultGully", &Gully::_matDefaultGully);
    type.Field("_matGoldenGully", &Gully::_matGoldenGully);
    type.Field("_goParticleSys", &Gully::_goParticleSys);
}

void Gully::Show(bool golden)
{
    Owner().SetActive(true);
    // A hide still running must end here, or its completion would switch the object off again.
    Tween::KillAll(&Owner());
    if (Owner().LocalScale() == Math::Zero)
        Tween::Scale(&Owner(), Math::One, POP_SECONDS);
    else
        Owner().SetLocalScale(Math::One);

    // The look is touched only when it differs from the last one.
    if (std::exchange(_isGolden, golden) == golden)
        return;
    if (_meshRenderer)
        _meshRenderer->SetMaterial(golden ? _matGoldenGully : _matDefaultGully);
    if (_goParticleSys)
        _goParticleSys->SetActive(golden);
}

// Only a gull at full size shrinks away; one caught halfway vanishes at once.
void Gully::Hide()
{
    Tween::KillAll(&Owner());
    if (Owner().LocalScale() == Math::One) {
        Tween::Scale(&Owner(), Math::Zero, POP_SECONDS).OnComplete({this, [this] { Owner().SetActive(false); }});
    } else {
        Owner().SetLocalScale(Math::Zero);
        Owner().SetActive(false);
    }
}

void Gully::Turn(bool isLeft)
{
    _turn.Kill();
    _turn = Tween::RotateLocal(&Owner(), Math::Euler(isLeft ? _rotation : -_rotation), TURN_SECONDS);
}

} // namespace Velmor
