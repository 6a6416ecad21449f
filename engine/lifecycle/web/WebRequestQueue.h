#pragma once

#include "engine/lifecycle/flow/ActionQueue.h"
#include "engine/lifecycle/flow/BooleanStateRequests.h"

namespace BrellowEngine {

class IWebRequest {
public:
    virtual ~IWebRequest() = default;

    virtual void Send() = 0;
    /// Names the request in its queue.
    virtual std::string ToString() const { return {}; }

    /// Raised when the request has ended, whatever the outcome.
    Event<> _pOnResult;
};

/// Sends requests in order, one or a few at a time. It holds each request until the first `Update` after its end, so
/// one that has no other owner outlives the raising of its result.
class WebRequestQueue {
public:
    using Request = std::shared_ptr<IWebRequest>;

    explicit WebRequestQueue(std::string_view name);

    /// A negative number means no limit.
    void SetMaxConcurrentDownloads(int maxConcurrent) { _maxConcurrent = maxConcurrent; }

    /// Last in line; first in line; or at once, whatever the limit and the pause. Each returns the request's id.
    int SendRequest(Request request, const ObjectKey& groupId = {});
    int SendRequestNext(Request request, const ObjectKey& groupId = {});
    int SendRequestNow(Request request, const ObjectKey& groupId = {});

    /// The request is not told: a running one goes on, and its result is ignored.
    void CancelRequest(int requestId) { _actionQueue.CancelAction(requestId); }
    /// Without a group, drops everything and raises no events.
    void CancelRequests(const ObjectKey& groupId = {});
    bool IsAllResponsesReceived(const ObjectKey& groupId = {}) const { return _actionQueue.IsAllActionsEnded(groupId); }

    /// The queue starts nothing while at least one requester wants it paused.
    void PauseRequests(bool wantPaused, const ObjectKey& requester);

    /// The owner calls this once a frame.
    void Update();

    Event<int> _pOnRequestSent;
    Event<int> _pOnResponseReceived;
    Event<> _pOnAllResponsesReceived;

private:
    struct OpenRequest {
        Request request;
        Subscription onResult;
    };

    int Enqueue(Request request, const ObjectKey& groupId, ActionQueue::EActionStart start);
    void Release(int requestId);
    void OnRequestEnded(int requestId);
    bool CanStartNextRequest() const;

    ActionQueue _actionQueue;
    int _maxConcurrent = 1;
    bool _isPaused = false;
    BooleanStateRequests _isPausedRequests;
    std::map<int, OpenRequest> _openRequests;
    std::vector<Request> _endedRequests;
};

} // namespace BrellowEngine
