/*
 * Tries out small development helpers: shortcut keys, a component that starts a character's
 * behaviour, and logging and drawing calls that leave no messages. The first two run in a full
 * game and read its global state, such as the time scale and the screen size, after the keys or
 * the activation.
 */
#include "engine/lifecycle/singletons/Facades.h"
#include "engine/ui/screens/ScreenFacade.h"
#include "platform/content/Resources.h"
#include "platform/render/Quality.h"
#include "platform/render/Screen.h"
#include "tests/support/Game.h"
#include "tools/debug/drawing/GizmoHelpers.h"
#include "tools/debug/log/NoDebugLogger.h"
#include "tools/debug/workbench/MarketingCheats.h"
#include "tools/debug/workbench/Test.h"
#include "tools/debug/workbench/TestBehaviour.h"

using namespace Velmor;

namespace {

// Replaces the creation step with nothing. With the base class's own step, the component is not
// found in the running game and its keys have no effect.
class LastingCheats : public MarketingCheats {
    void Created() override {}
};

} // namespace

TEST(MarketingKeys, WorkOnlyWhenTheComponentIsKept)
{
    Game game;
    game.Press(Key::F);
    EXPECT_FALSE(game.Find<MarketingCheats>());
    EXPECT_EQ(Clock::TimeScale(), 1);

    const auto bench = SceneObject::Create("Bench");
    bench->AddComponent<LastingCheats>();
    bench->AddComponent<Velmor::Test>();
    Quality::SetAntiAliasing(0);
    for (const Key key : {Key::E, Key::F, Key::U, Key::Left})
        game.Press(key);
    EXPECT_EQ(Quality::AntiAliasing(), 8);
    EXPECT_EQ(Clock::TimeScale(), 0);
    EXPECT_FALSE(Facades<ScreenFacade>::Instance()->Owner().IsActive());

    // Each press moves on to the next size, so the order of this list matters.
    for (const Vec2& size : {Vec2(1125, 2436), Vec2(2048, 2732), Vec2(540, 960)}) {
        game.Press(Key::L);
        EXPECT_EQ(Screen::Size(), size);
    }
}

TEST(TestBehaviour, StartsTheBehaviourOfAPlacedCharacter)
{
    Game game;
    game.Wait(10);
    const auto visitor = Instantiate(Resources::Load<SceneObject>("templates/visitors/visitor"));
    // Switched off while the component is added and its field is set, so that the chosen behaviour
    // is in place when the object becomes active.
    visitor->SetActive(false);
    // The field is reached by its name through the type description, so renaming it breaks this
    // lookup at run time and not at compile time.
    const Ref starter = Ref::ToObject(*visitor->AddComponent<TestBehaviour>());
    *starter.Get(*starter.Type().FindMember("_behaviour")).As<EBehaviour>() = EBehaviour::ROAM_PARK;
    visitor->SetActive(true);
    EXPECT_EQ(visitor->GetComponent<Character>()->_pCurrentBehaviour(), EBehaviour::ROAM_PARK);
}

TEST(SilentHelpers, SayNothing)
{
    LogCapture log;
    NoDebugLogger::Log("hush");
    NoDebugLogger::LogWarning("hush");
    NoDebugLogger::LogError("hush");
    GizmoHelpers::DrawWireCapsule({}, {}, 1, 2);
    GizmoHelpers::DrawLabel({}, "hush", 12);
    GizmoHelpers::DrawArrow({}, {0, 1, 0});
    EXPECT_FALSE(log.Has("hush"));
}
