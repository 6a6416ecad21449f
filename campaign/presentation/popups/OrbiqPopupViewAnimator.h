#pragma once

#include "campaign/client/Arguments.h"
#include "campaign/client/Prelude.h"
#include "platform/animation/Animator.h"

namespace VantrixOrbiqSDK {

enum class OrbiqPopupViewAnimationStyle { Slide, Scale };

/// The clips that play each style's show and hide.
class OrbiqPopupViewAnimationStyleSet : public Asset {
public:
    struct StyleConfig {
        static void Describe(Type<StyleConfig>& type);

        OrbiqPopupViewAnimationStyle Style = OrbiqPopupViewAnimationStyle::Slide;
        Handle<AnimationSet> AnimationController;
        /// The flag that is up while the view is to show.
        std::string AnimationParameter = "Show";
    };

    static void Describe(Type<OrbiqPopupViewAnimationStyleSet>& type);

    /// These warn, and give none, for a style that the set lacks.
    const StyleConfig* GetStyleConfig(OrbiqPopupViewAnimationStyle style) const;
    Handle<AnimationSet> GetAnimationController(OrbiqPopupViewAnimationStyle style) const;
    OptionalText GetAnimationParameter(OrbiqPopupViewAnimationStyle style) const;

private:
    std::vector<StyleConfig> _styleConfigs;
};

class IOrbiqPopupViewAnimatorProxy {
public:
    virtual void OnShown() = 0;
    virtual void OnHidden() = 0;

protected:
    ~IOrbiqPopupViewAnimatorProxy() = default;
};

/// Brings a view in and out with the animator beside it. Without clips, either is over at once.
class OrbiqPopupViewAnimator : public Component {
public:
    struct StyleConfig {
        static void Describe(Type<StyleConfig>& type);

        Handle<OrbiqPopupViewAnimationStyleSet> StyleSet;
        OrbiqPopupViewAnimationStyle Style = OrbiqPopupViewAnimationStyle::Slide;
    };

    static void Describe(Type<OrbiqPopupViewAnimator>& type);

    virtual void Configure(Handle<IOrbiqPopupViewAnimatorProxy> viewAnimatorProxy);
    virtual void Show();
    virtual void Hide();
    /// Takes the style's clips anew, after its settings were edited.
    virtual void UpdateAnimationController();

    /// For the events at the ends of the clips.
    virtual void Anim_OnShown();
    virtual void Anim_OnHidden();

protected:
    void Created() override;
    virtual bool IsAnimatorReady() const;
    virtual OptionalText GetAnimationParameterName() const;

private:
    void SetShown(bool shown);

    StyleConfig _styleConfig;
    Handle<Animator> _animator;
    Handle<IOrbiqPopupViewAnimatorProxy> _popupViewAnimatorProxy;
};

} // namespace VantrixOrbiqSDK
