#include "game/ui/world/TouchTarget.h"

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
    if (const Handle<Box> box = GetComponent<Box>())
        _authoredSize = box->Size();
}

void TouchTarget::LateTick()
{
    const Handle<Box> box = GetComponent<Box>();
    const Handle<Canvas> canvas = Canvas::RootOf(Owner());
    const Handle<Box> world = canvas ? canvas->GetComponent<Box>() : nullptr;
    if (!box || !world || _minPixels <= 0)
        return;
    // Measured on the canvas, as the button's own scale pulses when it is pressed.
    const Vec2 units = world->Size();
    const Vec2 pixels = world->ScreenRect().Size();
    if (!(units.x > 0 && units.y > 0 && pixels.x > 0 && pixels.y > 0))
        return;
    const float pixelsPerUnit = std::min(pixels.x / units.x, pixels.y / units.y);
    const Vec2 wanted = glm::max(_authoredSize, Vec2(_minPixels / pixelsPerUnit));
    if (glm::any(glm::greaterThan(glm::abs(wanted - box->Size()), Vec2(SIZE_TOLERANCE))))
        box->SetSize(wanted);
}

} // namespace Velmor
