/*
 * Lets a component that is not itself a start-up job take part in the queue. The proxy is the job,
 * passes start and update on to its target, and copies the target's state into its own.
 */
#include "engine/boot/InitialisationProxy.h"

namespace BrellowEngine {

void InitialisationProxy::Describe(Type<InitialisationProxy>& type)
{
    type.Base<InitialisationObject>();
    type.Field("_targetScript", &InitialisationProxy::_targetScript);
}

bool InitialisationProxy::IsProxied(const Component& script)
{
    // Only proxies on the script's own object are searched.
    return std::ranges::any_of(script.Owner().GetComponents<InitialisationProxy>(),
                               [&](const auto& proxy) { return proxy->_targetScript.Get() == &script; });
}

InitialisationProxy::ITarget* InitialisationProxy::Target() const
{
    // Null when there is no target or it does not implement ITarget.
    return dynamic_cast<ITarget*>(_targetScript.Get());
}

void InitialisationProxy::Created()
{
    if (ITarget* target = Target()) {
        target->_pInitialisationState(InitialisationState::WAITING_TO_START);
    } else if (_targetScript) {
        Log::Error("[InitialisationProxy] Target script '{} ({})' does not implement ITarget interface",
                   _targetScript->Name(), _targetScript->ActualType().name);
        // Returning before the base call keeps the proxy out of the queue, so no batch waits for
        // it.
        return;
    }
    InitialisationObject::Created();
}

void InitialisationProxy::Destroyed()
{
    if (ITarget* target = Target())
        target->_pInitialisationState(InitialisationState::FINISHED);
    InitialisationObject::Destroyed();
}

void InitialisationProxy::startInitialising()
{
    if (ITarget* target = Target()) {
        target->OnStartInitialising();
        // A target that is still waiting makes the proxy decline the start, and it is asked again.
        _currentState = target->_pInitialisationState();
    }
}

InitialisationState InitialisationProxy::updateInitialisation()
{
    if (ITarget* target = Target())
        _currentState = target->OnUpdateInitialising();
    return _currentState;
}

} // namespace BrellowEngine
