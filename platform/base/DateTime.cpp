/*
 * Does calendar arithmetic, formatting and parsing on top of plain tick counts. Dates are built
 * through MakeDate, which checks the fields, and are split again through CalendarDay. TakePiece
 * cuts a pattern into fields and literals for both WriteTo and ParseExact, so the two read a
 * pattern alike. Parsers run a Scanner over the whole text without stopping at errors and ask at
 * the end whether it finished. Sums of spans that overflow stop at the smallest or largest value.
 */
#include "platform/base/DateTime.h"

#include "platform/base/Math.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <ctime>
#include <limits>
#include <span>
#include <stdexcept>

namespace Platform {
namespace {

constexpr std::string_view MonthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                           "July",    "August",   "September", "October", "November", "December"};
constexpr std::string_view DayNames[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
constexpr std::string_view HalfDayNames[] = {"AM", "PM"};
constexpr size_t FractionDigits = 7;
// Tick 0 falls on this day, so whole days since it convert straight to a calendar date.
constexpr std::chrono::sys_days FirstDay = std::chrono::year(1) / 1 / 1;

TimeSpan FromUnits(double count, int64_t ticksPerUnit)
{
    // Rounds to the nearest tick, since a product such as 0.1 seconds in ticks need not be exact
    // in a double.
    return TimeSpan(Math::ToLong(std::round(count * static_cast<double>(ticksPerUnit))));
}

std::chrono::year_month_day CalendarDay(DateTime time)
{
    return FirstDay + std::chrono::days(time.Ticks() / TimeSpan::TicksPerDay);
}

bool Within(int value, int min, int max)
{
    return value >= min && value <= max;
}

std::optional<DateTime> MakeDate(int year, int month, int day, int hour, int minute, int second)
{
    // The ranges come first because chrono's month and day hold only small numbers and leave
    // larger ones unspecified.
    if (!Within(year, 1, 9999) || !Within(month, 1, 12) || !Within(day, 1, 31) || !Within(hour, 0, 23) ||
        !Within(minute, 0, 59) || !Within(second, 0, 59))
        return {};
    const std::chrono::year_month_day date = std::chrono::year(year) / month / day;
    // Catches days that their month lacks, such as 31 April or 29 February 2023.
    if (!date.ok())
        return {};
    const auto days = static_cast<int>((std::chrono::sys_days(date) - FirstDay).count());
    return DateTime() + TimeSpan(days, hour, minute, second);
}

TimeSpan LocalOffsetAt(DateTime utc)
{
    const std::time_t seconds = utc.UnixSeconds();
    std::tm local{};
    // The offset is positive east of Greenwich and includes summer time. If the system cannot
    // convert the moment, local time equals UTC.
    return localtime_r(&seconds, &local) ? TimeSpan(local.tm_gmtoff * TimeSpan::TicksPerSecond) : TimeSpan();
}

/// A run of one field letter, or literal text when `letter` is 0.
struct PatternPiece {
    char letter = 0;
    std::string_view text;
};

// Cuts the first piece off the pattern, which must not be empty. The piece is a view into the
// pattern's text and lives no longer than that.
PatternPiece TakePiece(std::string_view& pattern)
{
    const char first = pattern.front();
    PatternPiece piece{.text = pattern.substr(0, 1)};
    size_t length = 1;
    if (first == '\'') {
        // For 'at' in quotes the text is the two letters and 4 characters are dropped. Without a
        // closing quote the rest of the pattern is literal, and the cut below is limited to what
        // is there.
        piece.text = pattern.substr(1, pattern.find('\'', 1) - 1);
        length = piece.text.size() + 2;
    } else if (first == '\\') {
        piece.text = pattern.substr(1, 1);
        length = 2;
    } else if (std::string_view("yMdHhmsft").find(first) != std::string_view::npos) {
        // The whole run is one field, so "yyyy" is a single piece of width 4.
        piece = {first, pattern.substr(0, pattern.find_first_not_of(first))};
        length = piece.text.size();
    }
    pattern.remove_prefix(std::min(length, pattern.size()));
    return piece;
}

/// Three letters of a pattern stand for a short name, four for the whole one.
std::string_view NameFor(std::string_view name, size_t width)
{
    return width == 3 ? name.substr(0, 3) : name;
}

/// Takes the parts of a date off the front of a text. After the first mismatch it is never `Finished`.
class Scanner {
public:
    explicit Scanner(std::string_view text) : _rest(text) {}

    bool Finished() const { return _good && _rest.empty(); }

    bool Accept(std::string_view literal)
    {
        // A mismatch takes nothing and is no error, which lets callers try optional parts; Expect
        // makes it one.
        if (!_rest.starts_with(literal))
            return false;
        _rest.remove_prefix(literal.size());
        return true;
    }

    void Expect(std::string_view literal) { _good &= Accept(literal); }

    int Number(size_t minDigits, size_t maxDigits)
    {
        // Nine digits at most, so that the value cannot overflow an int. When too few are found
        // the result is still a number, and only Finished tells that it is void.
        const std::string_view digits = Digits(minDigits, std::min<size_t>(maxDigits, 9));
        int value = 0;
        for (const char digit : digits)
            value = value * 10 + (digit - '0');
        return value;
    }

    TimeSpan Fraction(size_t minDigits = 1, size_t maxDigits = 18)
    {
        const std::string_view digits = Digits(minDigits, maxDigits);
        int64_t ticks = 0;
        // Fills up or cuts to seven digits, the size of a tick: "5" becomes 5,000,000 ticks, and
        // an eighth digit is dropped without rounding.
        for (size_t i = 0; i < FractionDigits; ++i)
            ticks = ticks * 10 + (i < digits.size() ? digits[i] - '0' : 0);
        return TimeSpan(ticks);
    }

    // Returns the index of the name, or 0 on a mismatch, which is also a valid index; the failure
    // shows only in Finished. Letter case must match.
    int Name(std::span<const std::string_view> names, size_t width)
    {
        for (size_t i = 0; i < names.size(); ++i)
            if (Accept(NameFor(names[i], width)))
                return static_cast<int>(i);
        _good = false;
        return 0;
    }

    /// `:mm[:ss[.fff]]`, the rest of a time whose hours have been read.
    TimeSpan TimeAfter(int hours)
    {
        Expect(":");
        const int minutes = Number(1, 2);
        const int seconds = Accept(":") ? Number(1, 2) : 0;
        // The hours are checked here, as callers read them before they know that a time follows.
        _good &= hours < 24 && minutes < 60 && seconds < 60;
        return TimeSpan(hours, minutes, seconds) + (Accept(".") ? Fraction() : TimeSpan());
    }

    /// `Z`, `+hh[[:]mm]`, `-hh[[:]mm]` or nothing.
    TimeSpan ZoneOffset()
    {
        // "Z" and a missing zone both give 0, so a text without a zone is taken as it stands.
        const int sign = Accept("Z") ? 0 : Accept("+") ? 1 : Accept("-") ? -1 : 0;
        if (sign == 0)
            return {};
        const int hours = Number(2, 2);
        // The sign goes on both parts: "-0330" is -3 hours and -30 minutes. After a colon two
        // digits are required; without one the minutes may be missing.
        return TimeSpan(sign * hours, sign * Number(Accept(":") ? 2 : 0, 2), 0);
    }

private:
    std::string_view Digits(size_t min, size_t max)
    {
        // Takes digits up to the maximum and leaves further ones in the text, where the next step
        // or Finished trips over them.
        const std::string_view digits = _rest.substr(0, std::min(max, _rest.find_first_not_of("0123456789")));
        _good &= digits.size() >= min;
        _rest.remove_prefix(digits.size());
        return digits;
    }

    std::string_view _rest;
    bool _good = true;
};

std::optional<DateTime> ParseIso(std::string_view text)
{
    Scanner scanner(text);
    const int year = scanner.Number(4, 4);
    scanner.Expect("-");
    const int month = scanner.Number(1, 2);
    scanner.Expect("-");
    const auto date = MakeDate(year, month, scanner.Number(1, 2), 0, 0, 0);

    TimeSpan time;
    if (scanner.Accept("T") || scanner.Accept(" ")) {
        time = scanner.TimeAfter(scanner.Number(1, 2));
        // Local time minus its offset is UTC: 12:00+02:00 becomes 10:00. The result may fall on a
        // neighbouring day, which adding it to the date takes care of.
        time -= scanner.ZoneOffset();
    }
    // The date may be empty while scanning went well, as for month 13, so both are checked.
    if (!date || !scanner.Finished())
        return {};
    return *date + time;
}

} // namespace

TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds)
{
    // Widening the days first keeps the sum within 64 bits for all int arguments. Only the step
    // from milliseconds to ticks can overflow, and the sign of the total then picks the limit.
    const int64_t total = (((int64_t{days} * 24 + hours) * 60 + minutes) * 60 + seconds) * 1000 + milliseconds;
    if (__builtin_mul_overflow(total, TicksPerMillisecond, &_ticks))
        _ticks = total < 0 ? INT64_MIN : INT64_MAX;
}

TimeSpan TimeSpan::FromMilliseconds(double milliseconds)
{
    return FromUnits(milliseconds, TicksPerMillisecond);
}
TimeSpan TimeSpan::FromSeconds(double seconds)
{
    return FromUnits(seconds, TicksPerSecond);
}
TimeSpan TimeSpan::FromMinutes(double minutes)
{
    return FromUnits(minutes, TicksPerMinute);
}
TimeSpan TimeSpan::FromHours(double hours)
{
    return FromUnits(hours, TicksPerHour);
}
TimeSpan TimeSpan::FromDays(double days)
{
    return FromUnits(days, TicksPerDay);
}

TimeSpan TimeSpan::operator+(TimeSpan other) const
{
    int64_t sum = 0;
    // A sum overflows only when both have the same sign, so the other's sign tells which end was
    // passed.
    return __builtin_add_overflow(_ticks, other._ticks, &sum) ? (other._ticks < 0 ? Min() : Max()) : TimeSpan(sum);
}

TimeSpan TimeSpan::operator-(TimeSpan other) const
{
    int64_t rest = 0;
    // A difference overflows only when the signs differ: taking away a negative span passes the
    // upper end.
    return __builtin_sub_overflow(_ticks, other._ticks, &rest) ? (other._ticks < 0 ? Max() : Min()) : TimeSpan(rest);
}

std::string TimeSpan::ToString() const
{
    // The sign is written once and dropped from each part in turn, because the smallest tick count
    // has no positive counterpart. 26 hours give "1.02:00:00", and -90 minutes "-01:30:00".
    std::string text = _ticks < 0 ? "-" : "";
    if (Days() != 0)
        text += fmt::format("{}.", std::abs(Days()));
    text += fmt::format("{:02}:{:02}:{:02}", std::abs(Hours()), std::abs(Minutes()), std::abs(Seconds()));
    if (const int64_t fraction = _ticks % TicksPerSecond)
        text += fmt::format(".{:07}", std::abs(fraction));
    return text;
}

std::optional<TimeSpan> TimeSpan::Parse(std::string_view text)
{
    Scanner scanner(text);
    const bool negative = scanner.Accept("-");
    const int first = scanner.Number(1, 8);
    // The first number is days if nothing or a dot follows, and hours if a colon does: "5" is 5
    // days, "1.02:30" is 26.5 hours and "02:30" is 2.5 hours.
    TimeSpan span(first, 0, 0, 0);
    if (scanner.Accept("."))
        span += scanner.TimeAfter(scanner.Number(1, 2));
    else if (!scanner.Finished())
        span = scanner.TimeAfter(first);
    if (!scanner.Finished())
        return {};
    return negative ? -span : span;
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond)
{
    // Milliseconds are not part of the check; they are added to the finished date.
    const auto time = MakeDate(year, month, day, hour, minute, second);
    if (!time)
        throw std::out_of_range(fmt::format("No such date: {}-{}-{} {}:{}:{}", year, month, day, hour, minute, second));
    *this = time->AddMilliseconds(millisecond);
}

int DateTime::Year() const
{
    return static_cast<int>(CalendarDay(*this).year());
}
int DateTime::Month() const
{
    return static_cast<int>(unsigned(CalendarDay(*this).month()));
}
int DateTime::Day() const
{
    return static_cast<int>(unsigned(CalendarDay(*this).day()));
}
int DateTime::DayOfYear() const
{
    // 1 January is 0 whole days after itself, hence the 1; the time of day does not count.
    return (*this - DateTime(Year(), 1, 1)).Days() + 1;
}

DateTime DateTime::AddMonths(int count) const
{
    // Counts months from year 0, so year 1 starts at 12. 31 January 2024 plus 1 is 24289, which
    // splits into year 2024 and month 2.
    const int64_t months = int64_t{Year()} * 12 + Month() - 1 + count;
    if (months < 12 || months >= 10'000 * 12)
        return count < 0 ? Min() : Max();
    const auto year = static_cast<int>(months / 12);
    const auto month = static_cast<int>(months % 12) + 1;
    // The day is cut to the month's last, here 29 February, so adding and then taking away a month
    // need not lead back to the same day.
    const auto lastDay = static_cast<int>(unsigned((std::chrono::year(year) / month / std::chrono::last).day()));
    return DateTime(year, month, std::min(Day(), lastDay)) + TimeOfDay();
}

DateTime DateTime::AddYears(int count) const
{
    // Multiplied as a double, as the product could overflow an int. 29 February plus one year
    // becomes 28 February.
    return AddMonths(Math::ToInt(count * 12.0));
}

DateTime DateTime::ToLocal() const
{
    return *this + LocalOffsetAt(*this);
}

// The offset belongs to the moment sought, so a first estimate of that moment is made.
DateTime DateTime::ToUtc() const
{
    // Say the offset grows from 1 to 2 hours at 01:00 UTC. Local 01:30, read as UTC, gives 2 hours
    // and the estimate 23:30; the offset there is 1 hour, so the result is 00:30.
    return *this - LocalOffsetAt(*this - LocalOffsetAt(*this));
}

std::string DateTime::ToString(std::string_view pattern) const
{
    std::string text;
    WriteTo(text, pattern);
    return text;
}

// Replaces the text but keeps using the same string, so the pattern must not be a view into it.
void DateTime::WriteTo(std::string& text, std::string_view pattern) const
{
    text.clear();
    while (!pattern.empty()) {
        const PatternPiece piece = TakePiece(pattern);
        const size_t width = piece.text.size();
        // A field is a number of 0 or more, in at least as many digits as its letters, or a name.
        const auto number = [&](int value) {
            // Room for every digit of an int and a sign.
            char digits[std::numeric_limits<int>::digits10 + 2];
            const auto length =
                static_cast<size_t>(std::to_chars(std::begin(digits), std::end(digits), value).ptr - digits);
            // The inner minimum keeps the unsigned difference from wrapping when the number is
            // longer than its field: 12 in a field of one letter is written whole.
            text.append(width - std::min(width, length), '0').append(digits, length);
        };
        const auto name = [&](std::string_view whole) { text += NameFor(whole, width); };
        switch (piece.letter) {
        case 'y': number(width <= 2 ? Year() % 100 : Year()); break;
        case 'M': width > 2 ? name(MonthNames[Month() - 1]) : number(Month()); break;
        case 'd': width > 2 ? name(DayNames[DayOfWeek()]) : number(Day()); break;
        case 'H': number(Hour()); break;
        // Midnight and noon are 12: hour 0 gives 11 % 12 + 1 = 12, and hour 13 gives 24 % 12 + 1 =
        // 1.
        case 'h': number((Hour() + 11) % 12 + 1); break;
        case 'm': number(Minute()); break;
        case 's': number(Second()); break;
        // Cuts off digits without rounding: "fff" of 0.1239 seconds is 123.
        case 'f': text += fmt::format("{:07}", _ticks % TimeSpan::TicksPerSecond).substr(0, width); break;
        case 't': text += HalfDayNames[Hour() / 12]; break;
        default: text += piece.text;
        }
    }
}

std::optional<DateTime> DateTime::ParseExact(std::string_view text, std::string_view pattern)
{
    Scanner scanner(text);
    // A field that the pattern lacks keeps its value here, so a time alone falls on 1 January of
    // year 1.
    int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    std::optional<int> weekday, halfDay;
    TimeSpan fraction;
    while (!pattern.empty()) {
        const PatternPiece piece = TakePiece(pattern);
        const size_t width = piece.text.size();
        // One letter takes one or two digits, while longer fields need exactly their width.
        const auto number = [&] { return scanner.Number(width, std::max<size_t>(width, 2)); };
        switch (piece.letter) {
        // Years of up to two letters belong to this century: 24 is 2024.
        case 'y': year = number() + (width <= 2 ? 2000 : 0); break;
        case 'M': month = width > 2 ? scanner.Name(MonthNames, width) + 1 : number(); break;
        case 'd':
            if (width > 2)
                weekday = scanner.Name(DayNames, width);
            else
                day = number();
            break;
        case 'H':
        case 'h': hour = number(); break;
        case 'm': minute = number(); break;
        case 's': second = number(); break;
        case 'f': fraction = scanner.Fraction(width, width); break;
        case 't': halfDay = scanner.Name(HalfDayNames, width); break;
        default: scanner.Expect(piece.text);
        }
    }
    // With AM or PM, 12 counts as 0 before the half day is added: 12 AM is hour 0, 12 PM is 12 and
    // 1 PM is 13. Without it, "h" is read like "H".
    const auto time = MakeDate(year, month, day, halfDay ? hour % 12 + *halfDay * 12 : hour, minute, second);
    // A weekday does not help to find the date, but must agree with it.
    if (!time || !scanner.Finished() || (weekday && *weekday != time->DayOfWeek()))
        return {};
    return *time + fraction;
}

std::optional<DateTime> DateTime::Parse(std::string_view text)
{
    if (const auto time = ParseIso(text))
        return time;
    // Month before day, so 3/4/2024 is 4 March. Each pattern must use up the whole text, so a time
    // with PM fails the second and is read by the third.
    constexpr std::string_view patterns[] = {HttpPattern, "M/d/yyyy H:mm:ss", "M/d/yyyy h:mm:ss tt", "M/d/yyyy"};
    for (const std::string_view pattern : patterns)
        if (const auto time = ParseExact(text, pattern))
            return time;
    return {};
}

} // namespace Platform

fmt::format_context::iterator fmt::formatter<Platform::TimeSpan>::format(Platform::TimeSpan span,
                                                                         format_context& context) const
{
    // Passed on as one string, so that a width applies to the whole text and not to its parts.
    return formatter<string_view>::format(span.ToString(), context);
}

fmt::format_context::iterator fmt::formatter<Platform::DateTime>::format(Platform::DateTime time,
                                                                         format_context& context) const
{
    return formatter<string_view>::format(time.ToString(), context);
}
