#include "game/ui/world/TouchTarget.h"

#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/ui/Box.h"
#include "platform/ui/Canvas.h"

namespace Velmor {

namespace {

/// A change smaller than this, in canvas units, is not worth a new layout.
constexpr float SIZE_TOLERANCE = 0.5f;

} // namespace

void TouchTarget::Describe(Type<TouchTarget>& type)
{
    type.Field("_minPixels", &TouchTarget::_minPixels);
}

void TouchTarget::Created()
{
    _box = GetComponent<Box>();
    if (_box)
        _authoredSize = _box->Size();
}

void TouchTarget::Enabled()
{
    _canvas = Canvas::RootOf(Owner());
    _canvasBox = _canvas ? _canvas->GetComponent<Box>() : nullptr;
    _seen.reset();
}

void TouchTarget::LateTick()
{
    if (!_box || !_canvas || !_canvasBox || _minPixels <= 0)
        return;
    // A stand's bubble under a still camera keeps its size: only a move of either changes it.
    const Handle<Camera> camera = _canvas->Space() == CanvasSpace::World ? _canvas->ViewCamera() : nullptr;
    const std::optional<Seen> seen =
        camera ? std::optional<Seen>({_canvasBox->Owner().PoseVersion(), camera->ViewProjection(), Screen::Size()})
               : std::nullopt;
    if (seen && std::exchange(_seen, seen) == seen)
        return;
    // A canvas in the world reaches the screen through its camera's view.
    const std::optional<Mat4> worldToClip = seen ? std::optional(seen->view) : _canvas->WorldToClip();
    if (!worldToClip)
        return;
    // Measured on the canvas, as the button's own scale pulses when it is pressed.
    const Vec2 units = _canvasBox->Size();
    const Vec2 pixels = _canvasBox->ScreenRect(*worldToClip).Size();
    if (!(units.x > 0 && units.y > 0 && pixels.x > 0 && pixels.y > 0))
        return;
    const float pixelsPerUnit = std::min(pixels.x / units.x, pixels.y / units.y);
    const Vec2 wanted = glm::max(_authoredSize, Vec2(_minPixels / pixelsPerUnit));
    if (glm::any(glm::greaterThan(glm::abs(wanted - _box->Size()), Vec2(SIZE_TOLERANCE))))
        _box->SetSize(wanted);
}

} // namespace Velmor
