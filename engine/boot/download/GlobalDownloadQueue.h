#pragma once

#include "engine/boot/download/DownloadRequest.h"
#include "engine/lifecycle/singletons/BrellowMonoSingleton.h"

namespace BrellowEngine {

/// The queue through which every download is started; one at a time unless content says otherwise.
class GlobalDownloadQueue : public BrellowMonoSingleton<GlobalDownloadQueue> {
public:
    using Request = std::shared_ptr<DownloadRequest>;

    static void Describe(Type<GlobalDownloadQueue>& type);

    /// Last in line; next; or at once. Each gives the download's id, or -1 before the queue is initialised.
    int Download(Request request, const ObjectKey& groupId = {});
    int DownloadNext(Request request, const ObjectKey& groupId = {});
    int DownloadNow(Request request, const ObjectKey& groupId = {});

    void CancelDownload(int downloadId);
    void CancelDownloads(const ObjectKey& groupId = {});
    void PauseDownloads(bool wantPaused, const ObjectKey& requester);
    bool IsAllDownloadsEnded(const ObjectKey& groupId = {}) const;

    Event<int> _pOnDownloadStarted;
    Event<int> _pOnDownloadEnded;
    Event<> _pOnAllDownloadsEnded;

private:
    void OnInitialise() override;
    bool OnResolveSingletonConflict(Handle<GlobalDownloadQueue> newInstance) override;
    void Tick() override;

    int _maxConcurrentDownloads = 1;
    std::optional<WebRequestQueue> _downloadQueue;
};

} // namespace BrellowEngine
