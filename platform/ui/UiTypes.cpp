/*
 * Ties the UI to the engine in one call: component types first, then the hooks by which the UI
 * claims input, the systems of the frame and the drawing. Window events reach the input through
 * InputFeed, and drawing is split between a world hook and an overlay hook.
 */
#include "platform/ui/UiTypes.h"

#include "platform/input/Input.h"
#include "platform/input/InputFeed.h"
#include "platform/render/Renderer.h"
#include "platform/render/Window.h"
#include "platform/scene/FrameLoop.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Group.h"
#include "platform/ui/GuiFrame.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layouts.h"
#include "platform/ui/Mask.h"
#include "platform/ui/Polygon.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextField.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiParticles.h"
#include "platform/ui/paint/UiPass.h"

namespace Platform {

void RegisterUiTypes()
{
    Types::Register<Box, Canvas, Group, Mask, EventSystem, Sprite>();
    Types::Register<Graphic, Image, Panel, Polygon, Label, UiParticles>();
    Types::Register<Button, Toggle, Slider, ScrollView, Dropdown, TextField>();
    Types::Register<Row, Column, Grid, LayoutItem, AspectFit>();

    Window::SetEventHook(&InputFeed::Translate);
    Input::SetTouchClaim(&GuiFrame::Covers);
    // Unlike a touch, the wheel can also be claimed by the event system.
    Input::SetWheelClaim([](Vec2 point) { return GuiFrame::Covers(point) || EventSystem::TakesWheelAt(point); });
    // Escape is the one key held back, and only while the immediate-mode UI covers the screen.
    Input::SetKeyClaim([](Key key) { return key == Key::Escape && GuiFrame::CoversScreen(); });

    FrameLoop::AddSystem(EFramePhase::INPUT, &Input::BeginFrame);
    FrameLoop::AddSystem(EFramePhase::POINTER, &EventSystem::Dispatch);
    FrameLoop::AddSystem(EFramePhase::LAYOUT, &GuiFrame::Run);
    FrameLoop::AddSystem(EFramePhase::LAYOUT, &Canvas::LayOutAll);

    // Removing before adding leaves a single hook when this runs again; two would draw the UI
    // twice.
    Renderer::OnDrawWorld.Remove(&UiPass::DrawWorld);
    Renderer::OnDrawWorld.Add(&UiPass::DrawWorld);
    Renderer::OnDrawOverlay.Remove(&UiPass::DrawScreen);
    Renderer::OnDrawOverlay.Add(&UiPass::DrawScreen);
}

} // namespace Platform
