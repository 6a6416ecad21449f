#pragma once

#include "game/Prelude.h"
#include "platform/ui/Box.h"

namespace Velmor {

/// Lifts the lower edge of a box above the banner ad while that shows.
class BannerAdChecker : public Component {
public:
    static void Describe(Type<BannerAdChecker>& type);

private:
    void Tick() override;

    Handle<Box> _rectTrans;
    float _bannerOffset = 0;
};

} // namespace Velmor
