/*
 * Checks the JSON value, its reader and writer, and the insertion-ordered map. Text goes through
 * parsing and dumping and must come back unchanged, while malformed text and misuse must end in a
 * JsonError. Json values are handles to shared nodes, so several tests change a node through one
 * handle and look at it through another, or build a value that contains itself. The map tests
 * compare against a plain list of keys kept in the expected order.
 */
#include "platform/base/JsonReader.h"
#include "platform/base/JsonWriter.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include <malloc.h>

using namespace Platform;

TEST(Json, KeepsOrderKindsAndNullsThroughText)
{
    const std::string text =
        R"({"z":1,"a":[2147483648,2.0,1E+20,true,null,{}],"t":"\bé\"\\\n\u0001\f\r\t\u0000\u001F🐬 \\","n":null})";
    const Json json = Json::Parse(text);
    EXPECT_EQ(json.Dump(), text);
    EXPECT_EQ(Json::Parse(json.Dump(true)), json);
    EXPECT_TRUE(json["z"].IsInt());
    // 2147483648 is one more than a 32-bit integer holds, so the number becomes a long. Likewise
    // 9223372036854775808, one past the 64-bit range, becomes a double.
    EXPECT_TRUE(json["a"].At(0).IsLong());
    EXPECT_TRUE(json["a"].At(1).IsDouble());
    EXPECT_TRUE(Json::Parse("9223372036854775808").IsDouble());
    // A null member exists but tests as false. A missing one also tests as false and can be
    // indexed further without throwing.
    EXPECT_TRUE(json.Has("n") && !json["n"]);
    EXPECT_FALSE(json.Has("missing") || json["missing"]["deeper"]);
}

TEST(Json, AcceptsCommentsSingleQuotesAndEscapedPairs)
{
    // The text opens with a byte order mark. The two escaped surrogates join into one character,
    // and the lone one at the end becomes U+FFFD. Slashes inside a string start no comment.
    const Json json = Json::Parse("\xEF\xBB\xBF// note\n{'a' /* b */ : 'it\\'s \"//\" \\ud83d\\udc2c \\ud83d'}");
    EXPECT_EQ(json["a"].AsString(), "it's \"//\" 🐬 \uFFFD");
}

TEST(Json, RefusesMalformedTextAndSaysWhere)
{
    for (const char* text : {"", "{", "[1,]", "{\"a\":1,}", "{\"a\"}", "{a:1}", "[1 2]", "[1}", "1 2", "[01]", "1.",
                             "-", "1e999", "tru", "\"a", "\"\\", "\"\\x\"", "\"\\u12\"", "/* 1"})
        EXPECT_THROW(Json::Parse(text), JsonError) << text;
    // Nesting this deep has to end in an exception, not in an exhausted stack.
    EXPECT_THROW(Json::Parse(std::string(1'000'000, '[')), JsonError);
    // Lines and columns count from one: in the second line, the x comes after a space, the 2 and
    // another space.
    EXPECT_THAT([] { Json::Parse("[1,\n 2 x"); },
                testing::ThrowsMessage<JsonError>(testing::HasSubstr("line 2, column 4")));
}

TEST(Json, CopiesShareNodesAndClonesDoNot)
{
    const Json original = Json::Object({{"a", 1}, {"list", Json::Array({1, 0.1f})}});
    const Json clone = original.Clone();
    // A const Json fixes the handle, not the node, so this changes the list that original holds:
    // [1,0.1] becomes [1,0.1,"x"], then [0.1,"x"].
    original["list"].Add("x");
    original["list"].RemoveAt(0);
    original.Set("a", false);
    EXPECT_EQ(original.Dump(), R"({"a":false,"list":[0.1,"x"]})");
    EXPECT_EQ(clone.Dump(), R"({"a":1,"list":[1,0.1]})");
}

// A reference within the value that a change drops may hold the last count of its own node: the change is done before
// either goes. The circle holds itself first, so that what comes after it moves into its place.
TEST(Json, ChangesThroughAReferenceWithinTheValueThatTheyDrop)
{
    struct Case {
        std::string_view change;
        Json::Kind kind;
        void (*make)(const Json& inside);
    };
    for (const auto& [change, kind, make] : {
             Case{"Remove", Json::Kind::Object, [](const Json& inside) { EXPECT_TRUE(inside.Remove("self")); }},
             Case{"RemoveAt a member", Json::Kind::Object, [](const Json& inside) { inside.RemoveAt(0); }},
             Case{"RemoveAt an element", Json::Kind::Array, [](const Json& inside) { inside.RemoveAt(0); }},
             Case{"Set", Json::Kind::Object, [](const Json& inside) { inside.Set("self", 1); }},
         }) {
        SCOPED_TRACE(change);
        Json circle = Json::OfKind(kind);
        if (kind == Json::Kind::Object) {
            circle.Set("self", circle);
            circle.Set("after", 1);
        } else {
            circle.Add(circle);
            circle.Add(1);
        }
        const Json& inside = kind == Json::Kind::Object ? circle.Members().begin()->second : circle.Elements()[0];
        // Two handles held the node, circle and the entry inside it. Now the entry's is the last,
        // and the reference passed on lies within that very entry.
        circle = nullptr;
        make(inside);
    }
}

TEST(Json, MisuseThrows)
{
    // Text is not converted, even when it reads as a number.
    EXPECT_THROW(Json("1").AsInt(), JsonError);
    EXPECT_THROW(Json().Set("a", 1), JsonError);
    EXPECT_THROW(Json::Array().At(0), JsonError);

    const Json circle = Json::OfKind(Json::Kind::None);
    // A value of kind None takes elements, whereas the default null above refuses a member.
    circle.Add(circle);
    EXPECT_THROW(circle.Dump(), JsonError);
    EXPECT_THROW(circle.Clone(), JsonError);
    // Opens the circle again; a node that holds itself would keep its count above zero and not be
    // freed.
    circle.RemoveAt(0);
}

TEST(JsonReader, GivesEachTokenOfSeveralRoots)
{
    JsonReader reader(R"({"a":[1,null]} "b")");
    std::string tokens;
    // Reading goes on after the first root has closed. Tokens without a value, and null, add just
    // their name.
    while (reader.Read())
        tokens += fmt::format("{}{} ", JsonReader::NameOf(reader.CurrentToken()),
                              reader.Value() ? reader.Value().Dump() : "");
    EXPECT_EQ(tokens, R"(ObjectStart PropertyName"a" ArrayStart Int1 Null ArrayEnd ObjectEnd String"b" )");
}

TEST(JsonReader, GivenANumberOfValuesRefusesTextThatHoldsMoreWhileTheGamesOwnFilesAreReadWhole)
{
    struct Case {
        std::string text;
        size_t values;
    };
    // Each member's name counts as a value.
    for (const auto& [text, values] : {Case{"7", 1}, Case{"[0,[],{}]", 4}, Case{R"({"a":{"b":"c"}})", 5}}) {
        // The last case counts two objects, two names and one string, which makes 5. The exact
        // number passes, one less is refused.
        EXPECT_EQ(Json::Parse(text, values), Json::Parse(text)) << text;
        EXPECT_THROW(Json::Parse(text, values - 1), JsonTooLarge) << text;
    }
    const std::vector<std::string> zeros(1'000'000, "0");
    // Without a given number, a million elements are read.
    EXPECT_EQ(Json::Parse("[" + fmt::format("{}", fmt::join(zeros, ",")) + "]").Size(), zeros.size());
}

// The sanitizer's allocator adds its own room to each block.
#if !__has_feature(address_sanitizer)
TEST(Json, ADocumentOfSmallValuesTakesAFewTimesItsText)
{
    // Adds the blocks that malloc maps separately to those in its heap, since large arrays may lie
    // in either.
    const auto bytesInUse = [] {
        const struct mallinfo2 info = mallinfo2();
        return info.uordblks + info.hblkhd;
    };
    struct Case {
        std::string element;
        size_t values;
    };
    constexpr size_t count = 100'000;
    for (const auto& [element, values] : {Case{"0", 1}, Case{"\"\"", 1}, Case{"{}", 1}, Case{"[[]]", 2}}) {
        const std::vector<std::string> elements(count, element);
        const std::string text = "[" + fmt::format("{}", fmt::join(elements, ",")) + "]";
        // Taken after the text is built, so that the difference is the parsed document alone.
        const size_t before = bytesInUse();
        const Json json = Json::Parse(text);
        // The last element, [[]], holds two values, so its total is shared among 200,000.
        EXPECT_LT((bytesInUse() - before) / (count * values), 80u) << element;
    }
}
#endif

TEST(JsonWriter, RefusesCallsThatWouldNotGiveJson)
{
    // A refused call leaves the writer as it was: the text at the end is complete and holds
    // nothing of the failed calls. NAN, which JSON cannot express, is written as null.
    JsonWriter writer;
    writer.BeginObject();
    EXPECT_THROW(writer.Value(1), JsonError);
    EXPECT_THROW(writer.EndArray(), JsonError);
    writer.Name("a");
    EXPECT_THROW(writer.EndObject(), JsonError);
    writer.Value(NAN);
    writer.EndObject();
    EXPECT_THROW(writer.Value(2), JsonError);
    EXPECT_EQ(writer.Text(), R"({"a":null})");
}

TEST(OrderedMap, KeepsInsertionOrderAtEverySize)
{
    OrderedMap<std::string, int> map;
    std::vector<std::string> keys;
    // Counts down, so that insertion order differs from sorted order.
    for (int i = 40; i > 0; --i)
        map[keys.emplace_back(std::to_string(i))] = i;
    // Assigning to a key that exists must not move it to the end.
    map.insert_or_assign("20", 20);
    EXPECT_THROW(map.Add("20", 0), std::invalid_argument);

    while (!keys.empty()) {
        ASSERT_EQ(map.Keys(), keys);
        for (const std::string& key : keys)
            ASSERT_EQ(map.at(key), std::stoi(key));
        // Takes keys out of the middle, so entries on both sides must still be found at each size
        // from 40 down to 1. In the first round this is index 20, the key "20".
        const auto middle = keys.begin() + std::ssize(keys) / 2;
        map.erase(*middle);
        ASSERT_THROW(map.at(*middle), std::out_of_range);
        keys.erase(middle);
    }
}

// A document from outside may hold an object of a hundred thousand members. Whole numbers are their own hash, and
// these, multiples of a power of two, share their low bits.
TEST(OrderedMap, FindsEveryKeyOfALongMapAsItGrowsAndLosesKeys)
{
    constexpr int COUNT = 100'000;
    OrderedMap<int, int> numbers;
    OrderedMap<std::string, int> texts;
    for (int i = 0; i < COUNT; ++i) {
        // The largest key, 99,999 * 1024, still fits an int.
        numbers[i * 1024] = i;
        texts.insert_or_assign(std::to_string(i), i);
    }
    texts.insert_or_assign("5", -5);
    numbers.erase(0);
    texts.erase("0");

    ASSERT_EQ(numbers.size(), COUNT - 1u);
    ASSERT_EQ(texts.size(), COUNT - 1u);
    for (int i = 1; i < COUNT; ++i) {
        ASSERT_EQ(numbers.at(i * 1024), i);
        ASSERT_EQ(texts.at(std::to_string(i)), i == 5 ? -5 : i);
    }
    EXPECT_FALSE(numbers.contains(0));
    EXPECT_FALSE(numbers.contains(1));
    EXPECT_FALSE(texts.contains("0"));
    // With "0" gone, index 4 holds "5", which kept its place when its value was replaced.
    EXPECT_EQ((texts.begin() + 4)->first, "5");
    EXPECT_EQ((texts.end() - 1)->first, std::to_string(COUNT - 1));
}

// Below and above the size at which it keeps an index.
TEST(OrderedMap, AddsAKeyInThePlaceThatAnotherLeft)
{
    for (const int size : {3, 20}) {
        OrderedMap<std::string, int> map;
        std::vector<std::string> keys;
        for (int i = 0; i < size; ++i)
            map[keys.emplace_back(std::to_string(i))] = i;
        map.erase("1");
        // The third argument is the position; one beyond the end, like 1000 below, appends.
        map.Add("new", -1, 1);
        keys[1] = "new";
        map.Add("last", -2, 1000);
        keys.push_back("last");
        EXPECT_THROW(map.Add("new", 0, 0), std::invalid_argument);

        EXPECT_EQ(map.Keys(), keys);
        EXPECT_EQ(map.at("new"), -1);
        EXPECT_EQ(map.at("last"), -2);
        // The key that was last before the changes must still be found after the erasure and
        // insertion ahead of it.
        EXPECT_EQ(map.at(std::to_string(size - 1)), size - 1);
    }
}
