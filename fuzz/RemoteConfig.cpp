// A balancing file and a text patch from the configuration server, applied as the game applies them: sections over
// copies of the real records, and the patch merged over the texts. A file that is not a JSON object is refused whole,
// with a reason that fits in one line of the log, and a value that does not fit is refused and logged, so the records
// keep within their ranges whatever is sent.

#include "engine/boot/RemoteConfigFacade.h"
#include "engine/boot/RemoteConfigReader.h"
#include "engine/core/json/JsonExtensions.h"
#include "fuzz/Fuzz.h"
#include "game/park/areas/data/AreaData.h"
#include "game/park/data/GlobalData.h"
#include "game/park/data/ParkData.h"
#include "game/progression/research/ResearchData.h"
#include "platform/PlatformTypes.h"
#include "platform/base/Log.h"
#include "platform/base/Text.h"
#include "platform/content/Resources.h"

using namespace BrellowEngine;
using namespace Velmor;

namespace {

/// The records as the content pack has them.
struct Records {
    Records()
    {
        RegisterPlatformTypes();
        Types::Register<GlobalData, ResearchData, ParkData, AreaData>();
        global = Resources::Load<GlobalData>("data/global");
        research = Resources::Load<ResearchData>("data/research");
        parks = Resources::Load<ParkData>("data/parks");
        Fuzz::Require(global && research && parks, "the records are not in the content pack");
    }

    Handle<GlobalData> global;
    Handle<ResearchData> research;
    Handle<ParkData> parks;
};

bool IsAmount(double value)
{
    return value >= 0 && value <= RemoteConfigRanges::MAX_AMOUNT;
}

/// What the game relies on: sums that a wallet can add up, and a level of visitors for every rating that the park's
/// vehicles can carry.
void RequireUsable(const ParkData::ParkInfo& park)
{
    Fuzz::Require(IsAmount(park._cost) && IsAmount(park._startMoney) && IsAmount(park._ticketPriceBase) &&
                      IsAmount(park._ticketPriceIncrease),
                  "a park took an amount out of range");
    Fuzz::Require(park._requiredParkRating >= 0 && park._ticketPriceRatingStep >= 0, "a park took a negative rating");
    const auto& levels = park._visitorFrequencyLevels;
    Fuzz::Require(!levels.empty() && levels[0]._parkRating == 0, "a park has no visitors at rating 0");
    for (size_t i = 0; i < levels.size(); ++i) {
        Fuzz::Require(levels[i]._visitorsPerHour >= 0 && levels[i]._visitorsPerHour <= ParkData::MAX_VISITORS_PER_HOUR,
                      "a level asks for more visitors than a vehicle carries");
        Fuzz::Require(i == 0 || levels[i - 1]._parkRating < levels[i]._parkRating, "the levels do not rise");
    }
}

/// The game reads a file only when it has no reason to refuse it, and a reason is a short line of its own, which the
/// log takes as it stands.
bool IsRefused(std::string_view text)
{
    constexpr size_t MostReasonBytes = 200;
    const std::string refusal = RemoteConfigFacade::RefusalOf(text);
    Fuzz::Require(refusal.size() < MostReasonBytes && Log::Outside(refusal, MostReasonBytes) == refusal,
                  "a reason does not fit in one line of the log as it stands");
    return !refusal.empty();
}

/// Applies a section to a copy of the record, and forgets the copy.
template <class Record, class Configure>
void ApplyToCopy(Handle<Record> original, const Json& section, Configure configure)
{
    if (!section)
        return;
    const Handle<Record> copy = Asset::Clone(original);
    configure(*copy, section);
    DestroyNow(copy);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const Records records;
    const std::string_view text = Fuzz::Text(data, size);
    const bool isRefused = IsRefused(text);
    Json config;
    try {
        config = Json::Parse(Text::WithoutByteOrderMark(text));
    } catch (const JsonError&) {
    }
    Fuzz::Require(isRefused != config.IsObject(), "a file is refused although it is a JSON object, or the reverse");
    if (isRefused)
        return 0;

    ApplyToCopy(records.global, config["GlobalData"], [](GlobalData& record, const Json& section) {
        RemoteConfigReader::ConfigureObjectFromKeyValueArray("GlobalData", Ref::To(record), section);
        Fuzz::Require(IsAmount(record._pStartGems()) && record._pUpgradeReward() >= 0, "an amount out of range");
    });
    ApplyToCopy(records.research, config["ResearchData"], [](ResearchData& record, const Json& section) {
        RemoteConfigReader::ConfigureObjectFromKeyValueArray("ResearchData", Ref::To(record), section);
    });
    ApplyToCopy(records.parks, config["Parks"], [](ParkData& record, const Json& section) {
        record.Configure(section);
        for (const ParkData::ParkInfo& park : record._parkInfo)
            RequireUsable(park);
    });
    if (const Json section = config["ResearchCurrencyRewards"]) {
        std::vector<ResearchData::CurrencyReward> rewards(3);
        RemoteConfigReader::ConfigureArray("ResearchCurrencyRewards", Ref::To(rewards), section);
        Fuzz::Require(rewards.size() == 3, "the configuration changed the length of an array");
    }

    const Json texts = Extensions::TryGet(config, "localisation", Json::Kind::Object);
    const Json patched = Extensions::MergeJsonObjects(Json::Object(), texts);
    Fuzz::Require(Extensions::MergeJsonObjects(patched, texts) == patched, "a patch applied twice differs");
    return 0;
}
