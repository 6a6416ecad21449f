/*
 * Plays a popup view in and out by raising or lowering one flag on an animator, and tells the
 * proxy when each movement is over. The style set is a lookup from style to clips and flag name;
 * the animator component asks it for both. `Configure` has to come before `Show` or `Hide`, since
 * without a proxy the end of a movement is reported to nobody.
 */
#include "campaign/presentation/popups/OrbiqPopupViewAnimator.h"

namespace VantrixOrbiqSDK {

void OrbiqPopupViewAnimationStyleSet::StyleConfig::Describe(Type<StyleConfig>& type)
{
    type.Field("Style", &OrbiqPopupViewAnimationStyleSet::StyleConfig::Style);
    type.Field("AnimationController", &OrbiqPopupViewAnimationStyleSet::StyleConfig::AnimationController);
    type.Field("AnimationParameter", &OrbiqPopupViewAnimationStyleSet::StyleConfig::AnimationParameter);
}

void OrbiqPopupViewAnimationStyleSet::Describe(Type<OrbiqPopupViewAnimationStyleSet>& type)
{
    type.Field("_styleConfigs", &OrbiqPopupViewAnimationStyleSet::_styleConfigs);
}

auto OrbiqPopupViewAnimationStyleSet::GetStyleConfig(OrbiqPopupViewAnimationStyle style) const -> const StyleConfig*
{
    // The first entry wins if a style is listed twice.
    const auto found = std::ranges::find(_styleConfigs, style, &StyleConfig::Style);
    if (found != _styleConfigs.end())
        return &*found;
    Log::Warning("Style {0} not found.", EnumName(style));
    // The pointer given on success points into `_styleConfigs`, so it holds only while that vector
    // is unchanged.
    return nullptr;
}

Handle<AnimationSet> OrbiqPopupViewAnimationStyleSet::GetAnimationController(OrbiqPopupViewAnimationStyle style) const
{
    const StyleConfig* config = GetStyleConfig(style);
    return config ? config->AnimationController : nullptr;
}

OptionalText OrbiqPopupViewAnimationStyleSet::GetAnimationParameter(OrbiqPopupViewAnimationStyle style) const
{
    const StyleConfig* config = GetStyleConfig(style);
    // The explicit `OptionalText` gives the conditional one type, since a string and
    // `std::nullopt` share none.
    return config ? OptionalText(config->AnimationParameter) : std::nullopt;
}

void OrbiqPopupViewAnimator::StyleConfig::Describe(Type<StyleConfig>& type)
{
    type.Field("StyleSet", &OrbiqPopupViewAnimator::StyleConfig::StyleSet);
    type.Field("Style", &OrbiqPopupViewAnimator::StyleConfig::Style);
}

void OrbiqPopupViewAnimator::Describe(Type<OrbiqPopupViewAnimator>& type)
{
    type.Field("_styleConfig", &OrbiqPopupViewAnimator::_styleConfig);
    // `SetShown` reports nothing itself, so with clips in place these two calls are the only way
    // the proxy learns that a movement has ended.
    type.Method("Anim_OnShown", &OrbiqPopupViewAnimator::Anim_OnShown);
    type.Method("Anim_OnHidden", &OrbiqPopupViewAnimator::Anim_OnHidden);
}

void OrbiqPopupViewAnimator::Created()
{
    _animator = GetComponent<Animator>();
    // Needs `_animator`, so it comes after the lookup.
    UpdateAnimationController();
}

void OrbiqPopupViewAnimator::Configure(Handle<IOrbiqPopupViewAnimatorProxy> viewAnimatorProxy)
{
    _popupViewAnimatorProxy = viewAnimatorProxy;
}

void OrbiqPopupViewAnimator::Show()
{
    // With no animator or no clips, the end is reported within this very call, so the caller must
    // be ready for `OnShown` before `Show` returns.
    if (IsAnimatorReady())
        SetShown(true);
    else
        Anim_OnShown();
}

void OrbiqPopupViewAnimator::Hide()
{
    if (IsAnimatorReady())
        SetShown(false);
    else
        Anim_OnHidden();
}

void OrbiqPopupViewAnimator::SetShown(bool shown)
{
    _animator->SetBool(Hash::OfName(GetAnimationParameterName().value_or("")), shown);
}

void OrbiqPopupViewAnimator::UpdateAnimationController()
{
    const auto& [styleSet, style] = _styleConfig;
    // Without a style set the animator's clips are taken away, which makes `IsAnimatorReady` false
    // and later shows and hides immediate.
    if (_animator)
        _animator->SetAnimations(styleSet ? styleSet->GetAnimationController(style) : nullptr);
}

void OrbiqPopupViewAnimator::Anim_OnShown()
{
    if (_popupViewAnimatorProxy)
        _popupViewAnimatorProxy->OnShown();
}

void OrbiqPopupViewAnimator::Anim_OnHidden()
{
    if (_popupViewAnimatorProxy)
        _popupViewAnimatorProxy->OnHidden();
}

bool OrbiqPopupViewAnimator::IsAnimatorReady() const
{
    return _animator && _animator->Animations();
}

OptionalText OrbiqPopupViewAnimator::GetAnimationParameterName() const
{
    const auto& [styleSet, style] = _styleConfig;
    return styleSet ? styleSet->GetAnimationParameter(style) : std::nullopt;
}

} // namespace VantrixOrbiqSDK
