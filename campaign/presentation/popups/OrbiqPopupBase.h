#pragma once

#include "campaign/presentation/Presentation.h"
#include "campaign/presentation/popups/OrbiqPopupViewBase.h"

namespace VantrixOrbiqSDK {

enum class OrbiqPopupBaseLogFlags { None = 0, Show = 1, Hide = 2, OnShown = 4, OnHidden = 8, Everything = 15 };

/// A popup with a view for each orientation, of which the connection picks one at each show. The back key hides the
/// topmost popup.
class OrbiqPopupBase : public Component, public IOrbiqPopupViewProxy, public IOrbiqSortingOrderable {
public:
    static constexpr std::string_view LogColor = "#CC00FF";
    static constexpr int NoSortingOrderOverride = OrbiqPopupConstants::NoSortingOrderOverride;

    static void Describe(Type<OrbiqPopupBase>& type);

    /// Starts to hide. It ends in `OnHidden`.
    void Hide() override;
    void OnShown() override;
    void OnHidden() override;
    int GetSortingOrder() const override;
    void SetSortingOrder(int sortingOrder) override;

    OrbiqPopupBaseLogFlags LogFlags = OrbiqPopupBaseLogFlags::None;

protected:
    void Created() override;
    void Destroyed() override;
    void Tick() override;
    /// Goes on the stack, and answers with the view to fill, now active.
    Handle<OrbiqPopupViewBase> BeginShow(Callback<> onHidden);

private:
    Handle<OrbiqPopupViewBase> GetView() const;
    const std::string& LogTag() const { return Name(); }
    void Log(OrbiqPopupBaseLogFlags step) const;

    Handle<OrbiqPopupViewBase> _landscapeView;
    Handle<OrbiqPopupViewBase> _portraitView;
    Callback<> _onHidden;
    Handle<OrbiqPopupViewBase> _activeView;
};

template <class ViewType, class DataType>
class OrbiqPopupBaseT : public OrbiqPopupBase {
public:
    /// `onHidden` is called once, after the popup has left the screen and the stack.
    virtual void Show(const DataType& data, Callback<> onHidden, int sortingOrderOverride)
    {
        if (const Handle<OrbiqPopupViewBase> view = BeginShow(std::move(onHidden)))
            view.As<ViewType>()->Show(this, data, sortingOrderOverride);
    }
};

} // namespace VantrixOrbiqSDK
