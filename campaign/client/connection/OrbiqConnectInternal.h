/*
 * Declares the concrete connection in three layers: public overrides that games call, protected
 * virtual `Internal` methods that take the same requests further, and private state. The layers
 * meet in `GetAPI`, which selects the simulation or one of two server APIs according to
 * `_environment`. Polling state is kept in maps keyed by user id, so users are polled
 * independently of each other. The API objects and the asset cache exist only after `Created` has
 * run on the connection that became the instance, while the config exists from construction.
 */
#pragma once

#include "campaign/client/api/OrbiqServerAPI.h"
#include "campaign/client/cache/OrbiqAssetCache.h"
#include "campaign/client/connection/OrbiqConnect.h"
#include "campaign/client/simulation/OrbiqLocalTestAPI.h"

namespace VantrixOrbiqSDK {

// Declaring the class is enough for the handle below. Code that calls the handler needs its full
// header, as OrbiqConnectInternal.cpp does.
class OrbiqInGameAdImpressionEventHandler;

/// The connection itself. It outlives scene loads, and owns the three API objects, the asset cache and the sender of
/// impressions.
class OrbiqConnectInternal : public OrbiqConnect {
public:
    using OnSendInGameImpressionEventsCompleted = Completion<UserId, ImpressionEventList>;

    /// A picture for generated test ads, and the colour around it.
    struct TestAdInfo {
        static void Describe(Type<TestAdInfo>& type);

        // The type is written with its namespace because the member has the same name and would
        // otherwise hide it inside this struct.
        Handle<Platform::Texture> Texture;
        Color BackgroundColor = Color::Clear;
    };

    /// Placeholders under a reserved domain, for content that names no server.
    struct ApiBaseUrls {
        static constexpr char Test[] = "https://staging.campaigns.example";
        static constexpr char Production[] = "https://campaigns.example";
    };

    static void Describe(Type<OrbiqConnectInternal>& type);

    OrbiqEnvironment environment() const override { return _environment; }
    // Nothing is rebuilt on a change, since all the API objects stand ready; the next `GetAPI`
    // call simply returns another one. After a switch from `Test` to `Production`, `networkActive`
    // speaks for the production API only, even if a test request is still running.
    void environment(OrbiqEnvironment value) override { _environment = value; }
    OrbiqPresentationOrientation orientation() const override { return _presentationOrientation; }
    void orientation(OrbiqPresentationOrientation value) override { _presentationOrientation = value; }
    // Returns a reference to the field, so its text changes when the language is set. Copy it to
    // keep the old value.
    const std::string& language() const override { return _language; }
    void language(const std::string& value) override;
    Handle<Sprite> defaultPrizeBox() const override { return _defaultPrizeBox; }

    /// Whether the current environment would now refuse a request as busy.
    bool networkActive() const { return GetAPI().SingleRequestOngoing(); }
    // Gives write access to the object that the server APIs share. A value written here directly
    // may not last: after `Config().Language = "de"`, the next `ApplySettings` puts `_language`
    // back, and it treats the game name and the country in the same way.
    OrbiqConnectConfig& Config() const { return *_config; }
    /// The simulation serves every environment but `Test` and `Production`.
    virtual IOrbiqAPI& GetAPI() const;
    virtual void SetCountryCodeOverride(const std::string& countryCodeOverride);
    /// Passes settings that were edited while the game runs on to the config and the API objects.
    void ApplySettings();

    // C++ takes a default argument from the static type of the call, not from the override that
    // runs. The defaults here must therefore match those in `OrbiqConnect`, or the same call would
    // act differently through a base handle.
    void RequestCampaignShowcase(OnRequestCampaignShowcaseCompleted onCompleted,
                                 const std::string& countryCodeOverride = "") override;
    void RequestCampaigns(const OptionalText& userID, OnRequestCampaignsCompleted onCompleted,
                          const std::string& countryCodeOverride = "") override;
    void RequestCampaign(const OptionalText& userID, OnRequestCampaignCompleted onCompleted,
                         const std::string& countryCodeOverride = "") override;
    void ClaimCampaignPrize(const OptionalText& userID, const CampaignPtr& campaign,
                            OnClaimCampaignCompleted onCompleted) override;
    void RequestCampaignHistory(const OptionalText& userID, OnRequestCampaignHistoryCompleted onCompleted) override;
    void RequestRedemptionEmail(const OptionalText& userID, const OptionalText& campaignID,
                                const std::string& emailAddress,
                                OnRequestRedemptionEmailCompleted onCompleted) override;
    void RequestQRCode(const OptionalText& userID, const RewardPtr& reward, bool generateCode,
                       OnRequestQRCodeCompleted onCompleted) override;
    void ClearRewards(const OptionalText& userID, OnClearRewardsCompleted onCompleted) override;
    void RequestNotifications(const OptionalText& userID, const NotificationTypeFilter& typeFilter,
                              OnRequestNotificationsCompleted onCompleted) override;
    void ClaimInGameRewards(const OptionalText& userID, const std::vector<std::string>& campaignIDs,
                            OnClaimInGameRewardsCompleted onCompleted) override;
    void RequestInGameAds(const OptionalText& userID, OrbiqInGameAdType adType,
                          const std::vector<std::string>& textureIDFilter,
                          OnRequestInGameAdsCompleted onCompleted) override;
    void RefreshRedemptions(const OptionalText& userID, OnRefreshRedemptionsCompleted onCompleted) override;
    void StartPollingNotifications(const OptionalText& userId, const NotificationTypeFilter& typeFilter,
                                   float intervalSeconds, StartPollingNotificationsFlags flags,
                                   OnNotificationsPolled onPolled, IsNotificationReported isKnown) override;
    void StopPollingNotifications(const OptionalText& userId) override;
    void ForgetPolledNotification(const std::string& userId, const std::string& notificationId) override;
    void RedeemPrizeCode(const RewardPtr& reward) override;
    void ClearCache() override;

    virtual void PushInGameAdLoadImpression(const OptionalText& userId, const ImpressionSource& source);
    virtual void PushInGameAdScreenTimeImpression(const OptionalText& userId, const ImpressionSource& source,
                                                  ScreenTime screenTime);
    virtual void SendInGameAdImpressionEvents(const OptionalText& userID,
                                              const ImpressionEventList& inGameAdImpressionEvents,
                                              OnSendInGameImpressionEventsCompleted onCompleted);
    virtual void WritePendingInGameAdImpressionEventsToDisk();

    // The same connection as `instance()`, but typed as this class, so that SDK code reaches the
    // internal methods without a cast. It is set in `Created`, and `OrbiqVideoCache` runs its
    // downloads on it, so a download needs a connection that has been set up.
    inline static Handle<OrbiqConnectInternal> baseInstance;

    // Empty until `Created` makes it, and it stays empty on a duplicate connection.
    std::unique_ptr<OrbiqAssetCache> assetCache;
    // Holds four blank entries, not one entry made from the number 4: an `int` does not convert to
    // `TestAdInfo`, so the braces select the constructor that takes a size.
    std::vector<TestAdInfo> TestAdInfos{4};
    // Has two writers: the settings, through the field registered in `Describe`, and
    // `SetCountryCodeOverride`. The later one wins, and `ApplySettings` copies whatever is here
    // into the config.
    std::string testCountryCode;

protected:
    // An override must call this one, or the connection is neither registered as the instance nor
    // set up, and `GetAPI` throws.
    void Created() override;
    void Started() override;

    // The pointers that this fills are private. A subclass that replaces it without calling it
    // must replace `GetAPI` as well, which would otherwise throw.
    virtual void InitApis();
    // Runs after `InitApis` and must change the existing config, because the APIs already hold it.
    virtual void InitConfig();
    /// Where a game would plug in its event frameworks.
    virtual void InitEventFrameworks() {}
    virtual void InitInGameAdImpressionEventHandler();

    // These counterparts of the public requests have no default arguments, so whoever calls them
    // directly must state the country. An empty string means the real one.
    virtual void InternalRequestCampaignShowcase(OnRequestCampaignShowcaseCompleted onCompleted,
                                                 const std::string& countryCodeOverride);
    virtual void InternalRequestCampaigns(const OptionalText& userID, OnRequestCampaignsCompleted onCompleted,
                                          const std::string& countryCodeOverride);
    virtual void InternalRequestCampaign(const OptionalText& userID, OnRequestCampaignCompleted onCompleted,
                                         const std::string& countryCodeOverride);
    virtual void InternalClaimCampaign(const OptionalText& userID, const CampaignPtr& campaign,
                                       OnClaimCampaignCompleted onCompleted);
    virtual void InternalRequestCampaignHistory(const OptionalText& userID,
                                                OnRequestCampaignHistoryCompleted onCompleted);
    virtual void InternalRequestRedemptionEmail(const OptionalText& userID, const OptionalText& campaignID,
                                                const std::string& emailAddress,
                                                OnRequestRedemptionEmailCompleted onCompleted);
    virtual void InternalRequestQRCode(const OptionalText& userID, const RewardPtr& reward, bool generateCode,
                                       OnRequestQRCodeCompleted onCompleted);
    virtual void InternalClearRewards(const OptionalText& userID, OnClearRewardsCompleted onCompleted);
    // Serves both one-off requests and polling, told apart by `type`. `isReported` tells which
    // notifications the listener has already had; `RequestNotifications` leaves it empty.
    virtual void InternalRequestNotifications(const OptionalText& userID, const NotificationTypeFilter& typeFilter,
                                              OrbiqAPIRequestType type, OnRequestNotificationsCompleted onCompleted,
                                              IsNotificationReported isReported);
    virtual void InternalClaimInGameRewards(const OptionalText& userID, const std::vector<std::string>& campaignIDs,
                                            OnClaimInGameRewardsCompleted onCompleted);
    virtual void InternalRequestInGameAds(const OptionalText& userID, OrbiqInGameAdType adType,
                                          const std::vector<std::string>& textureIDFilter,
                                          OnRequestInGameAdsCompleted onCompleted);
    virtual void InternalRefreshRedemptions(const OptionalText& userID, OnRefreshRedemptionsCompleted onCompleted);
    virtual void InternalSendInGameAdImpressionEvents(const OptionalText& userID, const ImpressionEventList& events,
                                                      OnSendInGameImpressionEventsCompleted onCompleted);
    // Takes plain text and not the reward, so the check for a missing reward has to be made by the
    // caller, as `RedeemPrizeCode` does.
    virtual void InternalRedeemPrizeCode(const std::string& url, const std::string& code);

    static float LimitPollingIntervalSeconds(float pollingIntervalSeconds, float pollingIntervalSecondsMin);
    virtual void ResetPreviouslyPolledNotifications(const std::string& userId);
    // The arguments are taken by value because a routine can go on after the call that created it
    // has returned, when references to the caller's strings would dangle.
    virtual Routine HandlePollingNotifications(std::string userId, NotificationTypeFilter typeFilter,
                                               float intervalSeconds);
    // The parameters are those of `OnRequestNotificationsCompleted`, so this can serve as the
    // completion of a notification request. The list is optional because a request may end without
    // one.
    virtual void InternalOnNotificationsPolled(const OptionalText& userId,
                                               const std::optional<NotificationList>& notifications,
                                               OrbiqConnectResponseCode responseCode, const std::string& message);
    /// Takes out those that were seen before, and remembers the ids of this reply only: what the server no longer
    /// announces is forgotten, so the memory is never more than one reply.
    virtual void UpdatePolledNotifications(const std::string& userId, NotificationList& notifications);
    // Returns a reference, so that ids can be added to or removed from the set in place. Assigning
    // the result to a plain `std::set` variable would change only a copy.
    virtual std::set<std::string>& GetOrCreatePreviouslyPolledNotificationIds(const std::string& userId);
    /// Whether polling has reported it to the user's listener, asked when a reply is read: polling may have stopped by
    /// then, and this connection may be gone.
    IsNotificationReported ReportedTo(const std::string& userId);

private:
    // The simulation is the default, so a connection that was never configured contacts neither
    // campaign server.
    OrbiqEnvironment _environment = OrbiqEnvironment::LocalTest;
    OrbiqPresentationOrientation _presentationOrientation = OrbiqPresentationOrientation::Landscape;
    std::string _gameName;
    // Both URLs are read once, when `InitApis` builds the server APIs. Content that sets its own
    // must do so before `Created` runs.
    std::string _baseUrlTest = ApiBaseUrls::Test;
    std::string _baseUrlProduction = ApiBaseUrls::Production;
    // Unlike the URLs, the two keys can change while the game runs: `ApplySettings` hands each one
    // to its own API object.
    std::string _campaignKeyTest;
    std::string _campaignKeyProduction;
    Handle<Sprite> _defaultPrizeBox;
    std::string _language = "en";
    // Read only in `InitConfig`, so switching it off later does not remove an id that has already
    // been stored in the config.
    bool _requestAdvertisingId = true;

    // Created with the connection and not in `Created`, so the language and country setters can
    // write to it at any time. Ownership is shared with the server APIs and with the pending
    // advertising id callback, which may outlive the connection.
    std::shared_ptr<OrbiqConnectConfig> _config = std::make_shared<OrbiqConnectConfig>();
    std::shared_ptr<OrbiqServerAPI> _testApi;
    std::shared_ptr<OrbiqServerAPI> _productionApi;
    // Made last of the three, and `GetAPI` relies on that: it tests this pointer alone to learn
    // whether setup is done.
    std::shared_ptr<OrbiqLocalTestAPI> _localTestApi;
    Handle<OrbiqInGameAdImpressionEventHandler> _inGameAdImpressionEventHandler;
    /// What a busy `RequestCampaigns` answers with: the last list, whoever asked for it.
    std::optional<CampaignList> _currentCampaigns;

    // There is one routine for each user id, so a second entry for the same user is impossible.
    // The three maps below use the same key, and what they hold for a user belongs to that user's
    // polling.
    std::map<std::string, Routine> _pollNotificationsRoutinesByUserId;
    std::map<std::string, OnNotificationsPolled> _pollNotificationsCallbacksByUserId;
    /// What each listener knows of, if it says.
    std::map<std::string, IsNotificationReported> _knownNotificationsByUserId;
    // Holds the ids from the user's latest reply only. If one reply lists a and b and the next
    // lists b and c, only c is new, and the set becomes b and c. If a is announced again later, it
    // counts as new.
    std::map<std::string, std::set<std::string>> _previouslyPolledNotificationIdsByUserId;
};

} // namespace VantrixOrbiqSDK
