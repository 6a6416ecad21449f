// A group's values as text, and their way from one backend to another.

#include "engine/savedata/KeyList.h"
#include "engine/savedata/StoredText.h"

namespace BrellowEngine {
namespace {

using enum SaveDataGroup::EValueType;

// Only the first two on a line separate fields, so a value may contain more of them:
// `name|STRING|a|b` has the value `a|b`.
constexpr char FIELD_SEPARATOR = '|';

// The views point into the line given to `Split` and are valid only as long as that text lives.
// `valueTypeData` is not null, because `Split` gives no entry for a type it cannot find.
struct SplitEntry {
    std::string_view key;
    const SaveDataGroup::ValueTypeData* valueTypeData;
    std::string_view valueStr;
};

std::optional<SplitEntry> Split(std::string_view line)
{
    constexpr std::string_view S_LOG_TAG = "[SaveDataGroup] ";
    const size_t keyEnd = line.find(FIELD_SEPARATOR);
    if (keyEnd == line.npos || keyEnd == 0) {
        Log::Error("{}DeserializeEntry: Failed to find key string in entry: {}", S_LOG_TAG, line);
        return std::nullopt;
    }
    const size_t typeEnd = line.find(FIELD_SEPARATOR, keyEnd + 1);
    // `gold||5` fails here: the separators sit at 4 and 5, so the type between them is empty. An
    // empty value is accepted, as in `name|STRING|`.
    if (typeEnd == line.npos || typeEnd == keyEnd + 1) {
        Log::Error("{}DeserializeEntry: Failed to find value type string in entry: {}", S_LOG_TAG, line);
        return std::nullopt;
    }
    // For `gold|INT|5`, `keyEnd` is 4 and `typeEnd` is 8, so this takes 3 characters from position
    // 5, and the value starts at 9.
    const std::string_view typeId = line.substr(keyEnd + 1, typeEnd - keyEnd - 1);
    const auto* valueTypeData = SaveDataGroup::GetValueTypeData(typeId);
    if (!valueTypeData) {
        Log::Error("{}DeserializeEntry: Failed to find value type: '{}' for entry '{}'", S_LOG_TAG, typeId, line);
        return std::nullopt;
    }
    return SplitEntry{line.substr(0, keyEnd), valueTypeData, line.substr(typeEnd + 1)};
}

} // namespace

std::optional<SaveDataGroup::Value> SaveDataGroup::GetValue(std::string_view key, EValueType valueType)
{
    switch (valueType) {
    case INT: return GetInt(key);
    case FLOAT: return GetFloat(key);
    // `FindString` keeps a string the backend cannot give apart from an empty one; with
    // `GetString` the missing one would be copied as empty text.
    case STRING: return FindString(key);
    case BOOL: return GetBool(key);
    case LONG: return GetLong(key);
    case ULONG: return GetULong(key);
    case DOUBLE: return GetDouble(key);
    case DATE_TIME: return GetDateTime(key);
    // `UNKNOWN` has a row in the type table, so it passes the check in `ReadEntry` and is turned
    // away here.
    default: Log::Error("{}GetValue: Unexpected value type: {}", LogTag(), NameOf(valueType)); return std::nullopt;
    }
}

// `value` must hold the alternative that belongs to `valueType`, or `std::get` throws. The callers
// get both from `ReadEntry` or `ParseValue`, which pair them and give no value for `UNKNOWN`, so
// the default case is reached with `STRING`.
void SaveDataGroup::SetValue(std::string_view key, EValueType valueType, const Value& value)
{
    switch (valueType) {
    case INT: return SetInt(key, std::get<int>(value));
    case FLOAT: return SetFloat(key, std::get<float>(value));
    case BOOL: return SetBool(key, std::get<bool>(value));
    case LONG: return SetLong(key, std::get<int64_t>(value));
    case ULONG: return SetULong(key, std::get<uint64_t>(value));
    case DOUBLE: return SetDouble(key, std::get<double>(value));
    case DATE_TIME: return SetDateTime(key, std::get<DateTime>(value));
    default: return SetString(key, std::get<std::string>(value));
    }
}

// Text that does not parse gives no value, and the caller then leaves the key as it was. `STRING`
// takes the text unchanged, even when empty, and cannot fail.
std::optional<SaveDataGroup::Value> SaveDataGroup::ParseValue(std::string_view valueStr, EValueType valueType) const
{
    const auto checked = [&](std::optional<Value> value, std::string_view typeWord) {
        if (!value)
            Log::Error("{}SetValue: Failed to parse value as {}: {}", LogTag(), typeWord, valueStr);
        return value;
    };
    switch (valueType) {
    case INT: return checked(Text::ParseInt(valueStr), "int");
    case FLOAT: return checked(Text::ParseFloat(valueStr), "float");
    case STRING: return std::string(valueStr);
    case BOOL: return checked(Text::ParseBool(valueStr), "bool");
    case LONG: return checked(Text::ParseLong(valueStr), "long");
    case ULONG: return checked(Text::ParseULong(valueStr), "ulong");
    case DOUBLE: return checked(Text::ParseDouble(valueStr), "double");
    case DATE_TIME: return checked(DateTime::Parse(valueStr), "DateTime");
    default: Log::Error("{}SetValue: Unexpected value type: {}", LogTag(), NameOf(valueType)); return std::nullopt;
    }
}

std::optional<SaveDataGroup::Entry> SaveDataGroup::ReadEntry(const std::string& key)
{
    // The group's own backend is needed on either side of a copy: it is the source for `CopyTo`
    // and the target for `CopyFrom`.
    if (!_pBackend())
        return std::nullopt;
    const auto keyData = _pKeyListForGetting().FindKeyData(key, _pBackendParamsForGetting());
    if (!keyData) {
        Log::Info("{}SerializeEntry: Failed to find key: {}", LogTag(), key);
        return std::nullopt;
    }
    if (!GetValueTypeData(keyData->_valueType)) {
        Log::Info("{}SerializeEntry: Failed to find value type data for type: {}", LogTag(),
                  NameOf(keyData->_valueType));
        return std::nullopt;
    }
    std::optional<Value> value = GetValue(key, keyData->_valueType);
    if (!value) {
        Log::Info("{}SerializeEntry: Failed to get value string for key: {}", LogTag(), key);
        return std::nullopt;
    }
    return Entry{key, keyData->_valueType, std::move(*value)};
}

// A key that cannot be read is logged and left out, and the others still go through, so the result
// may be shorter than the key list.
std::vector<SaveDataGroup::Entry> SaveDataGroup::ReadEntries()
{
    std::vector<Entry> entries;
    const std::vector<std::string> keys = _pKeyListForGetting().Keys();
    for (size_t i = 0; i < keys.size(); ++i) {
        if (std::optional<Entry> entry = ReadEntry(keys[i]))
            entries.push_back(std::move(*entry));
        else
            Log::Error("{}Serialize: Failed to serialize entry: {}: {}", LogTag(), i, keys[i]);
    }
    return entries;
}

std::string SaveDataGroup::Serialize()
{
    std::string text;
    for (const auto& [key, valueType, value] : ReadEntries()) {
        const std::string valueStr = std::visit([](const auto& typed) { return StoredText(typed); }, value);
        text += fmt::format("{1}{0}{2}{0}{3}\n", FIELD_SEPARATOR, key, NameOf(valueType), valueStr);
    }
    return text;
}

// Merges into the group: keys named in the text are overwritten, others stay. A bad line is logged
// and skipped without undoing the lines before it.
void SaveDataGroup::Deserialize(std::string_view serialized)
{
    _pKeyListForSetting().BeginChange();
    for (const std::string& line : Text::Lines(serialized)) {
        if (!DeserializeEntry(line))
            Log::Error("{}Deserialize: Failed to deserialize entry: {}", LogTag(), line);
    }
    _pKeyListForSetting().EndChange();
}

// The result tells whether the line was understood, not whether a backend took the value.
bool SaveDataGroup::DeserializeEntry(std::string_view serialized)
{
    const std::optional<SplitEntry> entry = Split(serialized);
    if (!entry) {
        Log::Error("{}DeserializeEntry: Failed to deserialize entry: {}", LogTag(), serialized);
        return false;
    }
    const EValueType valueType = entry->valueTypeData->_valueType;
    const std::optional<Value> value = ParseValue(entry->valueStr, valueType);
    if (value)
        SetValue(entry->key, valueType, *value);
    return value.has_value();
}

/// The values stay typed on the way: the text form cannot hold a line break.
std::vector<std::string> SaveDataGroup::CopyValues()
{
    std::vector<std::string> copied;
    // All entries are read before the first write, because source and target may share one key
    // list, as in a `CopyTo` without a list of its own, and writing can change that list.
    const std::vector<Entry> entries = ReadEntries();
    _pKeyListForSetting().BeginChange();
    for (const auto& [key, valueType, value] : entries) {
        SetValue(key, valueType, value);
        copied.push_back(key);
    }
    _pKeyListForSetting().EndChange();
    return copied;
}

void SaveDataGroup::CopyTo(SaveDataBackendPtr copyToBackend, bool isPrefixKeysInCopyToBackend)
{
    // Without a list for the target, the group's own `_keyList` serves both sides: it names the
    // keys to read and records them for the writes.
    CopyTo(nullptr, BackendParams::NonDefaultBackend(std::move(copyToBackend), isPrefixKeysInCopyToBackend));
}

void SaveDataGroup::CopyFrom(SaveDataBackendPtr copyFromBackend, bool isPrefixKeysInCopyFromBackend)
{
    CopyFrom(nullptr, BackendParams::NonDefaultBackend(std::move(copyFromBackend), isPrefixKeysInCopyFromBackend));
}

void SaveDataGroup::CopyTo(KeyListPtr copyToKeyList, const BackendParams& copyToBackendParams)
{
    if (_copyToBackendParams._pBackend()) {
        Log::Error("{}CopyTo: Already copying to: {}", LogTag(), _copyToBackendParams.ToString());
        return;
    }
    // From here until the reset below, every setter of the group writes to the target while the
    // getters still read the group's own backend. That is how `CopyValues` copies without knowing
    // either side, and why only one such copy can run at a time.
    _copyToBackendParams = copyToBackendParams;
    _copyToKeyList = std::move(copyToKeyList);
    CopyValues();
    _copyToBackendParams = BackendParams::NULL_;
    _copyToKeyList = nullptr;
}

std::vector<std::string> SaveDataGroup::CopyFrom(KeyListPtr copyFromKeyList, const BackendParams& copyFromBackendParams)
{
    if (_copyFromBackendParams._pBackend()) {
        Log::Error("{}CopyFrom: Already copying from: {}", LogTag(), _copyFromBackendParams.ToString());
        return {};
    }
    // The mirror image of `CopyTo`: getters now read the other backend, and setters keep writing
    // to the group's own.
    _copyFromBackendParams = copyFromBackendParams;
    _copyFromKeyList = std::move(copyFromKeyList);
    std::vector<std::string> copied = CopyValues();
    // Without this reset, later getters would go on reading the other backend, and the next
    // `CopyFrom` would be refused.
    _copyFromBackendParams = BackendParams::NULL_;
    _copyFromKeyList = nullptr;
    return copied;
}

// Answers before returning, as the two methods below do, so whatever the callback uses must be
// ready before the call.
void SaveDataGroup::UploadToServer(std::string_view, Callback<> onComplete)
{
    onComplete();
}

void SaveDataGroup::SearchServer(std::string_view, std::string_view, std::string_view, int, int, Callback<> onResult)
{
    onResult();
}

void SaveDataGroup::DownloadFromServer(std::string_view, Callback<> onComplete)
{
    onComplete();
}

} // namespace BrellowEngine
