/*
 * Declares the one call that registers the campaign's component types.
 */
#pragma once

namespace Velmor {

void RegisterCampaignIntegrationTypes();

}
