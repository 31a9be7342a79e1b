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
class DeviceEmulator
{
public:
    enum class Fault {
        None,
        NoReply,          // swallow the request
        BadChecksum,      // reply with a checksum byte off by one
        WrongAddress,     // read reply echoes address + 1
        NackCode,         // acknowledge with result code 1
        Truncated,        // reply loses its last packed bytes (F7 kept)
        ChannelFirst,     // a note-on and a clock byte precede the reply
    };

    struct Request {
        std::uint8_t command = 0;        // 0x11, 0x21, 0x22, 0x23, 0x24, ...
        std::uint8_t type = 0;           // memory area
        std::uint32_t address = 0;
        std::uint32_t length = 0;        // data length asked or carried (0 for a save)
        std::vector<std::uint8_t> data;  // data of a write
        std::vector<std::uint8_t> wire;  // the message as received, F0 .. F7
    };

    // `nameReply` is the text the device reports, for instance "KEO25Mini_12".
    // Area sizes default to the model's own (see areaSizesFor).
    explicit DeviceEmulator(const std::string& nameReply);

    static std::map<int, std::size_t> areaSizesFor(const std::string& model);

    // Feeds one incoming MIDI message; returns the messages the device sends back,
    // in order (each a complete MIDI message). Thread-safe.
    std::vector<std::vector<std::uint8_t>> receive(const std::uint8_t* data, std::size_t len);

    // Fault for the next `count` requests of `command` (0 = any command); count < 0: for ever.
    void setFault(Fault fault, std::uint8_t command = 0, int count = -1);

    std::vector<std::uint8_t> memory(int area) const;
    void setMemory(int area, std::uint32_t address, const std::vector<std::uint8_t>& bytes);
    std::vector<Request> requests() const;
    void clearRequests();
    int saveCount(int area) const;
};

// 7-bit packing of the wire format: bit k of the data is bit k mod 8 of byte k div 8;
// wire byte j carries data bits 7j .. 7j+6.
std::vector<std::uint8_t> packSysex(const std::uint8_t* data, std::size_t len);   // F0 .. F7
std::vector<std::uint8_t> unpackSysex(const std::uint8_t* wire, std::size_t len); // skips F0/F7
