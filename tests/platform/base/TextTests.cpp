/*
 * Pins down the exact text that numbers, patterns, encodings and digests produce, mostly through
 * tables of input and expected output. Parsing is tested from both sides: valid text gives a
 * value, and text that is malformed or out of range gives an empty optional. A broken format
 * pattern throws instead.
 */
#include "platform/base/Base64.h"
#include "platform/base/Hash.h"
#include "platform/base/Random.h"
#include "platform/base/Text.h"

#include <bit>
#include <gmock/gmock.h>

using namespace Platform;
using testing::ElementsAre;

TEST(Text, ShowsNumbersInEachFormat)
{
    // Halves round away from zero on the decimal digits, so 2.5 gives 3 and 2.675 gives 2.68. A
    // negative that rounds to nothing loses its sign, as -0.4 does. Without a format a double
    // shows at most 15 digits, so 0.1 + 0.2 reads 0.3, while R keeps what is needed to read it
    // back.
    const struct {
        Text::Argument value;
        const char* format;
        const char* expected;
    } cases[] = {
        {0.1 + 0.2, "", "0.3"},
        {1.1f, "", "1.1"},
        {123456789012345.0, "", "123456789012345"},
        {1e15, "", "1E+15"},
        {16777216.f, "", "1.677722E+07"},
        {0.0001, "", "0.0001"},
        {0.00001, "", "1E-05"},
        {-0.0, "", "0"},
        {-INFINITY, "N0", "-Infinity"},
        {true, "", "True"},
        {2.5, "N0", "3"},
        {-1234.5, "N0", "-1,235"},
        {999999.5, "N0", "1,000,000"},
        {1e21, "N0", "1,000,000,000,000,000,000,000"},
        {-0.4, "N0", "0"},
        {0.05, "F0", "0"},
        {0.5, "F0", "1"},
        {2.675, "F2", "2.68"},
        {0.004, "F", "0.00"},
        {INT64_MIN, "N0", "-9,223,372,036,854,775,808"},
        {-7, "D3", "-007"},
        {-1, "X", "FFFFFFFF"},
        {171, "x4", "00ab"},
        {12345.678, "E2", "1.23E+004"},
        {0.1256, "P1", "12.6 %"},
        {0, "00", "00"},
        {123, "00", "123"},
        {9.96f, "0.0", "10.0"},
        {1234.5, "#,##0.##", "1,234.5"},
        {0.5, "#.00", ".50"},
        {0.256, "x0%", "x26%"},
        {0.1 + 0.2, "R", "0.30000000000000004"},
    };
    for (const auto& [value, format, expected] : cases)
        EXPECT_EQ(Text::From(value, format), expected) << format;
}

TEST(Text, StoredNumbersComeBackExactly)
{
    RandomSource source(1);
    for (int i = 0; i < 5000; ++i) {
        // Raw bit patterns reach tiny, huge and subnormal numbers that a draw from a plain range
        // would hardly meet.
        const auto wide = std::bit_cast<double>(source.Bits());
        const auto narrow = std::bit_cast<float>(static_cast<uint32_t>(source.Bits()));
        // NaN equals nothing, itself included, so it could not pass the comparisons below.
        if (std::isnan(wide) || std::isnan(narrow))
            continue;
        ASSERT_EQ(Text::ParseDouble(Text::RoundTrip(wide)), wide);
        ASSERT_EQ(Text::ParseFloat(Text::RoundTrip(narrow)), narrow);
    }
    EXPECT_EQ(Text::ParseDouble(Text::RoundTrip(-HUGE_VAL)), -HUGE_VAL);
}

TEST(Text, ParsesOnlyWholeValues)
{
    EXPECT_EQ(Text::ParseInt(" +42\n"), 42);
    EXPECT_EQ(Text::ParseBool(" TRUE "), true);
    // The last entry is one more than the largest 32-bit int.
    for (const char* text : {"", " ", "+", "+-1", "4 2", "1.0", "0x10", "2147483648"})
        EXPECT_EQ(Text::ParseInt(text), std::nullopt) << text;
    EXPECT_EQ(Text::ParseULong("-1"), std::nullopt);
    EXPECT_EQ(Text::ParseFloat("1e39"), std::nullopt);
}

TEST(Text, FillsPatternsAndRefusesBrokenOnes)
{
    // Doubled braces become single ones, and inserted text is not expanded again: the argument {0}
    // stays as it is. Widths count characters, not bytes, so the two-byte é gets three spaces.
    // Just the first colon ends the index, which leaves HH:mm whole.
    EXPECT_EQ(Text::Format("{{{1}}} {0:N0}|{2,4}|{0,-6}|{3:HH:mm}", 1500, "{0}", "é", DateTime(2030, 1, 7, 9, 5)),
              "{{0}} 1,500|   é|1500  |09:05");
    for (const char* pattern : {"{", "}", "{0", "{}", "{1}", "{name}", "{0,x}", "{0:Q}"})
        EXPECT_THROW(Text::Format(pattern, 1), Text::FormatError) << pattern;
}

TEST(Text, SplitsAndReplaces)
{
    EXPECT_THAT(Text::Split(",a,,b", ','), ElementsAre("", "a", "", "b"));
    EXPECT_THAT(Text::SplitAny("a; b,", ";, ", Text::Empty::Drop), ElementsAre("a", "b"));
    EXPECT_THAT(Text::Lines("a\r\n\nb\rc\n"), ElementsAre("a", "", "b", "c"));
    EXPECT_THAT(Text::Lines(""), ElementsAre());
    // Replacement goes on behind the inserted text: the first aa becomes aaa, and the remaining ab
    // has no match.
    EXPECT_EQ(Text::Replace("aaab", "aa", "aaa"), "aaaab");
    EXPECT_EQ(Text::Replace("ab", "", "x"), "ab");
}

TEST(Text, HandlesAllOfUnicodeAndSurvivesBrokenText)
{
    EXPECT_EQ(Text::ToUpper("récif кит"), "RÉCIF КИТ");
    EXPECT_EQ(Text::ToUtf16("é🐬"), u"é🐬");
    EXPECT_EQ(Text::ToUtf8(u"é🐬"), "é🐬");
    // A stray byte and a sequence cut off at the end each become one replacement character.
    EXPECT_EQ(Text::ToUtf32("x\xFFy\xF0\x9F"), U"x\uFFFDy\uFFFD");
    EXPECT_EQ(Text::ToUtf8(std::u16string{u'x', 0xD83D}), "x\uFFFD");
}

TEST(Hash, MatchesThePublishedDigests)
{
    EXPECT_EQ(Hash::Sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(Hash::Md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
}

TEST(Base64, KeepsEveryLengthAndRefusesOtherText)
{
    // Lengths 0 to 3 cover each amount of padding. The explicit length keeps the zero byte, at
    // which a plain C string would end.
    const std::pair<std::string, const char*> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"foo", "Zm9v"}, {{"\xFF\0", 2}, "/wA="}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(Base64::Encode(bytes), text);
        EXPECT_EQ(Base64::Decode(text), bytes);
    }
    for (const char* text : {"Zg", "Z===", "Zg==Zg==", "Zm9*", "Zm9v----"})
        EXPECT_EQ(Base64::Decode(text), std::nullopt) << text;
}
