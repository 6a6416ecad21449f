/*
 * Checks how amounts are written as text and how the wallet stores and restores them. The wallet
 * tests boot a SmallPark on prepared or left-over save data and read the balances back, so its
 * start money, 100 in the first park and 200 in RAINFOREST, is what shows up when a record is not
 * used.
 */
#include "engine/core/io/Helpers.h"
#include "engine/savedata/SaveDataFacade.h"
#include "game/GlobalDefines.h"
#include "game/progression/wallet/CurrencyController.h"
#include "tests/game/hub/SmallPark.h"
#include "tests/support/Restarts.h"

using namespace Velmor;

TEST(Amounts, AreShortenedFromAMillionOn)
{
    // The unit is chosen before rounding, so 999,999,999 becomes 1,000.00M and not 1.00B. Negative
    // amounts are never shortened here. From AA at 1e18 each suffix is worth a thousand times the
    // last: 2e84 is 22 steps on, and AX fits an alphabet without W. 1.5e308 is 150 times 1e306, 96
    // steps or 3 * 25 + 21, which gives DV.
    const std::pair<double, const char*> cases[] = {
        {999'999, "999,999"}, {1e6, "1.00M"},   {2.5e9, "2.50B"},     {999'999'999, "1,000.00M"},
        {2e18, "2.00AA"},     {2e84, "2.00AX"}, {-5e6, "-5,000,000"}, {1.5e308, "150.00DV"},
    };
    for (const auto& [amount, text] : cases)
        EXPECT_EQ(GlobalDefines::DoubleToFormattedString(amount), text);

    EXPECT_EQ(GlobalDefines::DoubleToFormattedString(1.5e6, {}, true), "2M");
    EXPECT_EQ(GlobalDefines::DoubleToFormattedString(12.5, {}, false, true), "12.50");
    EXPECT_EQ(GlobalDefines::DoubleToFormattedString(1234.5, {}, false, true), "1,235");
    EXPECT_EQ(GlobalDefines::DoubleToFormattedString(3e6, Color::Red), "3.00<#FF0000FF>M</color>");
}

TEST(Wallet, KeepsExactAmountsOverARestart)
{
    // The sum is not exactly 0.3, so a store that rounds to a few digits would fail the
    // comparison.
    const double odd = 0.1 + 0.2;
    Restarts restarts;
    restarts.Run([&] {
        SmallPark park(restarts.Folder());
        // Emptying the balance first makes it exactly the odd amount afterwards, with no rounding
        // from an addition.
        CurrencyController::DeductGems(CurrencyController::_pGems());
        CurrencyController::AddGems(odd);
        CurrencyController::DeductMoney(1000 + odd);
    });
    restarts.Run([&] {
        SmallPark park(restarts.Folder());
        EXPECT_EQ(CurrencyController::_pGems(), odd);
        EXPECT_EQ(CurrencyController::GetMoney(), 100 - (1000 + odd));
    });
}

TEST(Wallet, UsesOnlyWhatItCanTrustOfAStoredRecord)
{
    struct Case {
        const char* name;
        std::string text;
        bool isHashed;
        double firstPark;
    };
    const std::string firstParkOnly = R"({"_parkMoney":[{"_park":0,"_money":777}]})";
    const Case cases[] = {
        {"lacks a park", firstParkOnly, true, 777},
        {"edited", firstParkOnly, false, 100},
        {"does not parse", "{\"_parkMoney\":[", true, 100},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Restarts().Run([&] {
            SmallPark park(
                SmallParkSetup{.texts = {{"CC_MnJson", test.text},
                                         {"CC_MnJsonh", Helpers::CryptoHash(test.isHashed ? test.text : "")}}});
            // A missing park falls back alone: the first case keeps 777, yet RAINFOREST starts
            // from its own 200, and 1 more makes 201.
            EXPECT_EQ(CurrencyController::GetMoney(), test.firstPark);
            ParkManager::SwitchPark(EPark::RAINFOREST);
            CurrencyController::AddMoney(1);
            EXPECT_EQ(CurrencyController::GetMoney(), 201);
        });
    }
}

TEST(Wallet, TakesOverTheOlderMoneyAndDropsEditedGems)
{
    // The hash of "4321.5" matches the stored money, but the gems' hash belongs to "3" while 9999
    // is stored, so they fall to 0.
    SmallPark park(SmallParkSetup{
        .texts = {{"CC_Mh", Helpers::CryptoHash("4321.5")}, {"CC_Gh", Helpers::CryptoHash("3")}}, .prepare = [] {
            SaveDataFacade::SetDouble("CC_M", 4321.5);
            SaveDataFacade::SetDouble("CC_G", 9999);
        }});
    EXPECT_EQ(CurrencyController::GetMoney(), 4321.5);
    EXPECT_EQ(CurrencyController::_pGems(), 0);
}
