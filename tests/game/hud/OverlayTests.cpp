/*
 * Checks the rules that the overlay base keeps for the screens derived from it: one payment in
 * each showing, and a clear refusal of screens that were not registered properly. Two small
 * overlays stand in for real ones, one that pays and one that skips part of its registration. The
 * fixture loads and registers the paying one, and PaidInAShowing takes it through a whole showing
 * and measures what the wallet gained.
 */
#include "engine/lifecycle/singletons/Facades.h"
#include "engine/ui/screens/ScreenFacade.h"
#include "game/ui/screens/Overlay.h"
#include "tests/game/hud/ScreenedPark.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace Velmor;

constexpr double Gift = 50;

/// An overlay that does its own work when it is shown, and nothing else: whatever that work is, each showing pays.
class ScreenOverlayGift : public Overlay<ScreenOverlayGift> {
public:
    // Names ScreenBase as the base and leaves out the Overlay template in between.
    static void Describe(Type<ScreenOverlayGift>& type) { type.Base<ScreenBase>(); }

    void Collect() { PayUpTo(ECurrencyType::MONEY, Gift, {}); }
    void Leave() { Close(); }
    /// The other order of the same press: it closes, then pays.
    void CloseAndCollect()
    {
        Close();
        Collect();
    }

    // Counts the calls of the hook below, which proves that the override really ran.
    int showings = 0;

private:
    // Does not call the base's version, so the permission to pay again cannot depend on an overlay
    // passing this call on.
    void OnShowOverlay() override { ++showings; }
};

/// An overlay whose registration goes straight to the screen's, past the one that sets its instance.
class ScreenOverlayForgetful : public Overlay<ScreenOverlayForgetful> {
public:
    static void Describe(Type<ScreenOverlayForgetful>& type) { type.Base<ScreenBase>(); }

private:
    void OnRegisterScreen() override { ScreenBase::OnRegisterScreen(); }
};

class Overlays : public testing::Test, public ScreenedPark {
protected:
    Overlays()
    {
        // The type must be known before the scene that names it is loaded, and the screen must be
        // registered before it can be shown.
        Types::Register<ScreenOverlayGift>();
        LoadScene("- {name: ScreenOverlayGift, active: false, Canvas: , ScreenOverlayGift: {_uiScreenDepth: 30}}");
        Facades<ScreenFacade>::Instance()->RegisterScreen(Find<ScreenOverlayGift>());
        Step();
    }

    /// The money that the showing pays, when its button is pressed twice.
    double PaidInAShowing(void (ScreenOverlayGift::*press)() = &ScreenOverlayGift::Collect)
    {
        // Measured as a difference, so earlier showings do not count. With a gift of 50 the result
        // is 50 if the second press is ignored and 100 if it pays again.
        const double before = CurrencyController::GetMoney();
        ScreenHelper::ShowScreen(ScreenOverlayGift::_pInstance(), true);
        Pass(0.5);
        (*ScreenOverlayGift::_pInstance().*press)();
        Step();
        (*ScreenOverlayGift::_pInstance().*press)();
        // Ends the showing even if the press did not close it, so that the next call starts a new
        // one.
        ScreenHelper::EndScreenFlow(ScreenOverlayGift::_pInstance());
        Pass(0.5);
        return CurrencyController::GetMoney() - before;
    }
};

TEST_F(Overlays, PayOnceInEachShowingWhateverTheyDoWhenShown)
{
    EXPECT_EQ(PaidInAShowing(), Gift);
    EXPECT_EQ(PaidInAShowing(), Gift);
    EXPECT_EQ(ScreenOverlayGift::_pInstance()->showings, 2);
}

TEST_F(Overlays, PayOnceInEachShowingWhetherTheyPayBeforeOrAfterClosing)
{
    // Here the payment follows the closing within the same press and must still go through. The
    // second press finds the overlay closed and adds nothing.
    EXPECT_EQ(PaidInAShowing(&ScreenOverlayGift::CloseAndCollect), Gift);
    EXPECT_EQ(PaidInAShowing(&ScreenOverlayGift::CloseAndCollect), Gift);

    // What comes after the press that closed it pays nothing.
    const double before = CurrencyController::GetMoney();
    ScreenHelper::ShowScreen(ScreenOverlayGift::_pInstance(), true);
    Pass(0.5);
    ScreenOverlayGift::_pInstance()->Leave();
    // This step separates the closing from the payment. Without it the two would look like one
    // press, as in CloseAndCollect, and the gift would be paid.
    Step();
    ScreenOverlayGift::_pInstance()->Collect();
    EXPECT_EQ(CurrencyController::GetMoney(), before);
}

TEST_F(Overlays, ThatWereNeverRegisteredAreRefusedByName)
{
    // Loaded but deliberately not registered, unlike the one from the fixture. Both have the same
    // type, so the loop tells them apart by name, and it includes inactive objects because this
    // one is loaded inactive.
    LoadScene("- {name: GiftLeftUnloaded, active: false, Canvas: , ScreenOverlayGift: {_uiScreenDepth: 30}}");
    Handle<ScreenOverlayGift> stray;
    for (const Handle<ScreenOverlayGift>& gift :
         Platform::Scenes::FindComponents<ScreenOverlayGift>(EInactive::INCLUDE))
        if (gift->Name() == "GiftLeftUnloaded")
            stray = gift;
    ASSERT_TRUE(stray);
    EXPECT_THAT(
        [&] { ScreenHelper::ShowScreen(stray, true); },
        testing::ThrowsMessage<std::logic_error>(testing::HasSubstr("'GiftLeftUnloaded' was never registered")));
}

TEST_F(Overlays, ThatSkipTheirBasesRegistrationAreRefusedByName)
{
    Types::Register<ScreenOverlayForgetful>();
    LoadScene("- {name: Forgetful, active: false, Canvas: , ScreenOverlayForgetful: {_uiScreenDepth: 30}}");
    // Announces the expected exception before the registration that logs it.
    LogCapture::AllowException("is registered without its _pInstance");
    // Drops earlier messages, so the count of 1 covers this registration alone.
    log.Clear();
    Facades<ScreenFacade>::Instance()->RegisterScreen(Find<ScreenOverlayForgetful>());
    EXPECT_EQ(log.Count("ScreenOverlayForgetful ('Forgetful') is registered without its _pInstance"), 1)
        << testing::PrintToString(log.Errors());
}

} // namespace
