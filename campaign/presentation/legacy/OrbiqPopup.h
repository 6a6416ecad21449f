#pragma once

#include "campaign/client/events/OrbiqEvents.h"
#include "campaign/presentation/popups/OrbiqPopups.h"
#include "platform/base/Curve.h"

namespace Platform {
class AnimationSet;
class Animator;
class Image;
} // namespace Platform

namespace VantrixOrbiqSDK {

using OnPopupClosed = Callback<>;

/// A legacy popup's layout for one orientation. Its hide clip ends in `OnHidden`, which the layout passes on to the
/// popup.
class OrbiqPopupView : public Component {
public:
    static void Describe(Type<OrbiqPopupView>& type);

    static const int ShowId;

    virtual void Show() { SetShown(true); }
    virtual void Hide() { SetShown(false); }
    virtual void OnHidden() { onHidden.Raise(); }

    Handle<Animator> viewAnimator;
    Listeners<> onHidden;

protected:
    void Created() override { SetShown(false); }

private:
    void SetShown(bool shown);
};

/// The base of the older popups, which share the stack with the others. It is enabled only while it shows.
class OrbiqPopup : public Component {
public:
    enum class Style { SLIDE_IN, SCALE_UP };
    static constexpr std::string_view AnimatorsFieldHeader = "[0] = Slide, [1] = Scale";

    static void Describe(Type<OrbiqPopup>& type);

    /// Of either set.
    static bool IsShowingOrbiqPopup() { return OrbiqPopups::IsAPopupActive(); }

    virtual void Show(OnPopupClosed onClosed);
    virtual void Hide();
    virtual void OnHidden();

protected:
    void Created() override;
    void Destroyed() override { OrbiqPopups::Remove(this); }
    void Tick() override;

    /// The events carry the class's name, and the ids of these campaigns, prizes or showcase items.
    template <class Records>
    void SendOpenEvent(const Records& records) const
    {
        OrbiqEvents::SendEvent(OrbiqEvent::OpenPopupContentEvent(ActualType().name).AddCampaignIdsParameter(records));
    }
    template <class Records>
    void SendCloseEvent(const Records& records) const
    {
        OrbiqEvents::SendEvent(OrbiqEvent::ClosePopupContentEvent(ActualType().name).AddCampaignIdsParameter(records));
    }

private:
    Style style = Style::SLIDE_IN;
    Handle<OrbiqPopupView> landscapeView, portraitView;
    Handle<Animator> landscapeAnimator, portraitAnimator;
    /// One set of clips for each style.
    std::vector<Handle<AnimationSet>> landscapeAnimators, portraitAnimators;

    OnPopupClosed _onClosed;
    Handle<OrbiqPopupView> _activeView;
};

/// A legacy popup that turns and colours a spinner by itself.
class OrbiqSpinnerPopup : public OrbiqPopup {
public:
    static void Describe(Type<OrbiqSpinnerPopup>& type);

protected:
    /// Once a frame.
    void AnimateSpinner(Handle<Image> spinner);

private:
    Gradient spinnerGradient;
    /// Degrees, and lengths of the gradient, in a second.
    float spinRate = 0;
    float colourChangeRate = 0;

    float _accumulatedSpin = 0;
    float _accumulatedSpinnerColour = 0;
};

} // namespace VantrixOrbiqSDK
