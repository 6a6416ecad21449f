/*
 * Gives each tracked object a slot with that slot's current generation, and raises the generation
 * when tracking ends, so that identities copied into handles stop matching. A freed slot is
 * reused: slot 1 goes out first with generation 1, then with 2.
 */
#include "platform/base/Handle.h"

#include "platform/base/TypeName.h"

#include <stdexcept>
#include <vector>

namespace Platform {
namespace {

struct Slots {
    std::vector<uint32_t> generations{0}; // slot 0 stands for "nothing"
    std::vector<uint32_t> free;
};

// Never destroyed: class-wide handles and tracked objects may outlive any other static.
Slots& TheSlots()
{
    static Slots& slots = *new Slots;
    return slots;
}

} // namespace

Tracked::Tracked()
{
    Slots& slots = TheSlots();
    if (slots.free.empty()) {
        slots.free.push_back(static_cast<uint32_t>(slots.generations.size()));
        slots.generations.push_back(1);
        // Growing the vector may move its storage, and `IsAlive` reads through this pointer.
        Identity::generations = slots.generations.data();
    }
    _identity.slot = slots.free.back();
    _identity.generation = slots.generations[_identity.slot];
    slots.free.pop_back();
}

Tracked::~Tracked()
{
    EndTracking();
}

void Tracked::EndTracking()
{
    // The destructor comes here again after an early end; the slot must not be freed twice.
    if (!_identity.IsAlive())
        return;
    ++TheSlots().generations[_identity.slot];
    TheSlots().free.push_back(_identity.slot);
}

void ThrowDeadHandle(const std::type_info& handleType, bool wasSet)
{
    throw std::logic_error(TypeName(handleType) +
                           (wasSet ? " was used after its target was destroyed" : " was used without a target"));
}

} // namespace Platform
