/*
 * Provides a lock-free byte ring for exactly one producer thread and one consumer thread. Each
 * side stores only its own position, with a release store made after its bytes are copied in or
 * out. Each side reads the other side's position with an acquire load, so it sees the bytes behind
 * that position. One slot always stays unused, so equal positions mean the ring is empty. Init
 * must run before either thread touches the ring.
 */
#include "CycleBuffer.h"

#include <cstring>

// Without storage the size is 0, so freeSpace is 0 and every non-empty Write fails and counts an
// overrun until Init attaches storage; boExternal is true, so the destructor deletes nothing.
SByteCycleArray::SByteCycleArray()
    : pbyBuf(nullptr), dwSize(0), dwReadPos(0), dwWritePos(0), boExternal(true), dwOverruns(0)
{
}

// The ring owns this array; a size of 8 holds at most 7 bytes, and a size of 0 leaves a null
// buffer that behaves like the default ring.
SByteCycleArray::SByteCycleArray(unsigned int size)
    : pbyBuf(size ? new unsigned char[size] : nullptr), dwSize(size), dwReadPos(0), dwWritePos(0),
      boExternal(false), dwOverruns(0)
{
}

SByteCycleArray::~SByteCycleArray()
{
    if (!boExternal)
        delete[] pbyBuf;
}

void SByteCycleArray::Init(unsigned char* storage, unsigned int size)
{
    // Only the array from the sized constructor is freed; storage attached by an earlier Init
    // stays with its caller.
    if (!boExternal)
        delete[] pbyBuf;
    pbyBuf = storage;
    // A null storage forces size 0, so span and freeSpace never lead to indexing into a missing
    // buffer.
    dwSize = storage ? size : 0;
    boExternal = true;
    dwReadPos.store(0, std::memory_order_relaxed);
    dwWritePos.store(0, std::memory_order_release);
}

unsigned int SByteCycleArray::freeSpace() const
{
    // Guards dwSize - 1 below, which would wrap to a huge unsigned value for an empty ring.
    if (dwSize == 0)
        return 0;
    // Acquire pairs with the consumer's release, so bytes the consumer has finished reading are
    // never overwritten early.
    const std::uint32_t read = dwReadPos.load(std::memory_order_acquire);
    const std::uint32_t write = dwWritePos.load(std::memory_order_relaxed);
    // Example: size 8, read 2, write 6 gives span 4 and free 8 - 1 - 4 = 3; read 6, write 2 gives
    // span 8 - 4 = 4 and the same 3.
    return dwSize - 1 - span(read, write, dwSize);
}

bool SByteCycleArray::Write(unsigned char byte)
{
    return Write(&byte, 1);
}

bool SByteCycleArray::Write(const unsigned char* data, unsigned int len)
{
    if (len == 0)
        return true;
    // The check covers the whole message, so a message either goes in complete or not at all.
    if (len > freeSpace()) {
        dwOverruns.fetch_add(1, std::memory_order_relaxed);
        return false;
    }
    const std::uint32_t p = dwWritePos.load(std::memory_order_relaxed);
    std::uint32_t next;
    // Example: size 8, p 6, len 4 splits into 2 bytes at 6..7 and 2 bytes at 0..1, and next
    // becomes 2.
    if (len <= dwSize - p) {
        std::memcpy(pbyBuf + p, data, len);
        next = p + len;
    } else {
        const std::uint32_t first = dwSize - p;
        std::memcpy(pbyBuf + p, data, first);
        std::memcpy(pbyBuf, data + first, len - first);
        next = len - first;
    }
    // A write that ends exactly at the end of storage, such as p 6 and len 2, would give 8; it
    // wraps to 0 so positions stay below dwSize.
    if (next == dwSize)
        next = 0;
    // Publish the position only after the bytes are in place.
    dwWritePos.store(next, std::memory_order_release);
    return true;
}

bool SByteCycleArray::Write(SByteCycleArray& other)
{
    std::uint32_t src = other.dwReadPos.load(std::memory_order_relaxed);
    // The end of the source is read once, so bytes that arrive in other during the copy wait for
    // the next call.
    const std::uint32_t srcEnd = other.dwWritePos.load(std::memory_order_acquire);
    std::uint32_t dst = dwWritePos.load(std::memory_order_relaxed);
    // Room is computed once. Only this thread advances dwWritePos, so the consumer can only make
    // the free space larger meanwhile.
    unsigned int room = freeSpace();
    while (src != srcEnd && room > 0) {
        pbyBuf[dst] = other.pbyBuf[src];
        if (++src == other.dwSize)
            src = 0;
        if (++dst == dwSize)
            dst = 0;
        --room;
    }
    // Both positions are stored after the loop. The source bytes stay readable in other until its
    // read position is released here.
    dwWritePos.store(dst, std::memory_order_release);
    other.dwReadPos.store(src, std::memory_order_release);
    // A remaining source byte means the room ran out. Those bytes stay in other in order, and the
    // call counts one overrun however many bytes are left.
    if (src != srcEnd) {
        dwOverruns.fetch_add(1, std::memory_order_relaxed);
        return false;
    }
    return true;
}

bool SByteCycleArray::Read(unsigned char& out)
{
    const std::uint32_t read = dwReadPos.load(std::memory_order_relaxed);
    if (read == dwWritePos.load(std::memory_order_acquire))
        return false;
    out = pbyBuf[read];
    // The byte is copied out before the release store hands its slot back to the producer.
    dwReadPos.store(read + 1 == dwSize ? 0 : read + 1, std::memory_order_release);
    return true;
}

unsigned char* SByteCycleArray::Read()
{
    const std::uint32_t read = dwReadPos.load(std::memory_order_relaxed);
    if (read == dwWritePos.load(std::memory_order_acquire))
        return nullptr;
    // The slot is handed back to the producer before its address is returned, so the pointer shows
    // the byte only until the producer reaches that slot again.
    dwReadPos.store(read + 1 == dwSize ? 0 : read + 1, std::memory_order_release);
    return pbyBuf + read;
}

unsigned int SByteCycleArray::Read(unsigned char* out, unsigned int max)
{
    const std::uint32_t read = dwReadPos.load(std::memory_order_relaxed);
    const std::uint32_t write = dwWritePos.load(std::memory_order_acquire);
    // This counts the bytes waiting, clamped to max; an empty ring or a max of 0 returns 0 without
    // a copy.
    unsigned int n = span(read, write, dwSize);
    if (n > max)
        n = max;
    if (n == 0)
        return 0;
    // Example: size 8, read 6, n 4 copies 2 bytes from 6..7 and 2 from 0..1, and next becomes 10 -
    // 8 = 2.
    const std::uint32_t first = dwSize - read;
    if (n <= first) {
        std::memcpy(out, pbyBuf + read, n);
    } else {
        std::memcpy(out, pbyBuf + read, first);
        std::memcpy(out + first, pbyBuf, n - first);
    }
    std::uint32_t next = read + n;
    // read + n stays below 2 * dwSize because n is less than dwSize, so one subtraction is enough.
    if (next >= dwSize)
        next -= dwSize;
    dwReadPos.store(next, std::memory_order_release);
    return n;
}

bool SByteCycleArray::Peek(unsigned int offset, unsigned char& out) const
{
    const std::uint32_t read = dwReadPos.load(std::memory_order_relaxed);
    const std::uint32_t write = dwWritePos.load(std::memory_order_acquire);
    // Offset 0 is the byte the next Read would return; the position does not move.
    if (offset >= span(read, write, dwSize))
        return false;
    const std::uint32_t toEnd = dwSize - read;
    // Example: size 8, read 6, offset 3 gives toEnd 2, so the byte comes from index 3 - 2 = 1.
    out = pbyBuf[offset < toEnd ? read + offset : offset - toEnd];
    return true;
}

unsigned int SByteCycleArray::Skip(unsigned int n)
{
    const std::uint32_t read = dwReadPos.load(std::memory_order_relaxed);
    const std::uint32_t write = dwWritePos.load(std::memory_order_acquire);
    const unsigned int waiting = span(read, write, dwSize);
    // A request larger than the waiting count empties the ring, like Clear, but also reports how
    // many bytes were dropped.
    if (n > waiting)
        n = waiting;
    std::uint32_t next = read + n;
    if (next >= dwSize)
        next -= dwSize;
    dwReadPos.store(next, std::memory_order_release);
    return n;
}

unsigned int SByteCycleArray::length() const
{
    const std::uint32_t read = dwReadPos.load(std::memory_order_relaxed);
    const std::uint32_t write = dwWritePos.load(std::memory_order_acquire);
    return span(read, write, dwSize);
}

void SByteCycleArray::Clear()
{
    // This moves the read position to a snapshot of the write position; bytes the producer adds
    // after the load remain to be read.
    dwReadPos.store(dwWritePos.load(std::memory_order_acquire), std::memory_order_release);
}
