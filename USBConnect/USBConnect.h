#pragma once

#include "LinkTypes.h"
#include "USBConnectProtocol.h"
#include "USBPort.h"

#include <QString>

#include <chrono>
#include <optional>
#include <vector>

class QObject;

// Guard object of the link. It does nothing: the link is used from the user-interface
// thread only, and its operations nest on that thread (open -> name query, write and
// verify -> write + checksum, timers firing inside the event pump and message boxes),
// so it must never block the thread that already holds it.
class CCriticalSection
{
public:
    virtual ~CCriticalSection() = default;
    bool Lock() { return true; }
    bool Unlock() { return true; }
};

class CAutoLock
{
public:
    explicit CAutoLock(CCriticalSection& section) : m_section(section) { m_section.Lock(); }
    ~CAutoLock() { m_section.Unlock(); }
    CAutoLock(const CAutoLock&) = delete;
    CAutoLock& operator=(const CAutoLock&) = delete;

private:
    CCriticalSection& m_section;
};

// Replies still owed to requests that gave up waiting. The device may send such a reply
// late; it answers nothing sent since, and the protocol carries no request number to tell
// it from the reply to an identical later request. So an owed reply is dropped when it
// comes, and a request whose reply could be taken for it is not sent while the record
// lasts: a read of the same bytes fails rather than return what the device held before.
// A busy JACK graph can deliver the late reply twice, the copy a period later: once the
// reply has come, its record stays kCopyWindowMs to drop the copy too, and a request it
// could answer waits that out instead of failing. A reply that never comes stops holding
// requests back after kLifetimeMs.
class COwedReplies final : public CReplyFilter
{
public:
    // Long enough for a reply seconds past its read's 2 s time-out; short enough that a
    // device that stopped answering and recovers is read again within a few seconds.
    static constexpr int kLifetimeMs = 6000;
    // A few JACK periods: a copy comes a period after the reply.
    static constexpr int kCopyWindowMs = 50;
    static constexpr std::size_t kMaxRecords = 64;

    void add(const CExpectedReply& reply);
    // True while a reply that has not come yet could be taken for one to `reply`.
    bool owes(const CExpectedReply& reply);
    // Milliseconds a copy of a reply that has come, which could be taken for one to
    // `reply`, may still arrive in; 0 when none.
    unsigned int copy_window(const CExpectedReply& reply);
    // The wait for those copies is over: their records end.
    void end_copy_window(const CExpectedReply& reply);
    void clear() { m_records.clear(); }
    bool empty() const { return m_records.empty(); }
    bool claims(const unsigned char* reply, unsigned int got) override;

private:
    using Clock = std::chrono::steady_clock;
    struct Record {
        CExpectedReply reply;
        Clock::time_point until;
        bool came = false;   // the reply has come; the record waits for a copy of it
    };
    void expire();

    std::vector<Record> m_records;
};

// The open link to one controller: name query, flash read/write/save/erase/checksum
// in chunks, raw SysEx, and the received bytes for the MIDI monitor.
// About 180 KB: create it on the heap.
class CUSBConnect
{
public:
    static constexpr DWORD s_dwMaxWriteData = 1024;    // data bytes per write packet
    static constexpr DWORD s_dwMaxReadPacket = 1024;   // largest read reply packet
    static constexpr DWORD s_dwReadChunk = s_dwMaxReadPacket - kFlashPacketOverhead;   // 1,009
    static constexpr unsigned int kBufferSize = 65536;
    static constexpr unsigned int kMidiDataSize = 520;
    static constexpr unsigned int kNameReplyLength = 34;

    // Reply time-outs, ms.
    static constexpr unsigned int kNameTimeout = 1000;
    static constexpr unsigned int kReadTimeout = 2000;
    static constexpr unsigned int kAckTimeout = 10000;
    static constexpr unsigned int kEraseTimeout = 30000;
    static constexpr unsigned int kChecksumTimeout = 30000;
    static constexpr unsigned int kCheckConnectTimeout = 50;
    // A busy JACK graph can deliver a message twice, the copy a period later and, on a
    // loaded machine, up to some 25 ms after that. Before the next request, the copy of
    // the last acknowledge gets twice the wire's recent round trip (at least a period)
    // to arrive and be dropped, within these bounds. JACK's longest period, 8,192 frames,
    // is 186 ms at 44.1 kHz and 372 ms at 22.05 kHz.
    static constexpr unsigned int kAckSettleMinMs = 2;
    static constexpr unsigned int kAckSettleMaxMs = 400;

    CUSBConnect();
    ~CUSBConnect();
    CUSBConnect(const CUSBConnect&) = delete;
    CUSBConnect& operator=(const CUSBConnect&) = delete;

    // portPair: input index in bits 0-15, output index in bits 16-31 (make_port_pair).
    // Succeeds when the ports open and the device tells its name; the flag has no effect.
    bool open(unsigned int portPair, bool flag);
    void close();
    bool is_open() const { return m_port.is_open(); }
    QString getDeviceName() const { return m_device_name; }
    int getVersion() const { return m_version; }

    // In chunks of 1,009 bytes, each reply checked against its request. A read of bytes an
    // earlier read of the very same bytes gave up on fails at once while that reply is owed.
    bool flash_read(EFlashType type, unsigned int address, unsigned char* buf, unsigned int len, QObject* parent = nullptr);
    // In chunks of 1,024 bytes, each acknowledged. When an acknowledge that no request
    // waited for came during a write of several chunks (a wire that repeats or delays
    // replies), the range is then read back and must hold the data.
    bool flash_write(EFlashType type, unsigned int address, const unsigned char* data, unsigned int len,
                     QObject* parent = nullptr);
    bool flash_save_0(EFlashType type, unsigned int address);
    // The bytes go out unchanged (the caller supplies F0 .. F7); no reply is awaited.
    bool send_sysex_code(const unsigned char* data, unsigned int len);
    // Received MIDI messages, back to back, as many whole ones as fit 520 bytes; the rest
    // stays for the next call. A SysEx longer than 520 bytes comes once, alone, as its
    // first 520 bytes with `cut` set. False with len 0 when nothing has arrived. `buf`
    // must hold 520 bytes.
    bool getMidiData(unsigned char* buf, unsigned int& len);
    bool getMidiData(unsigned char* buf, unsigned int& len, bool& cut);

    bool check_connect();
    bool flash_erase(EFlashType type, unsigned int address);
    bool flash_checksum(EFlashType type, unsigned int address, unsigned int len, unsigned int& sum);
    // 0 write failed, 1 verified, 3 sums differ, 4 checksum query failed.
    int flash_write_and_verify(EFlashType type, unsigned int address, const unsigned char* data,
                               unsigned int len, QObject* parent);
    bool readNotWait(EFlashType type, unsigned int address, unsigned char* buf, unsigned int len);
    bool getLRequest(EFlashType& type, unsigned int& address, unsigned int& len);
    bool sendDataToLDevice(EFlashType type, const unsigned char* data, unsigned int address, unsigned int len);
    // A write packet for at most 985 data bytes, packed between F0 and F7 into `out`
    // (at most 1,145 bytes); returns the packed length, 0 when the data is too long.
    unsigned int save_midi_data(EFlashType type, unsigned int address, const unsigned char* data,
                                unsigned int len, unsigned char* out);

    // Packet builders: write into `buf`, return the packet length.
    static unsigned int make_query_packet(unsigned char* buf, EQueryCmd cmd);
    static unsigned int make_flash_write_packet(unsigned char* buf, EFlashType type, unsigned int address,
                                                const unsigned char* data, unsigned int n);
    static unsigned int make_falsh_save_0(unsigned char* buf, unsigned int address, EFlashType type);
    static unsigned int make_flash_read_packet(unsigned char* buf, EFlashType type, unsigned int address,
                                               unsigned int n);
    static unsigned int make_flash_erase_packet(unsigned char* buf, EFlashType type, unsigned int address);
    static unsigned int make_flash_checksum_packet(unsigned char* buf, EFlashType type, unsigned int address,
                                                   unsigned int length);
    static unsigned int make_responds_packet(unsigned char* buf, bool success);
    static void add_checksum(unsigned char*& cursor, unsigned char* payload, unsigned int N);
    // Shows "Checksum error,calc=%.2X, got=%.2X" when it fails.
    static bool verify_checksum(unsigned char* payload, unsigned int N, unsigned char checksum);

    // Senders: build in m_request_buffer, empty the receive ring, send.
    bool send_query_request(EQueryCmd cmd);
    bool send_download_data(EFlashType type, unsigned int address, const unsigned char* data, unsigned int n);
    bool send_save_0(EFlashType type, unsigned int address);
    bool send_upload_request(EFlashType type, unsigned int address, unsigned int n);
    bool send_flash_erase_request(EFlashType type, unsigned int address);
    bool send_flash_checksum_request(EFlashType type, unsigned int address, unsigned int length);
    bool send_responds_request(bool success);

    // Reply readers.
    bool get_responds_responds(int& code, unsigned int timeout);
    bool get_query_responds(EQueryCmd cmd, unsigned char* buf, unsigned int len, unsigned int& got,
                            unsigned int timeout, bool flag);
    bool get_upload_responds(unsigned char* dst, unsigned int n, EFlashType& type, unsigned int& address,
                             unsigned int& len, unsigned int timeout);
    bool get_flash_checksum_responds(EFlashType& type, unsigned int& address, unsigned int& length,
                                     unsigned int& sum, unsigned int timeout);
    static bool success(int code) { return code == 0; }

    CUSBPort& port() { return m_port; }
    // The wire's recent round trip as the link has learnt it, ms; 0 before any reply.
    unsigned int round_trip_ms() const { return m_round_trip_ms ? m_round_trip_ms : m_name_trip_ms; }
    COwedReplies& owed_replies() { return m_owed; }

private:
    bool get_device_name_and_version(unsigned int timeout);
    void take_name_text(const unsigned char* text, unsigned int size);
    bool readMidiData(unsigned char* buf, unsigned int& len, bool& cut);
    bool read_chunks(EFlashType type, unsigned int address, unsigned char* buf, unsigned int len,
                     unsigned int timeout, bool pump);
    bool send_request(unsigned int length);
    // The reply the request in m_request_buffer waits for; none for an acknowledge.
    std::optional<CExpectedReply> reply_to_request() const;
    // Reads a reply; one that does not come is owed from then on.
    bool read_reply(unsigned char* buf, unsigned int len, unsigned int& got, unsigned int timeout,
                    const CExpectedReply& expect);
    // Lets the copy of the last acknowledge arrive (and be dropped): the settle time
    // counts from when that acknowledge came.
    void settle_acknowledge();
    // A reply to the request in flight came at `now`: when that reply measures the wire,
    // the time since the request went out is the wire's round trip.
    void learn_round_trip(std::chrono::steady_clock::time_point now);
    // Whether the device holds `data` at the address, read back in chunks as flash_read reads.
    bool device_holds(EFlashType type, unsigned int address, const unsigned char* data, unsigned int len);
    // The reply a reader waits for: `replyCommand`, with the fields of the request in
    // flight when that request is a `requestCommand`.
    CExpectedReply expected_reply(unsigned char replyCommand, unsigned char requestCommand, bool refusal) const;

    CUSBPort m_port;
    CCriticalSection m_lock;
    unsigned char m_reply_buffer[kBufferSize];
    unsigned char m_request_buffer[kBufferSize];
    unsigned char m_midi_data[kMidiDataSize];
    QString m_device_name;
    int m_version;
    int m_request_command = -1;   // command of the request in m_request_buffer; -1 before the first
    COwedReplies m_owed;
    std::chrono::steady_clock::time_point m_sent_at;   // when the last request went out
    std::chrono::steady_clock::time_point m_ack_at;    // when the last acknowledge was taken
    unsigned int m_ack_settle_ms = 0;                  // 0: no copy of it can still come
    unsigned int m_round_trip_ms = 0;                  // recent acknowledges of writes of data, decaying maximum
    unsigned int m_name_trip_ms = 0;                   // the last name reply's
    bool m_next_chunk = false;                         // the request continues a transfer (no settling)
};

// 7-bit packing exactly as the transport's packed mode (no framing); returns the count.
unsigned int u8ToMidi(const unsigned char* data, unsigned int len, unsigned char* out);
