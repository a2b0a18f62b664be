// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "AllocationCount.h"

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

// Replaces the program's global operator new and delete so that live bytes can be counted.
// Allocate adds a block's usable size to held and raises peak to match, and Release takes the same
// size off again. ResetAllocationPeak copies held into base and peak, so a later reading is the
// climb since then: base 100 and peak 160 give 60.
std::atomic<std::size_t> held{0};
std::atomic<std::size_t> peak{0};
std::atomic<std::size_t> base{0};

void* Allocate(std::size_t size)
{
    void* memory = std::malloc(size == 0 ? 1 : size);
    if (memory == nullptr)
        throw std::bad_alloc();
    const std::size_t now = held.fetch_add(malloc_usable_size(memory), std::memory_order_relaxed)
                            + malloc_usable_size(memory);
    std::size_t seen = peak.load(std::memory_order_relaxed);
    // A failed exchange reloads seen, so the loop also ends once another thread has stored a
    // higher peak.
    while (now > seen && !peak.compare_exchange_weak(seen, now, std::memory_order_relaxed)) {
    }
    return memory;
}

void Release(void* memory)
{
    if (memory == nullptr)
        return;
    // The size is asked for before free, while the block is still valid.
    held.fetch_sub(malloc_usable_size(memory), std::memory_order_relaxed);
    std::free(memory);
}

}  // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void operator delete(void* memory) noexcept { Release(memory); }
void operator delete[](void* memory) noexcept { Release(memory); }
void operator delete(void* memory, std::size_t) noexcept { Release(memory); }
void operator delete[](void* memory, std::size_t) noexcept { Release(memory); }

namespace quil::bench {

void ResetAllocationPeak()
{
    base = held.load();
    peak = held.load();
}

std::size_t AllocationPeakSinceReset()
{
    return peak.load() - base.load();
}

}  // namespace quil::bench
