/*
 * Declares a popup's view and the narrow interface through which it talks back to its popup. The
 * non-template base holds the canvas, the animator and the order of the steps, while
 * `OrbiqPopupViewBaseT` adds the typed content and fills it between `BeginShow` and `AnimateShow`.
 * The view is in turn the proxy of its animator, so endings climb from animator to view to popup.
 */
#pragma once

#include "campaign/presentation/popups/OrbiqPopupContentBase.h"
#include "campaign/presentation/popups/OrbiqPopupViewAnimator.h"
#include "campaign/presentation/popups/OrbiqPopups.h"

namespace Platform {
class Canvas;
}

namespace VantrixOrbiqSDK {

class OrbiqButton;

/// A popup, as its active view sees it.
class IOrbiqPopupViewProxy {
public:
    // A request from the view, whereas the two below are reports to the popup.
    virtual void Hide() = 0;
    virtual void OnShown() = 0;
    virtual void OnHidden() = 0;

protected:
    ~IOrbiqPopupViewProxy() = default;
};

// Each step has its own bit, so steps can be combined: `Show` and `OnHidden` make 1 + 8 = 9, and
// all four make 15.
enum class OrbiqPopupViewBaseLogFlags { None = 0, Show = 1, Hide = 2, OnShown = 4, OnHidden = 8, Everything = 15 };

/// A popup's layout for one orientation: a canvas, a content, and perhaps an animator and a close button.
class OrbiqPopupViewBase : public Component, public IOrbiqPopupViewAnimatorProxy, public IOrbiqSortingOrderable {
public:
    static constexpr std::string_view LogColor = "#CC66FF";

    static void Describe(Type<OrbiqPopupViewBase>& type);

    virtual void Hide();
    void OnShown() override;
    void OnHidden() override;
    int GetSortingOrder() const override;
    void SetSortingOrder(int sortingOrder) override;
    virtual void OnCloseButtonClick();

    OrbiqPopupViewBaseLogFlags LogFlags = OrbiqPopupViewBaseLogFlags::None;

protected:
    void Created() override;
    /// The steps of a show that come before the content is filled, and after.
    void BeginShow(Handle<IOrbiqPopupViewProxy> popupViewProxy, int sortingOrderOverride);
    void AnimateShow();
    virtual Handle<OrbiqPopupContentBase> GetContent() const = 0;

private:
    std::string LogTag() const;
    void Log(OrbiqPopupViewBaseLogFlags step) const;

    Handle<OrbiqButton> _closeButton;
    Handle<Canvas> _canvas;
    // Stays at this value if there is no canvas.
    int _defaultSortingOrder = OrbiqPopupConstants::NoSortingOrder;
    Handle<OrbiqPopupViewAnimator> _animator;
    Handle<IOrbiqPopupViewProxy> _popupViewProxy;
};

template <class ContentType, class DataType>
class OrbiqPopupViewBaseT : public OrbiqPopupViewBase {
public:
    static void Describe(Type<OrbiqPopupViewBaseT>& type)
    {
        // Brings in the close button and the log flags, which the base describes.
        type.template Base<OrbiqPopupViewBase>();
        type.Field("_content", &OrbiqPopupViewBaseT::_content);
    }

    virtual void Show(Handle<IOrbiqPopupViewProxy> popupViewProxy, const DataType& data, int sortingOrderOverride)
    {
        BeginShow(popupViewProxy, sortingOrderOverride);
        // Filling comes before `AnimateShow`, which may report `OnShown` at once when there is no
        // animator. A view without content still shows and hides.
        if (_content)
            _content->Configure(data);
        AnimateShow();
    }

private:
    Handle<OrbiqPopupContentBase> GetContent() const override { return _content; }

    Handle<ContentType> _content;
};

} // namespace VantrixOrbiqSDK
