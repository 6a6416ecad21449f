#pragma once

#include "platform/base/Callback.h"

/// What the player sees in place of an ad: a card over the whole window that counts down. As a real ad does, it pauses
/// the application, so the main loop steps the card instead of the game. On a virtual clock it ends by itself.
namespace Platform::AdCard {

inline constexpr double Seconds = 5;

struct Showing {
    bool offersReward = false;
    /// What happens to it on a virtual clock.
    bool skipsUnattended = false;
    /// Hears whether the card was watched to its end, once the application has resumed.
    Callback<bool> onEnd;
};

/// The card opens at the end of the frame.
void Request(Showing showing);
/// Requested or open.
bool IsBusy();
bool IsOpen();

/// One frame of the open card: reads the touches, counts down and draws.
void Step(double realSeconds);

/// The frame's work.
void OpenRequested();

} // namespace Platform::AdCard
