#include "MIDITranfer.h"

#include "GeneralFunctions.h"

#include <cstdint>
#include <cstring>

namespace {

// Data bytes that follow a status byte (80 .. F6) in a complete message.
unsigned int dataBytesAfter(unsigned char status)
{
    switch (status & 0xF0) {
    case 0xC0:
    case 0xD0:
        return 1;
    case 0xF0:
        return status == 0xF2 ? 2 : (status == 0xF1 || status == 0xF3) ? 1 : 0;
    default:
        return 2;
    }
}

} // namespace

void midi_in_callback(const unsigned char* data, std::size_t len, void* user)
{
    static_cast<CMIDITranfer*>(user)->ReceiveEvent(data, len);
}

CMIDITranfer::CMIDITranfer()
    : m_midi_in_buffer(kInBufferSize), m_sysex_8_bit_valid(1), m_read_enabled(true)
{
}

CMIDITranfer::~CMIDITranfer()
{
    close();
    m_backend.reset();
}

bool CMIDITranfer::open(unsigned int outIndex, unsigned int inIndex, bool flag)
{
    if (!OpenMidiOut(outIndex, flag) || !OpenMidiIn(inIndex, flag)) {
        close();
        return false;
    }
    m_midi_in_buffer.Clear();
    return true;
}

void CMIDITranfer::close()
{
    CloseMidiOut();
    CloseMidiIn();
}

bool CMIDITranfer::OpenMidiOut(unsigned int index, bool)
{
    if (!m_backend)
        m_backend = createMidiBackend();
    if (!m_backend) {
        m_last_error = "no MIDI back end";
        return false;
    }
    std::string error;
    if (!m_backend->openOut(index, error)) {
        m_last_error = error;
        return false;
    }
    return true;
}

bool CMIDITranfer::OpenMidiIn(unsigned int index, bool)
{
    if (!m_backend)
        m_backend = createMidiBackend();
    if (!m_backend) {
        m_last_error = "no MIDI back end";
        return false;
    }
    std::string error;
    if (!m_backend->openIn(index, &midi_in_callback, this, error)) {
        m_last_error = error;
        return false;
    }
    return true;
}

void CMIDITranfer::CloseMidiOut()
{
    if (m_backend && m_backend->isOutOpen())
        m_backend->closeOut();
}

void CMIDITranfer::CloseMidiIn()
{
    if (m_backend)
        m_backend->closeIn();
}

unsigned int CMIDITranfer::pack_8_to_7(const unsigned char* data, unsigned int len, unsigned char* out)
{
    unsigned char* const start = out;
    unsigned int acc = 0;
    unsigned int bits = 0;
    for (unsigned int i = 0; i < len; ++i) {
        acc |= static_cast<unsigned int>(data[i]) << bits;
        bits += 8;
        while (bits >= 7) {
            *out++ = static_cast<unsigned char>(acc & 0x7F);
            acc >>= 7;
            bits -= 7;
        }
    }
    if (bits != 0)
        *out++ = static_cast<unsigned char>(acc & 0x7F);
    return static_cast<unsigned int>(out - start);
}

unsigned int CMIDITranfer::framed_length(unsigned int len) const
{
    return (m_sysex_8_bit_valid ? packed_length(len) : len) + 2;
}

unsigned int CMIDITranfer::prepare_sysex_out_buffer(const unsigned char* data, unsigned int len,
                                                    unsigned char* out) const
{
    out[0] = 0xF0;
    unsigned int n;
    if (m_sysex_8_bit_valid) {
        n = pack_8_to_7(data, len, out + 1);
    } else {
        if (len)
            std::memcpy(out + 1, data, len);
        n = len;
    }
    out[n + 1] = 0xF7;
    return n + 2;
}

unsigned int CMIDITranfer::send_out_buffer(unsigned int framed)
{
    const unsigned char* msg = m_sysex_out_buffer;
    // What RtMidi would drop with only a warning is a failed send, not a sent message.
    if (framed == 0) {
        m_last_error = "no data in message";
        return 0;
    }
    if (msg[0] != 0xF0 && framed > 3) {
        m_last_error = "message format problem: not sysex but more than 3 bytes";
        return 0;
    }
    std::string error;
    if (!m_backend->send(msg, framed, error)) {
        m_last_error = error;
        return 0;
    }
    return framed;
}

unsigned int CMIDITranfer::send_long_event(const unsigned char* data, int len)
{
    if (!m_backend || !m_backend->isOutOpen() || len < 0)
        return 0;
    const unsigned int n = static_cast<unsigned int>(len);
    if (framed_length(n) > kOutBufferSize) {
        m_last_error = "message too long for the MIDI output buffer";
        return 0;
    }
    const unsigned int framed = prepare_sysex_out_buffer(data, n, m_sysex_out_buffer);
    return send_out_buffer(framed) ? n : 0;
}

unsigned int CMIDITranfer::write(const unsigned char* data, unsigned int len)
{
    if (len > static_cast<unsigned int>(INT32_MAX))
        return 0;
    return send_long_event(data, static_cast<int>(len));
}

unsigned int CMIDITranfer::write_sysex(const unsigned char* data, unsigned int len)
{
    if (!m_backend || !m_backend->isOutOpen())
        return 0;
    if (len > kMaxRawMessage) {
        m_last_error = "message too long for the MIDI output buffer";
        return 0;
    }
    if (len)
        std::memcpy(m_sysex_out_buffer, data, len);
    return send_out_buffer(len) ? len : 0;
}

unsigned int CMIDITranfer::read(unsigned char* buf, unsigned int len, unsigned int timeout)
{
    m_read_enabled = false;
    const bool packed = m_sysex_8_bit_valid != 0;
    bool inside = false;
    bool complete = false;
    unsigned int count = 0;
    unsigned int acc = 0;    // bits not yet stored, lowest first
    unsigned int bits = 0;
    unsigned int skip = 0;   // data bytes still to pass over
    unsigned char chunk[256];

    for (unsigned int cycles = timeout; cycles != 0; --cycles) {
        unsigned int n;
        while (!complete && (n = m_midi_in_buffer.Read(chunk, sizeof chunk)) > 0) {
            for (unsigned int i = 0; i < n; ++i) {
                const unsigned char b = chunk[i];
                if (!inside) {
                    inside = (b == 0xF0);
                    continue;
                }
                if (b >= 0xF8)
                    continue;   // real-time bytes may come between any two bytes
                if (skip > 0 && b < 0x80) {
                    --skip;     // data of a message that came between the parts of the reply
                    continue;
                }
                skip = 0;
                if (b == 0xF7) {
                    complete = true;   // bits left over are padding
                    break;
                }
                if (b == 0xF0) {
                    // The reply so far was cut short; the new message replaces it.
                    count = 0;
                    acc = 0;
                    bits = 0;
                    continue;
                }
                if (b >= 0x80) {
                    // A channel or system common message between the parts of the reply:
                    // passed over with its data bytes, never taken as reply data.
                    skip = dataBytesAfter(b);
                    continue;
                }
                if (packed) {
                    acc |= static_cast<unsigned int>(b) << bits;
                    bits += 7;
                    if (bits < 8)
                        continue;
                    if (count < len)
                        buf[count++] = static_cast<unsigned char>(acc & 0xFF);
                    acc >>= 8;
                    bits -= 8;
                } else if (count < len) {
                    buf[count++] = b;
                }
                if (count >= len) {
                    complete = true;   // cut at len
                    break;
                }
            }
        }
        if (complete)
            break;
        if (m_backend)
            m_backend->wait(1);
        else
            KOVA::Sleep(1);
    }

    // What came after the reply, or was not taken, is discarded.
    m_midi_in_buffer.Clear();
    m_read_enabled = true;
    return count;
}

unsigned int CMIDITranfer::readMidi(unsigned char* buf, unsigned int capacity)
{
    if (!m_read_enabled)
        return 0;
    if (!m_sysex_8_bit_valid) {
        m_midi_in_buffer.Clear();
        return 0;
    }
    return m_midi_in_buffer.Read(buf, capacity);
}

void CMIDITranfer::set_sysex_8_bit_valid(int valid)
{
    m_sysex_8_bit_valid = valid;
    m_midi_in_buffer.Clear();
}

void CMIDITranfer::clear_midi_in_buffer()
{
    m_midi_in_buffer.Clear();
}

void CMIDITranfer::ReceiveEvent(const unsigned char* data, std::size_t len)
{
    if (len == 0)
        return;
    if (len >= kInBufferSize) {   // can never fit
        m_midi_in_buffer.dwOverruns.fetch_add(1, std::memory_order_relaxed);
        return;
    }
    m_midi_in_buffer.Write(data, static_cast<unsigned int>(len));   // dropped whole when it does not fit
}
