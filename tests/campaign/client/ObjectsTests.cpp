/*
 * Drives the client's scene helpers and event reporting through a running test world and compares
 * what comes out with literal expectations. Scenes are loaded from inline text or borrowed from
 * the fixture's connection, then the helpers act on the objects found there. Work that finishes
 * later, such as preparing a video or asking Java for an id, is followed by stepping the world
 * before the result is read. Event tests listen through a framework registered with OrbiqEvents.
 */
#include "campaign/client/PresentationHooks.h"
#include "campaign/client/connection/NativeAdvertisingId.h"
#include "campaign/client/events/OrbiqEvents.h"
#include "campaign/client/objects/GameObjectUtils.h"
#include "campaign/client/objects/OrbiqArrayPool.h"
#include "campaign/client/objects/OrbiqGameObjectPool.h"
#include "campaign/client/objects/RichTextUtils.h"
#include "campaign/client/objects/SceneUtils.h"
#include "campaign/client/objects/ScrollRectUtils.h"
#include "campaign/client/objects/VideoUtils.h"
#include "platform/device/Java.h"
#include "platform/ui/Button.h"
#include "tests/campaign/client/ClientWorld.h"

namespace VantrixOrbiqSDK {
namespace {

using namespace testing;

using Objects = ClientTest;

// Keeps each event as text in arrival order, so one matcher can check content, order and number of
// events together.
struct Recorder : IOrbiqEventFramework {
    void SendEvent(const OrbiqEvent& e) override { texts.push_back(e.ToString()); }

    std::vector<std::string> texts;
};

// The scene starts the pool with two objects. With the longest free going first, releasing the
// first puts it behind the second, and the failed request below moves the second behind it again.
TEST_F(Objects, PoolsHandOutTheLongestFreeAndGrow)
{
    LoadScene(R"(
- name: Row
  Button:
- name: List
  OrbiqGameObjectPool: {_template: Row, _inUseParent: Shown, _initialCapacity: 2}
  children: [{name: Shown}]
)");
    const auto pool = Find<OrbiqGameObjectPool>();
    // A lent object is found under the _inUseParent, which is why the path runs through Shown.
    const auto first = pool->GetObjectComponent<Button>();
    EXPECT_EQ(GameObjectUtils::GetGameObjectPath(&first->Owner(), ">"), "List>Shown>Row(Clone)");
    pool->ReleaseObjectComponent(first);
    EXPECT_FALSE(first->Owner().IsActive());

    // A request for a component the object lacks logs an error and yields null, and the object
    // must not stay lent. Otherwise the three requests below would leave four children under Shown
    // instead of three, the third being the one the pool had to grow by.
    EXPECT_FALSE(pool->GetObjectComponent<VideoPlayer>());
    EXPECT_THAT(log.Errors(), ElementsAre("Object does not have component VideoPlayer."));
    EXPECT_TRUE(pool->GetObject() == &first->Owner());
    pool->GetObject();
    pool->GetObject();
    EXPECT_EQ(pool->Owner().Find("Shown")->ChildCount(), 3);

    // The second argument is the array length, so index 2 is the last valid one.
    OrbiqArrayPool<int> arrays(0, 3);
    const auto array = arrays.GetArray();
    array->at(2) = 7;
    arrays.ReleaseArray(array);
    // A returned array is handed out again with its old contents, here the 7, so a borrower can't
    // count on zeros.
    EXPECT_THAT(*arrays.GetArray(), ElementsAre(0, 0, 7));
    // The first array is still lent at this point, so the pool has to supply another.
    EXPECT_NE(arrays.GetArray(), array);
    EXPECT_THROW(OrbiqArrayPool<int>(1, 0), ArgumentError);
}

TEST_F(Objects, WidgetsAreDrivenFromCode)
{
    LoadScene(R"(
- name: Form
  Box: {size: [500, 500]}
  Button:
  TextField:
  ScrollView:
  children: [{name: Content, Box: {size: [500, 2000]}}]
)");
    const auto button = Find<Button>();
    // The null entry comes first to show that it is skipped and the button after it is still
    // switched.
    const Handle<SceneObject> form[] = {nullptr, &button->Owner()};
    int clicks = 0;
    button->OnClick.Add([&] { ++clicks; });
    // A press on the inactive button must do nothing. The passes run inactive then active, so the
    // total is 0 + 1 = 1 click, and the form is left active for the checks that follow.
    for (const bool active : {false, true}) {
        GameObjectUtils::SetGameObjectsActive(form, active);
        GameObjectUtils::SimulateButtonPress(form[1]);
    }
    EXPECT_EQ(clicks, 1);

    RichTextUtils::SetTextAndResetField(Find<TextField>(), "a@b.c");
    EXPECT_EQ(Find<TextField>()->Text(), "a@b.c");
    // The content is 2000 high in a view of 500, which leaves a real distance to scroll. The reset
    // puts the vertical position at 1.
    ScrollRectUtils::ResetPosition(Find<ScrollView>());
    EXPECT_FLOAT_EQ(Find<ScrollView>()->NormalizedPosition().y, 1);

    // Scene names are matched by case: Test1 is found, test1 is not.
    EXPECT_TRUE(SceneUtils::AreScenesInBuild({"Test2", "Test1"}));
    EXPECT_FALSE(SceneUtils::AreScenesInBuild({"test1"}));
}

TEST_F(Objects, AVideosSoundIsSwitchedOffAndOn)
{
    const auto player = GameObjectUtils::EnsureComponent<VideoPlayer>(&connection->Owner());
    player->url = ContentPack::Resolve("campaign/parcel.mp4")->string();
    player->Prepare();
    // Preparation completes during later steps, and the track is queried after that. The assertion
    // ends the test if the player never gets ready.
    ASSERT_TRUE(StepUntil([&] { return player->IsPrepared(); }));
    // Off goes first, so the second pass has to turn a silenced track back on.
    for (const bool enabled : {false, true}) {
        VideoUtils::SetVideoPlayerAudioEnabled(player, enabled);
        EXPECT_EQ(player->IsAudioTrackEnabled(0), enabled);
    }
}

TEST_F(Objects, EventsReachFrameworksWithTheirPopupContext)
{
    const auto recorder = std::make_shared<Recorder>();
    OrbiqEvents::AddFramework(recorder);
    // Sent before the popup hook is set, so its context is expected as <Empty>.
    OrbiqEvents::SendEvent(OrbiqEvent::PressButtonEvent(&connection->Owner()));
    // The names are joined in the order given, which yields "Under > Over" for the next event.
    PresentationHooks::GetOpenPopupNames = [] { return std::vector<std::string>{"Under", "Over"}; };
    OrbiqEvents::SendEvent(OrbiqEvent::OpenPopupContentEvent("P").AddCampaignIdsParameter(
        CampaignList{MakeCampaign(), MakeCampaign("{'campaign_id':2}")}));
    // A context set by the sender wins over the open popups, so the text ends in "own".
    OrbiqEvents::SendEvent(
        OrbiqEvent::ClosePopupContentEvent("P").AddParameter(OrbiqEventParameterType::Context, "own"));
    // No event is sent by hand here: the request itself reports one, carrying campaign c1.
    connection->RequestRedemptionEmail("u", "c1", "a@b.c", nullptr);
    OrbiqEvents::RemoveFramework(recorder);
    // Goes out after the recorder is removed. ElementsAre demands exactly four texts, so a fifth
    // would fail the test.
    OrbiqEvents::SendEvent(OrbiqEvent::RequestDataEvent("unheard"));

    EXPECT_THAT(
        recorder->texts,
        ElementsAre(
            "PressButton\n{\n\tUIElementPath: Orbiq\n\tContext: <Empty>\n}",
            "OpenPopupContent\n{\n\tPopup: P\n\tCampaignIds: { c1, 2 }\n\tIntegerValue: 2\n\tContext: Under > Over\n}",
            EndsWith("Context: own\n}"), HasSubstr("RedemptionEmail\n\tCampaignIds: { c1 }")));
}

// The Java method throws on its first call and succeeds from the second on. The first two
// exceptions must therefore lead to another attempt that delivers an id, while a SecurityException
// is final and answers with an error.
TEST_F(Objects, TheAdvertisingIdIsAnsweredOnceWhateverJavaDoes)
{
    LogCapture::AllowException("java.lang");
    const std::string client = "com.google.android.gms.ads.identifier.AdvertisingIdClient";
    const std::pair<std::string, std::string> cases[] = {
        {"java.lang.IllegalStateException", "id"},
        {"java.lang.ClassNotFoundException", "id"},
        {"java.lang.SecurityException", "error"},
    };
    for (const auto& [failure, expected] : cases) {
        int calls = 0;
        JavaClasses::DefineMethod(client, "getAdvertisingIdInfo(Object)", [&](const JavaObject&, const JavaArguments&) {
            if (calls++ == 0)
                throw JavaException(failure);
            return JavaObject::New(client + "$Info", {});
        });
        // Answers are appended rather than assigned, so a repeated callback shows up as "idid" or
        // "errorid" and fails the comparison.
        std::string answers;
        // The request reports true even in the case that later ends in an error; the outcome
        // arrives through the callback alone.
        EXPECT_TRUE(NativeAdvertisingId::RequestAdvertisingIdentifierAsync(
            [&](const std::string& id, bool, const std::string& error) {
                answers += std::string(id.empty() ? "" : "id") + (error.empty() ? "" : "error");
            }));
        Step(4);
        EXPECT_EQ(answers, expected) << failure;
    }
}

} // namespace
} // namespace VantrixOrbiqSDK
