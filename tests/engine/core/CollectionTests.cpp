/*
 * Covers the container, enum and value helpers, mostly through small literal lists whose results
 * can be worked out by hand. Random helpers are seeded and judged by the set or the share of their
 * outcomes rather than by a particular sequence.
 */
#include "engine/core/Extensions.h"
#include "engine/core/Utils.h"
#include "engine/core/collections/EnumUtils.h"
#include "engine/core/collections/RandomWeightedOnProbability.h"
#include "engine/core/collections/ReadOnlyListWrapper.h"
#include "engine/core/values/AnyValue.h"
#include "engine/core/values/NullableWeakRef.h"
#include "tests/support/LogCapture.h"

using namespace BrellowEngine;
using namespace CollectionExtensions;
using testing::ElementsAre;

// Explicit instantiation compiles all the members of the template, including those that no test
// calls.
template class BrellowEngine::AnyValueBase<AnyValue>;
template class BrellowEngine::ReadOnlyListWrapperBase<int>;

namespace {

// The gap at 3 and the one-byte base matter to the parsing cases: combined and unnamed numbers are
// possible, but 256 doesn't fit.
enum class EStyle : uint8_t { NONE, STYLE_1, STYLE_2, STYLE_4 = 4 };

// Collects the distinct results of 200 draws. A set is sorted, so the callers can list what they
// expect in ascending order.
template <class Draw>
auto Outcomes(Draw draw)
{
    std::set<decltype(draw())> seen;
    for (int i = 0; i < 200; ++i)
        seen.insert(draw());
    return seen;
}

} // namespace

TEST(Collections, RandomPicksReachEveryAllowedElementAndNoOther)
{
    Random::Seed(1);
    std::vector list{1, 2, 3};
    // The second argument is a value to leave out. As 9 is not in the list, the next line excludes
    // nothing.
    EXPECT_THAT(Outcomes([&] { return GetRandom(list, 2); }), ElementsAre(1, 3));
    EXPECT_THAT(Outcomes([&] { return GetRandom(list, 9); }), ElementsAre(1, 2, 3));
    EXPECT_THAT(Outcomes([&] { return GetRandom(list, [](int n) { return n > 1; }); }), ElementsAre(2, 3));
    // With the sole element excluded nothing remains to pick, and the result is the type's default
    // value.
    EXPECT_EQ(GetRandom(std::vector{5}, 5), 0);
    // Each draw takes its element out, so three draws empty the list and the other 197 return 0.
    // The sum on the next line relies on that empty list.
    EXPECT_THAT(Outcomes([&] { return GetRandom(list, DoRemove()); }), ElementsAre(0, 1, 2, 3));
    EXPECT_EQ(GetRandom(list) + First(list) + Last(list), 0);

    const auto shuffled = [] {
        std::string letters = "abc";
        Extensions::Shuffle(letters);
        return letters;
    };
    // Of the six orders of three letters, these two are the ones in which no letter keeps its
    // place, so a shuffle must move each element.
    EXPECT_THAT(Outcomes(shuffled), ElementsAre("bca", "cab"));
}

TEST(Collections, ARemovedEntryLeavesNoWeightBehind)
{
    Random::Seed(1);
    RandomWeightedOnProbability<char> picker;
    EXPECT_EQ(picker.GetRandom(), '\0');
    // Both entries for x must go together with their weights. That leaves 1 for a and 3 for b, so
    // 4000 draws give a about 4000 * 1 / 4 = 1000 times.
    for (const auto& [item, weight] : {std::pair{'x', 50}, {'a', 1}, {'b', 3}, {'x', 50}})
        picker.AddEntry(item, weight);
    picker.RemoveEntry('x');

    std::map<char, int> draws;
    for (int i = 0; i < 4000; ++i)
        ++draws[picker.GetRandom()];
    EXPECT_NEAR(draws['a'], 1000, 100);
    EXPECT_EQ(draws['a'] + draws['b'], 4000);
}

TEST(Collections, ResizingFillsAndReportsEachIndex)
{
    std::vector list{1, 2};
    std::string events;
    // Lower case marks the call before a change and upper case the one after. Growing from 2 to 4
    // adds indices 2 and 3, and shrinking to 3 removes index 3. The tag is captured by copy
    // because it is gone once note returns.
    const auto note = [&](char tag) {
        return [&events, tag](int index) { events += fmt::format("{}{}", tag, index); };
    };
    for (int count : {4, 3})
        SetCount(list, count, 7, note('a'), note('A'), note('r'), note('R'));
    EXPECT_EQ(events, "a2A2a3A3r3R3");
    EXPECT_THROW(SetCount(list, -1), std::out_of_range);

    LogCapture log;
    // An empty optional plays the part of a null array: the call logs it and leaves it empty.
    std::optional<std::vector<int>> array;
    SetLength(array, 2, 9, false);
    EXPECT_TRUE(!array && log.Has("array is null"));
    array = list;
    SetLength(array, 4, 9);
    EXPECT_THAT(*array, ElementsAre(1, 2, 7, 9));

    // Copying starts at 11 and writes from index 2, where two slots are left, so the requested
    // count of 10 is cut to 2.
    SafeCopyTo(std::vector{10, 11, 12, 13}, 1, *array, 2, 10);
    EXPECT_THAT(*array, ElementsAre(1, 2, 11, 12));
    list = Concat(Push(list, 1), *array);
    // Each listed value removes one occurrence: 1,2,7,1,1,2,11,12 loses its first two ones, and
    // the absent 5 is ignored.
    Remove(list, {1, 1, 5});
    EXPECT_THAT(list, ElementsAre(2, 7, 1, 2, 11, 12));

    int common;
    EXPECT_TRUE(Utils::TryGetCommonListElement(list, {12, 7}, common));
    // The order of the first list decides: 7 comes before 12 there, although 12 is the first
    // candidate.
    EXPECT_EQ(common, 7);
}

TEST(Collections, AReadOnlyViewFollowsItsSource)
{
    std::vector first{1}, second{2, 3};
    const std::vector<int>* current = &first;
    // The view asks the function for its source on each access, so it can switch to another list
    // or find none at all.
    ReadOnlyListWrapper<int> view([&] { return current; });
    EXPECT_EQ(view[0], 1);
    current = &second;
    EXPECT_THAT(ReadOnlyListExtensions::FindAll(view, nullptr), ElementsAre(2, 3));
    EXPECT_THROW(view.Add(4), NotImplementedError);
    // The target holds one element and the view two, so the copy is refused.
    EXPECT_THROW(view.CopyTo(first, 0), std::out_of_range);
    current = nullptr;
    EXPECT_THROW(view.size(), std::invalid_argument);
}

TEST(EnumUtils, ParsesNamesCombinationsAndNumbers)
{
    // Expected -1 stands for a refusal, which a one-byte enum can't produce itself. Names may be
    // combined, 1 + 4 = 5, and a number such as 9 needs no name but must fit the base type.
    const std::pair<const char*, int> cases[] = {
        {" STYLE_2 ", 2}, {"STYLE_1, STYLE_4", 5}, {"9", 9}, {"256", -1}, {"style_1", -1}, {"", -1}, {"STYLE_1,", -1}};
    for (const auto& [text, expected] : cases) {
        EStyle style;
        EXPECT_EQ(EnumUtils::ToEnum(text, style) ? static_cast<int>(style) : -1, expected) << text;
    }
    // A plain int is not accepted as an enum value, even though STYLE_1 equals 1.
    EXPECT_FALSE(EnumUtils::EnumHasValue<EStyle>(1));
    EXPECT_THAT(EnumUtils::CreateValueArray<EStyle>({EStyle::STYLE_1}),
                ElementsAre(EStyle::NONE, EStyle::STYLE_2, EStyle::STYLE_4));
    // A bool argument selects case sensitivity, whereas an enum argument, as on the next line, is
    // the fallback for a name that isn't matched exactly.
    EXPECT_EQ(EnumUtils::FromStringMap<EStyle>(false).Lookup("Style_1"), EStyle::STYLE_1);
    EXPECT_EQ(EnumUtils::FromStringMap<EStyle>(EStyle::STYLE_4).Lookup("Style_1"), EStyle::STYLE_4);
}

TEST(AnyValue, EachKindOffersOnlyItsOwnView)
{
    const auto leaf = AnyValue::NewSimple("x"), array = AnyValue::NewArray(), object = AnyValue::NewObject();
    array->Add(object);
    array->Insert(0, leaf);
    object->Add("0", leaf);

    AnyValue::Ref found;
    EXPECT_TRUE(array->TryGetArrayElement(1, found) && found == object);
    // The failed lookups must also clear the output, which still held the object from the line
    // above.
    EXPECT_FALSE(array->TryGetArrayElement(2, found) || array->TryGetObjectField("0", found) || found);
    EXPECT_THAT(object->Keys(), ElementsAre("0"));
    EXPECT_EQ(object->Enumerate().size(), 1u);
    EXPECT_THROW(object->Add("0", leaf), std::invalid_argument);
    EXPECT_THROW(object->Add(leaf), NotImplementedError);
    EXPECT_THROW(leaf->Count(), NotImplementedError);
    EXPECT_TRUE(array->Remove(leaf) && object->Remove("0"));
    EXPECT_EQ(array->Count() + object->Count(), 1);
}

TEST(NullableWeakRef, DoesNotKeepItsTargetAlive)
{
    NullableWeakRef<int> ref;
    auto target = std::make_shared<int>(3);
    ref._pTarget(target);
    EXPECT_EQ(ref._pTarget(), target);
    // This drops the last strong reference, so the target dies and the getter answers null.
    target.reset();
    EXPECT_EQ(ref._pTarget(), nullptr);
}
