/*
 * Shows text in the world with labels borrowed from a pool. Draw takes a label, places it and sets
 * its text, colour and camera; from then on LateTick keeps it turned like that camera. When the
 * pool is not ready or gives no label, nothing is drawn.
 */
#include "tools/debug/drawing/DebugFloatingText.h"

#include "platform/content/Resources.h"

namespace BrellowEngine {

void DebugFloatingText::Describe(Type<DebugFloatingText>& type)
{
    type.Field("_uiText", &DebugFloatingText::_uiText);
}

void DebugFloatingText::Draw(Vec3 position, Vec3 camSpaceOffset, std::string_view text, Color colour,
                             Handle<SceneObject> cameraTrans)
{
    const Handle<DebugFloatingTextPool> pool = DebugFloatingTextPool::_pInstance();
    const Handle<DebugFloatingText> label = pool->_pIsInitialised() ? pool->InstantiateTyped() : nullptr;
    if (!label)
        return;
    if (cameraTrans)
        position += cameraTrans->ToWorldDirection(camSpaceOffset * cameraTrans->WorldScale());
    label->Owner().SetPosition(position);
    label->SetText(text);
    label->SetColour(colour);
    label->SetCamera(cameraTrans);
}

void DebugFloatingText::SetText(std::string_view newText)
{
    if (_uiText)
        _uiText->SetText(newText);
}

void DebugFloatingText::SetColour(Color newColour)
{
    if (_uiText)
        _uiText->SetColor(newColour);
}

void DebugFloatingText::SetCamera(Handle<SceneObject> newCameraTrans)
{
    // A pooled label may still have this camera from an earlier use; the turning is then left to
    // LateTick.
    if (newCameraTrans == _cameraTrans)
        return;
    _cameraTrans = newCameraTrans;
    // Turns the label at once instead of waiting for LateTick.
    FaceCamera();
}

void DebugFloatingText::FaceCamera()
{
    if (_cameraTrans)
        Owner().SetRotation(_cameraTrans->Rotation());
}

Handle<SceneObject> DebugFloatingTextPool::_pPrefab()
{
    return Resources::Load<SceneObject>(PREFAB_NAME);
}

} // namespace BrellowEngine
