#pragma once

#include "campaign/client/Prelude.h"

namespace VantrixOrbiqSDK {

class InViewRows;

/// Tells a media view when to fetch its media and when to give it back. In a scrolling list, only the rows in view hold
/// theirs: a row fetches once the layout shows it in view, and gives back when it leaves. Elsewhere media is fetched at
/// once and kept, wherever the layout puts it.
class InViewTracker {
public:
    /// For new media: whether to fetch it now. In a list, `look` is called whenever the row may have come into view or
    /// left it, and is to call `Update`.
    bool Restart(const Component& view, Callback<> look);
    void Stop(const Component& view);
    /// Whether the media is to be fetched, or given back and hidden, now, which `IsFetched` then tells: at the first
    /// look after `Restart`, and whenever the row comes into view or leaves it.
    bool Update(const Component& view);
    bool IsFetched() const { return _isFetched; }

private:
    /// Its layout is not known until the frame after.
    int64_t _restartedInFrame = -1;
    Handle<InViewRows> _rows;
    bool _isFetched = false;
    bool _hasLooked = false;
};

} // namespace VantrixOrbiqSDK
