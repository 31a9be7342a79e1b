#pragma once

#include "MIDITranfer.h"

#include <string>

enum EUsbTransferMode {
    USB_MODE_SYSEX_8BIT = 1,   // 8-bit data packed into 7-bit SysEx bytes
    USB_MODE_SYSEX_RAW = 2,    // SysEx data bytes unchanged
    USB_MODE_CLOSED = 3,
};

// Port pair: MIDI input index in bits 0-15, output index in bits 16-31.
constexpr unsigned int make_port_pair(unsigned int inIndex, unsigned int outIndex)
{
    return (inIndex & 0xFFFF) | ((outIndex & 0xFFFF) << 16);
}
constexpr unsigned int port_pair_input(unsigned int portPair) { return portPair & 0xFFFF; }
constexpr unsigned int port_pair_output(unsigned int portPair) { return (portPair >> 16) & 0xFFFF; }

// The MIDI transport as a port with a transfer mode; reports success as bool.
class CUSBPort
{
public:
    CUSBPort();
    virtual ~CUSBPort();

    bool open(int portPair, EUsbTransferMode mode, bool flag);
    bool is_open() const { return m_transfer_mode != USB_MODE_CLOSED; }
    void close();

    // clearFirst: link replies that came before the request are dropped first (the
    // device's own messages stay for the monitor).
    bool Write(const unsigned char* data, unsigned int len, unsigned int& written, bool clearFirst);
    bool write_sysex(const unsigned char* data, unsigned int len, bool clearFirst);
    // True when anything came (got > 0); comparing got with len is the caller's business.
    // With a matcher only a reply it accepts is taken (CMIDITranfer::read).
    bool Read(unsigned char* buf, unsigned int len, unsigned int& got, unsigned int timeout,
              const CReplyMatcher* match = nullptr);
    // Drains whole received messages, at most `capacity` bytes, into `buf`; true when
    // len > 0. `cut`: the one message held is the start of a longer one (CMIDITranfer::readMidi).
    bool readMidiData(unsigned char* buf, unsigned int capacity, unsigned int& len, bool* cut = nullptr);
    bool set_transfer_mode(EUsbTransferMode mode);

    EUsbTransferMode transfer_mode() const { return m_transfer_mode; }
    std::string last_error() const { return m_last_error; }
    CMIDITranfer& transport() { return m_midi; }
    const CMIDITranfer& transport() const { return m_midi; }

private:
    EUsbTransferMode m_transfer_mode;
    std::string m_last_error;
    CMIDITranfer m_midi;
};
