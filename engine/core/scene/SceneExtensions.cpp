#include "engine/core/scene/SceneExtensions.h"

#include "platform/content/Resources.h"

namespace BrellowEngine::Extensions {

namespace {

void ForEachInTree(SceneObject& root, const std::function<void(SceneObject&)>& action)
{
    action(root);
    for (int i = 0; i < root.ChildCount(); ++i)
        ForEachInTree(root.Child(i), action);
}

} // namespace

Handle<SceneObject> LoadPrefab(std::string_view prefabName)
{
    const Handle<SceneObject> prefab = Resources::LoadTemplate(prefabName);
    if (!prefab)
        Log::Error("Couldn't load prefab \"{0}\" from resources", prefabName);
    return prefab;
}

void hardDestroyGameObject(Handle<SceneObject>& objectToDestroy)
{
    Destroy(objectToDestroy);
    objectToDestroy = SceneObject::Create("");
    Destroy(std::exchange(objectToDestroy, nullptr));
}

std::string GetFullName(const SceneObject& gob, std::string_view separator)
{
    return fmt::format("{}{}{}", gob.Parent() ? GetFullName(*gob.Parent(), separator) : "", separator, gob.Name());
}

void SetLayerRecursively(SceneObject& targ, int layer)
{
    if (layer < 0 || layer > 31)
        Log::Info("Layer: {}", layer);
    ForEachInTree(targ, [&](SceneObject& object) { object.SetLayer(layer); });
}

void SetTagRecursively(SceneObject& targ, const std::string& tag)
{
    ForEachInTree(targ, [&](SceneObject& object) { object.SetTag(tag); });
}

Handle<SceneObject> FindChildDeep(const SceneObject& targ, std::string_view name)
{
    Handle<SceneObject> found = targ.Find(name);
    for (int i = 0; !found && i < targ.ChildCount(); ++i)
        found = FindChildDeep(targ.Child(i), name);
    return found;
}

const std::vector<Handle<SceneObject>>& FindChildrenWithTag(Handle<SceneObject> parent, std::string_view tag)
{
    static std::vector<Handle<SceneObject>> tagged;
    tagged.clear();
    if (!parent) {
        Log::Error("FindChildrenWithTag() - Argument \"parent\" is null");
        return tagged;
    }
    ForEachInTree(*parent, [&](SceneObject& object) {
        if (object.Tag() == tag)
            tagged.push_back(&object);
    });
    return tagged;
}

bool IsInfrontOf(const SceneObject& targ, const SceneObject& other, float distanceOffset)
{
    return glm::dot(other.Forward(), targ.Position() - other.Position()) > distanceOffset;
}

Vec3 LocalTransformPoint(const SceneObject& t, Vec3 p)
{
    return t.LocalPosition() + LocalTransformVector(t, p);
}

Vec3 LocalTransformVector(const SceneObject& t, Vec3 v)
{
    return LocalTransformDirection(t, v * t.LocalScale());
}

Vec3 LocalTransformDirection(const SceneObject& t, Vec3 d)
{
    return t.LocalRotation() * d;
}

} // namespace BrellowEngine::Extensions
