#pragma once

#include "engine/ui/screens/ScreenBase.h"
#include "game/Prelude.h"
#include "platform/animation/Tween.h"

namespace Velmor {

class GullyPath;

/// The HUD's layer that flies the bonus gull across the screen, and holds it back while the player is busy.
class ScreenLayerGully : public ScreenBaseT<ScreenLayerGully> {
public:
    static constexpr float GULLY_ROTATE_SPEED = 10;
    static constexpr float GULLY_TWEEN_PATH_SPEED_MULTIPLIER = 0.01f;

    static void Describe(Type<ScreenLayerGully>& type);

    /// Does nothing unless the HUD is showing. A gull that is caught never calls `onPathComplete`.
    void ToggleGullyActive(bool isActive, bool isGolden, Callback<> onPathComplete = {});
    void PauseGully(bool isPaused);
    void OnGullyPressed();
    /// One frame's step towards that scale.
    void LerpGullyRectToScale(Vec3 scale);
    bool _pIsGullyBlocked() const;

private:
    void Created() override;
    void LateTick() override;
    void StartFlight(Callback<> onPathComplete);
    void FaceAlongPath();
    void RemoveFlight();

    Handle<SceneObject> _gullyRect;
    float _gullySpeed = 0;
    std::vector<Handle<GullyPath>> _gullyPaths;
    bool _isPaused = false;
    Tween _tweener;
    Vec3 _lastPosition{0, 0, 0};
};

} // namespace Velmor
