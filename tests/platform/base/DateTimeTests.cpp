/*
 * Pins down calendar dates, time spans and the frame clock at their edges. The date and span tests
 * mostly work on plain values, but the zone test changes the time zone of the process. The clock
 * tests drive one shared clock, switched to a virtual start, and compare differences between
 * readings taken before and after their frames.
 */
#include "platform/base/Clock.h"

#include <gtest/gtest.h>

using namespace Platform;

TEST(DateTime, KnowsTheCalendar)
{
    const DateTime leapDay(2028, 2, 29, 13, 5, 9, 250);
    EXPECT_EQ(leapDay.ToString(), "2028-02-29 13:05:09");
    // Quoted text in a pattern is copied as it stands.
    EXPECT_EQ(leapDay.ToString("dddd d MMMM yy, h:mm tt 'and' .fff"), "Tuesday 29 February 28, 1:05 PM and .250");
    // 31 days of January and 29 of February.
    EXPECT_EQ(leapDay.DayOfYear(), 60);
    // 2029 has no 29 February, so the day is pulled back to the 28th.
    EXPECT_EQ(leapDay.AddYears(1).Date(), DateTime(2029, 2, 28));
    EXPECT_EQ(DateTime(1970, 1, 1), DateTime::UnixEpoch());
    EXPECT_EQ(DateTime(2001, 9, 9, 1, 46, 40).UnixSeconds(), 1'000'000'000);
    // 2100 divides by 100 but not by 400, so it is no leap year.
    EXPECT_THROW(DateTime(2100, 2, 29), std::out_of_range);
}

TEST(DateTime, ArithmeticSaturates)
{
    const DateTime now(2030, 1, 7);
    EXPECT_EQ(now.AddSeconds(1e300).ToString(), "9999-12-31 23:59:59");
    EXPECT_EQ(now.AddDays(-1e9).ToString(), "0001-01-01 00:00:00");
    EXPECT_EQ(now.AddSeconds(NAN), now);
    // The lowest span has no exact positive counterpart; its negation stops at the highest.
    EXPECT_EQ(now - TimeSpan::Min(), DateTime::Max());
    EXPECT_EQ(now.AddYears(INT32_MAX), DateTime::Max());
    EXPECT_EQ(-TimeSpan::Min(), TimeSpan::Max());
    EXPECT_EQ(TimeSpan(INT32_MIN, 0, 0, 0), TimeSpan::Min());
}

TEST(DateTime, ReadsTheFormsThatItMeets)
{
    const DateTime expected(2030, 1, 7, 9, 30, 0);
    // An offset is taken off, 11:00 at +01:30 being 09:30 UTC, and a text without one gives the
    // same moment.
    for (const char* text : {"2030-01-07 09:30:00", "2030-01-07T09:30", "2030-01-07T09:30:00.000Z",
                             "2030-01-07T11:00:00+01:30", "Mon, 07 Jan 2030 09:30:00 GMT", "1/7/2030 9:30:00 AM"})
        EXPECT_EQ(DateTime::Parse(text), expected) << text;
    // Among these, 7 January 2030 was given the wrong weekday, as it is a Monday, and the form
    // with a weekday wants two digits for the day.
    for (const char* text : {"", "2030-02-30", "2030-01-07 24:00:00", "2030-01-07 09:30:00 and more", "0000-01-01",
                             "Tue, 07 Jan 2030 09:30:00 GMT", "Mon, 7 Jan 2030 09:30:00 GMT"})
        EXPECT_EQ(DateTime::Parse(text), std::nullopt) << text;
}

TEST(DateTime, FollowsTheLocalZoneThroughSummerTime)
{
    // One hour ahead of UTC, two from the last Sunday of March, which is the 31st in 2030. At
    // 01:00 UTC local clocks jump from 02:00 to 03:00, so 01:30 UTC reads 03:30.
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    // Makes the C library take up the changed variable.
    tzset();
    const std::pair<DateTime, DateTime> moments[] = {{{2030, 3, 31, 0, 30}, {2030, 3, 31, 1, 30}},
                                                     {{2030, 3, 31, 1, 30}, {2030, 3, 31, 3, 30}}};
    for (const auto& [utc, local] : moments) {
        EXPECT_EQ(utc.ToLocal(), local);
        EXPECT_EQ(local.ToUtc(), utc);
    }
}

TEST(TimeSpan, ReadsBackWhatItWrites)
{
    // 26 hours carry over into 1 day and 2 hours. Fractions have seven digits, in steps of 100 ns.
    const std::pair<TimeSpan, const char*> cases[] = {{{}, "00:00:00"},
                                                      {{26, 3, 4}, "1.02:03:04"},
                                                      {TimeSpan::FromSeconds(-1.5), "-00:00:01.5000000"},
                                                      {TimeSpan::Max(), "10675199.02:48:05.4775807"}};
    for (const auto& [span, text] : cases) {
        EXPECT_EQ(span.ToString(), text);
        EXPECT_EQ(TimeSpan::Parse(text), span);
    }
    EXPECT_EQ(TimeSpan::Parse("00:60:00"), std::nullopt);
}

// The clock's sums go on for the whole run, so each test reads them from where it found them.
TEST(Clock, ClampsAndScalesTheStepButNotRealTime)
{
    const DateTime start(2030, 1, 7, 9);
    Clock::UseVirtual(start);
    const int64_t frame = Clock::Frame();
    const double time = Clock::Time(), realTime = Clock::RealTime();
    Clock::SetTimeScale(2);
    Clock::BeginFrame(0.25);
    // Game time takes this long frame only up to MaxDeltaTime, while real time takes the full 60
    // seconds.
    Clock::BeginFrame(60);
    // The scale is shared by whatever uses the clock next, so it goes back to 1.
    Clock::SetTimeScale(1);

    EXPECT_EQ(Clock::Frame() - frame, 2);
    EXPECT_FLOAT_EQ(Clock::UnscaledDeltaTime(), Clock::MaxDeltaTime);
    EXPECT_DOUBLE_EQ(Clock::Time() - time, 2 * (0.25 + Clock::MaxDeltaTime));
    EXPECT_EQ(Clock::RealTime() - realTime, 60.25);
    EXPECT_EQ(Clock::Now(), start.AddSeconds(60.25));
}

TEST(Clock, TimeAwayIsNotRunningTime)
{
    const DateTime start(2030, 1, 7, 9);
    Clock::UseVirtual(start);
    const double runningTime = Clock::RunningTime(), realTime = Clock::RealTime();
    Clock::BeginFrame(1);
    Clock::SetPaused(true);
    Clock::MoveWallClock(TimeSpan::FromSeconds(100));
    Clock::MoveWallClock(TimeSpan::FromSeconds(-500));
    Clock::SetPaused(false);
    Clock::BeginFrame(1);

    // Running time counts the two frames of one second. Real time adds the 100 seconds forward but
    // not the step back: 2 + 100 = 102. The wall clock follows both: 2 + 100 - 500 = -398.
    EXPECT_EQ(Clock::RunningTime() - runningTime, 2);
    EXPECT_EQ(Clock::RealTime() - realTime, 102);
    EXPECT_EQ(Clock::Now(), start.AddSeconds(-398));
}
