/*
 * Opens the game and holds the booted objects and their data to rules about services, start order,
 * ads, pools, balance values and rewards. Components are looked up by type name and their members
 * by field name, so renaming a class or a field means changing the strings here as well. Where the
 * running objects cannot give the answer, a test reads the scene file, a template or the built-in
 * configuration instead.
 */
#include "engine/boot/ForgelBuildInfo.h"
#include "platform/content/Resources.h"
#include "services/ads/AdFacade.h"
#include "tests/content/Pack.h"

#include <set>

using namespace Pack;

namespace {

using BootScene = OpenGame;

TEST_F(BootScene, HasOneOfEachServiceAndKeepsThem)
{
    // The scene name of a service's object tells whether it is kept when scenes change, so a
    // service left in an ordinary scene fails here.
    for (const char* service :
         {"RunFromMain", "InitialisationFacade", "InternetTime", "FirstLaunchChecker", "TimedEventController",
          "OverridableInputModule", "BackButtonHandler", "ScreenFacade", "SoundFacade", "UIData", "DebugLogSerializer",
          "ProjectAdFacade", "VantrixOrbiqFacade", "GameData", "GameController", "LoadingBar", "AnalyticsFacade",
          "LocalPushNotificationsFacade", "InAppReviewFacadeInitializer"})
        EXPECT_EQ(Only(service)->Owner().SceneName(), "") << service;

    // The cheats remove themselves as they wake, so only the file shows them.
    const ContentNode boot = ContentNode::Load("scenes/Boot");
    // A root with exactly two entries has room for the cheats and one other key. If another
    // component were added to that object, no root would match.
    EXPECT_TRUE(std::ranges::any_of(boot.Items(), [](const ContentNode& root) {
        const auto keys = root.Entries();
        return keys.size() == 2 &&
               std::ranges::any_of(keys, [](const auto& key) { return key.first == "MarketingCheats"; });
    })) << "the cheats share an object";
    // Compares the addresses of the owners: both components must sit on the very same object, not
    // merely both exist.
    EXPECT_EQ(&Only("TextBible")->Owner(), &Only("OrbiqConnectInternal")->Owner()) << "the connection has no texts";
    EXPECT_TRUE(Field(Only("SoundFacade"), "_saveLevels").Integer());
    EXPECT_TRUE(Field(Only("InternetTime"), "_useDeviceTime").Integer());
    // Left out on purpose: they would fight the platform over the window and the frame rate.
    for (const char* absent : {"SubmissionManager", "GraphicsLimiter", "ResolutionSetter"})
        EXPECT_THAT(All(absent), testing::IsEmpty()) << absent;

    EXPECT_EQ(Field(Only("ScreenFacade"), "_screenFlowCountMax").Integer(), 8);
    EXPECT_EQ(Field(Only("FidelityFacade"), "_targetFrameRate").Integer(), 60);
    EXPECT_EQ(Field(Only("InternetTime"), "_initType").ToText(), "MANUAL");
    EXPECT_EQ(Field(Only("RemoteConfigFacade"), "_clientApiVersion").Integer(), 1);
    ExpectSet(Only("RemoteConfigFacade"), {"_forceUpdatePopupTemplate"});
    EXPECT_THAT(Scenes::Names(), testing::Contains("Empty"));
    // A set, since parks may share a scene. It serves two checks: each scene must exist, and no
    // loader other than the default one may name it.
    std::set<std::string> parkScenes;
    for (const Ref park : Items(Field(Only("GameController"), "_parkScenes")))
        parkScenes.insert(Field(park, "_sceneName").ToText());
    for (const std::string& scene : parkScenes)
        EXPECT_THAT(Scenes::Names(), testing::Contains(scene));
    // Only the game controller chooses the park, through the default loader that it makes.
    for (const Handle<Component>& loader : All("SceneLoader"))
        if (loader->Owner().Name() != "DefaultSceneLoader")
            EXPECT_FALSE(parkScenes.contains(Field(loader, "levelName").ToText())) << loader->Owner().Path();

    // This searches the raw text, so the spacing inside the quoted pattern matters: the same empty
    // list written with other blanks would fail.
    EXPECT_NE(ContentPack::Read("data/config.json").value().find(R"("Parks": [])"), std::string::npos)
        << "the built-in configuration does not leave the parks to the pack";
    // The emptiness test is needed because all_of is true for a string without characters.
    for (const std::string& number : {ForgelBuildInfo::_pVersion(), ForgelBuildInfo::_pBambooVersion()})
        EXPECT_TRUE(!number.empty() && std::ranges::all_of(number, ::isdigit)) << number << " is not a whole number";
}

TEST_F(BootScene, OffersEveryAdPlacementThatTheGameAsksFor)
{
    const AdFacade::Settings* settings = AdFacade::_pSettings();
    // Stops the test here on null, since the next line reads through the pointer.
    ASSERT_TRUE(settings);
    EXPECT_GT(settings->_fullScreenAdTimeOutSecs, 0);
    EXPECT_GT(Field(Only("AdSystem_FacebookAudienceNetwork"), "_initTimeoutSecs").Number(), 0);
    const std::vector<Ref> main = Items(Field(Only("AdFacade"), "_mainAdSystems"));
    // Has to be an assertion that ends the test, because front() on an empty list is undefined.
    ASSERT_EQ(main.size(), 1);
    EXPECT_EQ(main.front().Target(), &Only("AdSystem_IronSource")->Owner()) << "mediation is not the main ad system";

    const struct {
        std::string id;
        EAdType type;
    } placements[] = {
        {"offline_earnings", EAdType::REWARD_VIDEO},  {"area_construction", EAdType::REWARD_VIDEO},
        {"send_sub", EAdType::REWARD_VIDEO},          {"multiply_rewards", EAdType::REWARD_VIDEO},
        {"speed_up_research", EAdType::REWARD_VIDEO}, {"gully", EAdType::REWARD_VIDEO},
        {"research_booster", EAdType::REWARD_VIDEO},  {"income_booster", EAdType::REWARD_VIDEO},
        {"interstitial", EAdType::INTERSTITIAL},      {"banner", EAdType::BANNER},
    };
    for (const auto& [id, type] : placements) {
        const AdPlacementDefinition* placement = AdFacade::FindPlacementDefinition(id);
        ASSERT_TRUE(placement) << id;
        EXPECT_EQ(placement->_adType, type) << id;
    }
    // The loop proves that each listed placement exists with its type, and the equal size proves
    // that there are no others. A new placement therefore has to be added to the table above too.
    EXPECT_EQ(settings->_adPlacements.size(), std::size(placements));
}

TEST_F(BootScene, EveryPoolCanGrowAndNoneHasHadTo)
{
    for (const Handle<Component>& pool : All("PrefabPool")) {
        // The HUD's coins and gems stop when their pools run dry, so that a big payout does not flood the screen.
        if (!All("ScreenLayerEffects", pool->Owner().Parent()).empty())
            continue;
        SCOPED_TRACE(pool->Owner().Path());
        // A pool set to FAIL hands out nothing once it is empty, so the others must have a
        // different answer to running dry.
        EXPECT_NE(Field(pool, "_onInstantiateFailed").ToText(), "FAIL");
        // Adds up the instances that the pool's prefabs ask for. With counts of 5 and 3 the plan
        // is 8, and a ninth instance would mean that the pool had run out and grown.
        int64_t planned = 0;
        for (const Ref prefab : Items(Field(pool, "_prefabs")))
            planned += Field(prefab, "_count").Integer();
        EXPECT_LE(Field(pool, "_instanceDatas").Count(), planned);
    }
    const Ref emojis = Field(Only("ObjectPool"), "_emojiPool");
    EXPECT_EQ(Field(Ref::ToObject(*emojis.Target()), "_initType").ToText(), "AWAKE");
}

TEST_F(BootScene, RunsItsJobsInOrderWithTheGameControllerLast)
{
    const Handle<SceneObject> startUp = &Only("InitialisationFacade")->Owner();
    // Starts below zero so that a first job named 0 still counts as an increase.
    int previous = -1;
    // Takes the last match where a type occurs more than once. back() needs at least one, so every
    // job in the list must exist.
    const auto lastOf = [](const char* job) { return All(job).back(); };
    for (const char* job :
         {"InternetTime", "FidelityFacade", "RemoteConfigFacade", "GameData", "ScreenLoader", "ProjectAdFacade",
          "FtueController", "BehaviourPool", "VantrixOrbiqFacade", "GameController"}) {
        // The first screen loader only puts up the loading screen.
        const SceneObject& object = lastOf(job)->Owner();
        EXPECT_EQ(object.Parent(), startUp) << job;
        // The objects are named by number. exchange returns the previous number and stores this
        // one in the same step, so each job is compared with the one before it; equal numbers
        // fail, as the order must be strict.
        EXPECT_GT(std::stoi(object.Name()), std::exchange(previous, std::stoi(object.Name()))) << job;
    }
    // After the loop, previous holds the game controller's number, so no child may have a higher
    // one. stoi throws on a name that does not begin with a number, which makes that a rule for
    // every child.
    for (const Handle<SceneObject>& job : startUp->Children())
        EXPECT_LE(std::stoi(job->Name()), previous) << job->Name();

    for (const Handle<Component>& job : All("InitialisationObject")) {
        // Objects that belong to a scene are not part of start-up, and the facade is itself the
        // parent that the other jobs are checked against.
        if (job->Owner().SceneName() != "" || IsA(job, "InitialisationFacade"))
            continue;
        EXPECT_EQ(job->Owner().Parent(), startUp) << job->Owner().Path() << " is not a start-up object";
        // A job that waits for an inactive one never starts.
        for (const Ref dependency : Items(Field(job, "_initDepends")))
            EXPECT_TRUE(dynamic_cast<Component&>(*dependency.Target()).Owner().IsActiveInHierarchy())
                << job->Owner().Path();
    }
}

TEST_F(BootScene, LeavesNoSettingAtZeroAndShowsNoUnaskedAds)
{
    const Handle<Component> data = Only("GameData");
    for (const char* name : {"_globalData", "_researchData"}) {
        const Ref record = Field(data, name).Dereferenced();
        // Goes through the members by reflection, so a newly added number or list is covered
        // without a change here. Lists must have entries and numbers must be above zero; members
        // of other kinds pass unchecked.
        for (const MemberInfo* member : record.Type().AllMembers()) {
            const Boxed value = record.Get(*member);
            if (value.Kind() == ETypeKind::LIST)
                EXPECT_GT(value.Count(), 0) << member->name;
            else if (value.Kind() == ETypeKind::FLOAT || value.Kind() == ETypeKind::INTEGER)
                EXPECT_GT(value.Number(), 0) << member->name;
        }
    }
    // These flags live in _globalData and are meant to be zero. They get through the loop above
    // because their kind is neither FLOAT nor INTEGER; turned into plain integers, they would fail
    // there.
    for (const char* name : {"_hasInterstitials", "_hasBannerAds"})
        EXPECT_EQ(Field(Field(data, "_globalData").Dereferenced(), name).Integer(), 0) << name;

    // Nothing is sold, so these apply to every player.
    for (const Ref product : Items(Field(Field(data, "_iapData").Dereferenced(), "_iaps"))) {
        const Ref record = product.Dereferenced();
        const std::string kind = record.Type().name;
        // The comparison is by exact type name, so products of other types keep whatever amount
        // they have. An amount of zero keeps these three from changing the balance.
        if (kind == "IAPEarningBoost" || kind == "IAPOfflineEarnings" || kind == "IAPAdvancedResearch")
            EXPECT_EQ(Field(record, "_amount").Number(), 0) << Field(record, "_iapInternalID").ToText();
    }
}

TEST_F(BootScene, EveryListThatTheConfigurationFillsIsAsLongAsItsUsers)
{
    // The configuration fills lists place by place and never adds one, so the pack must give them their length.
    const Ref global = Field(Only("GameData"), "_globalData").Dereferenced();
    // The reward screen is read from its template, whose segments set the length that the lists
    // need.
    const Handle<Component> gull = Only("ScreenOverlayGullyReward", Resources::LoadTemplate("screens/gull_reward"));
    // With 8 segments and only 7 multipliers, the last segment would have no value and the
    // configuration could not supply it.
    for (const char* rewards : {"_gullyRewardMultiplers", "_goldenGullyRewardMultiplers"})
        EXPECT_EQ(Field(global, rewards).Count(), Field(gull, "_rewardSegments").Count()) << rewards;
}

TEST_F(BootScene, EveryDailyRewardHasItsOwnIdAndSomethingToGive)
{
    for (const Ref reference : Items(Field(Field(Only("GameData"), "_dailyRewardData").Dereferenced(), "_rewards"))) {
        const Ref reward = reference.Dereferenced();
        // Adds the reward's id to every failure in this round, as the checks below do not name it
        // themselves.
        SCOPED_TRACE(Field(reward, "_id").ToText());
        EXPECT_TRUE(HasFixedId(reward));
        const bool hasPoints = Field(reward, "_researchPoints").Integer() > 0;
        const bool hasDiscovery = Field(reward, "_newFishDiscovery").Integer() > 0;
        // A reward may give points, a discovery or neither of them, but not both.
        EXPECT_FALSE(hasPoints && hasDiscovery);
        // Points and discoveries need a fallback to give in their place, so the list must not be
        // empty. A reward with neither is not held to this.
        if (hasPoints || hasDiscovery)
            EXPECT_GT(Field(reward, "_fallbackRewards").Count(), 0);
    }
}

} // namespace
