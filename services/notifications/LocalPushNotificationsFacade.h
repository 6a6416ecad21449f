#pragma once

#include "engine/boot/InitialisationProxy.h"
#include "engine/core/values/SerializableWrapper.h"
#include "engine/lifecycle/prefs/PlayerPrefsValue.h"

namespace BrellowEngine {

class LocalPushNotificationsSettings;

/// Schedules the notifications that the device shows while the app is closed, and cancels them when it opens.
class LocalPushNotificationsFacade : public Component, public InitialisationProxy::ITarget {
public:
    enum class EAndroidNotificationImportance { NULL_ = 0, LOW = 2, DEFAULT = 3, HIGH = 4 };
    enum EIOSNotificationOption { NONE = 0, BADGE = 1, SOUND = 2, ALERT = 4 };

    struct AndroidSettings {
        static void Describe(Type<AndroidSettings>& type);

        std::string _channelID, _channelName, _channelDescription;
        EAndroidNotificationImportance _channelImportance = EAndroidNotificationImportance::DEFAULT;
    };

    /// For the other mobile platform; unused on this one.
    struct IOSSettings {
        static void Describe(Type<IOSSettings>& type);

        int _authOptions = BADGE | ALERT;
        bool _showInForeground = true;
        int _foregroundOptions = SOUND | ALERT;
        bool _askPermissionOnSend = false;
    };

    struct NotificationContent {
        static void Describe(Type<NotificationContent>& type);

        std::string _pTitle() const;
        std::string _pBody() const;
        const std::string& _pSmallIcon() const { return _smallIcon; }
        const std::string& _pLargeIcon() const { return _largeIcon; }

        std::string _title;
        bool _localiseTitle = false;
        std::string _body;
        bool _localiseBody = false;
        std::string _smallIcon, _largeIcon;
    };

    struct NotificationParams : NotificationContent {
        static void Describe(Type<NotificationParams>& type);

        int _delayHrs = 0, _delayMins = 0, _delaySecs = 0;
        /// Each is as likely as the entry's own content, from which it takes what it leaves empty.
        std::vector<NotificationContent> _altContent;
    };

    struct Settings {
        static void Describe(Type<Settings>& type);

        AndroidSettings _androidSettings;
        IOSSettings _iosSettings;
        /// Sent at every pause, once the player has opted in.
        std::vector<NotificationParams> _appClosedNotifications;
        /// Offered on the debug page.
        std::vector<NotificationParams> _testNotifications;
    };

    static constexpr std::string_view LOG_TAG = "[LocalPushNotificationsFacade] ";
    static constexpr TimeSpan DEFAULT_DELAY{TimeSpan::TicksPerSecond};

    static void Describe(Type<LocalPushNotificationsFacade>& type);

    static void SendNotification(const std::string& titleText, const std::string& bodyText,
                                 TimeSpan delay = DEFAULT_DELAY, const std::string& smallIcon = {},
                                 const std::string& largeIcon = {});
    static void SendNotification(const std::string& titleText, const std::string& bodyText,
                                 const std::string& smallIcon, const std::string& largeIcon)
    {
        SendNotification(titleText, bodyText, DEFAULT_DELAY, smallIcon, largeIcon);
    }
    static void RequestAuthorization(Callback<bool> onResult = {});
    static void EnableAppClosedNotifications();

    void SendNotification(const NotificationParams& notParams);
    void CancelNotifications();

    bool _pIsAppClosedNotificationsEnabled() const { return _isAppClosedNotificationsEnabled._pValue(); }
    void _pIsAppClosedNotificationsEnabled(bool isEnabled) { _isAppClosedNotificationsEnabled._pValue(isEnabled); }
    /// Its own copy.
    Settings& _pSettings();

    void OnStartInitialising() override;

private:
    void Created() override;
    void Started() override { CancelNotifications(); }
    void AppPaused(bool paused) override;

    static bool CheckInstance(std::string_view operation);
    /// Registers the channel on first need, since the app may be paused before the start-up job has run.
    const std::string& ChannelId();
    void RegisterDebugPage();

    inline static Handle<LocalPushNotificationsFacade> _instance;

    Handle<LocalPushNotificationsSettings> _settingsAsset;

    std::optional<Settings> _settings;
    std::optional<std::string> _channel;
    PlayerPrefsValue<bool> _isAppClosedNotificationsEnabled{"LPNF_ACNE", PlayerPrefsUtils::GetBool,
                                                            PlayerPrefsUtils::SetBool, false};
};

class LocalPushNotificationsSettings : public SerializableWrapper<LocalPushNotificationsFacade::Settings> {};

} // namespace BrellowEngine
