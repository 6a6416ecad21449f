/*
 * Schedules local notifications through the platform and ties them to the life of the app. A pause
 * sends the configured entries if the player has opted in; start, resume and app open cancel what
 * is scheduled. The static methods work through the single instance and log an error when there is
 * none. Every send goes through ChannelId, which registers the Android channel before the first
 * notification uses it. Settings are copied from the asset on first need and read from that copy
 * afterwards.
 */
#include "services/notifications/LocalPushNotificationsFacade.h"

#include "engine/lifecycle/app/AppOpenCloseEvents.h"
#include "engine/lifecycle/time/InternetTime.h"
#include "engine/ui/localisation/ProjectLocalisationFacade.h"
#include "platform/base/OrderedMap.h"
#include "platform/base/Random.h"
#include "platform/device/Notifications.h"
#include "tools/debug/menu/BrellowDebugMenuManager.h"

namespace BrellowEngine {
namespace {

using EImportance = LocalPushNotificationsFacade::EAndroidNotificationImportance;

// Has a row for each of the four importances. ChannelId looks them up with no fallback, so a new
// importance needs a row here.
const OrderedMap<EImportance, Notifications::EImportance> ANDROID_IMPORTANCE_LOOKUP{
    {EImportance::NULL_, Notifications::EImportance::NONE},
    {EImportance::LOW, Notifications::EImportance::LOW},
    {EImportance::DEFAULT, Notifications::EImportance::DEFAULT},
    {EImportance::HIGH, Notifications::EImportance::HIGH},
};

// An empty key is returned as it is and not looked up, so that FirstNonEmpty can still see that
// the text is absent.
std::string Localised(const std::string& text, bool isKey)
{
    return isKey && !text.empty() ? ProjectLocalisationFacade::GetLocalisedText(text) : text;
}

std::string FirstNonEmpty(const std::string& text, const std::string& fallback)
{
    return text.empty() ? fallback : text;
}

} // namespace

void LocalPushNotificationsFacade::AndroidSettings::Describe(Type<AndroidSettings>& type)
{
    type.Field("_channelID", &AndroidSettings::_channelID);
    type.Field("_channelName", &AndroidSettings::_channelName);
    type.Field("_channelDescription", &AndroidSettings::_channelDescription);
    type.Field("_channelImportance", &AndroidSettings::_channelImportance);
}

void LocalPushNotificationsFacade::IOSSettings::Describe(Type<IOSSettings>& type)
{
    type.Field("_authOptions", &IOSSettings::_authOptions);
    type.Field("_showInForeground", &IOSSettings::_showInForeground);
    type.Field("_foregroundOptions", &IOSSettings::_foregroundOptions);
    type.Field("_askPermissionOnSend", &IOSSettings::_askPermissionOnSend);
}

void LocalPushNotificationsFacade::NotificationContent::Describe(Type<NotificationContent>& type)
{
    type.Field("_title", &NotificationContent::_title);
    type.Field("_localiseTitle", &NotificationContent::_localiseTitle);
    type.Field("_body", &NotificationContent::_body);
    type.Field("_localiseBody", &NotificationContent::_localiseBody);
    type.Field("_smallIcon", &NotificationContent::_smallIcon);
    type.Field("_largeIcon", &NotificationContent::_largeIcon);
}

void LocalPushNotificationsFacade::NotificationParams::Describe(Type<NotificationParams>& type)
{
    // Brings in the entry's own title, body and icons, which it inherits. The fields below are
    // those that alternative content does not have.
    type.Base<NotificationContent>();
    type.Field("_delayHrs", &NotificationParams::_delayHrs);
    type.Field("_delayMins", &NotificationParams::_delayMins);
    type.Field("_delaySecs", &NotificationParams::_delaySecs);
    type.Field("_altContent", &NotificationParams::_altContent);
}

void LocalPushNotificationsFacade::Settings::Describe(Type<Settings>& type)
{
    type.Field("_androidSettings", &Settings::_androidSettings);
    type.Field("_iosSettings", &Settings::_iosSettings);
    type.Field("_appClosedNotifications", &Settings::_appClosedNotifications);
    type.Field("_testNotifications", &Settings::_testNotifications);
}

void LocalPushNotificationsFacade::Describe(Type<LocalPushNotificationsFacade>& type)
{
    type.Field("_settingsAsset", &LocalPushNotificationsFacade::_settingsAsset);
}

std::string LocalPushNotificationsFacade::NotificationContent::_pTitle() const
{
    return Localised(_title, _localiseTitle);
}

std::string LocalPushNotificationsFacade::NotificationContent::_pBody() const
{
    return Localised(_body, _localiseBody);
}

void LocalPushNotificationsFacade::Created()
{
    // A second component reports itself, asks to be destroyed and leaves before it subscribes, so
    // the first one stays in charge.
    if (_instance) {
        Log::Error("{}Singleton instance already exists", LOG_TAG);
        Destroy(this);
        return;
    }
    _instance = this;
    // A lost focus is a close too, though it is no pause.
    AppOpenCloseEvents::_pOnAppOpen.Add(this, &LocalPushNotificationsFacade::CancelNotifications);
}

// Each pause schedules the whole list anew. The cancel on resume keeps the lists of successive
// pauses from piling up.
void LocalPushNotificationsFacade::AppPaused(bool paused)
{
    if (!paused)
        return CancelNotifications();
    if (_pIsAppClosedNotificationsEnabled())
        for (const NotificationParams& entry : _pSettings()._appClosedNotifications)
            SendNotification(entry);
}

void LocalPushNotificationsFacade::OnStartInitialising()
{
    _initState = InitialisationState::INITIALISING;
    // Called for its effect of registering the channel. If an early pause has already done so,
    // this only returns the kept id.
    ChannelId();
    RegisterDebugPage();
    _initState = InitialisationState::FINISHED;
}

void LocalPushNotificationsFacade::RegisterDebugPage()
{
    const auto page = std::make_shared<BrellowDebugMenu>("NOTIFICATIONS");
    // The button shows the raw title, which is the key when the title is localised. The lambda
    // holds its own copy of the entry, so it does not depend on the settings list staying
    // unchanged.
    for (const NotificationParams& entry : _pSettings()._testNotifications)
        page->AddButton(entry._title, {this, [this, entry] { SendNotification(entry); }});
    BrellowDebugMenuManager::RegisterRootDebugMenu(page);
}

// The reference is writable, and changes to the lists show in later sends. Channel settings are
// read only until the channel is registered; later changes to them have no effect.
LocalPushNotificationsFacade::Settings& LocalPushNotificationsFacade::_pSettings()
{
    if (!_settings)
        _settings = _settingsAsset->_pData();
    return *_settings;
}

const std::string& LocalPushNotificationsFacade::ChannelId()
{
    if (!_channel) {
        const AndroidSettings& settings = _pSettings()._androidSettings;
        Notifications::RegisterChannel({settings._channelID, settings._channelName, settings._channelDescription,
                                        ANDROID_IMPORTANCE_LOOKUP.at(settings._channelImportance)});
        // Kept only after the registration has returned, so one that throws is tried again at the
        // next send.
        _channel = settings._channelID;
    }
    return *_channel;
}

bool LocalPushNotificationsFacade::CheckInstance(std::string_view operation)
{
    if (!_instance)
        Log::Error("{}{}: No instance", LOG_TAG, operation);
    return static_cast<bool>(_instance);
}

void LocalPushNotificationsFacade::SendNotification(const std::string& titleText, const std::string& bodyText,
                                                    TimeSpan delay, const std::string& smallIcon,
                                                    const std::string& largeIcon)
{
    if (CheckInstance("SendNotification")) {
        // The platform gets a point in time, not a delay: with the default delay that is one
        // second after the current time.
        Notifications::Send({titleText, bodyText, InternetTime::_pFallbackNow() + delay, smallIcon, largeIcon},
                            _instance->ChannelId());
    }
}

void LocalPushNotificationsFacade::SendNotification(const NotificationParams& notParams)
{
    // -1 stands for the entry's own content and the other values are places in the list. Two
    // alternatives give -1, 0 or 1; an empty list leaves only -1.
    const int pick = Random::Range(-1, static_cast<int>(notParams._altContent.size()));
    // Both sides are references to the base type, so neither the entry nor the alternative is
    // copied.
    const NotificationContent& content = pick >= 0 ? notParams._altContent[pick] : notParams;
    // Each part falls back by itself: an alternative with only a body keeps the entry's title and
    // icons. The delay comes from the entry whatever the pick.
    SendNotification(FirstNonEmpty(content._pTitle(), notParams._pTitle()),
                     FirstNonEmpty(content._pBody(), notParams._pBody()),
                     TimeSpan(notParams._delayHrs, notParams._delayMins, notParams._delaySecs),
                     FirstNonEmpty(content._pSmallIcon(), notParams._pSmallIcon()),
                     FirstNonEmpty(content._pLargeIcon(), notParams._pLargeIcon()));
}

// Makes no distinction by origin: notifications that game code scheduled through SendNotification
// are cancelled along with the app-closed ones.
void LocalPushNotificationsFacade::CancelNotifications()
{
    Notifications::CancelAll();
}

void LocalPushNotificationsFacade::RequestAuthorization(Callback<bool> onResult)
{
    // Answers at once and shows no prompt; the result only tells whether an instance exists.
    onResult(CheckInstance("RequestAuthorization"));
}

// Saves the choice and sends nothing now. The next pause is the first to act on it.
void LocalPushNotificationsFacade::EnableAppClosedNotifications()
{
    if (CheckInstance("EnableAppClosedNotifications"))
        _instance->_pIsAppClosedNotificationsEnabled(true);
}

} // namespace BrellowEngine
