#include "engine/savedata/remote/SaveDataBuffer.h"

#include "engine/core/NotImplementedError.h"
#include "engine/core/text/SimpleDataSerializer.h"
#include "engine/savedata/FormUrlEscape.h"
#include "engine/savedata/StoredText.h"
#include "platform/net/Url.h"

namespace BrellowEngine {
namespace {

using EValueTypeID = SaveDataBuffer::EValueTypeID;
using ESerializeType = SaveDataBuffer::ESerializeType;
using TypeAndValue = SaveDataBuffer::TypeAndValue;
using OptionalText = std::optional<std::string>;

constexpr std::string_view LOG_TAG = "[SaveDataBuffer] ";
constexpr std::string_view SERIALIZED_DATA_HEADER_PREFIX = "SaveDataBuffer:";
constexpr char SERIALIZED_DATA_HEADER_TERMINATOR = ':';
constexpr std::string_view SERIALIZED_NULL = "null";
/// The word itself, escaped so that it is not taken for an absent text.
constexpr std::string_view ESCAPED_NULL = "%6eull";
constexpr char TYPE_VALUE_SEPARATOR = '~';

SimpleDataSerializer Serializer()
{
    return {'&', '=', std::string(SERIALIZED_NULL)};
}

struct ValueText {
    std::string operator()(std::monostate) const { return std::string(SERIALIZED_NULL); }
    std::string operator()(const HasStoredText auto& value) const { return StoredText(value); }
    std::string operator()(const OptionalText& text) const
    {
        if (!text)
            return std::string(SERIALIZED_NULL);
        return text == SERIALIZED_NULL ? std::string(ESCAPED_NULL) : FormUrlEscape(*text);
    }
};

std::string SerializeTypeAndValue(const TypeAndValue& value)
{
    return EnumName(static_cast<EValueTypeID>(value.index())) + TYPE_VALUE_SEPARATOR + std::visit(ValueText(), value);
}

std::nullopt_t Refuse(std::string_view reason, std::string_view detail = {})
{
    Log::Error("{}DeserializeTypeAndValue: {}{}", LOG_TAG, reason, detail);
    return std::nullopt;
}

std::optional<TypeAndValue> ParseScalar(EValueTypeID type, std::string_view valueStr)
{
    const auto checked = [&](std::optional<TypeAndValue> value, std::string_view typeWord) {
        return value ? value : Refuse(fmt::format("Failed to parse {} value string: ", typeWord), valueStr);
    };
    switch (type) {
    case EValueTypeID::BOOL: return checked(Text::ParseBool(valueStr), "bool");
    case EValueTypeID::INT: return checked(Text::ParseInt(valueStr), "int");
    case EValueTypeID::LONG: return checked(Text::ParseLong(valueStr), "long");
    case EValueTypeID::ULONG: return checked(Text::ParseULong(valueStr), "ulong");
    case EValueTypeID::FLOAT: return checked(Text::ParseFloat(valueStr), "float");
    case EValueTypeID::DOUBLE: return checked(Text::ParseDouble(valueStr), "double");
    default: return Refuse("Unexpected value type: ", EnumName(type));
    }
}

std::optional<TypeAndValue> DeserializeTypeAndValue(std::string_view text)
{
    if (text.empty())
        return Refuse("Null or empty typeAndValueStr");
    const size_t separator = text.find(TYPE_VALUE_SEPARATOR);
    const std::string_view typeStr = text.substr(0, separator);
    const std::string_view valueStr = separator == text.npos ? "" : text.substr(separator + 1);

    const auto type = ParseStoredEnum<EValueTypeID>(typeStr);
    if (!type)
        return Refuse("Failed to parse type string: ", typeStr);
    if (type == EValueTypeID::STRING)
        return TypeAndValue(valueStr == SERIALIZED_NULL ? OptionalText() : Url::Unescape(valueStr));
    if (separator == text.npos)
        return Refuse("Unexpected no value string for type: ", EnumName(*type));
    if (valueStr.empty())
        return Refuse("Null or empty valueStr");
    return ParseScalar(*type, valueStr);
}

std::optional<ESerializeType> StripSerializedDataHeader(std::string_view& text)
{
    const auto refuse = [](std::string_view reason, std::string_view detail) {
        Log::Error("{}StripSerializedDataHeader: {}{}", LOG_TAG, reason, detail);
        return std::nullopt;
    };
    if (!text.starts_with(SERIALIZED_DATA_HEADER_PREFIX))
        return refuse("Failed to find start of data header: ", text);
    const size_t start = SERIALIZED_DATA_HEADER_PREFIX.size();
    const size_t end = text.find(SERIALIZED_DATA_HEADER_TERMINATOR, start);
    if (end == text.npos)
        return refuse("Failed to find end of data header: ", text);
    const std::string_view typeStr = text.substr(start, end - start);
    const auto type = ParseStoredEnum<ESerializeType>(typeStr);
    if (!type)
        return refuse("Failed to parse serialize type: ", typeStr);
    text.remove_prefix(end + 1);
    return type;
}

} // namespace

SaveDataBuffer::SaveDataBuffer(std::string bufferId, ILoadSaveHandler& loadSaveHandler)
    : _loadSaveHandler(loadSaveHandler), _bufferId(std::move(bufferId))
{}

std::string SaveDataBuffer::Serialize() const
{
    const std::vector<std::pair<std::string, TypeAndValue>> pairs(_keyValuePairs.begin(), _keyValuePairs.end());
    const std::string body = Serializer().SerializePairs(
        static_cast<int>(pairs.size()), [&](int i) { return pairs[i].first; },
        [&](int i) { return SerializeTypeAndValue(pairs[i].second); });
    return fmt::format("{}{}{}{}", SERIALIZED_DATA_HEADER_PREFIX, EnumName(ESerializeType::SIMPLE),
                       SERIALIZED_DATA_HEADER_TERMINATOR, body);
}

bool SaveDataBuffer::Deserialize(std::string_view serialized)
{
    const std::optional<ESerializeType> type = StripSerializedDataHeader(serialized);
    if (!type) {
        Log::Error("{}Deserialize: Failed to read data header", LOG_TAG);
        return false;
    }
    if (type != ESerializeType::SIMPLE) {
        Log::Error("{}Deserialize: Unexpected serialized type: {}", LOG_TAG, EnumName(*type));
        return false;
    }

    Clear();
    Serializer().DeserializePairs(serialized, {}, [this](int, const std::string& key, const OptionalText& text) {
        if (std::optional<TypeAndValue> value = DeserializeTypeAndValue(text.value_or("")))
            Set(key, std::move(*value));
        else
            Log::Error("{}DeserializeSimple.setPair: Failed to deserialize typeAndValueStr for key: '{}', key={}",
                       LOG_TAG, text.value_or(""), key);
    });
    return true;
}

Event<>& SaveDataBuffer::_pOnAccessibleStateChanged()
{
    throw NotImplementedError("SaveDataBuffer is always accessible");
}

bool SaveDataBuffer::HasKey(std::string_view key)
{
    return _keyValuePairs.contains(std::string(key));
}

void SaveDataBuffer::DeleteKey(std::string_view key)
{
    _keyValuePairs.erase(std::string(key));
}

template <class T>
T SaveDataBuffer::Get(std::string_view key, T defaultValue) const
{
    const auto found = _keyValuePairs.find(std::string(key));
    const T* value = found == _keyValuePairs.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : defaultValue;
}

void SaveDataBuffer::Set(std::string_view key, TypeAndValue value)
{
    _keyValuePairs[std::string(key)] = std::move(value);
}

bool SaveDataBuffer::GetBool(std::string_view key, bool defaultValue)
{
    return Get(key, defaultValue);
}

int SaveDataBuffer::GetInt(std::string_view key, int defaultValue)
{
    return Get(key, defaultValue);
}

int64_t SaveDataBuffer::GetLong(std::string_view key, int64_t defaultValue)
{
    return Get(key, defaultValue);
}

uint64_t SaveDataBuffer::GetULong(std::string_view key, uint64_t defaultValue)
{
    return Get(key, defaultValue);
}

float SaveDataBuffer::GetFloat(std::string_view key, float defaultValue)
{
    return Get(key, defaultValue);
}

double SaveDataBuffer::GetDouble(std::string_view key, double defaultValue)
{
    return Get(key, defaultValue);
}

OptionalText SaveDataBuffer::GetString(std::string_view key, OptionalText defaultValue)
{
    const OptionalText text = Get(key, OptionalText());
    return text ? text : defaultValue;
}

void SaveDataBuffer::SetBool(std::string_view key, bool value)
{
    Set(key, value);
}

void SaveDataBuffer::SetInt(std::string_view key, int value)
{
    Set(key, value);
}

void SaveDataBuffer::SetLong(std::string_view key, int64_t value)
{
    Set(key, value);
}

void SaveDataBuffer::SetULong(std::string_view key, uint64_t value)
{
    Set(key, value);
}

void SaveDataBuffer::SetFloat(std::string_view key, float value)
{
    Set(key, value);
}

void SaveDataBuffer::SetDouble(std::string_view key, double value)
{
    Set(key, value);
}

void SaveDataBuffer::SetString(std::string_view key, OptionalText value)
{
    Set(key, value);
}

} // namespace BrellowEngine
