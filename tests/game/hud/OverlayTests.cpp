#include "engine/lifecycle/singletons/Facades.h"
#include "engine/ui/screens/ScreenFacade.h"
#include "game/ui/screens/Overlay.h"
#include "tests/game/hud/ScreenedPark.h"

namespace {

using namespace Velmor;

constexpr double Gift = 50;

/// An overlay that does its own work when it is shown, and nothing else: whatever that work is, each showing pays.
class ScreenOverlayGift : public Overlay<ScreenOverlayGift> {
public:
    static void Describe(Type<ScreenOverlayGift>& type) { type.Base<ScreenBase>(); }

    void Collect() { PayUpTo(ECurrencyType::MONEY, Gift, {}); }

    int showings = 0;

private:
    void OnShowOverlay() override { ++showings; }
};

class Overlays : public testing::Test, public ScreenedPark {
protected:
    Overlays()
    {
        Types::Register<ScreenOverlayGift>();
        LoadScene("- {name: ScreenOverlayGift, active: false, Canvas: , ScreenOverlayGift: {_uiScreenDepth: 30}}");
        Facades<ScreenFacade>::Instance()->RegisterScreen(Find<ScreenOverlayGift>());
        Step();
    }

    /// The money that the showing pays, when its button is pressed twice.
    double PaidInAShowing()
    {
        const double before = CurrencyController::GetMoney();
        ScreenHelper::ShowScreen(ScreenOverlayGift::_pInstance(), true);
        Pass(0.5);
        ScreenOverlayGift::_pInstance()->Collect();
        ScreenOverlayGift::_pInstance()->Collect();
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

} // namespace
