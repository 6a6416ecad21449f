#pragma once

#include "game/Prelude.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"

namespace Velmor {

/// Shows for how many hours the park earns while the player is away, against the most that it can.
class ShopOfflineEarningsProgress : public Component {
public:
    static constexpr const char* LOCAL_SHOP_CURRENT_LIMIT = "SHOP_CURRENT_LIMIT";

    static void Describe(Type<ShopOfflineEarningsProgress>& type);

private:
    void Enabled() override;

    Handle<Label> _currentLimitText;
    Handle<Label> _maxCapText;
    Handle<Slider> _progressBar;

    /// In hours, as of the first showing.
    double _maxCap = 0;
};

} // namespace Velmor
