/*
 * Checks what floats over the park's world: tips and emojis on visitors, payments, a stand's
 * takings, and the plain counters of the HUD. The scenery and the names of the bubble pools go in
 * through the fixture's base constructor, so they are set before the park loads. Tests then take
 * visitors from the spawner's pool, start a popup by a direct call and let game time pass. Most
 * outcomes hang on that time, so the waits sit just before or just after a popup's own limit.
 */
#include "app/Types.h"
#include "engine/ui/sound/SoundFacade.h"
#include "game/park/data/GameData.h"
#include "game/ui/hud/HudCounters.h"
#include "game/ui/hud/ProgressPopupHud.h"
#include "game/ui/world/ControllerTips.h"
#include "game/ui/world/Emoji.h"
#include "game/ui/world/MoneyGeneratorPopup.h"
#include "game/ui/world/MoneyPayment.h"
#include "game/ui/world/TipEmojiPopup.h"
#include "platform/render/Camera.h"
#include "tests/game/hud/ScreenedPark.h"

using namespace Velmor;
using testing::Contains;
using testing::Not;

namespace {

constexpr const char* SCENERY = R"(
- {name: Eye, position: [0, 40, -40], rotation: [45, 0, 0], Camera: {main: true}}
- {name: Tips, ControllerTips: }
- {name: TipPool, PrefabPool: {_initType: AWAKE, _prefabs: [{_prefab: templates/world/tip, _count: 2}]}}
- {name: EmojiPool, PrefabPool: {_initType: AWAKE, _prefabs: [{_prefab: templates/world/emoji, _count: 1}]}}
- {use: templates/world/money_popup}
- {name: Vane, RotateY: {_speed: 90}}
)";

// Runs while the argument of the base constructor is worked out. The types are therefore
// registered and the two pools named before ScreenedPark loads this scenery, which holds objects
// called TipPool and EmojiPool.
const char* WithBubblePools()
{
    RegisterAllTypes();
    Resources::Override("ObjectPool._tipPool=TipPool");
    Resources::Override("ObjectPool._emojiPool=EmojiPool");
    return SCENERY;
}

class WorldPopups : public testing::Test, public ScreenedPark {
public:
    WorldPopups() : ScreenedPark(WithBubblePools()) {}

    Handle<Character> Visitor()
    {
        const Handle<VisitorSpawner> spawner = VisitorSpawner::_pInstance();
        const Handle<Character> visitor = spawner->GetCharacterFromPool(&spawner->Owner());
        // Gives the visitor two steps in the park before a test hangs a bubble on it.
        Step(2);
        return visitor;
    }
};

} // namespace

TEST_F(WorldPopups, ATipPaysOnceAndFreesItsVisitorWhenItGoes)
{
    const Handle<Character> visitor = Visitor();
    const Handle<ControllerTips> tips = ControllerTips::_pInstance();
    int clicks = 0;
    const Handle<TipEmojiPopup> tip = tips->ForceTipOnCharacter(visitor, 1, [&] { ++clicks; });
    ASSERT_TRUE(tip);
    // The visitor still holds the first tip, so a second is refused. Its callback would add 10, so
    // a wrong call would show up in the count below.
    EXPECT_FALSE(tips->ForceTipOnCharacter(visitor, 1, [&] { clicks += 10; }));

    Pass(0.9);
    tip->OnClicked();
    // The second tap on the same tip must change nothing: one callback, and one payment on top of
    // the park's 100 coins.
    tip->OnClicked();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(CurrencyController::GetMoney(),
              100 + ParkManager::GetTicketPrice() * GameData::_pGlobalData()->_pTipAmount());
    // 0.9 + 0.5 makes 1.4 seconds, past the 1 that the tip was given. The tap at 0.9 keeps it on
    // show until the longer wait below is over.
    Pass(0.5);
    EXPECT_TRUE(tip->IsActiveAndEnabled()) << "a tapped tip outlives its expiry";
    Pass(2);
    EXPECT_FALSE(tip->IsActiveAndEnabled());
    // Once the tip has gone, the same visitor can take a new one.
    EXPECT_TRUE(tips->ForceTipOnCharacter(visitor, 1, {}));
}

TEST_F(WorldPopups, AVisitorWhoGoesHomeLeavesRoomForAnotherTip)
{
    const Handle<ControllerTips> tips = ControllerTips::_pInstance();
    std::vector<Handle<Character>> visitors;
    // The <= makes one visitor more than the highest number of tips: a maximum of 3 gives 4
    // visitors.
    for (int i = 0; i <= GameData::_pGlobalData()->_pTipNumMax(); ++i)
        visitors.push_back(Visitor());

    for (const Handle<Character>& visitor : visitors) {
        tips->TryQueueTip();
        tips->OnCharacterExitArea(visitor);
        EXPECT_TRUE(visitor->GetComponentInChildren<TipEmojiPopup>());
        // Sends the visitor home with the tip still on. If that tip went on counting, the last
        // visitor of the loop would find no room and get none.
        Velmor::ObjectPool::ReturnToPool(&visitor->Owner());
    }
}

TEST_F(WorldPopups, AQueuedTipIsTakenByOneVisitorOnly)
{
    const Handle<ControllerTips> tips = ControllerTips::_pInstance();
    tips->TryQueueTip();
    tips->OnCharacterExitArea(Visitor());
    tips->OnCharacterExitArea(Visitor());
    EXPECT_EQ(Scenes::FindComponents<TipEmojiPopup>().size(), 1u);
}

TEST_F(WorldPopups, APaymentRisesFadesAndGoesBackToItsPool)
{
    // The template has to be provided before the scene loads, because the pool there names it as
    // its prefab. Text, container and group are one object, Amount, so its position and its label
    // tell the whole story.
    ContentPack::Provide("templates/test_payment.yaml", R"(
MoneyPayment: {_amountText: Amount, _container: Amount, _canvasGroup: Amount}
children: [{name: Amount, Label: , Group: }]
)");
    LoadScene(
        "- {name: Payments, PrefabPool: {_initType: AWAKE, _prefabs: [{_prefab: templates/test_payment, _count: 1}]}}");
    const Handle<PrefabPool> pool = Scenes::Find("Payments")->GetComponent<PrefabPool>();
    const Handle<SceneObject> payment = Velmor::ObjectPool::AllocateFromPool(pool);
    payment->GetComponent<MoneyPayment>()->Initialise(12.5, Scenes::Find("Vane"));
    // At 1.2 seconds the amount has risen to about 60 and can still be read. After 2.2 in total
    // the payment is back, and the pool counts none as active.
    Pass(1.2);
    EXPECT_THAT(Texts(), Contains("12.5"));
    EXPECT_NEAR(payment->Find("Amount")->LocalPosition().y, 60, 2);
    Pass(1);
    EXPECT_EQ(pool->_pActiveCount(), 0);
}

TEST_F(WorldPopups, PopupsFaceTheCameraAndARotatorKeepsItsPace)
{
    const Handle<SceneObject> vane = Scenes::Find("Vane");
    // Taken before the turn: at 90 degrees a second, one second brings the vane's front to where
    // its right side was. A dot product above 0.999 leaves room for about 2.5 degrees.
    const Vec3 right = vane->Right();
    Pass(1);
    EXPECT_GT(glm::dot(vane->Forward(), right), 0.999f);
    EXPECT_GT(glm::dot(Scenes::Find("MoneyPopup")->Forward(), Scenes::Find("Eye")->Forward()), 0.999f);
}

TEST_F(WorldPopups, MarkersAskForDepthAndTheListener)
{
    LoadScene("- {name: Marker, RenderDepth: , MakeAudioListenerFollowThisOnAwake: }");
    EXPECT_TRUE(Camera::Main()->wantsDepthTexture);
    EXPECT_EQ(SoundFacade::_pAudioListenerFollowTransform(), Scenes::Find("Marker"));
}

TEST_F(WorldPopups, PlainCountersKeepTheirFirstValueAndAPressedBarDelaysTaps)
{
    LoadScene(R"(
- {name: Taps, InteractionManager: }
- name: Counters
  Canvas:
  children:
    - {name: PlainMoney, Label: , MoneyHud: {_moneyText: .}}
    - {name: PlainGems, Label: , GemsHud: {_gemsText: ., _shopBtn: PlainShop}, children: [{name: PlainShop}]}
    - {name: PlainBar, Image: , ProgressPopupHud: {_progressBar: .}}
)");
    // The first round sets 4321 coins and 4322 gems, the second 9 and 10. The labels must still
    // read 4,321 and 4,322 after both.
    for (const double value : {4321, 9}) {
        Find<MoneyHud>()->OnMoneyValueChanged(value);
        Find<GemsHud>()->OnGemValueChanged(value + 1);
    }
    EXPECT_THAT(Texts(), testing::IsSupersetOf({"4,321", "4,322"}));
    EXPECT_FALSE(Scenes::Find("PlainShop"));

    Pass(1);
    // Taps have to be free beforehand, or the check after the press would prove nothing.
    ASSERT_FALSE(InteractionManager::IsInteractionBlocked());
    Find<ProgressPopupHud>()->OnPressed();
    EXPECT_TRUE(InteractionManager::IsInteractionBlocked());
}

TEST_F(WorldPopups, AReusedBubbleShowsOnlyItsNewFace)
{
    const Handle<Character> visitor = Visitor();
    visitor->ShowEmoji(Emoji::EType::YAWN, 2);
    EXPECT_TRUE(Scenes::Find("YAWN"));
    // Lets the 2 seconds of the first face run out, so that its bubble is free for the second. The
    // pool is set up with a single one, and the old face must not stay on it.
    Pass(2.1);
    visitor->ShowEmoji(Emoji::EType::CUTE, 2);
    EXPECT_TRUE(Scenes::Find("CUTE") && !Scenes::Find("YAWN"));
}

TEST_F(WorldPopups, AVisitorWhoGoesHomeGivesItsEmojiBack)
{
    const Handle<Character> visitor = Visitor();
    visitor->ShowEmoji(Emoji::EType::YAWN, 2);
    // Kept from before the visitors go home, to compare with what the pool hands out next. Getting
    // the same object shows that it came back.
    const Handle<Emoji> emoji = visitor->GetComponentInChildren<Emoji>();
    Velmor::ObjectPool::ReturnAllVisitorsToPool();
    EXPECT_EQ(Velmor::ObjectPool::GetEmoji({}, {}, {}), Handle(&emoji->Owner()));
}

TEST_F(WorldPopups, AStandsTakingsFloatAwayAndItsDialReturnsUnlessACloseUpHidesIt)
{
    const Handle<MoneyGeneratorPopup> popup = Find<MoneyGeneratorPopup>();
    const Handle<SceneObject> dial = popup->Owner().Find("Canvas/Dial/Ring");
    popup->SwitchState(AreaItemMoneyGenerator::EState::READY_TO_CLAIM);
    popup->ShowMoneyText(1250);
    // The takings, 1250 written as +1,250, are still floating after 1.5 seconds, and the dial's
    // ring stays hidden meanwhile.
    Pass(1.5);
    EXPECT_THAT(Texts(), Contains("+1,250"));
    EXPECT_FALSE(dial->IsActive());

    // A close-up takes the text away within 0.3 seconds but does not bring the ring back. The ring
    // returns as soon as the close-up ends, with no wait between.
    Area::_OnAnyTogglePOICamera.Raise(true);
    Pass(0.3);
    EXPECT_THAT(Texts(), Not(Contains("+1,250")));
    EXPECT_FALSE(dial->IsActive());
    Area::_OnAnyTogglePOICamera.Raise(false);
    EXPECT_TRUE(dial->IsActive());
}
