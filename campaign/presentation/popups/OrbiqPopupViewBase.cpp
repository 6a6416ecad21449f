/*
 * Carries out one view's part of a show and a hide. A show runs `BeginShow`, then the filling of
 * the content, then `AnimateShow`; a hide runs `Hide` and ends in `OnHidden`, which releases the
 * content and tells the popup. With an animator the endings arrive through its proxy calls, and
 * without one they happen at once.
 */
#include "campaign/presentation/popups/OrbiqPopupViewBase.h"

#include "campaign/client/LogUtils.h"
#include "campaign/presentation/Presentation.h"
#include "campaign/presentation/widgets/OrbiqButton.h"
#include "platform/ui/Canvas.h"

namespace VantrixOrbiqSDK {

using Step = OrbiqPopupViewBaseLogFlags;

void OrbiqPopupViewBase::Describe(Type<OrbiqPopupViewBase>& type)
{
    type.Field("_closeButton", &OrbiqPopupViewBase::_closeButton);
    type.Field("LogFlags", &OrbiqPopupViewBase::LogFlags);
}

void OrbiqPopupViewBase::Created()
{
    _canvas = GetComponent<Canvas>();
    if (_canvas)
        _defaultSortingOrder = _canvas->SortingOrder();
    else
        Log::Warning(Name() + " doesn't have a Canvas. Sorting order overrides will not work.");
    _animator = GetComponent<OrbiqPopupViewAnimator>();
    SetupButton(_closeButton, {this, &OrbiqPopupViewBase::OnCloseButtonClick});
}

void OrbiqPopupViewBase::BeginShow(Handle<IOrbiqPopupViewProxy> popupViewProxy, int sortingOrderOverride)
{
    Log(Step::Show);
    _popupViewProxy = popupViewProxy;
    // The marker is the smallest int, so 0 is a real override. A view shown at 50 goes back to its
    // default order at the next show without an override.
    const bool isOverridden = sortingOrderOverride != OrbiqPopupConstants::NoSortingOrderOverride;
    SetSortingOrder(isOverridden ? sortingOrderOverride : _defaultSortingOrder);
}

void OrbiqPopupViewBase::AnimateShow()
{
    if (!_animator)
        return OnShown();
    _animator->Configure(this);
    _animator->Show();
}

void OrbiqPopupViewBase::Hide()
{
    Log(Step::Hide);
    if (_animator)
        _animator->Hide();
    else
        OnHidden();
}

void OrbiqPopupViewBase::OnShown()
{
    Log(Step::OnShown);
    if (_popupViewProxy)
        _popupViewProxy->OnShown();
}

void OrbiqPopupViewBase::OnHidden()
{
    Log(Step::OnHidden);
    // The content is released before the popup hears of the end. The popup then runs its callback,
    // which may show this view again, and a release after that would empty the new content.
    ReleaseView(GetContent());
    if (_popupViewProxy)
        _popupViewProxy->OnHidden();
}

void OrbiqPopupViewBase::OnCloseButtonClick()
{
    // Goes by way of the popup and not straight to this view's `Hide`, so a close click takes the
    // same path as the back key.
    if (_popupViewProxy)
        _popupViewProxy->Hide();
}

int OrbiqPopupViewBase::GetSortingOrder() const
{
    if (_canvas)
        return _canvas->SortingOrder();
    Log::Warning(Name() + " is missing Canvas. Cannot get sorting order.");
    return OrbiqPopupConstants::NoSortingOrder;
}

void OrbiqPopupViewBase::SetSortingOrder(int sortingOrder)
{
    if (_canvas)
        _canvas->SetSortingOrder(sortingOrder);
    else
        Log::Warning(Name() + " is missing Canvas. Cannot set sorting order.");
}

std::string OrbiqPopupViewBase::LogTag() const
{
    return ActualType().name + " (" + Name() + ")";
}

void OrbiqPopupViewBase::Log(Step step) const
{
    LogUtils::ConditionalLog(LogFlags, step, LogColor, LogTag(), EnumName(step));
}

} // namespace VantrixOrbiqSDK
