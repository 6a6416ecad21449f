#pragma once

#include "tools/debug/menu/BrellowDebugMenu.h"

namespace BrellowEngine {

/// A page whose info area is two columns of wrapped text, which scroll separately.
class BrellowDebugMenu_TwoInfoColumns : public BrellowDebugMenu {
public:
    explicit BrellowDebugMenu_TwoInfoColumns(std::string menuName) : BrellowDebugMenu(std::move(menuName)) {}

    void AddInfoTextFunction(DebugTextFunction textAreaFunction, DebugTextFunction secondTextAreaFunction,
                             bool addTextRefreshButton = false);
    void RefreshText() override;

protected:
    void OnPreShow() override { PlaceColumns(); }
    void DrawInfoText() override;

private:
    void PlaceColumns();
    Rect ContentRectFor(const std::string& text) const;

    DebugTextFunction _secondColoumTextFunction;
    std::string _secondColumnDebugInfo;
    bool _hasDefinedSecondColoumn = false;
    Rect _leftSide, _rightSide;
    Vec2 _leftScrollPosition{0, 0};
    Rect _leftTextContentRect;
    Vec2 _rightScrollPosition{0, 0};
    Rect _rightTextContentRect;
};

/// The manager fills its buttons each time the menu opens.
class BrellowDebugMenu_MainMenu : public BrellowDebugMenu_TwoInfoColumns {
public:
    explicit BrellowDebugMenu_MainMenu(std::string menuName);
};

} // namespace BrellowEngine
