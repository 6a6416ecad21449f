/*
 * Checks how described fields are walked, filled from JSON, and kept as preferences. Motor, Ride
 * and Audio describe their fields to the type system and mark those that may be seen; the mark
 * chosen by the caller then selects the fields. Walk turns the events of a visit into a short
 * text, so that order and nesting can be compared at once. The remaining tests go through the same
 * descriptions to read or write values and check what stays untouched.
 */
#include "engine/lifecycle/expose/ExposeJson.h"
#include "engine/lifecycle/expose/ExposePrefs.h"
#include "engine/lifecycle/expose/StringSetAttribute.h"
#include "platform/storage/Store.h"
#include "tests/support/World.h"

using namespace BrellowEngine;
using ExposeUI::ObjectData;
using testing::ElementsAre;

namespace {

enum class EMood { CALM, WILD };

struct Motor {
    static void Describe(Type<Motor>& type) { type.Field("power", &Motor::power).Mark<ExposePrefs::Attribute>(); }

    float power = 1.5f;
};

struct Ride : Motor {
    static void Describe(Type<Ride>& type)
    {
        type.Base<Motor>();
        // Described but not marked, so neither the walk nor the JSON reader may touch it.
        type.Field("secret", &Ride::secret);
        // The dot makes a group and the space is dropped, so the field appears as Limits.TopSpeed
        // and is nested under Limits in JSON.
        type.Field("speed", &Ride::speed).Mark(ExposeAttribute("Limits.Top Speed"));
        // The mark for preferences also counts as the general one, so this field turns up in walks
        // for either.
        type.Field("levels", &Ride::levels).Mark<ExposePrefs::Attribute>();
        type.Field("spare", &Ride::spare).Mark<ExposeAttribute>();
    }

    int secret = 0;
    int speed = 5;
    std::vector<int> levels{1, 2};
    std::shared_ptr<Motor> spare;
};

struct Audio : Component {
    static void Describe(Type<Audio>& type)
    {
        type.Field("muted", &Audio::muted).Mark<ExposePrefs::Attribute>();
        type.Field("plays", &Audio::plays).Mark<ExposePrefs::Attribute>();
        type.Field("mood", &Audio::mood).Mark<ExposePrefs::Attribute>();
        type.Field("track", &Audio::track).Mark<ExposePrefs::Attribute>();
    }

    bool muted = false;
    int64_t plays = 3;
    EMood mood = EMood::WILD;
    std::optional<std::string> track;
};

// Writes a path for each value, square brackets around an array and braces around an object. With
// enterArrays false the array is announced but not entered, so its closing bracket is missing too.
template <class Kind>
std::string Walk(Ride& ride, int maxDepth, bool enterArrays = true)
{
    std::string seen;
    ExposeUI::BuilderEvents events;
    events._pOnValueField = [&](const std::string&, const ObjectData& field) {
        seen += field._pDisplayPath().ToString() + " ";
    };
    events._pOnArrayField = [&](const std::string&, const ObjectData&, bool& enter) {
        seen += "[ ";
        enter = enterArrays;
    };
    events._pOnArrayElementsEnd = [&] { seen += "] "; };
    events._pOnObjectField = [&] { seen += "{ "; };
    events._pOnObjectFieldsEnd = [&] { seen += "} "; };
    ExposeUI::BuildObjectUI<Kind>("Ride", Ref::To(ride), events, maxDepth);
    return seen;
}

using ExposeTest = WorldTest;

} // namespace

TEST(Expose, WalksMarkedMembersBaseFirstToTheGivenDepth)
{
    Ride ride;
    // The field of the base comes first and secret is absent. The empty braces are spare, which is
    // null and has nothing to visit.
    EXPECT_EQ(Walk<ExposeAttribute>(ride, 16), "power Limits.TopSpeed [ levels[0] levels[1] ] { } ");
    EXPECT_EQ(Walk<ExposePrefs::Attribute>(ride, 16, false), "power [ ");
    ride.spare = std::make_shared<Motor>();
    // At depth 1 the array and the object still open and close, but what they contain is left out,
    // even though spare now exists.
    EXPECT_EQ(Walk<ExposeAttribute>(ride, 1), "power Limits.TopSpeed [ ] { } ");
    EXPECT_THAT(Walk<ExposeAttribute>(ride, ExposeUI::INFINITE_DEPTH), testing::EndsWith("{ spare.power } "));
    EXPECT_THROW(StringSetAttribute("Ads", "Placements", nullptr), std::invalid_argument);
}

TEST_F(ExposeTest, AKeptNodeReadsNullOnceItsComponentIsGone)
{
    const auto audio = Add<Audio>();
    const ObjectData muted =
        ObjectData(Ref::To(audio)).GetFieldOrProperty<ExposeAttribute>(*TypeOf<Audio>().FindMember("muted"));
    muted._pValue(Boxed::Of(true));
    EXPECT_EQ(muted.ToString(), "muted=True(bool)");
    // The component goes away during the next step. The node outlives it, and must then ignore a
    // write and read as null instead of reaching into a destroyed object.
    Destroy(audio);
    Step();
    muted._pValue(Boxed::Of(false));
    EXPECT_FALSE(muted._pValue());
}

TEST_F(ExposeTest, JsonFillsWhatItMentionsAndResizesNothing)
{
    std::vector<Ride> rides(3);
    rides[0].spare = std::make_shared<Motor>();
    // The first ride shows partial data: 2.7 is cut to 2, the unmarked secret stays 0 and the
    // missing second level stays 2. In the second ride a text is no number, so speed stays 5; null
    // keeps level 1, the 7 has no place, and no Motor is made for an empty spare. None of this is
    // an error.
    ExposeJson::ReadJsonArray<ExposeAttribute>("Rides", Ref::To(rides), Json::Parse(R"([
        {"power": 3, "secret": 1, "Limits": {"TopSpeed": 2.7}, "levels": [9], "spare": {"power": 4}},
        {"Limits": {"TopSpeed": "2"}, "levels": [null, 8, 7], "spare": {"power": 4}}])"));
    EXPECT_EQ(std::tuple(rides[0].power, rides[0].secret, rides[0].speed, rides[0].spare->power),
              std::tuple(3, 0, 2, 4));
    EXPECT_THAT(rides[0].levels, ElementsAre(9, 2));
    EXPECT_THAT(rides[1].levels, ElementsAre(1, 8));
    EXPECT_TRUE(rides[1].speed == 5 && !rides[1].spare);
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST_F(ExposeTest, JsonOfTheWrongShapeIsReportedAndChangesNothing)
{
    const std::pair<const char*, const char*> cases[] = {
        {"null", "Reader.OnValueField: Current data is null"},
        {"[1]", "Current data is not object: Array"},
        {"{'levels': {}, 'power': [], 'spare': 1}", "Reader.OnArrayField: Array data is null"}};
    for (const auto& [text, message] : cases) {
        Ride ride;
        // Cleared for every case, so that a message from an earlier one cannot satisfy the check.
        log.Clear();
        ExposeJson::ReadJsonObject<ExposeAttribute>("Ride", Ref::To(ride), Json::Parse(text));
        EXPECT_TRUE(log.Has(message)) << text;
        EXPECT_TRUE(ride.power == 1.5f && ride.levels == Ride().levels);
    }

    const auto audio = Add<Audio>();
    // The enum and the optional text are reported and left alone, while plays takes
    // 10,000,000,000, a value that needs more than 32 bits.
    ExposeJson::ReadJsonObject<ExposeAttribute>("Audio", Ref::To(audio),
                                                Json::Parse("{'mood': 0, 'track': 'x', 'plays': 1e10}"));
    EXPECT_TRUE(log.Has("[ExposeJson] DefaultSetFieldValue: Unsupported field type: "));
    EXPECT_EQ(std::tuple(audio->mood, audio->track.has_value(), audio->plays),
              std::tuple(EMood::WILD, false, 10'000'000'000));
}

TEST_F(ExposeTest, PreferencesAreStoredAsTextsAndOnlySomeTypesComeBack)
{
    const auto audio = Add<Audio>();
    ExposePrefs::SaveObject("Audio", Ref::To(audio));
    EXPECT_EQ(Store::GetString("Audio_muted") + Store::GetString("Audio_plays") + Store::GetString("Audio_mood"),
              "False3WILD");
    // An empty optional leaves no key behind.
    EXPECT_FALSE(Store::Has("Audio_track"));

    audio->muted = true;
    audio->plays = 9;
    Store::SetString("Audio_track", "waves");
    ExposePrefs::LoadObject("Audio", Ref::To(audio));
    // Loading restores muted and fills track, but plays keeps the 9 set after saving: its type is
    // written to the store and not read back.
    EXPECT_EQ(std::tuple(audio->muted, audio->plays, audio->track), std::tuple(false, 9, "waves"));

    Ride saved, loaded;
    // One third has no exact decimal form, so the stored text must carry enough digits to give the
    // very same float again.
    saved.power = 1 / 3.f;
    saved.levels = {7, 8};
    ExposePrefs::SaveObject("Ride", Ref::To(saved));
    // Every element has a key of its own. One that cannot be read keeps its default of 1, and the
    // next is still loaded as 8.
    Store::SetString("Ride_levels[0]", "rubbish");
    ExposePrefs::LoadObject("Ride", Ref::To(loaded));
    EXPECT_EQ(loaded.power, saved.power);
    EXPECT_THAT(loaded.levels, ElementsAre(1, 8));
}
