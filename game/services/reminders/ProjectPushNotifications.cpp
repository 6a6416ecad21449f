/*
 * Schedules local notifications that call the player back after a delay. Initialising subscribes
 * OnAppClose to the app's close event and asks for permission; each close then sends five
 * reminders, with delays taken from the stored hour fields. The research notice stands apart: it
 * is static and its caller supplies the delay. They all pass through SendNotification, which adds
 * the icons.
 */
#include "game/services/reminders/ProjectPushNotifications.h"

#include "engine/lifecycle/app/AppOpenCloseEvents.h"
#include "engine/ui/localisation/ProjectLocalisationFacade.h"
#include "services/notifications/LocalPushNotificationsFacade.h"

namespace Velmor {
namespace {

// These are keys into the localised texts, not the texts themselves, so a renamed key must be
// renamed in the localisation data too.
constexpr std::string_view NODE_RESEARCH_FOUND = "NOTIFICATION_RESEARCH_FOUND";
constexpr std::string_view NODE_SUB_SURFACED = "NOTIFICATION_SUB_SURFACED";
constexpr std::string_view NODE_TOLVEN = "NOTIFICATION_TOLVEN";
constexpr std::string_view NODE_MISS_YOU = "NOTIFICATION_MISS_YOU";
constexpr std::string_view NODE_DISCOVERED = "NOTIFICATION_DISCOVERED";
constexpr std::string_view NODE_MAX_CASH = "NOTIFICATION_MAX_CASH";
constexpr std::string_view NODE_HOLD_CASH = "NOTIFICATION_HOLD_CASH";
constexpr std::string_view NODE_FAV_FISH = "NOTIFICATION_FAV_FISH";
constexpr std::string_view NODE_ARE_YOU_FREE = "NOTIFICATION_ARE_YOU_FREE";
constexpr std::string_view NODE_PARK_RATING = "NOTIFICATION_PARK_RATING";
constexpr std::string_view NODE_INCREASE_PARK_RATING = "NOTIFICATION_INCREASE_PARK_RATING";

// A short name for the facade's lookup. It runs when a notification is scheduled, not when it is
// delivered, so the text keeps the language of that moment.
constexpr auto Localise = &ProjectLocalisationFacade::GetLocalisedText;

} // namespace

void ProjectPushNotifications::Describe(Type<ProjectPushNotifications>& type)
{
    type.Base<InitialisationObject>();
    // The delays are data, not code. A field left at 0 asks for a reminder with no delay.
    type.Field("_missYouHrs", &ProjectPushNotifications::_missYouHrs);
    type.Field("_discoveredHrs", &ProjectPushNotifications::_discoveredHrs);
    type.Field("_maxCashHrs", &ProjectPushNotifications::_maxCashHrs);
    type.Field("_areYouFreeHrs", &ProjectPushNotifications::_areYouFreeHrs);
    type.Field("_parkRatingHrs", &ProjectPushNotifications::_parkRatingHrs);
}

void ProjectPushNotifications::startInitialising()
{
    _currentState = InitialisationState::INITIALISING;
    AppOpenCloseEvents::_pOnAppClose.Add(this, &ProjectPushNotifications::OnAppClose);
    LocalPushNotificationsFacade::RequestAuthorization();
    LocalPushNotificationsFacade::EnableAppClosedNotifications();
    // Nothing waits for the player's answer to the permission request, so initialising finishes
    // within this one call.
    _currentState = InitialisationState::FINISHED;
}

void ProjectPushNotifications::OnAppClose()
{
    // The delays do not add up: each counts from the same close, so settings of 24 and 48 hours
    // put the second reminder a day after the first.
    SendMissYouNotification();
    SendDiscoveredFishNotification();
    SendMaxCashNotification();
    SendAreYouFreeNotification();
    SendParkRatingNotification();
}

void ProjectPushNotifications::SendNotification(const std::string& title, const std::string& body, TimeSpan delay)
{
    LocalPushNotificationsFacade::SendNotification(title, body, delay, "icon_small", "icon_large");
}

void ProjectPushNotifications::SendResearchFoundNotification(TimeSpan delay)
{
    // The emoji is joined on here, so the translations need not contain it.
    SendNotification(Localise(NODE_RESEARCH_FOUND) + " 🐟", Localise(NODE_SUB_SURFACED), delay);
}

void ProjectPushNotifications::SendMissYouNotification() const
{
    SendNotification(Localise(NODE_TOLVEN), Localise(NODE_MISS_YOU), TimeSpan::FromHours(_missYouHrs));
}

void ProjectPushNotifications::SendDiscoveredFishNotification() const
{
    // The title is only emoji and needs no lookup; the body is still localised.
    SendNotification("🐟 🐠 🐡 🐢 🦐 🦈 🦑", Localise(NODE_DISCOVERED), TimeSpan::FromHours(_discoveredHrs));
}

void ProjectPushNotifications::SendMaxCashNotification() const
{
    SendNotification(Localise(NODE_MAX_CASH) + " 🤑", Localise(NODE_HOLD_CASH), TimeSpan::FromHours(_maxCashHrs));
}

void ProjectPushNotifications::SendAreYouFreeNotification() const
{
    SendNotification(Localise(NODE_ARE_YOU_FREE), Localise(NODE_FAV_FISH) + " 🐟", TimeSpan::FromHours(_areYouFreeHrs));
}

void ProjectPushNotifications::SendParkRatingNotification() const
{
    SendNotification(Localise(NODE_PARK_RATING) + " 🌟", Localise(NODE_INCREASE_PARK_RATING) + " 🤑",
                     TimeSpan::FromHours(_parkRatingHrs));
}

} // namespace Velmor
