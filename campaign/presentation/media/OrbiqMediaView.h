/*
 * Declares the view that picks between video and picture, behind a small base with Configure and
 * Release. The video type is only declared here, so code that calls into it needs its own header.
 */
#pragma once

#include "campaign/presentation/media/OrbiqImageView.h"

namespace VantrixOrbiqSDK {

class OrbiqVideoViewBase;

class OrbiqMediaViewBase : public Component {
public:
    virtual void Configure(const MediaPtr& data) = 0;
    virtual void Release() = 0;
};

/// Shows a record's video when it has one, and else its picture.
class OrbiqMediaView : public OrbiqMediaViewBase {
public:
    static void Describe(Type<OrbiqMediaView>& type);

    void Configure(const MediaPtr& data) override;
    void Release() override;

protected:
    virtual void ConfigureVideo(const MediaPtr& data);
    virtual void ConfigureImage(const MediaPtr& data);

private:
    Handle<OrbiqVideoViewBase> _videoView;
    Handle<OrbiqImageViewBase> _imageView;
    // Unlike the two handles above, the active ones are not registered in Describe; they are
    // passed along with their view on each Configure.
    Handle<OrbiqVideoViewBase> _activeVideoView;
    Handle<OrbiqImageViewBase> _activeImageView;
};

} // namespace VantrixOrbiqSDK
