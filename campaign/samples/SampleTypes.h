#pragma once

namespace VantrixOrbiqSDK {

void RegisterCampaignSampleTypes();

} // namespace VantrixOrbiqSDK
