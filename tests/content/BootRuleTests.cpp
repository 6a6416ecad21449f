#include "tests/content/Pack.h"

using namespace Pack;

namespace {

using BootScene = OpenGame;

TEST_F(BootScene, HasOneOfEachServiceAndKeepsThem)
{
    for (const char* service :
         {"RunFromMain", "InitialisationFacade", "InternetTime", "FirstLaunchChecker", "TimedEventController",
          "OverridableInputModule", "BackButtonHandler", "ScreenFacade", "SoundFacade", "UIData", "DebugLogSerializer",
          "ProjectAdFacade", "VantrixOrbiqFacade", "GameData", "GameController"})
        EXPECT_EQ(Only(service)->Owner().SceneName(), "") << service;

    EXPECT_EQ(Field(Only("ScreenFacade"), "_screenFlowCountMax").Integer(), 8);
    EXPECT_EQ(Field(Only("FidelityFacade"), "_targetFrameRate").Integer(), 60);
    EXPECT_EQ(Field(Only("InternetTime"), "_initType").ToText(), "MANUAL");
    EXPECT_EQ(Field(Only("RemoteConfigFacade"), "_clientApiVersion").Integer(), 1);
    ExpectSet(Only("RemoteConfigFacade"), {"_forceUpdatePopupTemplate"});
    EXPECT_THAT(Scenes::Names(), testing::Contains("Empty"));
    for (const Ref park : Items(Field(Only("GameController"), "_parkScenes")))
        EXPECT_THAT(Scenes::Names(), testing::Contains(Field(park, "_sceneName").ToText()));
}

TEST_F(BootScene, RunsItsJobsInOrderWithTheGameControllerLast)
{
    const Handle<SceneObject> startUp = &Only("InitialisationFacade")->Owner();
    int previous = -1;
    for (const char* job : {"InternetTime", "FidelityFacade", "RemoteConfigFacade", "GameData", "ProjectAdFacade",
                            "BehaviourPool", "VantrixOrbiqFacade", "GameController"}) {
        const SceneObject& object = Only(job)->Owner();
        EXPECT_EQ(object.Parent(), startUp) << job;
        EXPECT_GT(std::stoi(object.Name()), std::exchange(previous, std::stoi(object.Name()))) << job;
    }
    for (const Handle<SceneObject>& job : startUp->Children())
        EXPECT_LE(std::stoi(job->Name()), previous) << job->Name();
}

TEST_F(BootScene, LeavesNoSettingAtZeroAndShowsNoUnaskedAds)
{
    const Handle<Component> data = Only("GameData");
    for (const char* name : {"_globalData", "_researchData"}) {
        const Ref record = Field(data, name).Dereferenced();
        for (const MemberInfo* member : record.Type().AllMembers()) {
            const Boxed value = record.Get(*member);
            if (value.Kind() == ETypeKind::LIST)
                EXPECT_GT(value.Count(), 0) << member->name;
            else if (value.Kind() == ETypeKind::FLOAT || value.Kind() == ETypeKind::INTEGER)
                EXPECT_GT(value.Number(), 0) << member->name;
        }
    }
    for (const char* name : {"_hasInterstitials", "_hasBannerAds"})
        EXPECT_EQ(Field(Field(data, "_globalData").Dereferenced(), name).Integer(), 0) << name;
}

TEST_F(BootScene, EveryDailyRewardHasItsOwnIdAndSomethingToGive)
{
    for (const Ref reference : Items(Field(Field(Only("GameData"), "_dailyRewardData").Dereferenced(), "_rewards"))) {
        const Ref reward = reference.Dereferenced();
        SCOPED_TRACE(Field(reward, "_id").ToText());
        EXPECT_TRUE(HasFixedId(reward));
        const bool hasPoints = Field(reward, "_researchPoints").Integer() > 0;
        const bool hasDiscovery = Field(reward, "_newFishDiscovery").Integer() > 0;
        EXPECT_FALSE(hasPoints && hasDiscovery);
        if (hasPoints || hasDiscovery)
            EXPECT_GT(Field(reward, "_fallbackRewards").Count(), 0);
    }
}

} // namespace
