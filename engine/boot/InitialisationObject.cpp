/*
 * Ties a component's life to the facade's queue: creation adds it, destruction takes it out, and
 * in between Start and Update move its state forward. That state is what tells the job manager
 * whether the job is finished.
 */
#include "engine/boot/InitialisationObject.h"

#include "engine/boot/InitialisationFacade.h"

namespace BrellowEngine {

void InitialisationObject::Describe(Type<InitialisationObject>& type)
{
    type.Field("_initDepends", &InitialisationObject::_initDepends);
}

void InitialisationObject::Created()
{
    // Without a facade the object is not queued and keeps its state.
    if (const auto facade = InitialisationFacade::_pInstance()) {
        facade->addToQueue(this);
        _currentState = InitialisationState::WAITING_TO_START;
    }
}

void InitialisationObject::Destroyed()
{
    _currentState = InitialisationState::FINISHED;
    if (InitialisationFacade::_pExists())
        InitialisationFacade::_pInstance()->removeFromQueue(this);
}

void InitialisationObject::AddInitialisationDependency(Handle<InitialisationObject> newDep)
{
    if (_pIsFinished())
        Log::Warning("[InitialisationObject] Adding dependency: New dependency will have no effect because "
                     "initialisaion has already finished");
    DependOn(newDep);
}

void InitialisationObject::DependOn(Handle<InitialisationObject> dependency)
{
    // The facade rebuilds its number chain whenever an object joins, so the same dependency
    // arrives repeatedly and is kept once.
    if (std::ranges::find(_initDepends, dependency) == _initDepends.end())
        _initDepends.push_back(dependency);
}

std::string InitialisationObject::_pName() const
{
    return Name();
}

bool InitialisationObject::Start()
{
    startInitialising();
    // A job that finishes within its start counts as started too.
    return _currentState != InitialisationState::WAITING_TO_START;
}

void InitialisationObject::Update()
{
    _currentState = updateInitialisation();
}

} // namespace BrellowEngine
