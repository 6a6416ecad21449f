#pragma once

#include "engine/lifecycle/pools/PrefabPool.h"
#include "game/Prelude.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"

namespace Velmor {

class AreaItemData;

/// One creature of the catalogue, with its research. An undiscovered one is a silhouette.
class FishpediaSlot : public Component, public PrefabPool::IPoolCallbacks {
public:
    static void Describe(Type<FishpediaSlot>& type);

    void Configure(Handle<AreaItemData> data, bool isResearched);

private:
    void ShowResearch(const AreaItemData& data);

    Handle<Label> _fishNameText;
    Handle<Label> _tankNameText;
    Handle<Label> _researchLevelText;
    Handle<Label> _progressText;
    Handle<Image> _fishIcon;
    Handle<Slider> _progressBar;
    Handle<Image> _panelImg;
    Color _lockedPanelColour = Color::White;
};

} // namespace Velmor
