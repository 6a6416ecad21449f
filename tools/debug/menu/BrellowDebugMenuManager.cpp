/*
 * Opens, stacks, lays out and draws the pages of the developer menu. Tick watches for a held
 * launch input, then rebuilds the main page from the static list of root pages, which can be
 * filled before a manager exists. Opening a page pushes it on the navigation stack, and only the
 * top page is drawn; going back hides and pops it, then shows the one beneath. Areas and font
 * sizes derive from the screen size, at start and again when Tick sees that size change. Created
 * settles the single instance before Started builds the pages.
 */
#include "tools/debug/menu/BrellowDebugMenuManager.h"

#include "engine/core/collections/CollectionExtensions.h"
#include "platform/input/Input.h"
#include "platform/render/Screen.h"

namespace BrellowEngine {

// Initialise reads the factories once, so one supplied later makes no page, while
// addMainMenuButtons is read at each opening.
BrellowDebugMenuManager::BuiltInPages BrellowDebugMenuManager::_builtInPages;

void BrellowDebugMenuManager::Describe(Type<BrellowDebugMenuManager>& type)
{
    // Only layout and style settings are described; the navigation stack and other running state
    // stay out.
    type.Field("_virtualScreenHeight", &BrellowDebugMenuManager::_virtualScreenHeight);
    type.Field("_titleArea", &BrellowDebugMenuManager::_titleArea);
    type.Field("_infoDisplayArea", &BrellowDebugMenuManager::_infoDisplayArea);
    type.Field("_buttonArea", &BrellowDebugMenuManager::_buttonArea);
    type.Field("_buttonColoumns", &BrellowDebugMenuManager::_buttonColoumns);
    type.Field("_buttonRows", &BrellowDebugMenuManager::_buttonRows);
    type.Field("_buttonSpacing", &BrellowDebugMenuManager::_buttonSpacing);
    type.Field("_scrollBarWidth", &BrellowDebugMenuManager::_scrollBarWidth);
    type.Field("_holdTimeToShowMenu", &BrellowDebugMenuManager::_holdTimeToShowMenu);
    type.Field("_titleTextStyle", &BrellowDebugMenuManager::_titleTextStyle);
    type.Field("_infoTextStyle", &BrellowDebugMenuManager::_infoTextStyle);
    type.Field("_buttonTextStyle", &BrellowDebugMenuManager::_buttonTextStyle);
}

void BrellowDebugMenuManager::RegisterRootDebugMenu(const Page& newRootMenu)
{
    if (!CollectionExtensions::Contains(_rootMenus, newRootMenu))
        _rootMenus.push_back(newRootMenu);
}

void BrellowDebugMenuManager::UnregisterRootDebugMenu(std::string_view menuName)
{
    UnregisterRootDebugMenu(FindRootDebugMenu(menuName));
}

void BrellowDebugMenuManager::UnregisterRootDebugMenu(Page rootMenu)
{
    // The page is held by value: a reference to an element of this list would change while the
    // erase shifts the list.
    std::erase(_rootMenus, rootMenu);
}

BrellowDebugMenuManager::Page BrellowDebugMenuManager::FindRootDebugMenu(std::string_view menuName)
{
    // The projection dereferences the pages it visits, so the list must hold no null pointer. An
    // unknown name gives null.
    const auto found = std::ranges::find(_rootMenus, menuName, &BrellowDebugMenu::Name);
    return found != _rootMenus.end() ? *found : nullptr;
}

void BrellowDebugMenuManager::Created()
{
    if (_instance) {
        Log::Error("{}Singleton instance already exists", LOG_TAG);
        Destroy(this);
        return;
    }
    _instance = this;
    Owner().KeepAcrossScenes();
}

void BrellowDebugMenuManager::Started()
{
    // Only the instance that Created accepted builds pages; a duplicate would add to the shared
    // static list again.
    if (_instance == this)
        Initialise();
}

void BrellowDebugMenuManager::Initialise()
{
    _infoTextStyle.monospace = true;

    const std::string mainMenuName = "MAIN DEBUG MENU";
    _mainMenu = _builtInPages.mainMenu ? _builtInPages.mainMenu(mainMenuName)
                                       : std::make_shared<BrellowDebugMenu>(mainMenuName);
    // This order is the order of the buttons on the main page. Pages that were registered before
    // the manager started come ahead of these.
    AddBuiltInPage(_builtInPages.systemInfo, "SYSTEM INFO");
    AddBuiltInPage(_builtInPages.buildInfo, "BUILD INFO");
    AddBuiltInPage(_builtInPages.sceneHierarchy, "SCENE HIERARCHY");
    AddBuiltInPage(_builtInPages.sceneLoader, "SCENE LOADER");
    AddAssetLoggerMenu();

    // The configured sizes are saved first, because RecalculateMenuSizes overwrites the styles
    // with scaled ones.
    _titleTextFontHeight = _titleTextStyle.fontSize;
    _infoTextFontHeight = _infoTextStyle.fontSize;
    _buttonTextFont = _buttonTextStyle.fontSize;
    RecalculateMenuSizes();
}

void BrellowDebugMenuManager::AddBuiltInPage(const BuiltInPages::Factory& create, std::string menuName)
{
    if (create)
        RegisterRootDebugMenu(create(std::move(menuName)));
}

void BrellowDebugMenuManager::AddAssetLoggerMenu()
{
    AddBuiltInPage(_builtInPages.assetReport, "ASSET REPORT");
}

bool BrellowDebugMenuManager::IsMenuLaunchInputHeld_Keyboard()
{
    return Input::IsKeyHeld(Key::F12);
}

bool BrellowDebugMenuManager::IsMenuLaunchInputHeld_TouchScreen()
{
    return Input::TouchCount() == 3;
}

bool BrellowDebugMenuManager::IsMenuLaunchInputHeld_AppleTV()
{
    constexpr float FACE_DOWN = 0.866f;
    // Without a gravity reading this input never counts as held.
    const std::optional<Vec3> gravity = Input::Gravity();
    return gravity && gravity->z > FACE_DOWN;
}

void BrellowDebugMenuManager::Tick()
{
    if (!_canOpen || !_mainMenu)
        return;
    if (Screen::Size() != Vec2(_lastScreenWidth, _lastScreenHeight))
        RecalculateMenuSizes();
    // The back key goes back a page, as the page's own back button does; the backdrop keeps it from the game.
    if (_pIsShowing() && Input::WasKeyClaimed(Key::Escape))
        NavigateToPrevious();

    const bool isLaunching = !_pIsShowing() && (IsMenuLaunchInputHeld_Keyboard() ||
                                                IsMenuLaunchInputHeld_TouchScreen() || IsMenuLaunchInputHeld_AppleTV());
    // Letting go, or an open page, resets the time, so separate short presses do not add up. With
    // the default hold of 0.5 s and frames of 0.25 s, the menu opens on the second held frame.
    // Unscaled time keeps the hold independent of the game's time scale.
    _launchInputHeldTime = isLaunching ? _launchInputHeldTime + Clock::UnscaledDeltaTime() : 0;
    if (isLaunching && _launchInputHeldTime >= _holdTimeToShowMenu)
        OnShow();
}

void BrellowDebugMenuManager::DrawGui()
{
    if (!_canOpen || !_pIsShowing())
        return;
    // The backdrop keeps taps and the back key from the game. The page is held, as its own back button may drop it.
    Gui::Frame(Rect::FromMinMax({}, Screen::Size()));
    const Page top = _navigationStack.back();
    top->DrawGUI();
}

void BrellowDebugMenuManager::OnShow()
{
    // Rebuilding at each opening picks up root pages registered or removed since the last one. The
    // back button stays first, then come the supplied buttons, then the root pages.
    _mainMenu->RemoveAllButtons();
    _builtInPages.addMainMenuButtons(*_mainMenu);
    for (const Page& rootMenu : _rootMenus)
        _mainMenu->AddButton(rootMenu);
    NavigateTo(_mainMenu);
}

void BrellowDebugMenuManager::NavigateTo(Page newDebugMenu)
{
    // Pushed before it is shown, because ShowMenu takes the page's depth from its index in the
    // stack; the first page gets depth 0.
    _navigationStack.push_back(newDebugMenu);
    ShowMenu(newDebugMenu, false);
}

void BrellowDebugMenuManager::NavigateToPrevious()
{
    if (!_pIsShowing())
        return;
    HideMenu(_navigationStack.back(), true);
    _navigationStack.pop_back();
    if (_pIsShowing())
        ShowMenu(_navigationStack.back(), true);
}

void BrellowDebugMenuManager::ExitAllMenus()
{
    // Pages close one by one, so those beneath are shown briefly: with A, B and C open, C is
    // hidden, B shown and hidden, then A shown and hidden.
    while (_pIsShowing())
        NavigateToPrevious();
}

void BrellowDebugMenuManager::NavigateBack()
{
    if (_instance)
        _instance->NavigateToPrevious();
}

void BrellowDebugMenuManager::ShowMenu(Page menu, bool)
{
    menu->Show(CollectionExtensions::IndexOf(_navigationStack, menu));
}

void BrellowDebugMenuManager::HideMenu(Page menu, bool isNavigateBack)
{
    if (isNavigateBack)
        menu->Hide();
}

float BrellowDebugMenuManager::_pVirtualSizeScale() const
{
    // Only the height counts: a screen 1536 high gives a scale of 2 with the default virtual
    // height of 768, whatever its width.
    return Screen::Size().y / _virtualScreenHeight;
}

void BrellowDebugMenuManager::RecalculateMenuSizes()
{
    _menuTitleArea = DecimaltoScreenRect(_titleArea);
    _menuInfoDisplayArea = DecimaltoScreenRect(_infoDisplayArea);
    _menuButtonArea = DecimaltoScreenRect(_buttonArea);
    _infoTextDisplayArea = Rect::FromMinMax(_menuInfoDisplayArea.Min() + TEXT_AREA_PADDING,
                                            _menuInfoDisplayArea.Max() - TEXT_AREA_PADDING);

    // Scaling starts from the saved sizes, not the current ones, or each resize would compound the
    // last. At a scale of 2 the default title size of 20 becomes 40, however often this runs.
    _titleTextStyle.fontSize = Scaled(_titleTextFontHeight);
    _infoTextStyle.fontSize = Scaled(_infoTextFontHeight);
    _buttonTextStyle.fontSize = Scaled(_buttonTextFont);
    Gui::SetScrollBarWidth(_pScrollBarWidth());

    // The loop walks a copy, which keeps the pages alive and the iteration valid even if an
    // override changes the stack.
    for (const Page& page : std::vector(_navigationStack))
        page->RecalculateSizes();
    _lastScreenWidth = Screen::Size().x;
    _lastScreenHeight = Screen::Size().y;
}

Rect BrellowDebugMenuManager::DecimaltoScreenRect(const Rect& fractions)
{
    // On a screen 1000 high, the default button area starts at about 640 and is about 360 high.
    const Vec2 screen = Screen::Size();
    return {fractions.x * screen.x, fractions.y * screen.y, fractions.width * screen.x, fractions.height * screen.y};
}

float BrellowDebugMenuManager::GetButtonWidth(int columns) const
{
    // There is a gap on both sides of each column, hence one more gap than columns: an area 1235
    // wide with 6 columns and a spacing of 5 gives (1235 - 35) / 6 = 200.
    return (_menuButtonArea.width - _buttonSpacing * (columns + 1)) / columns;
}

float BrellowDebugMenuManager::GetButtonHeight() const
{
    return (_menuButtonArea.height - _buttonSpacing * (_buttonRows + 1)) / _buttonRows;
}

Rect BrellowDebugMenuManager::GetButtonPosition(int position, const BrellowDebugMenu* menu) const
{
    // At least one column, as the count is a divisor below.
    const int columns = std::max(menu ? menu->_pColumnCount() : _buttonColoumns, 1);
    const Vec2 size(GetButtonWidth(columns), GetButtonHeight());
    // Positions run left to right, then down. With 6 columns, buttons of 200 by 100 and a spacing
    // of 5, position 7 is column 1 of row 1, at (210, 110). Rows past the default count continue
    // below the visible area.
    const Vec2 corner = _buttonSpacing + (size + _buttonSpacing) * Vec2(position % columns, position / columns);
    return {corner.x, corner.y, size.x, size.y};
}

} // namespace BrellowEngine
