#include "game/GlobalDefines.h"
#include "platform/animation/Animator.h"
#include "platform/base/Files.h"
#include "platform/content/ContentPack.h"
#include "platform/content/PackCheck.h"
#include "platform/content/Resources.h"
#include "platform/render/ModelAsset.h"
#include "tests/content/Pack.h"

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

/// Gathers the text keys in a value and in the records that it refers to: fields named "...Node" or "...Nodes",
/// with the first that asks for each.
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
                GatherKeys(value.Get(*member), member->name.ends_with("Node") || member->name.ends_with("Nodes"), asker,
                           seen, keys, askers);
    }
}

/// The text file that a missing key belongs in: that of the park or subject whose records ask for it
/// (data/arctic/... asks text/arctic.yaml); else the one that holds the keys most like it, which begin with the most
/// of its words; else the one that holds most of the keys that the same file asks for, or the same folder.
std::string TextFileFor(const std::string& key, const std::string& where, const Askers& askers, const Askers& fileOfKey)
{
    if (where.starts_with("data/")) {
        const std::string subject = where.substr(5, where.find('/', 5) - 5);
        if (ContentPack::Exists("text/" + subject + ".yaml"))
            return "text/" + subject + ".yaml";
    }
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
    Askers table;
    for (const std::string& path : YamlFiles("text")) {
        for (const auto& [key, texts] : ContentNode::Load(path).Entries()) {
            EXPECT_TRUE(table.emplace(key, path + ".yaml").second) << key << " is written twice";
            for (const char* language : {"en", "de"})
                EXPECT_TRUE(texts[language] && !texts[language].Text().empty()) << key << " lacks " << language;
        }
    }

    Askers askers;
    Names keys = InCode(R"re((?:[ _](?:NODE|LOC|LOCAL|LOCALISED)(?:_\w+)? = |Localise\w*\()"(\w+)"[;)])re", &askers);
    std::set<const Object*> seen;
    InEveryPark([&] {
        for (const Handle<Component>& component : Scenes::FindComponents<Component>(EInactive::INCLUDE))
            GatherKeys(Ref::ToObject(*component), false, component->Owner().Path(), seen, keys, askers);
    });
    EXPECT_THAT(keys, testing::IsSupersetOf({"FTUE_INITIAL_1", "UPGRADE_MAX", "ROCKPOOL_CRAB_NAME"}));
    for (const std::string& key : keys)
        if (!table.contains(key)) {
            const std::string where = WhereIs(askers.at(key));
            ADD_FAILURE() << TextFileFor(key, where, askers, table) << ": there is no text " << key << ", which "
                          << where << " asks for: add it there, in en and de";
        }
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
