#pragma once

#include "engine/core/values/SimpleIntegerIdGenerator.h"
#include "tools/debug/menu/BrellowDebugMenuButton.h"

namespace Platform {
struct GuiStyle;
}

namespace BrellowEngine {

/// A page of the developer menu: a title, a grid of buttons whose first is the back button, and an info area.
/// Pages are held by `shared_ptr`, and can be built and filled before there is a manager.
class BrellowDebugMenu : public Tracked, public IDpadScreen {
public:
    using IDpadUIButton = BrellowEngine::IDpadUIButton;
    using Button = std::shared_ptr<BrellowDebugMenuButton>;
    using DDrawInfoAreaGUI = Callback<const Rect&, const GuiStyle&>;

    static constexpr const char* NEW_LINE = "\n\r";

    explicit BrellowDebugMenu(std::string menuName, bool continuouslyRefreshInfoText = false);
    BrellowDebugMenu(const BrellowDebugMenu&) = delete;
    BrellowDebugMenu& operator=(const BrellowDebugMenu&) = delete;

    const std::string& Name() const { return _debugMenuName; }
    const std::vector<Button>& Buttons() const { return _debugMenuButtons; }

    void AddButton(const Button& newButton);
    // These three make the button too.
    Button AddButton(std::string buttonText, Callback<> onPress);
    Button AddButton(DebugTextFunction getButtonText, Callback<> onPress);
    Button AddButton(std::shared_ptr<BrellowDebugMenu> navigateToOnPress);
    void RemoveButton(Button button);
    /// Leaves a new back button.
    void RemoveAllButtons();
    Button FindButtonByNavigateTo(const BrellowDebugMenu& page) const;
    std::string GenerateButtonId();

    void AddInfoTextFunction(DebugTextFunction textAreaFunction, bool addTextRefreshButton = false);
    /// Draws the info area for as long as the page has had no text.
    void AddInfoAreaFunction(DDrawInfoAreaGUI drawInfoAreaGUI) { _drawInfoAreaGUI = std::move(drawInfoAreaGUI); }
    /// What the info text function gives now.
    std::optional<std::string> _pInfoText() const;
    /// Shows this text until the function next runs.
    void _pInfoText(std::string text);

    bool _pIsShowing() const { return _isShowing; }
    bool _pIsSingleColumn() const { return _isSingleColumn; }
    void _pIsSingleColumn(bool value) { _isSingleColumn = value; }
    bool _pContinuouslyRefreshInfoText() const { return _continuouslyRefreshInfoText; }
    void _pContinuouslyRefreshInfoText(bool value) { _continuouslyRefreshInfoText = value; }
    const std::string& _pOverrideBackButtonText() const { return _overrideBackButtonText; }
    void _pOverrideBackButtonText(std::string text) { _overrideBackButtonText = std::move(text); }
    std::string _pBackButtonText() const { return _overrideBackButtonText.empty() ? "..." : _overrideBackButtonText; }
    int _pColumnCount() const;
    int _pRowCount() const;

    // For the manager.
    void Show(int menuDepth);
    void Hide();
    virtual void DrawGUI();
    virtual void RecalculateSizes();
    virtual void RefreshText();

    // To directional focus, a page is a blocking screen without elements.
    int _pElementCount() const override { return 0; }
    IDpadElement* GetElement(int) const override { return nullptr; }
    IDpadElement* _pInitialFocusElement() const override { return nullptr; }
    int _pDepth() const override { return _menuDepth; }
    bool _pIsBlocking() const override { return true; }
    bool _pIsScrollingHorizontal() const override { return false; }
    bool _pIsScrollingVertical() const override { return true; }
    bool GetBlockingElementDepth(int& blockingElementDepth) const override;
    void OnElementGainedFocus(IDpadElement*) override {}
    void OnElementLostFocus(IDpadElement*) override {}
    void OnRenderDpadUIButton(IDpadUIButton&, const Rect&) {}
    void OnRemoveDpadUIButton(IDpadUIButton&) {}

    Event<BrellowDebugMenu&> _onShown;
    Event<BrellowDebugMenu&> _onHidden;

protected:
    virtual void OnPreShow() {}
    virtual void OnShown() {}
    virtual void OnHidden() {}
    virtual void DrawButtons();
    virtual void DrawInfoText();
    void RefreshButtonRect();
    void RemoveButtons(const std::vector<Button>& buttons);
    /// The rectangle, narrowed to leave room for a scroll bar.
    static Rect BesideScrollBar(Rect rect);

    std::string _debugMenuName;
    std::vector<Button> _debugMenuButtons;
    DebugTextFunction _refreshTextAreaFunction;
    DDrawInfoAreaGUI _drawInfoAreaGUI;
    std::string _debugText;
    bool _hasTextDefined = false;
    Vec2 _infoScrollPosition;
    Vec2 _buttonScrollPosition;
    Rect _textContentRect;
    Rect _buttonRect;

private:
    template <class... Args>
    Button AddNewButton(Args... args);
    void AddBackButton();
    void DrawEmptySlots();

    SimpleIntegerIdGenerator _buttonIdGenerator;
    bool _isShowing = false;
    bool _isSingleColumn = false;
    bool _continuouslyRefreshInfoText;
    std::string _overrideBackButtonText;
    int _menuDepth = -1;
};

} // namespace BrellowEngine
