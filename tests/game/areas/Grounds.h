/*
 * Makes the setup that area tests start their parks from, as scene text with the test's own areas
 * added at the end. The helpers after it quieten such a park, send a visitor to an area or ask
 * whether anyone is there.
 */
#pragma once

#include "engine/lifecycle/time/TimedEventController.h"
#include "game/park/areas/Area.h"
#include "game/park/pools/ObjectPool.h"
#include "game/park/visitors/Character.h"
#include "game/park/visitors/VisitorSpawner.h"
#include "tests/game/hub/SmallPark.h"

/// A small park with walkable ground, visitors to take from the pool and an exit, around these areas. Its visit order
/// is FIRST, SECOND, THIRD.
inline SmallParkSetup Grounds(const std::string& areas)
{
    // The scenery below refers to both templates by name, so a name changed here has to change
    // there too.
    const auto prepare = [] {
        BrellowEngine::TimedEventController::EnsureInstance();
        Platform::Types::Register<Velmor::ParkData::ParkInfo>();
        Platform::Resources::Override("ParkInfo._areaVisitOrder=[{ID: FIRST}, {ID: SECOND}, {ID: THIRD}]");
        Platform::ContentPack::Provide("templates/test_visitor.yaml", R"(
Character:
Animator: {clips: {run: {when: IsRunning, length: 1, loop: true}, walk: {when: IsWalking, length: 1, loop: true}, idle: {length: 1, loop: true}}}
)");
        Platform::ContentPack::Provide("templates/test_bus.yaml", "name: Bus\ntag: Bus");
    };
    // The areas are joined on as further children of Zone, so their text must be list items
    // indented by four spaces, like Exit. An empty string leaves Exit alone there.
    return {.prepare = prepare, .scenery = R"(
- {name: Ground, NavMesh: , NavShape: {size: [80, 80]}}
- name: Pools
  ObjectPool: {_visitorPool: .}
  PrefabPool: {_prefabs: [{_prefab: templates/test_visitor, _count: 200}]}
- name: Spawner
  VisitorSpawner: {_spawnPoint: ., _pathIn: In, _pathOut: Out, _vehicleData: [[40, [templates/test_bus]]]}
  children:
    - {name: In, Path: {points: [[-60, 0, 0], [0, 0, 0]]}}
    - {name: Out, Path: {points: [[0, 0, 0], [60, 0, 0]]}}
- name: Zone
  Zone: {_data: {ID: ZONE}}
  children:
    - {name: Exit, tag: Exit, position: [0, 0, -30], Area: {_data: {ID: EXIT}, _enterPoints: .}}
)" + areas};
}

/// Without the day's own visitors and events.
class QuietPark : public SmallPark {
public:
    explicit QuietPark(const std::string& areas) : SmallPark(Grounds(areas))
    {
        // The base class has already built the park. The spawner's routines are stopped before the
        // visitors go back, or they could send out more.
        Velmor::ParkManager::PauseTime();
        Velmor::VisitorSpawner::_pInstance()->StopAllRoutines();
        Velmor::ObjectPool::ReturnAllVisitorsToPool();
    }
};

/// A visitor who sets off for that area.
inline Platform::Handle<Velmor::Character> SendVisitorTo(std::string_view areaId)
{
    using namespace Velmor;
    const Handle<VisitorSpawner> spawner = VisitorSpawner::_pInstance();
    // Taken straight from the pool, so this works even after QuietPark has stopped the spawner.
    const Handle<Character> visitor = spawner->GetCharacterFromPool(&spawner->Owner());
    visitor->StartBehaviour(EBehaviour::WALK_TO_AREA, {.area = ParkManager::GetArea(areaId)});
    return visitor;
}

inline bool IsParkEmpty()
{
    return Velmor::ParkManager::_pCharacterLookup().empty();
}
