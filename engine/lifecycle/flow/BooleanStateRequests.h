#pragma once

#include "engine/core/Prelude.h"
#include "engine/lifecycle/flow/ObjectKey.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace BrellowEngine {

class BrellowDebugMenu;

/// Settles one on/off state that several parties want a say in. The request of the highest priority wins; without
/// requests the default holds. The setter is called only when the state has to change.
class BooleanStateRequests : public Tracked {
public:
    static constexpr std::string_view LOG_TAG = "[BooleanStateRequests] ";
    static constexpr int DEFAULT_PRIORITY = 0;

    using DSetState = std::function<void(bool value)>;
    using DGetState = std::function<bool()>;

    /// The fields that make two requests the same request.
    enum ERequestField { NULL_ = 0, SOURCE = 1, PRIORITY = 2, STATE = 4, DEFAULT_ID_FIELDS = SOURCE };

    /// Something to file requests under, by address, that shows its name on the debug page.
    class Context {
    public:
        explicit Context(std::string name = "Anon") : _name(std::move(name)) {}
        const std::string& ToString() const { return _name; }

    private:
        std::string _name;
    };

    /// Applies the default at once, so whatever the getter and setter touch must already exist.
    BooleanStateRequests(DSetState setState, DGetState getState, bool defaultState = false,
                         int requestIdFields = DEFAULT_ID_FIELDS);
    BooleanStateRequests(const BooleanStateRequests&) = delete;
    BooleanStateRequests& operator=(const BooleanStateRequests&) = delete;

    /// Files or updates the source's request when `wantRequest` is set, and withdraws it otherwise.
    void RequestState(bool wantRequest, const ObjectKey& source, int priority, bool wantState);
    void SetDefaultState(bool defaultState);
    void Clear();
    void
    ForEachStateRequest(const std::function<void(const ObjectKey& source, int priority, bool state)>& action) const;

    /// The caller registers the page. It goes blank once this arbiter is gone.
    std::shared_ptr<BrellowDebugMenu> CreateDebugMenu(std::string_view menuName);

protected:
    /// The state to use when the requests of the top priority disagree.
    virtual bool ResolveConflict(int priority);

private:
    struct Request {
        ObjectKey _source;
        int _priority = DEFAULT_PRIORITY;
        bool _state = false;

        bool operator==(const Request&) const = default;
    };

    std::vector<Request>::iterator FindRequest(const Request& request);
    void AddRequest(const Request& request);
    void RemoveRequest(const Request& request);
    bool GetDesiredState();
    void Refresh();
    std::string GetDebugText();

    DSetState _setState;
    DGetState _getState;
    bool _defaultState;
    int _requestIdFields;
    std::vector<Request> _requests;
};

} // namespace BrellowEngine
