/*
 * Checks the scrambler directly and through form fields. The first tests turn a text into letters
 * of a key and back in one call, and make sure that unfit keys are refused. Later ones use the
 * shared instance, which spreads its work over frames and takes one text at a time, so they must
 * step the world before a result arrives. The form tests rely on both paths: a marked field has to
 * leave scrambled even when that instance is already at work.
 */
#include "engine/boot/download/DownloadRequest.h"
#include "engine/savedata/scrambler/FormDataEncryption.h"
#include "tests/support/World.h"

using namespace BrellowEngine;
using Scrambler = WorldTest;
using Form = std::vector<FormDataEntry>;

constexpr std::string_view KEY = "abcdefghijklmnop";

TEST_F(Scrambler, GivesOnlyLettersOfTheKeyAndComesBack)
{
    // Length follows UTF-16 units, not bytes: the fish has 4 bytes but two units and gives 10,
    // just as the last text does with 5 bytes and two units. Thirty letters give 160, ten more
    // than five apiece.
    const std::pair<std::string, size_t> cases[] = {
        {"", 0}, {"a", 5}, {"🐠", 10}, {std::string(30, 'x'), 160}, {"ü\uFFFC", 10}};
    for (const auto& [text, length] : cases) {
        const std::string scrambled = BasicEncryption::EncryptImmediateFast(text, KEY);
        EXPECT_EQ(scrambled.size(), length);
        EXPECT_EQ(scrambled.find_first_not_of(KEY), scrambled.npos);
        EXPECT_EQ(BasicEncryption::DecryptImmediateFast(scrambled, KEY), text);
    }
    // Equal texts scramble differently, so a scrambled result can only be checked by turning it
    // back, not by comparing it with a stored one.
    EXPECT_NE(BasicEncryption::EncryptImmediateFast("twice over"), BasicEncryption::EncryptImmediateFast("twice over"));
    EXPECT_NO_THROW(BasicEncryption::DecryptImmediateFast("not scrambled at all, \xff!"));
}

TEST_F(Scrambler, RefusesBadKeysAlsoInItsSetting)
{
    // In turn: empty, 15 letters, 17 letters, one letter twice, and a capital. A valid key has 16
    // different letters.
    for (const char* key : {"", "abcdefghijklmno", "abcdefghijklmnopq", "aacdefghijklmnop", "Abcdefghijklmnop"})
        EXPECT_FALSE(BasicEncryption::IsEncryptionKeyValid(key)) << key;
    ContentPack::Provide("data/scrambler_key.txt", "short");
    EXPECT_THROW(BasicEncryption::EncryptImmediateFast("text"), std::invalid_argument);
}

TEST_F(Scrambler, SpreadsOneLongTextAtATimeOverFrames)
{
    const std::string text(401, 'y');
    std::string result, refused;
    BasicEncryption::Instance()->decrypt(BasicEncryption::EncryptImmediateFast(text),
                                         [&](const std::string& plain) { result = plain; });
    // The call made while the long text is in work is answered at once with its own input,
    // unscrambled. A caller must not take the callback alone as proof of scrambling.
    BasicEncryption::Instance()->encrypt("second", [&](const std::string& back) { refused = back; });
    EXPECT_EQ(refused, "second");
    EXPECT_TRUE(log.Has("Can not encrypt because busy!"));

    Step(5);
    EXPECT_EQ(result, "");
    EXPECT_TRUE(StepUntil([&] { return result == text; }));
}

TEST_F(Scrambler, LeavesNoMarkedFieldPlainEvenWhileBusyWithAnotherRequest)
{
    const Form plain{{"open", "1"}, {"long", std::string(201, 'z'), true}, {"short", "", true}};
    std::vector<Form> finished;
    for (int i = 0; i < 2; ++i) {
        const auto request = std::make_shared<DownloadRequest>();
        request->formData = plain;
        FormDataEncryption(request, [&](FormDataEncryption::Request done) { finished.push_back(done->formData); });
    }
    // No frame has passed yet, so one request was finished on the spot while the other still waits
    // for its long field.
    EXPECT_EQ(finished.size(), 1u);
    ASSERT_TRUE(StepUntil([&] { return finished.size() == 2; }));

    for (Form& form : finished) {
        EXPECT_EQ(form[0], plain[0]);
        EXPECT_NE(form[1].value, plain[1].value);
        FormDataEncryption::DecryptImmediate(form);
        EXPECT_EQ(form, plain);
    }
}

TEST_F(Scrambler, PacksMarkedFieldsIntoOneAndUnpacksThemAtTheEnd)
{
    Form form{{"a", "1", true}, {"open", "2"}, {"b", "x y&z", true}, {"c", "", true}};
    FormDataEncryption::EncryptImmediate(form, KEY, "q");
    ASSERT_EQ(form.size(), 2u);
    // Marked fields are joined like a URL query before scrambling: the space becomes a plus, the
    // ampersand %26, and the empty value keeps its name.
    EXPECT_EQ(BasicEncryption::DecryptImmediateFast(*form[1].value, KEY), "a=1&b=x+y%26z&c=&");

    FormDataEncryption::DecryptImmediate(form, KEY, "q");
    EXPECT_TRUE(log.Has("FormDataEntry created with NULL value. Key [c]"));
    // Unpacked fields go to the end, so "a" moves from first place to second, behind "open". An
    // empty value comes back as no value.
    EXPECT_EQ(form, (Form{{"open", "2"}, {"a", "1", true}, {"b", "x y&z", true}, {"c", std::nullopt, true}}));
}
