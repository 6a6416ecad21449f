/*
 * Moves a squid along its heading at a speed drawn at random when it is initialised. Enabled leads
 * to Initialise, at once or when the area is ready, and Tick stays idle until that has run.
 */
#include "game/park/creatures/SquidInScene.h"

#include "game/park/areas/Area.h"
#include "game/park/creatures/Steering.h"
#include "platform/base/Random.h"
#include "platform/render/Drawable.h"

namespace Velmor {
namespace {

constexpr float CHANGE_GOAL_TARGET_MIN = 2;
constexpr float CHANGE_GOAL_TARGET_MAX = 4;

} // namespace

void SquidInScene::Describe(Type<SquidInScene>& type)
{
    type.Field("_moveSpeedMin", &SquidInScene::_moveSpeedMin);
    type.Field("_moveSpeedMax", &SquidInScene::_moveSpeedMax);
    type.Field("_color", &SquidInScene::_color);
    type.Field("_glowColor", &SquidInScene::_glowColor);
    type.Field("_renderer", &SquidInScene::_renderer);
    type.Field("_swimLimits", &SquidInScene::_swimLimits);
    type.Field("_positionTarget", &SquidInScene::_positionTarget);
}

void SquidInScene::Enabled()
{
    const Handle<Area> area = GetComponentInParents<Area>();
    if (!area)
        return;
    // Waiting for the event on an area that is already initialised could leave the squid idle, so
    // that case is handled directly.
    if (area->_pIsInitialised())
        Initialise();
    else
        area->_OnInitialised.AddOnce(this, &SquidInScene::Initialise);
}

void SquidInScene::Initialise()
{
    if (_renderer) {
        // Starts from the overrides already in place, so that setting the two colours keeps the
        // others.
        MaterialValues colours = _renderer->Overrides();
        colours.SetColor(Material::BASE_COLOR, _color);
        colours.SetColor(Material::EMISSION_COLOR, _glowColor);
        _renderer->SetOverrides(std::move(colours));
    }
    _speed = Random::Range(_moveSpeedMin, _moveSpeedMax);
    SetNewPositionTarget();
    _isInitialised = true;
}

void SquidInScene::SetNewPositionTarget()
{
    _timer = Random::Range(CHANGE_GOAL_TARGET_MIN, CHANGE_GOAL_TARGET_MAX);
}

void SquidInScene::Tick()
{
    if (!_isInitialised)
        return;
    Steering::MoveForward(Owner(), _speed);
    // The upper move speed doubles as the turn rate: at 5 and 60 frames a second, 5/60 = 0.083 of
    // the remaining turn each frame.
    if (!_swimLimits.Contains(Owner().Position()))
        Steering::TurnTowards(Owner(), _positionTarget, _moveSpeedMax);
    _timer -= Clock::DeltaTime();
    if (_timer <= 0)
        SetNewPositionTarget();
}

} // namespace Velmor
