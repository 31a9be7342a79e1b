/*
 * Replaces global operator new so that it records the largest size asked for since the last reset;
 * both deletes free what malloc gave.
 */
#include "LargestAllocation.h"

#include <cstdlib>
#include <new>

namespace {
std::size_t g_largestAllocation = 0;
}

std::size_t smftest::largestAllocation() { return g_largestAllocation; }
void smftest::resetLargestAllocation() { g_largestAllocation = 0; }

void* operator new(std::size_t size)
{
    if (size > g_largestAllocation)
        g_largestAllocation = size;
    // A zero request asks malloc for one byte, since malloc(0) may return null and would then be
    // taken for failure.
    void* memory = std::malloc(size == 0 ? 1 : size);
    if (memory == nullptr)
        throw std::bad_alloc();
    return memory;
}

void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
