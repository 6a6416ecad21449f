/*
 * Shows impressions as lines of text for a short while, and switches the debug drawing on or off.
 * The display's three push methods differ only in the word they pass to Push; Tick and Refresh
 * then bring the labels in line with the list.
 */
#pragma once

#include "campaign/client/objects/OrbiqGameObjectPool.h"
#include "campaign/presentation/ads/surfaces/OrbiqInGameAdImpressionTracker.h"
#include "platform/ui/Label.h"
#include "platform/ui/Toggle.h"

namespace VantrixOrbiqSDK {

/// Lists the trackers' impressions for a moment each. Content binds their notifiers to it.
class InGameAdSampleDebugImpressionDisplay : public Component {
public:
    static void Describe(Type<InGameAdSampleDebugImpressionDisplay>& type);

    void PushLoadImpression(const OrbiqInGameAdImpression& impression) { Push("Load", impression.Asset); }
    void PushStartScreenTimeImpression(const OrbiqInGameAdImpression& impression) { Push("Start", impression.Asset); }
    void PushEndScreenTimeImpression(const OrbiqInGameAdImpression& impression) { Push("End", impression.Asset); }

private:
    struct ImpressionInfo {
        std::string Text;
        double PushTimestamp = 0;
    };

    void Started() override { Refresh(); }
    void Tick() override;

    void Push(std::string_view action, const AdAssetPtr& adAsset);
    void Refresh();

    Handle<OrbiqGameObjectPool> _textPool;
    float _impressionInfoTextLifetime = 1;
    // Borrowed from `_textPool`. After Refresh there are as many as there are entries, and label i
    // shows entry i.
    std::vector<Handle<Label>> _texts;
    std::vector<ImpressionInfo> _impressionInfos;
    // Set by Push and taken back by the next Tick, so several pushes in between cost one refresh.
    bool _impressionPushed = false;
};

/// Lets a toggle switch the trackers' debug drawing.
class InGameAdSampleDebugVisualizeImpressions : public Component {
public:
    static void Describe(Type<InGameAdSampleDebugVisualizeImpressions>& type);

private:
    void Started() override;

    Handle<Toggle> _toggle;
};

} // namespace VantrixOrbiqSDK
