#include "engine/core/text/SimpleDataSerializer.h"

#include "platform/base/Log.h"
#include "platform/base/Text.h"

namespace BrellowEngine {

namespace {

std::string Encoded(char16_t separator)
{
    return Text::ToUtf8(std::u16string_view(&separator, 1));
}

} // namespace

SimpleDataSerializer::SimpleDataSerializer(Value nullValue)
    : SimpleDataSerializer(DEFAULT_RECORD_SEPARATOR, DEFAULT_PAIR_SEPARATOR, DEFAULT_KEY_VALUE_SEPARATOR,
                           std::move(nullValue))
{}

SimpleDataSerializer::SimpleDataSerializer(char16_t pairSeparator, char16_t keyValueSeparator, Value nullValue)
    : SimpleDataSerializer(INVALID_SEPARATOR, pairSeparator, keyValueSeparator, std::move(nullValue))
{}

SimpleDataSerializer::SimpleDataSerializer(char16_t recordSeparator, char16_t pairSeparator, char16_t keyValueSeparator,
                                           Value nullValue)
    : _recordSeparator(recordSeparator),
      _pairSeparator(pairSeparator),
      _keyValueSeparator(keyValueSeparator),
      _nullValue(std::move(nullValue))
{}

std::string SimpleDataSerializer::SerializePairs(int pairCount, const GetText& getKey, const GetText& getValue) const
{
    std::string text;
    if (!getKey || !getValue)
        return text;

    for (int i = 0; i < pairCount; ++i) {
        const Value key = getKey(i);
        if (!key)
            continue;
        const Value value = getValue(i);
        if (!value && !_nullValue)
            continue;
        if (!text.empty())
            text += Encoded(_pairSeparator);
        text += *key + Encoded(_keyValueSeparator) + (value ? *value : *_nullValue);
    }
    return text;
}

void SimpleDataSerializer::DeserializePairs(std::string_view data, const SetCount& setPairCount,
                                            const SetPair& setPair) const
{
    const auto pieces = Split(data, _pairSeparator);
    const int count = static_cast<int>(pieces.size());
    if (setPairCount)
        setPairCount(count);

    for (int i = 0; i < count; ++i) {
        if (pieces[i].empty())
            continue;
        const auto parts = Split(pieces[i], _keyValueSeparator);
        if (parts.size() != 2) {
            Log::Error("{}DeserializeKeyValue: Failed to split key-value: {}, sep={}", LOG_TAG, pieces[i],
                       Encoded(_keyValueSeparator));
            continue;
        }
        setPair(i, std::string(parts[0]), parts[1] == _nullValue ? Value() : Value(parts[1]));
    }
}

std::string SimpleDataSerializer::SerializeRecords(int recordCount, const std::function<int(int)>& getPairCount,
                                                   const GetRecordText& getKey, const GetRecordText& getValue) const
{
    std::string text;
    if (!getPairCount || !getKey || !getValue)
        return text;

    for (int record = 0; record < recordCount; ++record) {
        if (record > 0)
            text += Encoded(_recordSeparator);
        text += SerializePairs(getPairCount(record), std::bind_front(std::cref(getKey), record),
                               std::bind_front(std::cref(getValue), record));
    }
    return text;
}

void SimpleDataSerializer::DeserializeRecords(std::string_view data, const SetCount& setRecordCount,
                                              const std::function<void(int, int)>& setPairCount,
                                              const SetRecordPair& setPair) const
{
    const auto records = Split(data, _recordSeparator);
    const int count = static_cast<int>(records.size());
    if (setRecordCount)
        setRecordCount(count);

    for (int record = 0; record < count; ++record) {
        const SetCount setCount = setPairCount ? std::bind_front(std::cref(setPairCount), record) : SetCount();
        DeserializePairs(records[record], setCount, std::bind_front(std::cref(setPair), record));
    }
}

std::string SimpleDataSerializer::SerializeProperties(std::span<const SerializableProperty> properties,
                                                      Separator pairSeparator, Separator keyValueSeparator) const
{
    return With(pairSeparator, keyValueSeparator)
        .SerializePairs(
            static_cast<int>(properties.size()), [&](int i) { return properties[i]._key; },
            [&](int i) { return properties[i]._serialize(); });
}

void SimpleDataSerializer::DeserializeProperties(std::span<const SerializableProperty> properties,
                                                 std::string_view data, Separator pairSeparator,
                                                 Separator keyValueSeparator) const
{
    const auto setProperty = [&](int i, const std::string&, const Value& value) {
        if (i >= std::ssize(properties))
            return;
        try {
            properties[i]._deserialize(value);
        } catch (const std::exception& exception) {
            Log::Error("{} An exception was thrown in SerializableProperty._deserialize(): key = \"{}\", "
                       "serialized value = \"{}\". The exception was:",
                       LOG_TAG, properties[i]._key, value.value_or(""));
            Log::Error("{0} {1}", LOG_TAG, exception.what());
        }
    };
    With(pairSeparator, keyValueSeparator).DeserializePairs(data, nullptr, setProperty);
}

std::string SimpleDataSerializer::Serialize(ISerializable& obj)
{
    return SimpleDataSerializer().SerializeProperties(obj.GetKeySerializableProperties());
}

std::string SimpleDataSerializer::SerializeList(std::span<ISerializable* const> list, Separator pairSeparator,
                                                Separator keyValueSeparator, Separator listSeparator)
{
    const SimpleDataSerializer serializer;
    std::string text;
    for (size_t i = 0; i < list.size(); ++i) {
        if (i > 0)
            text += Encoded(listSeparator.value_or(DEFAULT_LIST_SEPARATOR));
        text +=
            serializer.SerializeProperties(list[i]->GetKeySerializableProperties(), pairSeparator, keyValueSeparator);
    }
    return text;
}

std::vector<std::string_view> SimpleDataSerializer::Split(std::string_view data, char16_t separator)
{
    std::vector<std::string_view> pieces;
    const std::string encoded = Encoded(separator);
    for (auto piece : std::views::split(data, std::string_view(encoded)))
        pieces.emplace_back(piece.begin(), piece.end());
    return pieces;
}

SimpleDataSerializer SimpleDataSerializer::With(Separator pairSeparator, Separator keyValueSeparator) const
{
    return {_recordSeparator, pairSeparator.value_or(_pairSeparator), keyValueSeparator.value_or(_keyValueSeparator),
            _nullValue};
}

} // namespace BrellowEngine
