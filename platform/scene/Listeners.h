#pragma once

#include "platform/base/Event.h"
#include "platform/content/Type.h"

namespace Platform {

/// The listeners that content bound to a list.
class ListenersBase {
public:
    struct Binding {
        /// A component, or a scene object for its `SetActive`.
        Handle<Object> target;
        const MethodInfo* method = nullptr;
        /// When set, passed in place of what the list is raised with.
        Boxed argument;
    };

    std::vector<Binding> bindings;

protected:
    void CallBindings(Ref argument) const;
};

/// An event that is a field: content binds it to methods (`_onClick: ../Shop.OnBuyPressed`), and code adds to it as to
/// any event. Content's listeners are called first, and get the first argument when they take one.
template <class... Args>
class Listeners : public Event<Args...>, public ListenersBase {
public:
    void Raise(Args... args) const
    {
        // A listener may free the list's holder.
        const Event<Args...> added = *this;
        if (!bindings.empty())
            CallBindings(FirstOf(args...));
        added.Raise(args...);
    }

    bool HasListeners() const { return !bindings.empty() || this->HasSubscribers(); }

private:
    static Ref FirstOf() { return {}; }
    template <class First, class... Rest>
    static Ref FirstOf(First& first, Rest&...)
    {
        return Ref::To(first);
    }
};

} // namespace Platform
