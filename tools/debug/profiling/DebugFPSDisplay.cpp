#include "tools/debug/profiling/DebugFPSDisplay.h"

#include "platform/base/Text.h"
#include "platform/render/Screen.h"
#include "platform/ui/Gui.h"

namespace BrellowEngine {

void DebugFPSDisplay::Describe(Type<DebugFPSDisplay>& type)
{
    type.Field("_measurePeriod", &DebugFPSDisplay::_measurePeriod);
    type.Field("_decimalPlaces", &DebugFPSDisplay::_decimalPlaces);
    type.Field("_displayType", &DebugFPSDisplay::_displayType);
    type.Field("_onGuiTextPos", &DebugFPSDisplay::_onGuiTextPos);
    type.Field("_onGuiTextPosAdjustNorm", &DebugFPSDisplay::_onGuiTextPosAdjustNorm);
    type.Field("_onGuiFontSize", &DebugFPSDisplay::_onGuiFontSize);
    type.Field("_onGuiTextColour", &DebugFPSDisplay::_onGuiTextColour);
    type.Field("_uiTextLabel", &DebugFPSDisplay::_uiTextLabel);
    type.Field("_richText3D", &DebugFPSDisplay::_richText3D);
    type.Field("_richTextUi", &DebugFPSDisplay::_richTextUi);
    type.Field("_uiRoot", &DebugFPSDisplay::_uiRoot);
}

void DebugFPSDisplay::Created()
{
    if (_uiRoot)
        _uiRoot->SetActive(false);
}

void DebugFPSDisplay::Started()
{
    _frameRateTracker = FrameRateTracker(_measurePeriod);
    _frameRateTracker.Reset();
    if (_uiRoot && TargetLabel())
        _uiRoot->SetActive(true);
}

void DebugFPSDisplay::Tick()
{
    _frameRateTracker.Update();
    if (const Handle<Label> label = TargetLabel())
        label->SetText(_pCurrentFpsString());
}

void DebugFPSDisplay::DrawGui()
{
    if (_displayType != EDisplayType::ONGUI)
        return;
    const Vec2 corner = _onGuiTextPosAdjustNorm * Screen::Size();
    Gui::Label(Rect::FromMinMax(corner, corner + Screen::Size()), _pCurrentFpsString(),
               {.fontSize = static_cast<float>(_onGuiFontSize), .color = _onGuiTextColour, .align = _onGuiTextPos});
}

Handle<Label> DebugFPSDisplay::TargetLabel() const
{
    switch (_displayType) {
    case EDisplayType::UITEXT: return _uiTextLabel;
    case EDisplayType::RICHTEXT_3D: return _richText3D;
    case EDisplayType::RICHTEXT_UI: return _richTextUi;
    default: return nullptr;
    }
}

std::string DebugFPSDisplay::_pCurrentFpsString() const
{
    return Text::From(_frameRateTracker._pCurrentFps(), fmt::format("F{}", _decimalPlaces));
}

} // namespace BrellowEngine
