/*
 * Drives one port pair of a MIDI link for the packet layer. open maps a pair number to an output
 * port and an input port and sets a transfer mode. Write, write_sysex, Read and readMidiData then
 * pass data through m_midi only in the two SysEx modes, each checking is_open first. Every failure
 * copies m_midi's last error into m_last_error, and close sets the mode back to closed.
 */
#include "USBPort.h"

CUSBPort::CUSBPort() : m_transfer_mode(USB_MODE_CLOSED)
{
}

CUSBPort::~CUSBPort() = default;

bool CUSBPort::open(int portPair, EUsbTransferMode mode, bool flag)
{
    const unsigned int pair = static_cast<unsigned int>(portPair);
    // One pair number yields both ports. On failure the mode is left unchanged and the error is
    // kept.
    if (!m_midi.open(port_pair_output(pair), port_pair_input(pair), flag)) {
        m_last_error = m_midi.get_last_error();
        return false;
    }
    m_transfer_mode = mode;
    // Only the 8-bit mode marks 8-bit SysEx as valid for m_midi.
    m_midi.set_sysex_8_bit_valid(mode == USB_MODE_SYSEX_8BIT);
    return true;
}

void CUSBPort::close()
{
    m_midi.close();
    m_transfer_mode = USB_MODE_CLOSED;
}

bool CUSBPort::Write(const unsigned char* data, unsigned int len, unsigned int& written, bool clearFirst)
{
    if (!is_open())
        return false;
    // Drops queued replies before sending when the caller asks, as send_request does.
    if (clearFirst)
        m_midi.drop_stale_replies();
    if (m_transfer_mode == USB_MODE_SYSEX_8BIT || m_transfer_mode == USB_MODE_SYSEX_RAW)
        written = m_midi.write(data, len);
    if (written == len)
        return true;
    m_last_error = m_midi.get_last_error();
    return false;
}

bool CUSBPort::write_sysex(const unsigned char* data, unsigned int len, bool clearFirst)
{
    if (!is_open())
        return false;
    if (clearFirst)
        m_midi.drop_stale_replies();
    unsigned int written = 0;
    if (m_transfer_mode == USB_MODE_SYSEX_8BIT || m_transfer_mode == USB_MODE_SYSEX_RAW)
        written = m_midi.write_sysex(data, len);
    if (written == len)
        return true;
    m_last_error = m_midi.get_last_error();
    return false;
}

bool CUSBPort::Read(unsigned char* buf, unsigned int len, unsigned int& got, unsigned int timeout,
                    const CReplyMatcher* match)
{
    if (!is_open())
        return false;
    if (m_transfer_mode == USB_MODE_SYSEX_8BIT || m_transfer_mode == USB_MODE_SYSEX_RAW)
        got = m_midi.read(buf, len, timeout, match);
    // Any nonzero count is success; the caller checks the length and content.
    if (got != 0)
        return true;
    m_last_error = m_midi.get_last_error();
    return false;
}

bool CUSBPort::readMidiData(unsigned char* buf, unsigned int capacity, unsigned int& len, bool* cut)
{
    // Cleared first so that early returns report no cut.
    if (cut)
        *cut = false;
    if (!is_open())
        return false;
    if (m_transfer_mode == USB_MODE_SYSEX_8BIT || m_transfer_mode == USB_MODE_SYSEX_RAW)
        len = m_midi.readMidi(buf, capacity, cut);
    if (len != 0)
        return true;
    m_last_error = m_midi.get_last_error();
    return false;
}

bool CUSBPort::set_transfer_mode(EUsbTransferMode mode)
{
    // Only an open port may switch, and only between the two SysEx modes.
    if (!is_open() || (mode != USB_MODE_SYSEX_8BIT && mode != USB_MODE_SYSEX_RAW))
        return false;
    m_transfer_mode = mode;
    m_midi.set_sysex_8_bit_valid(mode == USB_MODE_SYSEX_8BIT);
    return true;
}
