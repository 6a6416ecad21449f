#pragma once

#include "engine/boot/InitialisationProxy.h"

namespace BrellowEngine {

/// Tells, for the whole run, whether this is the first launch on this device.
class FirstLaunchChecker : public Component, public InitialisationProxy::ITarget {
public:
    static void Describe(Type<FirstLaunchChecker>& type);

    static bool _pIsFirstLaunch();

    void OnStartInitialising() override;

    /// An older key whose presence in the store also proves an earlier launch.
    std::string _altCheckPlayerPrefsKey;

private:
    void Created() override;
    void Destroyed() override;

    static bool CheckFirstLaunch();

    inline static Handle<FirstLaunchChecker> _instance;
    inline static std::optional<bool> _isFirstLaunch;
};

} // namespace BrellowEngine
