#pragma once

#include "game/Prelude.h"

namespace Velmor {

/// Stored by number.
enum class EBuff { REVENUE_BOOST_30, REVENUE_BOOST_70, REVENUE_BOOST_100 };

/// Keeps the permanent revenue boosts that the player has.
class BuffController : public Component {
public:
    using EBuff = Velmor::EBuff;

    static constexpr std::string_view SAVE_KEY = "BC_AB";

    static bool _pExists() { return static_cast<bool>(_instance); }

    static void AddBuff(EBuff buff);
    static bool IsBuffActive(EBuff buff);
    /// As a fraction, from 0 to 2.
    static double GetTotalRevenueBoost();
    /// A boosted amount is a whole number.
    static double ApplyRevenueBoost(double value);

    inline static Event<> _OnInitialised;
    /// Also for a buff that was active already.
    inline static Event<EBuff> _OnAddBuff;

private:
    void Created() override;
    static void Load();
    void Save();

    inline static Handle<BuffController> _instance;
    inline static std::vector<EBuff> _activeBuffs;
};

} // namespace Velmor
