#pragma once

#include "game/ui/screens/Overlay.h"
#include "platform/ui/Image.h"

namespace Platform {
class ScrollView;
} // namespace Platform

namespace BrellowEngine {
class PrefabPool;
} // namespace BrellowEngine

namespace Velmor {

/// The catalogue of the park's creatures: the discovered ones first, each group by name.
class ScreenOverlayFishpedia : public Overlay<ScreenOverlayFishpedia> {
public:
    static void Describe(Type<ScreenOverlayFishpedia>& type);

    void OnBtnClose() { Close(); }

private:
    void OnRegisterScreen() override;
    void OnShowOverlay() override;
    void OnExitScreen() override;
    void Tick() override;
    void PopulateSlots();

    /// Tiled, and one tile wider than its parent, in which it slides.
    Handle<Image> _scollingBg;
    /// Tiles a second.
    float _scollSpeed = 0;
    Handle<PrefabPool> _slotPool;
    Handle<SceneObject> _slotRoot;
    Handle<ScrollView> _scrollRect;
};

} // namespace Velmor
