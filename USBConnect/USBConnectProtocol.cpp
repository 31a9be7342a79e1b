// Packet builders, senders and reply readers of the device link.
#include "USBConnect.h"

#include "AlertDialogs.h"

#include <QtGlobal>

#include <algorithm>
#include <chrono>
#include <cstring>

// The two head bytes that put_head writes at the start of every outgoing packet.
const byte s_arrSysexHead[2] = {0x00, 0x59};

namespace {

// Writes the six-byte frame head: the two head bytes, the command, then N as 24 bits with the low
// byte first, so any N above 0xFFFFFF loses its top byte. Returns the cursor just past the head,
// where the payload begins at buf + 6.
unsigned char* put_head(unsigned char* p, unsigned char cmd, unsigned int N)
{
    *p++ = s_arrSysexHead[0];
    *p++ = s_arrSysexHead[1];
    *p++ = cmd;
    *p++ = static_cast<unsigned char>(N);
    *p++ = static_cast<unsigned char>(N >> 8);
    *p++ = static_cast<unsigned char>(N >> 16);
    return p;
}

// Writes a little-endian 24-bit field; for example 0x012345 goes out as 45 23 01. put32 calls it
// and then adds the top byte.
unsigned char* put24(unsigned char* p, unsigned int v)
{
    *p++ = static_cast<unsigned char>(v);
    *p++ = static_cast<unsigned char>(v >> 8);
    *p++ = static_cast<unsigned char>(v >> 16);
    return p;
}

unsigned char* put32(unsigned char* p, unsigned int v)
{
    p = put24(p, v);
    *p++ = static_cast<unsigned char>(v >> 24);
    return p;
}

// Reads the little-endian 24-bit fields of requests and replies back, the inverse of put24.
unsigned int get24(const unsigned char* p)
{
    return p[0] | (p[1] << 8) | (static_cast<unsigned int>(p[2]) << 16);
}

unsigned int get32(const unsigned char* p)
{
    return get24(p) | (static_cast<unsigned int>(p[3]) << 24);
}

// The reply's own length field must keep payload and checksum inside what came.
bool payload_inside(unsigned int N, unsigned int got)
{
    // The checksum sits at index 6 + N, so that index must lie below got. For example, N = 11
    // needs at least 18 bytes, which is the count the message reports as N + 7. The sum is
    // computed in 64 bits so that a huge N cannot wrap around.
    if (6ull + N < got)
        return true;
    KOVA::AfxMessageBox("Data length error,need %d bytes,got %d bytes", static_cast<int>(N + 7), static_cast<int>(got));
    return false;
}

} // namespace

// Packs len 8-bit bytes into out with the 7-bit SysEx packing and returns whatever the packer
// returns.
unsigned int u8ToMidi(const unsigned char* data, unsigned int len, unsigned char* out)
{
    return CMIDITranfer::pack_8_to_7(data, len, out);
}

// ---- matching replies to requests ----

bool CExpectedReply::answers(const unsigned char* reply, unsigned int got) const
{
    // A reply shorter than three bytes has no command byte to compare.
    if (got < 3)
        return false;
    if (reply[2] == m_command) {
        // Without fields, as for name queries and acknowledges, the command alone decides.
        if (!m_fields)
            return true;
        // A reply too short to carry the fields cannot be told from another one.
        return got >= 14 && reply[6] == m_type && get32(reply + 7) == m_address && get24(reply + 11) == m_length;
    }
    // A refusal is an acknowledge whose code byte is not 0. It answers only expectations built
    // with refusalAnswers, and only on this branch, so an expectation of CMD_RESPONDS itself is
    // already matched by the first branch.
    return m_refusal && reply[2] == CMD_RESPONDS && got >= 7 && reply[6] != 0;
}

bool CExpectedReply::overlaps(const CExpectedReply& other) const
{
    if (m_command != other.m_command)
        return false;
    // If either expectation names no fields, any reply with the command could match both, so the
    // two count as overlapping.
    if (!m_fields || !other.m_fields)
        return true;
    return m_type == other.m_type && m_address == other.m_address && m_length == other.m_length;
}

CExpectedReply CUSBConnect::expected_reply(unsigned char replyCommand, unsigned char requestCommand, bool refusal) const
{
    CExpectedReply expect(replyCommand, refusal);
    // Fields come from m_request_buffer only when the last request sent was requestCommand;
    // otherwise the expectation matches by command alone. Read and checksum requests hold type,
    // address and length at bytes 6, 7..10 and 11..13. For a checksum request only the low 24 bits
    // of its 32-bit length are read, which is all setFields keeps anyway.
    if (m_request_command == requestCommand)
        expect.setFields(m_request_buffer[6], get32(m_request_buffer + 7), get24(m_request_buffer + 11));
    return expect;
}

// ---- checksum ----

void CUSBConnect::add_checksum(unsigned char*& cursor, unsigned char* payload, unsigned int N)
{
    // With no payload nothing is appended, so make_query_packet writes its 0xFF byte itself.
    if (N == 0)
        return;
    unsigned char sum = 0;
    // The sum wraps at 8 bits. For example, payload 05 10 sums to 0x15 and the byte written is
    // 0xEA; cursor is advanced by reference past it.
    for (unsigned int i = 0; i < N; ++i)
        sum = static_cast<unsigned char>(sum + payload[i]);
    *cursor++ = static_cast<unsigned char>(~sum);
}

bool CUSBConnect::verify_checksum(unsigned char* payload, unsigned int N, unsigned char checksum)
{
    // An empty payload has nothing to check, so the checksum byte passed in is ignored.
    if (N == 0)
        return true;
    unsigned char sum = 0;
    for (unsigned int i = 0; i < N; ++i)
        sum = static_cast<unsigned char>(sum + payload[i]);
    const unsigned char calc = static_cast<unsigned char>(~sum);
    if (calc == checksum)
        return true;
    KOVA::AfxMessageBox("Checksum error,calc=%.2X, got=%.2X", calc, checksum);
    return false;
}

// ---- builders ----

unsigned int CUSBConnect::make_query_packet(unsigned char* buf, EQueryCmd cmd)
{
    // Seven bytes in all: the six-byte head with N = 0, then the checksum.
    unsigned char* p = put_head(buf, static_cast<unsigned char>(cmd), 0);
    *p++ = 0xFF;   // NOT of the empty sum
    return static_cast<unsigned int>(p - buf);
}

unsigned int CUSBConnect::make_flash_write_packet(unsigned char* buf, EFlashType type, unsigned int address,
                                                  const unsigned char* data, unsigned int n)
{
    // N counts type 1, address 4, length 3 and the n data bytes. The packet is n + 15 bytes
    // (kFlashPacketOverhead plus the data), so buf must hold that many.
    unsigned char* p = put_head(buf, CMD_FLASH_WRITE, n + 8);
    *p++ = static_cast<unsigned char>(type);
    p = put32(p, address);
    p = put24(p, n);
    // memcpy is skipped when n is 0, so the null data pointer of a save never reaches it.
    if (n)
        std::memcpy(p, data, n);
    p += n;
    // The checksum covers every byte after the head.
    add_checksum(p, buf + 6, n + 8);
    return static_cast<unsigned int>(p - buf);
}

unsigned int CUSBConnect::make_falsh_save_0(unsigned char* buf, unsigned int address, EFlashType type)
{
    // A write of no data; N stays 8.
    return make_flash_write_packet(buf, type, address, nullptr, 0);
}

unsigned int CUSBConnect::make_flash_read_packet(unsigned char* buf, EFlashType type, unsigned int address,
                                                 unsigned int n)
{
    // A read request carries no data, only the count n the device should return; it is 15 bytes in
    // all.
    unsigned char* p = put_head(buf, CMD_FLASH_READ, 8);
    *p++ = static_cast<unsigned char>(type);
    p = put32(p, address);
    p = put24(p, n);
    add_checksum(p, buf + 6, 8);
    return static_cast<unsigned int>(p - buf);
}

unsigned int CUSBConnect::make_flash_erase_packet(unsigned char* buf, EFlashType type, unsigned int address)
{
    // Twelve bytes: the head, the type, the 32-bit address and the checksum.
    unsigned char* p = put_head(buf, CMD_FLASH_ERASE, 5);
    *p++ = static_cast<unsigned char>(type);
    p = put32(p, address);
    add_checksum(p, buf + 6, 5);
    return static_cast<unsigned int>(p - buf);
}

unsigned int CUSBConnect::make_flash_checksum_packet(unsigned char* buf, EFlashType type, unsigned int address,
                                                     unsigned int length)
{
    // The length here is 32 bits, so N is 9 and the packet is 16 bytes.
    unsigned char* p = put_head(buf, CMD_FLASH_CHECKSUM, 9);
    *p++ = static_cast<unsigned char>(type);
    p = put32(p, address);
    p = put32(p, length);
    add_checksum(p, buf + 6, 9);
    return static_cast<unsigned int>(p - buf);
}

unsigned int CUSBConnect::make_responds_packet(unsigned char* buf, bool success)
{
    unsigned char* p = put_head(buf, CMD_RESPONDS, 1);
    *p++ = success ? 0 : 1;
    add_checksum(p, buf + 6, 1);
    return static_cast<unsigned int>(p - buf);
}

// ---- senders ----

std::optional<CExpectedReply> CUSBConnect::reply_to_request() const
{
    // Chooses by the command byte of the packet just built. A name query expects a reply with its
    // own command. Writes, saves and erases expect any acknowledge. Reads and checksums expect a
    // reply naming the same type, address and length. Any other command, such as an acknowledge
    // the host sends, expects nothing.
    switch (m_request_buffer[2]) {
    case QUERY_DEVICE_NAME:
        return CExpectedReply(QUERY_DEVICE_NAME, false);
    case CMD_FLASH_WRITE:
    case CMD_FLASH_ERASE:
        return CExpectedReply(CMD_RESPONDS, false);
    case CMD_FLASH_READ:
        return expected_reply(CMD_FLASH_READ, CMD_FLASH_READ, false);
    case CMD_FLASH_CHECKSUM:
        return expected_reply(CMD_FLASH_CHECKSUM, CMD_FLASH_CHECKSUM, false);
    default:
        return std::nullopt;
    }
}

bool CUSBConnect::send_request(unsigned int length)
{
    // Must be set before reply_to_request runs, because expected_reply copies fields only when
    // m_request_command equals the request command.
    m_request_command = m_request_buffer[2];
    const std::optional<CExpectedReply> expect = reply_to_request();
    // The waits below apply only when a reply is expected and the port is open; otherwise the
    // packet goes straight out.
    if (expect && m_port.is_open()) {
        // An owed reply that has come by now ends its record.
        m_port.transport().drop_stale_replies();
        // An earlier identical request timed out with nothing received and was recorded by
        // read_reply. Its late reply could be taken for this one's, so the request is refused and
        // false is returned.
        if (m_owed.owes(*expect)) {
            qDebug("CUSBConnect: request %.2X not sent: an identical one gave up waiting and its reply may still come",
                   m_request_buffer[2]);
            return false;
        }
        // A copy of an owed reply that has come must not answer this request either.
        if (const unsigned int window = m_owed.copy_window(*expect)) {
            // The wait lasts at least kAckSettleMinMs even when the window is shorter.
            // end_copy_window then clears the record so that a later request does not wait again.
            m_port.transport().settle(std::max(window, kAckSettleMinMs));
            m_owed.end_copy_window(*expect);
        }
        // A copy of the last acknowledge must not answer this request: an acknowledge
        // answers any write, and a refusal any read. Within a transfer, the write watches
        // for stray acknowledges and waits once after its last chunk.
        if (!m_next_chunk)
            settle_acknowledge();
    }
    unsigned int written = 0;
    // The true flag makes the port drop queued replies once more right before writing.
    const bool sent = m_port.Write(m_request_buffer, length, written, true);
    // Recorded after the write, even a failed one, as the start time that learn_round_trip
    // measures from.
    m_sent_at = std::chrono::steady_clock::now();
    return sent;
}

void CUSBConnect::settle_acknowledge()
{
    // Zero means no acknowledge is waiting to settle, or it has already been waited out.
    if (m_ack_settle_ms == 0)
        return;
    const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - m_ack_at).count();
    // Only the part of the window not yet elapsed is waited. For example, a 60 ms window with 25
    // ms gone waits 35 ms, and a window already past waits only the minimum.
    unsigned int cycles = elapsed < m_ack_settle_ms ? m_ack_settle_ms - static_cast<unsigned int>(elapsed) : 0;
    // At least a step or two of the read's own clock: a copy may be due by that clock
    // rather than by the wall's (an in-process device).
    cycles = std::max(cycles, kAckSettleMinMs);
    m_port.transport().settle(cycles);
    // Cleared so that each acknowledge is waited out at most once.
    m_ack_settle_ms = 0;
}

void CUSBConnect::learn_round_trip(std::chrono::steady_clock::time_point now)
{
    // An acknowledge of a write of data comes at once and measures the wire. A save's, an
    // erase's or a checksum's wait is the device's own work. A name reply measures the
    // wire too, but the first one of a link can wait for the new connection: it stands in
    // only until a write has been acknowledged.
    const bool name = m_request_command == QUERY_DEVICE_NAME;
    // A length field of 0 marks a save, whose wait is the device's own work and is not counted.
    const bool write = m_request_command == CMD_FLASH_WRITE && get24(m_request_buffer + 11) != 0;
    if (!name && !write)
        return;
    const auto trip = std::chrono::duration_cast<std::chrono::milliseconds>(now - m_sent_at).count();
    // Trips longer than kAckSettleMaxMs are capped at that value.
    const auto ms = static_cast<unsigned int>(std::min<long long>(trip, kAckSettleMaxMs));
    // The name trip is kept apart from m_round_trip_ms.
    if (name)
        m_name_trip_ms = ms;
    else
        m_round_trip_ms = std::max(ms, m_round_trip_ms - m_round_trip_ms / 8);
}

bool CUSBConnect::read_reply(unsigned char* buf, unsigned int len, unsigned int& got, unsigned int timeout,
                             const CExpectedReply& expect)
{
    // got is zeroed so that the check below sees 0 when the port reads nothing.
    got = 0;
    // The matcher lets the port pass over replies that do not answer this request.
    if (m_port.Read(buf, len, got, timeout, &expect)) {
        learn_round_trip(std::chrono::steady_clock::now());
        return true;
    }
    // Only a timeout with nothing received on an open port is recorded as owed. send_request then
    // holds back an identical request until that record ends.
    if (got == 0 && m_port.is_open())
        m_owed.add(expect);
    return false;
}

bool CUSBConnect::send_query_request(EQueryCmd cmd)
{
    return send_request(make_query_packet(m_request_buffer, cmd));
}

bool CUSBConnect::send_download_data(EFlashType type, unsigned int address, const unsigned char* data,
                                     unsigned int n)
{
    // Refuses data whose packet, n + kFlashPacketOverhead bytes, would exceed kBufferSize; nothing
    // is sent in that case.
    if (n > kBufferSize - kFlashPacketOverhead)
        return false;
    return send_request(make_flash_write_packet(m_request_buffer, type, address, data, n));
}

bool CUSBConnect::send_save_0(EFlashType type, unsigned int address)
{
    return send_request(make_falsh_save_0(m_request_buffer, address, type));
}

bool CUSBConnect::send_upload_request(EFlashType type, unsigned int address, unsigned int n)
{
    return send_request(make_flash_read_packet(m_request_buffer, type, address, n));
}

bool CUSBConnect::send_flash_erase_request(EFlashType type, unsigned int address)
{
    return send_request(make_flash_erase_packet(m_request_buffer, type, address));
}

bool CUSBConnect::send_flash_checksum_request(EFlashType type, unsigned int address, unsigned int length)
{
    return send_request(make_flash_checksum_packet(m_request_buffer, type, address, length));
}

bool CUSBConnect::send_responds_request(bool success)
{
    return send_request(make_responds_packet(m_request_buffer, success));
}

// ---- reply readers ----

bool CUSBConnect::get_responds_responds(int& code, unsigned int timeout)
{
    unsigned int got = 0;
    // An acknowledge carries no fields, so any acknowledge ends this read.
    const CExpectedReply expect(CMD_RESPONDS, false);
    if (!read_reply(m_reply_buffer, 8, got, timeout, expect))
        return false;
    // A copy of this acknowledge may follow, a period after it; the next request lets it
    // pass first.
    m_ack_settle_ms = std::clamp(2 * round_trip_ms(), kAckSettleMinMs, kAckSettleMaxMs);
    m_ack_at = std::chrono::steady_clock::now();
    // An acknowledge is exactly 8 bytes: head 6, code 1, checksum 1. Its checksum is not verified
    // here.
    if (got != 8) {
        KOVA::AfxMessageBox("读取回复码长度错误,需要%d字节,收到%d字节", 8, static_cast<int>(got));
        return false;
    }
    if (m_reply_buffer[2] != CMD_RESPONDS)
        return false;
    // 0 means success; any other code is handed to the caller with true returned.
    code = m_reply_buffer[6];
    return true;
}

bool CUSBConnect::get_query_responds(EQueryCmd cmd, unsigned char* buf, unsigned int len, unsigned int& got,
                                     unsigned int timeout, bool)
{
    got = 0;
    // A refusal also ends the wait, but it then fails the command check below and false is
    // returned.
    const CExpectedReply expect(static_cast<unsigned char>(cmd), true);
    // The reply must fill len exactly and be at least a bare frame.
    if (!read_reply(buf, len, got, timeout, expect) || got != len || got < kPacketFrame)
        return false;
    if (buf[2] != static_cast<unsigned char>(cmd)) {
        KOVA::AfxMessageBox("Cmd type error");
        return false;
    }
    // N comes from the reply's own header and decides where the checksum is read.
    const unsigned int N = get24(buf + 3);
    if (!payload_inside(N, got))
        return false;
    return verify_checksum(buf + 6, N, buf[6 + N]);
}

bool CUSBConnect::get_upload_responds(unsigned char* dst, unsigned int n, EFlashType& type, unsigned int& address,
                                      unsigned int& len, unsigned int timeout)
{
    // The same cap as send_download_data: the reply of n + 15 bytes must fit within kBufferSize.
    if (n > kBufferSize - kFlashPacketOverhead)
        return false;
    const unsigned int expected = n + kFlashPacketOverhead;
    unsigned int got = 0;
    // Matches the read in flight by type, address and length. A refusal also ends the wait and
    // then fails the command check.
    const CExpectedReply expect = expected_reply(CMD_FLASH_READ, CMD_FLASH_READ, true);
    if (!read_reply(m_reply_buffer, expected, got, timeout, expect))
        return false;
    if (got < 3 || m_reply_buffer[2] != CMD_FLASH_READ) {
        qDebug("get_upload_responds::Data type not 0x23!\n");
        return false;
    }
    // For example, n = 256 needs exactly 271 bytes, with N = 264 and the checksum at byte 270.
    if (got != expected) {
        KOVA::AfxMessageBox("Data length error,need %d bytes,got %d bytes", static_cast<int>(expected),
                            static_cast<int>(got));
        return false;
    }
    const unsigned int N = get24(m_reply_buffer + 3);
    if (!payload_inside(N, got))
        return false;
    if (!verify_checksum(m_reply_buffer + 6, N, m_reply_buffer[6 + N])) {
        qDebug("get_upload_responds::Checksum error!\n");
        return false;
    }
    type = static_cast<EFlashType>(m_reply_buffer[6]);
    address = get32(m_reply_buffer + 7);
    len = get24(m_reply_buffer + 11);
    // The length field must equal n; the data start at byte 14.
    if (len != n) {
        // Never more than n bytes into dst.
        qDebug("get_upload_responds::Data length field %u, asked %u\n", len, n);
        return false;
    }
    std::memcpy(dst, m_reply_buffer + 14, n);
    return true;
}

bool CUSBConnect::get_flash_checksum_responds(EFlashType& type, unsigned int& address, unsigned int& length,
                                              unsigned int& sum, unsigned int timeout)
{
    // Eighteen bytes: head 6, a payload of N = 11, and the checksum 1.
    unsigned char reply[18] = {};
    unsigned int got = 0;
    const CExpectedReply expect = expected_reply(CMD_FLASH_CHECKSUM, CMD_FLASH_CHECKSUM, true);
    if (!read_reply(reply, sizeof reply, got, timeout, expect))
        return false;
    if (got < 3 || reply[2] != CMD_FLASH_CHECKSUM)
        return false;
    // The fields reach up to byte 16: a shorter reply cannot carry them.
    if (got != sizeof reply) {
        KOVA::AfxMessageBox("Data length error,need %d bytes,got %d bytes", static_cast<int>(sizeof reply),
                            static_cast<int>(got));
        return false;
    }
    const unsigned int N = get24(reply + 3);
    if (!payload_inside(N, got) || !verify_checksum(reply + 6, N, reply[6 + N]))
        return false;
    type = static_cast<EFlashType>(reply[6]);
    address = get32(reply + 7);
    length = get24(reply + 11);
    // The 16-bit sum is read low byte first from bytes 15 and 16, inside the checksummed payload.
    sum = reply[15] | (reply[16] << 8);
    return true;
}
