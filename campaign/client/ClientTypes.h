#pragma once

namespace VantrixOrbiqSDK {

void RegisterCampaignClientTypes();

} // namespace VantrixOrbiqSDK
