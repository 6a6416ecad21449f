/*
 * Ties each tuning field to a name, a remote configuration key and, for numbers, a permitted
 * range, and lets the remote section be laid over the object. Describe is the one place for these
 * ties, and ReadRemoteConfig passes the whole object to RemoteConfigReader rather than naming
 * fields itself.
 */
#include "game/park/data/GlobalData.h"

#include "engine/boot/RemoteConfigFacade.h"
#include "engine/boot/RemoteConfigReader.h"

namespace Velmor {

void GlobalData::Describe(Type<GlobalData>& type)
{
    using Key = RemoteConfigReader::ConfigurableKeyValueAttribute;
    using Range = RemoteConfigReader::ConfigurableRangeAttribute;
    using namespace RemoteConfigRanges;
    // The quoted names and keys must match the data that uses them, so a change here needs the
    // same change there.
    type.Field("_startGems", &GlobalData::_startGems).Mark(Key("GD_SG")).Mark(Range(AMOUNT));
    type.Field("_offlineEarningsCapHrs", &GlobalData::_offlineEarningsCapHrs).Mark(Key("GD_OEHC")).Mark(Range(HOURS));
    type.Field("_offlineEarningsMinOfflineSeconds", &GlobalData::_offlineEarningsMinOfflineSeconds)
        .Mark(Key("GD_OEMSO"))
        .Mark(Range(SECONDS));
    type.Field("_offlineEarningsAdMultiplier", &GlobalData::_offlineEarningsAdMultiplier)
        .Mark(Key("GD_OEAM"))
        .Mark(Range(MULTIPLIER));
    type.Field("_gullySpeed", &GlobalData::_gullySpeed).Mark(Key("GD_GUMS")).Mark(Range(SPEED));
    type.Field("_gullyInterval", &GlobalData::_gullyInterval).Mark(Key("GD_GUIN")).Mark(Range(SECONDS));
    type.Field("_gullyRewardGaugeSpeed", &GlobalData::_gullyRewardGaugeSpeed).Mark(Key("GD_GUDSP")).Mark(Range(SPEED));
    type.Field("_gullySecondChanceMultiplier", &GlobalData::_gullySecondChanceMultiplier)
        .Mark(Key("GD_GUSCOM"))
        .Mark(Range(MULTIPLIER));
    // Bounded as hours, because the list holds hours of income rather than factors.
    type.Field("_gullyRewardMultiplers", &GlobalData::_gullyRewardMultiplers).Mark(Key("GD_GUDRM")).Mark(Range(HOURS));
    type.Field("_goldenGullyRewardMultiplers", &GlobalData::_goldenGullyRewardMultiplers)
        .Mark(Key("GD_GGUDRM"))
        .Mark(Range(HOURS));
    type.Field("_goldenGullyGemsJackpot", &GlobalData::_goldenGullyGemsJackpot)
        .Mark(Key("GD_GGUDRG"))
        .Mark(Range(AMOUNT));
    // Bounded as a count, since it is measured in gulls and not in time.
    type.Field("_goldenGullyFrequence", &GlobalData::_goldenGullyFrequence).Mark(Key("GD_GGFRQ")).Mark(Range(COUNT));
    type.Field("_tipAmount", &GlobalData::_tipAmount).Mark(Key("TIP_AMT")).Mark(Range(MULTIPLIER));
    type.Field("_tipFrequency", &GlobalData::_tipFrequency).Mark(Key("TIP_FRQ")).Mark(Range(SECONDS));
    type.Field("_tipDuration", &GlobalData::_tipDuration).Mark(Key("TIP_DUR")).Mark(Range(SECONDS));
    type.Field("_tipNumMax", &GlobalData::_tipNumMax).Mark(Key("TIP_NUM_MAX")).Mark(Range(COUNT));
    // The four switches carry a key but no range, as a bool has nothing to bound.
    type.Field("_hasTips", &GlobalData::_hasTips).Mark(Key("TIP_AE"));
    type.Field("_hasInterstitials", &GlobalData::_hasInterstitials).Mark(Key("ADF_IAO"));
    type.Field("_hasBannerAds", &GlobalData::_hasBannerAds).Mark(Key("ADF_BAO"));
    type.Field("_hasInvestments", &GlobalData::_hasInvestments).Mark(Key("INV_HI"));
    // In spite of its name this goes with the investments switch, whose key has the same
    // beginning.
    type.Field("_upgradeReward", &GlobalData::_upgradeReward).Mark(Key("INV_RWD")).Mark(Range(AMOUNT));
}

void GlobalData::ReadRemoteConfig()
{
    // Without a section the fields stay as they are, and nothing is logged here. The object called
    // is itself changed, so the call belongs on a runtime copy if the source record is to keep its
    // values.
    if (const Json section = RemoteConfigFacade::GetConfigDataSection("GlobalData"))
        RemoteConfigReader::ConfigureObjectFromKeyValueArray("GlobalData", Ref::To(*this), section);
}

} // namespace Velmor
