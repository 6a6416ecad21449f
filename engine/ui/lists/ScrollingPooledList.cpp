#include "engine/ui/lists/ScrollingPooledList.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Mask.h"

namespace BrellowEngine {

namespace {

constexpr Vec2 VECTOR2_CENTRE{0.5f, 0.5f};
constexpr Vec2 VECTOR2_BOTTOM_LEFT{0, 0};
constexpr Vec2 VECTOR2_LEFT{0, 0.5f};
constexpr Vec2 VECTOR2_TOP_LEFT{0, 1};
constexpr Vec2 VECTOR2_TOP{0.5f, 1};
constexpr Vec2 VECTOR2_TOP_RIGHT{1, 1};

/// Along the top edge in a vertical list, and along the left edge in a horizontal one.
void AnchorAtStart(Box& box, bool isVertical)
{
    if (isVertical)
        box.SetAnchors(VECTOR2_TOP_LEFT, VECTOR2_TOP_RIGHT);
    else
        box.SetAnchors(VECTOR2_BOTTOM_LEFT, VECTOR2_TOP_LEFT);
}

void SetElementShown(Handle<SceneObject> element, bool isShown)
{
    if (const Handle<Canvas> canvas = element->GetComponent<Canvas>()) {
        canvas->SetEnabled(isShown);
        // The pool makes its instances inactive.
        if (isShown)
            element->SetActive(true);
    } else {
        element->SetActive(isShown);
    }
}

} // namespace

void ScrollingPooledListBase::Describe(Type<ScrollingPooledListBase>& type)
{
    type.Field("_owner", &ScrollingPooledListBase::_owner);
    type.Field("_listElementUIPrefab", &ScrollingPooledListBase::_listElementUIPrefab);
    type.Field("_listElementUIPoolSize", &ScrollingPooledListBase::_listElementUIPoolSize);
    type.Field("_listPadding", &ScrollingPooledListBase::_listPadding);
    type.Field("_listElementSpacing", &ScrollingPooledListBase::_listElementSpacing);
    type.Field("_listElementAllocPadding", &ScrollingPooledListBase::_listElementAllocPadding);
    type.Field("_maskSoftness", &ScrollingPooledListBase::_maskSoftness);
    type.Field("_setElementAnchoring", &ScrollingPooledListBase::_setElementAnchoring);
    type.Field("_scrollRectTrans", &ScrollingPooledListBase::_scrollRectTrans);
    type.Field("_contentTrans", &ScrollingPooledListBase::_contentTrans);
    type.Field("_scrollRect", &ScrollingPooledListBase::_scrollRect);
    type.Field("_listElementUIPool", &ScrollingPooledListBase::_listElementUIPool);
}

void ScrollingPooledListBase::Created()
{
    const Handle<SceneObject> ownerObject = _owner.As<SceneObject>();
    _ownerInt = ownerObject ? ownerObject->GetComponent<IOwner>() : _owner.As<IOwner>();

    CreateStructure();
    if (!_listElementUIPool)
        CreatePool();
    _listElementUIPool->Initialize();
    SetListElementSize(_listElementUIPrefab->GetComponent<Box>()->Size()[_pScrollAxis()]);
    _isBuilt = true;
}

Handle<Box> ScrollingPooledListBase::CreateBox(std::string name, SceneObject& parent)
{
    return SceneObject::Create(std::move(name), &parent)->AddComponent<Box>();
}

void ScrollingPooledListBase::CreateStructure()
{
    if (!_scrollRectTrans) {
        _scrollRectTrans = CreateBox("ScrollRect", Owner());
        _scrollRectTrans->SetPivot(VECTOR2_CENTRE);
    }
    SceneObject& viewport = _scrollRectTrans->Owner();

    if (!_contentTrans) {
        _contentTrans = CreateBox("Content", viewport);
        _contentTrans->SetPivot(IsVertical() ? VECTOR2_TOP : VECTOR2_LEFT);
        AnchorAtStart(*_contentTrans, IsVertical());
        _contentTrans->SetOffsets({}, {});
        // Catches the drags that begin between elements.
        _contentTrans->Owner().AddComponent<Graphic>();
    }

    if (!_scrollRect) {
        _scrollRect = viewport.AddComponent<ScrollView>();
        _scrollRect->SetAxes(!IsVertical(), IsVertical());
    }
    _scrollRect->SetViewport(_scrollRectTrans);
    _scrollRect->SetContent(_contentTrans);

    const Handle<Mask> mask = viewport.GetOrAddComponent<Mask>();
    if (_maskSoftness > 0)
        mask->SetSoftness(IsVertical() ? Vec2(0, _maskSoftness) : Vec2(_maskSoftness, 0));
}

void ScrollingPooledListBase::CreatePool()
{
    if (!_contentTrans)
        throw std::logic_error("Must create UI structure first");

    _listElementUIPool = SceneObject::Create("ElementPool", &Owner())->AddComponent<PrefabPool>();
    PrefabPool& pool = *_listElementUIPool;
    pool._prefabs = {{_listElementUIPrefab, _listElementUIPoolSize}};
    pool._instanceName = "Element";
    pool._instanceContainerOverride = &_contentTrans->Owner();
    pool._isEnableDefaultInstanceStateSetting = false;
    pool._OnSetInstanceStateAllocated.Add([](Handle<SceneObject> element) { SetElementShown(element, true); });
    pool._OnSetInstanceStateFree.Add([](Handle<SceneObject> element) { SetElementShown(element, false); });
}

void ScrollingPooledListBase::Tick()
{
    RefreshViewportSize();
    RefreshActiveFirst();
}

void ScrollingPooledListBase::ManualRefresh()
{
    RefreshViewportSize();
    RefreshContentSize();
    RefreshActiveFirst();
    RefreshActiveCountTarget();
    RefreshAllocation();
}

void ScrollingPooledListBase::FullReset()
{
    if (IsReady())
        ReleaseOutside(0, 0);
    ManualRefresh();
}

void ScrollingPooledListBase::OnElementCountChanged()
{
    RefreshContentSize();
    RefreshActiveFirst();
    RefreshAllocation();
}

void ScrollingPooledListBase::ForEachActiveElement(const std::function<void(Handle<SceneObject>, int)>& action) const
{
    for (const ActiveElementUI& element : std::vector(_activeElementUIs)) {
        if (!element.IsFree())
            action(element._go, element._idx);
    }
}

float ScrollingPooledListBase::DistanceFromStart(int elementIdx) const
{
    return Pitch() * static_cast<float>(elementIdx) + (IsVertical() ? _listPadding.top : _listPadding.left);
}

float ScrollingPooledListBase::GetElementPosition(int elementIdx) const
{
    return IsVertical() ? -DistanceFromStart(elementIdx) : DistanceFromStart(elementIdx);
}

// The window

void ScrollingPooledListBase::SetListElementSize(float newSize)
{
    if (std::exchange(_listElementSize, newSize) == newSize)
        return;
    RefreshContentSize();
    RefreshActiveCountTarget();
}

void ScrollingPooledListBase::SetViewportSize(float newSize)
{
    if (std::exchange(_viewportSize, newSize) != newSize)
        RefreshActiveCountTarget();
}

void ScrollingPooledListBase::SetActiveFirst(int newActiveFirst)
{
    if (!_ownerInt)
        return;
    const int first = std::min(std::max(newActiveFirst, 0), _ownerInt->_pElementCount() - 1);
    if (std::exchange(_activeElementFirst, first) != first)
        RefreshAllocation();
}

void ScrollingPooledListBase::SetActiveCountTarget(int newActiveCount)
{
    const int target = std::max(newActiveCount, 0);
    if (std::exchange(_activeElementCountTarget, target) != target)
        RefreshAllocation();
}

void ScrollingPooledListBase::RefreshViewportSize()
{
    if (IsReady())
        SetViewportSize(_scrollRectTrans->Size()[_pScrollAxis()]);
}

void ScrollingPooledListBase::RefreshContentSize()
{
    if (!_ownerInt || _listElementSize <= 0)
        return;
    const float endPadding = IsVertical() ? _listPadding.bottom : _listPadding.right;
    _contentTrans->SetSize(_pScrollAxis(),
                           DistanceFromStart(_ownerInt->_pElementCount()) - _listElementSpacing + endPadding);
}

void ScrollingPooledListBase::RefreshActiveFirst()
{
    if (!IsReady() || Pitch() <= 0)
        return;
    const Vec2 offset = _contentTrans->AnchoredPosition();
    SetActiveFirst(Math::CeilToInt((IsVertical() ? offset.y : -offset.x) / Pitch()) - _listElementAllocPadding);
}

void ScrollingPooledListBase::RefreshActiveCountTarget()
{
    if (_listElementSize > 0 && _viewportSize > 0)
        SetActiveCountTarget(Math::CeilToInt(_viewportSize / Pitch()) + 2 * _listElementAllocPadding + 1);
}

// The elements

void ScrollingPooledListBase::RefreshAllocation()
{
    if (!IsReady())
        return;
    const int first = std::max(_activeElementFirst, 0);
    const int end = std::min(first + _activeElementCountTarget, _ownerInt->_pElementCount());
    ReleaseOutside(first, end);
    for (int index = first; index < end; ++index) {
        if (std::ranges::count(_activeElementUIs, index, &ActiveElementUI::_idx) == 0)
            Allocate(index);
    }
    std::erase_if(_activeElementUIs, std::mem_fn(&ActiveElementUI::IsFree));
}

void ScrollingPooledListBase::ReleaseOutside(int first, int end)
{
    for (size_t slot = 0; slot < _activeElementUIs.size(); ++slot) {
        const ActiveElementUI element = _activeElementUIs[slot];
        if (element.IsFree() || (element._idx >= first && element._idx < end))
            continue;
        _activeElementUIs[slot] = {};
        _ownerInt->UninitialiseElementUI(element._go, element._idx);
        _listElementUIPool->ReturnToPool(element._go);
    }
}

void ScrollingPooledListBase::Allocate(int elementIdx)
{
    const Handle<SceneObject> elementUI = _listElementUIPool->AllocateFromPool();
    if (!elementUI)
        return;
    Place(*elementUI, elementIdx);
    _ownerInt->InitialiseElementUI(elementUI, elementIdx);

    const auto freeSlot = std::ranges::find_if(_activeElementUIs, &ActiveElementUI::IsFree);
    (freeSlot == _activeElementUIs.end() ? _activeElementUIs.emplace_back() : *freeSlot) = {elementUI, elementIdx};
}

void ScrollingPooledListBase::Place(SceneObject& elementUI, int elementIdx) const
{
    Box& box = *elementUI.GetComponent<Box>();
    if (_setElementAnchoring) {
        AnchorAtStart(box, IsVertical());
        if (IsVertical())
            box.SetOffsets({_listPadding.left, 0}, {-_listPadding.right, 0});
        else
            box.SetOffsets({0, _listPadding.bottom}, {0, -_listPadding.top});
    }
    box.PlaceFromEdge(_pScrollAxis(), DistanceFromStart(elementIdx), _listElementSize);
}

} // namespace BrellowEngine
