#include "engine/ui/screens/ScreenHelper.h"
#include "game/tutorial/ScreenOverlayFtue.h"
#include "platform/ui/Label.h"
#include "tests/play/tutorial/Lessons.h"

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
