#pragma once

#include "engine/lifecycle/expose/Expose.h"
#include "tools/debug/menu/BrellowDebugMenu.h"

namespace BrellowEngine {

/// What `ExposeDebugMenu` does, for a marker kind given as a value.
class ExposeDebugMenuBase : public BrellowDebugMenu {
public:
    /// Asked at every use, so the page follows an object that is replaced.
    using GetObject = std::function<Boxed()>;

protected:
    ExposeDebugMenuBase(Expose::Kind kind, std::string exposeSystemId, std::string objectName, GetObject getObject,
                        std::string objectSaveKey, int saveSlotCount);

private:
    void DrawObjectOn(BrellowDebugMenu& page);
    void AddSlotPage(const std::string& slotId);
    void Load(const std::string& slotId, bool isByUser);
    void Save(const std::string& slotId, bool isByUser);
    std::string LastSlotKey() const;
    std::string SlotRootKey(const std::string& slotId) const;

    Expose::Kind _kind;
    std::string _exposeSystemId;
    std::string _objectName;
    std::string _objectKey;
    GetObject _getObject;
};

/// A debug page that edits an object's marked members. Given a key and slots, it also keeps sets of values in the
/// store, and starts the object with the set that was used last. "Restore" brings back those that it came with.
template <class ExposeAttributeT>
class ExposeDebugMenu : public ExposeDebugMenuBase {
public:
    ExposeDebugMenu(std::string exposeSystemId, std::string objectName, GetObject getObject,
                    std::string objectSaveKey = {}, int saveSlotCount = 0)
        : ExposeDebugMenuBase(Expose::KindOf<ExposeAttributeT>, std::move(exposeSystemId), std::move(objectName),
                              std::move(getObject), std::move(objectSaveKey), saveSlotCount)
    {}
};

} // namespace BrellowEngine
