/*
 * Lists named root objects on a screen. Roots are kept in the order they were added, and their
 * entries are built each time the screen shows and cleared when it exits, so a change to the roots
 * appears at the next showing.
 */
#include "tools/debug/expose/DefaultExposeScreen.h"

namespace BrellowEngine {

void DefaultExposeScreen::Describe(Type<DefaultExposeScreen>& type)
{
    type.Base<ExposeScreenBase>();
    type.Method("OnClosePressed", &DefaultExposeScreen::OnClosePressed);
}

void DefaultExposeScreen::AddRootObject(std::string rootObjectName, Boxed rootObject)
{
    // A name already in the list keeps its place and just gets the new object.
    const auto namesake = std::ranges::find(_rootObjects, rootObjectName, &RootObject::_name);
    if (namesake != _rootObjects.end())
        namesake->_object = std::move(rootObject);
    else
        _rootObjects.push_back({std::move(rootObjectName), std::move(rootObject)});
}

void DefaultExposeScreen::RemoveRootObject(std::string_view rootObjectName)
{
    std::erase_if(_rootObjects, [&](const RootObject& root) { return root._name == rootObjectName; });
}

void DefaultExposeScreen::OnRegisterScreen()
{
    ExposeScreenBase::OnRegisterScreen();
    _instance = this;
    // Registering drops earlier roots, so they must be added afterwards.
    _rootObjects.clear();
}

void DefaultExposeScreen::OnShowScreen()
{
    ExposeScreenBase::OnShowScreen();
    BeginBuildEntries();
    for (const RootObject& root : _rootObjects)
        BuildObjectEntries(root._name, root._object);
    EndBuildEntries();
}

void DefaultExposeScreen::OnExitScreen()
{
    ExposeScreenBase::OnExitScreen();
    ClearEntries();
}

} // namespace BrellowEngine
