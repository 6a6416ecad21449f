/*
 * Fits screen canvases to the window and converts between pixels, canvas units and the world.
 * Enabled canvases stand in one shared list, which `LayOutAll` walks, fitting a canvas before its
 * layouts run because they build on the size that this sets. Scale, margin and conversions go by
 * the space of the outermost canvas.
 */
#include "platform/ui/Canvas.h"

#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/ui/UiItems.h"

namespace Platform {
namespace {

constexpr float ColumnWidth = 1080;
/// A phone's column is 1920 high. A wide window's is shorter, so that its letters are as large as a phone's, and
/// screens make room for that.
constexpr float LeastHeight = 1440;
constexpr float WorldHeight = 10;
constexpr float DistanceFromCamera = 10;

std::vector<Handle<Canvas>> enabledCanvases;

// The tighter direction decides. A 1080 by 1920 screen gives min(1, 1.33) = 1 and a column 1920
// high; 1920 by 1080 gives min(1.78, 0.75) = 0.75 and a height of 1440.
float PixelsPerUnit()
{
    const Vec2 fits = glm::max(Screen::Size(), 1.f) / Vec2(ColumnWidth, LeastHeight);
    return std::min(fits.x, fits.y);
}

} // namespace

void Canvas::Describe(Type<Canvas>& type)
{
    type.Field("space", &Canvas::_space);
    type.Field("camera", &Canvas::_camera);
    type.Field("order", &Canvas::_order);
    type.Field("occluded", &Canvas::_isOccluded);
}

Handle<Canvas> Canvas::RootOf(const SceneObject& object)
{
    Handle<Canvas> root;
    for (const SceneObject* above = &object; above; above = above->Parent().Get()) {
        if (const Handle<Canvas> canvas = above->GetComponent<Canvas>())
            root = canvas;
    }
    return root;
}

std::span<const Handle<Canvas>> Canvas::All()
{
    return enabledCanvases;
}

void Canvas::LayOutAll()
{
    // Goes by index because a layout may enable a canvas, which can move the list's storage.
    for (size_t i = 0; i < enabledCanvases.size(); ++i) {
        Canvas& canvas = *enabledCanvases[i];
        canvas.FitToScreen();
        canvas.GetBox().LayOutNow();
    }
}

void Canvas::Enabled()
{
    GetBox();
    enabledCanvases.push_back(this);
    FitToScreen();
}

void Canvas::Disabled()
{
    std::erase(enabledCanvases, Handle(this));
}

Handle<Camera> Canvas::ViewCamera() const
{
    return _camera || _space == CanvasSpace::Screen ? _camera : Camera::Main();
}

void Canvas::SetViewCamera(Handle<Camera> camera)
{
    _camera = camera;
    // Forgets the last fit, so that the next one runs even if the new camera's pose version equals
    // the old one's.
    _fittedTo = {};
}

void Canvas::FitToScreen()
{
    if (_space != CanvasSpace::Screen)
        return;
    const Surroundings now{Screen::Size(), Owner().Parent().TrackingId(), _camera ? _camera->Owner().PoseVersion() : 0};
    // The surroundings are recorded for a nested canvas too. They include the parent, so moving it
    // out to the top gets it fitted.
    if (std::exchange(_fittedTo, now) == now || RootOf(Owner()) != this)
        return;

    const float height = std::max(now.screen.y, 1.f) / PixelsPerUnit();
    // `orthographicSize` is half the height of the view, hence the doubling.
    Owner().SetLocalScale(Vec3((_camera ? 2 * _camera->orthographicSize : WorldHeight) / height));
    if (_camera) {
        const SceneObject& eye = _camera->Owner();
        Owner().SetPositionAndRotation(eye.Position() + eye.Forward() * DistanceFromCamera, eye.Rotation());
    }
    GetBox().SetExtraSize({ColumnWidth, height});
    // Boxes that cover the window change with its width even when the column does not.
    Box::PlaceChildren(Owner(), true);
}

float Canvas::ScaleFactor() const
{
    return RootOf(Owner())->_space == CanvasSpace::Screen ? PixelsPerUnit() : 1;
}

float Canvas::SideMargin() const
{
    const bool isOnScreen = RootOf(Owner())->_space == CanvasSpace::Screen;
    // At 1920 by 1080 the window is 1920 / 0.75 = 2560 units wide, which leaves (2560 - 1080) / 2
    // = 740 on each side.
    return isOnScreen ? (Screen::Size().x / PixelsPerUnit() - ColumnWidth) / 2 : 0;
}

std::optional<Mat4> Canvas::WorldToClip() const
{
    const Handle<Canvas> root = RootOf(Owner());
    if (root->_space == CanvasSpace::Screen) {
        // Leads from canvas units to clip space without the camera: at 1080 pixels and scale 1, x
        // 540 becomes 1, the right edge.
        const Vec3 scale(2 * PixelsPerUnit() / glm::max(Screen::Size(), 1.f), 0);
        return Math::Compose({}, Math::Identity, scale) * root->Owner().InverseWorldMatrix();
    }
    const Handle<Camera> camera = root->ViewCamera();
    return camera ? std::optional(camera->ViewProjection()) : std::nullopt;
}

std::optional<Vec3> Canvas::ScreenToWorld(Vec2 screenPoint) const
{
    const std::optional<Vec2> local = GetBox().ScreenToLocal(screenPoint);
    return local ? std::optional(Owner().ToWorldPoint({*local, 0})) : std::nullopt;
}

Vec2 Canvas::WorldToScreen(Vec3 worldPoint) const
{
    const Vec4 clip = WorldToClip().value_or(Mat4(1)) * Vec4(worldPoint, 1);
    return (Vec2(clip) / clip.w + 1.f) * Screen::Size() / 2.f;
}

} // namespace Platform
