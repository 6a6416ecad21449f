#pragma once

#include "engine/savedata/ISaveDataBackend.h"
#include "platform/base/OrderedMap.h"

namespace BrellowEngine {

/// A backend in memory that turns all of its values into one text and back:
/// `SaveDataBuffer:SIMPLE:a=INT~5&name=STRING~red+fish`. Keys must not hold '&' or '='. A getter answers its default
/// for a value of any other type.
class SaveDataBuffer : public ISaveDataBackend {
public:
    enum class EValueTypeID { NULL_, BOOL, INT, LONG, ULONG, FLOAT, DOUBLE, STRING };
    enum class ESerializeType { NULL_, SIMPLE, JSON };

    /// The alternatives stand in the order of `EValueTypeID`.
    using TypeAndValue =
        std::variant<std::monostate, bool, int, int64_t, uint64_t, float, double, std::optional<std::string>>;

    /// Moves the buffer's text to and from wherever it is kept.
    class ILoadSaveHandler {
    public:
        virtual void Load(SaveDataBuffer& buffer, DOnLoadSaveResult onResult) = 0;
        virtual void Save(SaveDataBuffer& buffer, DOnLoadSaveResult onResult) = 0;

    protected:
        ~ILoadSaveHandler() = default;
    };

    /// The handler must outlive the buffer.
    SaveDataBuffer(std::string bufferId, ILoadSaveHandler& loadSaveHandler);

    const std::string& _pBufferId() const { return _bufferId; }

    std::string Serialize() const;
    /// Replaces the content, skipping bad pairs. A text whose header is refused changes nothing, and gives false.
    bool Deserialize(std::string_view serialized);
    void Clear() { _keyValuePairs.clear(); }

    std::string _pSaveDataBackendId() const override { return "SaveDataBuffer:" + _bufferId; }
    bool _pIsAccessible() const override { return true; }
    Event<>& _pOnAccessibleStateChanged() override;

    bool HasKey(std::string_view key) override;
    void DeleteKey(std::string_view key) override;

    bool GetBool(std::string_view key, bool defaultValue) override;
    int GetInt(std::string_view key, int defaultValue) override;
    int64_t GetLong(std::string_view key, int64_t defaultValue) override;
    uint64_t GetULong(std::string_view key, uint64_t defaultValue) override;
    float GetFloat(std::string_view key, float defaultValue) override;
    double GetDouble(std::string_view key, double defaultValue) override;
    std::optional<std::string> GetString(std::string_view key, std::optional<std::string> defaultValue) override;

    void SetBool(std::string_view key, bool value) override;
    void SetInt(std::string_view key, int value) override;
    void SetLong(std::string_view key, int64_t value) override;
    void SetULong(std::string_view key, uint64_t value) override;
    void SetFloat(std::string_view key, float value) override;
    void SetDouble(std::string_view key, double value) override;
    void SetString(std::string_view key, std::optional<std::string> value) override;

    void Load(DOnLoadSaveResult onResult) override { _loadSaveHandler.Load(*this, std::move(onResult)); }
    void Save(DOnLoadSaveResult onResult) override { _loadSaveHandler.Save(*this, std::move(onResult)); }

private:
    template <class T>
    T Get(std::string_view key, T defaultValue) const;
    void Set(std::string_view key, TypeAndValue value);

    ILoadSaveHandler& _loadSaveHandler;
    OrderedMap<std::string, TypeAndValue> _keyValuePairs;
    std::string _bufferId;
};

} // namespace BrellowEngine
