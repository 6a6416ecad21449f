/*
 * Gives assets ids and finds them again through two maps that mirror each other, id to object and
 * object to id. ProcessRegistration enters an object in both or, for one already known, restores
 * its id from the maps. Destroyed takes it out of both.
 */
#include "engine/lifecycle/singletons/ScriptableObjectWithId.h"

#include "platform/base/Random.h"
#include "platform/scene/Application.h"

namespace BrellowEngine {
namespace {

constexpr std::string_view DEBUG_LOG_PREFIX = "[ScriptableObjectWithId] ";

void WarnOfInconsistentTracking()
{
    Log::Warning("{} Inconsistent database tracking.", DEBUG_LOG_PREFIX);
}

} // namespace

void ScriptableObjectWithId::Describe(Type<ScriptableObjectWithId>& type)
{
    type.Field("_id", &ScriptableObjectWithId::_id);
    type.Field("_createdAtTicks", &ScriptableObjectWithId::_createdAtTicks);
}

Handle<ScriptableObjectWithId> ScriptableObjectWithId::GetObjectWithId(const std::string& id)
{
    const auto found = _stringToObject.find(id);
    return found == _stringToObject.end() ? nullptr : found->second;
}

void ScriptableObjectWithId::Destroyed()
{
    // Every asset goes when the application ends.
    if (!Application::IsQuitting())
        Log::Warning("{} Unexpected object destroyed. {}", DEBUG_LOG_PREFIX, _id);
    // The id is the key of this entry, so it is cleared only after the erase.
    _stringToObject.erase(_id);
    _objectToString.erase(this);
    _id.clear();
}

void ScriptableObjectWithId::ProcessRegistration()
{
    if (const auto registered = _objectToString.find(this); registered != _objectToString.end()) {
        CheckRegisteredId(registered->second);
        return;
    }

    if (_id.empty()) {
        GenerateId();
    } else if (const auto holder = _stringToObject.find(_id); holder != _stringToObject.end()) {
        // An object that carries the id of another live one gets a fresh id, and the holder keeps
        // its own. In the two warned cases the id stays and the entry is overwritten below.
        if (holder->second == this)
            WarnOfInconsistentTracking();
        else if (!holder->second)
            Log::Warning("{} Unexpected registration problem.", DEBUG_LOG_PREFIX);
        else
            GenerateId();
    }
    _stringToObject[_id] = this;
    _objectToString[this] = _id;
}

void ScriptableObjectWithId::CheckRegisteredId(const std::string& registeredId)
{
    // The map outranks the field: an object registered as A whose field now reads B goes back to
    // A.
    if (_id != registeredId) {
        Log::Error("{} Inconsistency: {} {} / {}", DEBUG_LOG_PREFIX, Name(), _id, registeredId);
        _id = registeredId;
    }
    if (_stringToObject.try_emplace(registeredId, this).second)
        WarnOfInconsistentTracking();
}

void ScriptableObjectWithId::GenerateId()
{
    _id = Random::NewUuid();
    _createdAtTicks = Clock::Now().Ticks();
}

} // namespace BrellowEngine
