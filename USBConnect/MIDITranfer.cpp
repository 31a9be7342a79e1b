#include "MIDITranfer.h"

#include "GeneralFunctions.h"

#include <QByteArray>
#include <QtGlobal>

#include <algorithm>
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
    : m_midi_in_buffer(kInBufferSize), m_sysex_8_bit_valid(1), m_read_enabled(true),
      m_device_traffic(kDeviceTrafficSize), m_sysex(new unsigned char[kInBufferSize])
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
    clear_midi_in_buffer();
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

unsigned int CMIDITranfer::read(unsigned char* buf, unsigned int len, unsigned int timeout,
                                const CReplyMatcher* match)
{
    m_read_enabled = false;
    ReadTarget target{buf, len, match, 0, false};

    for (unsigned int cycles = timeout; cycles != 0; --cycles) {
        if (sort_received(&target))
            break;
        if (m_backend)
            m_backend->wait(1);
        else
            KOVA::Sleep(1);
    }
    // A reply cut short by the device gives what came; its rest, should it come, is dropped.
    if (!target.taken && timeout != 0 && m_parse == EParse::InSysex) {
        const bool reply = is_link_reply(m_sysex.get(), m_sysex_len);
        if (reply && claimed_by_filter())
            m_parse = EParse::DropSysex;
        else if (offer(target, reply))
            m_parse = EParse::DropSysex;
    }

    // What came after the reply: the device's own messages stay for the monitor.
    sort_received(nullptr);
    m_read_enabled = true;
    return target.count;
}

unsigned int CMIDITranfer::readMidi(unsigned char* buf, unsigned int capacity, bool* cut)
{
    if (cut)
        *cut = false;
    if (!m_read_enabled)
        return 0;
    if (!m_sysex_8_bit_valid) {
        clear_midi_in_buffer();
        return 0;
    }
    // Whole messages from the head of the queue while they fit. The ring is sorted only as
    // far as that takes: the rest waits there, whose room is what the device can send
    // meanwhile.
    unsigned int n = 0;
    unsigned int len = 0;
    while (n < capacity) {
        if (next_message(n, len)) {
            if (n + len > capacity)
                break;
            n += len;
            continue;
        }
        len = 0;
        unsigned char b;
        if (!m_midi_in_buffer.Read(b))
            break;   // the message waits for its last bytes
        sort_byte(b, nullptr);
    }
    if (n == 0 && len > capacity) {
        // No call can hold it: shown once, cut.
        m_device_traffic.Read(buf, capacity);
        m_device_traffic.Skip(len - capacity);
        if (cut)
            *cut = true;
        return capacity;
    }
    return m_device_traffic.Read(buf, n);
}

// Length of the message that starts `offset` bytes into the queue; false while it is not
// all there. A SysEx is whole in the queue (keep_sysex); a channel or system common
// message ends early at a status byte that cut it short.
bool CMIDITranfer::next_message(unsigned int offset, unsigned int& len) const
{
    unsigned char b;
    if (!m_device_traffic.Peek(offset, b))
        return false;
    unsigned int n = 1;
    if (b == 0xF0) {
        while (m_device_traffic.Peek(offset + n, b)) {
            ++n;
            if (b == 0xF7) {
                len = n;
                return true;
            }
        }
        return false;
    }
    const unsigned int data = b >= 0x80 ? dataBytesAfter(b) : 0;
    for (; n <= data; ++n) {
        if (!m_device_traffic.Peek(offset + n, b))
            return false;
        if (b >= 0x80)
            break;
    }
    len = n;
    return true;
}

void CMIDITranfer::drop_stale_replies()
{
    sort_received(nullptr);
    if (m_parse == EParse::InSysex && is_link_reply(m_sysex.get(), m_sysex_len)) {
        if (!claimed_by_filter())
            drop_reply("still arriving when the next request goes out");
        m_parse = EParse::DropSysex;
    }
}

void CMIDITranfer::settle(unsigned int cycles)
{
    for (; cycles != 0; --cycles) {
        drop_stale_replies();
        if (m_backend)
            m_backend->wait(1);
        else
            KOVA::Sleep(1);
    }
    drop_stale_replies();
}

void CMIDITranfer::set_reply_head(const unsigned char* head, unsigned int len)
{
    m_reply_head_len = std::min<unsigned int>(len, sizeof m_reply_head);
    if (m_reply_head_len)
        std::memcpy(m_reply_head, head, m_reply_head_len);
}

void CMIDITranfer::set_sysex_8_bit_valid(int valid)
{
    m_sysex_8_bit_valid = valid;
    clear_midi_in_buffer();
}

void CMIDITranfer::clear_midi_in_buffer()
{
    m_midi_in_buffer.Clear();
    m_device_traffic.Clear();
    m_sysex_len = 0;
    m_parse = EParse::Between;
    m_pass = 0;
    m_keep_dropping = false;
}

bool CMIDITranfer::sort_received(ReadTarget* target)
{
    unsigned char b;
    while (m_midi_in_buffer.Read(b)) {
        if (sort_byte(b, target))
            return true;
    }
    return false;
}

bool CMIDITranfer::sort_byte(unsigned char b, ReadTarget* target)
{
    if (m_parse == EParse::Between) {
        if (b == 0xF0) {
            m_parse = EParse::InSysex;
            m_sysex_len = 0;
            m_pass = 0;
        } else {
            keep(&b, 1);   // channel, system and real-time messages as they came
        }
        return false;
    }
    if (b >= 0xF8) {
        keep(&b, 1);   // real-time bytes may come between any two bytes
        return false;
    }
    if (m_pass > 0 && b < 0x80) {
        --m_pass;      // data of a message that came between the parts of a SysEx
        keep(&b, 1);
        return false;
    }
    m_pass = 0;
    if (b == 0xF7) {
        const bool dropped = m_parse == EParse::DropSysex;
        m_parse = EParse::Between;
        return !dropped && finish_sysex(target);
    }
    if (b == 0xF0) {
        // The SysEx so far was cut short; the new one replaces it.
        if (m_parse == EParse::InSysex)
            qDebug("CMIDITranfer: a SysEx cut short after %u bytes is dropped", m_sysex_len);
        m_parse = EParse::InSysex;
        m_sysex_len = 0;
        return false;
    }
    if (b >= 0x80) {
        // A channel or system common message between the parts of a SysEx: passed on
        // with its data bytes, never taken as SysEx data.
        keep(&b, 1);
        m_pass = dataBytesAfter(b);
        return false;
    }
    if (m_parse == EParse::DropSysex)
        return false;
    if (m_sysex_len == kInBufferSize) {
        // Longer than the ring: it came in parts. What is kept of it is longer than any
        // monitor call, so it is shown cut, as every SysEx longer than a call is.
        qDebug("CMIDITranfer: a SysEx longer than %u bytes is cut", kInBufferSize);
        if (!is_link_reply(m_sysex.get(), m_sysex_len))
            keep_sysex();
        m_parse = EParse::DropSysex;
        return false;
    }
    m_sysex[m_sysex_len++] = b;
    return false;
}

bool CMIDITranfer::finish_sysex(ReadTarget* target)
{
    const bool reply = is_link_reply(m_sysex.get(), m_sysex_len);
    if (reply && claimed_by_filter())
        return false;
    if (target && offer(*target, reply))
        return true;
    if (reply && target && target->match)
        return false;   // the read has dropped it
    if (reply) {
        drop_reply("no request waits for it");
        return false;
    }
    keep_sysex();
    return false;
}

// The SysEx in m_sysex to a waiting read: true when taken.
bool CMIDITranfer::offer(ReadTarget& target, bool reply)
{
    if (target.match && !reply)
        return false;
    const unsigned int count = unpack(m_sysex.get(), m_sysex_len, target.buf, target.len);
    if (target.match && !target.match->answers(target.buf, count)) {
        drop_reply("it does not answer the request in flight");
        return false;
    }
    target.count = count;
    target.taken = true;
    return true;
}

// The link reply in m_sysex to the filter: true when it claimed (and so dropped) it.
bool CMIDITranfer::claimed_by_filter()
{
    if (!m_reply_filter)
        return false;
    unsigned char head[16];
    const unsigned int n = unpack(m_sysex.get(), m_sysex_len, head, sizeof head);
    if (!m_reply_filter->claims(head, n))
        return false;
    drop_reply("an earlier request that gave up waiting is still owed it");
    return true;
}

bool CMIDITranfer::is_link_reply(const unsigned char* data, unsigned int len) const
{
    if (m_reply_head_len == 0)
        return false;
    unsigned char head[sizeof m_reply_head];
    return unpack(data, len, head, m_reply_head_len) == m_reply_head_len
           && std::memcmp(head, m_reply_head, m_reply_head_len) == 0;
}

// SysEx data bytes (no F0/F7) to at most `len` bytes, unpacked in packed mode. Bits left
// at the end (fewer than 8) are padding.
unsigned int CMIDITranfer::unpack(const unsigned char* data, unsigned int n, unsigned char* out,
                                  unsigned int len) const
{
    unsigned int count = 0;
    if (!m_sysex_8_bit_valid) {
        count = std::min(n, len);
        if (count)
            std::memcpy(out, data, count);
        return count;
    }
    unsigned int acc = 0;
    unsigned int bits = 0;
    for (unsigned int i = 0; i < n && count < len; ++i) {
        acc |= static_cast<unsigned int>(data[i]) << bits;
        bits += 7;
        if (bits >= 8) {
            out[count++] = static_cast<unsigned char>(acc & 0xFF);
            acc >>= 8;
            bits -= 8;
        }
    }
    return count;
}

// Into the queue for the monitor, message by message: a status byte only with room for
// its data bytes, and the data bytes of a message that found none are dropped with it. A
// full queue counts an overrun per message dropped.
void CMIDITranfer::keep(const unsigned char* data, unsigned int len)
{
    for (unsigned int i = 0; i < len; ++i) {
        const unsigned char b = data[i];
        if (b >= 0xF8) {
            m_device_traffic.Write(b);   // real-time: a message of its own, between any two bytes
            continue;
        }
        if (b >= 0x80) {
            m_keep_dropping = m_device_traffic.freeSpace() < 1 + dataBytesAfter(b);
            if (m_keep_dropping) {
                m_device_traffic.dwOverruns.fetch_add(1, std::memory_order_relaxed);
                continue;
            }
        } else if (m_keep_dropping) {
            continue;
        }
        m_device_traffic.Write(b);
    }
}

// The SysEx in m_sysex, F0 .. F7, whole into the queue or not at all.
void CMIDITranfer::keep_sysex()
{
    if (m_device_traffic.freeSpace() < m_sysex_len + 2) {
        m_device_traffic.dwOverruns.fetch_add(1, std::memory_order_relaxed);
        return;
    }
    const unsigned char f0 = 0xF0, f7 = 0xF7;
    m_device_traffic.Write(&f0, 1);
    m_device_traffic.Write(m_sysex.get(), m_sysex_len);
    m_device_traffic.Write(&f7, 1);
}

void CMIDITranfer::drop_reply(const char* why)
{
    ++m_dropped_replies;
    unsigned char head[14];
    const unsigned int n = unpack(m_sysex.get(), m_sysex_len, head, sizeof head);
    if (n > m_reply_head_len)
        ++m_dropped_by_command[head[m_reply_head_len]];
    QByteArray text = QByteArray(reinterpret_cast<const char*>(head), static_cast<int>(n)).toHex(' ').toUpper();
    qDebug("CMIDITranfer: reply %s... dropped: %s", text.constData(), why);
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
