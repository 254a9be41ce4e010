// Replaces every plain form of operator new and delete of the test program, so that blocks
// from the one are always given back through the other (AddressSanitizer checks that pairing).
#include "FailingAllocator.h"

#include <cstdlib>
#include <new>

namespace {

bool armed = false;
long counted = 0;
// Zero-based index of the allocation to fail; a negative value never matches, since counted starts
// at 0.
long failing = -1;
bool failed = false;

void* Allocate(std::size_t size) {
    // Compares before incrementing: with failing at 2, requests 0 and 1 pass, the third throws and
    // leaves counted at 3, so later ones succeed. While disarmed, nothing is counted.
    if (armed && counted++ == failing) {
        failed = true;
        throw std::bad_alloc();
    }
    // malloc(0) may return null, which would pass for an exhausted heap.
    void* const block = std::malloc(size != 0 ? size : 1);
    if (!block)
        throw std::bad_alloc();
    return block;
}

// Goes through Allocate so that nothrow requests are counted and can fail too.
void* AllocateOrNull(std::size_t size) noexcept {
    try {
        return Allocate(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

} // namespace

namespace FailingAllocator {

void Arm(long allocationsBefore) {
    armed = true;
    counted = 0;
    failing = allocationsBefore;
    failed = false;
}

void Disarm() {
    // The count and the failed flag stay readable until the next Arm.
    armed = false;
}

long Count() {
    return counted;
}

bool HasFailed() {
    return failed;
}

} // namespace FailingAllocator

void* operator new(std::size_t size) {
    return Allocate(size);
}

void* operator new[](std::size_t size) {
    return Allocate(size);
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return AllocateOrNull(size);
}

void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return AllocateOrNull(size);
}

void operator delete(void* block) noexcept {
    std::free(block);
}

void operator delete[](void* block) noexcept {
    std::free(block);
}

void operator delete(void* block, std::size_t) noexcept {
    std::free(block);
}

void operator delete[](void* block, std::size_t) noexcept {
    std::free(block);
}

// Runs when a constructor throws after a nothrow new.
void operator delete(void* block, const std::nothrow_t&) noexcept {
    std::free(block);
}

void operator delete[](void* block, const std::nothrow_t&) noexcept {
    std::free(block);
}
