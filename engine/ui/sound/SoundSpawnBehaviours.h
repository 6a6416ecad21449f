/*
 * Defines the ways in which a repeated sound request can act, and the table through which they are
 * found by name. Each class adds one instance of itself through Add, and Find hands out that
 * shared instance as const. The behaviours hold no data of their own, so one instance can serve
 * many players; what changes is the SoundSource passed to the hooks.
 */
#pragma once

#include "engine/core/Prelude.h"
#include "platform/audio/SoundSource.h"

namespace BrellowEngine {

/// Decides whether a request for a sound starts a new player, or changes the one that plays its group already.
/// This base always starts a new one.
class SoundSpawnBehaviourBase {
public:
    enum class CREATION_BEHAVIOUR { CREATE_NEW, MODIFY_THEN_CREATE_IF_NONE_EXIST, ALWAYS_MODIFY };

    using Shared = std::shared_ptr<const SoundSpawnBehaviourBase>;

    virtual ~SoundSpawnBehaviourBase() = default;

    // Static, so not overridden but hidden: a subclass without its own version would add the base
    // again when called through its name.
    static void Register() { Add(std::make_shared<SoundSpawnBehaviourBase>()); }
    /// An unknown name is logged, and gets the base behaviour.
    static Shared Find(std::string_view name);

    virtual std::string_view _pBehaviourName() const { return "SoundSpawnBehaviourBase"; }
    virtual CREATION_BEHAVIOUR _pCreationBehaviour() const { return CREATION_BEHAVIOUR::CREATE_NEW; }
    /// Whether a changed player starts its sound again.
    virtual bool _pRetrigger() const { return true; }
    // The hooks are empty here, so a subclass overrides just the one that it needs.
    virtual void OnSoundPlay(SoundSource&) const {}
    virtual void OnSoundContinue(SoundSource&) const {}

protected:
    // The key is the behaviour's own name, so two classes must not return the same one; the later
    // would replace the earlier.
    static void Add(const Shared& behaviour) { _allBehaviours[std::string(behaviour->_pBehaviourName())] = behaviour; }

private:
    // One table for the base and its subclasses, which reach it through the inherited Add.
    inline static std::unordered_map<std::string, Shared> _allBehaviours;
};

// Inherits _pRetrigger as true, so a player that is already there starts again with its settings
// unchanged.
class SoundSpawnBehaviourRetrigger : public SoundSpawnBehaviourBase {
public:
    static void Register() { Add(std::make_shared<SoundSpawnBehaviourRetrigger>()); }

    std::string_view _pBehaviourName() const override { return "SoundSpawnBehaviourRetrigger"; }
    CREATION_BEHAVIOUR _pCreationBehaviour() const override
    {
        return CREATION_BEHAVIOUR::MODIFY_THEN_CREATE_IF_NONE_EXIST;
    }
};

class SoundSpawnBehaviourIncreaseExistingVolume : public SoundSpawnBehaviourBase {
public:
    static void Register() { Add(std::make_shared<SoundSpawnBehaviourIncreaseExistingVolume>()); }

    std::string_view _pBehaviourName() const override { return "SoundSpawnBehaviourIncreaseExistingVolume"; }
    CREATION_BEHAVIOUR _pCreationBehaviour() const override
    {
        return CREATION_BEHAVIOUR::MODIFY_THEN_CREATE_IF_NONE_EXIST;
    }
    bool _pRetrigger() const override { return false; }
    // The steps add up: a volume of 0.5 is 0.6 after one call and 0.7 after two.
    void OnSoundContinue(SoundSource& source) const override { source.volume += 0.1f; }
};

class SoundSpawnBehaviourIncreasePitch : public SoundSpawnBehaviourBase {
public:
    static void Register() { Add(std::make_shared<SoundSpawnBehaviourIncreasePitch>()); }

    std::string_view _pBehaviourName() const override { return "SoundSpawnBehaviourIncreasePitch"; }
    CREATION_BEHAVIOUR _pCreationBehaviour() const override
    {
        return CREATION_BEHAVIOUR::MODIFY_THEN_CREATE_IF_NONE_EXIST;
    }
    bool _pRetrigger() const override { return false; }
    // Works on the source's present pitch, so 1 becomes 1.1 and then 1.2.
    void OnSoundContinue(SoundSource& source) const override { source.pitch += 0.1f; }
};

class SoundSpawnBehaviourRegistrar {
public:
    static void Register();
};

} // namespace BrellowEngine
