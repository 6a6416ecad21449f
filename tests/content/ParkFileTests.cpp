/*
 * Runs the checks of park content on two kinds of input: the parks that the boot scene lists,
 * which must give no faults, and small parks written here, whose faults must match word for word.
 * TinyPark fills the placeholders of four YAML texts, provides them to ContentPack and returns a
 * Park that the checks read like any other. The expected messages hold line numbers within those
 * texts, so adding or removing a line in one means correcting the messages too.
 */
#include "app/Types.h"
#include "platform/base/Text.h"
#include "tests/content/ParkFiles.h"
#include "tests/support/World.h"

using namespace Pack::ParkFiles;
using namespace Platform;
using testing::ElementsAre;
using testing::IsEmpty;
using Velmor::EPark;

namespace {

class ParkFileRules : public WorldTest {
protected:
    // The checks look up component classes by the names in the scene files and fail on an unknown
    // one, so the types have to be registered before a test body plans a scene.
    ParkFileRules() { Velmor::RegisterAllTypes(); }
};

// A park of a gate with a koi, a pool with rocks and a crab, and the exit. Everything bought gives 1 + 3 × 2 + 2 × 5.
constexpr const char* TINY_SCENE = R"(
- name: Park
  children:
    - use: templates/park/camera
      with:
        areas:
          STOPS
    - name: Zone
      Zone: {_data: {ID: TINY_ZONE}}
      children:
        - {use: templates/areas/exit}
        - name: Gate
          AreaReception: {_data: RECORDS#gate}
          children: [{name: Koi, AreaItemVisual: {_data: RECORDS#koi}}]
        - name: Pool
          Area: {_data: RECORDS#pool}
          children:
            - {name: Rocks, AreaItemVisual: {_data: RECORDS#rocks}}
            - {name: Crab, AreaItemVisual: {_data: RECORDS#crab}}
)";
constexpr const char* TINY_RECORDS = R"(
gate: {ID: TINY_GATE}
pool: {ID: TINY_POOL}
koi: {ID: TINY_KOI, _isResearchable: true, _upgradeData: [{_parkRatingBoost: 1}]}
rocks: {ID: TINY_ROCKS, _upgradeData: {count: 3, row: {_parkRatingBoost: 2}}}
crab: {ID: TINY_CRAB, _isResearchable: true, _upgradeData: {count: 2, row: {_parkRatingBoost: 5}}}
)";
constexpr const char* TINY_PARKS = R"(
_parkInfo:
  - {_park: ARCTIC_ICE, _maxParkRating: RATING}
)";
constexpr const char* TINY_OFFERS = R"(
_poolData:
  - _park: ARCTIC_ICE
    _pools: [{_poolItems: [RECORDS#POOLED]}]
)";

/// That park, in files of its own that are named after `name`.
Park TinyPark(const std::string& name, std::string_view stops, int topRating, std::string_view pooled)
{
    const std::string records = "tiny/" + name;
    const auto provide = [&](const std::string& path, std::string text) {
        // Only the first pair spells out its type, from which the list's element type is deduced.
        // `RECORDS#POOLED` takes two of the replacements, becoming for instance `tiny/Whole#crab`.
        for (const auto& [from, to] :
             {std::pair<std::string_view, std::string_view>{"STOPS", stops}, {"RECORDS", records}, {"POOLED", pooled}})
            text = Text::Replace(text, from, to);
        ContentPack::Provide(path + ".yaml", Text::Replace(text, "RATING", std::to_string(topRating)));
    };
    provide("scenes/" + name, TINY_SCENE);
    provide(records, TINY_RECORDS);
    provide(records + "_parks", TINY_PARKS);
    provide(records + "_offers", TINY_OFFERS);
    // The scene goes by its bare name, as the checks put `scenes/` before it themselves, while the
    // records and offers are loaded by the full path without `.yaml`.
    return {.park = EPark::ARCTIC_ICE, .scene = name, .records = records + "_parks", .offers = records + "_offers"};
}

} // namespace

TEST_F(ParkFileRules, HoldInEveryParkOfThePack)
{
    EXPECT_THAT(UnlistedParkFaults(), IsEmpty());
    // With no parks listed the loop would check nothing, but the expectation above fails then,
    // since it reports each park that has no scene.
    const std::vector<Park> parks = OfTheBootScene();
    for (const Park& park : parks) {
        SCOPED_TRACE(park.scene);
        EXPECT_THAT(CameraStopFaults(park), IsEmpty());
        EXPECT_THAT(TopRatingFaults(park), IsEmpty());
        EXPECT_THAT(OfferFaults(park), IsEmpty());
    }
}

// Each row breaks one rule, which names the line to mend, and the others stay quiet.
TEST_F(ParkFileRules, NameTheLineThatBreaksThem)
{
    // A stop may be a bare id or a list that starts with one, and both have to count. The exit has
    // no stop and still gives no fault, because its id is exempt.
    const Park whole = TinyPark("Whole", "[TINY_GATE, [TINY_POOL, [0, 0, 4]]]", 17, "crab");
    EXPECT_THAT(CameraStopFaults(whole), IsEmpty());
    EXPECT_THAT(TopRatingFaults(whole), IsEmpty());
    EXPECT_THAT(OfferFaults(whole), IsEmpty()) << "a gate's koi need not be sold";

    // One wrong id gives two faults, in this order: stops without an area come first, then areas
    // without a stop. The second points at the list, as there is no stop to point at.
    const Park unstopped = TinyPark("Unstopped", "[TINY_GATE, TINY_POND]", 17, "crab");
    EXPECT_THAT(CameraStopFaults(unstopped),
                ElementsAre("scenes/Unstopped.yaml:7: the camera stops for TINY_POND, which is no area of this park",
                            "scenes/Unstopped.yaml:6: the camera has no stop for TINY_POOL, the area at "
                            "scenes/Unstopped.yaml:16"));
    EXPECT_THAT(TopRatingFaults(unstopped), IsEmpty());
    EXPECT_THAT(OfferFaults(unstopped), IsEmpty());

    const Park misSummed = TinyPark("MisSummed", "[TINY_GATE, TINY_POOL]", 16, "crab");
    EXPECT_THAT(TopRatingFaults(misSummed),
                ElementsAre("tiny/MisSummed_parks.yaml:3: the _maxParkRating of ARCTIC_ICE is 16, but its items give "
                            "17 at their top levels"));
    EXPECT_THAT(CameraStopFaults(misSummed), IsEmpty());
    EXPECT_THAT(OfferFaults(misSummed), IsEmpty());

    // Offering the koi does not make up for the crab, which lives in the pool and so has to be
    // sold.
    const Park unsold = TinyPark("Unsold", "[TINY_GATE, TINY_POOL]", 17, "koi");
    EXPECT_THAT(OfferFaults(unsold), ElementsAre("tiny/Unsold_offers.yaml:4: no pool of ARCTIC_ICE offers TINY_CRAB, "
                                                 "the species at tiny/Unsold.yaml:6, so the shop never sells it"));
    EXPECT_THAT(CameraStopFaults(unsold), IsEmpty());
    EXPECT_THAT(TopRatingFaults(unsold), IsEmpty());

    // Keeps the sound scene but reads records that know only another park. One file serves as
    // both, since each check reads its own top-level key, and with no entry to point at the fault
    // names the list's line.
    Park unrecorded = whole;
    unrecorded.records = unrecorded.offers = "tiny/Unrecorded";
    ContentPack::Provide("tiny/Unrecorded.yaml", "_parkInfo: [{_park: OCEAN_BAY}]\n_poolData: [{_park: OCEAN_BAY}]\n");
    EXPECT_THAT(TopRatingFaults(unrecorded),
                ElementsAre("tiny/Unrecorded.yaml:1: the _parkInfo has no record of ARCTIC_ICE"));
    EXPECT_THAT(OfferFaults(unrecorded),
                ElementsAre("tiny/Unrecorded.yaml:2: the _poolData has no pools of ARCTIC_ICE"));

    ContentPack::Provide("scenes/TinyBoot.yaml",
                         "- name: Game\n  GameController:\n    _parkScenes: [[OCEAN_BAY, Whole]]\n");
    // Only the park numbers of `_parkScenes` matter here, so the scene it names is not opened. One
    // park is listed, which leaves NUM_PARKS - 1 faults.
    const std::vector<std::string> unlisted = UnlistedParkFaults("TinyBoot");
    EXPECT_EQ(std::ssize(unlisted), static_cast<int>(EPark::NUM_PARKS) - 1);
    EXPECT_THAT(unlisted, testing::Contains("scenes/TinyBoot.yaml:3: the _parkScenes of the GameController name no "
                                            "scene for RAINFOREST"));
}

// A pool with its ring of path, 8 across from its middle, and scenery about it: a lamp on the ring, a fir beyond it,
// and a walk that crosses the ring to join it to the others.
constexpr const char* PLANTED_SCENE = R"(
- name: Park
  children:
    - name: Pool
      position: [10, 0, 0]
      Area: {_data: {ID: TINY_POOL}}
      children:
        - {name: Paving, AreaGround: , NavShape: {radius: 8}}
        - {name: Rock, position: [2, 0, 0], Model: models/props/bench}
    - name: Scenery
      children:
        - {name: Lamp, position: [13, 0, -4], Model: models/arctic/lantern}
        - {name: Fir, position: [18.5, 0, 0], Model: models/arctic/fir}
    - {name: Walk, NavShape: {line: [[10, 0, 0], [30, 0, 0]]}, Model: models/arctic/planter}
    - {name: Planter, position: [4, 0, 0], NavShape: {size: [1, 1], area: BLOCKED}, Model: models/arctic/planter}
)";

TEST_F(ParkFileRules, NoSceneryStandsOnAPlot)
{
    for (const Park& park : OfTheBootScene()) {
        SCOPED_TRACE(park.scene);
        EXPECT_THAT(SceneryInPlotFaults(park), IsEmpty());
    }

    ContentPack::Provide("scenes/Planted.yaml", PLANTED_SCENE);
    // Only the scene is read, so the other fields can stay unset. Distances are taken on the
    // ground from the pool's middle at [10, 0]: the lamp is 3 and 4 away along the axes, hence
    // 5.0, the planter 6.0, and the fir 8.5, just past the radius of 8. The planter's shape is
    // BLOCKED, so it does not pass as ground.
    EXPECT_THAT(SceneryInPlotFaults({.scene = "Planted"}),
                ElementsAre("scenes/Planted.yaml:12: Lamp at [13.0, -4.0] stands on the plot of TINY_POOL, the area at "
                            "scenes/Planted.yaml:6: 5.0 from its middle, within its ring of path (8.0). Take it out, "
                            "or move it beyond the ring",
                            "scenes/Planted.yaml:15: Planter at [4.0, 0.0] stands on the plot of TINY_POOL, the area "
                            "at scenes/Planted.yaml:6: 6.0 from its middle, within its ring of path (8.0). Take it "
                            "out, or move it beyond the ring"))
        << "the area's own rock, the fir beyond the ring and the walk are left alone";
}
