#pragma once

#include "platform/render/Frustum.h"
#include "platform/render/Texture.h"
#include "platform/scene/Component.h"

namespace Platform {

/// Looks along its object's z axis. Screen points are pixels and viewport points fractions, both from the bottom left;
/// their z is the distance in front of the camera, in world units.
class Camera : public Component {
public:
    static void Describe(Type<Camera>& type);

    /// The first enabled camera that is marked `main` or whose object is tagged "MainCamera".
    static Handle<Camera> Main();
    /// The enabled ones, in the order in which they draw.
    static std::vector<Handle<Camera>> All();
    /// The same, into a list that keeps its room, for what is done every frame.
    static void All(std::vector<Handle<Camera>>& cameras);

    /// The target's size, or the screen's.
    Vec2 PixelSize() const;
    Rect PixelArea() const { return Rect::FromMinMax({}, PixelSize()); }
    float Aspect() const;

    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix() const;
    /// Worked out again only when the camera has moved or changed, as every box in the world asks for it.
    Mat4 ViewProjection() const;
    Frustum GetFrustum() const { return Frustum(ViewProjection()); }
    bool SeesLayer(int layer) const { return (static_cast<uint32_t>(cullingMask) >> (layer & 31) & 1) != 0; }

    Vec3 WorldToViewport(Vec3 point) const;
    Vec3 WorldToScreen(Vec3 point) const;
    Vec3 ViewportToWorld(Vec3 point) const;
    Vec3 ScreenToWorld(Vec3 point) const;
    /// Rays start on the near plane.
    Ray ViewportRay(Vec2 point) const;
    Ray ScreenRay(Vec2 point) const { return ViewportRay(point / PixelSize()); }
    /// How many pixels one world unit spans at that distance in front.
    float PixelsPerUnitAt(float distance) const { return PixelSize().y / (2 * HalfSizeAt(distance).y); }

    bool isMain = false;
    /// Vertical, in degrees.
    float fieldOfView = 60;
    bool orthographic = false;
    /// Half the height of an orthographic view.
    float orthographicSize = 5;
    float nearClip = 0.3f;
    float farClip = 1000;
    /// A bit for each layer.
    int cullingMask = -1;
    /// Higher ones draw later, over the others.
    float order = 0;
    /// Without it the camera draws over what earlier ones drew.
    bool clears = true;
    Color background = Color::FromRgb(0x1479B8);
    /// Draws here in place of the screen, in frames that are drawn at all.
    Handle<RenderTexture> target;
    /// A request only: none of the shadings reads the scene's depth.
    bool wantsDepthTexture = false;

private:
    void Enabled() override;
    void Disabled() override;

    /// Half the size of the view at that distance.
    Vec2 HalfSizeAt(float distance) const;

    /// What the view and projection were worked out from.
    struct Setting {
        uint32_t pose;
        Vec2 pixels;
        float fieldOfView, orthographicSize, nearClip, farClip;
        bool orthographic;
        bool operator==(const Setting&) const = default;
    };
    mutable std::optional<Setting> _setting;
    mutable Mat4 _viewProjection{1};
};

} // namespace Platform
