#include "platform/base/Event.h"
#include "platform/base/Log.h"

#include <gmock/gmock.h>

using namespace Platform;

TEST(Log, ListenersGetTagsAndTheTerminalGetsPlainWarnings)
{
    std::vector<std::string> heard;
    const Subscription listener = Log::OnMessage().Subscribe([&](const Log::Message& message) {
        heard.push_back(message.text);
        Log::Info("A listener may log too");
    });

    testing::internal::CaptureStderr();
    Log::Info("{not a pattern}");
    Log::Warning("<color=red>{}</color> <b>", 7);
    Log::SetEnabled(false);
    Log::Error("Unheard");
    Log::SetEnabled(true);

    EXPECT_EQ(testing::internal::GetCapturedStderr(), "[Warning] 7 <b>\n");
    EXPECT_THAT(heard, testing::ElementsAre("{not a pattern}", "<color=red>7</color> <b>"));
}

TEST(Log, OutsideTextStaysWithinOneVisibleLine)
{
    const struct {
        std::string text;
        std::string logged;
    } cases[] = {
        {"Campaign over", "Campaign over"},
        {"bad\r\n[Error] FORGED LINE", "bad\\r\\n[Error] FORGED LINE"},
        {"\x1b[31mred", "\\x1B[31mred"},
        {std::string("id\0tail", 7), "id\\x00tail"},
        {"tab\tand \\ backslash", "tab\\tand \\\\ backslash"},
        {"caf\xC3\xA9 \xF0\x9F\x90\xAC", "caf\xC3\xA9 \xF0\x9F\x90\xAC"},
        {"c1 \xC2\x9B"
         "31m and \xE2\x80\xA8 separator",
         "c1 \\u009B31m and \\u2028 separator"},
        {"not utf-8 \xFF\xC3", "not utf-8 \\xFF\\xC3"},
        {"\x7F", "\\x7F"},
        // Invisible characters that turn the direction of a line, or join and hide what stands beside them.
        {"paid \u202E\u2066refused\u2069 \u200B\u200F\u061C",
         "paid \\u202E\\u2066refused\\u2069 \\u200B\\u200F\\u061C"},
        {"\u00AD\u0600\u08E2\u180E\u2060\u206F\uFEFF\uFFFB",
         "\\u00AD\\u0600\\u08E2\\u180E\\u2060\\u206F\\uFEFF\\uFFFB"},
        {"\U000110BD\U0001343F\U0001BCA3\U0001D173\U000E0001\U000E007F",
         "\\U000110BD\\U0001343F\\U0001BCA3\\U0001D173\\U000E0001\\U000E007F"},
        // Their neighbours are seen, and stay.
        {"\u00AC\u200A\u2010\u2065\u2070\uFEFE\U000E0000\U000E0080",
         "\u00AC\u200A\u2010\u2065\u2070\uFEFE\U000E0000\U000E0080"},
    };
    for (const auto& [text, logged] : cases)
        EXPECT_EQ(Log::Outside(text), logged) << text;
}

TEST(Log, OutsideTextKeepsOnlyUtf8AndWritesEveryOtherByteAsAnEscape)
{
    const struct {
        std::string text;
        std::string logged;
    } cases[] = {
        // The edges of what UTF-8 may hold stay as they are.
        {"\xC2\xA0 \xE0\xA0\x80 \xED\x9F\xBF \xEE\x80\x80 \xF0\x90\x80\x80 \xF4\x8F\xBF\xBF",
         "\xC2\xA0 \xE0\xA0\x80 \xED\x9F\xBF \xEE\x80\x80 \xF0\x90\x80\x80 \xF4\x8F\xBF\xBF"},
        // Longer forms than a code point needs, a slash and an escape among them.
        {"\xC0\xAF \xE0\x80\xAF \xE0\x9F\xBF \xF0\x80\x80\xAF \xE0\x80\x9B",
         R"(\xC0\xAF \xE0\x80\xAF \xE0\x9F\xBF \xF0\x80\x80\xAF \xE0\x80\x9B)"},
        // Surrogates, alone or as a pair, and a code point past U+10FFFF.
        {"\xED\xA0\x80 \xED\xBF\xBF \xED\xA0\xBD\xED\xB0\xAC \xF4\x90\x80\x80",
         R"(\xED\xA0\x80 \xED\xBF\xBF \xED\xA0\xBD\xED\xB0\xAC \xF4\x90\x80\x80)"},
        // Sequences that end too soon or run on.
        {"\xE2\x80 \xF0\x9F\x90 \x80\xBF \xF5\x80\x80\x80", R"(\xE2\x80 \xF0\x9F\x90 \x80\xBF \xF5\x80\x80\x80)"},
    };
    for (const auto& [text, logged] : cases)
        EXPECT_EQ(Log::Outside(text), logged) << logged;
}

TEST(Log, LongOutsideTextIsCutOnACharacterAndSaysHowLongItWas)
{
    const std::string message = std::string(1'900'000, 'a') + "\n[Error] FORGED";
    const std::string cut = Log::Outside(message);
    EXPECT_EQ(cut, std::string(160, 'a') + "... (1900015 bytes in all)");

    // The cut never splits a character or an escape.
    EXPECT_EQ(Log::Outside("ab\xC3\xA9", 3), "ab... (4 bytes in all)");
    EXPECT_EQ(Log::Outside("a\nb", 2), "a... (3 bytes in all)");
    EXPECT_EQ(Log::Outside(""), "");
}

TEST(Log, NoControlOrFormatCharacterOtherThanALineBreakOrTabReachesTheTerminalOrAListener)
{
    std::vector<std::string> heard;
    const Subscription listener =
        Log::OnMessage().Subscribe([&](const Log::Message& message) { heard.push_back(message.text); });

    testing::internal::CaptureStderr();
    Log::Warning("reply: {}", "\x1b[2J\rgone\xC2\x9B");
    Log::Warning("two\nlines\tkept");
    Log::Warning("para\xE2\x80\xA9graph");
    Log::Warning("reward \u202Edeifsitas \U0001F42C\u200D\U0001F30A");

    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "[Warning] reply: \\x1B[2J\\rgone\\u009B\n[Warning] two\nlines\tkept\n[Warning] para\\u2029graph\n"
              "[Warning] reward \\u202Edeifsitas \U0001F42C\\u200D\U0001F30A\n");
    EXPECT_THAT(heard, testing::ElementsAre("reply: \\x1B[2J\\rgone\\u009B", "two\nlines\tkept", "para\\u2029graph",
                                            "reward \\u202Edeifsitas \U0001F42C\\u200D\U0001F30A"));
}

TEST(Log, BytesThatAreNotUtf8PassThroughWrite)
{
    std::vector<std::string> heard;
    const Subscription listener =
        Log::OnMessage().Subscribe([&](const Log::Message& message) { heard.push_back(message.text); });

    // A damaged save's text, with a byte that only looks like the start of a control character.
    Log::Error("damaged \xC2"
               "A, \xE2\x80 and \xC2\x85 here");

    EXPECT_THAT(heard, testing::ElementsAre(std::string("damaged \xC2"
                                                        "A, \xE2\x80 and \\u0085 here")));
}

TEST(Log, ALongRunOfCombiningMarksIsEscapedWhileALetterWithAFewStaysAsItIs)
{
    const auto times = [](std::string_view text, int count) {
        std::string run;
        for (int i = 0; i < count; ++i)
            run += text;
        return run;
    };
    const struct {
        std::string text;
        std::string logged;
    } cases[] = {
        // Vietnamese with its marks apart, Hebrew points on one letter, a keycap, and letters with marks of their own.
        {"Tie\u0302\u0301ng Vie\u0323\u0302t", "Tie\u0302\u0301ng Vie\u0323\u0302t"},
        {"\u05E9\u05BC\u05C1\u05B8\u05DC\u05D5\u05B9\u05DD", "\u05E9\u05BC\u05C1\u05B8\u05DC\u05D5\u05B9\u05DD"},
        {"1\uFE0F\u20E3 c\u00E9 \u1EC7", "1\uFE0F\u20E3 c\u00E9 \u1EC7"},
        {"a" + times("\u0301", 4) + "b", "a" + times("\u0301", 4) + "b"},
        // One more than that, and the whole run shows as escapes.
        {"a" + times("\u0301", 5) + "b", "a" + times("\\u0301", 5) + "b"},
        {"Z\u0338\u0321\u032A\u0368\u034A\u033D\u0305\u033E\u0489 ok",
         R"(Z\u0338\u0321\u032A\u0368\u034A\u033D\u0305\u033E\u0489 ok)"},
        {"\u0E01" + times("\u0E49", 12), "\u0E01" + times("\\u0E49", 12)},
        {times("\U0001D167", 6) + "x", times("\\U0001D167", 6) + "x"},
        // Each run is counted on its own.
        {"e\u0301\u0301 e" + times("\u0300", 8) + " e\u0301", "e\u0301\u0301 e" + times("\\u0300", 8) + " e\u0301"},
    };
    for (const auto& [text, logged] : cases)
        EXPECT_EQ(Log::Outside(text, 1000), logged) << logged;

    // A cut falls between two escapes.
    EXPECT_EQ(Log::Outside("H" + times("\u0301", 70)), "H" + times("\\u0301", 26) + "... (141 bytes in all)");

    // A line of the game's own that quotes such a run, unawares, shows it so too.
    std::vector<std::string> heard;
    const Subscription listener =
        Log::OnMessage().Subscribe([&](const Log::Message& message) { heard.push_back(message.text); });
    Log::Info("Hat " + times("\u0335", 60) + " - 7 Gems queued, \u0110a\u0300 Na\u0306\u0303ng");
    EXPECT_THAT(heard, testing::ElementsAre("Hat " + times("\\u0335", 60) +
                                            " - 7 Gems queued, \u0110a\u0300 Na\u0306\u0303ng"));
}

TEST(Log, ARunCountsTheMarksOfEveryScriptAndTheCodePointsNotYetAssigned)
{
    const struct {
        std::string text;
        std::string logged;
    } cases[] = {
        // Marks of Kannada, Cyrillic, Kawi and the hieroglyphs, alone and among the accents of Latin.
        {"a\u0CF3\u0CF3\u0CF3\u0CF3\u0CF3", R"(a\u0CF3\u0CF3\u0CF3\u0CF3\u0CF3)"},
        {"e\u0301\U0001E08F\u0301\U0001E08F\u0301", R"(e\u0301\U0001E08F\u0301\U0001E08F\u0301)"},
        {"\U00011F00\U00011F00\U00011F00\U00011F00\U00011F00", R"(\U00011F00\U00011F00\U00011F00\U00011F00\U00011F00)"},
        {"\U00013440\U00013440\U00013440\U00013440 ok", "\U00013440\U00013440\U00013440\U00013440 ok"},
        // What no Unicode has assigned yet, a terminal that knows a later one may draw as a mark.
        {"x\u20F1\u20F1\u20F1\u20F1\u20F1", R"(x\u20F1\u20F1\u20F1\u20F1\u20F1)"},
        {"x\u0301\u0301\u1AD0\u1AD0\u0302", R"(x\u0301\u0301\u1AD0\u1AD0\u0302)"},
        {"\u0378\u0379\uFEFE\U000E0000 ok", "\u0378\u0379\uFEFE\U000E0000 ok"},
    };
    std::vector<std::string> heard;
    const Subscription listener =
        Log::OnMessage().Subscribe([&](const Log::Message& message) { heard.push_back(message.text); });
    for (const auto& [text, logged] : cases) {
        EXPECT_EQ(Log::Outside(text), logged) << logged;
        Log::Info(text);
        EXPECT_EQ(heard.back(), logged) << logged;
    }
}
