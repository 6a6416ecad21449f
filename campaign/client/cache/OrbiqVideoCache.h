#pragma once

#include "campaign/client/Prelude.h"

namespace VantrixOrbiqSDK {

/// Turns a video's URL into a local file, which it downloads once. Files stay until the asset cache deletes them.
/// An empty path means that there is no local copy.
class OrbiqVideoCache : public Tracked {
public:
    using OnGetVideo = Callback<const std::string& /*url*/, const std::string& /*filePath*/>;

    /// Answers at once when the file is there. Whoever starts a download is answered after those who joined it.
    virtual void GetVideoAsync(const std::string& url, OnGetVideo callback);
    /// The disk cache's files that a download is to write.
    std::set<std::string> FilesInUse() const;

protected:
    using Listener = Callback<const std::string& /*filePath*/>;

    virtual std::string GetVideoFilePathOnDisk(const std::string& url);
    virtual bool WriteVideoToDisk(const std::string& path, std::string_view bytes);
    virtual void StartVideoDownload(const std::string& url, Listener callback);
    virtual void AddVideoDownloadListener(const std::string& url, Listener listener);
    virtual void FinishVideoDownloadListeners(const std::string& url, const std::string& path);
    virtual Routine DownloadVideoAsync(std::string url, Listener callback);

private:
    std::map<std::string, Routine> _videoDownloadsByUrl;
    std::map<std::string, std::vector<Listener>> _videoDownloadListenersByUrl;
};

} // namespace VantrixOrbiqSDK
