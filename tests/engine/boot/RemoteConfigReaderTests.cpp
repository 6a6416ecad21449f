/*
 * Checks how JSON values are written into described members and which ones are turned away. Each
 * record lists its members in Describe, and the marks there give the key and, where needed, the
 * range. The tests pass a record and parsed JSON to the reader, or a single variable to the
 * facade's helpers, and compare the members with their defaults. A rejected value leaves the
 * member as it was, so the defaults differ from the values sent, and the error log shows which
 * rejections are reported.
 */
#include "engine/boot/RemoteConfigFacade.h"
#include "engine/boot/RemoteConfigReader.h"
#include "tests/support/World.h"

using namespace BrellowEngine;
using testing::ElementsAre;
using ConfigReader = WorldTest;

namespace {

using Field = RemoteConfigReader::ConfigurableFieldAttribute;
using KeyValue = RemoteConfigReader::ConfigurableKeyValueAttribute;
using Range = RemoteConfigReader::ConfigurableRangeAttribute;

enum class ETier { LOW, HIGH };

// A mark with a name sets the key to look for, and one without a name uses the member's own. The
// member "secret" has no mark, so JSON cannot reach it.
struct Offer {
    static void Describe(Type<Offer>& type)
    {
        type.Field("price", &Offer::price).Mark(Field("Price"));
        type.Field("tier", &Offer::tier).Mark(Field());
        type.Field("title", &Offer::title).Mark(Field());
        type.Field("secret", &Offer::secret);
    }

    double price = 1;
    ETier tier = ETier::LOW;
    std::optional<std::string> title;
    int secret = 0;
};

// Its members cover the kinds of value the reader meets: a plain value, a nested record and an
// array.
struct Shop {
    static void Describe(Type<Shop>& type)
    {
        type.Field("isOpen", &Shop::isOpen).Mark(KeyValue("Open"));
        type.Field("seed", &Shop::seed).Mark(KeyValue("Seed"));
        type.Field("rate", &Shop::rate).Mark(KeyValue("Rate"));
        type.Field("best", &Shop::best).Mark(KeyValue("Best"));
        type.Field("levels", &Shop::levels).Mark(KeyValue("Levels"));
    }

    bool isOpen = false;
    uint64_t seed = 0;
    float rate = 1;
    Offer best;
    std::vector<int> levels{1, 2};
};

// Three members carry a range of their own. The speed has none, so just the limits of float apply
// to it.
struct Tuning {
    static void Describe(Type<Tuning>& type)
    {
        type.Field("gems", &Tuning::gems).Mark(KeyValue("Gems")).Mark(Range(RemoteConfigRanges::AMOUNT));
        type.Field("hours", &Tuning::hours).Mark(KeyValue("Hours")).Mark(Range(RemoteConfigRanges::HOURS));
        type.Field("tips", &Tuning::tips).Mark(KeyValue("Tips")).Mark(Range(RemoteConfigRanges::COUNT));
        type.Field("speed", &Tuning::speed).Mark(KeyValue("Speed"));
    }

    double gems = 5;
    std::vector<double> hours{1, 2};
    int tips = 3;
    float speed = 1;
};

} // namespace

TEST_F(ConfigReader, ANumberOutsideTheRangeOfItsMemberOrOfItsTypeIsLoggedByItsKeyAndKept)
{
    Tuning tuning;
    // The values fail in different ways: -1 is below 0, 1e300 is above 8760, 3000000000 is above
    // 1000 and does not fit an int either, and 1e39 does not fit a float.
    RemoteConfigReader::ConfigureObjectFromKeyValueArray("Tuning", Ref::To(tuning), Json::Parse(R"([
        {"Key": "Gems", "Value": -1}, {"Key": "Hours", "Value": [1e300, 4]}, {"Key": "Tips", "Value": 3000000000},
        {"Key": "Speed", "Value": 1e39}])"));

    EXPECT_EQ(tuning.gems, 5);
    // Array elements are checked one by one: the first keeps its 1 and the second still takes 4.
    EXPECT_THAT(tuning.hours, ElementsAre(1, 4));
    EXPECT_EQ(tuning.tips, 3);
    EXPECT_EQ(tuning.speed, 1);
    // The messages follow the order of the array and name the key, with an index for an element.
    // The rejected number is printed as sent, not as cut down to the member's type.
    EXPECT_THAT(log.Errors(),
                ElementsAre("[RemoteConfigFacade] Invalid value: var='Tuning.Gems', min=0, new=-1",
                            "[RemoteConfigFacade] Invalid value: var='Tuning.Hours[0]', max=8760, new=1E+300",
                            "[RemoteConfigFacade] Invalid value: var='Tuning.Tips', max=1000, new=3000000000",
                            "[RemoteConfigFacade] Invalid value: var='Tuning.Speed', max=3.402823E+38, new=1E+39"));
}

TEST_F(ConfigReader, SettersTakeOnlyNewValuesOfTheRightTypeWithinBounds)
{
    // Each case gives the JSON, whether a change is reported and the value afterwards, starting
    // from 2 with bounds 0 and 5. 4.9 is cut to 4, and a 2 that is already there counts as no
    // change.
    const std::tuple<const char*, bool, int> cases[] = {{R"({"v": 4.9})", true, 4},  {R"({"v": 2})", false, 2},
                                                        {R"({"v": "4"})", false, 2}, {R"({"v": 10})", false, 2},
                                                        {R"({"v": -1})", false, 2},  {R"({"v": null})", false, 2},
                                                        {"[4]", false, 2},           {"null", false, 2}};
    for (const auto& [json, isChanged, expected] : cases) {
        int value = 2;
        EXPECT_EQ(RemoteConfigFacade::SetIntHelper("stars", value, Json::Parse(json), "v", 0, 5), isChanged) << json;
        EXPECT_EQ(value, expected) << json;
    }
    // Only the two values out of bounds and the array in place of an object are logged. A value of
    // the wrong type, and null, are passed over in silence.
    EXPECT_THAT(log.Errors(), ElementsAre("[RemoteConfigFacade] Invalid value: var='stars', max=5, new=10",
                                          "[RemoteConfigFacade] Invalid value: var='stars', min=0, new=-1",
                                          "[RemoteConfigFacade] Expected JsonData type 'Object'; got 'Array'"));

    std::string text;
    EXPECT_FALSE(RemoteConfigFacade::SetStringHelper("text", text, true));
    // The last argument lets a value that is not text be converted; without it the same call
    // changes nothing.
    EXPECT_TRUE(RemoteConfigFacade::SetStringHelper("text", text, true, "", true));
    EXPECT_EQ(text, "True");
}

TEST_F(ConfigReader, AnArrayWalkSkipsElementsWithoutIdOrData)
{
    std::vector<std::string> seen;
    // Between two good elements stand a null, a number, one without an ID and one without data.
    const Json array = Json::Parse(R"([{"ID":"a","D":1}, null, 5, {"D":2}, {"ID":"b"}, {"ID":"c","D":3}])");
    // The callback answers true for "a" and false for "c", and the walk still returns true: one
    // accepted element is enough, wherever it stands.
    EXPECT_TRUE(RemoteConfigFacade::ProcessArrayHelper(array, "ID", "D", [&](const std::string& id, const Json& data) {
        seen.push_back(id + data.Dump());
        return id == "a";
    }));
    EXPECT_THAT(seen, ElementsAre("a1", "c3"));
    // Four elements were skipped, yet two errors are logged.
    EXPECT_EQ(log.Errors().size(), 2u);
}

TEST_F(ConfigReader, AKeyValueArrayReachesValuesRecordsAndArrays)
{
    Shop shop;
    // "Open" is sent twice and the first one counts. The key "rate" does not match "Rate", so that
    // member keeps its 1.
    RemoteConfigReader::ConfigureObjectFromKeyValueArray("Shop", Ref::To(shop), Json::Parse(R"([
        {"Key": "Open", "Value": true}, {"Key": "Open", "Value": false}, {"Key": "Seed", "Value": -1},
        {"Key": "rate", "Value": 5}, {"Key": "Levels", "Value": [7, "x", 9]},
        {"Key": "Best", "Value": {"Price": 3, "tier": "high", "title": "Sale", "secret": 1}}])"));

    EXPECT_TRUE(shop.isOpen);
    // The -1 is not rejected for an unsigned member but wraps round to the largest value.
    EXPECT_EQ(shop.seed, UINT64_MAX);
    EXPECT_EQ(shop.rate, 1);
    // "x" leaves the second element at 2, and the 9 is dropped because the array does not grow
    // beyond its two elements.
    EXPECT_THAT(shop.levels, ElementsAre(7, 2));
    // "high" matches the enumerator in spite of its case. The title is marked but held no value
    // beforehand, and it stays empty.
    EXPECT_THAT(shop.best, testing::FieldsAre(3, ETier::HIGH, std::nullopt, 0));
}

TEST_F(ConfigReader, EachRecordTakesTheFirstElementThatMatchesIt)
{
    std::vector<Offer> offers(3);
    // An optional is filled only if it already holds a value, so this one is given some text for
    // the reader to replace.
    offers[2].title = "";
    // Two elements match index 2 and none matches index 1. Record 2 therefore gets 20 and not 9,
    // and record 1 keeps its default price of 1.
    const Json array =
        Json::Parse(R"([{"At": 2, "Price": 20, "title": "Big"}, null, {"At": 0, "Price": 5}, {"At": 2, "Price": 9}])");
    const auto matcher = [](int index, const Json& element) { return element["At"] == Json(index); };
    RemoteConfigReader::ConfigureObjectArray("Offers", Ref::To(offers), array, matcher);
    EXPECT_THAT((std::array{offers[0].price, offers[1].price, offers[2].price}), ElementsAre(5, 1, 20));
    EXPECT_EQ(offers[2].title, "Big");

    // The elements are plain numbers and not records, so there are no members to fill and an error
    // is logged instead.
    std::vector<int> plain{1};
    RemoteConfigReader::ConfigureObjectArray("Plain", Ref::To(plain), array, matcher);
    EXPECT_THAT(log.Errors(),
                ElementsAre("[RemoteConfigReader] ObjectArrayReader.OnValueField: Unexpected value field: [0]"));
}
