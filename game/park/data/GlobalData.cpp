#include "game/park/data/GlobalData.h"

#include "engine/boot/RemoteConfigFacade.h"
#include "engine/boot/RemoteConfigReader.h"

namespace Velmor {

void GlobalData::Describe(Type<GlobalData>& type)
{
    using Key = RemoteConfigReader::ConfigurableKeyValueAttribute;
    type.Field("_startGems", &GlobalData::_startGems).Mark(Key("GD_SG"));
    type.Field("_offlineEarningsCapHrs", &GlobalData::_offlineEarningsCapHrs).Mark(Key("GD_OEHC"));
    type.Field("_offlineEarningsMinOfflineSeconds", &GlobalData::_offlineEarningsMinOfflineSeconds)
        .Mark(Key("GD_OEMSO"));
    type.Field("_offlineEarningsAdMultiplier", &GlobalData::_offlineEarningsAdMultiplier).Mark(Key("GD_OEAM"));
    type.Field("_gullySpeed", &GlobalData::_gullySpeed).Mark(Key("GD_GUMS"));
    type.Field("_gullyInterval", &GlobalData::_gullyInterval).Mark(Key("GD_GUIN"));
    type.Field("_gullyRewardGaugeSpeed", &GlobalData::_gullyRewardGaugeSpeed).Mark(Key("GD_GUDSP"));
    type.Field("_gullySecondChanceMultiplier", &GlobalData::_gullySecondChanceMultiplier).Mark(Key("GD_GUSCOM"));
    type.Field("_gullyRewardMultiplers", &GlobalData::_gullyRewardMultiplers).Mark(Key("GD_GUDRM"));
    type.Field("_goldenGullyRewardMultiplers", &GlobalData::_goldenGullyRewardMultiplers).Mark(Key("GD_GGUDRM"));
    type.Field("_goldenGullyGemsJackpot", &GlobalData::_goldenGullyGemsJackpot).Mark(Key("GD_GGUDRG"));
    type.Field("_goldenGullyFrequence", &GlobalData::_goldenGullyFrequence).Mark(Key("GD_GGFRQ"));
    type.Field("_tipAmount", &GlobalData::_tipAmount).Mark(Key("TIP_AMT"));
    type.Field("_tipFrequency", &GlobalData::_tipFrequency).Mark(Key("TIP_FRQ"));
    type.Field("_tipDuration", &GlobalData::_tipDuration).Mark(Key("TIP_DUR"));
    type.Field("_tipNumMax", &GlobalData::_tipNumMax).Mark(Key("TIP_NUM_MAX"));
    type.Field("_hasTips", &GlobalData::_hasTips).Mark(Key("TIP_AE"));
    type.Field("_hasInterstitials", &GlobalData::_hasInterstitials).Mark(Key("ADF_IAO"));
    type.Field("_hasBannerAds", &GlobalData::_hasBannerAds).Mark(Key("ADF_BAO"));
    type.Field("_hasInvestments", &GlobalData::_hasInvestments).Mark(Key("INV_HI"));
    type.Field("_upgradeReward", &GlobalData::_upgradeReward).Mark(Key("INV_RWD"));
}

void GlobalData::ReadRemoteConfig()
{
    if (const Json section = RemoteConfigFacade::GetConfigDataSection("GlobalData"))
        RemoteConfigReader::ConfigureObjectFromKeyValueArray("GlobalData", Ref::To(*this), section);
}

} // namespace Velmor
