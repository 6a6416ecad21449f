#pragma once

#include "game/GameDefines.h"

namespace Velmor {

struct ParkMoney {
    static void Describe(Type<ParkMoney>& type);

    EPark _park = EPark::OCEAN_BAY;
    double _money = 0;
};

struct Money {
    static void Describe(Type<Money>& type);

    std::vector<ParkMoney> _parkMoney;
};

/// The wallet: money for each park, and gems for all of them. It never refuses a deduction, so callers check the
/// balance first. Each stored value has a hash beside it, and one that was edited outside the game is not used.
class CurrencyController : public Component {
public:
    /// Once a run, when the current park is known.
    static void Initialise();

    // These act on the park being played.
    static double GetMoney() { return _currentParkMoney ? _currentParkMoney->_money : 0; }
    static void AddMoney(double amount);
    static void DeductMoney(double amount) { AddMoney(-amount); }

    static double _pGems() { return _gems; }
    static void AddGems(double amount);
    static void DeductGems(double amount) { AddGems(-amount); }

    /// With the new totals. A park switch raises neither.
    inline static Event<double> _OnMoneyValueChanged;
    inline static Event<double> _OnGemValueChanged;

private:
    void Destroyed() override;

    static void OnLoadPark(EPark park);
    static bool TryGetParkMoney(EPark park, ParkMoney*& entry);
    static void AddMissingParks();
    static void LoadMoney();
    static void LoadLegacyMoney();
    static void LoadGems();
    static void Save();

    inline static Money _money;
    inline static ParkMoney* _currentParkMoney = nullptr;
    inline static double _gems = 0;
};

} // namespace Velmor
