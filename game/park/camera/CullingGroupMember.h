#pragma once

#include "game/park/camera/CullingGroupManager.h"

namespace Platform {
class Drawable;
}

namespace Velmor {

/// Switches off everything that is drawn below it while its sphere is out of view.
class CullingGroupMember : public Component, public CullingGroupManager::IStaticMember {
public:
    static void Describe(Type<CullingGroupMember>& type);

    Vec3 _pCullingPosition() const override { return Owner().Position(); }
    float _pCullingRadius() const override { return _cullingRadius; }
    void OnVisible() override { EnableRenderers(true); }
    void OnInvisible() override { EnableRenderers(false); }

private:
    void Created() override;
    void EnableRenderers(bool enabled);

    float _cullingRadius = 10;
    std::vector<Handle<Drawable>> _renderers;
};

} // namespace Velmor
