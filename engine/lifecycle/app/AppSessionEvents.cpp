#include "engine/lifecycle/app/AppSessionEvents.h"

#include "engine/lifecycle/ObjectText.h"
#include "engine/lifecycle/app/AppOpenCloseEvents.h"
#include "platform/content/Resources.h"

namespace BrellowEngine {

void AppSessionEvents::Describe(Type<AppSessionEvents>& type)
{
    type.Field("_appClosedLengthMaxSecs", &AppSessionEvents::_appClosedLengthMaxSecs);
}

void AppSessionEvents::EnsureInstance()
{
    if (_instance)
        return;

    const Handle<SceneObject> asset = Resources::Load<SceneObject>(RESOURCE_NAME);
    if (!asset) {
        SceneObject::Create(std::string(RESOURCE_NAME))->AddComponent<AppSessionEvents>();
        return;
    }

    const Handle<SceneObject> copy = Instantiate(asset);
    if (!copy) {
        Log::Error("[AppSessionEvents] EnsureInstance: Failed to instantiate asset: {}", TextOf(asset));
        return;
    }
    copy->SetName(std::string(RESOURCE_NAME));
    copy->SetActive(true);
}

bool AppSessionEvents::_pHasAlreadyBegunNewSession()
{
    return AppOpenCloseEvents::_pHasHandledAppOpen() && _instance && _instance->_isNewSession._pValue();
}

bool AppSessionEvents::_pHasAlreadyResumedOldSession()
{
    return AppOpenCloseEvents::_pHasHandledAppOpen() && _instance && !_instance->_isNewSession._pValue();
}

float AppSessionEvents::_pSessionLength()
{
    return _instance ? _instance->_currSessionLength._pValue() + _instance->UnstoredLength() : 0;
}

float AppSessionEvents::_pAllSessionsLength()
{
    return _instance ? _instance->_prevSessionsLength._pValue() + _pSessionLength() : 0;
}

float AppSessionEvents::_pEndSessionLength()
{
    return _instance ? _instance->_currSessionLength._pValue() : 0;
}

void AppSessionEvents::Created()
{
    if (_instance) {
        Log::Error("[AppSessionEvents] Singleton instance already exists");
        Destroy(this);
        return;
    }
    _instance = this;
    Owner().KeepAcrossScenes();
    AppOpenCloseEvents::_pOnAppOpen.Add(this, &AppSessionEvents::OnAppOpen);
    AppOpenCloseEvents::_pOnAppClose.Add(this, &AppSessionEvents::OnAppClose);
}

void AppSessionEvents::Started()
{
    if (_instance == this && !_hasHandledAnOpen && AppOpenCloseEvents::_pHasHandledAppOpen())
        OnAppOpen();
}

void AppSessionEvents::OnAppOpen()
{
    _isClosed = false;
    if (AppOpenCloseEvents::_pClosedForPopup())
        return;

    _hasHandledAnOpen = true;
    // A glance away while the game holds the stored close time back is a short absence all the same.
    const std::optional<TimeSpan> closedTimeSpan = AppOpenCloseEvents::_pLastAbsence();
    if (!closedTimeSpan) {
        BeginSession();
    } else if (closedTimeSpan->TotalSeconds() > _appClosedLengthMaxSecs) {
        _pOnEndSession.Raise();
        BeginSession();
    } else {
        ResumeSession();
    }
}

void AppSessionEvents::OnAppClose()
{
    _carriedLength = UnstoredLength();
    _isClosed = true;
    if (!AppOpenCloseEvents::_pClosedForPopup())
        _currSessionLength._pValue(_currSessionLength._pValue() + std::exchange(_carriedLength, 0));
}

void AppSessionEvents::BeginSession()
{
    _isNewSession._pValue(true);
    _prevSessionsLength._pValue(_prevSessionsLength._pValue() + _currSessionLength._pValue());
    _currSessionLength._pValue(0);
    _pOnBeginSession.Raise();
}

void AppSessionEvents::ResumeSession()
{
    _isNewSession._pValue(false);
    _pOnResumeSession.Raise();
}

float AppSessionEvents::UnstoredLength() const
{
    return _carriedLength + (_isClosed ? 0 : AppOpenCloseEvents::_pOpenPeriodLength());
}

} // namespace BrellowEngine
