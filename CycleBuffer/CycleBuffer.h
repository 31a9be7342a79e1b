#pragma once

#include <atomic>
#include <cstdint>

// Fixed-size circular byte buffer shared by exactly two threads without a lock:
// one producer (the MIDI input callback) and one consumer (the user-interface thread).
//
// The producer alone writes dwWritePos and the free bytes from it on; the consumer alone
// writes dwReadPos. The ring is empty when both positions are equal, so it holds at most
// dwSize - 1 bytes. A write that does not fit the free space is dropped whole and counted
// in dwOverruns; it never touches unread bytes.
//
// Producer operations: Write (all forms). Consumer operations: Read, Peek, Skip, length, Clear.
struct SByteCycleArray
{
    unsigned char* pbyBuf;
    std::uint32_t dwSize;
    std::atomic<std::uint32_t> dwReadPos;
    std::atomic<std::uint32_t> dwWritePos;
    bool boExternal;
    // Messages dropped because they did not fit; written by the producer only.
    std::atomic<std::uint32_t> dwOverruns;

    SByteCycleArray();
    explicit SByteCycleArray(unsigned int size);
    ~SByteCycleArray();
    SByteCycleArray(const SByteCycleArray&) = delete;
    SByteCycleArray& operator=(const SByteCycleArray&) = delete;

    // Attaches storage that stays the caller's; positions back to 0.
    // Only while no other thread uses the ring.
    void Init(unsigned char* storage, unsigned int size);

    // Producer. A message that does not fit the free space is dropped whole (false).
    bool Write(unsigned char byte);
    bool Write(const unsigned char* data, unsigned int len);
    // Moves the bytes waiting in `other` here (this ring's producer, other's consumer).
    // Bytes that do not fit stay in `other`, in order; false when any stayed.
    bool Write(SByteCycleArray& other);

    // Consumer.
    bool Read(unsigned char& out);
    // Address of the byte just taken (inside the storage), null when empty. The byte
    // stays valid only until the producer writes over that place again.
    unsigned char* Read();
    // Takes up to `max` bytes into `out`; returns how many.
    unsigned int Read(unsigned char* out, unsigned int max);
    // The byte `offset` places after the read position, left in the ring; false past the end.
    bool Peek(unsigned int offset, unsigned char& out) const;
    // Discards up to `n` bytes; returns how many.
    unsigned int Skip(unsigned int n);
    unsigned int length() const;
    void Clear();

    // Free space as the producer sees it.
    unsigned int freeSpace() const;

private:
    static std::uint32_t span(std::uint32_t read, std::uint32_t write, std::uint32_t size)
    {
        return write >= read ? write - read : size - (read - write);
    }
};
