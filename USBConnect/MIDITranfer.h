#pragma once

#include "CycleBuffer.h"
#include "MidiBackend.h"

#include <cstddef>
#include <memory>
#include <string>

// Lowest layer of the device link: one MIDI output and one MIDI input port.
//
// Outgoing messages are framed F0 .. F7 in a preallocated buffer; in packed mode the
// 8-bit data between them travels in 7-bit bytes, least significant bit first (bit k
// of the data is bit k mod 8 of byte k div 8; wire byte j carries bits 7j .. 7j+6).
// Incoming messages of every type are appended, back to back, to the receive ring by
// the back end's input thread; everything else runs on the user-interface thread.
class CMIDITranfer
{
public:
    static constexpr unsigned int kOutBufferSize = 51200;
    static constexpr unsigned int kInBufferSize = 51200;
    // Longest data that fits the output buffer once framed: packed, and raw (F0/F7 included).
    static constexpr unsigned int kMaxPackedData = 44798;
    static constexpr unsigned int kMaxRawMessage = kOutBufferSize;

    CMIDITranfer();
    ~CMIDITranfer();
    CMIDITranfer(const CMIDITranfer&) = delete;
    CMIDITranfer& operator=(const CMIDITranfer&) = delete;

    // Output port `outIndex`, input port `inIndex`; the flag has no effect.
    bool open(unsigned int outIndex, unsigned int inIndex, bool flag);
    void close();

    // One SysEx message, packed or raw by the mode; len on success, 0 on failure.
    unsigned int write(const unsigned char* data, unsigned int len);
    // One message exactly as given (the caller supplies F0 and F7); len or 0.
    unsigned int write_sysex(const unsigned char* data, unsigned int len);
    // Waits up to `timeout` ms (1 ms steps) for one SysEx message and stores its data,
    // unpacked in packed mode, at most `len` bytes. Empties the ring before returning.
    // Messages between the parts of the reply (real-time bytes, channel messages with
    // their data) are passed over; an F0 before the F7 starts the reply again.
    unsigned int read(unsigned char* buf, unsigned int len, unsigned int timeout);
    // Moves at most `capacity` waiting bytes into `buf` (packed mode; raw mode discards
    // them and stores nothing); the rest stays for the next call. 0 during a `read`.
    unsigned int readMidi(unsigned char* buf, unsigned int capacity);

    void set_sysex_8_bit_valid(int valid);
    int get_sysex_8_bit_valid() const { return m_sysex_8_bit_valid; }
    void clear_midi_in_buffer();
    std::string get_last_error() const { return m_last_error; }
    bool is_out_open() const { return m_backend && m_backend->isOutOpen(); }
    bool is_in_open() const { return m_backend && m_backend->isInOpen(); }

    // F0, the data (packed or raw), F7 into `out`; returns the framed length.
    // `out` must hold framed_length(len) bytes.
    unsigned int prepare_sysex_out_buffer(const unsigned char* data, unsigned int len, unsigned char* out) const;
    unsigned int framed_length(unsigned int len) const;

    // 7-bit packing without framing; returns ceil(8 * len / 7).
    static unsigned int pack_8_to_7(const unsigned char* data, unsigned int len, unsigned char* out);
    static unsigned int packed_length(unsigned int len) { return static_cast<unsigned int>((8ull * len + 6) / 7); }

    // Input thread: appends one received message to the ring.
    void ReceiveEvent(const unsigned char* data, std::size_t len);

    // Messages the ring dropped because they did not fit.
    unsigned int overruns() const { return m_midi_in_buffer.dwOverruns.load(); }

private:
    bool OpenMidiOut(unsigned int index, bool flag);
    bool OpenMidiIn(unsigned int index, bool flag);
    void CloseMidiOut();
    void CloseMidiIn();
    unsigned int send_long_event(const unsigned char* data, int len);
    unsigned int send_out_buffer(unsigned int framed);

    unsigned char m_sysex_out_buffer[kOutBufferSize];
    SByteCycleArray m_midi_in_buffer;
    int m_sysex_8_bit_valid;
    std::unique_ptr<CMidiBackend> m_backend;   // made by the first open
    std::string m_last_error;
    bool m_read_enabled;
};

// Registered with the back end; `user` is the transport.
void midi_in_callback(const unsigned char* data, std::size_t len, void* user);
