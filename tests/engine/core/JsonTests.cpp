/*
 * Pins down how JSON text is loaded, read by type, searched, merged, edited, written and mapped.
 * Most tests turn a literal into a tree, apply a helper and compare the dumped text or the
 * captured log. The log matters because some problems are reported while others read silently as
 * absent. The writer tests also depend on one shared writer that must be ended before it can begin
 * again.
 */
#include "engine/core/json/JsonExtensions.h"
#include "engine/core/json/JsonMapperLite.h"
#include "engine/core/json/JsonWriterExtensions.h"
#include "engine/core/reflection/DataPath.h"
#include "tests/support/LogCapture.h"

using namespace BrellowEngine;
using namespace Extensions;
using testing::ElementsAre;

namespace {

/// What a typed reader makes of each text: its result, or "-" for a failure that zeroed it.
template <class T, class... Flags>
std::string ReadEach(std::initializer_list<const char*> texts,
                     bool (*read)(const Json&, std::string_view, T&, Flags...), Flags... flags)
{
    std::string results;
    for (const char* text : texts) {
        // Starting from 1 exposes a failed read that leaves its output untouched: it shows as
        // "stale" instead of "-".
        T result = 1;
        const bool succeeded = read(Json::Object({{"key", Json::Parse(text)}}), "key", result, flags...);
        results += succeeded ? fmt::format("{} ", result) : result == T() ? "- " : "stale ";
    }
    return results;
}

Json Map(std::string text)
{
    JsonReader reader(std::move(text));
    return JsonMapperLite::ToObject(reader);
}

} // namespace

TEST(JsonExtensions, BadTextLoadsAsNull)
{
    LogCapture log;
    EXPECT_FALSE(LoadJson("") || LoadJson("null"));
    EXPECT_TRUE(log.Lines().empty());
    // A million open brackets must end in a logged error like other bad text, rather than exhaust
    // the stack through recursion.
    EXPECT_FALSE(LoadJson("{") || LoadJson("<html>") || LoadJson(std::string(1'000'000, '[')));
    EXPECT_EQ(log.Count("[JsonExtensions] LoadJson: Exception:\n"), 3);
}

TEST(JsonExtensions, TypedReadersConvertOnlyWhatIsAllowedAndFits)
{
    // With all conversions allowed, fractions are cut towards zero, so -2.9 gives -2. One above
    // the int maximum fails in either notation, text is trimmed before it is parsed, and true
    // counts as 1.
    EXPECT_EQ(ReadEach({"-2.9", "2147483647.0", "2147483648.0", "2147483648", "' 42 '", "true", "null"},
                       TryGetIntChildValue, true, true, true),
              "-2 2147483647 - - 42 1 - ");
    EXPECT_EQ(ReadEach({"7", "7.0", "'7'", "true"}, TryGetIntChildValue, false, false, false), "7 - - - ");
    // The long maximum has no exact double; the nearest is 2^63, one too high. That value is
    // therefore accepted and becomes the maximum, while 1e19 is clearly out of range.
    EXPECT_EQ(ReadEach({"9223372036854775808.0", "1e19"}, TryGetLongChildValue, true, false, false),
              "9223372036854775807 - ");
    // A negative integer wraps, so -1 becomes the largest unsigned value, but a negative fraction
    // is refused.
    EXPECT_EQ(ReadEach({"-1", "-0.5", "18446744073709551616.0"}, TryGetULongChildValue, true, false, false),
              "18446744073709551615 - 18446744073709551615 ");
    EXPECT_EQ(ReadEach({"'TRUE'", "'0'", "2", "1.0"}, TryGetBoolChildValue, true, true), "true false true - ");
    // With the second flag off, neither the number 2 nor the text '0' is taken for a bool.
    EXPECT_EQ(ReadEach({"'0'", "2", "false"}, TryGetBoolChildValue, true, false), "- - false ");
    // 1e39 is beyond the range of float and fails here, yet passes as a double on the next line. A
    // comma is not a decimal separator.
    EXPECT_EQ(ReadEach({"3", "1e39", "'1.5'", "'1,5'", "true"}, TryGetFloatChildValue, true), "3 - 1.5 - - ");
    EXPECT_EQ(ReadEach({"3", "1e39", "'1.5'"}, TryGetDoubleChildValue, false), "3 1e+39 - ");

    std::string text;
    EXPECT_FALSE(TryGetStringValue(5, text));
    EXPECT_TRUE(TryGetStringValue(true, text, true));
    EXPECT_EQ(text, "True");
}

TEST(JsonExtensions, ADocumentOfTheWrongShapeReadsAsAbsent)
{
    LogCapture log;
    const Json root = LoadJson("{'a': {'b': {'c': 4}}, 'list': [{'name': 'x'}], 'n': 1}");
    EXPECT_EQ(JsonAtPath(root, "a.b/c"), Json(4));
    EXPECT_EQ(TryGet(root, DataPath("list[0].name")), Json("x"));
    EXPECT_FALSE(JsonAtPath(root, "n/b") || JsonAtPath(root, "list/0") || TryGet(root, "n", Json::Kind::Double));
    EXPECT_FALSE(TryGet(root, DataPath("list[1]")) || TryGet(root, DataPath("list[-1]")));
    EXPECT_EQ(TryGetString(root["list"], "name", "none"), "none");
    // The double reader doesn't accept the integer 1 and falls back on 0.5, so the sum is 1 + 0.5.
    EXPECT_EQ(TryGetInt(root, "n") + TryGetDouble(root, "n", 0.5), 1.5);
    EXPECT_TRUE(log.Lines().empty());

    // Stepping into the wrong kind of container along a DataPath is logged, unlike the index out
    // of range above, which is silently absent.
    EXPECT_FALSE(TryGet(root, DataPath("a[2]")) || TryGet(root, DataPath("list.name")));
    EXPECT_THAT(log.Errors(), ElementsAre("[JsonExtensions] TryGet: Current data is not array: Object",
                                          "[JsonExtensions] TryGet: Current data is not object: Array"));
}

TEST(JsonExtensions, MergingPatchesObjectsReplacesTheRestAndSharesNothing)
{
    const Json a = LoadJson("{'a': {'x': 1, 'y': 2}, 'b': [1, 2], 'd': {}}");
    const Json b = LoadJson("{'c': true, 'd': null, 'b': [9], 'a': {'y': 3, 'z': 4}}");
    const std::string before = a.Dump() + b.Dump();
    const Json merged = MergeJsonObjects(a, b);
    // Nested objects are merged key by key, arrays are replaced rather than joined, and an
    // explicit null overrides. Keys keep the order of the first object, with new ones at the end.
    EXPECT_EQ(merged.Dump(), R"({"a":{"x":1,"y":3,"z":4},"b":[9],"d":null,"c":true})");
    // A Json value is a handle to a shared node, so this would also change b if the merge had
    // reused its array instead of copying it.
    merged["b"].Add(1);
    EXPECT_EQ(a.Dump() + b.Dump(), before);
    // A side that is not an object contributes nothing; with no object on either side the result
    // is an empty one.
    EXPECT_EQ(MergeJsonObjects(Json::Array(), b), b);
    EXPECT_EQ(MergeJsonObjects(nullptr, Json::Array()).Dump(), "{}");
}

TEST(JsonExtensions, FindsElementsByIdAndRemovesThemByIdentity)
{
    const Json list = LoadJson("[{'id': 'x'}, 5, null, {'id': '7'}]");
    // The number 7 matches the text '7', and elements that are not objects are passed over.
    const Json seven = FindObjectArrayElement(list, "id", 7);
    ASSERT_TRUE(seven.IsSameNode(list.At(3)));
    // The copy is equal but is a different node, so nothing is removed.
    TryRemove(list, DeepCopyJson(seven));
    EXPECT_EQ(list.Size(), 4u);
    TryRemove(list, seven);
    TryRemove(FindObjectArrayElement(list, "id", "x"), "id");
    EXPECT_EQ(list.Dump(), "[{},5,null]");
}

TEST(JsonWriterExtensions, TheSharedWriterServesOneTextAtATime)
{
    LogCapture log;
    JsonWriter& writer = *BeginJson();
    WriteValue(writer, "a", 1);
    EXPECT_EQ(BeginJson(), nullptr);
    std::string told;
    // SafeToJson needs the same writer, which is still open, so it reports failure and returns an
    // empty text. The text in progress is unharmed, as the final comparison shows.
    EXPECT_EQ(SafeToJson(1, [&](const std::string& message) { told = message; }), "");
    EXPECT_EQ(told, "Cannot write json");

    WriteList(writer, "b", std::vector{true, false});
    // A boxed float is written as a quoted string, while the plain float after it is written as a
    // number.
    WriteValue(writer, "c", BoxedValue(1.5f));
    WriteValue(writer, "d", 1.5f);
    WriteValue(writer, "e", Json::Kind::Array);
    // The second part counts decimal places: -5 with 2 places is -0.05.
    WriteValue(writer, "f", Decimal{-5, 2});
    WriteValue(writer, "g", UINT64_MAX);
    EXPECT_EQ(EndJson(),
              R"({"a":1,"b":[true,false],"c":"1.5","d":1.5,"e":"Array","f":-0.05,"g":18446744073709551615})");
    EXPECT_EQ(EndJson(), std::nullopt);
    EXPECT_EQ(log.Errors().back(), "EndJson: need to BeginJson() first!");
}

TEST(JsonWriterExtensions, ATreeWithANullIsRefusedAndTheWriterFreed)
{
    std::vector<std::string> told;
    EXPECT_EQ(SafeToJson(LoadJson("[{'a': null}]"), [&](const std::string& message) { told.push_back(message); }), "");
    EXPECT_THAT(told, ElementsAre("Null or invalid object value", "Failed to write json"));

    const Json tree = LoadJson("{'a': [1, 'x']}");
    // Had the refused tree left the shared writer open, this call would return an empty text.
    EXPECT_EQ(SafeToJson(tree), R"({"a":[1,"x"]})");
    EXPECT_EQ(LoadJson(PrettyPrint(tree)), tree);
    EXPECT_EQ(ToDebug(tree, "T"), "T:\n        Object\n         Array\n           Int\n        String\n");
}

TEST(JsonMapperLite, DropsNullsAndDocumentsWithoutContent)
{
    // A null in an object becomes the text "Null", while one in an array is dropped. When several
    // documents follow each other the last one wins, and an empty container or bare number at the
    // top gives null.
    const std::pair<const char*, const char*> cases[] = {
        {"{'a': 1, 'b': null, 'c': [1, null, 2]}", R"({"a":1,"b":"Null","c":[1,2]})"},
        {"{'a': []}", R"({"a":[]})"},
        {"[1, [2]]", "[1,[2]]"},
        {"[1] [2]", "[2]"},
        {"{}", "null"},
        {"[]", "null"},
        {"5", "null"}};
    LogCapture log;
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(Map(text).Dump(), expected) << text;
    EXPECT_EQ(log.Errors().size(), 1u);
    EXPECT_THROW(Map(std::string(1'000'000, '[')), JsonError);

    JsonMapperLite::DO_DEBUG = true;
    // A nested empty object ends up with no kind, whereas the nested empty array above stays an
    // array.
    EXPECT_EQ(Map("{'a': {}}")["a"].GetKind(), Json::Kind::None);
    EXPECT_TRUE(log.Has("JsonMapperLite: Property name found [a]"));
}
