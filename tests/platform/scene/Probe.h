/*
 * Records component hooks as text and runs a test's planned action at a chosen one. Each hook goes
 * through Note, which writes the entry and then looks it up in plans. ProbeTest registers the
 * type, finds probes by name and can bring a scene past its first frame. Trace and plans are
 * static, so all probes share them, and a plan stays until its entry comes up.
 */
#pragma once

#include "tests/support/World.h"

/// Writes each of its hooks into a shared trace as "Name.Hook", and then does what the test planned for that entry.
class Probe : public Platform::Component {
public:
    static void Describe(Platform::Type<Probe>& type)
    {
        type.Field("other", &Probe::other);
        type.Method("Ping", &Probe::Ping);
    }

    inline static std::vector<std::string> trace;
    inline static std::map<std::string, std::function<void(Probe&)>> plans;

    static std::string TakeTrace() { return fmt::format("{}", fmt::join(std::exchange(trace, {}), " ")); }

    void Ping() { Note("Ping"); }

    Platform::Handle<Probe> other;

private:
    void Note(std::string_view hook)
    {
        const std::string entry = Name() + '.' + std::string(hook);
        trace.push_back(entry);
        // extract takes the plan out before it runs, so it acts once and may plan anew for the
        // same entry. It may also destroy this probe, so nothing here touches a member afterwards.
        if (const auto plan = plans.extract(entry))
            plan.mapped()(*this);
    }

    void Created() override { Note("Created"); }
    void Enabled() override { Note("Enabled"); }
    void Started() override { Note("Started"); }
    void Tick() override { Note("Tick"); }
    void LateTick() override { Note("LateTick"); }
    void Disabled() override { Note("Disabled"); }
    void Destroyed() override { Note("Destroyed"); }
    void AppPaused(bool paused) override { Note(paused ? "Paused" : "Resumed"); }
    void AppFocused(bool focused) override { Note(focused ? "Focused" : "Unfocused"); }
    void AppQuitting() override { Note("Quitting"); }
};

class ProbeTest : public WorldTest {
protected:
    ProbeTest() { Platform::Types::Register<Probe>(); }

    static Platform::Handle<Probe> Named(std::string_view name)
    {
        // Inactive probes are included, since tests also switch objects on by name.
        for (const auto& probe : Platform::Scenes::FindComponents<Probe>(Platform::EInactive::INCLUDE))
            if (probe->Name() == name)
                return probe;
        return nullptr;
    }

    /// Loads the scene and lets it start, unobserved.
    void Given(std::string yaml)
    {
        LoadScene(std::move(yaml));
        Step();
        Probe::trace.clear();
    }
};
