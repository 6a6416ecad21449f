/*
 * Runs the analytics facade and its systems in a started-up engine, then checks which calls
 * reached the services, what was logged and how far start-up had got. Data goes in through the
 * facade or a system's static methods and is read back from the journal with Calls, as JSON text,
 * so the order of members counts as well as their values. The design event name test calls a
 * static function and needs no world.
 */
#include "engine/lifecycle/user/UserTrackingFacade.h"
#include "services/analytics/AnalyticsFacade.h"
#include "services/analytics/systems/AnalyticsSystem_GameAnalytics.h"
#include "services/analytics/systems/AnalyticsSystem_Singular.h"
#include "services/analytics/systems/stubs/EventStubs.h"
#include "tests/services/ServicesRun.h"

using testing::ElementsAre;
using Analytics = ServicesTest;

TEST_F(Analytics, EachSystemGetsTheGlobalDataInItsOwnWay)
{
    // The same value is set before start-up and again after it, yet a single SetUserProperty call
    // is expected.
    AnalyticsFacade::SetGlobalData("value", 2);
    AnalyticsSystem_Singular::SetGlobalProperty("early", "yes");
    StartJob("{use: templates/boot/analytics}");
    AnalyticsFacade::SetGlobalData("value", 2);

    // On the way to "analytics" the true becomes 1, the empty value is dropped, and the enumerator
    // cannot become a parameter, so it is logged and left out while the event still goes.
    const AnalyticsData data{
        {"value", 1}, {"won", true}, {"none", {}}, {"kind", AnalyticsEnumerator::Of(Log::Kind::Info)}};
    AnalyticsFacade::CustomEvent("A", data);
    // The template argument sends B to that system alone. Its own value 1 gives way to the global
    // 2 there, while event A keeps its own 1 because "analytics" gets globals as user properties.
    AnalyticsFacade::CustomEvent<AnalyticsSystem_Singular>("B", {{"value", 1}});
    UserTrackingFacade::SetUserConsentDenied();

    EXPECT_THAT(Calls("analytics", "SetUserProperty"), ElementsAre(R"({"name":"value","value":"2"})"));
    EXPECT_THAT(Calls("analytics", "Event"), ElementsAre(R"({"name":"A","parameters":{"value":1,"won":1}})"));
    EXPECT_TRUE(log.Has("[AnalyticsSystem_Firebase] CreateParameters: Failed to create parameter: kind"));
    EXPECT_THAT(Calls("attribution", "Event"), ElementsAre(R"({"name":"B","parameters":{"value":2}})"));
    EXPECT_EQ(Calls("attribution", "SetGlobalProperty").size(), 1u);
    EXPECT_EQ(Calls("attribution", "StopTracking").size(), 1u);
}

TEST_F(Analytics, QueuedEventsGoOutSpacedBeforeStartUpEnds)
{
    LoadScene("- {use: templates/boot/analytics, AnalyticsFacade: {_queuedEventSpacingSecs: 0.5}}");
    for (const char* id : {"A", "B", "C"})
        AnalyticsFacade::SendOrQueueCustomEvent(id);
    // The first event is out by 0.3 s. The other two need two gaps of 0.5 s, which the further
    // second covers, and start-up stays INITIALISING while they wait.
    Pass(0.3);
    EXPECT_EQ(Calls("analytics", "Event").size(), 1u);
    EXPECT_EQ(AnalyticsFacade::_pInstance()->_pInitialisationState(), InitialisationState::INITIALISING);
    Pass(1);
    EXPECT_EQ(Calls("analytics", "Event").size(), 3u);
    EXPECT_EQ(AnalyticsFacade::_pInstance()->_pInitialisationState(), InitialisationState::FINISHED);
}

TEST_F(Analytics, StubsNeverHoldStartUpBackAndDeclineEvents)
{
    std::string children;
    // Each name fills both places of the pattern, so Adjust gives "{name: Adjust,
    // AnalyticsSystem_Adjust: }, ". A change to this list must also change the 10 in the expected
    // message.
    for (const char* name : {"Adjust", "AppsFlyer", "FacebookAnalytics", "Amplitude", "DeltaDNA", "Flurry",
                             "EngineAnalytics", "ByteBrew", "LionKit", "LionSuite"})
        children += fmt::format("{{name: {0}, AnalyticsSystem_{0}: }}, ", name);
    StartJob(
        "{name: A, AnalyticsFacade: {_mainEventSystems: ./*}, InitialisationProxy: {_targetScript: .}, children: [" +
        children + "{name: Bare}]}");
    AnalyticsFacade::CustomEvent("A");
    EXPECT_TRUE(log.Has("[AnalyticsFacade] 10 analytics systems did not process the event: A"));
    EXPECT_TRUE(log.Has("[AnalyticsFacade] FindMainEventSystems: "));

    // The attempt number counts the try now due, not the failures: two failures of level 4 lead to
    // attempt 3.
    AnalyticsSystem_LionSuite::LevelFail(4, {});
    AnalyticsSystem_LionSuite::LevelFail(4, {});
    EXPECT_EQ(AnalyticsSystem_LionSuite::GetAttemptNumber(4), 3);
}

TEST_F(Analytics, GameMetricsHearCustomEventsAsDesignEventsUnlessAHookTakesThem)
{
    using GameAnalytics = AnalyticsSystem_GameAnalytics;
    StartJob("{use: templates/boot/analytics}");
    AnalyticsFacade::CustomEvent<GameAnalytics>("tank_built", {{"park", "reef"}, {"level", 2}});
    // The handler returns true for an event it has dealt with, so "taken" never becomes a design
    // event and "declined" does.
    GameAnalytics::SetCustomEventHandler(
        [](const std::string& eventId, const AnalyticsData&) { return eventId == "taken"; });
    AnalyticsFacade::CustomEvent<GameAnalytics>("taken");
    AnalyticsFacade::CustomEvent<GameAnalytics>("declined");
    // The empty middle id is left out of the list, and without a score the call has no "score"
    // member at all.
    GameAnalytics::SendProgressionEvent(GameAnalytics::EProgressionEvent::COMPLETE, {"reef", "", "shark_tank"}, 5);
    GameAnalytics::SendProgressionEvent(GameAnalytics::EProgressionEvent::START, {"reef"});

    EXPECT_THAT(Calls("game-metrics", "Design"),
                ElementsAre(R"({"name":"tank_built","fields":{"park":"reef","level":2}})",
                            R"({"name":"declined","fields":{}})"));
    EXPECT_THAT(Calls("game-metrics", "Progression"),
                ElementsAre(R"({"status":"COMPLETE","ids":["reef","shark_tank"],"score":5})",
                            R"({"status":"START","ids":["reef"]})"));
}

TEST(DesignEventName, SkipsEmptySegmentsAndCutsLongOnes)
{
    // The empty segment adds no second colon, and the 17 letters of the last one are cut to 16.
    EXPECT_EQ(AnalyticsSystem_GameAnalytics::GetDesignEventName({"RV", "", "speed_up_research"}),
              "RV:speed_up_researc");
    EXPECT_EQ(AnalyticsSystem_GameAnalytics::GetDesignEventName({}), std::nullopt);
}
