/*
 * Queues start-up objects as jobs and updates the job manager each frame. Objects may join before
 * the facade has started, but no job may start until then. An object is registered once, has its
 * dependencies passed on and is then enabled. The handle lists and the manager's raw pointers have
 * to agree, so dead objects are cleared out before the manager runs.
 */
#include "engine/boot/InitialisationFacade.h"

#include "platform/base/Text.h"

namespace BrellowEngine {
namespace {

using DottedNumber = std::vector<uint64_t>;

/// The number that a name begins with, without trailing zeros so that 2 equals 2.0. None comes before any number.
std::optional<DottedNumber> NumberPrefix(const Handle<InitialisationObject>& obj)
{
    // "1.2 Data" gives {1, 2} and "2.0" gives {2}. "0" gives an empty list, which is still a
    // number and sorts before the other numbers.
    const std::string& name = obj->Name();
    const std::string prefix = name.substr(0, name.find_first_not_of("0123456789."));
    if (prefix.empty() || prefix.starts_with('.'))
        return std::nullopt;

    DottedNumber number;
    // A number too large to parse takes the highest value, so it sorts last.
    for (const std::string& digits : Text::Split(prefix, '.'))
        number.push_back(digits.empty() ? 0 : Text::ParseULong(digits).value_or(UINT64_MAX));
    while (!number.empty() && number.back() == 0)
        number.pop_back();
    return number;
}

} // namespace

void InitialisationFacade::Describe(Type<InitialisationFacade>& type)
{
    type.Base<BrellowMonoSingleton>();
    type.Field("_orderByNumberPrefix", &InitialisationFacade::_orderByNumberPrefix);
}

void InitialisationFacade::OnInitialise()
{
    _jobManager._onAllJobsFinished.AddOnce(this, &InitialisationFacade::OnAllJobsFinished);
}

void InitialisationFacade::Started()
{
    // A time above zero is what lets jobs start.
    _queueStartTime = static_cast<float>(Clock::RealTime());
    for (const Handle<SceneObject>& child : Owner().Children())
        addToQueue(child->GetComponent<InitialisationObject>());
}

void InitialisationFacade::Tick()
{
    ForgetDeadObjects();
    _jobManager.Update();
}

void InitialisationFacade::OnAllJobsFinished()
{
    // The event is emptied before it is raised, so a handler added by another handler waits for
    // the next batch.
    std::exchange(_pOnFinished, {}).Raise();
}

void InitialisationFacade::addToQueue(Handle<InitialisationObject> obj)
{
    if (!obj)
        return;
    ForgetDeadObjects();
    Register(obj);
    if (std::ranges::find(_objects, obj) == _objects.end()) {
        _objects.push_back(obj);
        if (_orderByNumberPrefix)
            OrderByNumberPrefix();
    }

    // This also runs for an object that is already queued, so dependencies added since then reach
    // the manager.
    for (const Handle<InitialisationObject>& dependency : obj->_initDepends) {
        Register(dependency);
        _jobManager.AddDependency(obj.Get(), dependency.Get());
    }
    _jobManager.EnableJob(obj.Get());
}

void InitialisationFacade::removeFromQueue(Handle<InitialisationObject> obj)
{
    _jobManager.UnregisterJob(obj.Get());
    _jobs.erase(obj);
    std::erase(_objects, obj);
}

void InitialisationFacade::Register(Handle<InitialisationObject> obj)
{
    if (obj && _jobs.emplace(obj, obj.Get()).second)
        _jobManager.RegisterJob(obj.Get(), false);
}

/// An object that was never active can be a dependency or a child, and is destroyed without a word.
void InitialisationFacade::ForgetDeadObjects()
{
    std::erase_if(_objects, std::logical_not());
    std::erase_if(_jobs, [this](const auto& entry) {
        // The handle is empty by now, so the pointer stored beside it is the only way to name the
        // job to the manager.
        if (!entry.first)
            _jobManager.UnregisterJob(entry.second);
        return !entry.first;
    });
}

void InitialisationFacade::OrderByNumberPrefix()
{
    // Stable, so that two equal numbers are never chained both ways.
    std::ranges::stable_sort(_objects, {}, NumberPrefix);
    // Objects without a number sort first and are not waited for. "Log", "2 B", "10 C" and "1 A"
    // become Log, A, B, C, where B waits for A and C for B.
    for (size_t i = 1; i < _objects.size(); ++i) {
        if (!NumberPrefix(_objects[i - 1]))
            continue;
        _objects[i]->DependOn(_objects[i - 1]);
        _jobManager.AddDependency(_objects[i].Get(), _objects[i - 1].Get());
    }
}

} // namespace BrellowEngine
