/*
 * Declares the reminders sent when the app closes, along with two static senders that work without
 * an instance and take their delay from the caller.
 */
#pragma once

#include "engine/boot/InitialisationObject.h"
#include "game/Prelude.h"

namespace Velmor {

/// Schedules the reminders to come back, whenever the app closes.
class ProjectPushNotifications : public InitialisationObject {
public:
    static void Describe(Type<ProjectPushNotifications>& type);

    static void SendResearchFoundNotification(TimeSpan delay);
    // Takes finished text, so callers localise the title and body first.
    static void SendNotification(const std::string& title, const std::string& body, TimeSpan delay);

    void OnAppClose();

private:
    void startInitialising() override;

    void SendMissYouNotification() const;
    void SendDiscoveredFishNotification() const;
    void SendMaxCashNotification() const;
    void SendAreYouFreeNotification() const;
    void SendParkRatingNotification() const;

    // Hours from closing to reminder; fractions count, so 0.5 is thirty minutes.
    double _missYouHrs = 0;
    double _discoveredHrs = 0;
    double _maxCashHrs = 0;
    double _areYouFreeHrs = 0;
    double _parkRatingHrs = 0;
};

} // namespace Velmor
