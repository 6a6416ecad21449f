/*
 * Helpers that name a scene object by its ancestors, switch a batch of objects on or off, and
 * press a button from code.
 */
#include "campaign/client/objects/GameObjectUtils.h"

#include "platform/ui/Button.h"

namespace VantrixOrbiqSDK::GameObjectUtils {

std::string GetGameObjectPath(Handle<SceneObject> obj, std::string_view separator)
{
    if (!obj)
        return {};
    if (!obj->Parent())
        return obj->Name();
    // Recursion puts the ancestors first: C inside B inside root A gives "A/B/C" with the default
    // separator.
    return GetGameObjectPath(obj->Parent(), separator).append(separator).append(obj->Name());
}

void SetGameObjectsActive(std::span<const Handle<SceneObject>> objects, bool active)
{
    for (const Handle<SceneObject> obj : objects)
        if (obj)
            obj->SetActive(active);
}

void SimulateButtonPress(Handle<SceneObject> buttonObject)
{
    RequireArgument(buttonObject, "buttonObject");
    // An object may carry several buttons; each one that is active and enabled is clicked, and
    // with none nothing happens.
    for (const Handle<Button> button : buttonObject->GetComponents<Button>())
        if (button && button->IsActiveAndEnabled())
            button->Click();
}

} // namespace VantrixOrbiqSDK::GameObjectUtils
