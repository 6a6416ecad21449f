#pragma once

#include "campaign/presentation/media/OrbiqImageView.h"

namespace VantrixOrbiqSDK {

class OrbiqVideo;

class OrbiqVideoViewBase : public Component {
public:
    virtual void Configure(const MediaPtr& data) = 0;
    virtual void Release() = 0;
};

/// Fetches a record's video and plays it, unless another has been asked for meanwhile. In a list, only while it is in
/// view.
class OrbiqVideoView : public OrbiqVideoViewBase {
public:
    static void Describe(Type<OrbiqVideoView>& type);

    void Configure(const MediaPtr& data) override;
    void Release() override;

protected:
    virtual void OnVideoURLReceived(const OptionalText& cookie, const std::string& webUrl, const std::string& fileUrl,
                                    bool isLooping);

private:
    /// In a list, whenever the row may have come into view or left it.
    void LookAgain();
    void RequestVideo();

    Handle<OrbiqVideo> _video;
    OptionalText _id;
    MediaPtr _data;
    InViewTracker _inView;
};

} // namespace VantrixOrbiqSDK
