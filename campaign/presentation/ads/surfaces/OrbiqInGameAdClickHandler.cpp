/*
 * Turns a click on the object's colliders into an opened page or a custom action. A click passes a
 * chain of tests in `OnClicked`: clicks must be on, an event system must exist, the shared
 * misclick preventer must not object, and no UI element may lie in the way. What the click leads
 * to depends on the active asset, which `Configure` sets and `Release` clears.
 */
#include "campaign/presentation/ads/surfaces/OrbiqInGameAdClickHandler.h"

#include "campaign/client/LogUtils.h"
#include "campaign/presentation/ads/surfaces/OrbiqInGameAdMisclickPreventer.h"
#include "platform/device/Device.h"
#include "platform/input/Input.h"
#include "platform/net/Url.h"
#include "platform/physics/Collider.h"
#include "platform/ui/EventSystem.h"

namespace VantrixOrbiqSDK {

void OrbiqInGameAdClickHandler::IgnoreUIElementData::Describe(Type<IgnoreUIElementData>& type)
{
    type.Field("Object", &IgnoreUIElementData::Object);
}

void OrbiqInGameAdClickHandler::Describe(Type<OrbiqInGameAdClickHandler>& type)
{
    type.Field("ClicksEnabled", &OrbiqInGameAdClickHandler::ClicksEnabled);
    type.Field("PreventClicksThroughUI", &OrbiqInGameAdClickHandler::PreventClicksThroughUI);
    type.Field("IgnoreUIElements", &OrbiqInGameAdClickHandler::IgnoreUIElements);
}

void OrbiqInGameAdClickHandler::Created()
{
    OrbiqInGameAdMisclickPreventer::EnsureInstance();
    // Colliders are looked up once, at creation, so one added to the object later is not listened
    // to.
    for (const Handle<Collider> collider : Owner().GetComponents<Collider>())
        collider->OnClicked.Add(this, &OrbiqInGameAdClickHandler::OnClicked);
}

void OrbiqInGameAdClickHandler::OnClicked()
{
    if (!ClicksEnabled)
        return;
    // An event system is required even when `PreventClicksThroughUI` is off.
    if (!EventSystem::Current())
        return Log::Warning("Missing EventSystem.");
    if (const auto preventer = OrbiqInGameAdMisclickPreventer::Instance; preventer && preventer->PreventAdClick)
        return;
    if (PreventClicksThroughUI && IsBlockedByUI())
        return;

    // The callback is copied first, so the action may replace or clear `CustomClickAction` while
    // it runs.
    if (const Callback<> action = CustomClickAction)
        action();
    else
        OpenClickUrl();
}

bool OrbiqInGameAdClickHandler::IsBlockedByUI() const
{
    // One hit that is not in `IgnoreUIElements` is enough to block. With an ignored label over a
    // button that is not ignored, the label is skipped and the button blocks.
    for (const Handle<SceneObject> hit : EventSystem::HitsAt(Input::MousePosition())) {
        if (std::ranges::any_of(IgnoreUIElements, [&](const auto& ignored) { return ignored.Object == hit; }))
            continue;
        Log::Info("Ad click blocked by " + hit->Name() + ".");
        return true;
    }
    return false;
}

void OrbiqInGameAdClickHandler::OpenClickUrl() const
{
    // The cast gives null after `Release` and for an asset of another type. The URL is then empty,
    // nothing opens, and the click is still logged.
    const auto* asset = dynamic_cast<const OrbiqInGameAdAssetDataInternal*>(ActiveAdAsset.get());
    std::string url = asset ? asset->GetClickURL() : "";
    // The server names the page, and an ad leads only to the browser: any other scheme would start whatever program
    // the desktop has for it.
    if (!url.empty() && !Url::IsWeb(url)) {
        Log::Warning("Ad click URL is not a web page and is not opened: " + Log::Outside(url));
        url.clear();
    }
    if (!url.empty())
        Device::OpenLink(url);
    LogUtils::ConditionalLog(GlobalLogFlags, OrbiqInGameAdClickHandlerLogFlags::Click, "#66CC66",
                             "OrbiqInGameAdClickHandler",
                             "Clicked " + Name() + " - URL: " + (url.empty() ? "(No URL)" : Log::Outside(url)));
}

} // namespace VantrixOrbiqSDK
