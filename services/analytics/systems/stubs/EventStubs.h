/*
 * Declares adapters whose event methods mostly have empty bodies or answer false, so game code can
 * call them without sending anything. Custom events are the exception: ByteBrew and LionSuite each
 * pass theirs to a handler that the game may install. LionSuite also works out an attempt number
 * for each level event from its saved losses before it hands the event on.
 */
#pragma once

#include "engine/savedata/SaveDataDictionary.h"
#include "services/analytics/systems/AnalyticsSystemBase.h"

// Adapters to event services that this build does not reach. They keep their settings and their bookkeeping, so that a
// scene can carry them.
namespace BrellowEngine {

// Adds only settings and their description; event handling stays with the base class.
class AnalyticsSystem_Amplitude : public AnalyticsSystemBase {
public:
    static void Describe(Type<AnalyticsSystem_Amplitude>& type);

    AnalyticsSystem_Amplitude() : AnalyticsSystemBase("Amplitude", EGlobalDataHandling::SET_ALL) {}

private:
    std::string _apiKey;
    bool _trackSessionEvents = false;
};

// Has no settings of its own, and so no Describe.
class AnalyticsSystem_DeltaDNA : public AnalyticsSystemBase {
public:
    AnalyticsSystem_DeltaDNA() : AnalyticsSystemBase("DeltaDNA", EGlobalDataHandling::NONE) {}
};

class AnalyticsSystem_Flurry : public AnalyticsSystemBase {
public:
    static void Describe(Type<AnalyticsSystem_Flurry>& type);

    AnalyticsSystem_Flurry() : AnalyticsSystemBase("Flurry", EGlobalDataHandling::SET_ONE) {}

private:
    std::string _androidApiKey, _iOSApiKey;
    bool _crashReporting = false, _logEnabled = false;
    int _logLevel = 0;
};

/// Switches the platform's own analytics on, and takes no events.
class AnalyticsSystem_EngineAnalytics : public AnalyticsSystemBase {
public:
    // Sets no handler and overrides no event method; its one job is done in Initialise.
    AnalyticsSystem_EngineAnalytics() : AnalyticsSystemBase("EngineAnalytics", EGlobalDataHandling::NONE) {}

    bool Initialise(std::optional<bool> hasUserConsent, Callback<> onComplete) override;
};

class AnalyticsSystem_ByteBrew : public AnalyticsSystemBase {
public:
    enum class EProgressionType { STARTED, COMPLETED, FAILED };

    AnalyticsSystem_ByteBrew() : AnalyticsSystemBase("ByteBrew", EGlobalDataHandling::SET_ONE) {}

    // The handler is static, so it can be set before an instance exists, and all instances share
    // it. A second call replaces the first handler.
    static void SetCustomEventHandler(DCustomEventHandler handler) { _customEventHandler = std::move(handler); }

    // Each takes a text, a number, both or neither.
    static bool SendCustomEvent(std::string_view /*name*/, const auto&... /*details*/) { return false; }
    // Accepts details of any number and type and ignores them. The result is false for every call,
    // so callers must not wait for a true.
    static bool SendProgressionEvent(EProgressionType, std::string_view /*environment*/, std::string_view /*stage*/,
                                     const auto&... /*details*/)
    {
        return false;
    }

    void SetGlobalData(const std::string& key, const AnalyticsValue& value) override;
    bool CustomEvent(const std::string& eventId, const AnalyticsData& eventData) override
    {
        // Without a handler the event counts as not taken and the result is false; otherwise the
        // handler's own answer is returned.
        return _customEventHandler && _customEventHandler(eventId, eventData);
    }

private:
    inline static DCustomEventHandler _customEventHandler;
};

// Global data is pulled here: a caller that builds its own parameters adds it through
// AddGlobalDataToDict.
class AnalyticsSystem_LionKit : public SingleAnalyticsSystem<AnalyticsSystem_LionKit> {
public:
    AnalyticsSystem_LionKit() : SingleAnalyticsSystem("LionKit", EGlobalDataHandling::REQUEST) {}

    static void AddGlobalDataToDict(AnalyticsData& dict);
    static void LevelComplete(const AnalyticsData& /*eventParams*/) {}
};

/// Counts the attempts at each level. Only a loss changes anything.
class AnalyticsSystem_LionSuite : public SingleAnalyticsSystem<AnalyticsSystem_LionSuite> {
public:
    using Score = std::optional<int>;

    AnalyticsSystem_LionSuite() : SingleAnalyticsSystem("LionSuite", EGlobalDataHandling::SET_ONE) {}

    static void SetCustomEventHandler(DCustomEventHandler handler) { _customEventHandler = std::move(handler); }

    static int GetAttemptNumber(int level);
    static void GameStart() {}
    // The two-argument forms look up the attempt and pass it to the three-argument ones. Start,
    // restart and complete leave the count as it is: after two losses at a level, each of them
    // passes 3, however often it is called.
    static void LevelStart(int level, Score score) { LevelStart(level, GetAttemptNumber(level), score); }
    static void LevelRestart(int level, Score score) { LevelRestart(level, GetAttemptNumber(level), score); }
    static void LevelComplete(int level, Score score) { LevelComplete(level, GetAttemptNumber(level), score); }
    static void LevelFail(int level, Score score);
    static void LevelStart(int /*level*/, int /*attempt*/, Score) {}
    static void LevelRestart(int /*level*/, int /*attempt*/, Score) {}
    static void LevelComplete(int /*level*/, int /*attempt*/, Score) {}
    // Called directly, this form does not save the loss. Only the two-argument LevelFail moves the
    // attempt number on.
    static void LevelFail(int /*level*/, int /*attempt*/, Score) {}

    bool Initialise(std::optional<bool> hasUserConsent, Callback<> onComplete) override;
    bool CustomEvent(const std::string& eventId, const AnalyticsData& eventData) override
    {
        return _customEventHandler && _customEventHandler(eventId, eventData);
    }

private:
    static SaveDataDictionary<int, int>& _levelLosses();

    // Separate from ByteBrew's handler, so each service has to be given its own.
    inline static DCustomEventHandler _customEventHandler;
};

} // namespace BrellowEngine
