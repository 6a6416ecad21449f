/*
 * Checks who the user is taken to be, what consent was given, how sign in is resumed, and what is
 * asked of an Android phone. The tests set the device description or define Java methods as the
 * source of answers, then compare what the facades return with what they put into the store. Club
 * is a sign in service whose answer the test holds back, so that the time between request and
 * result can be examined.
 */
#include "engine/lifecycle/device/AndroidUtils.h"
#include "engine/lifecycle/user/SignInService.h"
#include "engine/lifecycle/user/UserTrackingFacade.h"
#include "platform/base/Files.h"
#include "platform/base/Text.h"
#include "platform/device/Device.h"
#include "platform/device/Java.h"
#include "platform/storage/Store.h"
#include "tests/engine/lifecycle/AppRun.h"

using namespace BrellowEngine;

namespace {

using Tracking = UserTrackingFacade;

TEST_F(AppTest, TheUserIdIsTheDevicesUntilTheGameSetsOne)
{
    // Static, so the handler needs no capture and cannot refer to a local that has gone out of
    // scope.
    static int changes = 0;
    Device::Description().uniqueId = "device";
    EXPECT_EQ(Tracking::_pUserID(), "device");
    // The first answer is kept, so a device id that changes later does not turn the player into
    // someone else.
    Device::Description().uniqueId = "another";
    EXPECT_EQ(Tracking::_pUserID(), "device");
    EXPECT_EQ(Store::GetInt("UTF_UIDT"), 3);

    Tracking::_OnUserIDChanged.Add([] { ++changes; });
    // The first id replaces that of the device and raises the event. The repeated one changes
    // nothing, and the empty one is refused with a log line, so the count is 1 and player stays.
    for (const char* id : {"player", "player", ""})
        Tracking::_pUserID(id);
    EXPECT_EQ(Tracking::_pUserID(), "player");
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(log.Count("User ID type already set: DEVICE_UID"), 1);
    EXPECT_EQ(log.Count("Null or empty user ID"), 1);
}

TEST_F(AppTest, WithoutADeviceIdTheUserGetsAGuid)
{
    Device::Description().uniqueId.clear();
    // A GUID is 36 characters long: 32 hexadecimal digits and 4 hyphens. It is stored at once, so
    // that later reads return the same one.
    EXPECT_EQ(Tracking::_pUserID().size(), 36u);
    EXPECT_EQ(Store::GetString("UTF_UIDC"), Tracking::_pUserID());
    EXPECT_EQ(Store::GetInt("UTF_UIDT"), 2);
    EXPECT_EQ(log.Count("Unable to get device unique ID"), 1);
}

TEST_F(AppTest, ConsentIsStoredAndReportedWhenItChanges)
{
    static int changes = 0;
    Tracking::_OnUserConsentStateChanged.Add([] { ++changes; });
    // No answer yet is kept apart from a refusal, which is why the result is an optional and not a
    // plain bool.
    EXPECT_EQ(UserConsentStateExtensions::ToBool(Tracking::_pUserConsent()), std::nullopt);
    Tracking::SetUserConsentDenied();
    Tracking::SetUserConsentDenied();
    EXPECT_TRUE(Tracking::_pIsUserConsentDenied());
    EXPECT_EQ(Store::GetInt("UTF_UCS"), 2);
    EXPECT_EQ(changes, 1);
}

// Answers from its own fields instead of a network. Initialising reports back at once, while a
// sign in stays open until the test calls the stored callback.
struct Club : SignInService {
    std::string _pServiceName() const override { return "Dive Club"; }
    std::string _pServiceShortName() const override { return "DC"; }
    int _pFeatures() const override { return SIGN_OUT; }
    bool _pIsSignedIn() const override { return isSignedIn; }
    std::string _pUserId() const override { return "1"; }
    std::string _pUserName() const override { return "Ada"; }
    void GetUserImage(Callback<Handle<Texture>> onResult) override { onResult(nullptr); }
    void _Initialize(Callback<> onResult) override { onResult(); }
    void _SignIn(bool, Callback<> onResult) override { answer = onResult; }
    void _SignOut() override { isSignedIn = false; }

    bool isSignedIn = false;
    Callback<> answer;
};

TEST_F(AppTest, APlayerWhoWasSignedInIsSignedInAgain)
{
    {
        // A first service that is already signed in when initialised leaves a mark in the save
        // data. The next one finds it and signs in by itself.
        Club earlier;
        earlier.isSignedIn = true;
        earlier.Initialize({});
        SaveDataFacade::Save();
    }

    Club club;
    int results = 0;
    club.Initialize([&] { ++results; });
    // Initialize does not report yet: it waits for the sign in that it started, whose callback is
    // now in answer.
    EXPECT_TRUE(club._pIsBusy());
    EXPECT_EQ(results, 0);

    // Set before the answer, so that the service already counts as signed in when the callback
    // runs.
    club.isSignedIn = true;
    club.answer();
    // Signing in twice is logged as unexpected but still calls back, so a waiting caller is not
    // left hanging. That makes 2 results, one from Initialize and one from here.
    club.SignIn(false, [&] { ++results; });
    EXPECT_EQ(results, 2);
    EXPECT_TRUE(log.Has("[SignInService( DC)] SignIn: Unexpected sign in state:SIGNED_IN"));

    ASSERT_TRUE(club._pCanSignOut());
    club.SignOut();
    SaveDataFacade::Save();
    EXPECT_FALSE(SaveDataFacade::HasKey("SIGNED_IN_DC"));
}

TEST_F(AppTest, PermissionsAreAskedOfThePhone)
{
    // With no Java method defined yet, notifications count as enabled.
    EXPECT_TRUE(AndroidUtils::AreNotificationsEnabled());
    JavaClasses::DefineMethod("android.support.v4.content.ContextCompat", "checkSelfPermission(Object,String)",
                              [](const JavaObject&, const JavaArguments& arguments) {
                                  // Android reports a granted permission as 0 and a denied one as
                                  // -1.
                                  return std::get<std::string>(arguments[1]) == "VIBRATE" ? 0 : -1;
                              });
    EXPECT_TRUE(AndroidUtils::IsPermissionGranted("VIBRATE"));
    EXPECT_FALSE(AndroidUtils::IsPermissionGranted("CAMERA"));

    AndroidUtils::RequestPermissions(std::vector<std::string>{"CAMERA", "MIC"}, 7);
    // The log names the first permission and gives the number of the rest through the total.
    EXPECT_TRUE(log.Has("Calling requestPermissions with 2 perms (CAMERA, ...), and request ID 7"));
}

TEST_F(AppTest, TheDeviceIdentifierFallsBackFromSourceToSource)
{
    // The last source depends on the machine that runs the test: the address of its wireless card
    // without colons, or a fixed text when that file cannot be read.
    const auto wifi = Files::TryRead("/sys/class/net/wlan0/address");
    const std::string last = wifi ? Text::Replace(Text::Trim(*wifi), ":", "") : std::string(32, '0');
    // The flag decides which failure moves on to the secure id. With the old behaviour an empty
    // answer does so and an exception goes straight to the last source; without it the two are the
    // other way round.
    const std::tuple<const char*, bool, std::string> cases[] = {{"phone", true, "phone"},
                                                                {"", true, "secure"},
                                                                {"", false, last},
                                                                {nullptr, false, "secure"},
                                                                {nullptr, true, last}};
    Device::Description().uniqueId = "secure";
    for (const auto& [answer, oldBehaviour, source] : cases) {
        JavaClasses::DefineMethod("android.telephony.TelephonyManager", "getDeviceId()",
                                  [answer](const JavaObject&, const JavaArguments&) -> JavaValue {
                                      if (!answer)
                                          throw JavaException("java.lang.SecurityException");
                                      return std::string(answer);
                                  });
        EXPECT_EQ(AndroidUtils::GetDeviceUniqueIdentifier_ReadPhoneState(oldBehaviour),
                  AndroidUtils::GetMd5Hash(source));
    }
    // The cases above hash both sides with the same function, so a known MD5 result is needed to
    // check the hash itself.
    EXPECT_EQ(AndroidUtils::GetMd5Hash("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

} // namespace
