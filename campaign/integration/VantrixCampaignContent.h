#pragma once

#include "campaign/integration/Prelude.h"
#include "campaign/presentation/media/CachedTexture.h"
#include "engine/ui/widgets/ProjectButton.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"

namespace Velmor {

/// The campaign tab of the ride's panel: the goal, the promoted campaign's picture, and the ways to the prizes.
class VantrixCampaignContent : public Component {
public:
    static void Describe(Type<VantrixCampaignContent>& type);

    /// Found even while it is hidden.
    static Handle<VantrixCampaignContent> _pInstance();
    static void UpdateCurrentProgress(float current, float target);

    void OnCampaignPromotionFlowComplete();
    void RefreshCurrentGoal();
    void ShowLoadingSpinner(bool isShow);
    void OnGoalClaimPressed();
    void OnHistoryPressed();
    Vec3 _pClaimBtnPosition() const { return _claimBtn ? _claimBtn->_pPosition() : Math::Zero; }

private:
    void Tick() override;

    void SetLogo();
    void ShowLogo(const OptionalText& cookie, Handle<Texture> texture);

    inline static Handle<VantrixCampaignContent> _instance;

    Handle<Label> _currentName;
    Handle<Label> _currentDesc;
    Handle<Label> _currentProgress;
    Handle<Image> _logo;
    Handle<Slider> _progressBar;
    Handle<ProjectButton> _claimBtn;
    Handle<SceneObject> _loadingSpinner;
    CachedTexture _logoTexture;
};

} // namespace Velmor
