/*
 * Plays clips written as content text and checks poses, states and events after exact numbers of
 * frames, at 60 to the second. Animator picks its state from parameters, while ClipPlayer plays a
 * clip by request. Ear receives the clip events and Doorman the entering and leaving of a state,
 * and both write to one shared list, so the order between them can be checked. Parsing mistakes
 * are tested on the text alone, without an object.
 */
#include "platform/animation/Animator.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/render/Model.h"
#include "platform/ui/Box.h"
#include "platform/ui/Group.h"
#include "tests/support/Near.h"
#include "tests/support/World.h"

using namespace Platform;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

std::vector<std::string> heard;

// Stands in for a component that clip events call. The clips name its methods in text, so Describe
// has to register each one under the name used there.
class Ear : public Component {
public:
    static void Describe(Type<Ear>& type)
    {
        type.Method("Footfall", &Ear::Footfall);
        type.Method("Shown", &Ear::Shown);
        type.Method("Hidden", &Ear::Hidden);
    }

    void Footfall() { heard.push_back("footfall"); }
    void Shown() { heard.push_back("shown"); }
    // Switches its own object off from within the event, as a popup does when it has closed, so
    // the animator must cope with being deactivated during its own update.
    void Hidden()
    {
        heard.push_back("hidden");
        Owner().SetActive(false);
    }
};

class Doorman : public StateBehaviour {
    void StateEntered(Animator&) override { heard.push_back("entered"); }
    void StateLeft(Animator&) override { heard.push_back("left"); }
};

class Clips : public WorldTest {
protected:
    // Registered before a scene is loaded, because the content text refers to both types by name.
    Clips() { Types::Register<Ear, Doorman>(); }
};

constexpr int IS_WALKING = Hash::OfName("IsWalking");

TEST_F(Clips, PoseAModelsPartsAndRaiseEventsThoughNothingIsDrawn)
{
    ContentPack::Provide("models/stilt.yaml", R"(
parts:
  leg: {pivot: [0, 1, 0], solids: [{box: [0.2, 1, 0.2], at: [0, 0.5, 0]}]}
clips:
  walk: {when: IsWalking, length: 1, loop: true, leg.rotation.x: {sine: 90}, position.y: {hop: 2, cycles: 2},
         events: {0: Footfall, 0.5: Footfall}})");
    LoadScene("[{Model: models/stilt, Animator: , Ear: }]");
    const Handle<Model> model = Find<Model>();
    // The leg's pivot is 1 above its foot, so at rest this point is the origin.
    const auto foot = [&] { return Math::TransformPoint(model->PartMatrix(model->GetModel()->FindPart("leg")), {}); };

    Find<Animator>()->SetBool(IS_WALKING, true);
    // One frame to start and 15 to reach 0.25 seconds. The sine is then at its peak, so the leg is
    // turned 90 degrees and the foot lies at (0, 1, -1); the first of the two hops is at its top
    // and adds 2, giving (0, 3, -1).
    Step(16);
    EXPECT_THAT(foot(), IsNear({0, 3, -1}));
    // The clip moves the model's pose, not the object that carries it.
    EXPECT_EQ(model->Owner().Position(), Math::Zero);
    // Now about 2.25 seconds in, with footfalls at 0, 0.5, 1, 1.5 and 2: five in total, including
    // those of the repeated loops.
    Step(120);
    EXPECT_EQ(heard.size(), 5u);

    Find<Animator>()->SetBool(IS_WALKING, false);
    Step(2);
    EXPECT_GT(foot().y, 1) << "it blends back to rest";
    Step(60);
    EXPECT_THAT(foot(), IsNear(Math::Zero));
    EXPECT_EQ(heard.size(), 5u);
}

TEST_F(Clips, AnAnimatorPlaysTheMostUrgentStateThatIsWanted)
{
    // The order of the clips is their urgency: the first whose condition holds wins, and idle,
    // without a condition, is the fallback.
    LoadScene(R"(
- Animator:
    clips:
      wave: {on: Perform, when: PerformIndex == 2, length: 0.5}
      dive: {on: Dive, hold: true, length: 0.1}
      surface: {on: Surface, from: dive, length: 0.1}
      run: {when: [Speed > 3, not IsTired]}
      walk: {when: Speed > 0.1}
      idle: {})");
    const Handle<Animator> animator = Find<Animator>();
    // The rows build on each other, since parameters keep their values. Perform fired while
    // PerformIndex is 0 is lost, so setting the index to 2 afterwards does not start the wave.
    // Surface is likewise ignored outside the dive and is not kept for later. The wave gives way
    // after its 30 frames, whereas the dive holds for 60 although it is just 6 long.
    const struct {
        std::string_view parameter;
        float value;
        int frames;
        std::string_view state;
    } steps[] = {
        {"Unknown", 1, 1, "idle"},  {"Speed", 1, 1, "walk"},      {"Speed", 4, 1, "run"},
        {"IsTired", 1, 1, "walk"},  {"Perform", 1, 1, "walk"},    {"PerformIndex", 2, 1, "walk"},
        {"Perform", 1, 29, "wave"}, {"Unknown", 0, 3, "walk"},    {"Surface", 1, 1, "walk"},
        {"Dive", 1, 60, "dive"},    {"Surface", 1, 1, "surface"}, {"Speed", 0, 10, "idle"},
    };
    for (const auto& step : steps) {
        // SetFloat serves for bools, ints and triggers too.
        animator->SetFloat(Hash::OfName(step.parameter), step.value);
        Step(step.frames);
        EXPECT_EQ(animator->StateName(), step.state) << "after " << step.parameter << " = " << step.value;
    }
    // The types follow from how the clips use a name: "on" makes a trigger and "==" an int.
    // Setting a name that no clip uses does not create a parameter.
    EXPECT_EQ(animator->ParameterType(Hash::OfName("Dive")), EParameterType::TRIGGER);
    EXPECT_EQ(animator->ParameterType(Hash::OfName("PerformIndex")), EParameterType::INT);
    EXPECT_EQ(animator->ParameterType(Hash::OfName("Unknown")), std::nullopt);
}

TEST_F(Clips, APopupShowsAndHidesAgainAndAgain)
{
    LoadScene(R"(
- Ear:
  Animator:
    clips:
      show: {when: Show, Card.position.y: {0: -100, 0.5: 0}, events: {end: Shown}, behaviours: {type: Doorman}}
      hide: {from: show, alpha: {0: 1, 0.25: 0}, events: {end: Hidden}}
      hidden: {alpha: 0}
  children: [{name: Card, Box: }])");
    const Handle<Animator> animator = Find<Animator>();
    // The second round must behave like the first, although Hidden switched the object off in
    // between.
    for (int round = 0; round < 2; ++round) {
        heard.clear();
        animator->Owner().SetActive(true);
        // The hidden pose applies before any frame has run, so the popup does not flash up when
        // activated.
        EXPECT_EQ(Find<Group>()->Alpha(), 0);
        animator->SetBool(Hash::OfName("Show"), true);
        EXPECT_TRUE(animator->IsInTransition());
        // A quarter of a second into the half-second slide, the card is half way from -100 to 0.
        Step(16);
        EXPECT_EQ(Find<Group>()->Alpha(), 1);
        EXPECT_NEAR(Find<Box>()->AnchoredPosition().y, -50, 0.1);
        EXPECT_TRUE(animator->IsInTransition());
        Step(20);
        EXPECT_FALSE(animator->IsInTransition());
        animator->SetBool(Hash::OfName("Show"), false);
        Step(20);
        EXPECT_THAT(heard, ElementsAre("entered", "shown", "left", "hidden"));
    }

    heard.clear();
    animator->Owner().SetActive(true);
    animator->SetBool(Hash::OfName("Show"), true);
    // Opened and closed without a frame between. The hide clip still has to run, since its end
    // event is what deactivates the popup, but "shown" must not be heard.
    animator->SetBool(Hash::OfName("Show"), false);
    Step(20);
    EXPECT_THAT(heard, ElementsAre("entered", "left", "hidden")) << "closed in the frame in which it opened";
}

TEST_F(Clips, APlayerMovesObjectsFromTheirRestAndStopsAtTheEnd)
{
    LoadScene(R"(
- position: [5, 0, 0]
  scale: 2
  ClipPlayer:
    clips:
      grow: {scale: {0: 0, 1: 1, ease: LINEAR}, position: {0: [0, 4, 0], 1: 0, ease: LINEAR}}
      turn: {length: 2, loop: true, rotation.y: {spin: 360}})");
    const Handle<ClipPlayer> player = Find<ClipPlayer>();
    const SceneObject& object = player->Owner();
    player->Play();
    Step(30);
    // A second Play() while the clip runs does not restart it: the offset from rest stays at half
    // of 4.
    player->Play();
    EXPECT_THAT(object.Position(), IsNear({5, 2, 0}));
    player->Rewind();
    EXPECT_EQ(object.LocalScale(), Math::Zero);
    // One second and a frame. The scale ends at 1 times the resting scale of 2, so clip values
    // multiply the scale and add to the position.
    Step(61);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(object.LocalScale(), Vec3(2));

    EXPECT_FALSE(player->PlayClip("missing"));
    player->PlayClip("turn");
    // 2.5 seconds at 180 degrees a second make 450, which is 90 into the second loop. Stop() keeps
    // that pose, so the object still faces right 10 frames later.
    Step(150);
    EXPECT_TRUE(player->IsPlaying());
    player->Stop();
    Step(10);
    EXPECT_THAT(object.Forward(), IsNear(Math::Right));
}

TEST_F(Clips, MistakesAreReported)
{
    // Each text is paired with a part of the error it must raise. In the last one "when" makes
    // Jump a bool and "on" makes it a trigger, and one name cannot be both.
    const std::pair<std::string, std::string> cases[] = {
        {"{a: {lenght: 1}}", "'lenght' is no setting"},
        {"{a: {rotation.x: {sine: 5}}}", "needs a length"},
        {"{a: {length: 1, events: {2: Shown}}}", "outside the clip"},
        {"{a: {from: b}}", "no clip 'b'"},
        {"{a: {when: Speed >= 1}}", "is not a condition"},
        {"{a: {when: Jump}, b: {on: Jump}}", "both as BOOL and as TRIGGER"},
    };
    for (const auto& [clips, message] : cases) {
        EXPECT_THAT([&] { ContentNode::Parse(clips, "clips.yaml").As<Handle<AnimationSet>>(); },
                    testing::ThrowsMessage<ContentError>(HasSubstr(message)));
    }
}

} // namespace
