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
/// Shows the text as it stands: what looks like a tag in it is text. Names, codes and terms come from the server.
/// A server's text may be of any length, so what the label's box cannot hold even at its smallest size is cut short
/// with an ellipsis.
void SetText(Handle<Label> label, std::string_view text);
/// Reads the tags of the text, which are the campaign table's own, and cuts it short as `SetText` does.
void SetRichText(Handle<Label> label, std::string_view text);
/// A server's text for a sentence of the campaign table, escaped, and shortened to end in an ellipsis when it is long:
/// a label cuts only the end of its text, and the sentence's own words must still show.
std::string InSentence(std::string_view text);
void SetActive(Handle<SceneObject> object, bool active);
void SetActive(Handle<Component> component, bool active);

template <class View>
void ReleaseView(Handle<View> view)
{
    if (view)
        view->Release();
}

template <class View>
void ReleaseActiveView(Handle<View>& activeView)
{
    ReleaseView(std::exchange(activeView, {}));
}

/// Shows and configures one of several alternative views, or hides and releases it. `activeView` is set while it shows.
template <class View, class... Args>
void ConfigureView(Handle<View> view, bool active, Handle<View>& activeView, const Args&... args)
{
    SetActive(view, active);
    if (!active || !view)
        return ReleaseActiveView(activeView);
    activeView = view;
    view->Configure(args...);
}

/// For a stored callback and its stored arguments, which the call may replace by hiding or showing their popup.
template <class Function, class... Args>
void CallWithCopies(Function callback, Args... args)
{
    callback(args...);
}

template <class Record>
OptionalText IdOf(const std::shared_ptr<Record>& record)
{
    return record ? record->id() : std::nullopt;
}

/// Gives an answer's reference back to the asset cache. A texture from elsewhere is left alone.
void ReleaseToCache(Handle<Texture> texture);

/// The local time of a tick count of universal time.
std::string GetDisplayTime(int64_t ticks);

} // namespace VantrixOrbiqSDK
