/*
 * Checks how the client cuts, respells, parses and translates text. The first tests call plain
 * functions with fixed inputs. The table tests provide a CSV, load a scene whose TextBible reads
 * it, then switch languages and compare the texts and the exact log. The last one goes through the
 * response codes in each shipped language.
 */
#include "campaign/client/text/AutoTranslator.h"
#include "campaign/client/text/CSVUtils.h"
#include "campaign/client/text/StringUtils.h"
#include "campaign/client/text/TextBible.h"
#include "platform/device/Device.h"
#include "tests/campaign/client/ClientWorld.h"

namespace VantrixOrbiqSDK {
namespace {

using namespace testing;

using Row = std::vector<std::string>;

TEST(ClientText, IsCutAndRespelled)
{
    using namespace StringUtils;
    // Length counts characters, not bytes: "ö" takes two bytes in UTF-8 but uses up one of the
    // three.
    EXPECT_EQ(Truncate("größer", 3), "grö...");
    EXPECT_EQ(Truncate("abc", 3), "abc");
    EXPECT_EQ(TruncateReverse("0123456789", 4), "...6789");
    EXPECT_EQ(ToASCII("größer"), "gr??er");
    // The leading capitals stay together up to the one that starts "Server", while the closing
    // "ID" is split.
    EXPECT_EQ(ToSnakeCase("UIHTTPServerID"), "uihttp_server_i_d");
    EXPECT_EQ(ToSnakeCase("ABCd", ToSnakeCaseFlags::SeparateConsecutiveUppercase), "a_b_cd");
    // "\r\n", "\n\r" and a lone "\r" each become one newline, but "\n\n" stays two.
    EXPECT_EQ(SimplifyNewlines("a\r\nb\n\rc\rd\n\ne\r\n\r\n"), "a\nb\nc\nd\n\ne\n\n");
    std::string text;
    EXPECT_EQ(AppendList(text, {1, std::vector<StringUtils::Value>{2, "x"}, std::vector<StringUtils::Value>()}),
              "{ 1, { 2, x }, {  } }");
}

TEST(ClientText, DatesHaveOneFormOnTheWireAndALocalOneOnScreen)
{
    using namespace DateTimeUtils;
    const DateTime time(2030, 1, 7, 15, 4, 5);
    // The fraction of a second is accepted and dropped.
    EXPECT_EQ(ParseDateTime(ParseDateTimeString(time.Ticks()) + ".25"), time);
    // The trailing Z does not fit the format, so the fallback -1 comes back.
    EXPECT_EQ(ParseTicks("2030-01-07 15:04:05Z", Format, -1), -1);
    EXPECT_EQ(ScreenTime(DateTime::UnixEpoch(), time).EndTimeMilliseconds, 1894028645000);
    Device::Description().language = "en";
    EXPECT_EQ(GetDateTimeDisplayString(time), "3:04 PM - 1/7/2030");
    Device::Description().language = "de";
    EXPECT_EQ(GetDateTimeDisplayString(time), "15:04 - 07.01.2030");
}

TEST(ClientText, CsvRowsFollowTheQuoteRunRule)
{
    // Spaces are kept and a trailing comma adds an empty cell. A cell of just two quotes reads as
    // one quote character, and an unclosed quote runs to the end of the row.
    const std::pair<std::string, Row> cases[] = {
        {"", {}},
        {",a , b,", {"", "a ", " b", ""}},
        {R"(k,"a, ""b""",c)", {"k", R"(a, "b")", "c"}},
        {R"(k,"",c)", {"k", "\"", "c"}},
        {R"("open,end)", {"open,end"}},
    };
    for (const auto& [row, cells] : cases)
        EXPECT_EQ(CSVUtils::SplitRow(row), cells) << row;
}

TEST(TextTable, AnswersInTheCurrentLanguageAndReportsWhatItLacks)
{
    World world;
    RegisterCampaignClientTypes();
    // Covers mixed line ends, a blank line, a repeated key whose later row wins, a surplus cell,
    // an escaped line break, and SHORT without its German cell.
    ContentPack::Provide("text/small.csv",
                         "key,en,de\r\nHI,old,alt\r\n\r\nHI,one\\ntwo,\"eins, zwei\",extra\rSHORT,only");
    world.LoadScene(R"(
- name: Title
  Label:
  AutoTranslator: HI
- name: Table
  TextBible: text/small.csv
)");
    const auto label = world.Find<Label>();
    EXPECT_TRUE(TextBible::SetLanguage("de"));
    EXPECT_FALSE(TextBible::SetLanguage("DE"));
    // Switching the language leaves a shown label as it is; it takes the new text when its object
    // is activated again.
    EXPECT_EQ(label->Text(), "one\ntwo");
    label->Owner().SetActive(false);
    label->Owner().SetActive(true);
    EXPECT_EQ(label->Text(), "eins, zwei");

    EXPECT_EQ(TextBible::GetTranslation("SHORT"), "de: Missing SHORT");
    EXPECT_EQ(TextBible::GetTranslation("NONE"), "");
    // The message about SHORT comes before the one about DE, so the gap was reported before the
    // lookup, which adds no second message.
    EXPECT_THAT(world.log.Errors(), ElementsAre("L10n: de: Missing SHORT", "L10n: Invalid language: DE",
                                                "L10n: Invalid translation key: NONE"));
}

TEST(TextTable, StaysEmptyWithoutAFileOrALanguage)
{
    World world;
    RegisterCampaignClientTypes();
    ContentPack::Provide("text/empty.csv", "");
    world.LoadScene("[{name: Tables, TextBible: {}, 'TextBible#2': text/empty.csv, AutoTranslator: {}}]");
    EXPECT_THAT(world.log.Warnings(), ElementsAre("_translationCSV not set.", "TextBible: Missing languages.",
                                                  "Tables is missing the text component."));
    EXPECT_THROW(TextBible::GetTranslation("KEY"), ArgumentError);
}

TEST(TextTable, TheShippedOneExplainsEveryResponseCode)
{
    ClientWorld world;
    for (const char* language : {"en", "de"}) {
        ASSERT_TRUE(TextBible::SetLanguage(language));
        for (const Code code : EnumValues(Code{}))
            EXPECT_NE(TextBible::GetResponseCodeTranslation(code), "");
    }
    EXPECT_THAT(world.log.Errors(), IsEmpty());
    // A code outside the enum uses its number as the key and does not count as an error.
    EXPECT_EQ(TextBible::GetResponseCodeTranslationKey(Code{1500}), "1500");
    EXPECT_FALSE(IsErrorResponseCode(Code{1500}));
}

} // namespace
} // namespace VantrixOrbiqSDK
