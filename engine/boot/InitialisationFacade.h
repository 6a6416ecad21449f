#pragma once

#include "engine/boot/InitialisationObject.h"
#include "engine/lifecycle/singletons/BrellowMonoSingleton.h"

namespace BrellowEngine {

/// Runs every start-up object as a job, from its own first frame on. Each scene's objects form a new batch.
class InitialisationFacade : public BrellowMonoSingleton<InitialisationFacade>, public JobManager::IOwner {
public:
    static void Describe(Type<InitialisationFacade>& type);

    bool _pHasFinished() const { return _jobManager._pHasAllJobsFinished(); }

    void addToQueue(Handle<InitialisationObject> obj);
    void removeFromQueue(Handle<InitialisationObject> obj);

    std::string _pName() const override { return "InitialisationFacade"; }
    bool _pCanStartJobs() const override { return _queueStartTime > 0; }

    /// Each handler is called once, at the end of the next batch of jobs.
    Event<> _pOnFinished;

    /// Objects whose names begin with a dotted number ("1.2 Data") run one after the other, in that order.
    bool _orderByNumberPrefix = false;

private:
    void OnInitialise() override;
    void Started() override;
    void Tick() override;

    void Register(Handle<InitialisationObject> obj);
    void ForgetDeadObjects();
    void OrderByNumberPrefix();
    void OnAllJobsFinished();

    float _queueStartTime = 0;
    JobManager _jobManager{this};
    std::vector<Handle<InitialisationObject>> _objects;
    /// Everything that the manager knows: the queued objects and their dependencies.
    std::unordered_map<Handle<InitialisationObject>, JobManager::IJob*> _jobs;
};

} // namespace BrellowEngine
