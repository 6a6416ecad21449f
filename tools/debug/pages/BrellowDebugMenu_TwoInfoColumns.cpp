#include "tools/debug/pages/BrellowDebugMenu_TwoInfoColumns.h"

#include "tools/debug/menu/BrellowDebugMenuManager.h"

namespace BrellowEngine {

namespace {

void DrawColumn(const Rect& side, Vec2& scrollPosition, const Rect& content, const std::string& text)
{
    Gui::BeginScroll(side, scrollPosition, content);
    Gui::Label(content, text, BrellowDebugMenuManager::_pInstance()->InfoTextStyle());
    Gui::EndScroll();
}

} // namespace

void BrellowDebugMenu_TwoInfoColumns::AddInfoTextFunction(DebugTextFunction textAreaFunction,
                                                          DebugTextFunction secondTextAreaFunction,
                                                          bool addTextRefreshButton)
{
    _secondColoumTextFunction = std::move(secondTextAreaFunction);
    BrellowDebugMenu::AddInfoTextFunction(std::move(textAreaFunction), addTextRefreshButton);
}

void BrellowDebugMenu_TwoInfoColumns::PlaceColumns()
{
    _leftSide = BrellowDebugMenuManager::_pInstance()->InfoTextDisplayArea();
    _leftSide.width /= 2;
    _rightSide = _leftSide;
    _rightSide.x += _leftSide.width;
}

void BrellowDebugMenu_TwoInfoColumns::RefreshText()
{
    if (_secondColoumTextFunction) {
        _secondColumnDebugInfo = _secondColoumTextFunction();
        _hasDefinedSecondColoumn = true;
    }
    BrellowDebugMenu::RefreshText();
    if (!BrellowDebugMenuManager::_pInstance())
        return;

    // The window may have been resized while the page was showing.
    PlaceColumns();
    _leftTextContentRect = ContentRectFor(_debugText);
    _rightTextContentRect = ContentRectFor(_secondColumnDebugInfo);
}

Rect BrellowDebugMenu_TwoInfoColumns::ContentRectFor(const std::string& text) const
{
    Rect content = BesideScrollBar(_leftSide);
    content.height = BrellowDebugMenuManager::_pInstance()->InfoTextStyle().HeightFor(text, content.width);
    return content;
}

void BrellowDebugMenu_TwoInfoColumns::DrawInfoText()
{
    if (!_hasTextDefined)
        return;
    DrawColumn(_leftSide, _leftScrollPosition, _leftTextContentRect, _debugText);
    if (_hasDefinedSecondColoumn)
        DrawColumn(_rightSide, _rightScrollPosition, _rightTextContentRect, _secondColumnDebugInfo);
}

BrellowDebugMenu_MainMenu::BrellowDebugMenu_MainMenu(std::string menuName)
    : BrellowDebugMenu_TwoInfoColumns(std::move(menuName))
{
    const auto noText = [] { return std::string(); };
    AddInfoTextFunction(noText, noText);
}

} // namespace BrellowEngine
