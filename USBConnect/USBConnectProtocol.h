#pragma once

#include "LinkTypes.h"
#include "MIDITranfer.h"

// Device packet, all numbers little-endian:
//   [0..1] head 00 59   [2] command   [3..5] N, payload length (24-bit)
//   [6 .. 5+N] payload  [6+N] checksum = NOT (8-bit sum of the N payload bytes)
// One packet per SysEx message, 7-bit packed by the transport.
// In payloads: type = one byte (EFlashType), address = 32-bit, lengths 24-bit
// (32-bit in the checksum command).

// Memory area of a transfer; passed through as the packet's type byte.
enum EFlashType : int {
    FLASH_PAD_CALIB = 3,   // pad-sensitivity calibration records
    FLASH_GLOBAL = 4,      // global settings block
    FLASH_USER = 5,        // presets, back to back
};

enum EQueryCmd : int {
    QUERY_DEVICE_NAME = 0x11,   // request N = 0; reply N = 27: name text
};

enum EDeviceCmd : int {
    CMD_RESPONDS = 0x00,         // N = 1: result code, 0 = success
    CMD_FLASH_ERASE = 0x21,      // N = 5: type, address
    CMD_FLASH_WRITE = 0x22,      // N = 8 + n: type, address, n, data; n = 0 saves to flash
    CMD_FLASH_READ = 0x23,       // request N = 8: type, address, n; reply N = 8 + n, data follows
    CMD_FLASH_CHECKSUM = 0x24,   // request N = 9: type, address, length (32-bit); reply N = 11, + 16-bit sum
    CMD_DEVICE_REQUEST = 0x30,   // from the device, N = 8: type, address, length
};

extern const byte s_arrSysexHead[2];

// Bytes of a packet around its data: head 2, command 1, N 3, checksum 1.
constexpr unsigned int kPacketFrame = 7;
// Bytes of a write packet or read reply around its data: frame + type 1, address 4, length 3.
constexpr unsigned int kFlashPacketOverhead = 15;

// What a reply must carry to answer the request in flight: its command and, for reads and
// checksums, the area, address and length asked. A refusal (an acknowledge with a code
// other than 0) answers any request that allows one. An acknowledge carries no request
// fields, so any acknowledge answers a write, save or erase.
class CExpectedReply final : public CReplyMatcher
{
public:
    CExpectedReply(unsigned char command, bool refusalAnswers) : m_command(command), m_refusal(refusalAnswers) {}
    // Reply bytes [6] type, [7..10] address, [11..13] length (24 bits of any length).
    void setFields(unsigned char type, unsigned int address, unsigned int length)
    {
        m_fields = true;
        m_type = type;
        m_address = address;
        m_length = length & 0xFFFFFF;
    }
    bool answers(const unsigned char* reply, unsigned int got) const override;
    // True when a reply could answer both this and `other` (same command, and the same
    // fields where both name them).
    bool overlaps(const CExpectedReply& other) const;
    // The same reply, with a refusal answering nothing.
    CExpectedReply withoutRefusal() const
    {
        CExpectedReply copy = *this;
        copy.m_refusal = false;
        return copy;
    }

private:
    unsigned char m_command;
    bool m_refusal;
    bool m_fields = false;
    unsigned char m_type = 0;
    unsigned int m_address = 0;
    unsigned int m_length = 0;
};
