#pragma once

#include "game/services/boosters/AdBooster.h"

namespace Velmor {

/// While it runs, the submarine dives at double speed: a dive is halved when the boost starts, and what is left of it
/// is doubled when the boost ends. Each park remembers whether its dive was halved, and only such a dive is doubled.
class AdResearchBooster : public AdBooster {
public:
    static constexpr std::string_view KEY_END_TIME = "ARB_ET";
    static constexpr std::string_view KEY_REMAINING_TIME = "ARB_RT";
    /// Seconds between two looks for the boost's end.
    static constexpr float UPDATE_FREQ = 1;

    AdResearchBooster() : AdBooster(KEY_END_TIME, KEY_REMAINING_TIME) {}

    static Handle<AdResearchBooster> _pInstance() { return _instance; }
    static bool _pHasAdBooster() { return _instance && _instance->IsRunning(); }

    /// The research manager calls this with every dive that it sends in the current park.
    static void MarkDiveHalved(bool isHalved);

    void AddTime() override;
    void OnBoosterStarted() override;
    void OnBoosterEnded() override;

private:
    void Created() override;
    void Tick() override;

    void CheckEnded();

    inline static Handle<AdResearchBooster> _instance;

    float _updateTimer = 0;
    int64_t _previousTicks = 0;
    /// The boost ended before the park's research had loaded.
    bool _isEndWaiting = false;
};

} // namespace Velmor
