/*
 * Drives level loading through a loader component, the static DefaultSceneLoader calls and
 * references that find objects by name. The fixture provides two tiny scenes, and both the scene
 * system's loaded event and each attempt's own callback append to one list, so a test can compare
 * the exact order of what happened. Loads are asynchronous unless a test turns that off, so most
 * tests step frames before they look at the list.
 */
#include "engine/boot/DefaultSceneLoader.h"
#include "engine/boot/SceneLoader.h"
#include "engine/boot/SceneObjectReference.h"
#include "platform/base/Files.h"
#include "platform/render/Camera.h"
#include "tests/engine/boot/BootTest.h"

using namespace BrellowEngine;
using testing::ElementsAre;

namespace {

class SceneLoading : public BootTest {
protected:
    SceneLoading()
    {
        // Scene A holds one object called InA and scene B one called InB, so finding that object
        // tells whether its scene is present.
        for (const std::string name : {"A", "B"})
            ContentPack::Provide("scenes/" + name + ".yaml", "[{name: In" + name + "}]");
        Scenes::OnLoaded.Add(&*loader, [this](const std::string& name) { events.push_back("loaded " + name); });
    }

    // Returns the immediate answer of AttemptLoadLevel, while the outcome is logged by the
    // callback as "A ok" or "A failed". The name is captured by copy, because levelName may
    // already hold another name when the callback runs.
    bool Attempt(const std::string& name)
    {
        loader->levelName = name;
        return loader->AttemptLoadLevel(
            [=, this](bool success) { events.push_back(name + (success ? " ok" : " failed")); });
    }

    // Member initialisers run before the constructor body, which needs the loader to subscribe to
    // OnLoaded.
    Handle<SceneLoader> loader = Add<SceneLoader>();
    std::vector<std::string> events;
};

} // namespace

TEST_F(SceneLoading, AsAJobItFinishesOnceItsSceneIsThere)
{
    LoadScene("[{name: Loader, SceneLoader: {levelName: A, _isClearResourcesOnLoadComplete: true}, "
              "InitialisationProxy: {_targetScript: .}}]");
    // Two frames are enough for the job to start loading but not for the scene to appear.
    Step(2);
    EXPECT_TRUE(SceneLoader::_pIsLoadingScene());
    EXPECT_FALSE(Scenes::Find("InA"));
    ASSERT_TRUE(FinishJobs());
    EXPECT_TRUE(Scenes::Find("InA"));
    EXPECT_FALSE(SceneLoader::_pIsLoadingScene());
}

TEST_F(SceneLoading, RemembersWhatIsLoadedAndSkipsItUnlessForced)
{
    loader->loadAsync = false;
    Attempt("A");
    // Additive loading keeps A in place beside B, which the unforced attempt at A below depends
    // on.
    loader->loadAdditively = true;
    Attempt("B");
    // False means that no load was started, not that the attempt failed: the callback still logs
    // "A ok", with no "loaded A" before it.
    EXPECT_FALSE(Attempt("A"));
    EXPECT_TRUE(SceneLoader::IsSceneLoadedLast("B"));
    loader->forceLoadIfAlreadyLoaded = true;
    Attempt("A");
    EXPECT_EQ(SceneLoader::_pLastLoadedSceneName(), "A");
    EXPECT_THAT(events, ElementsAre("loaded A", "A ok", "loaded B", "B ok", "A ok", "loaded A", "A ok"));

    DefaultSceneLoader::ClearScene(false);
    EXPECT_FALSE(SceneLoader::IsSceneLoaded("A") || Scenes::Find("InB"));
}

TEST_F(SceneLoading, ASecondAttemptReplacesOneThatIsStillWaiting)
{
    // No frame passes between the two attempts, so A is dropped before its load begins: it reports
    // failure and "loaded A" never appears.
    Attempt("A");
    Attempt("B");
    Step(20);
    EXPECT_THAT(events, ElementsAre("A failed", "loaded B", "B ok"));
    EXPECT_FALSE(SceneLoader::_pIsLoadingScene());
}

TEST_F(SceneLoading, ASecondAttemptFollowsALoadUnderWayEvenBackToTheSceneThatIsLeaving)
{
    Attempt("A");
    Step(20);
    events.clear();
    Attempt("B");
    // Once B is really loading it can't be withdrawn. Its callback fails when A is requested, yet
    // "loaded B" still follows, and A is then loaded afresh although it was the current scene when
    // B was requested.
    ASSERT_TRUE(StepUntil([&] { return loader->isLoading(); }));
    Attempt("A");
    Step(20);
    EXPECT_THAT(events, ElementsAre("B failed", "loaded B", "loaded A", "A ok"));
    EXPECT_EQ(SceneLoader::_pLastLoadedSceneName(), "A");
}

TEST_F(SceneLoading, ABundleIsReadFromItsFileAndEveryFailureIsReported)
{
    LogCapture::AllowException("Broken");
    Files::Write(Files::DataFolder() / "Android/Extra.assetbundle", "[{name: InExtra}]");
    Files::Write(Files::DataFolder() / "Android/Blank.assetbundle", "");
    // The four names cover an absent file, an empty one, content with an unknown type and a good
    // bundle. The good one comes last to show that earlier failures don't block the loader.
    Files::Write(Files::DataFolder() / "Android/Broken.assetbundle", "[{NoSuchType: }]");
    loader->assetbundle = true;
    for (const char* name : {"Missing", "Blank", "Broken", "Extra"}) {
        Attempt(name);
        Step(30);
        EXPECT_THAT(events.back(), testing::StartsWith(name));
    }
    EXPECT_THAT(events, ElementsAre("Missing failed", "Blank failed", "Broken failed", "loaded Extra", "Extra ok"));
    EXPECT_TRUE(Scenes::Find("InExtra"));
    EXPECT_FALSE(SceneLoader::IsSceneLoaded("Broken"));
}

TEST_F(SceneLoading, TheDefaultLoaderChecksTheNameAndCanWaitForTheNewJobs)
{
    const Callback<> complete = [this] { events.push_back("complete"); };
    // Nothing has been loaded yet, so a reload has no name to work with and ends in the empty name
    // error.
    EXPECT_FALSE(DefaultSceneLoader::ReloadLevel(complete));
    // Scene names are case-sensitive: "A" is provided, "a" is not.
    EXPECT_FALSE(DefaultSceneLoader::LoadLevel("a", true, false, false, complete));
    EXPECT_THAT(log.Errors(), ElementsAre("[DefaultSceneLoader] LoadLevel() - sceneName is null or empty",
                                          R"([DefaultSceneLoader] LoadLevel() - Scene "a" is not in build settings)"));

    ContentPack::Provide("scenes/Park.yaml", "[{name: Hub, InitialisationObject: }]");
    // The last argument holds back completion until the new scene's jobs are done. Hub's job stays
    // open as long as Hub exists, so "complete" is logged only after Hub is destroyed.
    EXPECT_TRUE(DefaultSceneLoader::LoadLevel("Park", true, false, false, complete, true));
    Step(20);
    EXPECT_THAT(events, ElementsAre("loaded Park"));
    Destroy(Scenes::Find("Hub"));
    Step(3);
    EXPECT_THAT(events, ElementsAre("loaded Park", "complete"));
}

TEST_F(SceneLoading, AReferenceOutlivesARefusedDuplicate)
{
    // First registers as Eye through its override, and the second object falls back on its own
    // name, which is Eye too, so it is refused.
    LoadScene(R"(
- {name: First, Camera: , SceneObjectReference: {_nameOverride: Eye, _component: .}}
- {name: Eye, SceneObjectReference: }
)");
    EXPECT_TRUE(log.Has("Already registered reference named 'Eye'"));
    // Destroying the refused object must not remove the entry that belongs to First.
    DestroyNow(Scenes::Find("Eye"));
    EXPECT_EQ(SceneObjectReference::FindComponent<Camera>("Eye"), Find<Camera>());
    EXPECT_TRUE(SceneObjectReference::DoesReferenceExactlyMatchType(*Find<SceneObjectReference>(), TypeOf<Camera>()));

    DestroyNow(SceneObjectReference::FindGameObject("Eye"));
    EXPECT_FALSE(SceneObjectReference::FindGameObject("Eye"));
}
