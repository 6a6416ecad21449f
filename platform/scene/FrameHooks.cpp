/*
 * Decides which components get Started and the per-frame hooks. A newly enabled component waits in
 * a queue until RunStarted marks it as started and lists it under every hook that it has not opted
 * out of; when enabled again later, it is listed directly. Disabling blanks its slots, and the
 * next Run of a hook closes the gaps before it walks the list.
 */
#include "platform/scene/FrameHooks.h"

#include "platform/scene/Component.h"

namespace Platform {
namespace {

struct HookList {
    /// A component that leaves makes a gap, so that a walk under way keeps its place.
    std::vector<Component*> components;
    size_t gaps = 0;
};

auto& lists = *new std::array<HookList, 4>;
// Handles, because a component may be destroyed while it waits.
auto& waitingToStart = *new std::vector<Handle<Component>>;

} // namespace

void FrameHooks::OnEnabled(Component& component)
{
    if (component._lifeStage == Component::EStage::STARTED)
        List(component);
    else
        waitingToStart.push_back(&component);
}

void FrameHooks::OnDisabled(Component& component)
{
    for (size_t hook = 0; hook < lists.size(); ++hook)
        Unlist(component, hook);
}

void FrameHooks::OptOut(Component& component, EHook hook)
{
    // The bit outlasts the listing, so List skips this hook when the component is enabled again.
    // For FIXED_TICK, which is 2, the bit is 4.
    component._unusedFrameHooks |= 1 << hook;
    Unlist(component, hook);
}

void FrameHooks::RunStarted()
{
    while (!waitingToStart.empty()) {
        std::vector<Handle<Component>> batch;
        batch.swap(waitingToStart);
        // Dead handles must go before the sort, which reads through each one.
        std::erase(batch, nullptr);
        std::ranges::sort(batch, {}, [](const Handle<Component>& component) { return component->_creationNumber; });
        for (const Handle<Component>& component : batch) {
            // Asked again for each one, since an earlier Started may have disabled or destroyed
            // it. A component that was switched off and on while waiting is queued twice; the
            // stage check drops the second entry.
            if (!component || !component->_isBetweenEnabledAndDisabled ||
                component->_lifeStage != Component::EStage::CREATED)
                continue;
            component->_lifeStage = Component::EStage::STARTED;
            // Listed before the hook, so that a Started which disables its own component finds
            // slots to blank.
            List(*component);
            Guarded([&] { component->Started(); });
        }
        // The list keeps its room for the next round, unless a `Started` has already begun one.
        batch.clear();
        if (waitingToStart.empty())
            waitingToStart.swap(batch);
    }
}

void FrameHooks::Run(EHook hook)
{
    static constexpr std::array METHODS{&Component::Tick, &Component::LateTick, &Component::FixedTick,
                                        &Component::DrawGui};
    CloseGaps(hook);
    const std::vector<Component*>& components = lists[hook].components;
    // The count is fixed first, so components listed during the walk wait for the next run.
    // Indexing still works if the vector grows meanwhile.
    for (size_t i = 0, count = components.size(); i < count; ++i)
        if (Component* component = components[i])
            Guarded([&] { (component->*METHODS[hook])(); });
}

bool FrameHooks::AnyWants(EHook hook)
{
    return lists[hook].components.size() > lists[hook].gaps;
}

void FrameHooks::List(Component& component)
{
    for (size_t hook = 0; hook < lists.size(); ++hook) {
        if (component._unusedFrameHooks & 1 << hook)
            continue;
        lists[hook].components.push_back(&component);
        component._frameHookPlaces[hook] = static_cast<uint32_t>(lists[hook].components.size());
    }
}

void FrameHooks::Unlist(Component& component, size_t hook)
{
    if (const uint32_t place = std::exchange(component._frameHookPlaces[hook], 0)) {
        lists[hook].components[place - 1] = nullptr;
        ++lists[hook].gaps;
    }
}

void FrameHooks::CloseGaps(EHook hook)
{
    HookList& list = lists[hook];
    if (std::exchange(list.gaps, 0) == 0)
        return;
    std::erase(list.components, nullptr);
    uint32_t place = 0;
    // Without new numbers, Unlist would blank a wrong slot: after a gap at place 2 closes, the
    // component at place 3 moves to 2.
    for (Component* component : list.components)
        component->_frameHookPlaces[hook] = ++place;
}

} // namespace Platform
