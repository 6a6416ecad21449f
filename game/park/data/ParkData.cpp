/*
 * Describes the parks' records, finds them by park and lays the remote configuration over them.
 * ReadRemoteConfig fetches the section, Configure picks the element for each park it already
 * knows, and ConfigurePark takes over the fields one by one. A park requirement or a list of
 * levels that is missing or unusable keeps its former value, so the configuration need not be
 * complete. Levels are accepted or refused as a whole list, since their order is part of what
 * makes them usable.
 */
#include "game/park/data/ParkData.h"

#include "engine/boot/RemoteConfigFacade.h"
#include "engine/boot/RemoteConfigRange.h"
#include "engine/core/collections/EnumUtils.h"
#include "engine/core/json/JsonExtensions.h"
#include "engine/ui/localisation/TextKey.h"
#include "game/park/areas/data/AreaData.h"
#include "game/park/data/RecordText.h"
#include "platform/ui/Sprite.h"

namespace Velmor {

namespace {

// None for a value that is not text or names no park. The type is tested first, so that only text
// is read as text.
std::optional<EPark> ReadPark(const Json& value)
{
    EPark park{};
    return value.IsString() && EnumUtils::ToEnum(value.AsString(), park) ? std::optional(park) : std::nullopt;
}

using namespace RemoteConfigRanges;

// There is one overload for double and one for int, because a reference to one cannot bind to a
// field of the other. Park and key are joined with a dot to name the value, while the plain key
// goes with the element.
void ReadNumber(const std::string& parkId, const Json& element, std::string_view key, double& field,
                RemoteConfigRange range)
{
    RemoteConfigFacade::SetNumberInRange(parkId + "." + std::string(key), field, element, key, range);
}

void ReadNumber(const std::string& parkId, const Json& element, std::string_view key, int& field,
                RemoteConfigRange range)
{
    RemoteConfigFacade::SetNumberInRange(parkId + "." + std::string(key), field, element, key, range);
}

/// Rising from rating 0, so that every rating has a level, and no larger than the park's vehicles carry.
bool AreUsable(const std::vector<ParkData::VisitorFrequencyLevel>& levels)
{
    // Both bounds are included, so 0 visitors is a usable level.
    const auto isCarried = [](const ParkData::VisitorFrequencyLevel& level) {
        return level._visitorsPerHour >= 0 && level._visitorsPerHour <= ParkData::MAX_VISITORS_PER_HOUR;
    };
    // Strictly less, so two levels with the same rating are refused.
    const auto rises = [](const auto& lower, const auto& higher) { return lower._parkRating < higher._parkRating; };
    // Emptiness is tested first, because levels[0] needs an element. The search looks for a
    // neighbouring pair that does not rise: ratings 0, 10, 25 have none and pass, while 0, 10, 10
    // fail at the second pair.
    return !levels.empty() && levels[0]._parkRating == 0 && std::ranges::all_of(levels, isCarried) &&
           std::ranges::adjacent_find(levels, std::not_fn(rises)) == levels.end();
}

/// From texts of the form "rating|visitors". None when the levels cannot be used.
std::optional<std::vector<ParkData::VisitorFrequencyLevel>> ReadFrequencyLevels(const std::string& parkId,
                                                                                const Json& array)
{
    std::vector<ParkData::VisitorFrequencyLevel> levels;
    for (const Json& element : array.Elements()) {
        const std::vector<std::string> parts = Text::Split(element.IsString() ? element.AsString() : "", '|');
        // A text such as "50" or "50|100|1" does not give two parts and is passed over without a
        // log entry, whereas "50|many" gets past here and is logged below.
        if (parts.size() != 2)
            continue;

        const std::optional<int> rating = Text::ParseInt(parts[0]);
        const std::optional<int> visitors = Text::ParseInt(parts[1]);
        // Both halves must be whole numbers: "50|120" becomes rating 50 with 120 visitors an hour.
        if (rating && visitors)
            levels.push_back({*rating, *visitors});
        else
            Log::Error("[ParkData]  failed to populate Visitor Frequency Data from Remote Config");
    }
    // Judged on what is left after unreadable rows have been dropped. Losing a middle row still
    // leaves a usable list, but losing the one for rating 0 has the whole list refused.
    if (AreUsable(levels))
        return levels;
    Log::Error(
        "[ParkData]  Invalid value: var='{}.{}', levels rise from rating 0 with 0 to {} visitors an hour, new={}",
        parkId, ParkData::VISITOR_FREQ_LEVELS_KEY, ParkData::MAX_VISITORS_PER_HOUR, Log::Outside(array.Dump()));
    return std::nullopt;
}

void ConfigurePark(ParkData::ParkInfo& info, const Json& element)
{
    const std::string parkId = fmt::format("{}.{}", ParkData::CONFIG_DATA_SECTION, EnumName(info._park));
    ReadNumber(parkId, element, ParkData::PURCHASE_COST_KEY, info._cost, AMOUNT);
    // A missing or unknown name leaves the earlier requirement in place.
    info._requiredPark = ReadPark(element[ParkData::REQUIRED_PARK_KEY]).value_or(info._requiredPark);
    ReadNumber(parkId, element, ParkData::REQUIRED_PARK_RATING_KEY, info._requiredParkRating, RATING);
    ReadNumber(parkId, element, ParkData::START_MONEY_KEY, info._startMoney, AMOUNT);
    ReadNumber(parkId, element, ParkData::TICKET_PRICE_BASE_KEY, info._ticketPriceBase, AMOUNT);
    ReadNumber(parkId, element, ParkData::TICKET_PRICE_INCREASE_KEY, info._ticketPriceIncrease, AMOUNT);
    ReadNumber(parkId, element, ParkData::TICKET_PRICE_RATING_STEP_KEY, info._ticketPriceRatingStep, RATING);
    // The new list replaces the old one whole; rows are not merged. Anything but an array is
    // ignored quietly, while an array that is refused has been logged by ReadFrequencyLevels and
    // leaves the old levels standing.
    if (const Json levels = element[ParkData::VISITOR_FREQ_LEVELS_KEY]; levels.IsArray())
        info._visitorFrequencyLevels = ReadFrequencyLevels(parkId, levels).value_or(info._visitorFrequencyLevels);
}

} // namespace

void ParkData::VisitorFrequencyLevel::Describe(Type<VisitorFrequencyLevel>& type)
{
    type.Field("_parkRating", &VisitorFrequencyLevel::_parkRating);
    type.Field("_visitorsPerHour", &VisitorFrequencyLevel::_visitorsPerHour);
}

void ParkData::ParkInfo::Describe(Type<ParkInfo>& type)
{
    type.Field("_park", &ParkInfo::_park);
    type.Field("_name", &ParkInfo::_name);
    // The node fields are marked as text keys and stand beside a plain text; GetName and
    // GetDescription pass both to RecordText.
    type.Field("_nameNode", &ParkInfo::_nameNode).Mark(TextKey());
    type.Field("_description", &ParkInfo::_description);
    type.Field("_descriptionNode", &ParkInfo::_descriptionNode).Mark(TextKey());
    type.Field("_maxParkRating", &ParkInfo::_maxParkRating);
    type.Field("_requiredPark", &ParkInfo::_requiredPark);
    type.Field("_requiredParkRating", &ParkInfo::_requiredParkRating);
    type.Field("_cost", &ParkInfo::_cost);
    type.Field("_locked", &ParkInfo::_locked);
    type.Field("_icon", &ParkInfo::_icon);
    type.Field("_startMoney", &ParkInfo::_startMoney);
    type.Field("_ticketPriceBase", &ParkInfo::_ticketPriceBase);
    type.Field("_ticketPriceIncrease", &ParkInfo::_ticketPriceIncrease);
    type.Field("_ticketPriceRatingStep", &ParkInfo::_ticketPriceRatingStep);
    type.Field("_visitorFrequencyLevels", &ParkInfo::_visitorFrequencyLevels);
    type.Field("_areaVisitOrder", &ParkInfo::_areaVisitOrder);
    type.Field("_randomRoaming", &ParkInfo::_randomRoaming);
    type.Field("_roamMinAreas", &ParkInfo::_roamMinAreas);
    type.Field("_roamMaxAreas", &ParkInfo::_roamMaxAreas);
}

std::string ParkData::ParkInfo::GetName() const
{
    return RecordText(_nameNode, _name);
}

std::string ParkData::ParkInfo::GetDescription() const
{
    return RecordText(_descriptionNode, _description);
}

void ParkData::Describe(Type<ParkData>& type)
{
    type.Field("_parkInfo", &ParkData::_parkInfo);
}

// The pointer leads into _parkInfo, so it is not the caller's to free and does not survive a
// change in the list's size. It is null for an unlisted park, and the first of two records for the
// same park wins.
const ParkData::ParkInfo* ParkData::GetParkInfo(EPark park) const
{
    const auto found = std::ranges::find(_parkInfo, park, &ParkInfo::_park);
    return found != _parkInfo.end() ? &*found : nullptr;
}

double ParkData::GetStartMoney(EPark park) const
{
    const ParkInfo* info = GetParkInfo(park);
    // An unlisted park also gives 0, which the caller cannot tell from a park that starts without
    // money.
    return info ? info->_startMoney : 0;
}

void ParkData::ReadRemoteConfig()
{
    const Json section = RemoteConfigFacade::GetConfigDataSection(CONFIG_DATA_SECTION);
    // A missing section is an error and leaves the parks as they were.
    if (!section)
        return Log::Error("[ParkData]  ReadRemoteConfig failed. 'Parks' DataSection not found.");
    Configure(section);
}

void ParkData::Configure(const Json& section)
{
    // A section of another shape is passed over without a log entry, unlike a missing one.
    if (!section.IsArray())
        return;
    // Goes through the known parks rather than the elements, so an element for a park without a
    // record has no effect and adds none.
    for (ParkInfo& info : _parkInfo) {
        // An empty optional is unequal to any park, so an element whose park cannot be read
        // matches none of them.
        const auto isThisPark = [&](const Json& element) { return ReadPark(element[PARK_KEY]) == info._park; };
        if (const Json element = Extensions::FindArrayElement(section, isThisPark))
            ConfigurePark(info, element);
    }
}

} // namespace Velmor
