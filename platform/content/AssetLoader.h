#pragma once

#include "platform/content/ContentNode.h"
#include "platform/scene/Asset.h"

namespace Platform {

/// Makes assets from their records.
class AssetLoader {
public:
    /// The record's `type` names its class; without one it is of the expected class. With `use` and `with` it is
    /// another file's record, under the fields that it gives itself. `onCreated` sees it before its fields are read.
    static Asset& Read(const ContentNode& record, const TypeInfo& expected, std::string name,
                       const std::function<void(Asset&)>& onCreated = {});
};

} // namespace Platform
