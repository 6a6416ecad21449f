#pragma once

#include "game/park/hub/ParkManager.h"
#include "platform/content/ContentNode.h"
#include "platform/content/ContentPack.h"
#include "platform/content/Ref.h"
#include "platform/content/Resources.h"
#include "tests/support/Game.h"
#include "tests/support/Parks.h"
#include "tools/playtest/Shortcuts.h"

/// Looks at loaded content as its files name it, by class and field.
namespace Pack {

using namespace Velmor;

inline Ref Field(Ref record, std::string_view name)
{
    const MemberInfo* member = record.Type().FindMember(name);
    if (!member || !member->IsField())
        throw std::logic_error(fmt::format("{} has no field {}", record.Type().name, name));
    return record.Get(*member);
}

template <class T>
Ref Field(const Handle<T>& object, std::string_view name)
{
    if (!object)
        throw std::logic_error(fmt::format("there is no object to read {} from", name));
    return Field(Ref::ToObject(*object), name);
}

inline std::vector<Ref> Items(Ref list)
{
    std::vector<Ref> items;
    for (size_t index = 0; index < list.Count(); ++index)
        items.push_back(list.At(index));
    return items;
}

/// Whether the component is of that class or a derived one, by the names that content gives them.
inline bool IsA(const Handle<Component>& component, std::string_view className)
{
    for (const TypeInfo* type = &Ref::ToObject(*component).Type(); type; type = type->base)
        if (type->name == className)
            return true;
    return false;
}

/// The components of that class or a derived one, active or not, below an object or anywhere.
inline std::vector<Handle<Component>> All(std::string_view className, Handle<SceneObject> under = {})
{
    std::vector<Handle<Component>> found = under ? under->GetComponentsInChildren<Component>(EInactive::INCLUDE)
                                                 : Scenes::FindComponents<Component>(EInactive::INCLUDE);
    std::erase_if(found, [&](const Handle<Component>& component) { return !IsA(component, className); });
    return found;
}

inline Handle<Component> Only(std::string_view className, Handle<SceneObject> under = {})
{
    const std::vector<Handle<Component>> found = All(className, under);
    if (found.size() != 1)
        throw std::logic_error(fmt::format("there are {} of {}, not one", found.size(), className));
    return found.front();
}

/// The YAML files of a folder and those below it, by their paths without ".yaml".
inline std::vector<std::string> YamlFiles(std::string_view folder)
{
    constexpr std::string_view YAML = ".yaml";
    std::vector<std::string> paths;
    for (const std::string& file : ContentPack::List(folder))
        if (file.ends_with(YAML))
            paths.push_back(file.substr(0, file.size() - YAML.size()));
    return paths;
}

inline bool NeedsParameters(const std::string& path)
{
    return std::ranges::any_of(ContentNode::Load(path)["params"].Entries(), [](const ContentNode::Entry& parameter) {
        return parameter.second.IsScalar() && parameter.second.Text() == "required";
    });
}

/// The template of every screen, overlay and popup that can be loaded by itself.
inline std::vector<Handle<SceneObject>> ScreenTemplates()
{
    std::vector<Handle<SceneObject>> screens;
    for (const std::string& path : YamlFiles("screens"))
        if (!NeedsParameters(path))
            screens.push_back(Resources::LoadTemplate(path));
    return screens;
}

/// The components of the scenes, and of every screen whether it is loaded or not.
inline std::vector<Handle<Component>> WithScreens(std::string_view className)
{
    std::vector<Handle<Component>> found = All(className);
    for (const Handle<SceneObject>& screen : ScreenTemplates())
        std::ranges::copy(All(className, screen), std::back_inserter(found));
    return found;
}

/// Each of these references has a target, and each list an item.
template <class T>
void ExpectSet(const Handle<T>& object, std::initializer_list<std::string_view> fields)
{
    for (const std::string_view name : fields) {
        const Ref field = Field(object, name);
        EXPECT_TRUE(field.Kind() == ETypeKind::LIST ? field.Count() > 0 : field.Target() != nullptr)
            << object->Name() << " lacks " << name;
    }
}

/// A goal or reward whose id is missing or taken gets a made-up one when it is loaded, which saves cannot rely on.
inline bool HasFixedId(Ref record)
{
    const std::string id = Field(record, "_id").ToText();
    return !id.empty() && std::ranges::any_of(ContentPack::List("data"), [&](const std::string& file) {
        return ContentPack::Read(file).value().find(id) != std::string::npos;
    });
}

/// The game of a player who knows the lessons, in the first park.
class OpenGame : public testing::Test {
protected:
    void SetUp() override
    {
        Playtest::Shortcuts::MarkLessonsDone();
        ASSERT_TRUE(WaitFor(EPark::OCEAN_BAY));
    }

    void InEveryPark(const std::function<void()>& check)
    {
        for (const EPark park : Parks::All()) {
            SCOPED_TRACE(EnumName(park));
            if (park != ParkManager::_pParkInfo()->_park)
                ParkManager::SwitchPark(park);
            ASSERT_TRUE(WaitFor(park));
            check();
        }
        EXPECT_THAT(game.log.Errors(), testing::IsEmpty());
    }

    Game game;

private:
    bool WaitFor(EPark park)
    {
        const bool isOpen = game.WaitUntil([&] {
            return ParkManager::_pIsInitialised() && ParkManager::_pParkInfo()->_park == park &&
                   ParkManager::_pState() == EParkState::OPEN;
        });
        game.Wait(5);
        return isOpen;
    }
};

} // namespace Pack
