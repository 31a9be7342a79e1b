#include "EventMemory.h"

#include "MidiEvent.h"

#include <cstdint>
#include <mutex>
#include <vector>

#if defined(__unix__) || defined(__APPLE__)
#include <sys/mman.h>
#define SMF_HAVE_MMAP 1
#endif

// Under the address sanitizer events and arrays come from the ordinary heap,
// so that a use after release or past the end is still caught.
#if defined(__SANITIZE_ADDRESS__)
#define SMF_OWN_MEMORY 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SMF_OWN_MEMORY 0
#endif
#endif
#ifndef SMF_OWN_MEMORY
#define SMF_OWN_MEMORY 1
#endif

namespace smf {
namespace memory {

namespace {

// Two huge pages of 2 MiB: one chunk holds about 75,000 events.
constexpr std::size_t kChunkBytes = std::size_t(4) << 20;
constexpr std::size_t kHugePage = std::size_t(2) << 20;
constexpr std::size_t kPage = 4096;
constexpr std::size_t kLargeArray = std::size_t(1) << 20;

std::size_t roundUp(std::size_t value, std::size_t step)
{
    return (value + step - 1) / step * step;
}

// Memory straight from the system, on a huge-page boundary where the system
// offers huge pages (Linux: MADV_HUGEPAGE, honoured in "madvise" mode too).
void* systemBlock(std::size_t bytes)
{
#ifdef SMF_HAVE_MMAP
    const std::size_t size = roundUp(bytes, kPage);
#ifdef MADV_HUGEPAGE
    const std::size_t mapped = size + kHugePage;
#else
    const std::size_t mapped = size;
#endif
    void* raw = mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED)
        throw std::bad_alloc();
    char* start = static_cast<char*>(raw);
#ifdef MADV_HUGEPAGE
    // Keep the aligned part only: a huge page needs an aligned address.
    const std::uintptr_t address = reinterpret_cast<std::uintptr_t>(raw);
    char* aligned = start + (roundUp(address, kHugePage) - address);
    if (aligned > start)
        munmap(start, static_cast<std::size_t>(aligned - start));
    char* end = start + mapped;
    if (end > aligned + size)
        munmap(aligned + size, static_cast<std::size_t>(end - (aligned + size)));
    start = aligned;
    madvise(start, size, MADV_HUGEPAGE);
#endif
    return start;
#else
    return ::operator new(bytes);
#endif
}

void releaseSystemBlock(void* memory, std::size_t bytes) noexcept
{
#ifdef SMF_HAVE_MMAP
    munmap(memory, roundUp(bytes, kPage));
#else
    (void)bytes;
    ::operator delete(memory);
#endif
}

struct FreeBlock {
    FreeBlock* next;
};

constexpr std::size_t kBlock = sizeof(MidiEvent);
static_assert(kBlock % alignof(MidiEvent) == 0, "event blocks keep the event's alignment");
static_assert(kBlock >= sizeof(FreeBlock), "a free block holds its link");

// Blocks for events: reused through a free list, carved from chunks when the
// list is empty. When the last event goes, every chunk but the first returns
// to the system, so a file that is destroyed gives its memory back.
class EventPool {
public:
    void* allocate()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        void* block = nullptr;
        if (m_free != nullptr) {
            block = m_free;
            m_free = m_free->next;
        } else {
            if (m_next == m_end)
                addChunk();
            block = m_next;
            m_next += kBlock;
        }
        ++m_live;
        return block;
    }

    void release(void* block) noexcept
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        FreeBlock* freed = static_cast<FreeBlock*>(block);
        freed->next = m_free;
        m_free = freed;
        if (--m_live == 0)
            shrink();
    }

private:
    void addChunk()
    {
        m_chunks.reserve(m_chunks.size() + 1);
        char* chunk = static_cast<char*>(systemBlock(kChunkBytes));
        m_chunks.push_back(chunk);
        m_next = chunk;
        m_end = chunk + kChunkBytes / kBlock * kBlock;
    }

    void shrink() noexcept
    {
        if (m_chunks.empty())
            return;
        for (std::size_t i = 1; i < m_chunks.size(); ++i)
            releaseSystemBlock(m_chunks[i], kChunkBytes);
        m_chunks.resize(1);
        m_free = nullptr;
        m_next = m_chunks[0];
        m_end = m_chunks[0] + kChunkBytes / kBlock * kBlock;
    }

    std::mutex m_mutex;
    std::vector<char*> m_chunks;
    FreeBlock* m_free = nullptr;
    char* m_next = nullptr;
    char* m_end = nullptr;
    std::size_t m_live = 0;
};

// Never destroyed: events may outlive every other static object.
EventPool& pool()
{
    static EventPool* const instance = new EventPool;
    return *instance;
}

} // namespace

void* allocateEvent(std::size_t size)
{
    if (!SMF_OWN_MEMORY || size != kBlock)
        return ::operator new(size);
    return pool().allocate();
}

void releaseEvent(void* block, std::size_t size) noexcept
{
    if (block == nullptr)
        return;
    if (!SMF_OWN_MEMORY || size != kBlock) {
        ::operator delete(block);
        return;
    }
    pool().release(block);
}

void* allocateArray(std::size_t bytes)
{
    if (!SMF_OWN_MEMORY || bytes < kLargeArray)
        return ::operator new(bytes);
    return systemBlock(bytes);
}

void releaseArray(void* memory, std::size_t bytes) noexcept
{
    if (memory == nullptr)
        return;
    if (!SMF_OWN_MEMORY || bytes < kLargeArray)
        ::operator delete(memory);
    else
        releaseSystemBlock(memory, bytes);
}

} // namespace memory
} // namespace smf
