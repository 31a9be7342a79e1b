#pragma once

#include "CycleBuffer.h"
#include "MidiBackend.h"

#include <array>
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
//
// The user-interface thread sorts what the ring holds into messages. A SysEx whose data
// starts with the reply head (set_reply_head) is a link reply: it goes to the read that
// waits for it, or nowhere. Everything else the device sent by itself (notes,
// controllers, clock, other SysEx) is kept in order for the monitor, however many
// requests and reads come between.
class CReplyMatcher;
class CReplyFilter;

class CMIDITranfer
{
public:
    static constexpr unsigned int kOutBufferSize = 51200;
    static constexpr unsigned int kInBufferSize = 51200;
    // Longest data that fits the output buffer once framed: packed, and raw (F0/F7 included).
    static constexpr unsigned int kMaxPackedData = 44798;
    static constexpr unsigned int kMaxRawMessage = kOutBufferSize;
    // The device's own messages wait here for the monitor. Two rings: a read sorts all the
    // ring holds (up to a ring's worth) into the queue at once, on top of what the monitor
    // has not shown yet, which can itself be a ring's worth (what came during an earlier
    // read, or one SysEx as long as the ring). More is not worth keeping: the monitor
    // shows at most 520 bytes a tick, 8 to 10 KB a second, so a full queue is already 10
    // to 13 seconds behind the device. A message that finds no room is dropped whole.
    static constexpr unsigned int kDeviceTrafficSize = 2 * kInBufferSize;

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
    // unpacked in packed mode, at most `len` bytes. With a matcher only a link reply it
    // accepts is taken: other link replies are dropped and the wait goes on, other
    // messages are kept for the monitor. Without one the first SysEx is taken. A reply
    // still open when the time is up is taken as far as it came. Before returning, the
    // ring is sorted: what the device sent by itself is kept, link replies are dropped.
    // Messages between the parts of the reply (real-time bytes, channel messages with
    // their data) are passed over; an F0 before the F7 starts the reply again.
    unsigned int read(unsigned char* buf, unsigned int len, unsigned int timeout,
                      const CReplyMatcher* match = nullptr);
    // Moves the messages the device sent by itself into `buf`, back to back, as many whole
    // messages as fit `capacity` (packed mode; raw mode discards them and stores nothing);
    // the rest stays for the next call, and so does a message whose last bytes have not
    // come yet. A message longer than `capacity` (a long SysEx) comes once, alone and cut
    // to its first `capacity` bytes, with `cut` set; its rest is dropped. Link replies
    // never come out here. 0 during a `read`.
    unsigned int readMidi(unsigned char* buf, unsigned int capacity, bool* cut = nullptr);
    // Before a request: link replies that came so far answer earlier requests and are
    // dropped (a reply still arriving too); the device's own messages are kept.
    void drop_stale_replies();
    // Lets `cycles` wait steps of 1 ms pass, dropping the link replies that come meanwhile.
    void settle(unsigned int cycles);
    // Consulted for every link reply before a read may take it: a reply the filter claims
    // is dropped. Null: none is claimed. Not owned.
    void set_reply_filter(CReplyFilter* filter) { m_reply_filter = filter; }
    // SysEx messages whose unpacked data starts with `head` (at most 4 bytes) are link
    // replies. Empty at construction: no message is.
    void set_reply_head(const unsigned char* head, unsigned int len);

    void set_sysex_8_bit_valid(int valid);
    int get_sysex_8_bit_valid() const { return m_sysex_8_bit_valid; }
    // Empties the ring and drops everything kept or half received.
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

    // Messages dropped because they did not fit the ring or the monitor's queue.
    unsigned int overruns() const { return m_midi_in_buffer.dwOverruns.load() + m_device_traffic.dwOverruns.load(); }
    // Room left in the ring for what the device sends next.
    unsigned int ring_free_space() const { return m_midi_in_buffer.freeSpace(); }
    // Link replies dropped because no read waited for them or the read did not take them.
    unsigned int dropped_replies() const { return m_dropped_replies; }
    // Those of them whose command (the byte after the reply head) is `command`.
    unsigned int dropped_replies(unsigned char command) const { return m_dropped_by_command[command]; }

private:
    enum class EParse {
        Between,     // outside a SysEx
        InSysex,     // collecting a SysEx
        DropSysex,   // inside a SysEx that is thrown away
    };
    struct ReadTarget {
        unsigned char* buf;
        unsigned int len;
        const CReplyMatcher* match;
        unsigned int count;
        bool taken;
    };

    // Sorts the waiting bytes; stops once `target` (may be null) has taken its reply.
    bool sort_received(ReadTarget* target);
    bool sort_byte(unsigned char b, ReadTarget* target);
    bool finish_sysex(ReadTarget* target);
    bool offer(ReadTarget& target, bool reply);
    bool is_link_reply(const unsigned char* data, unsigned int len) const;
    bool claimed_by_filter();
    unsigned int unpack(const unsigned char* data, unsigned int n, unsigned char* out, unsigned int len) const;
    void keep(const unsigned char* data, unsigned int len);
    void keep_sysex();
    bool next_message(unsigned int offset, unsigned int& len) const;
    void drop_reply(const char* why);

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

    // User-interface thread only: the sorting of received bytes.
    SByteCycleArray m_device_traffic;          // the device's own messages, for the monitor
    std::unique_ptr<unsigned char[]> m_sysex;  // data of the SysEx being received (no F0/F7)
    unsigned int m_sysex_len = 0;
    EParse m_parse = EParse::Between;
    unsigned int m_pass = 0;                   // data bytes of a message inside a SysEx still to pass on
    bool m_keep_dropping = false;              // the queue had no room for the message being kept
    unsigned char m_reply_head[4] = {};
    unsigned int m_reply_head_len = 0;
    unsigned int m_dropped_replies = 0;
    std::array<unsigned int, 256> m_dropped_by_command = {};
    CReplyFilter* m_reply_filter = nullptr;
};

// Decides whether a link reply that came while a read waits answers the request in flight.
class CReplyMatcher
{
public:
    virtual ~CReplyMatcher() = default;
    // `reply`: the reply's data, unpacked and cut at the read's length; `got`: its count.
    virtual bool answers(const unsigned char* reply, unsigned int got) const = 0;
};

// Claims link replies that must answer no read (replies owed to requests that gave up).
class CReplyFilter
{
public:
    virtual ~CReplyFilter() = default;
    // `reply`: the first bytes of the reply, unpacked (at most 16); true: drop it.
    virtual bool claims(const unsigned char* reply, unsigned int got) = 0;
};

// Registered with the back end; `user` is the transport.
void midi_in_callback(const unsigned char* data, std::size_t len, void* user);
