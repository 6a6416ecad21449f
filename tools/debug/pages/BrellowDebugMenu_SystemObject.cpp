#include "tools/debug/pages/BrellowDebugMenu_SystemObject.h"

#include "engine/core/reflection/ReflectionExtensions.h"

namespace BrellowEngine {

namespace {

Object* ObjectOf(Ref value)
{
    return value.Type().toObject ? value.Type().toObject(value.Address()) : nullptr;
}

} // namespace

BrellowDebugMenu_SystemObject::BrellowDebugMenu_SystemObject(std::string menuName)
    : BrellowDebugMenu(std::move(menuName))
{
    AddInfoTextFunction({this, &BrellowDebugMenu_SystemObject::TargetText}, true);
}

void BrellowDebugMenu_SystemObject::Reset()
{
    _levels.clear();
    Refresh();
}

void BrellowDebugMenu_SystemObject::SetTarget(std::string path, const TypeInfo* type, WeakValue target)
{
    if (path == _pCurrentPath())
        return;
    _levels.push_back({std::move(path), type, std::move(target)});
    Refresh();
}

void BrellowDebugMenu_SystemObject::SetTargetPrevious()
{
    if (_levels.empty())
        return;
    _levels.pop_back();
    Refresh();
}

std::string BrellowDebugMenu_SystemObject::TargetText() const
{
    const Boxed target = _pCurrentTarget();
    if (!target)
        return "null";
    const Object* object = ObjectOf(target);
    return object ? fmt::format("{} ({})", object->Name(), target.Type().name) : target.ToText();
}

void BrellowDebugMenu_SystemObject::Refresh()
{
    _debugMenuName = _pCurrentPath();
    if (!_debugMenuName.empty() && _pCurrentType())
        _debugMenuName += " (" + _pCurrentType()->name + ")";
    RefreshButtons();
    RecalculateSizes();
}

void BrellowDebugMenu_SystemObject::RefreshButtons()
{
    RemoveButtons(std::exchange(_myButtons, {}));
    if (_levels.size() > 1)
        _myButtons.push_back(AddButton("<--", {this, &BrellowDebugMenu_SystemObject::SetTargetPrevious}));

    const Boxed target = _pCurrentTarget();
    if (!target)
        return;
    if (Extensions::IsArrayOrList(target))
        AddElementButtons(target);
    else
        AddMemberButtons(target.Type());

    if (auto* custom = dynamic_cast<ITarget*>(ObjectOf(target)))
        custom->OnRefreshButtons([this](const Button& button) { AddButton(_myButtons.emplace_back(button)); }, *this);
}

void BrellowDebugMenu_SystemObject::AddElementButtons(Ref list)
{
    for (int i = 0; i < Extensions::GetArrayOrListSize(list); ++i) {
        AddStepButton(fmt::format("Element {}", i), fmt::format("[{}]", i), list.Type().element(), [i](Boxed now) {
            return i < Extensions::GetArrayOrListSize(now) ? Extensions::GetArrayOrListElement(now, i) : Boxed();
        });
    }
}

void BrellowDebugMenu_SystemObject::AddMemberButtons(const TypeInfo& type)
{
    for (const MemberInfo* member : type.AllMembers()) {
        if (!member->IsField() && !member->get)
            continue;
        AddStepButton(member->name, "." + member->name, member->type(),
                      [member](Boxed now) { return Extensions::GetFieldOrProperty(now, member->name, false); });
    }
}

void BrellowDebugMenu_SystemObject::AddStepButton(std::string label, std::string pathStep, const TypeInfo& declaredType,
                                                  std::function<Boxed(Boxed)> step)
{
    const WeakValue value = [holder = _levels.back().target, step] {
        const Boxed now = holder();
        return now ? step(now) : Boxed();
    };
    const auto open = [this, path = _pCurrentPath() + pathStep, &declaredType, value] {
        const Boxed now = value();
        SetTarget(path, now ? &now.Type() : &declaredType, value);
    };
    _myButtons.push_back(AddButton(std::move(label), {this, open}));
}

} // namespace BrellowEngine
