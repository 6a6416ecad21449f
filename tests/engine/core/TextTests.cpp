/*
 * Checks text handling by comparing whole outputs with literal strings: writing and reading
 * key-value text, scanning configuration text, and small string utilities. The serializer tests
 * turn callback arguments into one string, so pair order, indexes and skipped pieces all show in a
 * single comparison. The reader tests carry one reader through successive calls, where each call
 * starts at the position the last one left. Where input is malformed, a LogCapture made before the
 * calls collects the errors that are then compared.
 */
#include "engine/core/Extensions.h"
#include "engine/core/Utils.h"
#include "engine/core/text/SimpleDataSerializer.h"
#include "engine/core/text/TextReader.h"
#include "tests/support/LogCapture.h"

using namespace BrellowEngine;
using IO::TextReader;
using testing::ElementsAre;
using Value = SimpleDataSerializer::Value;

namespace {

// Each property is a key, a getter and a setter. std::stoi throws on text that is not a number,
// which is how the bad-property test makes one setter fail while the other still runs.
struct Fish : ISerializable {
    std::vector<SerializableProperty> GetKeySerializableProperties() override
    {
        // The order matters as well as the keys, because objects are read by position: the first
        // pair goes to level and the second to name.
        return {{"level", [this] { return std::to_string(level); },
                 [this](const Value& text) { level = std::stoi(*text); }},
                {"name", [this] { return name; }, [this](const Value& text) { name = *text; }}};
    }

    int level = 0;
    std::string name;
};

} // namespace

TEST(SimpleDataSerializer, LeavesOutAbsentKeysAndWritesAbsentValuesOnlyWithANullToken)
{
    // Pair 0 has no key and is dropped whatever its value. Pair 2 has a key but no value, and pair
    // 3 has an empty value, which is not the same as an absent one.
    const std::vector<Value> keys{std::nullopt, "a", "b", "c"}, values{"x", "INT", std::nullopt, ""};
    const auto write = [&](Value nullToken) {
        return SimpleDataSerializer(';', ':', nullToken)
            .SerializePairs(4, [&](int i) { return keys[i]; }, [&](int i) { return values[i]; });
    };
    // With a token, b is written as b:null. Without one the whole b pair disappears, while c:
    // stays because its value is merely empty.
    EXPECT_EQ(write("null"), "a:INT;b:null;c:");
    EXPECT_EQ(write(std::nullopt), "a:INT;c:");
}

TEST(SimpleDataSerializer, ReadsOnPastEmptyAndMalformedPieces)
{
    // Expected text is the announced piece count, then index:key>value for each delivered pair.
    // "a=1;" announces 2, since the last separator opens an empty second piece, but delivers only
    // pair 0. In "a;;a=b=c;d=e" four pieces are announced and only the last is delivered, still
    // with index 3, so a reader must not assume that indexes are contiguous or that the count
    // equals the number of pairs.
    const std::pair<const char*, const char*> cases[] = {{"", "0"},
                                                         {"a=1;", "2 0:a>1"},
                                                         {"a=;=b", "2 0:a> 1:>b"},
                                                         {"a=null", "1 0:a>none"},
                                                         {"a;;a=b=c;d=e", "4 3:d>e"}};
    LogCapture log;
    for (const auto& [data, expected] : cases) {
        std::string seen;
        SimpleDataSerializer("null").DeserializePairs(
            data, [&](int count) { seen += std::to_string(count); },
            [&](int i, const std::string& key, const Value& value) {
                // An absent value prints as none, which keeps the token null apart from an empty
                // value, printed as nothing.
                seen += fmt::format(" {}:{}>{}", i, key, value.value_or("none"));
            });
        EXPECT_EQ(seen, expected) << data;
    }
    // Only the pieces a and a=b=c are reported, in that order. Empty pieces are skipped silently.
    EXPECT_THAT(log.Errors(),
                ElementsAre("[SimpleDataSerializer] DeserializeKeyValue: Failed to split key-value: a, sep==",
                            testing::HasSubstr("a=b=c")));
}

TEST(SimpleDataSerializer, EmptyRecordsKeepTheirPlace)
{
    const SimpleDataSerializer serializer;
    const auto text = [](int record, int pair) { return fmt::format("{}{}", record, pair); };
    // Record 1 has two pairs and its neighbours have none, so both # separators remain at the
    // edges. Without them record 1 would be read back as record 0.
    const std::string data = serializer.SerializeRecords(3, [](int record) { return record == 1 ? 2 : 0; }, text, text);
    EXPECT_EQ(data, "#10=10;11=11#");

    std::vector<int> counts;
    std::string pairs;
    const auto count = [&](int records) { counts.push_back(records); };
    // One vector takes both kinds of count: first the 3 records, then 0, 2 and 0 pairs as each
    // record is reached. The pair callback adds record and pair digits before the key, giving 10
    // 10 and 11 11.
    serializer.DeserializeRecords(
        data, count, [&](int, int n) { count(n); },
        [&](int record, int pair, const std::string& key, const Value&) { pairs += text(record, pair) + key; });
    EXPECT_THAT(counts, ElementsAre(3, 0, 2, 0));
    EXPECT_EQ(pairs, "10101111");
}

TEST(SimpleDataSerializer, ObjectsAreReadByPositionAndSurviveABadProperty)
{
    LogCapture log;
    // In the first record x and y match no property name, yet 3 and Bär land in level and name by
    // position, and the third pair has no property to go to. In the second, oops makes the level
    // setter throw, so level keeps 0 while name is still read. The closing separator yields a
    // third, default Fish.
    auto list = SimpleDataSerializer::DeserializeList<Fish>("x=3;y=Bär;extra=1¬level=oops;name=Ray¬");
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(SimpleDataSerializer::SerializeList(std::array<ISerializable*, 2>{&list[0], &list[1]}),
              "level=3;name=Bär¬level=0;name=Ray");
    EXPECT_EQ(log.Errors().size(), 2u);
    EXPECT_TRUE(log.Has("]  An exception was thrown in SerializableProperty._deserialize(): key = \"level\", "
                        "serialized value = \"oops\""));
    EXPECT_EQ(SimpleDataSerializer::Deserialize<Fish>(SimpleDataSerializer::Serialize(list[0])).name, "Bär");
}

TEST(TextReader, ReadsAConfigurationWithCommentsQuotesAndBrackets)
{
    TextReader reader("\n// note\r\n/* block */ park.name = /* skipped */ 'a\\'b\\n' \n\r path=a/b-c (a(b)c)");
    std::string key, text;
    // A failed attempt must leave the position where the line comment can still be read, so a
    // caller may try one comment kind after the other.
    EXPECT_FALSE(reader.ReadBlockComment(text));
    EXPECT_TRUE(reader.ReadLineComment(text));
    EXPECT_EQ(text, " note");
    EXPECT_TRUE(reader.ReadBlockComment(text));
    EXPECT_EQ(text, " block ");
    // The quoted value resolves its escapes into a quote and a newline, and the comment before it
    // is skipped. The unquoted value may contain a slash and a hyphen.
    for (const char* expected : {"park.name a'b\n", "path a/b-c"}) {
        EXPECT_TRUE(reader.ReadSimpleKeyValuePair('=', key, text));
        EXPECT_EQ(key + " " + text, expected);
    }
    // Brackets do not nest: reading stops at the first closing one, so "(a(b)c)" gives "a(b" and
    // leaves "c)".
    EXPECT_TRUE(reader.ReadBracketedString(text));
    EXPECT_EQ(text, "a(b");
    EXPECT_TRUE(reader.IsCurrentString("c)"));
    // The breaks \n, \r\n and \n\r each count once, taking the line from 1 to 4.
    EXPECT_EQ(reader._pLineNumber(), 4);
}

TEST(TextReader, DelimitersInCommentsCountUnlessCommentsAreIgnored)
{
    for (const bool ignoreComments : {false, true}) {
        std::string text;
        // Without the flag, reading ends at the semicolon inside the block comment. With it, both
        // comments are dropped, but the slashes inside quotes and the newline after the line
        // comment are kept.
        TextReader("a\"//\"/*;*/b//;\nc;d").ReadChars(';', false, ignoreComments, &text);
        EXPECT_EQ(text, ignoreComments ? "a\"//\"b\nc" : "a\"//\"/*");
    }
}

TEST(TextReader, ReportsBrokenTextAndThenRefusesToRead)
{
    const std::pair<const char*, const char*> cases[] = {{" ", "Unexpected eof"},
                                                         {"'a\\", "Failed to find closing quote"},
                                                         {"'\\q", "Unexpected escaped char: q"},
                                                         {"?", "Failed to read unquoted word value"}};
    LogCapture log;
    std::string text;
    for (const auto& [input, message] : cases) {
        // Cleared for each case, so a message left by an earlier input cannot satisfy this check.
        log.Clear();
        EXPECT_FALSE(TextReader(input).ReadSimpleValue(true, text));
        EXPECT_TRUE(log.Has(message)) << input;
    }
    EXPECT_FALSE(TextReader("[a").ReadBracketedString(text));
    EXPECT_TRUE(log.Has("Failed to find closing bracket"));

    TextReader reader("/* open");
    EXPECT_FALSE(reader.ReadBlockComment(text));
    // SetText puts position and line back to 0 and 1 but does not lift the failed state left by
    // the unclosed comment, so even a plain word is refused.
    reader.SetText("word");
    EXPECT_FALSE(reader.ReadUnquotedWord(text));
    EXPECT_EQ(log.Errors().back(),
              "[TextReader] ReadUnquotedWord: Unexpected reader state: TextReader { pos=0, line=1 }");
}

TEST(Utils, MakesIdsSizesAndLabels)
{
    // Safe ids replace per UTF-16 unit: ä becomes one underscore and the fish, a surrogate pair,
    // two. A second argument of 4 cuts the id to four characters. Sizes divide by 1024 and stop at
    // TB, so 2 to the power of 50 prints as 1024.0 TB. In labels a run of capitals stays together
    // up to the one that starts a lowercase word, and only leading underscores are dropped. The
    // cast on the null pointer picks the pointer overload of StringJoin.
    const std::pair<std::string, const char*> cases[] = {
        {Utils::MakeSafeIDStr("my timer #1"), "my_timer__1"},
        {Utils::MakeSafeIDStr("Bär🐟"), "B_r__"},
        {Utils::MakeSafeIDStr("my timer", 4), "my_t"},
        {Utils::MemSizeToString(1536), "1.5 KB"},
        {Utils::MemSizeToString(-2048), "-2.0 KB"},
        {Utils::MemSizeToString(1LL << 50), "1024.0 TB"},
        {Utils::MemSizeToString(500, "0.0", 2), "500.0 B "},
        {Utils::FormatLikeInspectorVariable("_myFieldName"), "My Field Name"},
        {Utils::FormatLikeInspectorVariable("HTMLParser"), "HTML Parser"},
        {Utils::FormatLikeInspectorVariable("level2MaxHP"), "Level2 Max HP"},
        {Utils::FormatLikeInspectorVariable("my_Var"), "My_Var"},
        {Utils::FormatLikeInspectorVariable("__"), ""},
        {Extensions::PrintFormatXML("<a>"), "&lt;a&gt;"},
        {Extensions::StringJoin(std::vector{1, 2}, ", "), "1, 2"},
        {Extensions::StringJoin(static_cast<std::vector<int>*>(nullptr), ", "), "NULL"}};
    for (const auto& [actual, expected] : cases)
        EXPECT_EQ(actual, expected);
}

TEST(Utils, WildcardPartsNeverOverlap)
{
    // Text around a star must be matched by separate characters. "aba" fails "ab*ba" because the
    // two ends would share the b, and "ab" fails "a*b*b" for want of a second b. A pattern without
    // a star must match the whole text, and a lone star matches even empty text.
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"abc", "a*c", true}, {"ac", "a*c", true},     {"abd", "a*c", false},  {"axb", "*x*", true},
        {"ab", "*x*", false}, {"aba", "ab*ba", false}, {"ab", "a*b*b", false}, {"abcabc", "abc", false},
        {"abc", "abc", true}, {"", "*", true}};
    for (const auto& [text, pattern, matches] : cases)
        EXPECT_EQ(Utils::TextMatchesWildcardPattern(text, pattern), matches) << text << " " << pattern;
}
