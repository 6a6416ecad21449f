/*
 * Marks the current one among several pages with a pooled dot for each. The list keeps its own
 * flags, so the position can change later without the count being given again.
 */
#pragma once

#include "campaign/presentation/widgets/OrbiqPooledUIList.h"

namespace VantrixOrbiqSDK {

/// The dot of one page.
class OrbiqPositionIndicator : public OrbiqUIListItem<bool> {
public:
    static void Describe(Type<OrbiqPositionIndicator>& type);

    void Configure(int index, const bool& isCurrent) override;
    // Nothing to undo, since the next `Configure` sets both groups of objects anew.
    void Release() override {}

private:
    std::vector<Handle<SceneObject>> _currentPositionObjects;
    std::vector<Handle<SceneObject>> _notCurrentPositionObjects;
};

class OrbiqPositionIndicatorList : public OrbiqPooledUIList<OrbiqPositionIndicator, bool> {
public:
    using OrbiqPooledUIList::Configure;
    /// A position outside the count lights no dot.
    virtual void Configure(int currentPosition, int count);
    virtual void SetCurrentPosition(int currentPosition);

protected:
    virtual void RemoveExtraInternalData(int desiredCount);

private:
    // One flag for each page.
    std::vector<bool> _internalData;
};

} // namespace VantrixOrbiqSDK
