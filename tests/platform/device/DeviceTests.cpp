/*
 * Exercises the device services as they behave in a test run: links, clipboard, advertising id and
 * Java calls. Calls that go through leave entries in a journal, which the tests read back to see
 * what was asked for. Answers to requests are held until the next frame, so a test has to step
 * before it looks at them.
 */
#include "platform/base/Files.h"
#include "platform/base/Text.h"
#include "platform/device/Device.h"
#include "platform/device/Java.h"
#include "platform/device/Journal.h"
#include "tests/support/World.h"

using namespace Platform;
using testing::StartsWith;
using testing::ThrowsMessage;

using DeviceTest = WorldTest;

TEST_F(DeviceTest, OpensOnlyLinksAndWritesThemToTheJournalFile)
{
    const auto file = Files::DataFolder() / "journal.jsonl";
    Journal::WriteTo(file);
    for (const char* url :
         {"file:///etc/passwd", "FiLe:/etc/passwd", " file:///etc/passwd", "/etc/passwd", "--help", ""})
        EXPECT_FALSE(Device::OpenLink(url)) << url;
    EXPECT_TRUE(Device::OpenLink("https://example.org/?a=$(b)"));

    const auto lines = Text::Lines(Files::Read(file));
    // The refused links leave no line, so the one entry belongs to the accepted link, with its
    // characters unchanged.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(Json::Parse(lines[0])["arguments"]["url"].AsString(), "https://example.org/?a=$(b)");
}

TEST_F(DeviceTest, HasAClipboardWithoutAWindow)
{
    Device::SetClipboard("CODE-1");
    EXPECT_EQ(Device::Clipboard(), "CODE-1");
}

TEST_F(DeviceTest, AnswersComeInALaterFrame)
{
    std::vector<std::string> answers;
    Device::Description().advertisingId = "an id";
    Device::RequestAdvertisingId([&](const std::string& id, bool, const std::string&) { answers.push_back(id); });
    JavaObject::New("java.lang.Thread", {Callback<>([&] { answers.push_back("thread"); })}).Call("start");
    // Neither answer may arrive inside the call that asked for it, not even the one from the
    // started thread.
    EXPECT_TRUE(answers.empty());
    Step();
    EXPECT_THAT(answers, testing::ElementsAre("an id", "thread"));
}

TEST_F(DeviceTest, JavaCallsAreMatchedByTheirArgumentsAndJournalled)
{
    const auto vibrator = JavaObject::CurrentActivity().Call<JavaObject>("getSystemService", {"vibrator"});
    vibrator.Call("vibrate", {std::vector<int64_t>{0, 20}, -1});
    // The method exists, but no form of it takes a string; the arguments are part of the match.
    EXPECT_THAT([&] { vibrator.Call("vibrate", {"long"}); },
                ThrowsMessage<JavaException>(StartsWith("java.lang.NoSuchMethodError")));
    EXPECT_THROW(JavaObject().Call("vibrate"), JavaException);

    const auto entries = Journal::Entries("java", "vibrate");
    // The calls that threw are not in the journal.
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].arguments["values"].Dump(), "[[0,20],-1]");

    // An object obtained earlier stops working too once its class is gone.
    JavaClasses::Remove("android.os.Vibrator");
    EXPECT_THAT([&] { vibrator.Call("cancel"); },
                ThrowsMessage<JavaException>(StartsWith("java.lang.ClassNotFoundException")));
}
