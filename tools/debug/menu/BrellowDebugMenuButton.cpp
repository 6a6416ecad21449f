/*
 * Turns a click into an action and keeps the label current. DrawGUI asks the manager for the
 * button's cell, draws it and calls Press on a click. Press runs the action or opens the linked
 * page, then refreshes the label.
 */
#include "tools/debug/menu/BrellowDebugMenuButton.h"

#include "platform/base/TypeName.h"
#include "tools/debug/menu/BrellowDebugMenuManager.h"

namespace BrellowEngine {

IDpadScreen* DebugMenuElement::_pScreen() const
{
    // The conversion to the screen interface needs the full page class, which the header only
    // forward-declares.
    return _parentMenu.Get();
}

BrellowDebugMenuButton::BrellowDebugMenuButton(BrellowDebugMenu& parentMenu, std::string buttonText, Callback<> onPress)
    : DebugMenuElement(&parentMenu, parentMenu.GenerateButtonId()),
      _buttonText(std::move(buttonText)),
      _onPress(std::move(onPress))
{}

BrellowDebugMenuButton::BrellowDebugMenuButton(BrellowDebugMenu& parentMenu, DebugTextFunction getButtonText,
                                               Callback<> onPress)
    : BrellowDebugMenuButton(parentMenu, "", std::move(onPress))
{
    _getButtonText = std::move(getButtonText);
}

BrellowDebugMenuButton::BrellowDebugMenuButton(BrellowDebugMenu& parentMenu,
                                               std::shared_ptr<BrellowDebugMenu> navigateToOnPress)
    : BrellowDebugMenuButton(parentMenu, navigateToOnPress ? navigateToOnPress->Name() : "", nullptr)
{
    // The page is moved only here, after the delegated constructor has read its name.
    _navigateToOnPress = std::move(navigateToOnPress);
}

void BrellowDebugMenuButton::Press()
{
    // An action takes precedence over a linked page. The button must outlive its own action, since
    // the label refresh below still uses its members.
    if (_onPress)
        _onPress();
    else if (_navigateToOnPress)
        BrellowDebugMenuManager::_pInstance()->NavigateTo(_navigateToOnPress);
    RefreshButtonText();
}

void BrellowDebugMenuButton::RefreshButtonText()
{
    if (_getButtonText)
        _buttonText = _getButtonText();
}

std::string BrellowDebugMenuButton::ToString() const
{
    return fmt::format("{0} [{1}]", _buttonId, TypeName(typeid(*this)));
}

void BrellowDebugMenuButton::DrawGUI(int buttonIndex)
{
    const BrellowDebugMenuManager& manager = *BrellowDebugMenuManager::_pInstance();
    const Rect rect = manager.GetButtonPosition(buttonIndex, _parentMenu.Get());
    if (Gui::Button(rect, ""))
        Press();
    // Drawn after Press, so a changed label shows in the same pass.
    Gui::Label(rect, _buttonText, manager.ButtonTextStyle());
}

} // namespace BrellowEngine
