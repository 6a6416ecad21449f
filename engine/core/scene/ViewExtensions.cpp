#include "engine/core/scene/ViewExtensions.h"

#include "engine/core/scene/GeometryExtensions.h"
#include "platform/render/Drawable.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screen.h"
#include "platform/ui/Box.h"

namespace BrellowEngine::Extensions {

namespace {

/// Visits the drawables last to first, each with the matrix from its space to the root's.
void ForEachDrawable(const SceneObject& root, const std::function<void(const Drawable&, const Mat4&)>& action)
{
    const Mat4 worldToRoot = root.InverseWorldMatrix();
    const auto drawables = root.GetComponentsInChildren<Drawable>();
    for (const Handle<Drawable>& drawable : std::views::reverse(drawables))
        action(*drawable, worldToRoot * drawable->Owner().WorldMatrix());
}

} // namespace

Rect GetScreenSpaceRect(Box& rt, bool)
{
    return rt.ScreenRect();
}

Bounds WorldToScreenBounds(const Camera& cam, const Bounds& bounds)
{
    Bounds onScreen{cam.WorldToScreen(bounds.center)};
    ForEachCorner(bounds, [&](Vec3 corner) { onScreen.Include(cam.WorldToScreen(corner)); });
    return onScreen;
}

bool IsPointInFrustrum(const Camera& targ, Vec3 point, float normBorder)
{
    const Vec3 v = targ.WorldToViewport(point);
    return v.z > 0 && MathHelper::IsInOpenRange(v.x, normBorder, 1 - normBorder) &&
           MathHelper::IsInOpenRange(v.y, normBorder, 1 - normBorder);
}

bool IsInView(const Camera& targ, Vec3 worldPoint, float normPadding)
{
    return IsPointInFrustrum(targ, worldPoint, -normPadding);
}

bool AreBoundsInView(const Camera& targ, const Bounds& bounds)
{
    return targ.GetFrustum().Touches(bounds);
}

bool IsOnScreen(Vec3 worldPos, Handle<Camera> camera)
{
    if (!camera)
        return false;
    const Vec3 point = camera->WorldToScreen(worldPos);
    return MathHelper::IsInClosedRange(point.x, 0, Screen::Size().x) &&
           MathHelper::IsInClosedRange(point.y, 0, Screen::Size().y);
}

Bounds GetLocalMeshBounds(const SceneObject& targ)
{
    Bounds bounds;
    ForEachDrawable(targ, [&](const Drawable& drawable, const Mat4& toRoot) {
        bounds.Include(TransformBounds(toRoot, drawable.LocalBounds()));
    });
    return bounds;
}

void Draw(Handle<SceneObject> targ, const Mat4& matrix, Handle<Camera> camera, int layer)
{
    ForEachDrawable(*targ, [&](const Drawable& drawable, const Mat4& toRoot) {
        Renderer::DrawOnce(drawable, matrix * toRoot, layer == -1 ? drawable.Owner().Layer() : layer, camera);
    });
}

void Draw(Handle<SceneObject> targ, const SceneObject& transform, Handle<Camera> camera, int layer)
{
    Draw(targ, transform.WorldMatrix(), camera, layer);
}

void Draw(Handle<SceneObject> targ, Vec3 position, Quat rotation, Vec3 scale, Handle<Camera> camera, int layer)
{
    Draw(targ, Math::Compose(position, rotation, scale), camera, layer);
}

} // namespace BrellowEngine::Extensions
