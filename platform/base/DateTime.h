#pragma once

#include <compare>
#include <cstdint>
#include <fmt/format.h>
#include <optional>
#include <string>
#include <string_view>

namespace Platform {

/// A signed length of time in ticks of 100 ns. Arithmetic saturates.
class TimeSpan {
public:
    static constexpr int64_t TicksPerMillisecond = 10'000;
    static constexpr int64_t TicksPerSecond = 1000 * TicksPerMillisecond;
    static constexpr int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr int64_t TicksPerDay = 24 * TicksPerHour;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(int64_t ticks) : _ticks(ticks) {}
    TimeSpan(int hours, int minutes, int seconds) : TimeSpan(0, hours, minutes, seconds) {}
    TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds = 0);

    static constexpr TimeSpan Zero() { return {}; }
    static constexpr TimeSpan Min() { return TimeSpan(INT64_MIN); }
    static constexpr TimeSpan Max() { return TimeSpan(INT64_MAX); }
    static TimeSpan FromMilliseconds(double milliseconds);
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes);
    static TimeSpan FromHours(double hours);
    static TimeSpan FromDays(double days);

    constexpr int64_t Ticks() const { return _ticks; }

    // The components; all are negative or zero in a negative span.
    constexpr int Days() const { return static_cast<int>(_ticks / TicksPerDay); }
    constexpr int Hours() const { return static_cast<int>(_ticks / TicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(_ticks / TicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(_ticks / TicksPerSecond % 60); }
    constexpr int Milliseconds() const { return static_cast<int>(_ticks / TicksPerMillisecond % 1000); }

    constexpr double TotalDays() const { return static_cast<double>(_ticks) / TicksPerDay; }
    constexpr double TotalHours() const { return static_cast<double>(_ticks) / TicksPerHour; }
    constexpr double TotalMinutes() const { return static_cast<double>(_ticks) / TicksPerMinute; }
    constexpr double TotalSeconds() const { return static_cast<double>(_ticks) / TicksPerSecond; }
    constexpr double TotalMilliseconds() const { return static_cast<double>(_ticks) / TicksPerMillisecond; }

    /// `[-][d.]hh:mm:ss[.fffffff]`
    std::string ToString() const;
    /// Reads what `ToString` writes; the seconds may be left out, and a bare number is days.
    static std::optional<TimeSpan> Parse(std::string_view text);

    TimeSpan operator+(TimeSpan other) const;
    TimeSpan operator-(TimeSpan other) const;
    TimeSpan operator-() const { return Zero() - *this; }
    TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    int64_t _ticks = 0;
};

/// A date and time of day, in ticks since the start of year 1. It carries no time zone: the holder knows whether it is
/// local or universal. Arithmetic saturates at years 1 and 9999.
class DateTime {
public:
    static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;
    /// The form in which dates are stored.
    static constexpr std::string_view StoredPattern = "yyyy-MM-dd HH:mm:ss";
    static constexpr std::string_view HttpPattern = "ddd, dd MMM yyyy HH:mm:ss 'GMT'";

    constexpr DateTime() = default;
    constexpr explicit DateTime(int64_t ticks) : _ticks(ticks < 0 ? 0 : ticks > MaxTicks ? MaxTicks : ticks) {}
    /// Throws `std::out_of_range` when there is no such date or time.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0);

    static constexpr DateTime Min() { return {}; }
    static constexpr DateTime Max() { return DateTime(MaxTicks); }
    static constexpr DateTime UnixEpoch() { return DateTime(621'355'968'000'000'000); }
    static DateTime FromUnixSeconds(double seconds) { return UnixEpoch().AddSeconds(seconds); }

    constexpr int64_t Ticks() const { return _ticks; }
    int Year() const;
    int Month() const;
    int Day() const;
    int DayOfYear() const;
    /// 0 is Sunday.
    int DayOfWeek() const { return static_cast<int>((_ticks / TimeSpan::TicksPerDay + 1) % 7); }
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    int Millisecond() const { return TimeOfDay().Milliseconds(); }
    TimeSpan TimeOfDay() const { return TimeSpan(_ticks % TimeSpan::TicksPerDay); }
    /// Midnight at the start of this day.
    DateTime Date() const { return *this - TimeOfDay(); }
    DateTime WholeSeconds() const { return DateTime(_ticks - _ticks % TimeSpan::TicksPerSecond); }
    int64_t UnixSeconds() const { return (_ticks - UnixEpoch()._ticks) / TimeSpan::TicksPerSecond; }
    int64_t UnixMilliseconds() const { return (_ticks - UnixEpoch()._ticks) / TimeSpan::TicksPerMillisecond; }

    DateTime AddMilliseconds(double count) const { return *this + TimeSpan::FromMilliseconds(count); }
    DateTime AddSeconds(double count) const { return *this + TimeSpan::FromSeconds(count); }
    DateTime AddMinutes(double count) const { return *this + TimeSpan::FromMinutes(count); }
    DateTime AddHours(double count) const { return *this + TimeSpan::FromHours(count); }
    DateTime AddDays(double count) const { return *this + TimeSpan::FromDays(count); }
    /// The day is cut to the length of the month reached.
    DateTime AddMonths(int count) const;
    DateTime AddYears(int count) const;

    /// Takes this as universal time and gives the system's local time, and the other way round.
    DateTime ToLocal() const;
    DateTime ToUtc() const;

    /// A pattern is made of `yyyy yy MMMM MMM MM M dddd ddd dd d HH H hh h mm m ss s tt`, one to seven `f`, text in
    /// single quotes, and other characters that stand for themselves. Names are English.
    std::string ToString(std::string_view pattern = StoredPattern) const;
    /// The same text in place of what `text` held, in the room that it already has.
    void WriteTo(std::string& text, std::string_view pattern = StoredPattern) const;
    static std::optional<DateTime> ParseExact(std::string_view text, std::string_view pattern);
    /// Reads the stored form, ISO 8601 (a time with a zone is given as universal time), a bare date, an HTTP date, or
    /// `M/d/yyyy` with or without a time.
    static std::optional<DateTime> Parse(std::string_view text);
    static std::optional<DateTime> ParseHttp(std::string_view text) { return ParseExact(text, HttpPattern); }

    DateTime operator+(TimeSpan span) const { return DateTime((TimeSpan(_ticks) + span).Ticks()); }
    DateTime operator-(TimeSpan span) const { return DateTime((TimeSpan(_ticks) - span).Ticks()); }
    TimeSpan operator-(DateTime other) const { return TimeSpan(_ticks - other._ticks); }
    DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
    DateTime& operator-=(TimeSpan span) { return *this = *this - span; }
    constexpr auto operator<=>(const DateTime&) const = default;

private:
    int64_t _ticks = 0;
};

} // namespace Platform

template <>
struct fmt::formatter<Platform::TimeSpan> : formatter<string_view> {
    format_context::iterator format(Platform::TimeSpan span, format_context& context) const;
};

template <>
struct fmt::formatter<Platform::DateTime> : formatter<string_view> {
    format_context::iterator format(Platform::DateTime time, format_context& context) const;
};
