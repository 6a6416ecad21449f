#pragma once

#include "campaign/client/connection/OrbiqConnect.h"

namespace Platform {
class Label;
}

// What all popups share: the shapes of their callbacks, and the handling of parts that a layout may leave out.
namespace VantrixOrbiqSDK {

using OnCampaign = Callback<const CampaignPtr&>;
using OnCampaignPicked = Callback<const CampaignList&, int /*index*/>;
using OnUserReward = Callback<const OptionalText& /*userId*/, const RewardPtr&>;
using OnUserHistoryEntry = Callback<const OptionalText& /*userId*/, const HistoryPtr&>;

bool IsPortrait();

/// The one for the connection's orientation.
template <class T>
const T& ByOrientation(const T& landscape, const T& portrait)
{
    return IsPortrait() ? portrait : landscape;
}

// These do nothing without their first argument.
void SetText(Handle<Label> label, std::string_view text);
void SetActive(Handle<SceneObject> object, bool active);
void SetActive(Handle<Component> component, bool active);

template <class View>
void ReleaseView(Handle<View> view)
{
    if (view)
        view->Release();
}

/// Gives an answer's reference back to the asset cache. A texture from elsewhere is left alone.
void ReleaseToCache(Handle<Texture> texture);

/// The local time of a tick count of universal time.
std::string GetDisplayTime(int64_t ticks);

} // namespace VantrixOrbiqSDK
