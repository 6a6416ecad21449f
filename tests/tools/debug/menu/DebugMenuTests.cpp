/*
 * Covers the debug menu without a game: how pages are built and registered, what opens the
 * manager, how pages are browsed, and where buttons are placed. The registry of root pages and the
 * permission to open are static, so they can be set before a manager exists. Once the manager is
 * added, input is fed in as raw keys and touches, and a few frames are stepped before the shown
 * texts are read.
 */
#include "platform/input/InputFeed.h"
#include "platform/render/Screen.h"
#include "tests/support/World.h"
#include "tools/debug/menu/BrellowDebugMenuManager.h"

using namespace BrellowEngine;
using Manager = BrellowDebugMenuManager;
using testing::Contains;
using testing::ElementsAre;

namespace {

Manager::Page NewPage(std::string name)
{
    return std::make_shared<BrellowDebugMenu>(std::move(name));
}

class DebugMenu : public WorldTest {
protected:
    void StartManager()
    {
        manager = Add<Manager>();
        Step();
    }

    // The time held decides whether the menu opens. The frames after the release let it draw its
    // page.
    void HoldLaunchKey(double seconds)
    {
        InputFeed::KeyDown(Key::F12);
        Pass(seconds);
        InputFeed::KeyUp(Key::F12);
        Step(2);
    }

    std::vector<std::string> ButtonTexts() const
    {
        std::vector<std::string> texts;
        for (const Gui::ShownButton& button : Gui::ShownButtons())
            texts.push_back(button.text);
        return texts;
    }

    // Looks the button up by its exact text and stops with that text if it is missing, so a wrong
    // page is not tapped blindly.
    void Tap(const std::string& text)
    {
        const auto button = std::ranges::find(Gui::ShownButtons(), text, &Gui::ShownButton::text);
        ASSERT_NE(button, Gui::ShownButtons().end()) << text;
        InputFeed::Tap(button->point);
        Step(4);
    }

    Handle<Manager> manager;
};

} // namespace

TEST_F(DebugMenu, PagesAreBuiltAndRegisteredWithoutAManager)
{
    const auto page = NewPage("ADS"), namesake = NewPage("ADS");
    const auto link = page->AddButton(namesake);
    // Adding the same button again has no effect: the page has its own first button and this link,
    // which makes two.
    page->AddButton(link);
    EXPECT_EQ(page->Buttons().size(), 2u);
    EXPECT_EQ(page->FindButtonByNavigateTo(*namesake), link);
    page->RemoveAllButtons();
    ASSERT_EQ(page->Buttons().size(), 1u);
    // Clearing puts a new first button in place. Numbers are not reused, so after 0 and 1 it gets
    // 2.
    EXPECT_EQ(page->Buttons()[0]->ToString(), "ADS_Button_2 [BrellowDebugMenuButton]");
    // With no manager present, pressing it must do no harm.
    page->Buttons()[0]->Press();

    // The page is registered twice but kept once. A second copy would still be found after the
    // removal by name below, in place of the namesake.
    for (const auto& root : {page, page, namesake})
        Manager::RegisterRootDebugMenu(root);
    // Names are matched by case, so this removes nothing.
    Manager::UnregisterRootDebugMenu("ads");
    Manager::UnregisterRootDebugMenu("ADS");
    EXPECT_EQ(Manager::FindRootDebugMenu("ADS"), namesake);
    Manager::UnregisterRootDebugMenu(namesake);
    EXPECT_FALSE(Manager::HasRootDebugMenu("ADS"));
}

TEST_F(DebugMenu, OpensOnlyWhenAllowedAndHeldLongEnough)
{
    StartManager();
    HoldLaunchKey(2);
    EXPECT_FALSE(manager->_pIsShowing());
    Manager::SetCanOpen(true);
    HoldLaunchKey(0.3);
    // Two holds of 0.3 seconds do not add up to one long enough to open the menu.
    HoldLaunchKey(0.3);
    EXPECT_FALSE(manager->_pIsShowing());

    // Three fingers held for a second open the menu as well as the key does.
    for (int finger = 0; finger < 3; ++finger)
        InputFeed::FingerDown(finger, {100, 500});
    Pass(1);
    EXPECT_TRUE(manager->_pIsShowing());
}

TEST_F(DebugMenu, IsBrowsedByTouch)
{
    int gems = 0;
    const auto cheats = NewPage("CHEATS");
    cheats->AddInfoTextFunction([&] { return fmt::format("Gems: {}", gems); }, true);
    cheats->AddButton([&] { return fmt::format("Add to {}", gems); }, [&] { ++gems; });
    // The button belongs to the page, so it holds a plain pointer. A shared one would form a cycle
    // that keeps both alive.
    cheats->AddButton("Clear", [page = cheats.get()] { page->RemoveAllButtons(); });
    Manager::RegisterRootDebugMenu(cheats);
    Manager::SetBuiltInPages({.systemInfo = NewPage,
                              .assetReport = NewPage,
                              .addMainMenuButtons = [](BrellowDebugMenu& main) { main.AddButton("FIRST", nullptr); }});
    Manager::SetCanOpen(true);
    StartManager();
    HoldLaunchKey(1);
    // After the first button come the main menu's additions, then the registered pages, then the
    // built-in ones.
    EXPECT_THAT(ButtonTexts(), ElementsAre("...", "FIRST", "CHEATS", "SYSTEM INFO", "ASSET REPORT"));

    Tap("CHEATS");
    Tap("Add to 0");
    EXPECT_THAT(ButtonTexts(), Contains("Add to 1"));
    // Button texts are worked out anew while the page is showing, but the info text stays at its
    // old value until it is refreshed or set.
    EXPECT_THAT(Gui::ShownTexts(), Contains("Gems: 0"));
    cheats->_pInfoText("Saved");
    Step(2);
    EXPECT_THAT(Gui::ShownTexts(), Contains("Saved"));
    Tap("Refresh Info");
    EXPECT_THAT(Gui::ShownTexts(), Contains("Gems: 1"));

    // The button removes itself while its own action is running, and the page must get through
    // that.
    Tap("Clear");
    EXPECT_THAT(ButtonTexts(), ElementsAre("..."));
    Tap("...");
    Tap("...");
    EXPECT_FALSE(manager->_pIsShowing());
    EXPECT_THAT(ButtonTexts(), testing::IsEmpty());
}

TEST_F(DebugMenu, GoingBackShowsThePageBelowAfresh)
{
    StartManager();
    const auto first = NewPage("A"), second = NewPage("B");
    std::string events;
    for (const auto& page : {first, second}) {
        page->_onShown.Add(
            [&](BrellowDebugMenu& shown) { events += fmt::format("+{}{} ", shown.Name(), shown._pDepth()); });
        page->_onHidden.Add([&](BrellowDebugMenu& hidden) { events += fmt::format("-{} ", hidden.Name()); });
    }
    for (const auto& page : {first, second, first})
        manager->NavigateTo(page);
    manager->ExitAllMenus();
    // Moving on does not report the covered page as hidden. Leaving shows each page below again
    // before hiding it in turn. The first page is in the path twice and reports depth 0 both
    // times.
    EXPECT_EQ(events, "+A0 +B1 +A0 -A +B1 -B +A0 -A ");
}

TEST_F(DebugMenu, APageOutlivesTheComponentThatFilledIt)
{
    const auto owner = SceneObject::Create("Park");
    const auto page = NewPage("PARK");
    // The function is tied to the object and not just to its address, so once the object is
    // destroyed the page gives no text.
    page->AddInfoTextFunction({owner.Get(), &SceneObject::Path});
    EXPECT_EQ(page->_pInfoText(), "Park");
    DestroyNow(owner);
    EXPECT_EQ(page->_pInfoText(), std::nullopt);
}

TEST_F(DebugMenu, TheLayoutFollowsTheScreen)
{
    Manager::SetCanOpen(true);
    StartManager();
    Screen::SetSize(635, 1536);
    Step();
    EXPECT_EQ(manager->_pScrollBarWidth(), 40);
    EXPECT_EQ(manager->TitleTextStyle().fontSize, 40);
    const Rect slot = manager->GetButtonPosition(7, nullptr);
    // Six columns of 100 with gaps of 5 fill the width: 5 + 6 * 105 = 635. Index 7 is column 1 of
    // row 1, so x is 5 + 105 = 110 and y is 5 + height + 5.
    EXPECT_EQ(slot, (Rect{110, slot.height + 10, 100, slot.height}));

    const auto list = NewPage("LIST");
    list->_pIsSingleColumn(true);
    // In a single column, index 1 is also in row 1 and has the same y. The width is 635 less a
    // margin of 5 on either side.
    EXPECT_EQ(manager->GetButtonPosition(1, list.get()), (Rect{5, slot.y, 625, slot.height}));
}

TEST_F(DebugMenu, ASecondManagerRemovesItself)
{
    StartManager();
    const auto second = Add<Manager>("Second");
    Step();
    // The component is gone but the object that carried it stays.
    EXPECT_TRUE(!second && Scenes::Find("Second"));
    EXPECT_EQ(Manager::_pInstance(), manager);
    EXPECT_THAT(log.Errors(), ElementsAre("[BrellowDebugMenuManager] Singleton instance already exists"));
}
