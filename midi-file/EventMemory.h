// Memory for events and event arrays, taken from the system in large blocks.
//
// A file of a few tens of megabytes holds millions of events, each a heap
// object of its own. Handed out one page at a time, that memory costs a page
// fault per few dozen events, and on virtual machines a fault is slow enough
// to dominate reading. Blocks of several megabytes, marked for huge pages
// where the system has them, cut the faults to a few per megabyte.
#ifndef SMF_EVENTMEMORY_H
#define SMF_EVENTMEMORY_H

#include <cstddef>
#include <new>

namespace smf {
namespace memory {

// Fixed-size blocks for MidiEvent objects, from a shared pool (thread-safe).
void* allocateEvent(std::size_t size);
void releaseEvent(void* block, std::size_t size) noexcept;

// Large arrays (a megabyte or more) straight from the system, marked for
// huge pages; smaller ones from the ordinary heap.
void* allocateArray(std::size_t bytes);
void releaseArray(void* memory, std::size_t bytes) noexcept;

// The allocator of the event pointer arrays of the lists.
template <class T>
struct ArrayAllocator {
    using value_type = T;

    ArrayAllocator() noexcept = default;
    template <class U>
    ArrayAllocator(const ArrayAllocator<U>&) noexcept {}

    T* allocate(std::size_t count)
    {
        if (count > static_cast<std::size_t>(-1) / sizeof(T))
            throw std::bad_array_new_length();
        return static_cast<T*>(allocateArray(count * sizeof(T)));
    }
    void deallocate(T* memory, std::size_t count) noexcept { releaseArray(memory, count * sizeof(T)); }

    template <class U>
    bool operator==(const ArrayAllocator<U>&) const noexcept { return true; }
    template <class U>
    bool operator!=(const ArrayAllocator<U>&) const noexcept { return false; }
};

} // namespace memory
} // namespace smf

#endif
