#pragma once

#include "platform/ui/Label.h"
#include "tools/debug/drawing/DebugRenderPrefabPool.h"

namespace BrellowEngine {

/// A text in the world that faces a camera.
class DebugFloatingText : public Component {
public:
    static void Describe(Type<DebugFloatingText>& type);

    /// Shows a text for this frame. Without a camera it is neither offset nor turned.
    static void Draw(Vec3 position, Vec3 camSpaceOffset, std::string_view text, Color colour,
                     Handle<SceneObject> cameraTrans);

    void SetText(std::string_view newText);
    void SetColour(Color newColour);
    void SetCamera(Handle<SceneObject> newCameraTrans);
    void FaceCamera();

private:
    void LateTick() override { FaceCamera(); }

    Handle<Label> _uiText;
    Handle<SceneObject> _cameraTrans;
};

class DebugFloatingTextPool : public DebugRenderPrefabPool<DebugFloatingTextPool, DebugFloatingText> {
public:
    static constexpr std::string_view PREFAB_NAME = "DebugFloatingText";

protected:
    Handle<SceneObject> _pPrefab() override;
};

} // namespace BrellowEngine
