#pragma once

#include "game/park/hub/GameController.h"
#include "game/park/hub/ParkManager.h"
#include "tests/support/World.h"

#include <map>

/// What a small park starts from.
struct SmallParkSetup {
    /// Texts and numbers that are in the save data before it boots.
    std::map<std::string, std::string> texts;
    std::map<std::string, int> numbers;
    std::function<void()> prepare;
    /// More objects for each park's scene.
    std::string scenery;
};

/// Two bare parks around the real hub, controller and wallet, without screens or lessons. A ticket costs 10, and 2 more
/// for every 5 of rating; 10 visitors an hour come from rating 0, and 20 from rating 5. An hour lasts 6 s.
class SmallPark : public World {
public:
    explicit SmallPark(const SmallParkSetup& setup = {}) { Boot(setup); }
    SmallPark(const std::filesystem::path& folder, const SmallParkSetup& setup = {}) : World(folder) { Boot(setup); }

    void AwaitPark();
    bool RunUntil(int hour, int minute);

private:
    void Boot(const SmallParkSetup& setup);
};
