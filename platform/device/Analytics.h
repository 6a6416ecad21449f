#pragma once

#include "platform/base/Json.h"

#include <optional>

// The analytics services. Nothing leaves the machine: each call is only recorded in the journal, under the name given
// with its service. Parameters, attributes and fields are JSON objects.
namespace Platform {

/// "analytics"
namespace UsageAnalytics {

void SetUserId(const std::string& id);
void SetUserProperty(const std::string& name, const std::string& value);
/// Takes texts, integers and floating numbers.
void RecordEvent(const std::string& name, const Json& parameters);

} // namespace UsageAnalytics

/// "attribution": which campaign brought a player, and what the player's ads earn.
namespace Attribution {

struct AdRevenue {
    std::string platform, currency;
    double revenue = 0;
    std::string unitName, network, adType;
};

void SetSocialAppId(const std::string& id);
void Initialise();
void RegisterForAdAttribution();
void SetGlobalProperty(const std::string& name, const std::string& value);
void RecordEvent(const std::string& name, const Json& attributes);
void RecordAdRevenue(const AdRevenue& revenue);
void SetUserId(const std::string& id);
void LimitSharing(bool isLimited);
void OptIn();
void StopTracking();

} // namespace Attribution

/// "game-metrics": how the game is played.
namespace GameMetrics {

enum class EAdAction { CLICKED, SHOW, FAILED_SHOW, REWARD_RECEIVED };
enum class EAdKind { REWARDED_VIDEO, INTERSTITIAL, BANNER, OFFERWALL };

void SetUserId(const std::string& id);
void Initialise();
void RecordDesign(const std::string& name, std::optional<float> value, const Json& fields = {});
void RecordProgression(const std::string& status, const std::vector<std::string>& ids, std::optional<int> score);
void RecordAd(EAdAction action, EAdKind kind, const std::string& network, const std::string& placement);

} // namespace GameMetrics

/// "platform-analytics": the platform's own.
namespace PlatformAnalytics {

inline bool InitialisesOnStart = false;

void Enable();
void ResumeInitialising();

} // namespace PlatformAnalytics
} // namespace Platform
