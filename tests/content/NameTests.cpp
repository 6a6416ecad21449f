#include "engine/ui/EngineUiTypes.h"
#include "engine/ui/localisation/BrellowTextLocalize.h"
#include "engine/ui/localisation/TextKey.h"
#include "game/GlobalDefines.h"
#include "platform/animation/Animator.h"
#include "platform/base/Files.h"
#include "platform/content/ContentPack.h"
#include "platform/content/PackCheck.h"
#include "platform/content/Resources.h"
#include "platform/render/ModelAsset.h"
#include "tests/content/Pack.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/World.h"

#include <map>
#include <regex>
#include <set>

using namespace Pack;
using testing::Contains;

namespace {

using Names = std::set<std::string>;
using ContentPackNames = OpenGame;

/// Who asks for each name: a line of the game's sources, a record's file and line, or an object.
using Askers = std::map<std::string, std::string>;

/// What the pattern's group matches in the lines of the game's sources. To find nothing is a failure.
Names InCode(const std::string& pattern, Askers* askers = nullptr)
{
    const std::regex expression(pattern);
    Names names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(GAME_SOURCES)) {
        if (!entry.is_regular_file())
            continue;
        std::istringstream source(Files::ReadText(entry.path()));
        int number = 0;
        for (std::string line; std::getline(source, line);) {
            ++number;
            if (line.find_first_of("\"_") == std::string::npos)
                continue;
            for (std::sregex_iterator match(line.begin(), line.end(), expression), end; match != end; ++match) {
                names.insert((*match)[1]);
                if (askers)
                    askers->emplace((*match)[1],
                                    fmt::format("game/{}:{}",
                                                std::filesystem::relative(entry.path(), GAME_SOURCES).string(),
                                                number));
            }
        }
    }
    EXPECT_FALSE(names.empty()) << pattern;
    return names;
}

/// The texts behind those constants of `GlobalDefines` that have such a name and that some code uses.
Names ValuesOfUsed(const std::string& name)
{
    const Names used = InCode("GlobalDefines::(" + name + R"()\b)");
    Names values;
    for (const std::string& definition : InCode(" (" + name + R"re( = (?:Hash::OfName\()?"\w+)")re"))
        if (used.contains(definition.substr(0, definition.find(' '))))
            values.insert(definition.substr(definition.find('"') + 1));
    EXPECT_FALSE(values.empty()) << name;
    return values;
}

/// Who asks for a record's keys: the record's id, by which its file is found when one is missing, or else its name.
std::string AskerOf(Asset& asset)
{
    const Ref record = Ref::ToObject(asset);
    if (const MemberInfo* id = record.Type().FindMember("ID"); id && id->IsField() && !record.Get(*id).ToText().empty())
        return "ID " + record.Get(*id).ToText();
    return fmt::format("the {} {}", asset.ActualType().name, asset.Name());
}

/// The file and line of the data record that has this id, as its file writes it: "data/arctic/char_pool.yaml:6".
std::optional<std::string> WhereIsRecord(const std::string& id)
{
    const std::regex written(R"((?:^|[ {,])(?:id|ID): )" + id + R"(\b)");
    for (const std::string& path : YamlFiles("data")) {
        std::istringstream file(ContentPack::Read(path + ".yaml").value());
        int number = 0;
        for (std::string line; std::getline(file, line);)
            if (++number && std::regex_search(line, written))
                return fmt::format("{}.yaml:{}", path, number);
    }
    return std::nullopt;
}

/// Where the asker is written, when it is a record.
std::string WhereIs(const std::string& asker)
{
    if (!asker.starts_with("ID "))
        return asker;
    return WhereIsRecord(asker.substr(3)).value_or("the record " + asker.substr(3));
}

/// Who asks for a component's keys: the line of content that gives its key, when it is a label's, or else its object.
std::string AskerOf(const Handle<Component>& component)
{
    const Handle<BrellowTextLocalize> label = component.As<BrellowTextLocalize>();
    return label && !label->KeyWrittenAt().empty() ? label->KeyWrittenAt() : component->Owner().Path();
}

/// Gathers the text keys in a value and in the records that it refers to: those of the fields that their class marks as
/// `TextKey`, with the first that asks for each.
void GatherKeys(Ref value, bool isKey, const std::string& asker, std::set<const Object*>& seen, Names& keys,
                Askers& askers)
{
    if (value.Kind() == ETypeKind::TEXT && isKey && !value.ToText().empty()) {
        keys.insert(value.ToText());
        askers.emplace(value.ToText(), asker);
    } else if (value.Kind() == ETypeKind::LIST) {
        for (const Ref item : Items(value))
            GatherKeys(item, isKey, asker, seen, keys, askers);
    } else if (value.Kind() == ETypeKind::HANDLE) {
        if (auto* record = dynamic_cast<Asset*>(value.Target()); record && seen.insert(record).second)
            GatherKeys(Ref::ToObject(*record), false, AskerOf(*record), seen, keys, askers);
    } else if (value.Kind() == ETypeKind::RECORD) {
        for (const MemberInfo* member : value.Type().AllMembers())
            if (member->IsField())
                GatherKeys(value.Get(*member), member->FindMarker<TextKey>() != nullptr, asker, seen, keys, askers);
    }
}

/// The park whose scene alone asks for each key: no other park's scene, no screen and no code asks for it.
using ParkOfKey = std::map<std::string, EPark>;

/// The text file of each park that has one of its own: the one that holds most of the texts that only its scene asks
/// for, when that is more than half of them. As the park's areas and items name their texts, so it has its file.
std::map<EPark, std::string> OwnTextFiles(const ParkOfKey& parkOfKey, const Askers& fileOfKey)
{
    std::map<EPark, std::map<std::string, int>> counts;
    for (const auto& [key, park] : parkOfKey)
        if (const auto file = fileOfKey.find(key); file != fileOfKey.end())
            ++counts[park][file->second];
    std::map<EPark, std::string> files;
    for (const auto& [park, byFile] : counts) {
        int written = 0;
        for (const int count : byFile | std::views::values)
            written += count;
        const auto most = std::ranges::max_element(byFile, {}, [](const auto& file) { return file.second; });
        if (most->second * 2 > written)
            files.emplace(park, most->first);
    }
    return files;
}

/// The text file that a missing key belongs in: that of the subject whose records ask for it (data/arctic/... asks
/// text/arctic.yaml); else that of the park whose scene alone asks for it, when the park has one of its own; else the
/// one that holds the keys most like it, which begin with the most of its words; else the one that holds most of the
/// keys that the same file asks for, or the same folder.
std::string TextFileFor(const std::string& key, const std::string& where, const Askers& askers, const Askers& fileOfKey,
                        const std::string* parkFile)
{
    if (where.starts_with("data/")) {
        const std::string subject = where.substr(5, where.find('/', 5) - 5);
        if (ContentPack::Exists("text/" + subject + ".yaml"))
            return "text/" + subject + ".yaml";
    }
    if (parkFile)
        return *parkFile;
    const auto sharedWords = [&](const std::string& other) {
        size_t words = 0;
        for (size_t at = 0; at < std::min(key.size(), other.size()) && key[at] == other[at]; ++at)
            words += key[at] == '_' ? 1 : 0;
        return words;
    };
    std::map<std::string, size_t> votes;
    for (const auto& [other, file] : fileOfKey)
        votes[file] = std::max(votes[file], sharedWords(other) * 1000);
    const auto fileOf = [](const std::string& asker) { return asker.substr(0, asker.find(':')); };
    const auto folderOf = [](const std::string& asker) { return asker.substr(0, asker.find('/')); };
    const std::string& asker = askers.at(key);
    for (const auto& [other, otherAsker] : askers)
        if (fileOfKey.contains(other))
            votes[fileOfKey.at(other)] +=
                fileOf(otherAsker) == fileOf(asker) ? 100 : (folderOf(otherAsker) == folderOf(asker) ? 1 : 0);
    const auto best = std::ranges::max_element(votes, {}, [](const auto& vote) { return vote.second; });
    return best != votes.end() && best->second > 0 ? best->first : "a file of text/";
}

/// The file of each key of `text/`. Each key is there once, in English and German.
Askers TextTable()
{
    Askers table;
    for (const std::string& path : YamlFiles("text")) {
        for (const auto& [key, texts] : ContentNode::Load(path).Entries()) {
            EXPECT_TRUE(table.emplace(key, path + ".yaml").second) << key << " is written twice";
            for (const char* language : {"en", "de"})
                EXPECT_TRUE(texts[language] && !texts[language].Text().empty()) << key << " lacks " << language;
        }
    }
    return table;
}

/// The text keys that the code and the content ask for, each with the first that asks for it.
struct AskedKeys {
    Names keys;
    Askers askers;
    ParkOfKey parkOfKey;
    std::set<const Object*> seen;

    /// Those of components in a park, or of what is in no park's scene.
    void Gather(const std::vector<Handle<Component>>& components, std::optional<EPark> park)
    {
        for (const Handle<Component>& component : components) {
            Names found;
            GatherKeys(Ref::ToObject(*component), false, AskerOf(component), seen, found, askers);
            // What is kept across scenes, as the boot scene's objects are, is in no scene.
            const std::optional<EPark> owner = component->Owner().SceneName().empty() ? std::nullopt : park;
            for (const std::string& key : found) {
                if (keys.insert(key).second && owner)
                    parkOfKey.emplace(key, *owner);
                else if (const auto first = parkOfKey.find(key); first != parkOfKey.end() && first->second != owner)
                    parkOfKey.erase(first);
            }
        }
    }
};

/// "text/arctic.yaml: there is no text ARCTIC_CHAR_NAME, which data/arctic/char_pool.yaml:8 asks for: add it there,
/// in en and de", for each key asked for that the table lacks.
std::vector<std::string> MissingTexts(const AskedKeys& asked, const Askers& table)
{
    const std::map<EPark, std::string> ownFiles = OwnTextFiles(asked.parkOfKey, table);
    std::vector<std::string> faults;
    for (const std::string& key : asked.keys) {
        if (table.contains(key))
            continue;
        const std::string where = WhereIs(asked.askers.at(key));
        const auto park = asked.parkOfKey.find(key);
        const auto parkFile = park == asked.parkOfKey.end() ? ownFiles.end() : ownFiles.find(park->second);
        const std::string file =
            TextFileFor(key, where, asked.askers, table, parkFile == ownFiles.end() ? nullptr : &parkFile->second);
        faults.push_back(
            fmt::format("{}: there is no text {}, which {} asks for: add it there, in en and de", file, key, where));
    }
    return faults;
}

TEST_F(ContentPackNames, EveryFileLoadsByItselfOrThroughItsUsers)
{
    CheckContentPack();
    for (const std::string& path : YamlFiles("models"))
        if (path != "models/palette" && !NeedsParameters(path))
            EXPECT_TRUE(Resources::Load<ModelAsset>(path)) << path;
    for (const std::string& path : YamlFiles("screens"))
        if (!NeedsParameters(path))
            EXPECT_TRUE(Resources::LoadTemplate(path)) << path;

    std::string everything;
    for (const std::string& path : YamlFiles("."))
        everything += ContentPack::Read(path + ".yaml").value();
    for (const char* folder : {"templates", "data"})
        for (const std::string& path : YamlFiles(folder))
            EXPECT_NE(everything.find(path), std::string::npos) << "nothing uses " << path;
    EXPECT_THAT(game.log.Errors(), testing::IsEmpty());
}

TEST_F(ContentPackNames, EveryTextKeyOfCodeAndContentIsThereInBothLanguages)
{
    const Askers table = TextTable();
    AskedKeys asked;
    asked.keys =
        InCode(R"re((?:[ _](?:NODE|LOC|LOCAL|LOCALISED)(?:_\w+)? = |Localise\w*\()"(\w+)"[;)])re", &asked.askers);
    InEveryPark(
        [&] { asked.Gather(Scenes::FindComponents<Component>(EInactive::INCLUDE), ParkManager::_pParkInfo()->_park); });
    // Screens that are loaded only when they are needed, as the forced update is, are in no scene.
    for (const Handle<SceneObject>& screen : ScreenTemplates())
        asked.Gather(screen->GetComponentsInChildren<Component>(EInactive::INCLUDE), std::nullopt);
    EXPECT_THAT(asked.keys,
                testing::IsSupersetOf({"FTUE_INITIAL_1", "UPGRADE_MAX", "ROCKPOOL_CRAB_NAME", "CONSTRUCTION_OPEN"}));
    for (const std::string& fault : MissingTexts(asked, table))
        ADD_FAILURE() << fault;
}

// A missing text that only a park's scene asks for goes to the file that holds that park's other texts, whatever
// file holds the texts most like it in name; a park whose texts are spread over files has none of its own.
TEST(MissingTexts, BelongInTheTextFileOfTheParkThatAsksForThem)
{
    // A park copied from the Arctic, with the names of its areas in a file of its own and no show written yet.
    const Askers fileOfKey = {
        {"SHOW_ARCTIC_SEAL_ROCKS", "text/arctic.yaml"}, {"ARCTIC_SEAL_ROCKS_NAME", "text/arctic.yaml"},
        {"SHOW_OCEAN_TURTLES", "text/ocean_bay.yaml"},  {"FJORD_SEAL_ROCKS_NAME", "text/fjords.yaml"},
        {"FJORD_WHALE_POOL_NAME", "text/fjords.yaml"},  {"RAINFOREST_MEADOW_NAME", "text/rainforest.yaml"},
        {"RAINFOREST_RIVER_NAME", "text/jungle.yaml"},
    };
    const ParkOfKey parkOfKey = {
        {"SHOW_OCEAN_TURTLES", EPark::OCEAN_BAY},      {"SHOW_ARCTIC_SEAL_ROCKS", EPark::RAINFOREST},
        {"ARCTIC_SEAL_ROCKS_NAME", EPark::RAINFOREST}, {"FJORD_SEAL_ROCKS_NAME", EPark::ARCTIC_ICE},
        {"FJORD_WHALE_POOL_NAME", EPark::ARCTIC_ICE},  {"SHOW_FJORD_WHALE_POOL", EPark::ARCTIC_ICE},
    };
    const std::map<EPark, std::string> ownFiles = OwnTextFiles(parkOfKey, fileOfKey);
    EXPECT_THAT(ownFiles, testing::ElementsAre(testing::Pair(EPark::OCEAN_BAY, "text/ocean_bay.yaml"),
                                               testing::Pair(EPark::RAINFOREST, "text/arctic.yaml"),
                                               testing::Pair(EPark::ARCTIC_ICE, "text/fjords.yaml")));
    const ParkOfKey spread = {{"RAINFOREST_MEADOW_NAME", EPark::RAINFOREST},
                              {"RAINFOREST_RIVER_NAME", EPark::RAINFOREST}};
    EXPECT_THAT(OwnTextFiles(spread, fileOfKey), testing::IsEmpty()) << "half of them is not the park's own";

    // The shows are asked for by each park's day, whose record has no id of its own.
    const Askers askers = {{"SHOW_ARCTIC_SEAL_ROCKS", "the ParkDayData data/arctic/day"},
                           {"SHOW_OCEAN_TURTLES", "the ParkDayData data/ocean_bay/day"},
                           {"SHOW_FJORD_WHALE_POOL", "the ParkDayData data/fjord/day"}};
    const std::string& where = askers.at("SHOW_FJORD_WHALE_POOL");
    EXPECT_EQ(TextFileFor("SHOW_FJORD_WHALE_POOL", where, askers, fileOfKey, &ownFiles.at(EPark::ARCTIC_ICE)),
              "text/fjords.yaml");
    EXPECT_EQ(TextFileFor("SHOW_FJORD_WHALE_POOL", where, askers, fileOfKey, nullptr), "text/arctic.yaml")
        << "a park without a file of its own still gets the file whose texts are most like it";
}

// A new maintainer's two slips, in a pack of their own: a sign whose key no text file has, and a shipped text taken
// out of its file while a template still asks for it. Each names the line that gives the key, through the template's
// parameter, and the file that the text belongs in, as a record's missing text does.
TEST(MissingTexts, NameTheLineOfContentThatAsksForThemAndTheFileTheyBelongIn)
{
    World world;
    RegisterEngineUiTypes();
    const TemporaryFolder pack;
    ContentPack::SetRoot(pack.Path());
    ContentPack::Provide("text/hud.yaml", "CONSTRUCTION_SKIP: {en: Skip, de: Überspringen}");
    ContentPack::Provide("text/ocean_bay.yaml", "REEF_NAME: {en: Reef, de: Riff}\nREEF_ABOUT: {en: Fish, de: Fische}");
    ContentPack::Provide("text/arctic.yaml", "ARCTIC_SEAL_ROCKS_NAME: {en: Seal Rocks, de: Robbenfelsen}");
    ContentPack::Provide("templates/ui/text.yaml",
                         "params: {key: null}\nname: Text\nLabel:\nBrellowTextLocalize: {key: $key}");
    ContentPack::Provide("templates/park/construction_sign.yaml", R"(name: ConstructionSign
children:
  - {name: Open, use: templates/ui/text, with: {key: CONSTRUCTION_OPEN}}
  - {name: Skip, use: templates/ui/text, with: {key: CONSTRUCTION_SKIP}}
)");
    ContentPack::Provide("scenes/OceanBay.yaml", R"(- name: Park
  children:
    - {name: Reef, use: templates/ui/text, with: {key: REEF_NAME}}
    - {name: ReefAbout, use: templates/ui/text, with: {key: REEF_ABOUT}}
    - use: templates/park/construction_sign
)");
    ContentPack::Provide("scenes/ArcticIce.yaml", R"(- name: Park
  children:
    - {name: SealRocks, use: templates/ui/text, with: {key: ARCTIC_SEAL_ROCKS_NAME}}
    - use: templates/park/construction_sign
    - {name: WelcomeSign, use: templates/ui/text, with: {key: FJORD_WELCOME_SIGN}}
)");

    AskedKeys asked;
    for (const auto& [scene, park] : {std::pair{"OceanBay", EPark::OCEAN_BAY}, {"ArcticIce", EPark::ARCTIC_ICE}}) {
        Scenes::Load(scene, ELoadMode::ADDITIVE);
        std::vector<Handle<Component>> components = Scenes::FindComponents<Component>(EInactive::INCLUDE);
        std::erase_if(components,
                      [&](const Handle<Component>& component) { return component->Owner().SceneName() != scene; });
        asked.Gather(components, park);
    }
    // The sign that both parks have is neither park's own, though the first park keeps its texts in a file of its own.
    EXPECT_THAT(MissingTexts(asked, TextTable()),
                testing::ElementsAre("text/hud.yaml: there is no text CONSTRUCTION_OPEN, which "
                                     "templates/park/construction_sign.yaml:3 asks for: add it there, in en and de",
                                     "text/arctic.yaml: there is no text FJORD_WELCOME_SIGN, which "
                                     "scenes/ArcticIce.yaml:5 asks for: add it there, in en and de"));
}

TEST_F(ContentPackNames, EverySoundGroupOfTheCodeIsThere)
{
    Names groups;
    for (const std::string& path : YamlFiles("sounds/groups"))
        for (const char* kind : {"music", "effects"})
            for (const auto& [id, group] : ContentNode::Load(path)[kind].Entries())
                groups.insert(id);
    for (const std::string& id : InCode(R"re((?:AUDIO_\w+ = |SFX\()"(\w+)")re"))
        EXPECT_THAT(groups, Contains(id));
}

TEST_F(ContentPackNames, EveryButtonThatTheCodeAsksForIsThere)
{
    Names ids;
    for (const Handle<Component>& button : WithScreens("ProjectButton"))
        ids.insert(Field(button, "_id").ToText());

    for (const std::string& id : ValuesOfUsed(R"(\w+_BTN)"))
        EXPECT_TRUE(ids.contains(id)) << id;
    EXPECT_THAT(ids, testing::IsSupersetOf({GlobalDefines::ROCK_POOL_BUILD_BTN, GlobalDefines::BURGERS_BUILD_BTN}));
}

TEST_F(ContentPackNames, EveryAnimatorParameterThatTheCodeSetsMovesSomething)
{
    Names missing = ValuesOfUsed(R"(ANIM_\w+)");
    InEveryPark([&] {
        for (const Handle<Animator>& animator : Scenes::FindComponents<Animator>(EInactive::INCLUDE))
            std::erase_if(missing,
                          [&](const auto& name) { return animator->ParameterType(Hash::OfName(name)).has_value(); });
    });
    EXPECT_THAT(missing, testing::IsEmpty());
}

} // namespace
