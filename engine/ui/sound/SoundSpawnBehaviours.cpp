/*
 * Finds spawn behaviours by name in a table that the registrar fills, so registration has to come
 * before the first lookup.
 */
#include "engine/ui/sound/SoundSpawnBehaviours.h"

namespace BrellowEngine {

SoundSpawnBehaviourBase::Shared SoundSpawnBehaviourBase::Find(std::string_view name)
{
    if (const auto found = _allBehaviours.find(std::string(name)); found != _allBehaviours.end())
        return found->second;
    Log::Error("No sound spawn behaviour named {}", name);
    // Not added to the table, so the next lookup of that name logs again.
    return std::make_shared<SoundSpawnBehaviourBase>();
}

void SoundSpawnBehaviourRegistrar::Register()
{
    SoundSpawnBehaviourBase::Register();
    SoundSpawnBehaviourRetrigger::Register();
    SoundSpawnBehaviourIncreaseExistingVolume::Register();
    SoundSpawnBehaviourIncreasePitch::Register();
}

} // namespace BrellowEngine
