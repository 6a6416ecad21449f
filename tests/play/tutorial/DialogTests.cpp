#include "engine/ui/screens/ScreenHelper.h"
#include "game/GlobalDefines.h"
#include "game/park/hub/GameController.h"
#include "game/park/hub/ParkManager.h"
#include "game/progression/wallet/CurrencyController.h"
#include "game/tutorial/ScreenOverlayFtue.h"
#include "game/tutorial/ScreenOverlayFtueHand.h"
#include "game/ui/hud/ScreenHud.h"
#include "game/ui/hud/ScreenLayerGully.h"
#include "platform/render/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Group.h"
#include "platform/ui/Label.h"
#include "platform/ui/Mask.h"
#include "platform/ui/UiProbe.h"
#include "tests/play/tutorial/Lessons.h"
#include "tools/playtest/Shortcuts.h"
#include "tools/playtest/Targets.h"

using namespace Velmor;
using namespace Lessons;

namespace {

class Dialog : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(game.WaitUntil([&] { return game.CanTap("FTUE_CLOSE_BTN"); }));
        dialog = ScreenOverlayFtue::_pInstance();
    }

    void Say(EInvestor investor = EInvestor::HAPPY)
    {
        dialog->ShowDialog(std::string(60, 'o'), investor, [this] { ++dismissals; }, true);
    }

    Handle<SceneObject> Part(std::string_view name) const
    {
        return dialog->Owner().Find(fmt::format("Dialog/Speech/{}", name));
    }
    int Typed() const { return Part("Line")->GetComponent<Label>()->VisibleCharacters(); }

    Game game;
    Handle<ScreenOverlayFtue> dialog;
    int dismissals = 0;
};

} // namespace

TEST_F(Dialog, OneTapCompletesTheLineAndTheNextDismissesItOnce)
{
    Say(EInvestor::GRUMPY);
    game.Wait(0.3);
    EXPECT_THAT(Typed(), testing::AllOf(testing::Gt(0), testing::Lt(20)));
    EXPECT_TRUE(Part("grumpy")->IsActive());
    EXPECT_FALSE(Part("happy")->IsActive());

    game.Tap("FTUE_CLOSE_BTN");
    game.Wait(0.4);
    EXPECT_EQ(Typed(), 60);
    EXPECT_EQ(dismissals, 0);

    game.Tap("FTUE_CLOSE_BTN");
    game.Tap("FTUE_CLOSE_BTN");
    EXPECT_EQ(dismissals, 1);
}

TEST_F(Dialog, DismissesItselfTenSecondsAfterTheLineIsComplete)
{
    Say();
    ASSERT_TRUE(game.WaitUntil([&] { return Part("Prompt")->IsActive(); }));
    game.Wait(9.8);
    EXPECT_EQ(dismissals, 0);
    game.Wait(15);
    EXPECT_EQ(dismissals, 1);
}

TEST_F(Dialog, ANewLineCancelsThePendingClose)
{
    ASSERT_TRUE(game.WaitUntil([&] { return Part("Prompt")->IsActive(); }));
    dialog->CloseDialogBox();
    game.Wait(0.2);

    Say();
    game.Wait(3);
    game.Tap("FTUE_CLOSE_BTN");

    EXPECT_EQ(dismissals, 1);
}

TEST_F(Dialog, ClosedFromOutsideDoesNotStallTheLesson)
{
    ScreenHelper::EndScreenFlow(dialog);

    EXPECT_TRUE(PlayUntil(game, [] { return IsDone(EModuleType::INITIAL); }, 60));
}

namespace {

struct Window {
    int width;
    int height;
};

void PrintTo(const Window& window, std::ostream* stream)
{
    *stream << window.width << "x" << window.height;
}

GameSetup In(const Window& window)
{
    GameSetup setup;
    setup.options.width = window.width;
    setup.options.height = window.height;
    return setup;
}

class DialogOnEveryWindow : public testing::TestWithParam<Window> {};

/// Something of a screen that the investor speaks over; the HUD and the world are the park he speaks of.
bool IsOnAnOverlay(const Component& widget)
{
    const Handle<Canvas> canvas = Canvas::RootOf(widget.Owner());
    const Handle<ScreenBase> screen = widget.GetComponentInParents<ScreenBase>();
    return canvas && canvas->Space() == CanvasSpace::Screen && screen && !screen->GetComponent<ScreenHud>() &&
           !screen->GetComponent<ScreenLayerGully>() && !screen->GetComponent<ScreenOverlayFtue>() &&
           !screen->GetComponent<ScreenOverlayFtueHand>();
}

/// The texts and buttons of the overlays beneath that lie under the investor or his speech.
std::vector<std::string> CoveredUnder(ScreenOverlayFtue& dialog)
{
    const Rect speech = dialog.SpeechPixels();
    std::vector<std::string> covered;
    const auto check = [&](Box& box, std::string_view what) {
        // Of one in a list, only what is scrolled into view.
        Rect shows = box.ScreenRect();
        for (Handle<Mask> mask = box.GetComponentInParents<Mask>(); mask;
             mask = mask->Owner().Parent() ? mask->Owner().Parent()->GetComponentInParents<Mask>() : nullptr)
            shows = shows.Intersection(mask->GetBox().ScreenRect());
        if (shows.width > 0 && shows.height > 0 && shows.Overlaps(speech))
            covered.push_back(
                fmt::format("{} under \"{}\"", what,
                            dialog.Owner().Find("Dialog/Speech/Line")->GetComponent<Label>()->PlainText()));
    };
    for (const Handle<Label>& label : UiProbe::VisibleLabels()) {
        if (IsOnAnOverlay(*label))
            check(label->GetBox(), label->PlainText());
    }
    for (const Handle<Button>& button : Scenes::FindComponents<Button>()) {
        if (IsOnAnOverlay(*button) && button->IsActiveAndEnabled())
            check(button->GetBox(), button->Owner().Path());
    }
    return covered;
}

} // namespace

// The first day's lessons, up to the report, which speaks over its card.
TEST_P(DialogOnEveryWindow, NeverCoversTheOverlayItSpeaksOver)
{
    Game game(In(GetParam()));
    std::set<std::string> covered;
    bool hasSpokenOverTheReport = false;
    // With VELMOR_SCREENSHOTS set to a folder, a picture of each line is left there.
    std::string lastLine;
    int lines = 0;
    // Once it has faded in, all has made room.
    const auto look = [&] {
        const Handle<ScreenOverlayFtue> dialog = ScreenOverlayFtue::_pInstance();
        if (!ScreenHelper::IsScreenShowing(dialog) ||
            dialog->Owner().Find("Dialog")->GetComponent<Group>()->Alpha() < 1)
            return;
        hasSpokenOverTheReport |= IsRunning(EModuleType::REPORTS);
        const std::string line = dialog->Owner().Find("Dialog/Speech/Line")->GetComponent<Label>()->PlainText();
        if (const char* folder = std::getenv("VELMOR_SCREENSHOTS"); folder && line != lastLine)
            game.Run(
                fmt::format("screenshot {}/{}_line{:02}.png", folder, testing::PrintToString(GetParam()), ++lines));
        lastLine = line;
        for (std::string& what : CoveredUnder(*dialog))
            covered.insert(std::move(what));
    };
    ASSERT_TRUE(PlayUntil(
        game,
        [&] {
            look();
            return IsDone(EModuleType::STAR_SHOW_PERFORM) && IsDone(EModuleType::CONCESSION_STANDS);
        },
        1800));
    // A windfall spares the hours of saving for the second park, whose lessons speak over the map.
    CurrencyController::AddMoney(1e9);
    ASSERT_TRUE(PlayUntil(
        game,
        [&] {
            look();
            return IsDone(EModuleType::NEW_PARK_PURCHASED);
        },
        2400));
    EXPECT_TRUE(hasSpokenOverTheReport);
    EXPECT_THAT(covered, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(On, DialogOnEveryWindow,
                         testing::Values(Window{540, 960}, Window{412, 915}, Window{1280, 720}),
                         testing::PrintToStringParamName());

namespace {

class MapLessonOnEveryWindow : public testing::TestWithParam<Window> {};

/// As long as a finger rests on the glass in a quick tap.
constexpr double FINGER_TAP_SECONDS = 0.15;

} // namespace

// The investor speaks over the map's card, which makes room for him and goes home when he is done. A finger that
// lands on Buy where it first shows buys the park.
TEST_P(MapLessonOnEveryWindow, BuyTakesATapAsSoonAsItShows)
{
    Game game(In(GetParam()));
    Playtest::Shortcuts::MarkLessonsDone({EModuleType::NEW_PARK_RATING_REACHED, EModuleType::NEW_PARK_PURCHASED});
    ASSERT_TRUE(
        game.WaitUntil([] { return ParkManager::_pIsInitialised() && ParkManager::_pState() == EParkState::OPEN; }));
    Playtest::Shortcuts::BuyEverything(game);
    CurrencyController::AddMoney(1e9);

    const auto isInLesson = [] { return IsRunning(EModuleType::NEW_PARK_RATING_REACHED); };
    ASSERT_TRUE(game.WaitUntil(isInLesson, 60));
    for (const double end = game.Seconds() + 120; isInLesson() && game.Seconds() < end;) {
        if (game.CanTap("FTUE_CLOSE_BTN"))
            game.Tap("FTUE_CLOSE_BTN");
        else if (game.CanTap(GlobalDefines::MAP_HUD_BTN))
            game.Tap(GlobalDefines::MAP_HUD_BTN);
        else
            game.Step();
    }
    ASSERT_TRUE(IsDone(EModuleType::NEW_PARK_RATING_REACHED));

    ASSERT_TRUE(game.WaitUntil([&] { return game.CanTap("MAP_BUY_BTN"); }, 5));
    // With VELMOR_SCREENSHOTS set to a folder, a picture of the map as Buy comes to take taps is left there.
    if (const char* folder = std::getenv("VELMOR_SCREENSHOTS"))
        game.Run(fmt::format("screenshot {}/{}_map_buy.png", folder, testing::PrintToString(GetParam())));
    const Vec2 buy = Playtest::Targets::PointOf("MAP_BUY_BTN").value();
    game.Drag(buy, buy, FINGER_TAP_SECONDS);
    EXPECT_TRUE(GameController::IsParkUnlocked(EPark::RAINFOREST));
    EXPECT_THAT(game.log.Errors(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(On, MapLessonOnEveryWindow,
                         testing::Values(Window{540, 960}, Window{412, 915}, Window{1280, 720}),
                         testing::PrintToStringParamName());
