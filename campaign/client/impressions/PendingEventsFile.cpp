/*
 * Turns the pending events of each user into lines of text and back. A line is a key, a tab and a
 * value; a user line opens a user, an event line opens an event under that user, and the lines
 * after it fill that event. Reading therefore depends on the order in which `Format` writes.
 * Malformed lines cost a warning and are skipped, but an event ahead of any user line ends the
 * reading with an exception. An event's tracking URLs are not written.
 */
#include "campaign/client/impressions/PendingEventsFile.h"

#include "campaign/client/cache/IOUtils.h"
#include "platform/base/Text.h"

#include <unordered_map>
#include <unordered_set>

namespace VantrixOrbiqSDK::PendingEventsFile {
namespace {

constexpr char Separator = '\t';
// These keys are the file's format, so a changed one no longer matches files already on disk. The
// user and event keys are matched as prefixes of the line, so no other key may begin with them.
constexpr std::string_view UserIdPrefix = "uid";
constexpr std::string_view EventIdPrefix = "eid";
constexpr std::string_view SessionIdPrefix = "ses";
constexpr std::string_view TextureIdPrefix = "tid";
constexpr std::string_view SurfaceIdPrefix = "sid";
constexpr std::string_view ObjectPathPrefix = "gon";
constexpr std::string_view CampaignIdPrefix = "cid";
constexpr std::string_view AssetImageUrlPrefix = "aiu";
constexpr std::string_view LoadCountPrefix = "ldc";
constexpr std::string_view ScreenTimePrefix = "sct";

// One row serves reading, writing and the line break check, so the three cannot disagree about a
// field. `SentBytes` and `MergesInto` in the cache list the same six texts on their own.
struct TextField {
    std::string_view key;
    OptionalText ImpressionSource::* member;
    /// As a warning names it.
    std::string_view name;
    // Where false, an unset text gets no line and is still unset when read back. Where true, an
    // unset text is written as empty and comes back as an empty text, which `MergesInto` tells
    // apart from an unset one.
    bool writtenWhenEmpty = true;
};

constexpr TextField TextFields[] = {
    {SessionIdPrefix, &ImpressionSource::SessionId, "session ID", false},
    {TextureIdPrefix, &ImpressionSource::TextureId, "texture ID"},
    {SurfaceIdPrefix, &ImpressionSource::SurfaceId, "surface ID", false},
    {ObjectPathPrefix, &ImpressionSource::ObjectPath, "object path"},
    {CampaignIdPrefix, &ImpressionSource::CampaignId, "campaign ID"},
    {AssetImageUrlPrefix, &ImpressionSource::AssetImageUrl, "image address"},
};

/// Both halves are empty when there is no separator.
struct Halves {
    // Tells a line without a tab from one whose halves are merely empty.
    bool found = false;
    std::string_view first, second;
};

// Splits at the first tab only, so a value may hold tabs itself. A screen time line relies on
// this: its value still holds start, tab and end, and is split once more.
Halves SplitAtSeparator(std::string_view text)
{
    const size_t at = text.find(Separator);
    return at == text.npos ? Halves{} : Halves{true, text.substr(0, at), text.substr(at + 1)};
}

class Parser {
public:
    explicit Parser(EventsByUserId& users) : _users(users) {}

    void Read(std::string_view line)
    {
        if (line.starts_with(UserIdPrefix))
            OpenUser(line);
        else if (line.starts_with(EventIdPrefix))
            OpenEvent(line);
        else if (_event)
            ReadEventData(line);
        else
            _warnings.Warn("Ignoring line, because there is no current event.");
    }

private:
    void OpenUser(std::string_view line)
    {
        const auto [found, key, userId] = SplitAtSeparator(line);
        if (!found)
            _warnings.Warn("Incorrect user ID line format: {}", line);
        // Set for a malformed line too, so that the events under it are skipped instead of ending
        // the whole reading.
        _metUser = true;
        // This comes before `EventIdsOf`, which reads `_events`. Both pointers are taken anew with
        // each user, and the event is closed, so no data line can reach the previous user's event.
        _events = found ? &_users[userId] : nullptr;
        _eventIds = found ? &EventIdsOf(userId) : nullptr;
        _event = nullptr;
    }

    /// A user seen again continues the events that it had.
    std::unordered_set<std::string>& EventIdsOf(std::string_view userId)
    {
        const auto [entry, isNew] = _eventIdsByUserId.try_emplace(std::string(userId));
        if (isNew)
            for (const OrbiqInGameAdImpressionEvent& event : *_events)
                entry->second.insert(event.EventId);
        return entry->second;
    }

    void OpenEvent(std::string_view line)
    {
        const auto [found, key, eventId] = SplitAtSeparator(line);
        // Closed before the checks, so the data lines of a rejected event are ignored rather than
        // written over the event before it.
        _event = nullptr;
        if (!found)
            return _warnings.Warn("Incorrect event ID line format: {}", line);
        if (!_metUser)
            throw std::runtime_error("The pending events file has an event before any user.");
        if (!_events)
            return;
        // The first event with an id wins, also when the user's events are spread over several
        // user lines. Ids must differ within a user because accepted events are taken off by id.
        if (!_eventIds->emplace(eventId).second)
            return _warnings.Warn("Event ID {} already encountered. Ignoring...", eventId);
        _event = &_events->emplace_back(std::string(eventId));
    }

    void ReadEventData(std::string_view line)
    {
        const auto [found, key, value] = SplitAtSeparator(line);
        // A line without a tab has an empty key, matches no field and ends in the warning below.
        // When a text key is repeated within an event, its last value stays.
        if (const auto* field = std::ranges::find(TextFields, key, &TextField::key); field != std::end(TextFields))
            _event->*field->member = value;
        else if (key == LoadCountPrefix)
            ReadLoadCount(value);
        else if (key == ScreenTimePrefix)
            ReadScreenTime(value);
        else
            _warnings.Warn("Incorrect event data line format: {}", line);
    }

    void ReadLoadCount(std::string_view value)
    {
        if (const auto count = Text::ParseInt(value))
            _event->LoadCount = *count;
        else
            _warnings.Warn("Incorrect load count string format: {}", value);
    }

    void ReadScreenTime(std::string_view value)
    {
        // Checked before adding, so the first screen times stay, as they do in `AddScreenTime`.
        if (_event->ScreenTimes.size() >= OrbiqInGameAdImpressionEvent::MostScreenTimes)
            return _warnings.Warn("Ignoring screen time beyond the {} that an event keeps.",
                                  OrbiqInGameAdImpressionEvent::MostScreenTimes);
        const Halves halves = SplitAtSeparator(value);
        const auto start = Text::ParseLong(halves.first), end = Text::ParseLong(halves.second);
        if (start && end)
            _event->ScreenTimes.emplace_back(*start, *end);
        else
            _warnings.Warn("Incorrect screen time string format: {}", value);
    }

    EventsByUserId& _users;
    IOUtils::LineWarnings _warnings{"the pending impression events file"};
    bool _metUser = false;
    /// None after a malformed user line, whose events must not be filed under anyone else.
    ImpressionEventList* _events = nullptr;
    /// Those of `_events`, so that a file of many events is read in linear time.
    std::unordered_set<std::string>* _eventIds = nullptr;
    // Growing this map does not move its sets, so `_eventIds` stays valid while other users are
    // added.
    std::unordered_map<std::string, std::unordered_set<std::string>> _eventIdsByUserId;
    OrbiqInGameAdImpressionEvent* _event = nullptr;
};

// Nothing is escaped, so the caller must have ruled out line breaks in the value.
void AppendLine(std::string& text, std::string_view key, std::string_view value)
{
    text += fmt::format("{}{}{}\n", key, Separator, value);
}

/// A text with a line break would be read back as lines of their own, perhaps of another event or user: the name of
/// the first that has one.
std::optional<std::string_view> TextWithLineBreak(const OrbiqInGameAdImpressionEvent& event)
{
    if (Text::HasLineBreak(event.EventId))
        return "event ID";
    const auto field = std::ranges::find_if(
        TextFields, [&](const TextField& field) { return Text::HasLineBreak((event.*field.member).value_or("")); });
    return field == std::end(TextFields) ? std::nullopt : std::optional(field->name);
}

// The event ID goes first, because the reader files each later line under the event opened last. A
// start of 100 and an end of 250 give one line holding the key, 100 and 250 with tabs between.
void AppendEvent(std::string& text, const OrbiqInGameAdImpressionEvent& event)
{
    AppendLine(text, EventIdPrefix, event.EventId);
    for (const TextField& field : TextFields)
        if (const OptionalText& value = event.*field.member; field.writtenWhenEmpty || !IsNullOrEmpty(value))
            AppendLine(text, field.key, value.value_or(""));
    AppendLine(text, LoadCountPrefix, std::to_string(event.LoadCount));
    for (const auto [start, end] : event.ScreenTimes)
        AppendLine(text, ScreenTimePrefix, fmt::format("{}{}{}", start, Separator, end));
}

} // namespace

// Adds to what `users` already holds; a caller who wants only the file's events clears it first.
void Parse(std::string_view text, EventsByUserId& users)
{
    Parser parser(users);
    for (const std::string& line : Text::Lines(text))
        parser.Read(line);
}

std::string Format(const EventsByUserId& users, std::vector<LeftOut>* leftOut)
{
    const auto leave = [&](const std::string& userId, const std::string& eventId, std::string_view what) {
        if (leftOut)
            leftOut->push_back({userId, eventId, what});
    };
    std::string text;
    for (const auto& [userId, events] : users) {
        // A user without events gets no line, and so is gone after the next reading.
        if (events.empty())
            continue;
        if (Text::HasLineBreak(userId)) {
            // One entry with an empty event ID stands for all the user's events, and
            // `ReportLeftOut` words its warning by that.
            leave(userId, "", "user ID");
            continue;
        }
        // Written before the events are checked, so a user whose events are all left out still has
        // a line, which reads back as a user without events.
        AppendLine(text, UserIdPrefix, userId);
        for (const OrbiqInGameAdImpressionEvent& event : events)
            if (const auto what = TextWithLineBreak(event))
                leave(userId, event.EventId, *what);
            else
                AppendEvent(text, event);
    }
    return text;
}

} // namespace VantrixOrbiqSDK::PendingEventsFile
