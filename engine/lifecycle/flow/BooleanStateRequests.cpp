#include "engine/lifecycle/flow/BooleanStateRequests.h"

#include <climits>

namespace BrellowEngine {

BooleanStateRequests::BooleanStateRequests(DSetState setState, DGetState getState, bool defaultState,
                                           int requestIdFields)
    : _setState(std::move(setState)),
      _getState(std::move(getState)),
      _defaultState(defaultState),
      _requestIdFields(requestIdFields)
{
    Refresh();
}

void BooleanStateRequests::RequestState(bool wantRequest, const ObjectKey& source, int priority, bool wantState)
{
    const Request request{source, priority, wantState};
    if (wantRequest)
        AddRequest(request);
    else
        RemoveRequest(request);
}

void BooleanStateRequests::SetDefaultState(bool defaultState)
{
    _defaultState = defaultState;
    Refresh();
}

void BooleanStateRequests::Clear()
{
    _requests.clear();
    Refresh();
}

void BooleanStateRequests::ForEachStateRequest(const std::function<void(const ObjectKey&, int, bool)>& action) const
{
    if (!action)
        return;
    for (const Request& request : std::vector(_requests))
        action(request._source, request._priority, request._state);
}

bool BooleanStateRequests::ResolveConflict(int)
{
    return _defaultState;
}

std::vector<BooleanStateRequests::Request>::iterator BooleanStateRequests::FindRequest(const Request& request)
{
    return std::ranges::find_if(_requests, [&](const Request& other) {
        return (!(_requestIdFields & SOURCE) || other._source == request._source) &&
               (!(_requestIdFields & PRIORITY) || other._priority == request._priority) &&
               (!(_requestIdFields & STATE) || other._state == request._state);
    });
}

void BooleanStateRequests::AddRequest(const Request& request)
{
    if (!request._source) {
        Log::Error("{}Can not add request with null source!", LOG_TAG);
        return;
    }

    const auto filed = FindRequest(request);
    if (filed == _requests.end())
        _requests.push_back(request);
    else if (std::exchange(*filed, request) == request)
        return;
    Refresh();
}

void BooleanStateRequests::RemoveRequest(const Request& request)
{
    if (!request._source)
        Log::Warning("{}Removing request with null source!", LOG_TAG);

    const auto filed = FindRequest(request);
    if (filed == _requests.end())
        return;
    _requests.erase(filed);
    Refresh();
}

bool BooleanStateRequests::GetDesiredState()
{
    int topPriority = INT_MIN;
    bool state = _defaultState;
    bool hasConflict = false;
    for (const Request& request : _requests) {
        if (request._priority > topPriority) {
            topPriority = request._priority;
            state = request._state;
            hasConflict = false;
        } else if (request._priority == topPriority && request._state != state) {
            hasConflict = true;
        }
    }
    return hasConflict ? ResolveConflict(topPriority) : state;
}

void BooleanStateRequests::Refresh()
{
    const bool desired = GetDesiredState();
    if (_getState() != desired)
        _setState(desired);
}

} // namespace BrellowEngine
