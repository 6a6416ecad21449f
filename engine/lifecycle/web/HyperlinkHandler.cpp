/*
 * Turns a tap on a label into a link and hands that link on. `FindLink` looks up the link under
 * the tap, converting the point first if the text is seen through another camera than its
 * canvas's. The link then goes to the subscribers of `_OnHandleLink` or, without any, to the
 * virtual `OnHandleLink`, whose default opens it through the static override or the device.
 */
#include "engine/lifecycle/web/HyperlinkHandler.h"

#include "engine/lifecycle/LifecycleHooks.h"
#include "platform/device/Device.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"

namespace BrellowEngine {

void HyperlinkHandler::Describe(Type<HyperlinkHandler>& type)
{
    type.Field("_uiCameraOverride", &HyperlinkHandler::_uiCameraOverride);
}

void HyperlinkHandler::SetOpenURLFunction(Callback<const std::string&> openUrlFunc)
{
    // An empty callback brings back the device's own way of opening links.
    _sOpenUrlOverride = std::move(openUrlFunc);
}

Handle<Label> HyperlinkHandler::_pRichText()
{
    if (!_richText)
        _richText = GetComponent<Label>();
    return _richText;
}

Handle<Camera> HyperlinkHandler::_pCamera() const
{
    // Without the hook this returns the override even when it is null, so callers must expect no
    // camera.
    if (_uiCameraOverride || !LifecycleHooks::getMainUICamera)
        return _uiCameraOverride;
    return LifecycleHooks::getMainUICamera();
}

void HyperlinkHandler::OnPointerClick(const PointerEvent& event)
{
    const std::optional<std::string> link = FindLink(event.position);
    if (!link)
        return;

    if (_OnHandleLink.HasSubscribers())
        _OnHandleLink.Raise(*link);
    else
        OnHandleLink(*link);
}

void HyperlinkHandler::DefaultHandleLink(const std::string& link)
{
    if (_sOpenUrlOverride)
        _sOpenUrlOverride(link);
    else
        Device::OpenLink(link);
}

std::optional<std::string> HyperlinkHandler::FindLink(Vec2 screenPoint)
{
    const Handle<Camera> camera = _pCamera();
    const Handle<Canvas> canvas = GetComponentInParents<Canvas>();
    // With a camera missing, or the same one on both sides, the tap is already in the label's view
    // and needs no conversion.
    if (!camera || !canvas || !canvas->ViewCamera() || canvas->ViewCamera() == camera)
        return _pRichText()->LinkAt(screenPoint);

    // The label measures through its canvas's camera, so the tap is carried over to that view.
    const Ray ray = camera->ScreenRay(screenPoint);
    const std::optional<float> distance = Plane::Through(Owner().Position(), Owner().Forward()).Raycast(ray);
    // The tap's ray is cut with the plane through the object, facing along its forward axis, and
    // the hit point is projected through the canvas. A ray that misses the plane finds no link.
    return distance ? _pRichText()->LinkAt(canvas->WorldToScreen(ray.PointAt(*distance))) : std::nullopt;
}

} // namespace BrellowEngine
