#pragma once

#include "platform/base/Json.h"
#include "services/analytics/IAnalyticsSystem.h"

namespace BrellowEngine {

/// An analytics system in the scene. Left as it is, it reaches no service and declines everything.
class AnalyticsSystemBase : public Component, public IAnalyticsSystem {
public:
    std::string _pSystemID() const final { return std::string(_systemID); }
    EGlobalDataHandling _pGlobalDataHandling() const final { return _globalDataHandling; }
    bool Initialise(std::optional<bool>, Callback<>) override { return false; }
    void SetUserConsent(std::optional<bool>) override {}
    void SetGlobalData(const std::string&, const AnalyticsValue&) override {}
    void SetAllGlobalData(const AnalyticsData&) override {}
    bool CustomEvent(const std::string&, const AnalyticsData&) override { return false; }

    /// Each value as its text, for services that take nothing else.
    static OrderedMap<std::string, std::string> CopyEventDataFrom(const AnalyticsData& eventData);

protected:
    AnalyticsSystemBase(std::string_view systemID, EGlobalDataHandling globalDataHandling)
        : _systemID(systemID), _globalDataHandling(globalDataHandling)
    {}

    /// An enumerator becomes its name.
    static Json ToJson(const AnalyticsValue& value);
    static Json ToJson(const AnalyticsData& data);

    /// The name of its class in brackets, and a blank.
    std::string LogTag() const;

private:
    std::string_view _systemID;
    EGlobalDataHandling _globalDataHandling;
};

/// A system that class-wide code can reach. A second one destroys itself.
template <class T>
class SingleAnalyticsSystem : public AnalyticsSystemBase {
public:
    static Handle<T> _pInstance() { return _instance.template As<T>(); }

protected:
    using AnalyticsSystemBase::AnalyticsSystemBase;

    void Created() override
    {
        if (_instance) {
            Log::Info("{}Instance already exists", LogTag());
            Destroy(this);
            return;
        }
        _instance = this;
    }

private:
    inline static Handle<AnalyticsSystemBase> _instance;
};

} // namespace BrellowEngine
