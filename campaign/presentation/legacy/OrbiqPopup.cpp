/*
 * Runs the life of a legacy popup. Show picks the layout and clips for the current orientation,
 * enables the component and pushes it on the shared stack. Hide only clears the layout's show
 * flag; the popup counts as closed when OnHidden arrives, which switches the layout off, reports
 * the closing and leaves the stack. OrbiqSpinnerPopup adds a spinner that a derived popup has to
 * advance itself.
 */
#include "campaign/presentation/legacy/OrbiqPopup.h"

#include "campaign/presentation/Presentation.h"
#include "platform/animation/AnimationSet.h"
#include "platform/animation/Animator.h"
#include "platform/base/Hash.h"
#include "platform/ui/Image.h"

namespace VantrixOrbiqSDK {

// Hashed once, so that SetShown passes a number instead of a name. The animator's parameter has to
// be called "show" to match.
const int OrbiqPopupView::ShowId = Hash::OfName("show");

void OrbiqPopupView::Describe(Type<OrbiqPopupView>& type)
{
    type.Field("viewAnimator", &OrbiqPopupView::viewAnimator);
    type.Field("onHidden", &OrbiqPopupView::onHidden);
    type.Method("OnHidden", &OrbiqPopupView::OnHidden);
}

void OrbiqPopupView::SetShown(bool shown)
{
    if (viewAnimator)
        viewAnimator->SetBool(ShowId, shown);
}

void OrbiqPopup::Describe(Type<OrbiqPopup>& type)
{
    type.Field("style", &OrbiqPopup::style);
    type.Field("landscapeView", &OrbiqPopup::landscapeView);
    type.Field("landscapeAnimator", &OrbiqPopup::landscapeAnimator);
    type.Field("landscapeAnimators", &OrbiqPopup::landscapeAnimators);
    type.Field("portraitView", &OrbiqPopup::portraitView);
    type.Field("portraitAnimator", &OrbiqPopup::portraitAnimator);
    type.Field("portraitAnimators", &OrbiqPopup::portraitAnimators);
    type.Method("Hide", &OrbiqPopup::Hide);
    type.Method("OnHidden", &OrbiqPopup::OnHidden);
}

void OrbiqPopup::Created()
{
    SetActive(landscapeView, false);
    SetActive(portraitView, false);
    SetEnabled(false);
}

void OrbiqPopup::Show(OnPopupClosed onClosed)
{
    _onClosed = std::move(onClosed);
    // Kept in a field because the device may be turned while the popup is open: Hide and OnHidden
    // still act on the layout that was shown.
    _activeView = ByOrientation(landscapeView, portraitView);
    // The style is the index: SLIDE_IN is 0 and takes the first set, SCALE_UP is 1 and takes the
    // second. A list too short for the style makes at() throw.
    const Handle<AnimationSet> clips =
        ByOrientation(landscapeAnimators, portraitAnimators).at(static_cast<size_t>(style));
    // The clips go in before the layout is switched on, so that its first animation already has
    // the chosen style.
    ByOrientation(landscapeAnimator, portraitAnimator)->SetAnimations(clips);
    SetActive(_activeView, true);
    _activeView->Show();
    SetEnabled(true);
    OrbiqPopups::Push(this);
}

void OrbiqPopup::Hide()
{
    if (_activeView)
        _activeView->Hide();
}

void OrbiqPopup::OnHidden()
{
    SetActive(_activeView, false);
    Guarded(_onClosed.Take());
    SetEnabled(false);
    OrbiqPopups::Remove(this);
}

void OrbiqPopup::Tick()
{
    // Goes through the virtual Hide, so that the back key also runs the closing steps of a derived
    // popup.
    if (OrbiqPopups::TakeBackKeyPress(this))
        Hide();
}

void OrbiqSpinnerPopup::Describe(Type<OrbiqSpinnerPopup>& type)
{
    type.Base<OrbiqPopup>();
    type.Field("spinnerGradient", &OrbiqSpinnerPopup::spinnerGradient);
    type.Field("spinRate", &OrbiqSpinnerPopup::spinRate);
    type.Field("colourChangeRate", &OrbiqSpinnerPopup::colourChangeRate);
}

void OrbiqSpinnerPopup::AnimateSpinner(Handle<Image> spinner)
{
    // Rate times frame time keeps the speed independent of the frame rate: at a spinRate of 90,
    // two frames of half a second add 45 degrees each.
    _accumulatedSpin += spinRate * Clock::DeltaTime();
    _accumulatedSpinnerColour += colourChangeRate * Clock::DeltaTime();
    spinner->Owner().SetLocalRotation(Math::Euler(0, 0, -_accumulatedSpin));
    // PingPong runs up to 1 and back down, so the colour returns along the gradient without a
    // jump: a total of 1.25 reads it at 0.75.
    spinner->SetColor(spinnerGradient.Evaluate(Math::PingPong(_accumulatedSpinnerColour, 1)));
}

} // namespace VantrixOrbiqSDK
