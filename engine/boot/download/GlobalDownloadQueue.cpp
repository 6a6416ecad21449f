/*
 * Keeps one `WebRequestQueue` for the whole program and passes calls on to it. `OnInitialise`
 * creates the queue and forwards its events as the singleton's own, and `Tick` then drives it.
 * Until the queue exists, requests to start give -1, and cancelling or pausing does nothing.
 */
#include "engine/boot/download/GlobalDownloadQueue.h"

namespace BrellowEngine {

void GlobalDownloadQueue::Describe(Type<GlobalDownloadQueue>& type)
{
    type.Base<BrellowMonoSingleton>();
    type.Field("_maxConcurrentDownloads", &GlobalDownloadQueue::_maxConcurrentDownloads);
}

void GlobalDownloadQueue::OnInitialise()
{
    _downloadQueue.emplace("GlobalDownloadQueue");
    // The handlers capture `this`, which holds because the queue is a member and cannot outlive
    // the singleton.
    _downloadQueue->_pOnRequestSent.Add(this, [this](int id) { _pOnDownloadStarted.Raise(id); });
    _downloadQueue->_pOnResponseReceived.Add(this, [this](int id) { _pOnDownloadEnded.Raise(id); });
    _downloadQueue->_pOnAllResponsesReceived.Add(this, [this] { _pOnAllDownloadsEnded.Raise(); });
    _downloadQueue->SetMaxConcurrentDownloads(_maxConcurrentDownloads);
}

bool GlobalDownloadQueue::OnResolveSingletonConflict(Handle<GlobalDownloadQueue> newInstance)
{
    _maxConcurrentDownloads = newInstance->_maxConcurrentDownloads;
    // Destroys the whole object that owns the newcomer, not just the component, so its setting has
    // to be read first.
    Destroy(&newInstance->Owner());
    return true;
}

void GlobalDownloadQueue::Tick()
{
    if (_downloadQueue)
        _downloadQueue->Update();
}

int GlobalDownloadQueue::Download(Request request, const ObjectKey& groupId)
{
    return _downloadQueue ? _downloadQueue->SendRequest(std::move(request), groupId) : -1;
}

int GlobalDownloadQueue::DownloadNext(Request request, const ObjectKey& groupId)
{
    return _downloadQueue ? _downloadQueue->SendRequestNext(std::move(request), groupId) : -1;
}

int GlobalDownloadQueue::DownloadNow(Request request, const ObjectKey& groupId)
{
    return _downloadQueue ? _downloadQueue->SendRequestNow(std::move(request), groupId) : -1;
}

void GlobalDownloadQueue::CancelDownload(int downloadId)
{
    if (_downloadQueue)
        _downloadQueue->CancelRequest(downloadId);
}

void GlobalDownloadQueue::CancelDownloads(const ObjectKey& groupId)
{
    if (_downloadQueue)
        _downloadQueue->CancelRequests(groupId);
}

void GlobalDownloadQueue::PauseDownloads(bool wantPaused, const ObjectKey& requester)
{
    if (_downloadQueue)
        _downloadQueue->PauseRequests(wantPaused, requester);
}

bool GlobalDownloadQueue::IsAllDownloadsEnded(const ObjectKey& groupId) const
{
    // Without a queue nothing can be outstanding, so the answer is true and a caller that waits
    // for the end is not held up.
    return !_downloadQueue || _downloadQueue->IsAllResponsesReceived(groupId);
}

} // namespace BrellowEngine
