#pragma once

#include "game/park/areas/items/AreaItemBase.h"

namespace Velmor {

class MoneyGeneratorPopup;

/// A concession stand. It fills while the game runs, and pays some tickets' worth when its popup is tapped.
class AreaItemMoneyGenerator : public AreaItemBase {
public:
    enum class EState { INTERVAL, READY_TO_CLAIM };

    static void Describe(Type<AreaItemMoneyGenerator>& type);

    void Initialise() override;
    void OnAreaUnlocked() override;
    void Load() override;
    void Save() override;

    /// Collects, when there is something to collect.
    void OnPressed();
    void SwitchState(EState state);
    void GiveMoney();

    EState _pState() const { return _state; }

private:
    void Tick() override;

    Handle<ParticleSystem> _giveMoneyPfx;

    Handle<MoneyGeneratorPopup> _moneyGeneratorPopup;
    float _timer = 0;
    float _interval = 0;
    EState _state = EState::INTERVAL;
};

} // namespace Velmor
