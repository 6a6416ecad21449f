#pragma once

#include "campaign/client/Prelude.h"

namespace Platform {
class AspectFit;
class Image;
class Texture;
} // namespace Platform

namespace VantrixOrbiqSDK {

/// A picture, with a spinner in its place while it loads, and perhaps a placeholder in its place when none came.
class OrbiqImage : public Component {
public:
    static void Describe(Type<OrbiqImage>& type);

    virtual void StartLoading();
    /// Without a texture the picture stays hidden, and the placeholder shows.
    virtual void FinishLoading(Handle<Texture> texture);
    /// Shows nothing, for a row of a list that is out of view: its spinner would turn in every frame, unseen.
    void HideOutOfView();

private:
    Handle<Image> _image;
    Handle<SceneObject> _spinner;
    Handle<SceneObject> _placeholder;
};

/// Does nothing without both.
void MatchAspectRatio(Handle<AspectFit> fitter, Handle<Texture> texture);

} // namespace VantrixOrbiqSDK
