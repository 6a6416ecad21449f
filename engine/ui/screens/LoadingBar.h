#pragma once

#include "engine/boot/InitialisationObject.h"

namespace BrellowEngine {

/// Measures start-up as the share of some start-up jobs that have finished.
class LoadingBar : public Component {
public:
    static void Describe(Type<LoadingBar>& type);

    static Handle<LoadingBar> _pInstance();
    /// 1 once the bar has been destroyed.
    static float _pProgress();

private:
    void Created() override { _isComplete = false; }
    void Destroyed() override { _isComplete = true; }
    void Tick() override;

    std::vector<Handle<InitialisationObject>> _initObjs;
    inline static Handle<LoadingBar> _instance;
    inline static std::vector<Handle<InitialisationObject>> _finishedObjs;
    inline static bool _isComplete = false;
};

} // namespace BrellowEngine
