/*
 * Static entry points that pass campaign calls on to components on the same scene object as the
 * one registered controller. Each call looks its target up afresh through FindFor, and logs an
 * error when the target is not there.
 */
#include "campaign/integration/GameSceneOrbiqController.h"

#include "campaign/integration/OrbiqBridge.h"
#include "campaign/integration/OrbiqPrizeClaimer.h"

namespace Velmor {

using Controller = GameSceneOrbiqController;

// The first controller becomes the instance; a later one logs an error and destroys itself, so the
// calls keep going to the first.
void Controller::Created()
{
    if (!_pInstance) {
        _pInstance = this;
        return;
    }
    Log::Error("{}Awake: Instance already exists: {}", LOG_TAG, _pInstance->Name());
    Destroy(this);
}

template <class Target>
Handle<Target> Controller::FindFor(std::string_view operation)
{
    const Handle<Target> target = _pInstance ? _pInstance->GetComponent<Target>() : nullptr;
    if (!target)
        Log::Error("{}{}: No {} instance", LOG_TAG, operation, TypeOf<Target>().name);
    return target;
}

void Controller::HandleCampaignHistoryFlow()
{
    if (const auto bridge = FindFor<OrbiqBridge>("HandleCampaignHistoryFlow"))
        bridge->HandleCampaignHistoryFlow();
}

void Controller::HandleCampaignShowcaseFlow()
{
    if (const auto bridge = FindFor<OrbiqBridge>("HandleCampaignShowcaseFlow"))
        bridge->HandleCampaignShowcaseFlow();
}

// Without a bridge the callback must still run, or a caller that waits for it to go on would never
// continue.
void Controller::HandleCampaignPromotionFlow(Callback<> onComplete)
{
    if (const auto bridge = FindFor<OrbiqBridge>("HandleCampaignPromotionFlow"))
        bridge->HandleCampaignPromotionFlow(std::move(onComplete));
    else
        onComplete();
}

void Controller::HandlePrizeClaimFlow()
{
    if (const auto claimer = FindFor<OrbiqPrizeClaimer>("HandlePrizeClaimFlow"))
        claimer->HandleClaimFlow();
}

void Controller::TriggerNotificationPolling()
{
    if (const auto bridge = FindFor<OrbiqBridge>("TriggerNotificationPolling"))
        bridge->TriggerNotificationPolling();
}

void Controller::StopNotificationPolling()
{
    if (const auto bridge = FindFor<OrbiqBridge>("StopNotificationPolling"))
        bridge->StopNotificationPolling();
}

} // namespace Velmor
