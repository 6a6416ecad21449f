#pragma once

#include "game/park/areas/items/AreaItemBase.h"

namespace Velmor {

class ProgressPopup;

/// A place where one visitor stands and looks the way that it faces.
class ViewPoint : public Component {
public:
    void ShowProgressPopup();
    void UpdateProgressPopup(float value);
    void RemoveProgressPopup();

    Handle<SceneObject> _pTransform() const { return &Owner(); }

private:
    void Created() override;

    Handle<ProgressPopup> _progressPopup;
};

/// The standing places in front of a tank, one for each level.
class AreaItemViewingPoints : public AreaItemBase {
public:
    EAreaItemType _pAreaItemGroup() const override { return EAreaItemType::VIEW_POINT; }
    void OnAreaUnlocked() override;
    void OnCharacterEnter(Handle<Character> visitor) override;
    void OnCharacterEnterFail(Handle<Character> visitor) override { OnCharacterExit(visitor); }
    void OnCharacterExit(Handle<Character> visitor) override;
    void OnStartNewDay() override;

    bool HasFreeStandingPoint() const { return _allocatedViewingPoints.size() < _viewPoints.size(); }
    /// Takes the first free one, until its index is given back.
    bool TryGetFreeStandingPoint(Handle<ViewPoint>& viewPoint, int& index);
    void DeAllocatedViewingPoint(int index);

private:
    void OnLevelRaised() override { SetUnlockedViewingPoints(); }
    void SetUnlockedViewingPoints();

    std::vector<Handle<ViewPoint>> _viewPoints;
    std::vector<int> _allocatedViewingPoints;
};

} // namespace Velmor
