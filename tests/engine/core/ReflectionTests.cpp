/*
 * Checks access to members by name, first on one object and then along paths of names and indices.
 * Two small types describe their members to the reflection system, and the tests read and write
 * them through references and boxed values, then look at the real objects. Some failures are
 * logged, some throw and some give an empty result, and the tests pin down which.
 */
#include "engine/core/reflection/DataPathExtensions.h"
#include "engine/core/reflection/ReflectionExtensions.h"
#include "tests/support/LogCapture.h"

using namespace BrellowEngine;
using namespace Extensions;
using testing::ElementsAre;

namespace {

struct Animal {
    static void Describe(Type<Animal>& type) { type.Field("age", &Animal::age); }

    int age = 1;
};

struct Seal : Animal {
    static void Describe(Type<Seal>& type)
    {
        type.Base<Animal>();
        // This registers a second member under the name the base already uses, so a lookup of
        // "age" has two candidates.
        type.Field("age", &Seal::hidingAge);
        type.Field("tricks", &Seal::tricks);
        type.Field("pair", &Seal::pair);
        type.Field("pups", &Seal::pups);
        // The getter builds a new list on each read, and the setter halves the first element into
        // the age, so a write shows up in another member.
        type.Property(
            "doubled", [](Seal& seal) { return std::vector{seal.age * 2}; },
            [](Seal& seal, const std::vector<int>& value) { seal.age = value.at(0) / 2; });
    }

    int hidingAge = 99;
    std::vector<int> tricks{5};
    std::array<int, 2> pair{7, 8};
    std::optional<std::vector<Animal>> pups;
};

} // namespace

TEST(Reflection, FindsTheTopmostMemberAndReportsAMissingOne)
{
    Seal seal;
    LogCapture log;
    SetFieldOrProperty(Ref::To(seal), "age", Boxed::Of(4));
    // The base's field wins the lookup; the derived one keeps its 99.
    EXPECT_EQ(std::pair(seal.age, seal.hidingAge), std::pair(4, 99));
    EXPECT_TRUE(HasFieldOrProperty(Ref::To(seal), "doubled", &TypeOf<std::vector<int>>()));
    EXPECT_FALSE(HasFieldOrProperty(Ref::To(seal), "age", &TypeOf<float>()));
    // Is asks for a true descendant, so a type is not one of itself.
    EXPECT_TRUE(Is(TypeOf<Seal>(), TypeOf<Animal>()) && !Is(TypeOf<Seal>(), TypeOf<Seal>()));

    // All three lookups run because each gives an empty result. The first turns reporting off,
    // which is why only two errors are logged.
    EXPECT_FALSE(GetFieldOrProperty(Ref::To(seal), "wings", false) || GetFieldOrProperty(Ref::To(seal), "wings") ||
                 GetFieldOrPropertyType(TypeOf<Seal>(), "wings"));
    EXPECT_THAT(log.Errors(),
                ElementsAre("Property \"wings\" not found on Seal!", "Property \"wings\" not found on type Seal!"));
}

TEST(Reflection, ConvertsBetweenArraysAndListsAndNothingElse)
{
    Seal seal;
    const Ref target = Ref::To(seal);
    SetFieldOrProperty(target, "tricks", Ref::To(seal.pair));
    // Assigning a list to itself must keep its contents, here 7 and 8.
    SetFieldOrProperty(target, "tricks", Ref::To(seal.tricks));
    SetFieldOrProperty(target, "pair", Boxed::Of(std::vector{1, 2}));
    // The setter receives 7 and 8 and stores 7 / 2 = 3 as the age, the value the last check
    // expects.
    SetFieldOrProperty(target, "doubled", Ref::To(seal.tricks));
    EXPECT_THAT(seal.tricks, ElementsAre(7, 8));
    EXPECT_THAT(seal.pair, ElementsAre(1, 2));

    LogCapture log;
    // An array offered to a plain number is logged, while a number of the wrong type throws;
    // neither changes the age.
    SetFieldOrProperty(target, "age", Ref::To(seal.pair));
    EXPECT_THAT(log.Errors(), ElementsAre("Member is not array/list!, Field=age, Target=Seal"));
    EXPECT_THROW(SetFieldOrProperty(target, "age", Boxed::Of(1.5)), std::invalid_argument);
    EXPECT_EQ(seal.age, 3);
}

TEST(DataPath, HasOneTextForEverySpelling)
{
    const DataPath path("a[2].b");
    // Empty parts vanish, a bare number becomes an index and a bracketed name becomes a plain one.
    // A Subpath length of -1 means up to the end, and too great a length is cut.
    const std::pair<DataPath, const char*> cases[] = {
        {DataPath("items[ 10 ].name"), "items[10].name"},
        {DataPath("a..b.2"), "a.b[2]"},
        {DataPath("[0][1]"), "[0][1]"},
        {DataPath("a[b]"), "a.b"},
        {DataPath::GetParent(path), "a[2]"},
        {DataPath::GetParent(DataPath("a")), ""},
        {DataPath::GetParent(DataPath()), ""},
        {path.Subpath(1, -1), "[2].b"},
        {path.Subpath(0, 10), "a[2].b"},
        {DataPath::Combine(DataPath::Combine(path, 3), "c.4"), "a[2].b[3].c[4]"}};
    for (const auto& [actual, expected] : cases)
        EXPECT_EQ(actual._pFullPath(), expected);
}

TEST(DataPath, ReadsAndWritesAsFarAsItCanBeFollowed)
{
    using namespace DataPathExtensions;
    Seal seal;
    const Ref root = Ref::To(seal);
    // An unset optional, an index on a number and an unknown name each stop the path; the write is
    // dropped and the read gives nothing.
    for (const char* nowhere : {"pups[1].age", "age[0]", "wings.span"}) {
        SetValue(DataPath(nowhere), root, Boxed::Of(6));
        EXPECT_FALSE(GetValue(DataPath(nowhere), root)) << nowhere;
    }
    // Types are followed without values, so this works while pups is still unset.
    EXPECT_EQ(GetType(DataPath("pups[1].age"), root.Type()), &TypeOf<int>());
    EXPECT_EQ(GetType(DataPath("age[0]"), root.Type()), nullptr);

    seal.pups.emplace(2);
    SetValue(DataPath("pups[1].age"), root, Boxed::Of(6));
    EXPECT_EQ(seal.pups->at(1).age, 6);
    // The age is still 1, so this is 2: the dropped write to "age[0]" did not reach it.
    EXPECT_EQ(GetValue(DataPath("doubled[0]"), root).Integer(), 2);
    EXPECT_ANY_THROW(GetValue(DataPath("tricks[-1]"), root));
}
