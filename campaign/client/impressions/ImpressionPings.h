#pragma once

#include "campaign/client/Prelude.h"

/// The GETs of the creatives' tracking URLs, for the whole game. They wait in a bounded queue and go a few at a time,
/// so that however many an ad server asks for, the sockets and file handles that the saves, the log and the caches need
/// stay free. A ping's reply is of no interest, and a failed ping is not sent again.
///
/// The URLs given in one call are a batch: once all of them have ended, those that failed or were never sent are
/// logged in one line.
namespace VantrixOrbiqSDK::ImpressionPings {

/// At once, for the whole game. A tracker answers within a second; one that keeps its answer back holds only these.
inline constexpr int MostInFlight = 4;
/// A batch that comes when so many wait is not sent beyond them.
inline constexpr size_t MostWaiting = 2000;
/// The addresses of those waiting together, in bytes, which a long address counts for what it holds.
inline constexpr size_t MostWaitingBytes = size_t{1} << 20;
/// A tracker leads on to one or two more, to count the impression elsewhere too.
inline constexpr int MostRedirects = 5;

void Send(std::vector<std::string> urls);

} // namespace VantrixOrbiqSDK::ImpressionPings
