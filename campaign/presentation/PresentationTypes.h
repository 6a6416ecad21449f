/*
 * Declares the one call that registers the campaign's presentation types.
 */
#pragma once

namespace VantrixOrbiqSDK {

void RegisterCampaignPresentationTypes();

} // namespace VantrixOrbiqSDK
