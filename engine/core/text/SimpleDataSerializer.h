#pragma once

#include "engine/core/Prelude.h"

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace BrellowEngine {

/// One named field of an `ISerializable`.
struct SerializableProperty {
    using DSerialize = std::function<std::optional<std::string>()>;
    using DDeserialize = std::function<void(const std::optional<std::string>&)>;

    std::string _key;
    DSerialize _serialize;
    DDeserialize _deserialize;
};

class ISerializable {
public:
    virtual ~ISerializable() = default;

    /// The order is part of the stored format: pairs are read back by position, not by key.
    virtual std::vector<SerializableProperty> GetKeySerializableProperties() = 0;
};

/// Writes key-value pairs, and records of them, as one line of text. Nothing is escaped, so keys and values must not
/// hold a separator.
class SimpleDataSerializer {
public:
    using Value = std::optional<std::string>;
    using Separator = std::optional<char16_t>;
    using GetText = std::function<Value(int pair)>;
    using SetCount = std::function<void(int count)>;
    using SetPair = std::function<void(int pair, const std::string& key, const Value& value)>;
    using GetRecordText = std::function<Value(int record, int pair)>;
    using SetRecordPair = std::function<void(int record, int pair, const std::string& key, const Value& value)>;

    static constexpr std::string_view LOG_TAG = "[SimpleDataSerializer] ";
    static constexpr char16_t DEFAULT_RECORD_SEPARATOR = u'#';
    static constexpr char16_t DEFAULT_PAIR_SEPARATOR = u';';
    static constexpr char16_t DEFAULT_KEY_VALUE_SEPARATOR = u'=';
    static constexpr char16_t DEFAULT_LIST_SEPARATOR = u'¬';
    static constexpr char16_t INVALID_SEPARATOR = 0;

    /// `nullValue` is the text that stands for an absent value. Without one, such pairs are left out.
    explicit SimpleDataSerializer(Value nullValue = {});
    SimpleDataSerializer(char16_t pairSeparator, char16_t keyValueSeparator, Value nullValue);
    SimpleDataSerializer(char16_t recordSeparator, char16_t pairSeparator, char16_t keyValueSeparator, Value nullValue);

    /// A pair without a key is left out.
    std::string SerializePairs(int pairCount, const GetText& getKey, const GetText& getValue) const;
    /// Counts and indices include empty and malformed pieces, so the indices can have gaps.
    void DeserializePairs(std::string_view data, const SetCount& setPairCount, const SetPair& setPair) const;

    std::string SerializeRecords(int recordCount, const std::function<int(int record)>& getPairCount,
                                 const GetRecordText& getKey, const GetRecordText& getValue) const;
    void DeserializeRecords(std::string_view data, const SetCount& setRecordCount,
                            const std::function<void(int record, int pairCount)>& setPairCount,
                            const SetRecordPair& setPair) const;

    std::string SerializeProperties(std::span<const SerializableProperty> properties, Separator pairSeparator = {},
                                    Separator keyValueSeparator = {}) const;
    /// Pairs beyond the last property are ignored.
    void DeserializeProperties(std::span<const SerializableProperty> properties, std::string_view data,
                               Separator pairSeparator = {}, Separator keyValueSeparator = {}) const;

    static std::string Serialize(ISerializable& obj);
    static std::string SerializeList(std::span<ISerializable* const> list, Separator pairSeparator = {},
                                     Separator keyValueSeparator = {}, Separator listSeparator = {});

    template <class T>
    static T Deserialize(std::string_view data)
    {
        T obj;
        SimpleDataSerializer().DeserializeProperties(obj.GetKeySerializableProperties(), data);
        return obj;
    }

    template <class T>
    static std::vector<T> DeserializeList(std::string_view data, Separator pairSeparator = {},
                                          Separator keyValueSeparator = {}, Separator listSeparator = {})
    {
        std::vector<T> list;
        for (std::string_view piece : Split(data, listSeparator.value_or(DEFAULT_LIST_SEPARATOR))) {
            SimpleDataSerializer().DeserializeProperties(list.emplace_back().GetKeySerializableProperties(), piece,
                                                         pairSeparator, keyValueSeparator);
        }
        return list;
    }

private:
    /// Keeps empty pieces, but the empty text has none.
    static std::vector<std::string_view> Split(std::string_view data, char16_t separator);
    SimpleDataSerializer With(Separator pairSeparator, Separator keyValueSeparator) const;

    char16_t _recordSeparator;
    char16_t _pairSeparator;
    char16_t _keyValueSeparator;
    Value _nullValue;
};

} // namespace BrellowEngine
