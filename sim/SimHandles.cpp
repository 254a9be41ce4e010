// The user-object handle table that menus and windows share. A handle is a slot's number in
// its low 16 bits (0x44, 0x46, ...) and the slot's generation in the upper 16 bits, so a
// handle that outlived its object never names the object that reuses the slot.
#include "SimInternal.h"

#include <vector>

namespace {

const uintptr_t kFirstSlotNumber = 0x44;
const uintptr_t kSlotStep = 2;
const uintptr_t kLastSlotNumber = 0xFFFE;
const WORD kFirstGeneration = 1;
// Generations run from 1 to 0xFFFE and then start over.
const WORD kGenerationLimit = 0xFFFF;

struct Slot {
    WORD generation;
    bool live;
};

std::vector<Slot> slots;
std::vector<size_t> freeSlots; // the most recently freed last

uintptr_t HandleOf(size_t index) {
    return (uintptr_t(slots[index].generation) << 16) | (kFirstSlotNumber + index * kSlotStep);
}

// The index of the live slot that the handle names, or slots.size().
size_t LiveIndexOf(uintptr_t handle) {
    const uintptr_t number = handle & 0xFFFF;
    if (handle > 0xFFFFFFFF || number < kFirstSlotNumber || (number - kFirstSlotNumber) % kSlotStep)
        return slots.size();
    const size_t index = (number - kFirstSlotNumber) / kSlotStep;
    if (index >= slots.size() || !slots[index].live || HandleOf(index) != handle)
        return slots.size();
    return index;
}

WORD NextGeneration(WORD generation) {
    return generation + 1 >= kGenerationLimit ? kFirstGeneration : WORD(generation + 1);
}

} // namespace

namespace SimWin {

uintptr_t AllocateHandle() {
    if (!freeSlots.empty()) {
        const size_t index = freeSlots.back();
        freeSlots.pop_back();
        slots[index] = Slot{NextGeneration(slots[index].generation), true};
        return HandleOf(index);
    }
    if (kFirstSlotNumber + slots.size() * kSlotStep > kLastSlotNumber)
        return 0;
    slots.push_back(Slot{kFirstGeneration, true});
    return HandleOf(slots.size() - 1);
}

void FreeHandle(uintptr_t handle) {
    const size_t index = LiveIndexOf(handle);
    if (index == slots.size())
        return;
    slots[index].live = false;
    freeSlots.push_back(index);
}

void ResetHandles() {
    slots.clear();
    freeSlots.clear();
}

} // namespace SimWin
