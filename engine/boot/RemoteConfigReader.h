#pragma once

#include "engine/boot/RemoteConfigRange.h"
#include "engine/lifecycle/expose/ExposeUI.h"
#include "platform/base/Json.h"

namespace BrellowEngine {

/// Applies a section of the remote configuration to the marked members of a record. What the section lacks or gets
/// wrong keeps its value, and no array changes its length. `targetId` starts the variables' names in messages, which
/// go on with the names that the configuration uses.
///
///     type.Field("_price", &Ticket::_price)
///         .Mark(RemoteConfigReader::ConfigurableFieldAttribute("Price"))
///         .Mark(RemoteConfigReader::ConfigurableRangeAttribute(RemoteConfigRanges::AMOUNT));
///     RemoteConfigReader::ConfigureObject("Ticket", Ref::To(*this), section);
class RemoteConfigReader {
public:
    /// Read from the JSON member of this name, or else of the member's own.
    class ConfigurableFieldAttribute : public ExposeAttribute {
    public:
        using ExposeAttribute::ExposeAttribute;
    };

    /// Read from the first element with this key in an array of `{"Key": ..., "Value": ...}`.
    class ConfigurableKeyValueAttribute : public ExposeAttribute {
    public:
        using ExposeAttribute::ExposeAttribute;
    };

    /// The bounds of a number, or of each number of a list. A number without them may take any value of its type.
    class ConfigurableRangeAttribute : public Marker {
    public:
        explicit ConfigurableRangeAttribute(RemoteConfigRange range) : _range(range) {}

        const RemoteConfigRange& _pRange() const { return _range; }

    private:
        RemoteConfigRange _range;
    };

    /// Whether this JSON element configures that element of the target array.
    using DObjectArrayElementMatcher = std::function<bool(int targetIdx, const Json& elemData)>;

    static void ConfigureObject(const std::string& targetId, Ref targetObj, const Json& objectData);
    /// Elements are paired by position.
    static void ConfigureArray(const std::string& targetId, Ref targetArray, const Json& arrayData);
    /// Each record takes the first JSON element that the matcher pairs with it.
    static void ConfigureObjectArray(const std::string& targetId, Ref targetArray, const Json& arrayData,
                                     const DObjectArrayElementMatcher& arrayElementMatcher);
    static void ConfigureObjectFromKeyValueArray(const std::string& targetId, Ref targetObj, const Json& keyValueArray);

    static Json GetKeyValueArrayValue(const Json& keyValueArray, std::string_view key);
    static void SetFieldValue(const std::string& rootObjectName, const ExposeUI::ObjectData& currFieldData,
                              const Json& valueData);
};

} // namespace BrellowEngine
