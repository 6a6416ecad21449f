// A balancing file and a text patch from the configuration server, applied as the game applies them: sections over
// copies of the real records, and the patch merged over the texts. A value that does not fit is refused and logged.

#include "engine/boot/RemoteConfigReader.h"
#include "engine/core/json/JsonExtensions.h"
#include "fuzz/Fuzz.h"
#include "game/park/data/GlobalData.h"
#include "game/progression/research/ResearchData.h"
#include "platform/PlatformTypes.h"
#include "platform/content/Resources.h"

using namespace BrellowEngine;
using namespace Velmor;

namespace {

/// The records as the content pack has them.
struct Records {
    Records()
    {
        RegisterPlatformTypes();
        Types::Register<GlobalData, ResearchData>();
        global = Resources::Load<GlobalData>("data/global");
        research = Resources::Load<ResearchData>("data/research");
        Fuzz::Require(global && research, "the records are not in the content pack");
    }

    Handle<GlobalData> global;
    Handle<ResearchData> research;
};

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
    Json config;
    try {
        config = Json::Parse(Fuzz::Text(data, size));
    } catch (const JsonError&) {
        return 0;
    }
    if (!config.IsObject())
        return 0;

    ApplyToCopy(records.global, config["GlobalData"], [](GlobalData& record, const Json& section) {
        RemoteConfigReader::ConfigureObjectFromKeyValueArray("GlobalData", Ref::To(record), section);
    });
    ApplyToCopy(records.research, config["ResearchData"], [](ResearchData& record, const Json& section) {
        RemoteConfigReader::ConfigureObjectFromKeyValueArray("ResearchData", Ref::To(record), section);
    });
    if (const Json section = config["ResearchCurrencyRewards"]) {
        std::vector<ResearchData::CurrencyReward> rewards(3);
        RemoteConfigReader::ConfigureArray("ResearchData.CurrencyRewards", Ref::To(rewards), section);
        Fuzz::Require(rewards.size() == 3, "the configuration changed the length of an array");
    }

    const Json texts = Extensions::TryGet(config, "localisation", Json::Kind::Object);
    const Json patched = Extensions::MergeJsonObjects(Json::Object(), texts);
    Fuzz::Require(Extensions::MergeJsonObjects(patched, texts) == patched, "a patch applied twice differs");
    return 0;
}
