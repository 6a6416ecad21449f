#pragma once

#include "platform/ui/Label.h"
#include "tools/debug/profiling/FrameRateTracker.h"

namespace BrellowEngine {

/// Shows the frame rate, over the screen or in a label.
class DebugFPSDisplay : public Component {
public:
    enum class EDisplayType { NULL_, ONGUI, UITEXT, RICHTEXT_3D, RICHTEXT_UI };

    static constexpr float FPS_MEASURE_PERIOD_DEFAULT = FrameRateTracker::MEASURE_PERIOD_DEFAULT;
    static constexpr int FPS_DECIMAL_PLACES_DEFAULT = 0;
    static constexpr Align FPS_ONGUI_TEXT_POS_DEFAULT = Align::Top;
    static constexpr int FPS_ONGUI_FONT_SIZE_DEFAULT = 40;
    inline static const Color FPS_ONGUI_TEXT_COLOUR_DEFAULT{1, 1, 1, 1};

    static void Describe(Type<DebugFPSDisplay>& type);

private:
    void Created() override;
    void Started() override;
    void Tick() override;
    void DrawGui() override;

    Handle<Label> TargetLabel() const;
    std::string _pCurrentFpsString() const;

    float _measurePeriod = FPS_MEASURE_PERIOD_DEFAULT;
    int _decimalPlaces = FPS_DECIMAL_PLACES_DEFAULT;
    EDisplayType _displayType = EDisplayType::ONGUI;
    Align _onGuiTextPos = FPS_ONGUI_TEXT_POS_DEFAULT;
    /// In fractions of the screen, rightwards and down.
    Vec2 _onGuiTextPosAdjustNorm{0, 0};
    int _onGuiFontSize = FPS_ONGUI_FONT_SIZE_DEFAULT;
    Color _onGuiTextColour = FPS_ONGUI_TEXT_COLOUR_DEFAULT;
    Handle<Label> _uiTextLabel;
    Handle<Label> _richText3D;
    Handle<Label> _richTextUi;
    /// Shown only when the rate goes into a label.
    Handle<SceneObject> _uiRoot;
    FrameRateTracker _frameRateTracker;
};

} // namespace BrellowEngine
