/*
 * Drives the debug menu inside a running game by key presses, taps and short scripts, then checks
 * the shown text and the game's own state. The fixture starts a game that allows the menu and adds
 * a small component with known values for the inspector and the editing pages to work on. A test
 * opens the menu, browses by button text and reads the page back as one joined string. Buttons are
 * found by their exact text, so renaming one in a page breaks the path of taps that leads through
 * it.
 */
#include "campaign/integration/OrbiqCampaignManager.h"
#include "engine/lifecycle/expose/ExposePrefs.h"
#include "engine/ui/screens/ScreenHelper.h"
#include "game/progression/daily/DailyRewardManager.h"
#include "game/tutorial/FtueController.h"
#include "game/ui/screens/info/ScreenOverlaySettings.h"
#include "platform/base/Files.h"
#include "platform/base/Text.h"
#include "platform/render/Quality.h"
#include "platform/storage/Store.h"
#include "tests/support/Game.h"
#include "tools/debug/expose/DefaultExposeScreen.h"
#include "tools/debug/expose/ExposeDebugMenu.h"
#include "tools/debug/menu/BrellowDebugMenuManager.h"
#include "tools/debug/pages/BrellowDebugMenu_SystemObject.h"

using namespace BrellowEngine;
using Manager = BrellowDebugMenuManager;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Supplies one number, one switch and one list. Its starting values matter: 3 becomes 31 by
// typing, and the second depth, 8, is read in the inspector.
class Tank : public Component, public BrellowDebugMenu_SystemObject::ITarget {
public:
    static void Describe(Type<Tank>& type)
    {
        type.Field("fish", &Tank::fish).Mark(ExposePrefs::Attribute());
        type.Field("isLit", &Tank::isLit).Mark(ExposePrefs::Attribute());
        // Has no mark, so the inspector lists this field but the expose screen does not count it.
        type.Field("depths", &Tank::depths);
    }

    // Adds a button of the component's own, which the inspector places after the fields.
    void OnRefreshButtons(const std::function<void(const BrellowDebugMenu::Button&)>& addButton,
                          BrellowDebugMenu& page) override
    {
        addButton(std::make_shared<BrellowDebugMenuButton>(page, "Feed", nullptr));
    }

    int fish = 3;
    bool isLit = false;
    std::vector<int> depths{5, 8};
};

class MenuInGame : public testing::Test, public Game {
protected:
    MenuInGame() : Game({.options = {.allowsDebugMenu = true}})
    {
        Wait(10);
        // Both the object name and the type name appear later as button texts, "00 aquarium" and
        // "# Tank".
        tank = SceneObject::Create("00 aquarium")->AddComponent<Tank>();
    }

    // Holds the key for a second, since a brief press does not open the menu.
    void Open() { Press(Key::F12, 1); }

    // A frame follows each tap so that the next button is looked up on the page the tap has
    // opened.
    void Browse(std::initializer_list<std::string_view> buttons)
    {
        for (const std::string_view button : buttons) {
            Tap(button);
            Step();
        }
    }

    // The title is the first text and the newest content tends to be last, so tests match the
    // start or the end of this string.
    static std::string Page() { return Text::Join(Gui::ShownTexts(), "|"); }

    static std::vector<std::string> Buttons()
    {
        std::vector<std::string> texts;
        for (const Gui::ShownButton& button : Gui::ShownButtons())
            texts.push_back(button.text);
        return texts;
    }

    std::shared_ptr<BrellowDebugMenu> NewTankPage()
    {
        // The lambda keeps its own copy of the handle, so the page does not depend on the
        // fixture's member.
        return std::make_shared<ExposeDebugMenu<ExposeAttribute>>(
            "tanks", "Tank", [tank = tank] { return Boxed::Of(tank); }, "TANK", 2);
    }

    Handle<Tank> tank;
};

} // namespace

TEST_F(MenuInGame, EveryRegisteredPageOpens)
{
    Open();
    // Copied before browsing, because opening a page changes the buttons that are shown.
    const std::vector<std::string> roots = Buttons();
    EXPECT_THAT(roots,
                testing::IsSupersetOf({"SYSTEM INFO", "BUILD INFO", "SCENE HIERARCHY", "SCENE LOADER", "ASSET REPORT",
                                       "REMOTE CONFIG", "NOTIFICATIONS", "Ftue", "Daily Rewards"}));
    for (const std::string& name : roots) {
        // Names such as "..." belong to no registered page and give null, so they are passed over.
        const Manager::Page page = Manager::FindRootDebugMenu(name);
        if (!page)
            continue;
        Browse({name});
        EXPECT_TRUE(page->_pIsShowing()) << name;
        EXPECT_THAT(Page(), testing::StartsWith(name));
        Browse({"..."});
    }
    Browse({"..."});
    EXPECT_FALSE(Manager::_pInstance()->_pIsShowing());
}

TEST_F(MenuInGame, TheBackKeyGoesBackAPageAndNeverReachesTheGameBelow)
{
    Open();
    // The lessons are skipped first, then the two "..." taps leave the page and the menu, which
    // frees the game's own buttons for the script.
    Browse({"Ftue", "Skip All", "...", "..."});
    const Handle<ScreenBase> settings = Velmor::ScreenOverlaySettings::_pInstance();
    const auto isShowingSettings = [&] { return ScreenHelper::IsScreenShowing(settings); };
    Game::Run("wait 3\ntap HUD_SETTINGS_BTN\nwait 1\nback\nwait 1");
    // Proves that the settings do react to the back key, without which the later check that they
    // stay open would mean nothing.
    ASSERT_FALSE(isShowingSettings()) << "the settings close with the back key";

    Game::Run("tap HUD_SETTINGS_BTN\nwait 1");
    Open();
    Browse({"SYSTEM INFO"});
    // The first press returns to the main page and the second closes the menu. The settings below
    // must still be showing, and they close on the third press.
    Back();
    EXPECT_THAT(Page(), testing::StartsWith("MAIN DEBUG MENU|"));
    Back();
    Wait(1);
    EXPECT_FALSE(Manager::_pInstance()->_pIsShowing());
    EXPECT_TRUE(isShowingSettings());

    Back();
    Wait(1);
    EXPECT_FALSE(isShowingSettings());
}

TEST_F(MenuInGame, TheGamesPagesSkipTheLessonsAndTurnTheCalendar)
{
    Open();
    Browse({"Ftue", "Skip All", "...", "Daily Rewards", "Next Reward"});
    EXPECT_TRUE(Velmor::FtueController::_pIsAllModulesComplete());
    EXPECT_EQ(Velmor::DailyRewardManager::_pInstance()->_pCurrentRewardIndex(), 1);
}

TEST_F(MenuInGame, TheSceneLoaderLeavesThePark)
{
    Open();
    Browse({"SCENE LOADER", "Empty"});
    // The reward manager belongs to the park, so its disappearance shows that the scene was left.
    EXPECT_TRUE(WaitUntil([&] { return !Find<Velmor::DailyRewardManager>(); }, 5));
}

TEST(CampaignDebugPage, ServesRidersTowardsTheGoal)
{
    Game game({.options = {.campaigns = "simulated", .allowsDebugMenu = true}});
    game.Wait(10);
    // Makes sure the goal is still open, so that reaching it can be put down to the button.
    ASSERT_FALSE(Velmor::OrbiqCampaignManager::IsGoalComplete());
    game.Run("key F12 1\ntap Simulator\nwait 0.1\ntap Serve 20");
    EXPECT_TRUE(Velmor::OrbiqCampaignManager::IsGoalComplete());
}

TEST_F(MenuInGame, ShowsTheSystemAndTheBuild)
{
    Open();
    Browse({"SYSTEM INFO"});
    EXPECT_THAT(Page(), AllOf(HasSubstr("MaxTextureSize: 8192"), HasSubstr("SupportsShadows: True")));
    Browse({"QUALITY", "Medium", "Refresh Info"});
    EXPECT_EQ(Quality::Level(), 1);
    EXPECT_THAT(Page(), testing::ContainsRegex("Level:.*Medium$"));
    Browse({"...", "DEVICE ANALYSER"});
    EXPECT_THAT(Page(), testing::ContainsRegex("OVERALL SCORE: [1-9]"));
    Browse({"...", "...", "BUILD INFO"});
    EXPECT_THAT(Page(), HasSubstr("SplitApk: False"));
}

TEST_F(MenuInGame, TheInspectorOutlivesWhatItShows)
{
    SceneObject::Create("Glass", &tank->Owner());
    Open();
    // Tapping "[ON]" switches the object off, and the button then reads "[OFF]".
    Browse({"SCENE HIERARCHY", "00 aquarium", "[ON]"});
    EXPECT_THAT(Buttons(), ElementsAre("...", "[OFF]", "^", "Glass", "# Tank"));
    EXPECT_FALSE(tank->Owner().IsActive());
    // Goes down to the child and back up to its parent, which leaves the aquarium's page open for
    // the next tap.
    Browse({"Glass", "^"});
    Game::Run("tap # Tank # opens the inspector");
    EXPECT_THAT(Buttons(), ElementsAre("...", "Refresh Info", "fish", "isLit", "depths", "Feed"));
    Browse({"depths", "Element 1"});
    // Element 1 of {5, 8} is 8, shown at the end of the page after its path.
    EXPECT_THAT(Page(), AllOf(HasSubstr("00 aquarium/Tank.depths[1] ("), testing::EndsWith("|8")));

    // The open page still points at index 1, which no longer exists. A refresh must show null and
    // not read past the end.
    tank->depths = {};
    Browse({"Refresh Info"});
    EXPECT_THAT(Page(), testing::EndsWith("|null"));
    Destroy(&tank->Owner());
    // One step back leads from the element to the list, the next from the list to the component.
    // With the component destroyed, its fields and its own button are gone, but the page can still
    // be left.
    Browse({"<--", "<--"});
    EXPECT_THAT(Buttons(), ElementsAre("...", "Refresh Info"));
    Browse({"..."});
    EXPECT_THAT(Page(), testing::StartsWith("SCENE HIERARCHY|"));
}

TEST_F(MenuInGame, TheAssetReportSaysWhetherItWasSaved)
{
    Open();
    Browse({"ASSET REPORT", "Save snapshot 2", "Diff with snapshot 2"});
    // Nothing is loaded between saving the snapshot and comparing with it, so the difference shows
    // no change.
    EXPECT_THAT(Page(), AllOf(HasSubstr("Save snapshot 2\n"), HasSubstr("±0")));
    Browse({"Show asset report"});
    EXPECT_THAT(Page(), HasSubstr("- Material -"));

    Browse({"Save asset report to file"});
    EXPECT_THAT(Page(), HasSubstr("File saved to \""));
    // The path stands between double quotes, so splitting there puts it at index 1.
    const std::filesystem::path file = Text::Split(Page(), '"').at(1);
    EXPECT_THAT(file.filename().string(), testing::StartsWith("asset_report_07-01-30_09.00."));
    EXPECT_THAT(Files::Read(file), testing::StartsWith("Texture:"));

    const std::filesystem::path dataFolder = Files::DataFolder();
    // A path that runs through a regular file cannot be a folder, so saving has to fail. The
    // former folder is put back before the check.
    Files::SetDataFolder(file / "not a folder");
    Browse({"Save asset report to file"});
    Files::SetDataFolder(dataFolder);
    EXPECT_THAT(Page(), HasSubstr("Failed to save file to \""));
}

TEST_F(MenuInGame, TheProfilerShowsTheStagesOfAFrame)
{
    Open();
    // Clears earlier messages, so a finalize error found at the end comes from the time the
    // profiler was in use.
    log.Clear();
    Browse({"PROFILER [ ]"});
    Wait(0.2);
    EXPECT_THAT(Page(), AllOf(HasSubstr("root:33.33ms\n"), HasSubstr("\n  update:0.00ms\n    fixed steps:"),
                              HasSubstr("\n    draw:")));
    Browse({"PROFILER [X]"});
    EXPECT_THAT(Page(), testing::Not(HasSubstr("root:")));
    EXPECT_FALSE(log.Has("Finalize error"));
}

TEST_F(MenuInGame, AnExposePageEditsValuesAndKeepsThemInSlots)
{
    // Registered before the menu opens, so that its button is on the main page.
    Manager::RegisterRootDebugMenu(NewTankPage());
    Open();
    Browse({"Tank"});
    // Taken before the value changes, because the label includes the state of the switch.
    const Vec2 toggle = std::ranges::find(Gui::ShownButtons(), "[ ] Tank.isLit", &Gui::ShownButton::text)->point;
    // The text field for the number has no label to search for, so it is reached by an offset from
    // the switch.
    TapAt({300, toggle.y + 30});
    // The typed digit goes after the 3 that is already there, which makes 31 once Enter is
    // pressed.
    Type("1");
    Press(Key::Enter);
    TapAt(toggle);
    EXPECT_EQ(tank->fish, 31);
    EXPECT_TRUE(tank->isLit);

    // Saving stores 31 in slot 2. Restore then brings back the starting 3 and sets the remembered
    // slot to 0.
    Browse({"Slot 2", "SAVE", "...", "Restore"});
    EXPECT_EQ(tank->fish, 3);
    EXPECT_EQ(Store::GetString("EXDM_TANK_SLOT"), "0");
    Browse({"Slot 2", "LOAD"});
    tank->fish = 0;
    // Building a page is enough to load the remembered slot: the number goes from 0 to the saved
    // 31 without the page being shown, and the page itself can be dropped.
    NewTankPage();
    EXPECT_EQ(tank->fish, 31);
}

TEST_F(MenuInGame, TheExposeScreenEditsTheObjectsThatWereAdded)
{
    const Handle<DefaultExposeScreen> screen = DefaultExposeScreen::_pInstance();
    const Handle<Tank> other = SceneObject::Create("Other")->AddComponent<Tank>();
    // Added and removed before the screen opens. If it stayed, the element count below would be
    // more than 2.
    screen->AddRootObject("Gone", Boxed::Of(other));
    screen->RemoveRootObject("Gone");
    // The second pass adds a different object under the same name and must again find two
    // elements, the marked fields, with none left from the first.
    for (const Handle<Tank> shown : {other, tank}) {
        screen->AddRootObject("Tank", Boxed::Of(shown));
        ScreenHelper::ShowScreen(screen, true);
        Wait(1);
        EXPECT_EQ(screen->_pElementCount(), 2);
        EXPECT_TRUE(Shows("Tank.fish"));

        const Handle<TextField> field = screen->GetComponentInChildren<TextField>();
        // The second text is not a number. It must leave the 42 from the first in place.
        for (const char* typed : {"42", "abc"}) {
            field->BeginEditing();
            field->SetText(typed);
            field->EndEditing();
        }
        screen->GetComponentInChildren<Toggle>()->SetOn(true);
        screen->OnClosePressed();
        Wait(1);
        EXPECT_FALSE(screen->_pIsShowing());
        EXPECT_EQ(shown->fish, 42);
        EXPECT_TRUE(shown->isLit);
    }
}
