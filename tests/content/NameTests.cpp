#include "campaign/client/ClientTypes.h"
#include "campaign/client/text/AutoTranslator.h"
#include "campaign/client/text/CSVUtils.h"
#include "campaign/client/text/StringUtils.h"
#include "campaign/client/text/TextBible.h"
#include "engine/ui/EngineUiTypes.h"
#include "engine/ui/localisation/BrellowTextLocalize.h"
#include "engine/ui/localisation/TextKey.h"
#include "game/GlobalDefines.h"
#include "platform/animation/Animator.h"
#include "platform/base/Files.h"
#include "platform/base/Text.h"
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

/// Who asks for each name: a line of the sources, a record's file and line, or an object.
using Askers = std::map<std::string, std::string>;

/// What the pattern's group matches in the lines of the sources in a folder, the game's by default. To find nothing is
/// a failure.
Names InCode(const std::string& pattern, Askers* askers = nullptr, const std::string& folder = "game")
{
    const std::regex expression(pattern);
    const std::filesystem::path root = std::filesystem::path(SOURCES) / folder;
    Names names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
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
                                    fmt::format("{}/{}:{}", folder,
                                                std::filesystem::relative(entry.path(), root).string(), number));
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
    std::string written;
    if (const Handle<BrellowTextLocalize> label = component.As<BrellowTextLocalize>())
        written = label->KeyWrittenAt();
    else if (const Handle<VantrixOrbiqSDK::AutoTranslator> campaignLabel =
                 component.As<VantrixOrbiqSDK::AutoTranslator>())
        written = campaignLabel->KeyWrittenAt();
    return written.empty() ? component->Owner().Path() : written;
}

/// Calls `visit` with each text in a value and in the records that it refers to, with the field that holds it, the
/// class that describes that field, and the first that asks for it.
using TextVisitor = std::function<void(const std::string& text, const MemberInfo& field, const TypeInfo& holder,
                                       const std::string& asker)>;
void VisitTexts(Ref value, const MemberInfo* field, const TypeInfo* holder, const std::string& asker,
                std::set<const Object*>& seen, const TextVisitor& visit)
{
    switch (value.Kind()) {
    case ETypeKind::TEXT:
        if (field && !value.ToText().empty())
            visit(value.ToText(), *field, *holder, asker);
        break;
    case ETypeKind::LIST:
    case ETypeKind::OPTIONAL:
    case ETypeKind::MAP:
        for (const Ref item : Items(value))
            VisitTexts(item, field, holder, asker, seen, visit);
        break;
    case ETypeKind::HANDLE:
        if (auto* record = dynamic_cast<Asset*>(value.Target()); record && seen.insert(record).second)
            VisitTexts(Ref::ToObject(*record), nullptr, nullptr, AskerOf(*record), seen, visit);
        break;
    case ETypeKind::RECORD: {
        std::vector<const TypeInfo*> topmostFirst;
        for (const TypeInfo* type = &value.Type(); type; type = type->base)
            topmostFirst.insert(topmostFirst.begin(), type);
        for (const TypeInfo* type : topmostFirst)
            for (const MemberInfo& member : type->members)
                if (member.IsField())
                    VisitTexts(value.Get(member), &member, type, asker, seen, visit);
        break;
    }
    default: break;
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

/// A table that keys are looked up in: the file of each key, and the languages that each of its texts is given in.
struct TextTable {
    Askers fileOfKey;
    std::vector<std::string> languages;
    /// The file that holds the whole table, when one does, as the campaign client's does.
    std::string file;
    /// What marks a field whose keys it holds.
    std::string_view marker;
};

/// The game's own table, of the files of `text/`. Each key is there once, in English and German.
TextTable GameTexts()
{
    TextTable table{.languages = {"en", "de"}, .marker = "TextKey"};
    for (const std::string& path : YamlFiles("text")) {
        for (const auto& [key, texts] : ContentNode::Load(path).Entries()) {
            EXPECT_TRUE(table.fileOfKey.emplace(key, path + ".yaml").second) << key << " is written twice";
            for (const std::string& language : table.languages)
                EXPECT_TRUE(texts[language] && !texts[language].Text().empty()) << key << " lacks " << language;
        }
    }
    return table;
}

/// The campaign client's table, as its `TextBible` reads the file: a row for each key, and a column for each language
/// that the first row names. Each key is there once, in every language.
TextTable CampaignTexts(const std::string& file)
{
    using namespace VantrixOrbiqSDK;
    TextTable table{.file = file, .marker = "TranslationKey"};
    const std::string text = Resources::LoadText(file).value_or("");
    const std::vector<std::string> rows =
        Text::Split(StringUtils::SimplifyNewlines(Text::WithoutByteOrderMark(text)), '\n');
    const std::vector<std::string> header = Text::Split(rows.front(), ',');
    for (size_t column = 1; column < header.size(); ++column)
        table.languages.push_back(header[column]);
    for (const std::string& row : rows | std::views::drop(1)) {
        const std::vector<std::string> cells = CSVUtils::SplitRow(row);
        if (cells.empty())
            continue;
        EXPECT_TRUE(table.fileOfKey.emplace(cells.front(), file).second) << cells.front() << " is written twice";
        for (size_t column = 1; column < header.size(); ++column)
            EXPECT_TRUE(column < cells.size() && !cells[column].empty())
                << cells.front() << " lacks " << header[column];
    }
    EXPECT_FALSE(table.fileOfKey.empty()) << file << " has no texts";
    return table;
}

/// The keys that the code and the content ask of one table, each with the first that asks for it.
struct AskedKeys {
    Names keys;
    Askers askers;
    ParkOfKey parkOfKey;

    /// Those that one component asks for, itself or through its records. The owner is the park whose scene holds it.
    void Add(const Askers& found, std::optional<EPark> owner)
    {
        for (const auto& [key, asker] : found) {
            askers.emplace(key, asker);
            if (keys.insert(key).second && owner)
                parkOfKey.emplace(key, *owner);
            else if (const auto first = parkOfKey.find(key); first != parkOfKey.end() && first->second != owner)
                parkOfKey.erase(first);
        }
    }
};

/// Which table a field's keys are looked up in at run time, by its marker: the game's own, or the campaign client's.
enum class ETable { NONE, GAME, CAMPAIGN };

ETable TableOf(const MemberInfo& field)
{
    if (field.FindMarker<TextKey>())
        return ETable::GAME;
    return field.FindMarker<VantrixOrbiqSDK::TranslationKey>() ? ETable::CAMPAIGN : ETable::NONE;
}

/// The texts that a field which is not marked as a text key gives, each with the first that gives it.
struct UnmarkedField {
    const TypeInfo* holder = nullptr;
    Askers texts;
};

/// What the code and the content ask of each table, and what the fields that are not marked give.
struct AskedTexts {
    AskedKeys game;
    /// By the file of the table, which each scene's `TextBible` names.
    std::map<std::string, AskedKeys> campaign;
    std::map<const MemberInfo*, UnmarkedField> unmarked;
    /// Those that the scenes' `TextBible`s name, whether any marked field asks for their keys or not.
    std::set<std::string> campaignTables;
    std::set<const Object*> seen;

    /// Those of components in a park, or of what is in no park's scene, whose campaign texts are in that table.
    void Gather(const std::vector<Handle<Component>>& components, std::optional<EPark> park,
                const std::string& campaignTable)
    {
        if (!campaignTable.empty())
            campaignTables.insert(campaignTable);
        for (const Handle<Component>& component : components) {
            std::map<ETable, Askers> found;
            VisitTexts(Ref::ToObject(*component), nullptr, nullptr, AskerOf(component), seen,
                       [&](const std::string& text, const MemberInfo& field, const TypeInfo& holder,
                           const std::string& asker) {
                           const ETable table = TableOf(field);
                           if (table != ETable::NONE)
                               found[table].emplace(text, asker);
                           else
                               unmarked.try_emplace(&field, &holder).first->second.texts.emplace(text, asker);
                       });
            // What is kept across scenes, as the boot scene's objects are, is in no scene.
            const std::optional<EPark> owner = component->Owner().SceneName().empty() ? std::nullopt : park;
            game.Add(found[ETable::GAME], owner);
            if (!found[ETable::CAMPAIGN].empty())
                campaign[campaignTable].Add(found[ETable::CAMPAIGN], owner);
        }
    }

    /// Whether a marked field or the code asks for the key, of any table.
    bool IsAskedFor(const std::string& key) const
    {
        return game.keys.contains(key) ||
               std::ranges::any_of(campaign | std::views::values,
                                   [&](const AskedKeys& asked) { return asked.keys.contains(key); });
    }
};

/// "en and de", "en, de and fr".
std::string Listed(const std::vector<std::string>& items)
{
    if (items.size() < 2)
        return Text::Join(items, "");
    return Text::Join(std::span(items).first(items.size() - 1), ", ") + " and " + items.back();
}

/// "text/arctic.yaml: there is no text ARCTIC_CHAR_NAME, which data/arctic/char_pool.yaml:8 asks for: add it there,
/// in en and de", for each key asked for that the table lacks.
std::vector<std::string> MissingTexts(const AskedKeys& asked, const TextTable& table)
{
    const std::map<EPark, std::string> ownFiles = OwnTextFiles(asked.parkOfKey, table.fileOfKey);
    std::vector<std::string> faults;
    for (const std::string& key : asked.keys) {
        if (table.fileOfKey.contains(key))
            continue;
        const std::string where = WhereIs(asked.askers.at(key));
        const auto park = asked.parkOfKey.find(key);
        const auto parkFile = park == asked.parkOfKey.end() ? ownFiles.end() : ownFiles.find(park->second);
        const std::string file = !table.file.empty()
                                     ? table.file
                                     : TextFileFor(key, where, asked.askers, table.fileOfKey,
                                                   parkFile == ownFiles.end() ? nullptr : &parkFile->second);
        faults.push_back(fmt::format("{}: there is no text {}, which {} asks for: add it there, in {}", file, key,
                                     where, Listed(table.languages)));
    }
    return faults;
}

/// "AutoTranslator::textKey gives keys that nothing else asks for, such as ACCEPT_BUTTON of ...", for each
/// field that is not marked and gives keys of a table that no marked field and no code asks for: one of them taken out
/// of its table would go unnoticed. A field most of whose texts are not keys holds ids or names, a few of which a text
/// may share, as a campaign goal's id is also the key of its name.
std::vector<std::string> UnmarkedKeyFields(const AskedTexts& asked, const std::vector<TextTable>& tables)
{
    std::vector<std::string> faults;
    for (const auto& [field, given] : asked.unmarked) {
        size_t keyCount = 0;
        std::vector<std::pair<std::string, const TextTable*>> unasked;
        for (const std::string& text : given.texts | std::views::keys) {
            const auto table =
                std::ranges::find_if(tables, [&](const TextTable& table) { return table.fileOfKey.contains(text); });
            if (table == tables.end())
                continue;
            ++keyCount;
            if (!asked.IsAskedFor(text))
                unasked.emplace_back(text, &*table);
        }
        if (unasked.empty() || keyCount * 2 < given.texts.size())
            continue;
        const auto& [key, table] = unasked.front();
        faults.push_back(fmt::format("{}::{} gives keys that nothing else asks for, such as {} of {} at {} ({} in "
                                     "all), but it is not marked as a text key: mark it {}() in the Describe of {}, so "
                                     "that a text missing from its table is named",
                                     given.holder->name, field->name, key, table->fileOfKey.at(key),
                                     WhereIs(given.texts.at(key)), unasked.size(), table->marker, given.holder->name));
    }
    return faults;
}

/// The file of the campaign client's table that these components' keys are looked up in: that of the `TextBible`
/// among them. None when there is none among them, as a screen's template has none.
std::optional<std::string> CampaignTableAmong(const std::vector<Handle<Component>>& components)
{
    for (const Handle<Component>& component : components)
        if (IsA(component, "TextBible"))
            return Field(component, "_translationCSV").ToText();
    return std::nullopt;
}

/// The game of a player who knows the lessons, and what its content asks of the text tables.
class ContentPackNames : public OpenGame {
protected:
    /// What the code asks for, and every component of the boot scene, each park, each screen and each other scene.
    AskedTexts AskEveryTable()
    {
        AskedTexts asked;
        Askers inCode;
        InCode(R"re((?:[ _](?:NODE|LOC|LOCAL|LOCALISED)(?:_\w+)? = |Localise\w*\()"(\w+)"[;)])re", &inCode);
        asked.game.Add(inCode, std::nullopt);

        std::string campaignTable;
        // The boot scene's objects are walked in each park, where they are kept in no scene.
        Names walked = {"Boot"};
        InEveryPark([&] {
            const std::vector<Handle<Component>> components = Scenes::FindComponents<Component>(EInactive::INCLUDE);
            // The boot scene's connection to the campaign service keeps its table across loads.
            campaignTable = CampaignTableAmong(components).value_or("");
            walked.insert(Scenes::CurrentName());
            asked.Gather(components, ParkManager::_pParkInfo()->_park, campaignTable);
        });
        // The campaign screens' code asks the table of the game's connection for texts by name, and a text of capitals
        // joined by underscores is nothing else there.
        Askers campaignInCode;
        InCode(R"re("([A-Z][A-Z0-9]*(?:_[A-Z0-9]+)+)")re", &campaignInCode, "campaign/presentation");
        asked.campaign[campaignTable].Add(campaignInCode, std::nullopt);
        // Screens that are loaded only when they are needed, as the forced update is, are in no scene.
        for (const Handle<SceneObject>& screen : ScreenTemplates())
            asked.Gather(screen->GetComponentsInChildren<Component>(EInactive::INCLUDE), std::nullopt, campaignTable);
        // The campaign client's samples are scenes of their own, each with its own connection and table.
        for (const std::string& scene : Scenes::Names()) {
            if (walked.contains(scene))
                continue;
            Scenes::Load(scene, ELoadMode::ADDITIVE);
            std::vector<Handle<Component>> components = Scenes::FindComponents<Component>(EInactive::INCLUDE);
            std::erase_if(components,
                          [&](const Handle<Component>& component) { return component->Owner().SceneName() != scene; });
            asked.Gather(components, std::nullopt, CampaignTableAmong(components).value_or(campaignTable));
            Scenes::Unload(scene);
        }
        EXPECT_THAT(game.log.Errors(), testing::IsEmpty()) << "while the samples were loaded";
        return asked;
    }
};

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

TEST_F(ContentPackNames, EveryTextKeyOfCodeAndContentIsThereInEachLanguageOfItsTable)
{
    const AskedTexts asked = AskEveryTable();
    EXPECT_THAT(asked.game.keys,
                testing::IsSupersetOf({"FTUE_INITIAL_1", "UPGRADE_MAX", "ROCKPOOL_CRAB_NAME", "CONSTRUCTION_OPEN"}));
    Names campaignKeys;
    for (const AskedKeys& ofTable : asked.campaign | std::views::values)
        campaignKeys.insert(ofTable.keys.begin(), ofTable.keys.end());
    // The legacy popups of a sample scene alone ask for EMAIL_FAILED, and the code of the redemption screen for
    // CLAIM_URL_INFO.
    EXPECT_THAT(campaignKeys,
                testing::IsSupersetOf({"EMAIL_OR", "HISTORY_ITEM_ENDS", "EMAIL_FAILED", "CLAIM_URL_INFO"}));
    for (const std::string& fault : MissingTexts(asked.game, GameTexts()))
        ADD_FAILURE() << fault;
    for (const auto& [file, keys] : asked.campaign)
        for (const std::string& fault : MissingTexts(keys, CampaignTexts(file)))
            ADD_FAILURE() << fault;
}

TEST_F(ContentPackNames, EveryFieldThatGivesTextKeysIsMarkedAsOne)
{
    const AskedTexts asked = AskEveryTable();
    std::vector<TextTable> tables = {GameTexts()};
    for (const std::string& file : asked.campaignTables)
        tables.push_back(CampaignTexts(file));
    EXPECT_THAT(UnmarkedKeyFields(asked, tables), testing::IsEmpty());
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

// A new maintainer's three slips, in a pack of their own: a sign whose key no text file has, a shipped text taken
// out of its file while a template still asks for it, and a campaign popup's text taken out of the client's table.
// Each names the line that gives the key, through the template's parameter, and the file that the text belongs in,
// as a record's missing text does. A popup's texts are in the table that the scene's connection names, whatever the
// game's own table holds.
TEST(MissingTexts, NameTheLineOfContentThatAsksForThemAndTheFileTheyBelongIn)
{
    World world;
    RegisterEngineUiTypes();
    VantrixOrbiqSDK::RegisterCampaignClientTypes();
    const TemporaryFolder pack;
    ContentPack::SetRoot(pack.Path());
    ContentPack::Provide("text/hud.yaml",
                         "CONSTRUCTION_SKIP: {en: Skip, de: Überspringen}\nEMAIL_OR: {en: Or, de: Oder}");
    ContentPack::Provide("text/popups.csv", "key,en,de,fr\nEMAIL_SENT,Sent,Gesendet,Envoyé\n");
    ContentPack::Provide("templates/campaign/parts/text.yaml",
                         "params: {key: required}\nname: Text\nLabel:\nAutoTranslator: $key");
    ContentPack::Provide("templates/campaign/parts/email_form.yaml", R"(name: EmailForm
children:
  - {name: Sent, use: templates/campaign/parts/text, with: {key: EMAIL_SENT}}
  - {name: Or, use: templates/campaign/parts/text, with: {key: EMAIL_OR}}
)");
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
    - {name: Orbiq, TextBible: text/popups.csv}
    - use: templates/campaign/parts/email_form
)");
    ContentPack::Provide("scenes/ArcticIce.yaml", R"(- name: Park
  children:
    - {name: SealRocks, use: templates/ui/text, with: {key: ARCTIC_SEAL_ROCKS_NAME}}
    - use: templates/park/construction_sign
    - {name: WelcomeSign, use: templates/ui/text, with: {key: FJORD_WELCOME_SIGN}}
)");

    AskedTexts asked;
    for (const auto& [scene, park] : {std::pair{"OceanBay", EPark::OCEAN_BAY}, {"ArcticIce", EPark::ARCTIC_ICE}}) {
        Scenes::Load(scene, ELoadMode::ADDITIVE);
        std::vector<Handle<Component>> components = Scenes::FindComponents<Component>(EInactive::INCLUDE);
        std::erase_if(components,
                      [&](const Handle<Component>& component) { return component->Owner().SceneName() != scene; });
        asked.Gather(components, park, CampaignTableAmong(components).value_or(""));
    }
    // The sign that both parks have is neither park's own, though the first park keeps its texts in a file of its own.
    EXPECT_THAT(MissingTexts(asked.game, GameTexts()),
                testing::ElementsAre("text/hud.yaml: there is no text CONSTRUCTION_OPEN, which "
                                     "templates/park/construction_sign.yaml:3 asks for: add it there, in en and de",
                                     "text/arctic.yaml: there is no text FJORD_WELCOME_SIGN, which "
                                     "scenes/ArcticIce.yaml:5 asks for: add it there, in en and de"));
    ASSERT_THAT(asked.campaign, testing::ElementsAre(testing::Key("text/popups.csv")));
    EXPECT_THAT(MissingTexts(asked.campaign.at("text/popups.csv"), CampaignTexts("text/popups.csv")),
                testing::ElementsAre("text/popups.csv: there is no text EMAIL_OR, which "
                                     "templates/campaign/parts/email_form.yaml:4 asks for: add it there, in en, de "
                                     "and fr"));
}

/// A sign that looks its title up itself, as a new component might before its key field is marked.
class Plaque : public Component {
public:
    static void Describe(Type<Plaque>& type)
    {
        type.Field("_id", &Plaque::_id);
        type.Field("_title", &Plaque::_title);
        type.Field("_about", &Plaque::_about).Mark(TextKey());
    }

    std::string _id, _title, _about;
};

/// A prize whose id is also the key of its name, as a campaign goal's is.
class Medal : public Component {
public:
    static void Describe(Type<Medal>& type)
    {
        type.Field("_id", &Medal::_id);
        type.Field("_name", &Medal::_name).Mark(TextKey());
    }

    std::string _id, _name;
};

// A field that gives keys is named until it is marked. Ids are left alone, though a text may share the name of one: a
// field most of whose texts are not keys holds ids, and a key that a marked field asks for is checked already.
TEST(UnmarkedFields, ThatGiveTextKeysAreNamedAndIdsThatShareTheirNamesAreNot)
{
    World world;
    Types::Register<Plaque, Medal>();
    const TemporaryFolder pack;
    ContentPack::SetRoot(pack.Path());
    ContentPack::Provide("text/plaques.yaml", R"(REEF_NAME: {en: Reef, de: Riff}
REEF_ABOUT: {en: Fish, de: Fische}
SHORE_NAME: {en: Shore, de: Strand}
GIFT_SHOP: {en: Gifts, de: Geschenke}
GOLD_MEDAL: {en: Gold, de: Gold})");
    world.LoadScene(R"(
- {name: Reef, Plaque: {_id: REEF, _title: REEF_NAME, _about: REEF_ABOUT}}
- {name: Shore, Plaque: {_id: SHORE, _title: SHORE_NAME, _about: REEF_ABOUT}}
- {name: Lagoon, Plaque: {_id: LAGOON}}
- {name: Gifts, Plaque: {_id: GIFT_SHOP}}
- {name: Prize, Medal: {_id: GOLD_MEDAL, _name: GOLD_MEDAL}}
)");

    AskedTexts asked;
    asked.Gather(Scenes::FindComponents<Component>(EInactive::INCLUDE), std::nullopt, "");
    EXPECT_THAT(UnmarkedKeyFields(asked, {GameTexts()}),
                testing::ElementsAre("Plaque::_title gives keys that nothing else asks for, such as REEF_NAME of "
                                     "text/plaques.yaml at Reef (2 in all), but it is not marked as a text key: mark "
                                     "it TextKey() in the Describe of Plaque, so that a text missing from its table "
                                     "is named"));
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
