#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

// A controller as the editor sees it through MIDI: it answers the 7-bit packed SysEx
// packet protocol (name and version, read, write, save, erase, checksum) from memory
// areas 3, 4 and 5, records every request it receives, and can be told to misbehave.
// Used in-process behind the transport and, in a separate program, over JACK ports.
//
// Packet (before packing): 00 59, command, N (24-bit LE), N payload bytes, NOT(sum of payload).
// What it answers:
//   11 name     -> 34 bytes: 00 59 11 1B 00 00, 24-byte name text padded with 00, 00 00 00, sum
//   23 read     -> 15 + n bytes: 00 59 23 (8+n), type, address, n, data, sum
//   22 write    -> acknowledge 00 59 00 01 00 00 code NOT(code); n = 0 saves the area
//   21 erase    -> acknowledge; the area from the address on becomes FF
//   24 checksum -> 18 bytes: 00 59 24 0B 00 00, type, address, length (32-bit), 16-bit sum, sum
// A request it cannot serve (unknown area, range past the area's end, read of more than
// 1,009 bytes, bad checksum, length field that disagrees with the message, unknown
// command) gets an acknowledge with code 1, as the controllers do. SysEx messages that
// are not packets (no 00 59 head) and channel messages are recorded and not answered.
class DeviceEmulator
{
public:
    enum class Fault {
        None,
        NoReply,          // swallow the request
        BadChecksum,      // reply with a checksum byte off by one
        WrongAddress,     // read and checksum replies echo address + 1
        NackCode,         // acknowledge with result code 1 (instead of any reply)
        Truncated,        // reply loses its last two packed bytes (F7 kept)
        ChannelFirst,     // a note-on and a clock byte precede the reply
        Doubled,          // the reply goes out twice, the copy a period later (a busy JACK graph)
        Late,             // the reply goes out lateDelay() ms later (past the link's read time-out)
    };

    // One message the device sends: at once, or `delayMs` later and never in the same
    // period as the request (a timing fault).
    struct Message {
        std::vector<std::uint8_t> bytes;
        std::uint32_t delayMs = 0;
    };

    struct Request {
        std::uint8_t command = 0;        // 0x11, 0x21, 0x22, 0x23, 0x24, ...
        std::uint8_t type = 0;           // memory area
        std::uint32_t address = 0;
        std::uint32_t length = 0;        // data length asked or carried (0 for a save)
        std::vector<std::uint8_t> data;  // data of a write
        std::vector<std::uint8_t> wire;  // the message as received, F0 .. F7
        bool packet = false;             // a protocol packet (00 59 head); false for other messages
    };

    // Largest read a controller serves in one reply (a reply packet of 1,024 bytes).
    static constexpr std::uint32_t kMaxReadData = 1009;

    // `nameReply` is the text the device reports, for instance "KEO25Mini_12".
    // Area sizes default to the model's own (see areaSizesFor); memory starts as zeros.
    explicit DeviceEmulator(const std::string& nameReply);

    // Areas 3, 4 and 5 of a model (the text before "_" of a name reply is accepted too),
    // matched ignoring case. Unknown models get the largest sizes (4: 100, 5: 151,320).
    static std::map<int, std::size_t> areaSizesFor(const std::string& model);
    // "KEO25Mini_12" -> "KEO25Mini"
    static std::string modelOf(const std::string& nameReply);

    // Feeds one incoming MIDI message; returns the messages the device sends back at
    // once, in order (each a complete MIDI message). Thread-safe.
    std::vector<std::vector<std::uint8_t>> receive(const std::uint8_t* data, std::size_t len);
    // The same, with the messages of timing faults that go out later.
    std::vector<Message> respond(const std::uint8_t* data, std::size_t len);

    // Delay of Fault::Late; 2,500 ms by default, past the 2,000 ms a read waits.
    void setLateDelay(std::uint32_t milliseconds);
    std::uint32_t lateDelay() const;

    // Fault for the next `count` requests of `command` (0 = any command), after letting
    // `skip` matching requests through normally; count < 0: for ever. Fault::None clears.
    void setFault(Fault fault, std::uint8_t command = 0, int count = -1, int skip = 0);
    // "none", "noreply", "badchecksum", "wrongaddress", "nack", "truncated", "channelfirst",
    // "doubled", "late"
    static bool faultFromName(const std::string& name, Fault& fault);

    std::string nameReply() const;
    void setNameReply(const std::string& nameReply);
    std::size_t areaSize(int area) const;          // 0 for an area the device lacks
    void setAreaSize(int area, std::size_t size);  // resizes (new bytes are zeros)

    std::vector<std::uint8_t> memory(int area) const;
    // Out-of-range parts are cut off; returns false when anything was cut.
    bool setMemory(int area, std::uint32_t address, const std::vector<std::uint8_t>& bytes);
    std::vector<Request> requests() const;
    std::size_t requestCount() const;
    std::vector<Request> requestsSince(std::size_t first) const;
    void clearRequests();
    int saveCount(int area) const;

private:
    struct FaultRule {
        Fault fault = Fault::None;
        std::uint8_t command = 0;
        int count = 0;
        int skip = 0;
    };

    Fault takeFault(std::uint8_t command);
    std::vector<std::uint8_t> answer(const std::vector<std::uint8_t>& packet, Request& request);

    mutable std::mutex m_mutex;
    std::string m_nameReply;
    std::map<int, std::vector<std::uint8_t>> m_areas;
    std::map<int, int> m_saves;
    std::vector<Request> m_requests;
    FaultRule m_fault;
    std::uint32_t m_lateMs = 2500;
};

// 7-bit packing of the wire format: bit k of the data is bit k mod 8 of byte k div 8;
// wire byte j carries data bits 7j .. 7j+6.
std::vector<std::uint8_t> packSysex(const std::uint8_t* data, std::size_t len);   // F0 .. F7
std::vector<std::uint8_t> unpackSysex(const std::uint8_t* wire, std::size_t len); // skips F0/F7

// Builds a protocol packet: 00 59, command, N, payload, NOT(sum of payload).
std::vector<std::uint8_t> makeDevicePacket(std::uint8_t command, const std::vector<std::uint8_t>& payload);
