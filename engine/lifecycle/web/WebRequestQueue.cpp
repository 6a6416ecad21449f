/*
 * Puts web requests through an `ActionQueue`, which decides the order, while this class keeps the
 * request objects alive and passes the queue's events on under its own names. `Enqueue` ties a
 * request's result to its action id; when the action ends, `OnRequestEnded` releases the request
 * and then announces the response. `Update` has to be called regularly, as it starts waiting
 * requests and drops ended ones.
 */
#include "engine/lifecycle/web/WebRequestQueue.h"

namespace BrellowEngine {

WebRequestQueue::WebRequestQueue(std::string_view name)
    : _actionQueue(name), _isPausedRequests([this](bool paused) { _isPaused = paused; }, [this] { return _isPaused; })
{
    _actionQueue._pOnActionStarted.Add([this](int id) { _pOnRequestSent.Raise(id); });
    _actionQueue._pOnActionEnded.Add([this](int id) { OnRequestEnded(id); });
    _actionQueue._pOnAllActionsEnded.Add([this] { _pOnAllResponsesReceived.Raise(); });
}

int WebRequestQueue::SendRequest(Request request, const ObjectKey& groupId)
{
    return Enqueue(std::move(request), groupId, ActionQueue::EActionStart::LAST);
}

int WebRequestQueue::SendRequestNext(Request request, const ObjectKey& groupId)
{
    return Enqueue(std::move(request), groupId, ActionQueue::EActionStart::NEXT);
}

int WebRequestQueue::SendRequestNow(Request request, const ObjectKey& groupId)
{
    return Enqueue(std::move(request), groupId, ActionQueue::EActionStart::NOW);
}

void WebRequestQueue::CancelRequests(const ObjectKey& groupId)
{
    if (groupId) {
        _actionQueue.CancelActions(groupId);
        return;
    }
    // Releasing moves each request to the ended list rather than destroying it, as this call may
    // come from a handler of that request's own result.
    while (!_openRequests.empty())
        Release(_openRequests.begin()->first);
    _actionQueue.Reset();
}

void WebRequestQueue::PauseRequests(bool wantPaused, const ObjectKey& requester)
{
    _isPausedRequests.RequestState(wantPaused, requester, BooleanStateRequests::DEFAULT_PRIORITY, true);
}

void WebRequestQueue::Update()
{
    // Cleared before new requests start, so one that ends while being started is kept until the
    // next call. Ended requests are dropped even while paused.
    _endedRequests.clear();
    if (!_isPaused)
        _actionQueue.DoActions([this] { return CanStartNextRequest(); });
}

int WebRequestQueue::Enqueue(Request request, const ObjectKey& groupId, ActionQueue::EActionStart start)
{
    // Checked first, so a null request never reaches the queue.
    if (!request)
        throw std::invalid_argument("A queued web request must not be null");

    const auto awaitResult = [&](int id) {
        _openRequests[id] = {request, request->_pOnResult.Subscribe([this, id] { _actionQueue.OnActionComplete(id); })};
    };
    return _actionQueue.AddAction([request] { request->Send(); }, awaitResult, true, request->ToString(), groupId,
                                  start);
}

void WebRequestQueue::Release(int requestId)
{
    // An id that is not open is ignored. Taking the entry out also ends its subscription, while
    // the request itself lives on in the ended list.
    if (const auto entry = _openRequests.extract(requestId))
        _endedRequests.push_back(entry.mapped().request);
}

void WebRequestQueue::OnRequestEnded(int requestId)
{
    Release(requestId);
    _pOnResponseReceived.Raise(requestId);
}

bool WebRequestQueue::CanStartNextRequest() const
{
    // With the default limit of 1, the next request waits until none is active; with 2, it may
    // start beside one other. A limit of 0 lets `Update` start nothing.
    return _maxConcurrent < 0 || _actionQueue._pActiveCount() < _maxConcurrent;
}

} // namespace BrellowEngine
