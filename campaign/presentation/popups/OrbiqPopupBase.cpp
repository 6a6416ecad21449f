/*
 * Runs a popup from show to hide. `BeginShow` puts it on the `OrbiqPopups` stack and activates the
 * view for the current orientation; that view then fills itself, animates, and reports back
 * through `OnShown` and `OnHidden`. `Hide` only asks the active view to leave, and the real
 * clean-up waits for `OnHidden`. `_activeView` is set only in between, and the sorting order calls
 * depend on it.
 */
#include "campaign/presentation/popups/OrbiqPopupBase.h"

#include "campaign/client/LogUtils.h"

namespace VantrixOrbiqSDK {

using Step = OrbiqPopupBaseLogFlags;

void OrbiqPopupBase::Describe(Type<OrbiqPopupBase>& type)
{
    type.Field("_landscapeView", &OrbiqPopupBase::_landscapeView);
    type.Field("_portraitView", &OrbiqPopupBase::_portraitView);
    type.Field("LogFlags", &OrbiqPopupBase::LogFlags);
    type.Method("Hide", &OrbiqPopupBase::Hide);
}

void OrbiqPopupBase::Created()
{
    // Both layouts start inactive, so neither is seen until `BeginShow` turns one on.
    SetActive(_landscapeView, false);
    SetActive(_portraitView, false);
}

void OrbiqPopupBase::Destroyed()
{
    OrbiqPopups::Remove(this);
}

void OrbiqPopupBase::Tick()
{
    if (OrbiqPopups::TakeBackKeyPress(this))
        Hide();
}

Handle<OrbiqPopupViewBase> OrbiqPopupBase::GetView() const
{
    return ByOrientation(_landscapeView, _portraitView);
}

Handle<OrbiqPopupViewBase> OrbiqPopupBase::BeginShow(Callback<> onHidden)
{
    Log(Step::Show);
    const Handle<OrbiqPopupViewBase> view = GetView();
    OrbiqPopups::Push(this);
    _onHidden = std::move(onHidden);
    // The orientation may have changed under an open popup, and nothing else would take its other view away.
    if (_activeView != view)
        SetActive(_activeView, false);
    _activeView = view;
    SetActive(view, true);
    return view;
}

void OrbiqPopupBase::Hide()
{
    Log(Step::Hide);
    // Without an active view there is nothing to hide, so `OnHidden` does not follow and the
    // callback is not run.
    if (_activeView)
        _activeView->Hide();
}

void OrbiqPopupBase::OnShown()
{
    Log(Step::OnShown);
}

void OrbiqPopupBase::OnHidden()
{
    Log(Step::OnHidden);
    OrbiqPopups::Remove(this);
    SetActive(std::exchange(_activeView, {}), false);
    // The callback comes last, when the popup is off the stack and `_activeView` is empty. It may
    // therefore show this same popup again without the lines above undoing the new show.
    _onHidden.Take()();
}

int OrbiqPopupBase::GetSortingOrder() const
{
    if (_activeView)
        return _activeView->GetSortingOrder();
    Log::Warning(Name() + " doesn't have an active view. Cannot get sorting order.");
    return OrbiqPopupConstants::NoSortingOrder;
}

void OrbiqPopupBase::SetSortingOrder(int sortingOrder)
{
    if (_activeView)
        _activeView->SetSortingOrder(sortingOrder);
    else
        Log::Warning(Name() + " doesn't have an active view. Cannot set sorting order.");
}

void OrbiqPopupBase::Log(Step step) const
{
    LogUtils::ConditionalLog(LogFlags, step, LogColor, LogTag(), EnumName(step));
}

} // namespace VantrixOrbiqSDK
