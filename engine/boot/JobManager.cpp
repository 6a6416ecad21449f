/*
 * Moves jobs from registration to finish, one walk for each call of Update. An enabled job waits
 * for its dependencies, starts, is updated on each walk until it says that it is finished, and
 * closes once its dependencies have too. Entries point at one another with raw pointers, so an
 * entry is unlinked before it is freed. The count of unfinished jobs tells when a batch has ended.
 */
#include "engine/boot/JobManager.h"

namespace BrellowEngine {

bool JobManager::JobData::_pHasUnfinishedDependencies() const
{
    // A dependency that was registered but not enabled counts as unfinished; an empty list holds
    // nothing back.
    return std::ranges::any_of(_dependencies, [](const JobData* dep) { return dep->_state != EJobState::FINISHED; });
}

JobManager::JobData* JobManager::FindJobData(const IJob* job) const
{
    const auto found = std::ranges::find(_jobs, job, &JobData::_job);
    // Unregistered entries hold a null job, so a search for null could match one of them without
    // this check.
    return job && found != _jobs.end() ? found->get() : nullptr;
}

void JobManager::RegisterJob(IJob* job, bool enable)
{
    if (!job)
        return;
    if (!FindJobData(job))
        _jobs.push_back(std::make_unique<JobData>(job));
    if (enable)
        EnableJob(job);
}

void JobManager::EnableJob(IJob* job)
{
    JobData* data = FindJobData(job);
    // Only a fresh entry can be enabled, so a repeated call neither counts a job twice nor reruns
    // a finished one.
    if (!data || data->_state != EJobState::NULL_)
        return;
    data->_state = EJobState::WAITING_TO_START;
    ++_numUnfinishedJobs;
}

void JobManager::UnregisterJob(IJob* job)
{
    JobData* data = FindJobData(job);
    if (!data)
        return;
    // Update frees the entry later, and a pointer left here would then dangle. Jobs that waited
    // for this one no longer do.
    for (const auto& other : _jobs)
        std::erase(other->_dependencies, data);
    data->_job = nullptr;
}

void JobManager::AddDependency(IJob* job, IJob* dep)
{
    JobData* data = FindJobData(job);
    if (!data || !dep)
        return;
    // This may grow `_jobs`, but `data` stays valid because the entries live on the heap.
    RegisterJob(dep, false);
    JobData* depData = FindJobData(dep);
    if (std::ranges::find(data->_dependencies, depData) == data->_dependencies.end())
        data->_dependencies.push_back(depData);
}

void JobManager::RemoveDependency(IJob* job, IJob* dep)
{
    if (JobData* data = FindJobData(job))
        std::erase(data->_dependencies, FindJobData(dep));
}

void JobManager::Update()
{
    std::erase_if(_jobs, [](const auto& data) { return !data->_job; });
    const auto isUnfinished = [](const auto& data) { return data->_job && data->_state != EJobState::FINISHED; };
    const bool hadUnfinishedJobs = !_pHasAllJobsFinished();

    // By index, so that jobs registered during the walk are part of it.
    for (size_t i = 0; i < _jobs.size(); ++i) {
        if (isUnfinished(_jobs[i]))
            UpdateJob(*_jobs[i]);
    }

    // Counting afresh drops jobs unregistered since the last walk and takes in those registered
    // but not enabled.
    _numUnfinishedJobs = static_cast<int>(std::ranges::count_if(_jobs, isUnfinished));
    if (hadUnfinishedJobs && _pHasAllJobsFinished())
        _onAllJobsFinished.Raise();
}

void JobManager::UpdateJob(JobData& data)
{
    const bool canStart = !_owner || _owner->_pCanStartJobs();
    // A job registered after its dependency can start in the same walk that finishes it; one
    // registered before it waits for the next walk.
    if (canStart && data._state == EJobState::WAITING_TO_START && !data._pHasUnfinishedDependencies()) {
        _onJobStarting.Raise(data._job);
        // Both the event and Start may unregister the job, hence the check on either side.
        if (data._job && data._job->Start() && data._job) {
            data._state = EJobState::RUNNING;
            _onJobStarted.Raise(data._job);
        }
    }

    if (data._job && data._state == EJobState::RUNNING) {
        data._job->Update();
        if (data._job && data._job->_pIsFinished())
            data._state = EJobState::WAITING_TO_FINISH;
    }

    // Checked again because a dependency may have been added while the job ran.
    if (data._state == EJobState::WAITING_TO_FINISH && !data._pHasUnfinishedDependencies()) {
        data._state = EJobState::FINISHED;
        _onJobFinished.Raise(data._job);
    }
}

} // namespace BrellowEngine
