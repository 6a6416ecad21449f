#include "engine/lifecycle/app/FirstLaunchChecker.h"

#include "engine/lifecycle/prefs/PlayerPrefsValue.h"

namespace BrellowEngine {
namespace {

PlayerPrefsValue<bool> _hasDoneFirstLaunch{"FLC_HDFL", PlayerPrefsUtils::GetBool, PlayerPrefsUtils::SetBool, false};

} // namespace

void FirstLaunchChecker::Describe(Type<FirstLaunchChecker>& type)
{
    type.Field("_altCheckPlayerPrefsKey", &FirstLaunchChecker::_altCheckPlayerPrefsKey);
}

bool FirstLaunchChecker::_pIsFirstLaunch()
{
    if (!_instance)
        Log::Error("[FirstLaunchChecker] Missing singleton instance.  Please ensure placement in Main scene.");
    return CheckFirstLaunch();
}

void FirstLaunchChecker::OnStartInitialising()
{
    _initState = InitialisationState::INITIALISING;
    CheckFirstLaunch();
    _initState = InitialisationState::FINISHED;
}

void FirstLaunchChecker::Created()
{
    if (_instance) {
        Log::Error("[FirstLaunchChecker] Instance already exists");
        Destroy(this);
        return;
    }
    _instance = this;
    Owner().KeepAcrossScenes();
    CheckFirstLaunch();
}

void FirstLaunchChecker::Destroyed()
{
    if (_instance != this)
        return;
    _instance = {};
    Store::Flush();
}

bool FirstLaunchChecker::CheckFirstLaunch()
{
    if (_isFirstLaunch)
        return *_isFirstLaunch;

    const std::string olderKey = _instance ? _instance->_altCheckPlayerPrefsKey : "";
    _isFirstLaunch = !_hasDoneFirstLaunch._pValue() && (olderKey.empty() || !Store::Has(olderKey));
    if (*_isFirstLaunch)
        _hasDoneFirstLaunch._pValue(true);
    return *_isFirstLaunch;
}

} // namespace BrellowEngine
