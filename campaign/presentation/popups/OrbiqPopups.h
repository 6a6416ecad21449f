#pragma once

#include "campaign/client/Flags.h"
#include "campaign/client/Prelude.h"

#include <limits>

namespace VantrixOrbiqSDK {

namespace OrbiqPopupConstants {
inline constexpr int NoSortingOrder = std::numeric_limits<int>::min();
/// Shows a view at the order that its canvas was made with.
inline constexpr int NoSortingOrderOverride = NoSortingOrder;
} // namespace OrbiqPopupConstants

class IOrbiqSortingOrderable {
public:
    virtual int GetSortingOrder() const = 0;
    virtual void SetSortingOrder(int sortingOrder) = 0;

protected:
    ~IOrbiqSortingOrderable() = default;
};

enum class OrbiqPopupsLogFlags { None = 0, Push = 1, Remove = 2, Everything = 3 };

/// The stack of open popups. A popup is on it at most once, from the start of its show to the end of its hide or of
/// its life.
class OrbiqPopups {
public:
    inline static auto LogFlags = OrbiqPopupsLogFlags::None;

    /// From the bottom to the top.
    static const std::vector<Handle<Component>>& Popups() { return LivingPopups(); }
    static void Popups(std::vector<Handle<Component>> popups) { _popups = std::move(popups); }
    static std::vector<std::string> GetPopupNames();

    /// One that is open already moves to the top.
    static void Push(Handle<Component> popup);
    static void Remove(Handle<Component> popup);

    static bool IsTopmostPopup(Handle<Component> popup);
    static bool IsAPopupActive() { return !Popups().empty(); }
    /// The order at which a new popup draws above every open one.
    static int GetSortingOrderOverrideForNewPopup();

    /// Whether the back key went down in this frame, and is this popup's to answer. One press is given out once.
    static bool TakeBackKeyPress(Handle<Component> popup);

private:
    static std::vector<Handle<Component>>& LivingPopups();
    static void LogChange(OrbiqPopupsLogFlags step, std::string_view verb, const Component& popup);

    inline static std::vector<Handle<Component>> _popups;
    inline static int64_t _lastBackKeyFrame = -1;
};

} // namespace VantrixOrbiqSDK
