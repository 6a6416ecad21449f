/*
 * Feeds pooled visitors into the park and runs one vehicle at a time along a path in and a path
 * out. Visitors come either one by one at the spawn point, sent to the first area, or all at once
 * at the doors of given areas. The vehicle is chosen by the visitors per hour, then driven in by
 * TrySpawnVehicle or set down at the entrance by ParkVehicleAtEntrance. Both ways end in
 * LeaveAfter, and the vehicle is destroyed at the end of the path out. The vehicle handle is
 * shared by the whole class, so a run must be stopped before the vehicle is replaced.
 */
#include "game/park/visitors/VisitorSpawner.h"

#include "engine/core/collections/CollectionExtensions.h"
#include "game/park/areas/Area.h"
#include "game/park/data/GameData.h"
#include "game/park/hub/ParkManager.h"
#include "game/park/pools/ObjectPool.h"
#include "game/park/visitors/Character.h"
#include "platform/animation/Path.h"
#include "platform/animation/Tween.h"
#include "platform/base/Random.h"
#include "platform/navigation/NavMesh.h"
#include "platform/scene/Scenes.h"

namespace Velmor {
namespace {

// Seconds between two visitors: an hour's 100 visitors take about 35 seconds to come in.
constexpr double SPAWN_INTERVAL = 0.35;
constexpr float SPAWN_SPREAD = 2;
constexpr float SPAWN_MESH_REACH = 5;
constexpr float RESTORE_MESH_REACH = 500;

constexpr int SPAWN_VEHICLE_MINS = 45;
constexpr float VEHICLE_SLOW_DOWN_DIST = 15;
constexpr float VEHICLE_SLOW_DOWN_RATE = 0.75f;
constexpr float VEHICLE_MIN_SPEED = 5;
constexpr float VEHICLE_ROT_SPEED = 20;
constexpr float VEHICLE_DROP_OFF_WAIT_TIME = 5;
constexpr float VEHICLE_WAIT_TIME_AFTER_LOAD = 8;

} // namespace

void VisitorSpawner::VechicleData::Describe(Type<VechicleData>& type)
{
    type.Field("_maxNumVisitors", &VechicleData::_maxNumVisitors);
    type.Field("_vehicles", &VechicleData::_vehicles);
}

void VisitorSpawner::Describe(Type<VisitorSpawner>& type)
{
    type.Base<InitialisationObject>();
    type.Field("_spawnVehicles", &VisitorSpawner::_spawnVehicles);
    type.Field("_vehicleSpeed", &VisitorSpawner::_vehicleSpeed);
    type.Field("_spawnPoint", &VisitorSpawner::_spawnPoint);
    type.Field("_pathIn", &VisitorSpawner::_pathIn);
    type.Field("_pathOut", &VisitorSpawner::_pathOut);
    type.Field("_vehicleData", &VisitorSpawner::_vehicleData);
}

Handle<VisitorSpawner> VisitorSpawner::_pInstance()
{
    // A search that finds nothing is repeated on the next call, so a spawner that appears later is
    // still found.
    if (!_instance)
        _instance = Scenes::FindComponent<VisitorSpawner>();
    return _instance;
}

void VisitorSpawner::Created()
{
    InitialisationObject::Created();
    if (!_instance)
        _instance = this;
}

void VisitorSpawner::startInitialising()
{
    _currentState = InitialisationState::INITIALISING;
    // Strictly later than the minute at which TrySpawnVehicle acts: at 50 a vehicle is already
    // waiting, while at 45 the arrival is left to TrySpawnVehicle.
    if (ParkManager::GetMinutes() > SPAWN_VEHICLE_MINS && ParkManager::_pState() == EParkState::OPEN)
        ParkVehicleAtEntrance(VEHICLE_WAIT_TIME_AFTER_LOAD);
    _currentState = InitialisationState::FINISHED;
}

void VisitorSpawner::SpawnVisitorsAtEntrance()
{
    if (const Handle<VisitorSpawner> spawner = _pInstance(); spawner && GameData::_pGlobalData())
        spawner->StartRoutine(spawner->SpawnVisitorsRoutine());
}

Routine VisitorSpawner::SpawnVisitorsRoutine()
{
    // The count is read once, so a change during the routine does not affect this batch. Zero lets
    // nobody in.
    for (int left = ParkManager::GetVisitorsPerHour(); left > 0; --left) {
        SpawnVisitor();
        co_await Seconds(SPAWN_INTERVAL);
    }
}

void VisitorSpawner::SpawnVisitor()
{
    if (!_visitorFirstArea)
        _visitorFirstArea = ParkManager::GetVisitAreaAtIndex(0);
    if (const Handle<Character> visitor = GetCharacterFromPool(_spawnPoint)) {
        // The area is set before the behaviour starts, so that whatever the behaviour calls finds
        // the visitor in it.
        visitor->_pArea(_visitorFirstArea);
        visitor->StartBehaviour(EBehaviour::WALK_TO_AREA, {.area = _visitorFirstArea});
    }
}

Handle<Character> VisitorSpawner::GetCharacterFromPool(Handle<SceneObject> spawnPoint)
{
    const Handle<SceneObject> visitor = ObjectPool::GetVisitor();
    if (!visitor)
        return {};

    // The spread is a sphere of radius 2, so it moves the visitor up or down as well; the mesh
    // lookup below brings it back to the ground. If no mesh is within reach, the scattered
    // position stays.
    if (spawnPoint)
        visitor->SetPositionAndRotation(spawnPoint->Position() + Random::InsideUnitSphere() * SPAWN_SPREAD,
                                        spawnPoint->Rotation());
    if (const std::optional<Vec3> ground = NavMesh::Nearest(visitor->Position(), SPAWN_MESH_REACH))
        visitor->SetPosition(*ground);
    return visitor->GetComponent<Character>();
}

void VisitorSpawner::SpawnRandomAmountOfVisitorsInPark(const std::vector<Handle<Area>>& areas, int numVisitors)
{
    // This counts attempts: one without an area, a door, ground or a pooled visitor is skipped, so
    // fewer may appear.
    for (int i = 0; i < numVisitors; ++i) {
        const Handle<Area> area = CollectionExtensions::GetRandom(areas);
        const Handle<SceneObject> door = area ? area->GetClosestEnterPoint(Math::Zero) : nullptr;
        const std::optional<Vec3> ground =
            door ? NavMesh::Nearest(door->Position(), RESTORE_MESH_REACH, WALKABLE_NAV_AREA) : std::nullopt;
        // The pool is asked only once there is ground, so no visitor is taken out that could not
        // be placed.
        const Handle<SceneObject> object = ground ? ObjectPool::GetVisitor() : nullptr;
        if (!object)
            continue;

        object->SetPosition(*ground);
        // No behaviour is started here. The short walk to the door ends in the area's
        // OnCharacterEnter, which takes over.
        if (const Handle<Character> visitor = object->GetComponent<Character>())
            visitor->WalkInto(area, area->GetClosestEnterPoint(*ground)->Position());
    }
}

void VisitorSpawner::TrySpawnVehicle(int minute)
{
    const Handle<VisitorSpawner> spawner = minute == SPAWN_VEHICLE_MINS ? _pInstance() : nullptr;
    if (!spawner)
        return;
    spawner->SpawnVehicle();
    spawner->StartVehicleRun(spawner->DriveInAndOut());
}

void VisitorSpawner::SpawnVehicleAtParkEntrance(float waitTime)
{
    if (const Handle<VisitorSpawner> spawner = _pInstance())
        spawner->ParkVehicleAtEntrance(waitTime);
}

void VisitorSpawner::ParkVehicleAtEntrance(float waitTime)
{
    SpawnVehicle();
    if (!_spawnVehicles || !_vehicle || !_pathIn || !_pathOut)
        return;
    // The full length of the path in is its end, where a vehicle that had driven in would stand.
    const auto [position, rotation] = GetPathPositionAndRotation(*_pathIn, _pathIn->Length());
    _vehicle->SetPositionAndRotation(position, rotation);
    StartVehicleRun(LeaveAfter(waitTime));
}

void VisitorSpawner::SpawnVehicle()
{
    if (!_spawnVehicles || !GameData::_pGlobalData())
        return;
    const int visitorsPerHour = ParkManager::GetVisitorsPerHour();
    // Takes the first entry that is large enough, so the entries should run from small to large:
    // with 50, 100 and 200, 80 visitors an hour get the vehicles of 100. Above the last limit no
    // vehicle comes.
    const auto entry = std::ranges::find_if(
        _vehicleData, [&](const VechicleData& data) { return data._maxNumVisitors >= visitorsPerHour; });
    if (entry == _vehicleData.end() || entry->_vehicles.empty())
        return;

    // The old run reads the shared handle every frame, so if it went on it would steer the new
    // vehicle. Stopping and removing wait until a replacement is certain.
    _vehicleRun.Stop();
    RemoveVehicle();
    _vehicle = Instantiate(Random::Pick(entry->_vehicles));
    Tween::PunchScale(_vehicle, {0, 0.1f, 0}, 0.25f).Loops(Tween::FOREVER, ELoop::YOYO);
}

void VisitorSpawner::RemoveVehicle()
{
    // The bobbing loops forever, so it has to be ended before its target is destroyed.
    Tween::KillAll(_vehicle);
    Destroy(std::exchange(_vehicle, {}));
}

void VisitorSpawner::StartVehicleRun(Routine run)
{
    _vehicleRun.Stop();
    _vehicleRun = StartRoutine(std::move(run));
}

Routine VisitorSpawner::DriveInAndOut()
{
    co_await MoveVehicle(_pathIn);
    co_await LeaveAfter(VEHICLE_DROP_OFF_WAIT_TIME);
}

Routine VisitorSpawner::LeaveAfter(float waitTime)
{
    co_await Seconds(waitTime);
    co_await MoveVehicle(_pathOut);
}

Routine VisitorSpawner::MoveVehicle(Handle<Path> path)
{
    if (!_vehicle || !path)
        co_return;

    // The vehicle is tested again after each frame's wait, as it may have been removed meanwhile.
    for (float distance = 0; _vehicle && distance < path->Length();) {
        const float deltaTime = Clock::DeltaTime();
        // A share of the top speed per second, so the vehicle goes from standstill to full speed
        // in one second, whatever the top speed.
        const float speedChange = deltaTime * _vehicleSpeed;
        // Only the way in brakes. From 25 it loses 18.75 per second over the last 15 units, and so
        // arrives at about 8. The minimum of 5 keeps the distance growing, so the loop ends.
        if (path == _pathIn && distance >= path->Length() - VEHICLE_SLOW_DOWN_DIST)
            _vehicleCurrentSpeed = Math::Clamp(_vehicleCurrentSpeed - speedChange * VEHICLE_SLOW_DOWN_RATE,
                                               VEHICLE_MIN_SPEED, _vehicleSpeed);
        else
            _vehicleCurrentSpeed = Math::Clamp(_vehicleCurrentSpeed + speedChange, 0, _vehicleSpeed);
        distance += deltaTime * _vehicleCurrentSpeed;

        const auto [position, rotation] = GetPathPositionAndRotation(*path, distance);
        _vehicle->SetPositionAndRotation(position,
                                         Math::Slerp(_vehicle->Rotation(), rotation, deltaTime * VEHICLE_ROT_SPEED));
        co_await NextFrame();
    }
    if (path == _pathOut)
        RemoveVehicle();
}

std::pair<Vec3, Quat> VisitorSpawner::GetPathPositionAndRotation(const Path& path, float pathDistance)
{
    return {path.PositionAt(pathDistance), path.RotationAt(pathDistance)};
}

} // namespace Velmor
