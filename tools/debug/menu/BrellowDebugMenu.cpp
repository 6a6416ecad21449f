#include "tools/debug/menu/BrellowDebugMenu.h"

#include "engine/core/scene/GeometryExtensions.h"
#include "tools/debug/menu/BrellowDebugMenuManager.h"

namespace BrellowEngine {

namespace {

BrellowDebugMenuManager& Manager()
{
    return *BrellowDebugMenuManager::_pInstance();
}

} // namespace

BrellowDebugMenu::BrellowDebugMenu(std::string menuName, bool continuouslyRefreshInfoText)
    : _debugMenuName(std::move(menuName)), _continuouslyRefreshInfoText(continuouslyRefreshInfoText)
{
    AddBackButton();
}

void BrellowDebugMenu::AddBackButton()
{
    AddButton(DebugTextFunction(this, &BrellowDebugMenu::_pBackButtonText), &BrellowDebugMenuManager::NavigateBack);
}

void BrellowDebugMenu::AddButton(const Button& newButton)
{
    if (std::ranges::count(_debugMenuButtons, newButton) > 0)
        return;
    _debugMenuButtons.push_back(newButton);
    RefreshButtonRect();
    if (_isShowing)
        newButton->OnShow();
}

template <class... Args>
BrellowDebugMenu::Button BrellowDebugMenu::AddNewButton(Args... args)
{
    const Button button = std::make_shared<BrellowDebugMenuButton>(*this, std::move(args)...);
    AddButton(button);
    return button;
}

BrellowDebugMenu::Button BrellowDebugMenu::AddButton(std::string buttonText, Callback<> onPress)
{
    return AddNewButton(std::move(buttonText), std::move(onPress));
}

BrellowDebugMenu::Button BrellowDebugMenu::AddButton(DebugTextFunction getButtonText, Callback<> onPress)
{
    return AddNewButton(std::move(getButtonText), std::move(onPress));
}

BrellowDebugMenu::Button BrellowDebugMenu::AddButton(std::shared_ptr<BrellowDebugMenu> navigateToOnPress)
{
    return AddNewButton(std::move(navigateToOnPress));
}

void BrellowDebugMenu::RemoveButton(Button button)
{
    if (std::erase(_debugMenuButtons, button) > 0)
        RefreshButtonRect();
}

void BrellowDebugMenu::RemoveButtons(const std::vector<Button>& buttons)
{
    for (const Button& button : buttons)
        std::erase(_debugMenuButtons, button);
    RefreshButtonRect();
}

void BrellowDebugMenu::RemoveAllButtons()
{
    _debugMenuButtons.clear();
    AddBackButton();
}

BrellowDebugMenu::Button BrellowDebugMenu::FindButtonByNavigateTo(const BrellowDebugMenu& page) const
{
    const auto found =
        std::ranges::find_if(_debugMenuButtons, [&](const Button& button) { return button->Opens(page); });
    return found != _debugMenuButtons.end() ? *found : nullptr;
}

std::string BrellowDebugMenu::GenerateButtonId()
{
    return _debugMenuName + "_Button_" + std::to_string(_buttonIdGenerator._pNew());
}

void BrellowDebugMenu::AddInfoTextFunction(DebugTextFunction textAreaFunction, bool addTextRefreshButton)
{
    _refreshTextAreaFunction = std::move(textAreaFunction);
    if (addTextRefreshButton)
        AddButton("Refresh Info", {this, &BrellowDebugMenu::RefreshText});
}

std::optional<std::string> BrellowDebugMenu::_pInfoText() const
{
    return _refreshTextAreaFunction ? std::optional(_refreshTextAreaFunction()) : std::nullopt;
}

void BrellowDebugMenu::_pInfoText(std::string text)
{
    DebugTextFunction previous = std::exchange(_refreshTextAreaFunction, [text] { return text; });
    RefreshText();
    _refreshTextAreaFunction = std::move(previous);
}

int BrellowDebugMenu::_pColumnCount() const
{
    return _isSingleColumn ? 1 : Manager()._pButtonColumnCountDefault();
}

int BrellowDebugMenu::_pRowCount() const
{
    return Manager()._pButtonRowCountDefault();
}

bool BrellowDebugMenu::GetBlockingElementDepth(int& blockingElementDepth) const
{
    blockingElementDepth = -1;
    return false;
}

void BrellowDebugMenu::Show(int menuDepth)
{
    OnPreShow();
    _isShowing = true;
    RecalculateSizes();
    for (const Button& button : std::vector(_debugMenuButtons))
        button->OnShow();
    _menuDepth = menuDepth;
    OnShown();
    _onShown.Raise(*this);
}

void BrellowDebugMenu::Hide()
{
    _isShowing = false;
    _menuDepth = -1;
    OnHidden();
    _onHidden.Raise(*this);
}

void BrellowDebugMenu::RecalculateSizes()
{
    _infoScrollPosition = _buttonScrollPosition = {};
    RefreshText();
    RefreshButtonRect();
}

void BrellowDebugMenu::RefreshText()
{
    if (_refreshTextAreaFunction) {
        _debugText = _refreshTextAreaFunction();
        _hasTextDefined = true;
    }
    if (!BrellowDebugMenuManager::_pInstance())
        return;

    _textContentRect = BesideScrollBar(Manager().InfoTextDisplayArea());
    if (_hasTextDefined) {
        const Vec2 size = Manager().InfoTextStyle().Measure(_debugText);
        _textContentRect.width = size.x + 1;
        _textContentRect.height = size.y;
    }
}

Rect BrellowDebugMenu::BesideScrollBar(Rect rect)
{
    rect.width -= Manager()._pScrollBarWidth() + BrellowDebugMenuManager::TEXT_AREA_PADDING;
    return rect;
}

void BrellowDebugMenu::RefreshButtonRect()
{
    if (!BrellowDebugMenuManager::_pInstance())
        return;
    Rect grid = Manager().GetButtonPosition(0, this);
    for (int slot = 1; slot < std::ssize(_debugMenuButtons); ++slot)
        grid = Extensions::Combine(grid, Manager().GetButtonPosition(slot, this));
    _buttonRect = BesideScrollBar(grid);
}

void BrellowDebugMenu::DrawGUI()
{
    Gui::Label(Manager()._menuTitleArea, _debugMenuName, Manager().TitleTextStyle());
    DrawButtons();
    DrawInfoText();
    if (_continuouslyRefreshInfoText)
        RefreshText();
}

void BrellowDebugMenu::DrawButtons()
{
    Gui::BeginScroll(Manager()._menuButtonArea, _buttonScrollPosition, _buttonRect);
    Gui::SetEnabled(true);
    // A press may rebuild the list, and what it throws must not leave the scroll view open.
    int slot = 0;
    for (const Button& button : std::vector(_debugMenuButtons))
        Guarded([&] { button->DrawGUI(slot++); });
    DrawEmptySlots();
    Gui::EndScroll();
}

void BrellowDebugMenu::DrawEmptySlots()
{
    const Color tint = Gui::Tint();
    Gui::SetEnabled(false);
    Gui::SetTint(tint.WithAlpha(0.5f));
    for (int slot = static_cast<int>(_debugMenuButtons.size()); slot < _pColumnCount() * _pRowCount(); ++slot)
        Gui::Button(Manager().GetButtonPosition(slot, this), "");
    Gui::SetTint(tint);
    Gui::SetEnabled(true);
}

void BrellowDebugMenu::DrawInfoText()
{
    Gui::BeginArea(Manager().InfoTextDisplayArea());
    Gui::BeginFlowScroll(_infoScrollPosition);
    if (_hasTextDefined)
        Gui::FlowLabel(_debugText, Manager().InfoTextStyle(), _textContentRect.Size());
    else
        Guarded([&] { _drawInfoAreaGUI(_textContentRect, Manager().InfoTextStyle()); });
    Gui::EndScroll();
    Gui::EndArea();
}

} // namespace BrellowEngine
