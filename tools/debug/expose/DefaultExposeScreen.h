#pragma once

#include "tools/debug/expose/ExposeScreenBase.h"

namespace BrellowEngine {

/// Lists the exposed values of whatever objects have been added to it, as they are when it is shown.
class DefaultExposeScreen : public ExposeScreenBase<ExposeAttribute> {
public:
    static void Describe(Type<DefaultExposeScreen>& type);
    static Handle<DefaultExposeScreen> _pInstance() { return _instance; }

    /// Replaces an object of the same name. Give a component or an asset as a boxed handle; anything else must be
    /// removed before it dies.
    void AddRootObject(std::string rootObjectName, Boxed rootObject);
    void RemoveRootObject(std::string_view rootObjectName);
    void OnClosePressed() { EndFlow(); }

protected:
    void OnRegisterScreen() override;
    void OnShowScreen() override;
    void OnExitScreen() override;

private:
    struct RootObject {
        std::string _name;
        Boxed _object;
    };

    inline static Handle<DefaultExposeScreen> _instance;

    std::vector<RootObject> _rootObjects;
};

} // namespace BrellowEngine
