#include "engine/ui/input/DpadUI.h"

#include "platform/render/Screen.h"

namespace BrellowEngine {

void DpadUI::OnShowScreen(IScreen* screen)
{
    if (std::ranges::count(_activeScreens, screen) == 0)
        _activeScreens.push_back(screen);
    RefreshBlockingDepth();
    EnsureValidFocusElement();
}

void DpadUI::OnShowScreenComplete(IScreen* screen)
{
    ActivateElements(screen);
    EnsureValidFocusElement(screen ? screen->_pInitialFocusElement() : nullptr);
}

void DpadUI::OnExitScreen(IScreen* screen)
{
    DeactivateElements(screen);
    EnsureValidFocusElement();
}

void DpadUI::OnExitScreenComplete(IScreen* screen)
{
    std::erase(_activeScreens, screen);
    RefreshBlockingDepth();
    EnsureValidFocusElement();
}

void DpadUI::OnScreenLayoutChanged(IScreen* screen, bool hasContentChanged, const std::vector<IElement*>* newElements)
{
    if (hasContentChanged && newElements) {
        for (IElement* element : *newElements)
            ActivateElement(element);
    } else if (hasContentChanged) {
        DeactivateElements(screen);
        ActivateElements(screen);
    }
    for (int i = 0; screen && i < screen->_pElementCount(); ++i) {
        if (IElement* element = screen->GetElement(i))
            element->RefreshRect();
    }
    RefreshBlockingDepth();
    EnsureValidFocusElement();
}

void DpadUI::ActivateElement(IElement* element)
{
    if (!element)
        return;
    if (std::ranges::count(_activeElements, element) == 0)
        _activeElements.push_back(element);
    element->RefreshRect();
}

void DpadUI::ActivateElements(const IScreen* screen)
{
    for (int i = 0; screen && i < screen->_pElementCount(); ++i)
        ActivateElement(screen->GetElement(i));
}

void DpadUI::DeactivateElements(const IScreen* screen)
{
    std::erase_if(_activeElements, [screen](const IElement* element) { return element->_pScreen() == screen; });
}

void DpadUI::RefreshBlockingDepth()
{
    // An empty optional compares below every depth.
    _blockingScreenDepth.reset();
    _blockingElementDepth.reset();
    for (const IScreen* screen : _activeScreens) {
        if (!screen) {
            Log::Error("[DpadUI:{}] Expected screen to have IScreen", _instanceId);
            continue;
        }
        const int depth = screen->_pDepth();
        int elementDepth = 0;
        if (screen->_pIsBlocking()) {
            if (depth > _blockingScreenDepth) {
                _blockingScreenDepth = depth;
                _blockingElementDepth.reset();
            }
        } else if (depth >= _blockingScreenDepth && screen->GetBlockingElementDepth(elementDepth) &&
                   (depth > _blockingScreenDepth || elementDepth > _blockingElementDepth)) {
            _blockingScreenDepth = depth;
            _blockingElementDepth = elementDepth;
        }
    }
}

bool DpadUI::IsElementTargetable(const IElement* elem) const
{
    if (!elem || !elem->_pIsVisible())
        return false;
    const IScreen* screen = elem->_pScreen();
    if (screen && (screen->_pDepth() < _blockingScreenDepth ||
                   (screen->_pDepth() == _blockingScreenDepth && elem->_pDepth() < _blockingElementDepth)))
        return false;

    const Rect rect = elem->_pRect();
    const auto isOffScreen = [&](int axis) { return rect.Max()[axis] < 0 || rect.Min()[axis] > Screen::Size()[axis]; };
    return (!isOffScreen(0) || (screen && screen->_pIsScrollingHorizontal())) &&
           (!isOffScreen(1) || (screen && screen->_pIsScrollingVertical()));
}

void DpadUI::EnsureValidFocusElement(IElement* initFocus)
{
    for (IElement* preferred : {_focusElem, initFocus}) {
        if (std::ranges::count(_activeElements, preferred) > 0 && IsElementTargetable(preferred))
            return SetFocusElementInt(preferred);
    }
    const auto first = std::ranges::find_if(_activeElements, [this](auto* elem) { return IsElementTargetable(elem); });
    SetFocusElementInt(first == _activeElements.end() ? nullptr : *first);
}

void DpadUI::SetFocusElementInt(IElement* element)
{
    if (element == _focusElem)
        return;
    IElement* const old = std::exchange(_focusElem, element);
    if (old) {
        old->OnLostFocus();
        if (IScreen* screen = old->_pScreen())
            screen->OnElementLostFocus(old);
    }
    if (element) {
        element->OnGainedFocus();
        if (IScreen* screen = element->_pScreen())
            screen->OnElementGainedFocus(element);
    }
    _pOnFocusElementChanged.Raise(old, element);
}

void DpadUI::ChangeFocus(Vec2 dir)
{
    if (!_focusElem) {
        Log::Warning("[DpadUI:{}] Cannot change focus because no current focus", _instanceId);
        return;
    }
    if (IElement* best = GetBestLinkedElement(*_focusElem, dir, CLOSE_ANGLE_MAX_DEFAULT * Math::DegToRad,
                                              ALLOW_ANGLE_MAX_DEFAULT * Math::DegToRad))
        SetFocusElementInt(best);
}

DpadUI::IElement* DpadUI::GetBestLinkedElement(const IElement& from, Vec2 inDir, float closeAngleMax,
                                               float allowAngleMax) const
{
    IElement* best = nullptr;
    std::pair<bool, float> bestRank;
    for (IElement* element : _activeElements) {
        if (element == &from || !IsElementTargetable(element))
            continue;
        const Link link = GetLinkVector(from._pRect(), element->_pRect());
        const float alignment = glm::dot(link.direction, Math::Normalize(inDir));
        if (alignment < std::cos(allowAngleMax))
            continue;
        const bool isOffToOneSide = alignment < std::cos(closeAngleMax);
        if (const std::pair rank(isOffToOneSide, link.gap); !best || rank < bestRank) {
            best = element;
            bestRank = rank;
        }
    }
    return best;
}

DpadUI::Link DpadUI::GetLinkVector(const Rect& fromRect, const Rect& toRect)
{
    const Vec2 gap = glm::max(toRect.Min() - fromRect.Max(), 0.f) + glm::min(toRect.Max() - fromRect.Min(), 0.f);
    const float length = Math::Length(gap);
    return {length > 0 ? gap / length : Math::Normalize(toRect.Center() - fromRect.Center()), length};
}

} // namespace BrellowEngine
