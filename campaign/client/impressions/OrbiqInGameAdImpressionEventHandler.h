#pragma once

#include "campaign/client/Enumerations.h"
#include "campaign/client/impressions/OrbiqInGameAdImpressionEventCache.h"

#include <set>

namespace VantrixOrbiqSDK {

/// Collects the trackers' impressions, sends them to the server in batches until it accepts them, and pings the
/// creatives' tracking URLs. The connection keeps one on its own object.
class OrbiqInGameAdImpressionEventHandler : public Component {
public:
    /// Real time.
    static constexpr float SendEventsIntervalSeconds = 30;
    /// A device that many players have used holds the events of each, and sent at once they would crowd each other out
    /// of their time. A round sends the player in play's first, then those of the others in turn, this many at most
    /// with those still in flight; the rest wait for a later round.
    static constexpr size_t MostSendsInFlight = 4;
    /// Whose screen-time pings are remembered: the latest, and beyond them those whose events still wait for the
    /// server. A game loads its ads anew with each park.
    static constexpr size_t RememberedSessions = 16;

    /// Pings the tracking URLs every time.
    void PushInGameAdLoadImpression(const OptionalText& userId, const ImpressionSource& source);
    /// Its tracking URLs are pinged with the next batch, once in each ad session.
    void PushInGameAdScreenTimeImpression(const OptionalText& userId, const ImpressionSource& source,
                                          ScreenTime screenTime);
    void WritePendingAdImpressionEventsToDisk();

private:
    void Started() override;
    void Destroyed() override;

    /// Read from the file on first use, which an early impression may bring forward.
    OrbiqInGameAdImpressionEventCache& Cache();
    Routine SendingLoop();
    void SendPendingEvents();
    /// Whose events this round sends, with room for them in flight.
    std::vector<std::string> UsersToSend();
    void PostBackImpressions(const ImpressionEventList& events);
    /// Makes room by forgetting the oldest session that has no pending event.
    std::set<std::string>& PostedBackImpressionUrls(const std::string& sessionId);
    bool IsPending(const std::string& sessionId) const;
    void OnSendEventsCompleted(const OptionalText& userId, const ImpressionEventList& events,
                               OrbiqConnectResponseCode responseCode, const std::string& message);

    /// Those of the latest sessions, in the order in which they were first pinged.
    OrderedMap<std::string, std::set<std::string>> _postedBackImpressionUrlsBySessionId;
    std::optional<OrbiqInGameAdImpressionEventCache> _cache;
    /// Those whose send has no reply yet.
    std::set<std::string> _sendingUserIds;
    /// Those sent since the others' turn last began, so that each has its turn however the map changes.
    std::set<std::string> _sentThisTurn;
};

} // namespace VantrixOrbiqSDK
