/*
 * Small scene components that link objects to the campaign code. One switches objects by what the
 * facade uses, one passes its camera to the in-game ads while enabled, and one applies the
 * manager's branding texture when the download event is raised. The last only exposes its widgets
 * and button method.
 */
#include "campaign/integration/SceneComponents.h"

#include "campaign/integration/OrbiqCampaignManager.h"
#include "campaign/integration/VantrixOrbiqFacade.h"
#include "campaign/presentation/ads/textures/OrbiqInGameAds.h"
#include "platform/render/Material.h"

namespace Velmor {

void CampaignSwitch::Describe(Type<CampaignSwitch>& type)
{
    type.Field("_withCampaigns", &CampaignSwitch::_withCampaigns);
    type.Field("_withInGameAds", &CampaignSwitch::_withInGameAds);
}

void CampaignSwitch::Started()
{
    // Read once at the start, so a later change in what the facade uses does not reach these
    // objects.
    if (_withCampaigns)
        _withCampaigns->SetActive(VantrixOrbiqFacade::_pUsesCampaigns());
    if (_withInGameAds)
        _withInGameAds->SetActive(VantrixOrbiqFacade::_pUsesInGameAds());
}

void OrbiqAdImpressionCamera::Enabled()
{
    OrbiqInGameAds::SetImpressionCamera(GetComponent<Camera>());
}

void OrbiqAdImpressionCamera::Disabled()
{
    // Clears whichever camera is set, so when changing cameras the old one must be disabled before
    // the new one is enabled.
    OrbiqInGameAds::SetImpressionCamera(nullptr);
}

void VXOMaterialHandler::Describe(Type<VXOMaterialHandler>& type)
{
    type.Field("_renderer", &VXOMaterialHandler::_renderer);
    type.Field("_materialIndex", &VXOMaterialHandler::_materialIndex);
}

void VXOMaterialHandler::Created()
{
    OrbiqCampaignManager::_OnBrandingDownloaded.Add(this, &VXOMaterialHandler::Refresh);
}

void VXOMaterialHandler::Refresh()
{
    const Handle<Texture> branding = OrbiqCampaignManager::_pBrandingTexture();
    // The event carries no texture; it is fetched from the manager and may be none.
    if (!_renderer || !branding)
        return;
    // Starts from the overrides already on this material and changes only the main texture, so
    // that the other values are handed back as they were.
    MaterialValues values = _renderer->Overrides(_materialIndex);
    values.SetTexture(Material::MAIN_TEXTURE, branding);
    _renderer->SetOverrides(std::move(values), _materialIndex);
}

void VXOPreviousOfferSlot::Describe(Type<VXOPreviousOfferSlot>& type)
{
    type.Field("_titleText", &VXOPreviousOfferSlot::_titleText);
    type.Field("_descText", &VXOPreviousOfferSlot::_descText);
    type.Field("_goalIcon", &VXOPreviousOfferSlot::_goalIcon);
    type.Field("_claimBtn", &VXOPreviousOfferSlot::_claimBtn);
    type.Field("_expired", &VXOPreviousOfferSlot::_expired);
    type.Method("OnBtnClaim", &VXOPreviousOfferSlot::OnBtnClaim);
}

} // namespace Velmor
