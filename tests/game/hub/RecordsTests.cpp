/*
 * Checks how data records take values from a JSON configuration and what they keep when an entry
 * is malformed, repeated or meant for another kind. The first two tests provide their files before
 * loading a scene whose facade reads them, let a second of world time pass and then compare the
 * records. The zone test configures a record directly and then looks up an ID through the working
 * directory. The last test needs no world: it walks the type descriptions and their markers.
 */
#include "app/Types.h"
#include "engine/boot/RemoteConfigReader.h"
#include "game/park/areas/data/AreaData.h"
#include "game/park/areas/data/AreaItemData.h"
#include "game/park/data/GameData.h"
#include "game/park/data/ZoneData.h"
#include "game/park/data/ZoneDataManager.h"
#include "game/progression/research/ResearchData.h"
#include "game/services/products/IAPProducts.h"
#include "tests/support/World.h"

#include <filesystem>
#include <fstream>

using namespace Velmor;

using Records = WorldTest;

TEST_F(Records, TakeFromALateConfigurationOnlyWhatItHas)
{
    RegisterAllTypes();
    RunLoadHooks();
    // Bad values sit beside good ones: StartMoney is a word, "x|3" has no number in front and "7"
    // has no separator. The second RAINFOREST entry repeats the park with another cost.
    ContentPack::Provide("data/test_config.json", R"({
        "GlobalData": [{"Key": "GD_SG", "Value": 99}],
        "Parks": [{"Park": "RAINFOREST", "PurchaseCost": 7, "StartMoney": "lots",
                   "VisitorFrequencyLevels": ["0|10", "5|20", "x|3", "7"]},
                  {"Park": "RAINFOREST", "PurchaseCost": 8}]})");
    // Config names Data in _initDepends, so the records are in place before the configuration is
    // applied to them. GameData gets no IAP reference here, which is why the last check expects a
    // message about it.
    LoadScene(R"(
- name: Jobs
  InitialisationFacade:
  children:
    - {name: Data, GameData: {_globalData: data/global, _parkData: data/parks}, InitialisationProxy: {_targetScript: .}}
    - name: Config
      RemoteConfigFacade: {_clientApiVersion: 1, _useStaticConfig: true, _staticConfigJson: data/test_config.json}
      InitialisationProxy: {_targetScript: ., _initDepends: Data}
)");
    Pass(1);

    const ParkData::ParkInfo& shipped = *Resources::Load<ParkData>("data/parks")->GetParkInfo(EPark::RAINFOREST);
    const ParkData::ParkInfo& tuned = *GameData::_pParkData()->GetParkInfo(EPark::RAINFOREST);
    // The first entry for a park wins, hence 7 and not 8. The shipped asset must differ, since the
    // configuration may only change GameData's copy and not the loaded resource.
    EXPECT_EQ(tuned._cost, 7);
    EXPECT_NE(shipped._cost, 7);
    EXPECT_EQ(tuned._startMoney, shipped._startMoney);
    EXPECT_EQ(tuned._requiredParkRating, shipped._requiredParkRating);
    // Of the four levels only 0|10 and 5|20 survive. The assertion is fatal because the next line
    // indexes the list, and the two bad levels share one log message.
    ASSERT_EQ(tuned._visitorFrequencyLevels.size(), 2u);
    EXPECT_EQ(tuned._visitorFrequencyLevels[1]._visitorsPerHour, 20);
    EXPECT_EQ(log.Count("failed to populate Visitor Frequency Data"), 1);
    EXPECT_EQ(GameData::_pGlobalData()->_pStartGems(), 99);
    EXPECT_TRUE(log.Has("[GameData]  missing IAP Data scriptableobject reference"));
}

TEST_F(Records, OfAnAreaAndItsStandShareTheEntriesOfTheirKind)
{
    RegisterAllTypes();
    RunLoadHooks();
    ContentPack::Provide("data/test_area.yaml", "type: AreaData\n_configAreaId: CAFE\n_constructionTime: 5");
    ContentPack::Provide("data/test_item.yaml", "type: AreaItemData\n_configAreaId: CAFE");
    // The entries differ in AreaType so that each expected value can be traced to one of them. The
    // POOL entry must reach neither record.
    ContentPack::Provide("data/test_config.json", R"({"Areas": [
        {"AreaID": "CAFE", "AreaType": "Concession", "PurchaseCostMoney": 1, "UpgradeModifier": 3, "Interval": 20},
        {"AreaID": "CAFE", "PurchaseCostMoney": 2, "ConstructionTime": "long", "TicketsMultiplier": 4},
        {"AreaID": "CAFE", "AreaType": "Regular", "Interval": 99},
        {"AreaID": "POOL", "PurchaseCostMoney": 99}]})");
    LoadScene(R"(
- name: Jobs
  InitialisationFacade:
  children:
    - name: Config
      RemoteConfigFacade: {_clientApiVersion: 1, _useStaticConfig: true, _staticConfigJson: data/test_config.json}
      InitialisationProxy: {_targetScript: .}
)");
    Pass(1);

    const Handle<AreaData> area = Resources::Load<AreaData>("data/test_area");
    const Handle<AreaItemData> stand = Resources::Load<AreaItemData>("data/test_item");
    ASSERT_TRUE(area && stand);
    area->ReadRemoteConfig();
    stand->ReadRemoteConfig();
    // The area takes the entry without a type: cost 2, and its own time of 5 because "long" is no
    // number. Had it read the Concession entry too, its modifier would be 3.
    EXPECT_EQ(area->_pPurchaseCostMoney(), 2);
    EXPECT_EQ(area->_pConstructionTime(), 5);
    EXPECT_EQ(area->_pUpgradeModifier(), 0);
    // The stand combines two entries, 20 from the Concession one and 4 from the one without a
    // type. The Regular entry's 99 must not replace the 20.
    EXPECT_EQ(stand->_pGeneratorInterval(), 20);
    EXPECT_EQ(stand->_pGeneratorNumTickets(), 4);
}

TEST_F(Records, OfZonesAreConfiguredByKeyAndListedByTheirFile)
{
    const Handle<ZoneData> zone = Asset::Create<ZoneData>();
    // The unknown key "?" is skipped without harming its neighbours, and 1e30 shows that the cost
    // is not squeezed through an integer.
    zone->Configure(
        Json::Parse(R"([{"Key": "ZN", "Value": "Cove"}, {"Key": "ZCM", "Value": 1e30}, {"Key": "?", "Value": 1}])"));
    EXPECT_EQ(zone->_pName(), "Cove");
    EXPECT_EQ(zone->_pCostMoney(), 1e30);

    const TemporaryFolder project;
    const std::filesystem::path earlier = std::filesystem::current_path();
    std::filesystem::current_path(project.Path());
    ContentPack::Provide("ZoneConfig.txt", R"({"Zones": ["A"]})");
    EXPECT_FALSE(ZoneDataManager::IsZoneIDTaken("A"));
    std::filesystem::create_directories(ZoneDataManager::CONFIG_PATH);
    // The temporary stream closes at the end of this statement, so the file exists before the next
    // check. It holds just a space, so the ID "A" must come from the provided text: the file's
    // presence decides whether that counts.
    std::ofstream(std::string(ZoneDataManager::CONFIG_PATH) + "ZoneConfig.txt").put(' ');
    EXPECT_TRUE(ZoneDataManager::IsZoneIDTaken("A"));
    // The working directory belongs to the whole process, so it is put back for later tests, and
    // before the temporary folder is destroyed.
    std::filesystem::current_path(earlier);
}

TEST(RecordRules, EveryNumberThatTheConfigurationSetsByNameHasItsRange)
{
    using Reader = RemoteConfigReader;
    const TypeInfo* records[] = {&TypeOf<GlobalData>(), &TypeOf<ResearchData>(),
                                 &TypeOf<ResearchData::CurrencyReward>(), &TypeOf<IAPBase>(),
                                 &TypeOf<IAPBeginnerBundle>()};
    for (const TypeInfo* record : records) {
        for (const MemberInfo* member : record->AllMembers()) {
            const TypeInfo& type = member->type();
            // A list counts as the kind of its elements, so a list of floats needs a range just as
            // a single float does.
            const ETypeKind kind = type.kind == ETypeKind::LIST ? type.element().kind : type.kind;
            const bool isNumber = kind == ETypeKind::INTEGER || kind == ETypeKind::UNSIGNED || kind == ETypeKind::FLOAT;
            const bool isConfigured = member->FindMarker<Reader::ConfigurableFieldAttribute>() ||
                                      member->FindMarker<Reader::ConfigurableKeyValueAttribute>();
            if (isNumber && isConfigured)
                EXPECT_TRUE(member->FindMarker<Reader::ConfigurableRangeAttribute>())
                    << record->name << "." << member->name;
        }
    }
}
