#pragma once

#include "engine/boot/InitialisationObject.h"

namespace BrellowEngine {

/// Runs another component of its object as a start-up job.
class InitialisationProxy : public InitialisationObject {
public:
    /// What a proxied component implements. Most need only `OnStartInitialising`, and set `_initState` as they go.
    class ITarget {
    public:
        virtual InitialisationState _pInitialisationState() const { return _initState; }
        virtual void _pInitialisationState(InitialisationState state) { _initState = state; }
        virtual void OnStartInitialising() = 0;
        virtual InitialisationState OnUpdateInitialising() { return _pInitialisationState(); }

    protected:
        ~ITarget() = default;

        InitialisationState _initState = InitialisationState::WAITING_TO_START;
    };

    static void Describe(Type<InitialisationProxy>& type);

    static bool IsProxied(const Component& script);

    Handle<Component> _targetScript;

private:
    void Created() override;
    void Destroyed() override;
    void startInitialising() override;
    InitialisationState updateInitialisation() override;

    ITarget* Target() const;
};

} // namespace BrellowEngine
