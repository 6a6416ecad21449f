#pragma once

#include "engine/boot/JobManager.h"

namespace BrellowEngine {

enum class InitialisationState { WAITING_TO_START, INITIALISING, FINISHED };

/// A component that is a start-up job. It joins the initialisation facade's queue when it is created, in any scene.
/// A subclass that overrides `Created` or `Destroyed` calls this class's too.
class InitialisationObject : public Component, public JobManager::IJob {
public:
    static void Describe(Type<InitialisationObject>& type);

    InitialisationState _pInitialisationState() const { return _currentState; }
    /// Counts only once the object is queued again, as the facade's children are when it starts.
    void AddInitialisationDependency(Handle<InitialisationObject> newDep);

    std::string _pName() const override;
    bool Start() override;
    void Update() override;
    bool _pIsFinished() const override { return _currentState == InitialisationState::FINISHED; }

protected:
    void Created() override;
    void Destroyed() override;

    /// Sets `_currentState` to INITIALISING or FINISHED. Leaving it alone declines the start until the next frame.
    virtual void startInitialising() {}
    /// Called once a frame while the job runs; gives the new state.
    virtual InitialisationState updateInitialisation() { return _currentState; }

    InitialisationState _currentState = InitialisationState::WAITING_TO_START;

private:
    friend class InitialisationFacade;

    void DependOn(Handle<InitialisationObject> dependency);

    std::vector<Handle<InitialisationObject>> _initDepends;
};

} // namespace BrellowEngine
