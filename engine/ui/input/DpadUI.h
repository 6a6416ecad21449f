#pragma once

#include "engine/core/Prelude.h"
#include "engine/core/input/DpadInterfaces.h"

namespace BrellowEngine {

/// Moves a focus between the elements of the showing screens, by direction. Screens and their elements must live until
/// their exit has been reported.
class DpadUI {
public:
    using IScreen = IDpadScreen;
    using IElement = IDpadElement;
    using DOnFocusElementChanged = Event<IElement* /*oldFocusElement*/, IElement* /*newFocusElement*/>;

    /// Degrees off the direction: within the first an element is preferred, beyond the second it is never chosen.
    static constexpr float CLOSE_ANGLE_MAX_DEFAULT = 10;
    static constexpr float ALLOW_ANGLE_MAX_DEFAULT = 60;

    explicit DpadUI(std::string instanceId) : _instanceId(std::move(instanceId)) {}

    /// To the nearest element that way; it never wraps around.
    void ChangeFocus(Vec2 dir);
    IElement* _pFocusElement() const { return _focusElem; }
    void _pFocusElement(IElement* element) { SetFocusElementInt(element); }
    int _pActiveScreenCount() const { return static_cast<int>(_activeScreens.size()); }

    void OnShowScreen(IScreen* screen);
    void OnShowScreenComplete(IScreen* screen);
    void OnExitScreen(IScreen* screen);
    void OnExitScreenComplete(IScreen* screen);
    /// Changed content without a list of new elements is read again whole.
    void OnScreenLayoutChanged(IScreen* screen, bool hasContentChanged,
                               const std::vector<IElement*>* newElements = nullptr);

    DOnFocusElementChanged _pOnFocusElementChanged;

private:
    struct Link {
        Vec2 direction;
        float gap;
    };

    void ActivateElement(IElement* element);
    void ActivateElements(const IScreen* screen);
    void DeactivateElements(const IScreen* screen);
    void RefreshBlockingDepth();
    bool IsElementTargetable(const IElement* elem) const;
    void EnsureValidFocusElement(IElement* initFocus = nullptr);
    void SetFocusElementInt(IElement* element);
    IElement* GetBestLinkedElement(const IElement& from, Vec2 inDir, float closeAngleMax, float allowAngleMax) const;
    static Link GetLinkVector(const Rect& fromRect, const Rect& toRect);

    std::string _instanceId;
    std::vector<IScreen*> _activeScreens;
    std::vector<IElement*> _activeElements;
    IElement* _focusElem = nullptr;
    std::optional<int> _blockingScreenDepth;
    /// Within the blocking screen, elements below this are blocked too.
    std::optional<int> _blockingElementDepth;
};

} // namespace BrellowEngine
