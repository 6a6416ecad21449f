#pragma once

#include "campaign/client/Prelude.h"
#include "platform/base/Geometry.h"

namespace VantrixOrbiqSDK {

/// Tells the media views of one scrolling list's rows to look again whether they are in view, in the frames in which
/// the list has moved, been resized or laid out anew, and in the frame after a row has new media. So a list at rest
/// costs its rows nothing, however long it is. It sits on the list's scroll view, which adds it for its first row.
class InViewRows final : public Component {
public:
    /// `look` is called on the view's own frames only: never while it is inactive.
    void Watch(const Component& view, Callback<> look);
    void Forget(const Component& view);

private:
    struct Row {
        Handle<const Component> view;
        Callback<> look;
    };
    /// What decides which rows the view shows.
    struct Placing {
        uint32_t viewport = 0;
        uint32_t content = 0;
        Rect viewportRect;
        Rect contentRect;
        Vec2 window{0};
        bool operator==(const Placing&) const = default;
    };

    /// A list that comes back may have been moved while it was away.
    void Enabled() override { _placing.reset(); }
    void LateTick() override;
    std::optional<Placing> MeasurePlacing() const;

    std::vector<Row> _rows;
    std::optional<Placing> _placing;
    /// A row's layout is not known until the frame after it has new media.
    int64_t _watchedInFrame = -1;
    bool _hasLookedSinceWatch = true;
};

} // namespace VantrixOrbiqSDK
