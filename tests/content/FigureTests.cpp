/*
 * Checks the animated models of the content pack in two ways. The first test walks the model files
 * and compares each one's clips with its parts, without a scene. The second puts chosen models
 * into a scene one at a time, sets one animator parameter and reads the state that results.
 */
#include "platform/animation/AnimationSet.h"
#include "platform/animation/Animator.h"
#include "platform/render/ModelAsset.h"
#include "tests/support/World.h"

using namespace Platform;

namespace {

using Figures = WorldTest;

TEST_F(Figures, EveryAnimalAndPersonMovesAtRestAndOnlyByPartsThatItHas)
{
    for (const char* folder : {"models/animals", "models/people"}) {
        const std::vector<std::string> files = ContentPack::List(folder);
        // With no files the loop below would check nothing and still pass.
        ASSERT_FALSE(files.empty());
        for (const std::string& file : files) {
            if (file.find("/common/") != std::string::npos)
                continue;
            SCOPED_TRACE(file);
            const auto model = Resources::Load<ModelAsset>(file.substr(0, file.rfind('.')));
            const auto clips = AnimationSet::Of(model);
            // Stops the whole test, since the lines below dereference both; the EXPECTs let the
            // remaining files be checked.
            ASSERT_TRUE(clips && clips->IdleState());
            EXPECT_TRUE(clips->IdleState()->clip.IsLooping());
            // A target with an empty name needs no part; any other must be found at index 0 or
            // above.
            for (const ClipTarget& target : clips->Targets())
                EXPECT_TRUE(target.name.empty() || model->FindPart(target.name) >= 0) << target.name;
        }
    }
}

TEST_F(Figures, AnswerTheParametersThatTheGameSets)
{
    const struct {
        std::string model, parameter, clip;
    } cases[] = {
        {"people/visitor", "IsWalking", "walk"},
        {"people/visitor", "IsWalkingSlow", "stroll"},
        {"people/visitor", "IsRunning", "run"},
        {"people/keeper", "IsThrowing", "throw"},
        {"people/keeper", "IsSwimming", "swim"},
        {"people/keeper", "IsJumping", "jump"},
        {"people/crew", "Jump", "leap"},
        {"people/crew", "Driving", "wave"},
        {"animals/crab", "Speed", "scuttle"},
        {"animals/crab", "Perform", "snap"},
        {"animals/jaguar", "Speed", "walk"},
        {"animals/jaguar", "Perform", "hop"},
        {"animals/seal", "Speed", "hump"},
        {"animals/emperor_penguin", "Speed", "waddle"},
        {"animals/macaw", "IsFlying", "fly"},
        {"animals/tree_frog", "Jump", "leap"},
        {"animals/dolphin", "IsPerforming", "perform"},
    };
    for (const auto& [model, parameter, clip] : cases) {
        // For {"people/crew", "Jump", "leap"} this loads models/people/crew, sets Jump to 1 and
        // expects the state named leap.
        LoadScene("[{Model: models/" + model + ", Animator: }]");
        const Handle<Animator> animator = Find<Animator>();
        animator->SetFloat(Hash::OfName(parameter), 1);
        Step(2);
        EXPECT_EQ(animator->StateName(), clip) << model << " on " << parameter;
        // The next round's Find goes by type alone, so this animator must not be left for it to
        // find.
        Destroy(animator);
        Step();
    }
}

} // namespace
