// A global operator new for the simulation tests that can be told to fail. Off by default it
// allocates as the standard one does; once armed it counts the allocations and throws
// std::bad_alloc at a chosen one, once, as an exhausted heap would.
#pragma once

namespace FailingAllocator {

// Counts allocations from now on; the one made after `allocationsBefore` others (0: the next
// one) throws. A negative number only counts.
void Arm(long allocationsBefore);
// Stops counting and failing.
void Disarm();
// Allocations counted since the last Arm.
long Count();
// Whether the chosen allocation has failed since the last Arm.
bool HasFailed();

} // namespace FailingAllocator
