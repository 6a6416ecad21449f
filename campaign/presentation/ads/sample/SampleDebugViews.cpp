/*
 * Keeps a short list of impressions on screen, and lets a toggle switch the trackers' debug
 * drawing. Push only records an entry and sets a flag; Tick drops entries that have outlived their
 * time and, when something came or went, calls Refresh, which matches pooled labels to entries by
 * index.
 */
#include "campaign/presentation/ads/sample/SampleDebugViews.h"

#include "platform/base/Clock.h"

namespace VantrixOrbiqSDK {

using Display = InGameAdSampleDebugImpressionDisplay;

void Display::Describe(Type<Display>& type)
{
    type.Field("_textPool", &Display::_textPool);
    type.Field("_impressionInfoTextLifetime", &Display::_impressionInfoTextLifetime);
    type.Method("PushLoadImpression", &Display::PushLoadImpression);
    type.Method("PushStartScreenTimeImpression", &Display::PushStartScreenTimeImpression);
    type.Method("PushEndScreenTimeImpression", &Display::PushEndScreenTimeImpression);
}

void Display::Push(std::string_view action, const AdAssetPtr& adAsset)
{
    const auto* asset = dynamic_cast<const OrbiqInGameAdAssetDataInternal*>(adAsset.get());
    // An asset of another type, or one without an image URL, leaves just the action and a space.
    // Of a URL the part after the last slash is shown; one without a slash is shown whole, since
    // `npos + 1` is 0.
    const std::string url = asset ? asset->GetImageURL().value_or("") : "";
    _impressionInfos.push_back({fmt::format("{} {}", action, url.substr(url.rfind('/') + 1)), Clock::Time()});
    _impressionPushed = true;
}

void Display::Tick()
{
    const size_t expired = std::erase_if(_impressionInfos, [this](const ImpressionInfo& info) {
        return Clock::Time() - info.PushTimestamp > _impressionInfoTextLifetime;
    });
    // The exchange stands first so that it runs on every tick; after `||` it would be skipped
    // whenever something expired.
    if (std::exchange(_impressionPushed, false) || expired > 0)
        Refresh();
}

void Display::Refresh()
{
    while (_texts.size() < _impressionInfos.size())
        _texts.push_back(_textPool->GetObjectComponent<Label>());
    for (; _texts.size() > _impressionInfos.size(); _texts.pop_back())
        _textPool->ReleaseObjectComponent(_texts.back());
    for (size_t i = 0; i < _texts.size(); ++i)
        _texts[i]->SetText(_impressionInfos[i].Text);
}

void InGameAdSampleDebugVisualizeImpressions::Describe(Type<InGameAdSampleDebugVisualizeImpressions>& type)
{
    type.Field("_toggle", &InGameAdSampleDebugVisualizeImpressions::_toggle);
}

void InGameAdSampleDebugVisualizeImpressions::Started()
{
    const auto apply = [](bool isOn) { OrbiqInGameAdImpressionTracker::GlobalDebugVisualizeImpressions = isOn; };
    _toggle->OnChanged.Clear();
    // The handler hears changes only, so the toggle's present state is applied by hand.
    apply(_toggle->IsOn());
    _toggle->OnChanged.Add(this, apply);
}

} // namespace VantrixOrbiqSDK
