#pragma once

#include "engine/core/Prelude.h"
#include "engine/lifecycle/flow/ObjectKey.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace BrellowEngine {

/// Runs actions in order, as many a call as the caller's rule allows. A synchronous action has ended when it returns,
/// an asynchronous one when `OnActionComplete` says so.
class ActionQueue {
public:
    static constexpr std::string_view QUEUE_NAME_DEFAULT = "unnamed queue";
    static constexpr std::string_view ACTION_NAME_DEFAULT = "unnamed action";

    enum class EActionState { NULL_, WAITING, ACTIVE, COMPLETE, CANCELLED };
    /// `NEXT` goes before every waiting action; `NOW` also starts at once.
    enum class EActionStart { LAST, NEXT, NOW };
    /// When ended actions are forgotten. Under `UNMANAGED` the owner calls `Reset`.
    enum class EActionRemovePolicy { ON_ALL_ENDED, ON_ONE_ENDED, UNMANAGED };

    explicit ActionQueue(std::string_view name = QUEUE_NAME_DEFAULT);

    /// Forgets every action and group, without events.
    void Reset();
    void SetActionRemovePolicy(EActionRemovePolicy removePolicy) { _removePolicy = removePolicy; }

    /// Returns the action's id, or -1 without an action. `onActionAdded` gets the id before the action can start.
    int AddAction(Callback<> action, const std::function<void(int)>& onActionAdded = {}, bool isAsyncAction = false,
                  std::string_view name = {}, const ObjectKey& groupId = {}, EActionStart start = EActionStart::LAST);
    void OnActionComplete(int actionId);

    /// Starts waiting actions while the rule allows; without a rule, all of them.
    void DoActions(const std::function<bool()>& isNextActionAllowed = {});
    /// Actions that are still running count against the limit.
    void DoActions(int maxActions);
    void DoActions(double maxSeconds, const std::function<double()>& getSystemSeconds);

    void CancelAction(int actionId);
    void CancelActions(const ObjectKey& groupId);

    /// Without a group, answers for the whole queue.
    bool IsAllActionsEnded(const ObjectKey& groupId = {}) const;
    bool _pIsEmpty() const { return _nextNode == _nodes.size(); }
    bool _pIsAllActionsEnded() const { return _pIsEmpty() && _numActive == 0; }
    int _pTotalCount() const { return static_cast<int>(_nodes.size()); }
    int _pActiveCount() const { return _numActive; }

    Event<int> _pOnActionStarted;
    Event<int> _pOnActionEnded;
    Event<> _pOnAllActionsEnded;

private:
    struct Node {
        int _actionId = -1;
        Callback<> _action;
        bool _isAsync = false;
        std::string _name;
        EActionState _state = EActionState::NULL_;

        bool HasEnded() const { return _state == EActionState::COMPLETE || _state == EActionState::CANCELLED; }
    };

    struct Group {
        ObjectKey _key;
        std::vector<int> _actionIds;
    };

    std::string _pLogTag() const;
    std::shared_ptr<Node> FindNode(int actionId) const;
    std::vector<int> ActionsOf(const ObjectKey& groupId) const;
    void AddToGroup(const ObjectKey& groupId, int actionId);
    void StartNextAction();
    void SetActionState(const std::shared_ptr<Node>& node, EActionState state);
    void EndAction(const std::shared_ptr<Node>& node);
    void SkipCancelledActions();
    void CheckAllActionsEnded();
    void RemoveNode(const std::shared_ptr<Node>& node);
    void LogUnexpectedState(const Node& node) const;

    std::string _name;
    EActionRemovePolicy _removePolicy = EActionRemovePolicy::ON_ALL_ENDED;
    std::vector<std::shared_ptr<Node>> _nodes;
    std::vector<Group> _actionGroups;
    size_t _nextNode = 0;
    int _numActive = 0;
    /// An action was added since the last all-ended event.
    bool _isBusy = false;
};

} // namespace BrellowEngine
