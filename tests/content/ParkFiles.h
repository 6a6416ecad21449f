#pragma once

#include "game/GameDefines.h"

#include <map>
#include <string>
#include <vector>

/// What the files of a park must agree on, which none of them shows by itself: its scene, the park records and the
/// shop's research offers. The rules read the files as they are written, so that each fault begins with the file and
/// line where it is mended, as a loader's error does: "scenes/ArcticIce.yaml:17: ...".
namespace Pack::ParkFiles {

/// A park and the files that it is written in, named without ".yaml".
struct Park {
    Velmor::EPark park = Velmor::EPark::OCEAN_BAY;
    /// As `scenes/<scene>.yaml`.
    std::string scene;
    /// Those of the park records and of the research offers, such as "data/parks" and "data/offers".
    std::string records, offers;
};

/// Those that the boot scene names.
std::vector<Park> OfTheBootScene();

/// Every park of `EPark` has a scene in the `_parkScenes` of the boot scene's game controller, or the map offers it as
/// coming soon for good and no test plays it.
std::vector<std::string> UnlistedParkFaults(const std::string& bootScene = "Boot");

/// Every area but the exit has a camera stop, or a tap on it leaves the view where it was; and every stop is an area's.
std::vector<std::string> CameraStopFaults(const Park& park);
/// The park has its record, and its `_maxParkRating` is what its areas' items give at their top levels, which a full
/// park reaches.
std::vector<std::string> TopRatingFaults(const Park& park);
/// The park has its offer pools, and every species that research finds outside the receptions is in one of them, or
/// the shop never offers its research.
std::vector<std::string> OfferFaults(const Park& park);

/// Where each area of the park is written, by its record's id: "templates/arctic/areas.yaml:180".
std::map<std::string, std::string> AreaPlaces(const Park& park);
/// No scenery stands on an area's plot or on the ring of path around it, where it would stand in the building or in
/// the visitors' way. Scenery is whatever is drawn outside the areas and is not ground: a tree, a lamp, a cabin. One
/// beyond the ring's outer edge, on the kerb or the grass, stands at the plot's edge and is left alone.
std::vector<std::string> SceneryInPlotFaults(const Park& park);

} // namespace Pack::ParkFiles
