/*
 * Defines the vocabulary that the facade and the ad systems share: ad types, states and results,
 * the placement definition and the revenue event. The helper structs hold the rules for reading
 * those values, so callers need not compare enum values themselves. The tests on results rely on
 * the numeric order of EAdResult.
 */
#pragma once

#include "engine/core/Prelude.h"

#include <optional>

namespace BrellowEngine {

// Only declared, because the header that defines it includes this one.
class IAdSystem;

enum class EAdType { NULL_, INTERSTITIAL, BANNER, REWARD_VIDEO, OFFERWALL };
enum class EAdState { NOT_READY, PREPARING, READY, SHOW_REQUESTED, SHOWING };

// The sign carries the meaning: above zero is OK, below zero is an error, and zero is no result. A
// new value has to keep to its side.
enum class EAdResult {
    NULL_ = 0,
    OK_BLOCKED = 1,
    OK_SKIPPED = 2,
    OK_COMPLETED = 3,
    OK_CLICKED = 4,
    ERROR_UNKNOWN = -1,
    ERROR_NO_AD = -2,
    ERROR_STATE = -3,
    ERROR_NOT_INITIALIZED = -4,
    ERROR_PLACEMENT_ID = -5,
    ERROR_NO_INTERNET = -6,
};

constexpr auto EnumValues(EAdResult)
{
    using enum EAdResult;
    // Runs in ascending order, from -6 to 4, unlike the declaration. A new result must be added
    // here by hand.
    return std::array{
        ERROR_NO_INTERNET, ERROR_PLACEMENT_ID, ERROR_NOT_INITIALIZED, ERROR_STATE, ERROR_NO_AD, ERROR_UNKNOWN, NULL_,
        OK_BLOCKED,        OK_SKIPPED,         OK_COMPLETED,          OK_CLICKED};
}

using DAdResultCallback = Callback<EAdResult>;

struct AdResult {
    static constexpr bool IsOk(EAdResult result) { return result > EAdResult::NULL_; }
    static constexpr bool IsError(EAdResult result) { return result < EAdResult::NULL_; }
    // OK_BLOCKED (1) is OK without an ad having been shown, so the shown results start at 2.
    static constexpr bool WasAdShown(EAdResult result) { return result > EAdResult::OK_BLOCKED; }
    static constexpr bool WasAdBlocked(EAdResult result) { return result == EAdResult::OK_BLOCKED; }
    static constexpr bool WasAdClicked(EAdResult result) { return result == EAdResult::OK_CLICKED; }
    static constexpr bool ShouldReward(EAdResult result, bool shouldRewardAdNotReady)
    {
        // A skipped ad earns nothing. ERROR_NO_AD earns the reward only if the caller asks for it;
        // no other error does.
        return result == EAdResult::OK_COMPLETED || (result == EAdResult::ERROR_NO_AD && shouldRewardAdNotReady);
    }
};

struct AdState {
    static constexpr std::array AD_STATES{EAdState::NOT_READY, EAdState::PREPARING, EAdState::READY,
                                          EAdState::SHOW_REQUESTED, EAdState::SHOWING};

    static constexpr bool IsReady(EAdState state) { return state == EAdState::READY; }
};

struct AdType {
    // Leaves out NULL_, which stands for no type.
    static constexpr std::array AD_TYPES{EAdType::INTERSTITIAL, EAdType::BANNER, EAdType::REWARD_VIDEO,
                                         EAdType::OFFERWALL};

    static constexpr bool IsFullscreen(EAdType type)
    {
        // Decides which ads exclude each other and are subject to the time-out. BANNER and NULL_
        // are not.
        return type == EAdType::INTERSTITIAL || type == EAdType::REWARD_VIDEO || type == EAdType::OFFERWALL;
    }
};

/// A named slot in the game where ads of one type are shown.
struct AdPlacementDefinition {
    static void Describe(Type<AdPlacementDefinition>& type);

    std::string ToString() const;

    std::string _placementID;
    EAdType _adType = EAdType::NULL_;
    bool _prepareOnInit = false;
    /// Serves the placement whatever the main systems are. Only code sets it.
    Handle<IAdSystem> _pPreferredAdSystem;
};

/// What a network says about a paid impression. What it leaves out is absent.
struct AdRevenueExtraData {
    std::optional<std::string> _instanceId, _instanceName, _impressionId, _adUnitId, _adUnitName, _adNetwork;
    EAdType _adType = EAdType::NULL_;
};

// Both carry the ad platform, the currency, the value and the rest.
using AdRevenueEvent = Event<const std::string&, const std::string&, std::optional<double>, const AdRevenueExtraData&>;
using DOnAdRevenue = Callback<const std::string&, const std::string&, std::optional<double>, const AdRevenueExtraData&>;

} // namespace BrellowEngine
