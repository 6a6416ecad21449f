#pragma once

#include "engine/core/Prelude.h"

namespace BrellowEngine {

/// A data asset with a lasting, unique id. An asset without an id, or with one that is taken, is given a new one.
class ScriptableObjectWithId : public Asset {
public:
    static void Describe(Type<ScriptableObjectWithId>& type);

    static Handle<ScriptableObjectWithId> GetObjectWithId(const std::string& id);

    const std::string& _pId() const { return _id; }

protected:
    void AfterLoad() override { ProcessRegistration(); }
    void Enabled() override { ProcessRegistration(); }
    void Destroyed() override;

private:
    void ProcessRegistration();
    void CheckRegisteredId(const std::string& registeredId);
    void GenerateId();

    inline static std::unordered_map<Handle<ScriptableObjectWithId>, std::string> _objectToString;
    inline static std::unordered_map<std::string, Handle<ScriptableObjectWithId>> _stringToObject;

    std::string _id;
    int64_t _createdAtTicks = 0;
};

} // namespace BrellowEngine
