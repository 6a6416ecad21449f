#pragma once

#include "engine/core/Prelude.h"

namespace BrellowEngine {

/// Runs jobs side by side over several frames, each starting once the jobs that it depends on have finished.
/// It does not own them: a job unregisters before it goes away.
class JobManager {
public:
    enum class EJobState { NULL_, WAITING_TO_START, RUNNING, WAITING_TO_FINISH, FINISHED };

    class IJob {
    public:
        virtual std::string _pName() const = 0;
        /// False declines the start, which is then tried again on the next walk.
        virtual bool Start() = 0;
        virtual void Update() = 0;
        virtual bool _pIsFinished() const = 0;

    protected:
        ~IJob() = default;
    };

    class IOwner {
    public:
        virtual std::string _pName() const = 0;
        virtual bool _pCanStartJobs() const = 0;

    protected:
        ~IOwner() = default;
    };

    explicit JobManager(const IOwner* owner = nullptr) : _owner(owner) {}

    void RegisterJob(IJob* job, bool enable);
    void EnableJob(IJob* job);
    void UnregisterJob(IJob* job);
    /// An unknown `dep` is registered but not enabled: `job` waits until someone enables it.
    void AddDependency(IJob* job, IJob* dep);
    void RemoveDependency(IJob* job, IJob* dep);

    /// One walk over the jobs, in the order of their registration.
    void Update();

    bool _pHasAllJobsFinished() const { return _numUnfinishedJobs == 0; }
    std::string _pOwnerName() const { return _owner ? _owner->_pName() : "[no owner]"; }
    std::string _pLogTag() const { return "[JobManager:" + _pOwnerName() + "] "; }

    Event<IJob*> _onJobStarting;
    Event<IJob*> _onJobStarted;
    Event<IJob*> _onJobFinished;
    /// Raised after every batch of jobs.
    Event<> _onAllJobsFinished;

private:
    struct JobData {
        /// None once the job has been unregistered.
        IJob* _job = nullptr;
        EJobState _state = EJobState::NULL_;
        std::vector<JobData*> _dependencies;

        bool _pHasUnfinishedDependencies() const;
    };

    JobData* FindJobData(const IJob* job) const;
    void UpdateJob(JobData& data);

    const IOwner* _owner;
    /// Unregistered entries stay until the next walk begins, as a job may unregister itself or others during one.
    std::vector<std::unique_ptr<JobData>> _jobs;
    int _numUnfinishedJobs = 0;
};

} // namespace BrellowEngine
