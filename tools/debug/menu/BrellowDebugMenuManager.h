#pragma once

#include "platform/ui/Gui.h"
#include "tools/debug/menu/BrellowDebugMenu.h"

namespace BrellowEngine {

/// The developer menu: its layout, the stack of open pages, and the list of root pages that anyone may add to.
/// Players never see it: it opens only after `SetCanOpen(true)`, by holding F12 or three fingers.
class BrellowDebugMenuManager : public Component {
public:
    using Page = std::shared_ptr<BrellowDebugMenu>;

    /// The pages that know the rest of the game, supplied from above. Any may be missing.
    struct BuiltInPages {
        using Factory = std::function<Page(std::string menuName)>;

        Factory mainMenu, systemInfo, buildInfo, sceneHierarchy, sceneLoader, assetReport;
        /// Adds buttons to the main page, ahead of the root pages, each time it opens.
        Callback<BrellowDebugMenu&> addMainMenuButtons;
    };

    static constexpr std::string_view LOG_TAG = "[BrellowDebugMenuManager] ";
    static constexpr float TEXT_AREA_PADDING = 5;

    static void Describe(Type<BrellowDebugMenuManager>& type);
    static Handle<BrellowDebugMenuManager> _pInstance() { return _instance; }
    static void SetCanOpen(bool canOpen) { _canOpen = canOpen; }
    /// Before the manager's first frame.
    static void SetBuiltInPages(BuiltInPages pages) { _builtInPages = std::move(pages); }

    // The root pages, in the order in which the main page lists them. These need no manager.
    static void RegisterRootDebugMenu(const Page& newRootMenu);
    /// The first of that name.
    static void UnregisterRootDebugMenu(std::string_view menuName);
    static void UnregisterRootDebugMenu(Page rootMenu);
    static bool HasRootDebugMenu(std::string_view menuName) { return FindRootDebugMenu(menuName) != nullptr; }
    static Page FindRootDebugMenu(std::string_view menuName);

    bool _pIsShowing() const { return !_navigationStack.empty(); }
    /// The page below stays shown, though it is no longer drawn.
    void NavigateTo(Page newDebugMenu);
    void NavigateToPrevious();
    void ExitAllMenus();
    static void NavigateBack();

    static bool IsMenuLaunchInputHeld_Keyboard();
    static bool IsMenuLaunchInputHeld_TouchScreen();
    static bool IsMenuLaunchInputHeld_AppleTV();

    float _pVirtualSizeScale() const;
    /// In pixels.
    float _pScrollBarWidth() const { return Scaled(_scrollBarWidth); }
    int _pButtonColumnCountDefault() const { return _buttonColoumns; }
    int _pButtonRowCountDefault() const { return _buttonRows; }
    /// Within the buttons' scroll view. Without a page, for the default column count.
    Rect GetButtonPosition(int position, const BrellowDebugMenu* menu) const;
    const Rect& InfoTextDisplayArea() const { return _infoTextDisplayArea; }
    const GuiStyle& TitleTextStyle() const { return _titleTextStyle; }
    const GuiStyle& InfoTextStyle() const { return _infoTextStyle; }
    const GuiStyle& ButtonTextStyle() const { return _buttonTextStyle; }

    // Directional focus does not move between debug buttons.
    void OnRenderDpadUIButton(IDpadUIButton&, const Rect&) {}
    void OnDpadUIButtonsChanged(BrellowDebugMenu&) {}
    bool IsDpadUIButtonPressed(const IDpadUIButton&) const { return false; }

    /// In pixels from the top left.
    Rect _menuTitleArea, _menuInfoDisplayArea, _menuButtonArea;

private:
    void Created() override;
    void Started() override;
    void Tick() override;
    void DrawGui() override;

    void Initialise();
    static void AddBuiltInPage(const BuiltInPages::Factory& create, std::string menuName);
    static void AddAssetLoggerMenu();
    void OnShow();
    void ShowMenu(Page menu, bool isNavigateBack);
    static void HideMenu(Page menu, bool isNavigateBack);

    void RecalculateMenuSizes();
    static Rect DecimaltoScreenRect(const Rect& fractions);
    float Scaled(float virtualSize) const { return std::floor(_pVirtualSizeScale() * virtualSize); }
    float GetButtonWidth(int columns) const;
    float GetButtonHeight() const;

    inline static Handle<BrellowDebugMenuManager> _instance;
    inline static std::vector<Page> _rootMenus;
    static BuiltInPages _builtInPages;
    inline static bool _canOpen = false;

    /// The screen height at which font sizes and the scroll bar's width are given.
    float _virtualScreenHeight = 768;
    // Fractions of the screen.
    Rect _titleArea{0, 0, 1, 0.06f};
    Rect _infoDisplayArea{0, 0.06f, 1, 0.58f};
    Rect _buttonArea{0, 0.64f, 1, 0.36f};
    int _buttonColoumns = 6;
    int _buttonRows = 4;
    float _buttonSpacing = 5;
    float _scrollBarWidth = 20;
    float _holdTimeToShowMenu = 0.5f;
    GuiStyle _titleTextStyle{.fontSize = 20, .align = Align::Center, .bold = true};
    GuiStyle _infoTextStyle{.fontSize = 12};
    GuiStyle _buttonTextStyle{.fontSize = 11, .align = Align::Center};

    Rect _infoTextDisplayArea;
    Page _mainMenu;
    std::vector<Page> _navigationStack;
    float _titleTextFontHeight = -1;
    float _infoTextFontHeight = -1;
    float _buttonTextFont = -1;
    float _lastScreenWidth = -1;
    float _lastScreenHeight = -1;
    float _launchInputHeldTime = 0;
};

} // namespace BrellowEngine
