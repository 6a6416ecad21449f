/*
 * Loads YAML scenes, templates and records through the real content loader and checks the objects,
 * assets and error texts that come out. The types below describe their fields by name, and the
 * fixture registers them and supplies template files from memory, so a test needs to write just
 * its own scene. Faults surface as ContentError, whose message carries file, line and name.
 * Several tests step a frame before looking at a handle, since they check that it has emptied
 * after its object or asset was let go.
 */
#include "platform/base/Curve.h"
#include "platform/base/Files.h"
#include "platform/content/ContentNode.h"
#include "platform/content/JsonRecords.h"
#include "platform/content/PackCheck.h"
#include "tests/support/World.h"

using namespace Platform;
using testing::ElementsAre;

namespace {

// In content the first value is written NULL, without the underscore, as the error text for RIFF
// shows. JSON stores the number instead, so KELP becomes 1.
enum class EHabitat { NULL_ = -1, REEF, KELP };

// A plain record held by value inside a list. In YAML it can be written as a bare list in field
// order, so [0, 1] means cost 0 and boost 1.
struct Level {
    static void Describe(Type<Level>& type)
    {
        type.Field("cost", &Level::cost);
        type.Field("boost", &Level::boost);
    }
    bool operator==(const Level&) const = default;

    double cost = 0;
    int boost = 0;
};

struct Species : Asset {
    static void Describe(Type<Species>& type)
    {
        type.Field("habitat", &Species::habitat);
        type.Field("levels", &Species::levels);
        type.Field("nickname", &Species::nickname);
        type.Field("meals", &Species::meals);
    }

    EHabitat habitat = EHabitat::NULL_;
    std::vector<Level> levels;
    std::optional<std::string> nickname;
    std::map<std::string, float> meals;
};

// Adds no fields and no description, yet a record with type: Shark can still fill the fields of
// Species.
struct Shark : Species {};

// A component with one field of each kind the loader must fill: number, colour, curve, asset, list
// of objects, single object and listeners. Grow is registered by name because listeners in YAML
// refer to it that way.
struct Tank : Component {
    static void Describe(Type<Tank>& type)
    {
        type.Field("size", &Tank::size);
        type.Field("water", &Tank::water);
        type.Field("flow", &Tank::flow);
        type.Field("species", &Tank::species);
        type.Field("spots", &Tank::spots);
        type.Field("lid", &Tank::lid);
        type.Field("onFed", &Tank::onFed);
        type.Method("Grow", &Tank::Grow);
    }
    void Grow(int by) { size += by; }

    int size = 1;
    Color water;
    Curve flow;
    Handle<Species> species;
    std::vector<Handle<SceneObject>> spots;
    Handle<SceneObject> lid;
    Listeners<float> onFed;
};

class Content : public WorldTest {
protected:
    // The templates build on one another: shark takes its base from test/big, passes the required
    // home and overrides the nickname, and keeps the meals. In test/tank the parameters drive the
    // size, the number of spots and whether there is a lid at all.
    Content()
    {
        Types::Register<Tank, Species, Shark>();
        ContentPack::Provide("test/species.yaml", R"(
            clown: {habitat: REEF, levels: [[0, 1], {count: 3, row: {cost: {first: 100, growth: 1.555}, boost: 2}}]}
            shark: {type: Shark, use: test/big, with: {home: KELP}, nickname: Bruno})");
        ContentPack::Provide("test/big.yaml",
                             "{params: {home: required}, habitat: $home, nickname: Big, meals: {noon: 2.5}}");
        ContentPack::Provide("test/tank.yaml", R"(
            params: {radius: 2, spots: 4, lid: true}
            Tank: {size: $(radius * 2 + 1), water: 2BB3D9, spots: Spots/*}
            children:
              - {name: Lid, if: $lid}
              - name: Spots
                children: [{name: Spot$n, repeat: {count: $spots, ring: $radius}}])");
    }

    // Gives the message of the ContentError that a load throws. Other exceptions pass through and
    // fail the test.
    std::string ErrorOf(std::string yaml)
    {
        try {
            LoadScene(std::move(yaml));
        } catch (const ContentError& error) {
            return error.what();
        }
        return "no error";
    }
};

} // namespace

TEST_F(Content, ATemplateTakesParametersOverridesAndMoreChildren)
{
    LoadScene(R"(
        - name: Reef
          use: test/tank
          with: {radius: 3, spots: 2}
          Tank: {lid: Lid, flow: [[0, 1], [2, 3]]}
          set: {Lid: {active: false}, Spots: {children: [{name: Extra}]}}
        - {use: test/tank, with: {lid: false}, repeat: {count: 2, step: [10, 0, 0]}, position: [1, 0, 0]})");
    const auto tanks = Scenes::FindComponents<Tank>();
    ASSERT_EQ(tanks.size(), 3u);
    // Worked out from the overridden radius: 3 * 2 + 1.
    EXPECT_EQ(tanks[0]->size, 7);
    EXPECT_EQ(tanks[0]->water.ToHexRgb(), "2BB3D9");
    EXPECT_EQ(tanks[0]->flow.Evaluate(1), 2);
    EXPECT_FALSE(tanks[0]->lid->IsActive());
    ASSERT_EQ(tanks[0]->spots.size(), 3u);
    EXPECT_EQ(tanks[0]->spots[1]->Path(), "Reef/Spots/Spot2");
    // Names count from 1 and the list from 0, so this is Spot2. With two spots on the ring it
    // stands half a turn round, at z -3.
    EXPECT_NEAR(tanks[0]->spots[1]->Position().z, -3, 1e-4);
    EXPECT_FALSE(tanks[2]->Owner().Find("Lid"));
    // The second copy stands at 1 + 10, and the second of four spots lies a quarter turn round the
    // default radius of 2, which makes 13.
    EXPECT_NEAR(tanks[2]->spots[1]->Position().x, 13, 1e-4);
}

TEST_F(Content, ATemplateHandsOnAClassAndArithmeticThatWaitsForAnIndex)
{
    // The component's type is itself a parameter, used as a key, and the children come in whole
    // from the caller.
    ContentPack::Provide("test/row.yaml", "{params: {kind: required, of: required}, $kind: , children: $of}");
    ContentPack::Provide("test/spaced.yaml", R"(
        params: {gap: 1}
        use: test/row
        with:
          kind: Tank
          of:
            repeat: 3
            position: [$(gap * i), 0, 0])");
    LoadScene("- {use: test/spaced, with: {gap: -2}}");
    const auto tanks = Scenes::FindComponents<Tank>();
    ASSERT_EQ(tanks.size(), 1u);
    // The gap is known when the template is used, but i only once the repeat runs. The third child
    // has i = 2, so -2 * 2 gives -4.
    EXPECT_EQ(tanks[0]->Owner().Child(2).Position().x, -4);
}

TEST_F(Content, RecordsAreSharedTablesAreWorkedOutAndClonesAreIndependent)
{
    LoadScene("[{Tank: {species: test/species#clown}}]");
    const Handle<Species> clown = Find<Tank>()->species;
    EXPECT_TRUE(clown == Resources::Load<Species>("test/species#clown"));
    // Growth multiplies the unrounded cost: 100, 155.5 and 241.8 are stored as 100, 156 and 242.
    // Growing from the rounded 156 would have ended at 243.
    EXPECT_THAT(clown->levels, ElementsAre(Level{0, 1}, Level{100, 2}, Level{156, 2}, Level{242, 2}));
    EXPECT_FALSE(Resources::Load<Species>("test/species#whale"));
    EXPECT_FALSE(Resources::Load<Species>("../content/test/species#clown"));

    const Handle<Species> shark = Resources::Load<Species>("test/species#shark");
    Owned<Species> clone = Asset::Clone(shark);
    clone->meals["noon"] += 1;
    EXPECT_TRUE(clone.As<Shark>() && clone->habitat == EHabitat::KELP && clone->nickname == "Bruno");
    // 2.5 + 3.5. If the clone shared its map with the original, both would read 3.5 and the sum
    // would be 7.
    EXPECT_EQ(shark->meals["noon"] + clone->meals["noon"], 6);

    // A handle does not keep the asset alive: it reads as empty once the owner has let go and a
    // frame has passed.
    const Handle<Species> watched = clone;
    clone = {};
    Step();
    EXPECT_TRUE(shark && !watched);
}

TEST_F(Content, AnAssetWrittenOutInAFieldGoesWithItsObjectWhileANamedOneStays)
{
    // Swaps the tank in the scene for a new one and returns its species. The frame between
    // destroying and loading lets the old tank go, so that the Find at the end meets the new one.
    const auto replaceTank = [this](std::string yaml) {
        if (const Handle<Tank> tank = Find<Tank>())
            Destroy(&tank->Owner());
        Step();
        LoadScene(std::move(yaml));
        return Find<Tank>()->species;
    };
    const Handle<Species> written = replaceTank("[{Tank: {species: {habitat: KELP}}}]");
    const Handle<Species> named = replaceTank("[{Tank: {species: test/species#shark}}]");
    Step();
    EXPECT_FALSE(written);
    replaceTank("[{Tank: {species: test/species#clown}}]");
    Step();
    // The tank that used the shark is gone by now, yet the handle still holds and a fresh load
    // returns the same asset.
    EXPECT_TRUE(named && named == Resources::Load<Species>("test/species#shark"));
}

TEST_F(Content, ListenersAreBoundByNameAndFollowACopy)
{
    ContentPack::Provide("test/fed.yaml",
                         "{Tank: {onFed: [Grow, Grow(10), Lid.SetActive(false)]}, children: [{name: Lid}]}");
    const Handle<Tank> original = Resources::Load<Tank>("test/fed");
    // Loading a template as an asset puts nothing into the scene; that takes Instantiate.
    EXPECT_FALSE(Find<Tank>());
    const Handle<Tank> tank = Instantiate(original);
    tank->onFed.Raise(2.9f);
    // Starts at 1. Plain Grow receives the raised 2.9 cut to 2, and Grow(10) ignores it and adds
    // 10.
    EXPECT_EQ(tank->size, 13);
    EXPECT_FALSE(tank->Owner().Child(0).IsActive());
    // The copy's listeners call the copy. Had they still pointed at the original, its size would
    // have changed.
    EXPECT_EQ(original->size, 1);
}

TEST_F(Content, AFaultIsOneLineWithItsFileLineAndName)
{
    ContentPack::Provide("test/lidless.yaml", "name: Inner\nTank: {lid: Lid}");
    ContentPack::Provide("test/loop.yaml", "use: test/loop");
    EXPECT_EQ(ErrorOf("- name: A\n  Tank:\n    sise: 3"), "scenes/Test1.yaml:3: Tank has no field 'sise'");

    // Parts of messages are matched here, so the scene's own file name can be left out. The
    // lidless case has a Lid at the top of the scene, which the template's reference must not
    // find, and the fault names the template's file and line.
    const std::pair<const char*, const char*> cases[] = {
        {"- Tnak:", ":1: unknown type 'Tnak'"},
        {"- Species:", ":1: Species is not a component"},
        {"- positon: 1", ":1: an object has no 'positon'"},
        {"- position: [1, 2]", ":1: expected 3 numbers"},
        {"- Tank: {size: 1.5}", ":1: '1.5' is not a value of type int"},
        {"- Tank: {size: $big}", ":1: unknown parameter 'big'"},
        {"- Tank: {species: {habitat: RIFF}}", ":1: 'RIFF' is not a value of type EHabitat (NULL, REEF, KELP)"},
        {"- Tank: {species: test/none}", ":1: nothing at 'test/none' fits"},
        {"- Tank: {onFed: Shrink}", ":1: nothing at '.' has a method 'Shrink'"},
        {"- {use: test/tank, with: {radios: 1}}", ":1: unknown parameter 'radios'"},
        {"- {use: test/tank, set: {Lod: {}}}", ":1: there is no 'Lod' inside"},
        {"- {name: Lid}\n- {use: test/lidless}", "test/lidless.yaml:2: nothing at 'Lid' fits"},
        {"- use: test/loop", "a template uses itself"},
        {"- name: A\n  name: B", ":2: 'name' is given twice"},
        {"- name: [A\n- b: }", ".yaml:2: "},
    };
    for (const auto& [yaml, message] : cases)
        EXPECT_THAT(ErrorOf(yaml), testing::HasSubstr(message));
    // A load that fails halfway leaves no objects behind.
    EXPECT_TRUE(Scenes::Roots().empty());
}

TEST_F(Content, ThePackCheckIsPassedOnlyByAnUnchangedPackThatPassedBefore)
{
    const TemporaryFolder pack;
    ContentPack::SetRoot(pack.Path());
    // Does what a launch does: a pack is remembered only if the check before it did not throw.
    const auto fault = [] {
        try {
            CheckContentPack();
            RememberPassedPack();
        } catch (const ContentError& error) {
            return std::string(error.what());
        }
        return std::string("no fault");
    };
    Files::Write(pack / "scenes/Reef.yaml", "- {name: Reef, Tank: {size: 3}}");
    EXPECT_EQ(fault(), "no fault");
    // The second run meets the same pack, now remembered, and must agree with the first.
    EXPECT_EQ(fault(), "no fault");

    // Each launch checks a changed pack again, also after one that failed.
    Files::Write(pack / "scenes/Kelp.yaml", "- {name: Kelp, Tank: {sise: 3}}");
    EXPECT_EQ(fault(), "scenes/Kelp.yaml:1: Tank has no field 'sise'");
    // A failed check is not remembered, so the same fault comes up again.
    EXPECT_EQ(fault(), "scenes/Kelp.yaml:1: Tank has no field 'sise'");
    std::filesystem::remove(pack / "scenes/Kelp.yaml");
    EXPECT_EQ(fault(), "no fault");

    // The files are parsed side by side, yet the fault reported is that of the first file, every time.
    for (const char* name : {"data/a.yaml", "data/b.yaml", "data/c.yaml", "data/d.yaml"})
        Files::Write(pack / name, "[unclosed");
    EXPECT_THAT(fault(), testing::StartsWith("data/a.yaml:"));
    EXPECT_THAT(fault(), testing::StartsWith("data/a.yaml:"));
    for (const char* name : {"data/a.yaml", "data/b.yaml", "data/c.yaml", "data/d.yaml"})
        std::filesystem::remove(pack / name);

    Resources::Override("Tank.species=test/none");
    // The files are again those that passed before, so the fault shows that an override counts as
    // a change to the pack.
    EXPECT_THAT(fault(), testing::HasSubstr("nothing at 'test/none' fits"));
}

TEST_F(Content, AnOverrideReachesEveryObjectAndRecordOfItsType)
{
    Resources::Override("Tank.size=9");
    Resources::Override("Species.habitat=REEF");
    LoadScene("[{Tank: }, {use: test/tank, Tank: {species: test/species#shark}}]");
    const auto tanks = Scenes::FindComponents<Tank>();
    // An override beats both the default of 1 and the 5 that the template works out, so the sum is
    // 9 + 9.
    EXPECT_EQ(tanks[0]->size + tanks[1]->size, 18);
    EXPECT_EQ(tanks[1]->species->habitat, EHabitat::REEF);
    for (const char* bad : {"Tank.size", "Tank.sise=1", "Tnak.size=1", "Tank.size=big"})
        EXPECT_THROW(Resources::Override(bad), ContentError) << bad;
}

TEST_F(Content, RecordsGoToJsonAndBack)
{
    const std::string text = JsonRecords::ToText(*Resources::Load<Species>("test/species#shark"));
    EXPECT_EQ(text, R"({"habitat":1,"levels":[],"nickname":"Bruno","meals":{"noon":2.5}})");
    // The text does not name the class, so a Shark's record can be read into a plain Species.
    Species read;
    ASSERT_TRUE(JsonRecords::ReadText(Ref::To(read), text));
    EXPECT_EQ(JsonRecords::ToText(read), text);

    // A number too large for the field is held at its limit, unknown names are skipped, and the
    // missing cost keeps its default.
    EXPECT_EQ(JsonRecords::FromText<Level>(R"({"boost":1e99,"other":[]})"), (Level{0, INT32_MAX}));
    for (const char* bad : {"", "null", "[]", R"({"cost":{}})", R"({"cost":"much"})"})
        EXPECT_FALSE(JsonRecords::FromText<Level>(bad)) << bad;
}
