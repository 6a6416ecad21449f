#pragma once

#include "game/services/boosters/AdBooster.h"

namespace Velmor {

/// While it runs, the park doubles its income from tickets and concessions.
class AdIncomeBooster : public AdBooster {
public:
    static constexpr std::string_view KEY_END_TIME = "AIB_ET";
    static constexpr std::string_view KEY_REMAINING_TIME = "AIB_RT";

    AdIncomeBooster() : AdBooster(KEY_END_TIME, KEY_REMAINING_TIME) {}

    static Handle<AdIncomeBooster> _pInstance() { return _instance; }
    static bool _pHasAdBooster() { return _instance && _instance->IsRunning(); }

private:
    void Created() override { BecomeInstance(_instance); }

    inline static Handle<AdIncomeBooster> _instance;
};

} // namespace Velmor
