#pragma once

#include "engine/ui/screens/ScreenBase.h"
#include "platform/ui/Slider.h"

namespace BrellowEngine {

/// The start-up screen, whose bar follows `LoadingBar`.
class ScreenLoading : public ScreenBaseT<ScreenLoading> {
public:
    static void Describe(Type<ScreenLoading>& type);

private:
    void Tick() override;

    Handle<Slider> _loadingBar;
};

} // namespace BrellowEngine
