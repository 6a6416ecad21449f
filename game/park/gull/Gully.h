/*
 * Declares the gull's figure, which GullyManager shows, hides and turns.
 */
#pragma once

#include "game/Prelude.h"
#include "platform/animation/Tween.h"

namespace Platform {
class Drawable;
class Material;
} // namespace Platform

namespace Velmor {

/// The gull's figure.
class Gully : public Component {
public:
    static void Describe(Type<Gully>& type);

    void Show(bool golden);
    void Hide();
    void Turn(bool isLeft);

private:
    /// Facing left.
    Vec3 _rotation{0, -90, 0};
    Handle<Drawable> _meshRenderer;
    Handle<Material> _matDefaultGully;
    Handle<Material> _matGoldenGully;
    Handle<SceneObject> _goParticleSys;
    // The look that Show applied last; it starts as the plain one.
    bool _isGolden = false;
    // Kept so that a new turn can end the one before it.
    Tween _turn;
};

} // namespace Velmor
