/*
 * Checks how shared objects are made, found, replaced and lost, and in what order the frame
 * helpers run their handlers. Keeper is a singleton that lives on a scene object, Tides one that
 * is a data asset, and Fees a set of values read from a resource. The tests move time on with Step
 * or Pass, then look at handles, at the counters raised by the initialise hooks and at the
 * captured log. A handle turns false once its object is destroyed, which is why handles are tested
 * like booleans.
 */
#include "engine/lifecycle/frame/CorountineHelper.h"
#include "engine/lifecycle/frame/RunFromMain.h"
#include "engine/lifecycle/frame/StaticMonoBehaviourMessages.h"
#include "engine/lifecycle/frame/UpdateForwarder.h"
#include "engine/lifecycle/singletons/BrellowScriptableSingleton.h"
#include "engine/lifecycle/singletons/Facades.h"
#include "engine/lifecycle/singletons/ResourceLoadedSettings.h"
#include "engine/lifecycle/singletons/ResourceLoadedTexture.h"
#include "engine/lifecycle/singletons/ScriptableObjectWithId.h"
#include "engine/lifecycle/singletons/Singleton.h"
#include "tests/support/World.h"

using namespace BrellowEngine;

namespace Harbour {

struct Keeper : BrellowMonoSingleton<Keeper> {
    void OnInitialise() override { ++initialisations; }
    bool OnResolveSingletonConflict(Handle<Keeper>) override { return toleratesOthers; }

    // Static, so it adds up over all Keepers and can still be read when none is left.
    inline static int initialisations = 0;
    // The answer that the Keeper already in charge gives when another one turns up; false means
    // that the newcomer is refused.
    bool toleratesOthers = false;
};

struct Tides : BrellowScriptableSingleton<Tides> {
    void Initialise() override { ++initialisations; }
    int initialisations = 0;
};

struct Fees : ResourceLoadedSettings<Fees, int> {};

} // namespace Harbour

namespace {

using namespace Harbour;
using Singletons = WorldTest;
using FrameHelpers = WorldTest;

TEST_F(Singletons, AreMadeOnDemandAndStayGoneOnceDestroyed)
{
    EXPECT_FALSE(Keeper::_pExists());
    const auto keeper = Keeper::_pInstance();
    EXPECT_EQ(keeper->Name(), "Harbour.Keeper");
    EXPECT_EQ(Keeper::_pInstance(), keeper);
    EXPECT_TRUE(Keeper::_pIsInitialised());

    DestroyNow(keeper);
    // A Keeper added after the first was destroyed keeps its scene object but does not become the
    // instance. Its OnInitialise does not run either, so the count below stays at 1.
    const auto latecomer = Add<Keeper>();
    Step();
    EXPECT_TRUE(latecomer);
    EXPECT_FALSE(Keeper::_pInstance());
    EXPECT_EQ(Keeper::initialisations, 1);
}

TEST_F(Singletons, ThatMayBeDestroyedComeBackAndTheFirstSettlesConflicts)
{
    Types::Register<Keeper>();
    // The flag is set through the scene text, before the first access. With it the destruction of
    // the instance is not final, unlike in the test above.
    LoadScene("- {name: Keeper, Keeper: {_allowBeingDestroyed: true}}");
    const auto first = Keeper::_pInstance();
    // The handle is to the owning scene object, not to the component, because a refused Keeper
    // takes its whole object with it.
    const Handle<SceneObject> refused = &Add<Keeper>()->Owner();
    first->toleratesOthers = true;
    const auto tolerated = Add<Keeper>();
    Step();
    EXPECT_FALSE(refused);
    EXPECT_EQ(Keeper::_pInstance(), first);

    DestroyNow(first);
    EXPECT_EQ(Keeper::_pInstance(), tolerated);
    // One initialisation is for first and one for tolerated; the refused Keeper adds none.
    EXPECT_EQ(Keeper::initialisations, 2);
}

TEST_F(Singletons, ARegistryWarnsOfAReplacementAndASlotRefusesIt)
{
    const auto first = Add<UpdateForwarder>(), second = Add<UpdateForwarder>();
    Facades<UpdateForwarder>::Register(first);
    Facades<UpdateForwarder>::Register(second);
    EXPECT_EQ(Facades<UpdateForwarder>::Instance(), second);
    // Registering null empties the registry without a warning, so the one line counted below comes
    // from second replacing first.
    Facades<UpdateForwarder>::Register(nullptr);
    EXPECT_EQ(log.Count("Overwritten pre-existing singleton reference for BrellowEngine.UpdateForwarder"), 1);

    Singleton<UpdateForwarder> slot;
    EXPECT_TRUE(slot.Set(first));
    EXPECT_FALSE(slot.Set(second));
    // Only the object that the slot holds can unset it: second was refused, so its request changes
    // nothing. Assigning null empties the slot whoever holds it.
    EXPECT_FALSE(slot.Unset(second));
    slot._pInstance(nullptr);
    EXPECT_FALSE(slot._pExists());
}

TEST_F(Singletons, ADataAssetComesFromTheHolderOrIsMadeEmpty)
{
    const auto listed = Asset::Create<Tides>();
    // The lookup has to pass over an empty entry and an asset of another type before it reaches
    // the Tides.
    Add<BrellowScriptableObjectReference>()->_scriptableObjects = {nullptr, Asset::Create<Fees>(), listed};
    EXPECT_EQ(Tides::_pInstance(), listed);
    EXPECT_EQ(Tides::_pInstance()->initialisations, 1);
    EXPECT_THAT(BrellowScriptableObjectReference::GetAllScriptableObjects(), testing::IsEmpty());

    DestroyNow(listed);
    EXPECT_TRUE(Tides::_pInstance());
    EXPECT_TRUE(log.Has("No Harbour.Tides was found"));
}

TEST_F(Singletons, AreCopiedFromTheResourceOfTheirName)
{
    Types::Register<Keeper>();
    // The resource is found by the type name without its namespace. Its text switches automatic
    // initialisation off, so the access yields an instance that is not yet initialised and logs an
    // error.
    ContentPack::Provide("Keeper.yaml", "Keeper: {_isAutoInitialise: false}");
    EXPECT_TRUE(Keeper::_pInstance());
    EXPECT_FALSE(Keeper::_pIsInitialised());
    EXPECT_THAT(log.Errors(),
                testing::ElementsAre("Harbour.Keeper was not initialised before it's instance was accessed!"));
}

TEST_F(Singletons, AMissingResourceGivesTheEmptyValue)
{
    EXPECT_EQ(Fees::GetSettings("data/no_such_fees"), 0);
    // A second path is used, so the test does not depend on whether a failed load is remembered.
    ContentPack::Provide("data/fees.yaml", "_data: 12");
    EXPECT_EQ(Fees::GetSettings("data/fees"), 12);

    const ResourceLoadedTexture texture{._resourcePath = "no_such_picture"};
    // Being valid does not promise a picture: the path is set, yet nothing loads from it, so the
    // texture itself must be checked too.
    EXPECT_TRUE(texture._pIsValid());
    EXPECT_FALSE(texture._pTexture());
    EXPECT_EQ(texture.ToString(), "no_such_picture");
}

TEST_F(Singletons, ACopyOfAnAssetGetsAnIdOfItsOwn)
{
    const auto original = Asset::Create<ScriptableObjectWithId>();
    const auto copy = Asset::Clone(original);
    // Taken now because the copy can no longer be asked for its id after it is destroyed.
    const std::string copyId = copy->_pId();
    EXPECT_EQ(ScriptableObjectWithId::GetObjectWithId(original->_pId()), original);
    EXPECT_EQ(ScriptableObjectWithId::GetObjectWithId(copyId), copy);

    DestroyNow(copy);
    EXPECT_FALSE(ScriptableObjectWithId::GetObjectWithId(copyId));
    EXPECT_THAT(log.Lines(), testing::ElementsAre("[ScriptableObjectWithId]  Unexpected object destroyed. " + copyId));
}

// Runs until it is ended from outside. It writes through the pointer after every wait, so the
// counter must outlive the run.
Routine CountHalfSeconds(int* count)
{
    for (;;) {
        co_await CorountineHelper::_pWaitForHalfSecond();
        ++*count;
    }
}

TEST_F(FrameHelpers, BeginningARoutineTwiceLeavesOneRun)
{
    int count = 0;
    const auto host = CorountineHelper::_pInstance();
    const Routine routine = host->BeginCoroutine(CountHalfSeconds(&count));
    // Beginning the same routine again must replace the run, not add one. In 1.2 seconds a single
    // run wakes at 0.5 and 1.0 and counts 2, where two runs would count 4. The second after
    // EndCoroutine adds nothing.
    host->BeginCoroutine(routine);
    const int atRestart = count;
    Pass(1.2);
    host->EndCoroutine(routine);
    Pass(1);
    EXPECT_EQ(count - atRestart, 2);
}

TEST_F(FrameHelpers, ANextFrameHandlerRunsOnceAndWhatItAddsWaitsAFrame)
{
    std::string calls;
    StaticMonoBehaviourMessages::Init();
    Add<UpdateForwarder>()->OnUpdateFunction = [&] { calls += "| "; };
    StaticMonoBehaviourMessages::_OnUpdate.Add([&] { calls += "each "; });
    StaticMonoBehaviourMessages::_OnNextUpdate.Add([&] {
        calls += "first ";
        // Added while the handlers of this frame are being run, so it has to wait for the next
        // one. Frame one gives first and each, frame two second and each, frame three each alone;
        // the bar from the forwarder closes every frame.
        StaticMonoBehaviourMessages::_OnNextUpdate.Add([&] { calls += "second "; });
    });
    Step(3);
    EXPECT_EQ(calls, "first each | second each | each | ");
}

TEST_F(FrameHelpers, TheMarkerTellsWhetherTheBootSceneRan)
{
    EXPECT_FALSE(RunFromMain::_pDidRunFromMain());
    Add<RunFromMain>();
    EXPECT_TRUE(RunFromMain::_pDidRunFromMain());
    // Two questions were asked but one line is logged, as the answer given with the marker in
    // place adds none.
    EXPECT_EQ(log.Count("Did not run from Main"), 1);
}

} // namespace
