/*
 * Adds media to the legacy popups: a view hands out the picture, video and spinner parts of one
 * orientation, and a popup holds one such view for landscape and one for portrait. The popup takes
 * the media through its own Show, and keeps the texture, sprite and video target as members. Its
 * steps are virtual, so a derived popup can replace one of them.
 */
#pragma once

#include "campaign/presentation/legacy/OrbiqPopup.h"
#include "campaign/presentation/media/OrbiqImageView.h"

namespace Platform {
class Image;
class VideoPlayer;
} // namespace Platform

namespace VantrixOrbiqSDK {

class OrbiqMediaPopupView : public OrbiqPopupView {
public:
    static void Describe(Type<OrbiqMediaPopupView>& type);

    Handle<SceneObject> imageRoot() const { return mediaImageRoot; }
    Handle<Image> image() const { return mediaImage; }
    Handle<SceneObject> videoRoot() const { return mediaVideoRoot; }
    Handle<VideoPlayer> videoPlayer() const { return mediaVideoPlayer; }
    Handle<Image> renderImage() const { return mediaVideoRenderImage; }
    Handle<Image> spinner() const { return mediaSpinner; }

private:
    Handle<SceneObject> mediaImageRoot;
    Handle<Image> mediaImage;
    Handle<SceneObject> mediaVideoRoot;
    Handle<VideoPlayer> mediaVideoPlayer;
    Handle<Image> mediaVideoRenderImage;
    Handle<Image> mediaSpinner;
};

/// A legacy popup with one picture, or one video without sound. A cached video that fails is tried once more from the
/// web.
class OrbiqMediaPopup : public OrbiqSpinnerPopup {
public:
    static void Describe(Type<OrbiqMediaPopup>& type);

    using OrbiqPopup::Show;
    // An overload, not an override: the base's Show takes just the callback. The using line above
    // keeps that one callable, since this declaration would otherwise hide it.
    virtual void Show(const MediaPtr& mediaContainer, OnPopupClosed onClosed);
    void Hide() override;
    void OnHidden() override;

protected:
    void Tick() override;
    // Also called by OrbiqPromoPopup::SetCampaignContent when the user pages, so it can run
    // several times while the popup stays open.
    virtual void ConfigureMediaContent(const MediaPtr& mediaContainer);
    virtual void ShowImage(const MediaPtr& mediaContainer);
    virtual void StopVideo();
    virtual Routine PrepareVideo();
    virtual void OnVideoError(const std::string& message);
    virtual void OnShowTerms(const std::string& terms, OnPopupClosed onClosed);
    virtual void InitActiveMediaViewSprite(Handle<Texture> texture);
    virtual void DestroyActiveMediaViewSpriteIfExists();

private:
    void OnTextureReceived(const OptionalText& cookie, Handle<Texture> texture);
    // Takes the pointer by value, so that the routine has its own copy while it is suspended; a
    // reference could outlive the caller's variable.
    Routine ShowVideo(MediaPtr mediaContainer);

    Handle<OrbiqMediaPopupView> landscapeMedia, portraitMedia;

    Handle<OrbiqMediaPopupView> _activeMediaView;
    Routine _videoCoroutine;
    OptionalText _mediaID;
    std::string _videoWebURL;
    /// The web address is in use, so there is nothing left to fall back on.
    bool _tryUncachedFile = false;
    Owned<RenderTexture> _videoTarget;
    CachedTexture _activeMediaViewTexture;
    Owned<Sprite> _activeMediaViewSprite;
};

} // namespace VantrixOrbiqSDK
