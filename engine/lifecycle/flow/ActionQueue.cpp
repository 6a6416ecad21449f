#include "engine/lifecycle/flow/ActionQueue.h"

#include "engine/core/values/SimpleIntegerIdGenerator.h"

namespace BrellowEngine {
namespace {

SimpleIntegerIdGenerator _sActionIdGenerator;

} // namespace

ActionQueue::ActionQueue(std::string_view name) : _name(name) {}

void ActionQueue::Reset()
{
    _nodes.clear();
    _actionGroups.clear();
    _nextNode = 0;
    _numActive = 0;
    _isBusy = false;
}

int ActionQueue::AddAction(Callback<> action, const std::function<void(int)>& onActionAdded, bool isAsyncAction,
                           std::string_view name, const ObjectKey& groupId, EActionStart start)
{
    if (!action)
        return -1;

    const int id = _sActionIdGenerator._pNew();
    const auto node = std::make_shared<Node>(Node{._actionId = id,
                                                  ._action = std::move(action),
                                                  ._isAsync = isAsyncAction,
                                                  ._name = std::string(name.empty() ? ACTION_NAME_DEFAULT : name),
                                                  ._state = EActionState::WAITING});
    if (groupId)
        AddToGroup(groupId, id);
    _nodes.insert(start == EActionStart::LAST ? _nodes.end() : _nodes.begin() + _nextNode, node);
    _isBusy = true;

    if (onActionAdded)
        onActionAdded(id);
    if (start == EActionStart::NOW && node->_state == EActionState::WAITING)
        StartNextAction();
    return id;
}

void ActionQueue::OnActionComplete(int actionId)
{
    const auto node = FindNode(actionId);
    if (!node)
        Log::Warning("{}Failed to find action {}", _pLogTag(), actionId);
    else if (node->_state == EActionState::ACTIVE)
        SetActionState(node, EActionState::COMPLETE);
    else if (node->_state != EActionState::CANCELLED)
        LogUnexpectedState(*node);
}

void ActionQueue::DoActions(const std::function<bool()>& isNextActionAllowed)
{
    while (!_pIsEmpty() && (!isNextActionAllowed || isNextActionAllowed()))
        StartNextAction();
}

void ActionQueue::DoActions(int maxActions)
{
    int count = _numActive;
    DoActions([&] { return count++ < maxActions; });
}

void ActionQueue::DoActions(double maxSeconds, const std::function<double()>& getSystemSeconds)
{
    const double startSeconds = getSystemSeconds();
    bool isFirst = true;
    DoActions([&] {
        const bool hasTimeLeft = getSystemSeconds() - startSeconds < maxSeconds;
        return (std::exchange(isFirst, false) && maxSeconds > 0) || hasTimeLeft;
    });
}

void ActionQueue::CancelAction(int actionId)
{
    if (const auto node = FindNode(actionId); node && !node->HasEnded())
        SetActionState(node, EActionState::CANCELLED);
}

void ActionQueue::CancelActions(const ObjectKey& groupId)
{
    for (const int id : ActionsOf(groupId))
        CancelAction(id);
}

bool ActionQueue::IsAllActionsEnded(const ObjectKey& groupId) const
{
    if (!groupId)
        return _pIsAllActionsEnded();
    return std::ranges::all_of(ActionsOf(groupId), [this](int id) {
        const auto node = FindNode(id);
        return !node || node->HasEnded();
    });
}

std::string ActionQueue::_pLogTag() const
{
    return fmt::format("[ActionQueue:{}] ", _name);
}

std::shared_ptr<ActionQueue::Node> ActionQueue::FindNode(int actionId) const
{
    const auto found = std::ranges::find(_nodes, actionId, &Node::_actionId);
    return found == _nodes.end() ? nullptr : *found;
}

std::vector<int> ActionQueue::ActionsOf(const ObjectKey& groupId) const
{
    const auto group = std::ranges::find(_actionGroups, groupId, &Group::_key);
    return group == _actionGroups.end() ? std::vector<int>() : group->_actionIds;
}

void ActionQueue::AddToGroup(const ObjectKey& groupId, int actionId)
{
    const auto group = std::ranges::find(_actionGroups, groupId, &Group::_key);
    if (group == _actionGroups.end())
        _actionGroups.push_back({groupId, {actionId}});
    else
        group->_actionIds.push_back(actionId);
}

void ActionQueue::StartNextAction()
{
    if (_pIsEmpty()) {
        Log::Error("{}Null node!", _pLogTag());
        return;
    }

    const auto node = _nodes[_nextNode++];
    SkipCancelledActions();
    if (node->_state != EActionState::WAITING) {
        LogUnexpectedState(*node);
        return;
    }

    SetActionState(node, EActionState::ACTIVE);
    // Both the started event and the action may cancel the node or reset the queue.
    const Callback<> action = node->_action;
    action();
    if (!node->_isAsync && node->_state == EActionState::ACTIVE && FindNode(node->_actionId))
        SetActionState(node, EActionState::COMPLETE);
}

void ActionQueue::SetActionState(const std::shared_ptr<Node>& node, EActionState state)
{
    if (std::exchange(node->_state, state) == EActionState::ACTIVE)
        --_numActive;

    if (node->HasEnded()) {
        EndAction(node);
        return;
    }
    ++_numActive;
    _pOnActionStarted.Raise(node->_actionId);
}

void ActionQueue::EndAction(const std::shared_ptr<Node>& node)
{
    node->_action = {};
    SkipCancelledActions();
    _pOnActionEnded.Raise(node->_actionId);
    CheckAllActionsEnded();
    if (_removePolicy == EActionRemovePolicy::ON_ONE_ENDED)
        RemoveNode(node);
}

/// Keeps `_nextNode` on an action that really waits, so that cancelled ones never hold the queue open.
void ActionQueue::SkipCancelledActions()
{
    while (!_pIsEmpty() && _nodes[_nextNode]->_state == EActionState::CANCELLED)
        ++_nextNode;
}

void ActionQueue::CheckAllActionsEnded()
{
    if (!_pIsAllActionsEnded() || !std::exchange(_isBusy, false))
        return;

    _pOnAllActionsEnded.Raise();
    // A handler may have queued more.
    if (_removePolicy == EActionRemovePolicy::ON_ALL_ENDED && _pIsAllActionsEnded())
        Reset();
}

void ActionQueue::RemoveNode(const std::shared_ptr<Node>& node)
{
    const auto found = std::ranges::find(_nodes, node);
    if (found == _nodes.end())
        return;
    if (found < _nodes.begin() + _nextNode)
        --_nextNode;
    _nodes.erase(found);
}

void ActionQueue::LogUnexpectedState(const Node& node) const
{
    Log::Error("{}Unexpected action state: {}", _pLogTag(), EnumName(node._state));
}

} // namespace BrellowEngine
