#include "game/GlobalDefines.h"
#include "platform/animation/Animator.h"
#include "platform/base/Files.h"
#include "platform/content/ContentPack.h"
#include "platform/content/PackCheck.h"
#include "platform/content/Resources.h"
#include "platform/render/ModelAsset.h"
#include "tests/content/Pack.h"

#include <regex>
#include <set>

using namespace Pack;
using testing::Contains;

namespace {

using Names = std::set<std::string>;
using ContentPackNames = OpenGame;

/// What the pattern's group matches in the lines of the game's sources. To find nothing is a failure.
Names InCode(const std::string& pattern)
{
    const std::regex expression(pattern);
    Names names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(GAME_SOURCES)) {
        if (!entry.is_regular_file())
            continue;
        std::istringstream source(Files::ReadText(entry.path()));
        for (std::string line; std::getline(source, line);) {
            if (line.find_first_of("\"_") == std::string::npos)
                continue;
            for (std::sregex_iterator match(line.begin(), line.end(), expression), end; match != end; ++match)
                names.insert((*match)[1]);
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

/// Gathers the text keys in a value and in the records that it refers to: fields named "...Node" or "...Nodes".
void GatherKeys(Ref value, bool isKey, std::set<const Object*>& seen, Names& keys)
{
    if (value.Kind() == ETypeKind::TEXT && isKey && !value.ToText().empty()) {
        keys.insert(value.ToText());
    } else if (value.Kind() == ETypeKind::LIST) {
        for (const Ref item : Items(value))
            GatherKeys(item, isKey, seen, keys);
    } else if (value.Kind() == ETypeKind::HANDLE) {
        if (dynamic_cast<Asset*>(value.Target()) && seen.insert(value.Target()).second)
            GatherKeys(Ref::ToObject(*value.Target()), false, seen, keys);
    } else if (value.Kind() == ETypeKind::RECORD) {
        for (const MemberInfo* member : value.Type().AllMembers())
            if (member->IsField())
                GatherKeys(value.Get(*member), member->name.ends_with("Node") || member->name.ends_with("Nodes"), seen,
                           keys);
    }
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
    Names table;
    for (const std::string& path : YamlFiles("text")) {
        for (const auto& [key, texts] : ContentNode::Load(path).Entries()) {
            EXPECT_TRUE(table.insert(key).second) << key << " is written twice";
            for (const char* language : {"en", "de"})
                EXPECT_TRUE(texts[language] && !texts[language].Text().empty()) << key << " lacks " << language;
        }
    }

    Names keys = InCode(R"re((?:[ _](?:NODE|LOC|LOCAL|LOCALISED)(?:_\w+)? = |Localise\w*\()"(\w+)"[;)])re");
    std::set<const Object*> seen;
    InEveryPark([&] {
        for (const Handle<Component>& component : Scenes::FindComponents<Component>(EInactive::INCLUDE))
            GatherKeys(Ref::ToObject(*component), false, seen, keys);
    });
    EXPECT_THAT(keys, testing::IsSupersetOf({"FTUE_INITIAL_1", "UPGRADE_MAX", "ROCKPOOL_CRAB_NAME"}));
    for (const std::string& key : keys)
        EXPECT_TRUE(table.contains(key)) << key;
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
