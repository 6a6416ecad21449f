/*
 * Checks vibration, local notifications, review requests and the ad card by the calls and states
 * they leave on the simulated device. Most tests run in a fresh services world, change the device
 * description or the store, and then read the journal or the pending notifications. The ad card
 * test builds no world, so it registers the types it needs and steps the frames itself.
 */
#include "platform/PlatformTypes.h"
#include "platform/device/AdCard.h"
#include "platform/device/Device.h"
#include "platform/device/Notifications.h"
#include "platform/scene/FrameLoop.h"
#include "platform/ui/Canvas.h"
#include "services/haptics/HapticManager.h"
#include "services/notifications/LocalPushNotificationsFacade.h"
#include "services/review/InAppReviewFacade.h"
#include "services/review/InAppReviewSystem_Dummy.h"
#include "services/tracking/iOSAppTrackingFacade.h"
#include "tests/services/ServicesRun.h"

using testing::ElementsAre;
using DeviceServices = ServicesTest;

TEST_F(DeviceServices, PulsesFollowTheSettingAndSurviveAnUnknownSystem)
{
    // Counts over the whole run, so the final 2 stands for the medium impact and the failure; the
    // pulses asked for on Linux and after the toggle add nothing.
    const auto pulses = [] {
        return std::ranges::count_if(Journal::Entries("java"), [](const Journal::Entry& entry) {
            return Text::Contains(entry.call + entry.arguments.Dump(), "vibrate");
        });
    };
    // The old description is kept for putting back, since the second half needs the phone's system
    // again.
    const std::string system = std::exchange(Device::Description().operatingSystem, "Linux 6.1");
    HapticManager::DoHaptic(eHapticType::SELECTION);
    EXPECT_EQ(pulses(), 0);

    Device::Description().operatingSystem = system;
    HapticManager::DoHaptic(eHapticType::MEDIUM_IMPACT);
    HapticManager::DoHaptic(eHapticType::FAILURE);
    HapticManager::ToggleVibrate();
    HapticManager::DoHaptic(eHapticType::SUCCESS);
    EXPECT_EQ(pulses(), 2);
}

namespace {

/// The calls that the pulse made on the phone, as "call values".
std::vector<std::string> PulseOf(eHapticType type)
{
    // The journal keeps growing, so the entries already there are skipped and just those of this
    // pulse are returned.
    const size_t before = Journal::Entries("java").size();
    HapticManager::DoHaptic(type);
    std::vector<std::string> calls;
    for (const Journal::Entry& entry : Journal::Entries("java") | std::views::drop(before))
        if (entry.call != "getSystemService")
            calls.push_back(entry.call + " " + entry.arguments["values"].Dump());
    return calls;
}

} // namespace

TEST_F(DeviceServices, EachKindOfPulseHasItsOwnLengthsAndStrengths)
{
    using enum eHapticType;
    const std::string vibrate = R"(vibrate ["android.os.VibrationEffect"])";
    // A one-shot holds its length in milliseconds and its strength. A waveform holds lengths,
    // strengths and the index to repeat from, where -1 means no repeat. SUCCESS thus waits 0 ms,
    // buzzes 20 ms at 40, rests 20 ms and buzzes 80 ms at 255.
    const std::pair<eHapticType, std::string> pulses[] = {
        {SELECTION, "createOneShot [20,40]"},
        {LIGHT_IMPACT, "createOneShot [20,40]"},
        {MEDIUM_IMPACT, "createOneShot [40,120]"},
        {HEAVY_IMPACT, "createOneShot [80,255]"},
        {SUCCESS, "createWaveform [[0,20,20,80],[0,40,0,255],-1]"},
        {WARNING, "createWaveform [[0,80,20,40],[0,255,0,120],-1]"},
        {FAILURE, "createWaveform [[0,40,20,40,20,80,20,20],[0,120,0,120,0,255,0,40],-1]"},
    };
    for (const auto& [type, effect] : pulses)
        EXPECT_THAT(PulseOf(type), ElementsAre(effect, vibrate)) << static_cast<int>(type);
}

TEST_F(DeviceServices, AnOldPhoneVibratesAtItsOwnStrength)
{
    // VibrationEffect came with API 26, so at 25 the plain vibrate call is expected, with the same
    // lengths but no strengths: [40,120] becomes just 40.
    Device::Description().operatingSystem = "Android OS 7.1 / API-25 (Velmor)";
    EXPECT_THAT(PulseOf(eHapticType::MEDIUM_IMPACT), ElementsAre("vibrate [40]"));
    EXPECT_THAT(PulseOf(eHapticType::SUCCESS), ElementsAre("vibrate [[0,20,20,80],-1]"));
}

TEST_F(DeviceServices, OnlyAStoredOneSwitchesPulsesOn)
{
    // Any stored number other than 1 counts as off, so toggling from 2 stores 1 and switches
    // pulses on.
    Store::SetInt("vibrate", 2);
    EXPECT_FALSE(HapticManager::IsActive());
    EXPECT_THAT(PulseOf(eHapticType::HEAVY_IMPACT), testing::IsEmpty());
    HapticManager::ToggleVibrate();
    EXPECT_EQ(Store::GetInt("vibrate"), 1);
    EXPECT_EQ(PulseOf(eHapticType::HEAVY_IMPACT).size(), 2u);
}

TEST_F(DeviceServices, NotificationsWorkBeforeStartUpAndAreCancelledByAnyOpen)
{
    LoadScene(R"(- name: N
  LocalPushNotificationsFacade:
    _settingsAsset: {_data: {_appClosedNotifications: [{_title: Hi, _delayHrs: 2, _altContent: [{_body: Other}]}]}})");
    LocalPushNotificationsFacade::EnableAppClosedNotifications();
    // The scene has no start-up job, so this step is all the facade gets before the app is
    // suspended.
    Step();
    Application::Suspend();
    ASSERT_EQ(Notifications::Pending().size(), 1u);
    EXPECT_EQ(Notifications::Pending()[0].title, "Hi");
    // An exact comparison works because the world's clock is virtual and does not move on between
    // the suspend and this line.
    EXPECT_EQ(Notifications::Pending()[0].fireTime, Clock::Now().AddHours(2));
    Application::Resume();
    EXPECT_TRUE(Notifications::Pending().empty());

    // Focus alone is enough: a notification sent by hand is cancelled when focus returns, with no
    // suspend or resume.
    Application::SetFocused(false);
    LocalPushNotificationsFacade::SendNotification("Title", "Body");
    Application::SetFocused(true);
    EXPECT_TRUE(Notifications::Pending().empty());
}

TEST_F(DeviceServices, EveryReviewRequestIsAnswered)
{
    using enum EReviewResult;
    std::vector<EReviewResult> results;
    const auto collect = [&](EReviewResult result) { results.push_back(result); };
    InAppReviewFacade::CheckRequestReview(collect);
    // The text is put inside a list of children, so it can hold two objects.
    StartJob("{name: 1 T, iOSAppTrackingFacade: }, {name: 2 R, InAppReviewFacadeInitializer: }");
    InAppReviewFacade::CheckRequestReview(collect);
    // The exchange also empties the list, so the dummy's answers below are counted from none.
    EXPECT_THAT(std::exchange(results, {}), ElementsAre(ERROR_NOT_INITIALIZED, ERROR_REVIEW_SYSTEM));
    EXPECT_EQ(iOSAppTrackingFacade::_pSettings()._maxTimeToWaitForSystemPopupSecs, 1);

    InAppReviewSystem_Dummy dummy;
    dummy.Initialize();
    dummy.CheckRequestReview(collect);
    // The first request is still open, so this second one is refused at once and its error comes
    // first in the results. YES and END then complete the first request.
    dummy.CheckRequestReview(collect);
    PressGuiButton("YES");
    PressGuiButton("END");
    dummy.CheckRequestReview(collect);
    PressGuiButton("NEVER");
    // After NEVER no button needs pressing: the request is denied straight away, which gives the
    // second OK_REVIEW_DENIED.
    dummy.CheckRequestReview(collect);
    EXPECT_THAT(results, ElementsAre(ERROR_REVIEW_SYSTEM, OK_REVIEW_COMPLETE, OK_REVIEW_DENIED, OK_REVIEW_DENIED));
}

// On the real clock, which a `World` would replace.
TEST(AdCard, PausesTheAppUntilItHasCountedDownOrIsSkipped)
{
    RegisterPlatformTypes();
    RegisterEngineUiTypes();
    std::vector<bool> watched;
    const auto open = [&] {
        AdCard::Request({.offersReward = true, .onEnd = [&](bool wasWatched) { watched.push_back(wasWatched); }});
        FrameLoop::Step(0.01);
        AdCard::Step(0.01);
    };

    open();
    InputFeed::Tap({5, 5});
    // Opening took 0.01 s, so the card has run 4.01 s after this loop and still pauses the app, in
    // spite of the tap. One more second ends it.
    for (int second = 0; second < 4; ++second)
        AdCard::Step(1);
    EXPECT_TRUE(Application::IsPaused());
    AdCard::Step(1);
    EXPECT_FALSE(Application::IsPaused());

    open();
    InputFeed::Tap(
        Scenes::FindComponent<Canvas>()->Owner().Find("Card/Skip")->GetComponent<Box>()->ScreenRect().Center());
    // The tap may take a few frames to close the card. The limit of 3 keeps a skip that fails from
    // looping for ever.
    for (int frame = 0; frame < 3 && AdCard::IsOpen(); ++frame)
        AdCard::Step(0.01);
    EXPECT_THAT(watched, ElementsAre(true, false));
    Application::Quit();
}
