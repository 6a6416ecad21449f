#pragma once

#include "engine/boot/InitialisationObject.h"
#include "game/Prelude.h"

namespace Platform {
class Path;
}

namespace Velmor {

class Area;
class Character;

/// Brings visitors into the park, and drives the vehicle that they seem to come in. The class-wide operations work
/// before its job has run, and do nothing in a scene without a spawner.
class VisitorSpawner : public InitialisationObject {
public:
    struct VechicleData {
        static void Describe(Type<VechicleData>& type);

        /// The most visitors an hour that these vehicles serve.
        int _maxNumVisitors = 0;
        std::vector<Handle<SceneObject>> _vehicles;
    };

    static void Describe(Type<VisitorSpawner>& type);

    static Handle<VisitorSpawner> _pInstance();
    static Handle<SceneObject> _pVehicle() { return _vehicle; }

    /// Lets the hour's visitors in, one by one.
    static void SpawnVisitorsAtEntrance();
    /// Places visitors at the doors of these areas, as if they had been in the park all along.
    static void SpawnRandomAmountOfVisitorsInPark(const std::vector<Handle<Area>>& areas, int numVisitors);
    /// Sends the vehicle when it is the minute for it.
    static void TrySpawnVehicle(int minute);
    /// A vehicle that already stands at the entrance, and leaves after that many seconds.
    static void SpawnVehicleAtParkEntrance(float waitTime);

    void SpawnVisitor();
    virtual Handle<Character> GetCharacterFromPool(Handle<SceneObject> spawnPoint);
    /// Replaces the vehicle that is still on the road, if there is one.
    void SpawnVehicle();
    Routine MoveVehicle(Handle<Path> path);
    static std::pair<Vec3, Quat> GetPathPositionAndRotation(const Path& path, float pathDistance);

private:
    void Created() override;
    void startInitialising() override;

    Routine SpawnVisitorsRoutine();
    void StartVehicleRun(Routine run);
    Routine DriveInAndOut();
    Routine LeaveAfter(float waitTime);
    void ParkVehicleAtEntrance(float waitTime);
    static void RemoveVehicle();

    inline static Handle<VisitorSpawner> _instance;
    inline static Handle<SceneObject> _vehicle;

    bool _spawnVehicles = true;
    float _vehicleSpeed = 25;
    Handle<SceneObject> _spawnPoint;
    Handle<Path> _pathIn;
    Handle<Path> _pathOut;
    /// The first entry that is large enough is used.
    std::vector<VechicleData> _vehicleData;

    Handle<Area> _visitorFirstArea;
    Routine _vehicleRun;
    /// Carries over from one drive to the next.
    float _vehicleCurrentSpeed = 0;
};

} // namespace Velmor
