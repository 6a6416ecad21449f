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

    EXPECT_EQ(testing::internal::GetCapturedStderr(), "[Warning] 7 <b>\n");
    EXPECT_THAT(heard, testing::ElementsAre("{not a pattern}", "<color=red>7</color> <b>"));
}
