#pragma once

#include "engine/core/Prelude.h"
#include "platform/ui/Pointer.h"

namespace Platform {
class Camera;
class Label;
} // namespace Platform

namespace BrellowEngine {

/// Follows the links in the label on its object when they are tapped. By default a link is opened as a URL.
class HyperlinkHandler : public Component, public IPressHandler {
public:
    static void Describe(Type<HyperlinkHandler>& type);

    /// Replaces opening a URL, for every handler.
    static void SetOpenURLFunction(Callback<const std::string&> openUrlFunc);

    Handle<Label> _pRichText();
    /// The camera through which the text is seen; with none, the label goes by its own canvas.
    Handle<Camera> _pCamera() const;

    void OnPointerClick(const PointerEvent& event) override;

    /// While it has subscribers, they take the links over.
    Event<const std::string&> _OnHandleLink;

protected:
    virtual void OnHandleLink(const std::string& link) { DefaultHandleLink(link); }
    static void DefaultHandleLink(const std::string& link);

private:
    std::optional<std::string> FindLink(Vec2 screenPoint);

    inline static Callback<const std::string&> _sOpenUrlOverride;

    Handle<Label> _richText;
    Handle<Camera> _uiCameraOverride;
};

} // namespace BrellowEngine
