#pragma once

#include "engine/lifecycle/pools/PrefabPool.h"
#include "platform/ui/Align.h"
#include "platform/ui/ScrollView.h"

namespace BrellowEngine {

/// A long list of equal rows or columns, of which only those near the visible window exist. It builds its own scroll
/// view; its owner says how many elements there are and fills them.
class ScrollingPooledListBase : public Component {
public:
    class IOwner {
    public:
        virtual int _pElementCount() const = 0;
        virtual void InitialiseElementUI(Handle<SceneObject> elementUI, int elementIdx) = 0;
        virtual void UninitialiseElementUI(Handle<SceneObject> elementUI, int elementIdx) = 0;

    protected:
        ~IOwner() = default;
    };

    static void Describe(Type<ScrollingPooledListBase>& type);

    Handle<ScrollView> _pScrollRect() const { return _scrollRect; }
    float _pListElementSize() const { return _listElementSize; }

    void ManualRefresh();
    /// Has every element filled again.
    void FullReset();
    void OnElementCountChanged();

    void ForEachActiveElement(const std::function<void(Handle<SceneObject> elementUI, int elementIdx)>& action) const;
    /// Along the axis, within the content; negative in a vertical list.
    float GetElementPosition(int elementIdx) const;

    void SetListElementSize(float newSize);
    void SetViewportSize(float newSize);
    void SetActiveFirst(int newActiveFirst);
    void SetActiveCountTarget(int newActiveCount);

protected:
    /// `Horizontal` or `Vertical`.
    virtual int _pScrollAxis() const = 0;

private:
    struct ActiveElementUI {
        bool IsFree() const { return _idx < 0; }

        Handle<SceneObject> _go;
        int _idx = -1;
    };

    void Created() override;
    void Enabled() override { ManualRefresh(); }
    void Tick() override;

    static Handle<Box> CreateBox(std::string name, SceneObject& parent);
    void CreateStructure();
    void CreatePool();

    bool IsVertical() const { return _pScrollAxis() == Vertical; }
    bool IsReady() const { return _isBuilt && _ownerInt; }
    float Pitch() const { return _listElementSize + _listElementSpacing; }
    float DistanceFromStart(int elementIdx) const;

    void RefreshViewportSize();
    void RefreshContentSize();
    void RefreshActiveFirst();
    void RefreshActiveCountTarget();
    void RefreshAllocation();
    void ReleaseOutside(int first, int end);
    void Allocate(int elementIdx);
    void Place(SceneObject& elementUI, int elementIdx) const;

    /// A component that is an `IOwner`, or an object that has one.
    Handle<Object> _owner;
    Handle<SceneObject> _listElementUIPrefab;
    int _listElementUIPoolSize = 0;
    Insets _listPadding;
    float _listElementSpacing = 0;
    /// Elements kept beyond each end of the window.
    int _listElementAllocPadding = 0;
    int _maskSoftness = 0;
    bool _setElementAnchoring = true;

    Handle<Box> _scrollRectTrans;
    Handle<Box> _contentTrans;
    Handle<ScrollView> _scrollRect;
    Handle<PrefabPool> _listElementUIPool;
    Handle<IOwner> _ownerInt;
    std::vector<ActiveElementUI> _activeElementUIs;
    bool _isBuilt = false;
    float _viewportSize = 0;
    float _listElementSize = 0;
    int _activeElementFirst = 0;
    int _activeElementCountTarget = 0;
};

class HorizontalScrollingPooledList : public ScrollingPooledListBase {
    int _pScrollAxis() const override { return Horizontal; }
};

class VerticalScrollingPooledList : public ScrollingPooledListBase {
    int _pScrollAxis() const override { return Vertical; }
};

} // namespace BrellowEngine
