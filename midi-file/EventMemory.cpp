#include "EventMemory.h"

#include "MidiEvent.h"

#include <cstdint>
#include <mutex>
#include <new>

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

// Two huge pages of 2 MiB: one chunk holds about 75,000 events. Chunks are
// aligned to their size, so a block's chunk is its address rounded down.
constexpr std::size_t kChunkBytes = std::size_t(4) << 20;
constexpr std::size_t kHugePage = std::size_t(2) << 20;
constexpr std::size_t kPage = 4096;
constexpr std::size_t kLargeArray = std::size_t(1) << 20;

std::size_t roundUp(std::size_t value, std::size_t step)
{
    return (value + step - 1) / step * step;
}

// Memory straight from the system, aligned to `alignment` (a power of two of
// at least a page) and marked for huge pages where the system offers them
// (Linux: MADV_HUGEPAGE, honoured in "madvise" mode too).
void* systemBlock(std::size_t bytes, std::size_t alignment)
{
#ifdef SMF_HAVE_MMAP
    const std::size_t size = roundUp(bytes, kPage);
    const std::size_t mapped = size + alignment;
    void* raw = mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED)
        throw std::bad_alloc();
    // Keep the aligned part only.
    char* start = static_cast<char*>(raw);
    const std::uintptr_t address = reinterpret_cast<std::uintptr_t>(raw);
    char* aligned = start + (roundUp(address, alignment) - address);
    if (aligned > start)
        munmap(start, static_cast<std::size_t>(aligned - start));
    char* end = start + mapped;
    if (end > aligned + size)
        munmap(aligned + size, static_cast<std::size_t>(end - (aligned + size)));
#ifdef MADV_HUGEPAGE
    madvise(aligned, size, MADV_HUGEPAGE);
#endif
    return aligned;
#else
    return ::operator new(bytes, std::align_val_t(alignment));
#endif
}

void releaseSystemBlock(void* memory, std::size_t bytes, std::size_t alignment) noexcept
{
#ifdef SMF_HAVE_MMAP
    (void)alignment;
    munmap(memory, roundUp(bytes, kPage));
#else
    (void)bytes;
    ::operator delete(memory, std::align_val_t(alignment));
#endif
}

struct FreeBlock {
    FreeBlock* next;
};

constexpr std::size_t kBlock = sizeof(MidiEvent);
static_assert(kBlock % alignof(MidiEvent) == 0, "event blocks keep the event's alignment");
static_assert(kBlock >= sizeof(FreeBlock), "a free block holds its link");

// The head of a chunk; its blocks follow it.
struct Chunk {
    Chunk* prev;       // in the list of chunks with room
    Chunk* next;
    FreeBlock* free;   // released blocks
    char* unused;      // blocks never handed out begin here
    char* end;
    std::size_t live;
    bool open;         // in the list of chunks with room
};

constexpr std::size_t kFirstBlock = (sizeof(Chunk) + kBlock - 1) / kBlock * kBlock;

// Empty chunks kept for the next events (64 MiB) before any goes back.
constexpr std::size_t kSpareChunks = 16;

// Blocks for events, carved from chunks. A released block goes back to its
// chunk; a chunk whose blocks are all released is kept for the next events
// while fewer than kSpareChunks are kept, else it returns to the system. So a
// file that is destroyed gives its memory back even while other events live
// on, and reading file after file does not ask the system for every chunk
// again.
class EventPool {
public:
    void* allocate()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        Chunk* chunk = m_open;
        if (chunk == nullptr) {
            if (m_spare != nullptr) {
                chunk = m_spare;
                m_spare = chunk->next;
                --m_spareCount;
            } else {
                chunk = newChunk();
            }
            link(chunk);
        }
        void* block = nullptr;
        if (chunk->free != nullptr) {
            block = chunk->free;
            chunk->free = chunk->free->next;
        } else {
            block = chunk->unused;
            chunk->unused += kBlock;
        }
        ++chunk->live;
        if (chunk->free == nullptr && chunk->unused == chunk->end)
            unlink(chunk);
        return block;
    }

    void release(void* block) noexcept
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        Chunk* chunk = reinterpret_cast<Chunk*>(reinterpret_cast<std::uintptr_t>(block)
                                                & ~(static_cast<std::uintptr_t>(kChunkBytes) - 1));
        FreeBlock* freed = static_cast<FreeBlock*>(block);
        freed->next = chunk->free;
        chunk->free = freed;
        if (!chunk->open)
            link(chunk);
        if (--chunk->live > 0)
            return;
        unlink(chunk);
        if (m_spareCount < kSpareChunks) {
            reset(chunk);
            chunk->next = m_spare;
            m_spare = chunk;
            ++m_spareCount;
        } else {
            releaseSystemBlock(chunk, kChunkBytes, kChunkBytes);
        }
    }

private:
    static Chunk* newChunk()
    {
        Chunk* chunk = static_cast<Chunk*>(systemBlock(kChunkBytes, kChunkBytes));
        reset(chunk);
        return chunk;
    }

    static void reset(Chunk* chunk) noexcept
    {
        char* base = reinterpret_cast<char*>(chunk);
        chunk->prev = nullptr;
        chunk->next = nullptr;
        chunk->free = nullptr;
        chunk->unused = base + kFirstBlock;
        chunk->end = base + kFirstBlock + (kChunkBytes - kFirstBlock) / kBlock * kBlock;
        chunk->live = 0;
        chunk->open = false;
    }

    void link(Chunk* chunk) noexcept
    {
        chunk->prev = nullptr;
        chunk->next = m_open;
        if (m_open != nullptr)
            m_open->prev = chunk;
        m_open = chunk;
        chunk->open = true;
    }

    void unlink(Chunk* chunk) noexcept
    {
        if (!chunk->open)
            return;
        if (chunk->prev != nullptr)
            chunk->prev->next = chunk->next;
        else
            m_open = chunk->next;
        if (chunk->next != nullptr)
            chunk->next->prev = chunk->prev;
        chunk->prev = nullptr;
        chunk->next = nullptr;
        chunk->open = false;
    }

    std::mutex m_mutex;
    Chunk* m_open = nullptr;
    Chunk* m_spare = nullptr; // linked through `next`
    std::size_t m_spareCount = 0;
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
    return systemBlock(bytes, kHugePage);
}

void releaseArray(void* memory, std::size_t bytes) noexcept
{
    if (memory == nullptr)
        return;
    if (!SMF_OWN_MEMORY || bytes < kLargeArray)
        ::operator delete(memory);
    else
        releaseSystemBlock(memory, bytes, kHugePage);
}

} // namespace memory
} // namespace smf
