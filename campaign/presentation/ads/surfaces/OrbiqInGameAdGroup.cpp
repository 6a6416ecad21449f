/*
 * Binds a set of ad textures to one material and drives the blending between creatives for the ads
 * that use it. `Configure` claims the material in a static map, fills its texture slots,
 * configures the ads and resets the per-surface vectors. From then on `Tick` moves each ad between
 * waiting and blending, and uploads the vectors once for all of them. `Release` unbinds the ads,
 * and gives the material its former textures back if this group holds it.
 */
#include "campaign/presentation/ads/surfaces/OrbiqInGameAdGroup.h"

#include "campaign/client/textures/OrbiqTextureTransitionUtils.h"
#include "campaign/presentation/ads/surfaces/OrbiqInGameAdImpressionTracker.h"
#include "platform/base/Clock.h"

namespace VantrixOrbiqSDK {

void OrbiqInGameAdGroup::Describe(Type<OrbiqInGameAdGroup>& type)
{
    type.Field("TextureId", &OrbiqInGameAdGroup::TextureId);
    type.Field("Material", &OrbiqInGameAdGroup::Material);
    type.Field("Ads", &OrbiqInGameAdGroup::Ads);
    type.Field("ConfigureOnStart", &OrbiqInGameAdGroup::ConfigureOnStart);
    type.Field("_transitionDuration", &OrbiqInGameAdGroup::_transitionDuration);
    type.Field("_transitionCurve", &OrbiqInGameAdGroup::_transitionCurve);
}

void OrbiqInGameAdGroup::Started()
{
    if (ConfigureOnStart)
        Configure();
}

void OrbiqInGameAdGroup::Configure()
{
    if (Ads.empty())
        return Log::Warning(Name() + " has 0 ads. Have you forgotten to fill in the Ads list?");
    // The material is checked before anything is changed, so a group that is refused leaves the
    // other group's textures in place.
    if (!CanUseMaterial())
        return;
    _adTextures = OrbiqInGameAds::GetExistingInGameAdTextures(TextureId);
    if (!_adTextures)
        return Log::Warning(Name() + " could not find in-game ad textures with ID " + TextureId +
                            ". Impressions for the ads will not work. Have you created the textures using "
                            "OrbiqInGameAds.CreateInGameAdTexturesAsync? If you will create the textures later, set "
                            "ConfigureOnStart to false and call Configure manually after the textures have been "
                            "created.");

    _transitionsEnabled = OrbiqTextureTransitionUtils::IsUsingTextureTransitionShader(Material);
    if (!_transitionsEnabled)
        Log::Info(Name() + " not using Orbiq/TextureTransition shader. Neither transitions nor overlays will work.");
    // The claim comes after the textures are found, so a lookup that fails does not newly reserve
    // the material.
    MaterialUsers[Material] = this;
    SetTextures();

    _adProgresses.clear();
    for (const Handle<OrbiqInGameAd> ad : Ads) {
        if (!ad)
            continue;
        ad->Configure(_adTextures, Material);
        // Without the transition shader the list stays empty and `Tick` returns at once, so the
        // ads keep the first creative.
        if (_transitionsEnabled)
            _adProgresses.push_back({ad});
    }
    ResetTransitionInfos();
}

bool OrbiqInGameAdGroup::CanUseMaterial() const
{
    if (!Material) {
        Log::Warning(Name() + " has no Material set. Impressions for the ads will not work.");
        return false;
    }
    // Configuring the same group again is allowed. For a material not seen before, the lookup adds
    // an empty entry, which counts as no user.
    if (const Handle<OrbiqInGameAdGroup> user = MaterialUsers[Material]; user && user != this) {
        Log::Warning("Material " + Material->Name() +
                     " is already in use by another OrbiqInGameAdGroup. Impressions for the ads will not work. Make "
                     "sure to use a separate Material for each OrbiqInGameAdGroup.");
        return false;
    }
    return true;
}

void OrbiqInGameAdGroup::SetTextures()
{
    // The defaults are saved once. Saving them again on a second `Configure` would record the ad
    // textures as defaults, and `Release` would then restore those.
    if (_defaultTextures.empty())
        for (const std::string_view slot : TextureIds)
            _defaultTextures.push_back(Material->GetTexture(slot));

    // With three textures, the transition shader gets three slots filled, while another shader
    // gets just the first.
    const size_t count = std::min(_adTextures->TexturesWithAssets.size(), _transitionsEnabled ? TextureIds.size() : 1);
    for (size_t i = 0; i < count; ++i)
        Material->SetTexture(TextureIds[i], _adTextures->TexturesWithAssets[i].Texture);
}

void OrbiqInGameAdGroup::ResetTransitionInfos()
{
    const size_t textureCount = std::min(_adTextures->TexturesWithAssets.size(), TextureIds.size());
    // The clamp below needs an upper bound of at least 1, so an empty set has to leave here.
    if (textureCount == 0)
        return;
    const AdSurfaceList& surfaces = _adTextures->TextureInfo->surfaces();
    // `x` is the position in the rotation and `y` the number of textures to rotate through. With
    // three textures in the set, a surface with five assets gets 3 and one with none gets 1.
    // Entries beyond the last surface keep their values.
    for (size_t i = 0; i < std::min(surfaces.size(), _transitionInfos.size()); ++i)
        _transitionInfos[i] = Vec4(0, std::clamp<size_t>(surfaces[i]->assets().size(), 1, textureCount), 0, 0);
    Material->SetVectors(TransitionInfosId, _transitionInfos);
}

void OrbiqInGameAdGroup::Release()
{
    _adTextures = nullptr;
    _transitionsEnabled = false;
    for (const Handle<OrbiqInGameAd> ad : Ads)
        if (ad)
            ad->Release();

    // The textures are put back only by the group that is registered for the material. A group
    // whose `Configure` was refused, or that was released before, stops here and cannot disturb
    // the present user.
    const auto user = MaterialUsers.find(Material);
    if (!Material || user == MaterialUsers.end() || user->second != this)
        return;
    MaterialUsers.erase(user);
    for (size_t i = 0; i < _defaultTextures.size(); ++i)
        Material->SetTexture(TextureIds[i], _defaultTextures[i]);
}

// The rotation

void OrbiqInGameAdGroup::Tick()
{
    if (!_adTextures || _adProgresses.empty())
        return;
    // Progress is updated for all ads first, so that one upload carries every change of the frame.
    for (AdProgress& progress : _adProgresses)
        Advance(progress);
    if (Material)
        Material->SetVectors(TransitionInfosId, _transitionInfos);
}

void OrbiqInGameAdGroup::Advance(AdProgress& progress)
{
    if (!progress.Ad)
        return Log::Warning("Missing ad.");
    const AdSurfacePtr surface = _adTextures->GetSurface(progress.Ad->SurfaceIndex);
    if (!surface)
        return;
    // An asset without a texture in the set cannot be shown, and neither can a texture without an
    // asset on this surface, so the smaller count limits the rotation.
    const int textureCount =
        static_cast<int>(std::min(surface->assets().size(), _adTextures->TexturesWithAssets.size()));
    if (textureCount == 0)
        return;

    if (progress.State == AdProgressState::Transition)
        AdvanceTransition(progress, textureCount);
    else
        AdvanceInterval(progress, TryGetItem(surface->assets(), progress.TextureIndex), textureCount);
}

void OrbiqInGameAdGroup::AdvanceInterval(AdProgress& progress, const AdAssetPtr& asset, int textureCount)
{
    if (!asset)
        return Log::Warning("Missing asset {0}.", progress.TextureIndex);
    progress.Timer += Clock::DeltaTime();
    // Time adds up over frames until the asset's own display duration is reached, so creatives on
    // one surface may stay for different times.
    if (progress.Timer < asset->displayDurationSeconds())
        return;

    // With a single texture, or with transitions off for the ad, the timer simply starts over and
    // the same creative stays.
    progress.Timer = 0;
    if (textureCount > 1 && progress.Ad->TransitionsEnabled()) {
        progress.State = AdProgressState::Transition;
        // Screen time ends here, while a click still leads to the outgoing creative.
        progress.Ad->ImpressionTracker()->UpdateActiveAdAsset(nullptr);
    }
}

void OrbiqInGameAdGroup::AdvanceTransition(AdProgress& progress, int textureCount)
{
    OrbiqInGameAd& ad = *progress.Ad;
    progress.Timer += Clock::DeltaTime();
    if (progress.Timer >= _transitionDuration) {
        // The fields left out take their defaults, so the timer returns to 0 and the state to
        // `Interval`. The index wraps: with three textures, 2 is followed by (2 + 1) % 3 = 0.
        progress = {&ad, (progress.TextureIndex + 1) % textureCount};
        // The new creative becomes active once the blend is complete. If the ad's transitions were
        // turned off during the blend, it gets no active asset.
        ad.SetActiveAdAsset(ad.TransitionsEnabled() ? _adTextures->GetShownAsset(ad.SurfaceIndex, progress.TextureIndex)
                                                    : nullptr);
    }

    // The vector array has `MaxAdCount` entries, so surface 63 is the last that can be written.
    // The index and the active asset of a higher surface have already moved on above.
    if (ad.SurfaceIndex >= MaxAdCount)
        return Log::Warning("Surface {0} is out of range for transition infos.", ad.SurfaceIndex);
    const float share = Math::Clamp01(progress.Timer / _transitionDuration);
    // The curve shapes the blend and is clamped, so an overshoot cannot reach into another
    // texture. Halfway through 2 seconds the share is 0.5, and a curve without keys passes it on
    // as it is.
    const float curved = _transitionCurve.keys.empty() ? share : Math::Clamp01(_transitionCurve.Evaluate(share));
    // The whole part names the outgoing texture and the fraction the progress towards the next.
    // Going from index 2 of three, the value rises from 2 towards 3 and then drops to 0 as the
    // index wraps.
    _transitionInfos[ad.SurfaceIndex].x = static_cast<float>(progress.TextureIndex) + curved;
}

} // namespace VantrixOrbiqSDK
