/*
 * Shows the current goal, its progress and the promoted campaign's logo, and passes the button
 * presses on to `OrbiqCampaignManager`. The manager pushes texts and progress into the tab, while
 * the claim button follows the manager's flag in `Tick`. When the promotion flow completes, the
 * spinner goes, the goal is refreshed and the logo is requested.
 */
#include "campaign/integration/VantrixCampaignContent.h"

#include "campaign/integration/OrbiqCampaignManager.h"
#include "campaign/integration/OrbiqDataShunt.h"
#include "game/ui/screens/WidgetShowing.h"
#include "game/ui/screens/WidgetText.h"
#include "platform/scene/Scenes.h"

namespace Velmor {

using Content = VantrixCampaignContent;

void Content::Describe(Type<Content>& type)
{
    type.Field("_currentName", &Content::_currentName);
    type.Field("_currentDesc", &Content::_currentDesc);
    type.Field("_currentProgress", &Content::_currentProgress);
    type.Field("_logo", &Content::_logo);
    type.Field("_progressBar", &Content::_progressBar);
    type.Field("_claimBtn", &Content::_claimBtn);
    type.Field("_loadingSpinner", &Content::_loadingSpinner);
    type.Method("OnGoalClaimPressed", &Content::OnGoalClaimPressed);
    type.Method("OnHistoryPressed", &Content::OnHistoryPressed);
}

Handle<Content> Content::_pInstance()
{
    // The handle is kept once found; while there is no tab, each call searches the scenes again.
    if (!_instance)
        _instance = Scenes::FindComponent<Content>(EInactive::INCLUDE);
    return _instance;
}

void Content::Tick()
{
    // Compares first, so the button is written to only when its state differs from the goal's.
    if (_claimBtn && _claimBtn->_pInteractable() != OrbiqCampaignManager::_pIsGoalComplete())
        _claimBtn->_pInteractable(OrbiqCampaignManager::_pIsGoalComplete());
}

void Content::UpdateCurrentProgress(float current, float target)
{
    const Handle<Content> panel = _pInstance();
    if (!panel)
        return;
    Widgets::SetProgress(panel->_progressBar, current, target);
    // Shown as whole numbers, such as "45/50".
    Widgets::SetText(panel->_currentProgress, fmt::format("{0}/{1}", Math::ToInt(current), Math::ToInt(target)));
}

void Content::RefreshCurrentGoal()
{
    const Handle<CampaignGoal> goal = OrbiqCampaignManager::GetCurrentGoal();
    if (!goal)
        return;
    Widgets::SetText(_currentName, goal->GetName());
    Widgets::SetText(_currentDesc, goal->GetDescription());
    // Off for the moment; if the goal is complete, the next `Tick` turns it on again.
    if (_claimBtn)
        _claimBtn->_pInteractable(false);
}

void Content::ShowLoadingSpinner(bool isShow)
{
    Widgets::Show(_loadingSpinner, isShow);
}

void Content::OnCampaignPromotionFlowComplete()
{
    ShowLoadingSpinner(false);
    RefreshCurrentGoal();
    SetLogo();
}

void Content::SetLogo()
{
    const std::optional<CampaignList>& promoted = OrbiqDataShunt::PromotedCampaigns;
    // Without a promoted campaign the logo already shown stays.
    if (!promoted || promoted->empty())
        return;
    promoted->front()->GetTexture("", TextureReceiver(this, &Content::ShowLogo));
}

void Content::ShowLogo(const OptionalText&, Handle<Texture> texture)
{
    // The image gets the new texture before `_logoTexture` gives up the old one, so that it is not
    // left showing a texture no longer held here.
    if (_logo)
        _logo->SetTexture(texture);
    _logoTexture.Reset(texture);
}

void Content::OnGoalClaimPressed()
{
    OrbiqCampaignManager::OnGoalClaimed();
}

void Content::OnHistoryPressed()
{
    OrbiqCampaignManager::OnShowHistory();
}

} // namespace Velmor
