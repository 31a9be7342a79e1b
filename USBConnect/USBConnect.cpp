/*
 * Keeps records of replies owed to requests that timed out, and drives request/reply exchanges
 * with the controller. COwedReplies is registered as the transport's reply filter, so claims()
 * decides whether an arriving reply is a late one to drop. Each record first waits out its
 * lifetime, then, once its reply has come, a short copy window. CUSBConnect clears those records
 * and the round-trip figures on each open, then reads the device name. Flash reads go out in
 * chunks of s_dwReadChunk bytes, each reply checked against its request. Writes go in chunks of
 * s_dwMaxWriteData bytes, each acknowledged, with a read-back when stray acknowledges showed up.
 * The lock does nothing, so the nested calls below are allowed.
 */
#include "USBConnect.h"

#include "GeneralFunctions.h"

#include <QtGlobal>

#include <algorithm>
#include <climits>
#include <cstring>

// ---- replies owed to requests that gave up ----

void COwedReplies::add(const CExpectedReply& reply)
{
    // Expiring first keeps dead records from taking room. Records are kept in the order added, so
    // at 64 the front one is the oldest and goes.
    expire();
    if (m_records.size() == kMaxRecords)
        m_records.erase(m_records.begin());
    m_records.push_back({reply.withoutRefusal(), Clock::now() + std::chrono::milliseconds(kLifetimeMs)});
}

bool COwedReplies::owes(const CExpectedReply& reply)
{
    expire();
    // Only records still waiting count here; records whose reply has come are copy_window's
    // concern.
    return std::any_of(m_records.begin(), m_records.end(),
                       [&reply](const Record& r) { return !r.came && r.reply.overlaps(reply); });
}

unsigned int COwedReplies::copy_window(const CExpectedReply& reply)
{
    expire();
    const auto now = Clock::now();
    // The +1 keeps a window with under a millisecond left from reading as 0: 30.4 ms left
    // truncates to 30 and returns 31.
    long long longest = 0;
    for (const Record& r : m_records) {
        if (r.came && r.reply.overlaps(reply))
            longest = std::max<long long>(longest, std::chrono::duration_cast<std::chrono::milliseconds>(r.until - now).count() + 1);
    }
    return static_cast<unsigned int>(longest);
}

void COwedReplies::end_copy_window(const CExpectedReply& reply)
{
    // Records still waiting are kept, so an owed reply that has not come goes on blocking.
    m_records.erase(std::remove_if(m_records.begin(), m_records.end(),
                                   [&reply](const Record& r) { return r.came && r.reply.overlaps(reply); }),
                    m_records.end());
}

bool COwedReplies::claims(const unsigned char* reply, unsigned int got)
{
    expire();
    // A record still waiting for its reply first: a copy must not end another's wait.
    auto it = std::find_if(m_records.begin(), m_records.end(),
                           [&](const Record& r) { return !r.came && r.reply.answers(reply, got); });
    // The first match switches the record from its 6 s lifetime to the 50 ms copy window, counted
    // from now.
    if (it != m_records.end()) {
        it->came = true;
        it->until = Clock::now() + std::chrono::milliseconds(kCopyWindowMs);
        return true;
    }
    // The record stays after a copy is claimed, so any further copies within the window are
    // dropped too.
    return std::any_of(m_records.begin(), m_records.end(),
                       [&](const Record& r) { return r.came && r.reply.answers(reply, got); });
}

void COwedReplies::expire()
{
    const auto now = Clock::now();
    m_records.erase(std::remove_if(m_records.begin(), m_records.end(), [now](const Record& r) { return r.until <= now; }),
                    m_records.end());
}

// ---- the link ----

CUSBConnect::CUSBConnect() : m_version(0)
{
    // The filter pointer is cleared in the destructor before the port closes, so the transport
    // stops calling into m_owed.
    m_port.transport().set_reply_head(s_arrSysexHead, sizeof s_arrSysexHead);
    m_port.transport().set_reply_filter(&m_owed);
}

CUSBConnect::~CUSBConnect()
{
    m_port.transport().set_reply_filter(nullptr);
    m_port.close();
}

bool CUSBConnect::open(unsigned int portPair, bool flag)
{
    CAutoLock lock(m_lock);
    // New ports hear nothing of what the old ones were owed.
    m_owed.clear();
    // Settle and round-trip times describe the old wire; round_trip_ms() reads 0 until replies
    // come on the new one.
    m_ack_settle_ms = 0;
    m_round_trip_ms = 0;
    m_name_trip_ms = 0;
    // The name query is part of opening: without an answer the ports are closed again and
    // is_open() is false.
    if (m_port.open(static_cast<int>(portPair), USB_MODE_SYSEX_8BIT, flag) && get_device_name_and_version(kNameTimeout))
        return true;
    m_port.close();
    return false;
}

void CUSBConnect::close()
{
    CAutoLock lock(m_lock);
    m_port.close();
}

bool CUSBConnect::get_device_name_and_version(unsigned int timeout)
{
    CAutoLock lock(m_lock);
    unsigned char reply[kNameReplyLength];
    unsigned int got = 0;
    if (!send_query_request(QUERY_DEVICE_NAME)
        || !get_query_responds(QUERY_DEVICE_NAME, reply, kNameReplyLength, got, timeout, true))
        return false;
    // The 24 bytes from offset 6 of the 34-byte reply are the name text.
    take_name_text(reply + 6, 24);
    return true;
}

// The name text is the model name, "_", the version in decimal, then 00 bytes.
void CUSBConnect::take_name_text(const unsigned char* text, unsigned int size)
{
    // end stops at the first 00 byte, or at size when there is none.
    unsigned int end = 0;
    while (end < size && text[end] != 0)
        ++end;
    const auto* underscore = static_cast<const unsigned char*>(std::memchr(text, '_', end));
    if (!underscore) {
        // No version part: the whole text names the device, so it is never listed under
        // the name of the device that answered before. The version stays unknown (kept).
        m_device_name = QString::fromUtf8(reinterpret_cast<const char*>(text), static_cast<int>(end));
        return;
    }
    m_device_name = QString::fromUtf8(reinterpret_cast<const char*>(text), static_cast<int>(underscore - text));

    long long version = 0;
    bool digits = false;
    // Digits are read up to the first non-digit: "ABC_123" gives name "ABC" and version 123.
    // "ABC_" leaves the version unchanged. A value past INT_MAX returns early, also leaving the
    // version unchanged.
    for (const unsigned char* p = underscore + 1; p < text + end && *p >= '0' && *p <= '9'; ++p) {
        version = version * 10 + (*p - '0');
        if (version > INT_MAX)
            return;   // out of range: the version keeps its value
        digits = true;
    }
    if (digits)
        m_version = static_cast<int>(version);
}

bool CUSBConnect::check_connect()
{
    // A closed port fails without sending; the 50 ms time-out keeps this probe short.
    if (!m_port.is_open())
        return false;
    CAutoLock lock(m_lock);
    unsigned char reply[kNameReplyLength];
    unsigned int got = 0;
    return send_query_request(QUERY_DEVICE_NAME)
           && get_query_responds(QUERY_DEVICE_NAME, reply, kNameReplyLength, got, kCheckConnectTimeout, true);
}

bool CUSBConnect::read_chunks(EFlashType type, unsigned int address, unsigned char* buf, unsigned int len,
                              unsigned int timeout, bool pump)
{
    CAutoLock lock(m_lock);
    // len 2500 goes as chunks of 1009, 1009 and 482. A reply naming another type, address or
    // length fails the whole read, with earlier chunks already in buf.
    for (unsigned int done = 0; done < len;) {
        const unsigned int n = std::min<unsigned int>(s_dwReadChunk, len - done);
        if (!send_upload_request(type, address, n))
            return false;
        EFlashType gotType = type;
        unsigned int gotAddress = 0;
        unsigned int gotLen = 0;
        if (!get_upload_responds(buf + done, n, gotType, gotAddress, gotLen, timeout))
            return false;
        if (gotType != type || gotAddress != address || gotLen != n)
            return false;
        done += n;
        address += n;
        if (pump)
            KOVA::PeekAndPump();
    }
    return true;
}

bool CUSBConnect::flash_read(EFlashType type, unsigned int address, unsigned char* buf, unsigned int len, QObject*)
{
    return read_chunks(type, address, buf, len, kReadTimeout, true);
}

bool CUSBConnect::readNotWait(EFlashType type, unsigned int address, unsigned char* buf, unsigned int len)
{
    // A time-out of 0 and no event pumping between chunks.
    return read_chunks(type, address, buf, len, 0, false);
}

bool CUSBConnect::flash_write(EFlashType type, unsigned int address, const unsigned char* data, unsigned int len,
                              QObject*)
{
    CAutoLock lock(m_lock);
    // Nothing is sent for an empty write.
    if (len == 0)
        return true;
    // The copy of an earlier acknowledge has had its time before the first chunk goes
    // out; what the wire shows from then on belongs to this transfer.
    if (m_port.is_open())
        settle_acknowledge();
    CMIDITranfer& transport = m_port.transport();
    // The counter is snapshotted; the unsigned difference taken after the chunks counts only
    // acknowledges dropped during this write.
    const unsigned int droppedBefore = transport.dropped_replies(CMD_RESPONDS);
    for (unsigned int done = 0; done < len;) {
        const unsigned int n = std::min<unsigned int>(s_dwMaxWriteData, len - done);
        // Set only around the send, so chunks after the first skip settling while other requests
        // still settle.
        m_next_chunk = done != 0;
        const bool sent = send_download_data(type, address + done, data + done, n);
        m_next_chunk = false;
        if (!sent)
            return false;
        int code = -1;
        // A missing acknowledge or a refusal stops the write; chunks already acknowledged stay
        // written.
        if (!get_responds_responds(code, kAckTimeout) || !success(code))
            return false;
        done += n;
        KOVA::PeekAndPump();
    }
    // A single chunk skips the stray check: 1024 bytes return here, 1025 go on as two chunks.
    if (len <= s_dwMaxWriteData)
        return true;
    // An acknowledge names no request. On a wire that repeats or delays replies a chunk
    // may have taken an earlier chunk's acknowledge and its own refusal gone by unread.
    // Such a wire shows itself by an acknowledge that no request waited for: one dropped
    // during the chunks, or now, while the last one's copy gets its time. Then the range
    // is read back. That time counts from the last acknowledge, as before any request:
    // its copy comes a period after it. A refusal hidden behind a copy comes a round trip
    // after the last send, and the last acknowledge came after that send.
    settle_acknowledge();
    const unsigned int stray = transport.dropped_replies(CMD_RESPONDS) - droppedBefore;
    if (stray == 0)
        return true;
    qDebug("CUSBConnect: %u stray acknowledges during a write of %u bytes: reading it back", stray, len);
    return device_holds(type, address, data, len);
}

bool CUSBConnect::device_holds(EFlashType type, unsigned int address, const unsigned char* data, unsigned int len)
{
    // Each read_chunks call here gets at most s_dwReadChunk bytes, so it is one request per loop
    // step.
    unsigned char back[s_dwReadChunk];
    for (unsigned int done = 0; done < len;) {
        const unsigned int n = std::min<unsigned int>(s_dwReadChunk, len - done);
        if (!read_chunks(type, address + done, back, n, kReadTimeout, true))
            return false;
        if (std::memcmp(back, data + done, n) != 0) {
            qWarning("CUSBConnect: area %d at %u, %u bytes: the device holds other bytes than were written",
                     static_cast<int>(type), address + done, n);
            return false;
        }
        done += n;
    }
    return true;
}

bool CUSBConnect::flash_save_0(EFlashType type, unsigned int address)
{
    CAutoLock lock(m_lock);
    int code = -1;
    return send_save_0(type, address) && get_responds_responds(code, kAckTimeout) && success(code);
}

bool CUSBConnect::flash_erase(EFlashType type, unsigned int address)
{
    CAutoLock lock(m_lock);
    int code = -1;
    return send_flash_erase_request(type, address) && get_responds_responds(code, kEraseTimeout) && success(code);
}

bool CUSBConnect::flash_checksum(EFlashType type, unsigned int address, unsigned int len, unsigned int& sum)
{
    CAutoLock lock(m_lock);
    EFlashType gotType = type;
    unsigned int gotAddress = 0;
    unsigned int gotLength = 0;
    return send_flash_checksum_request(type, address, len)
           && get_flash_checksum_responds(gotType, gotAddress, gotLength, sum, kChecksumTimeout);
}

int CUSBConnect::flash_write_and_verify(EFlashType type, unsigned int address, const unsigned char* data,
                                        unsigned int len, QObject* parent)
{
    CAutoLock lock(m_lock);
    if (!flash_write(type, address, data, len, parent))
        return 0;
    unsigned int sum = 0;
    // Bytes are summed and kept to 16 bits: FF, FF, 02 give 0x0200. Wrap-around of the unsigned
    // sum does not change the low 16 bits.
    for (unsigned int i = 0; i < len; ++i)
        sum += data[i];
    sum &= 0xFFFF;
    unsigned int deviceSum = 0;
    // The type, address and length the device echoes back are not compared with the request here.
    if (!flash_checksum(type, address, len, deviceSum))
        return 4;
    return deviceSum != sum ? 3 : 1;
}

bool CUSBConnect::getLRequest(EFlashType& type, unsigned int& address, unsigned int& len)
{
    unsigned int got = 0;
    const CExpectedReply expect(CMD_DEVICE_REQUEST, false);
    // A read of exactly kFlashPacketOverhead (15) bytes. It bypasses read_reply, so a request that
    // never comes is not recorded as owed.
    if (!m_port.Read(m_reply_buffer, kFlashPacketOverhead, got, kReadTimeout, &expect))
        return false;
    if (got < 3 || m_reply_buffer[2] != CMD_DEVICE_REQUEST) {
        qDebug("get_upload_responds::Data type not 0x30!\n");
        return false;
    }
    if (got != kFlashPacketOverhead) {
        KOVA::AfxMessageBox("Data length error,need %d bytes,got %d bytes", static_cast<int>(kFlashPacketOverhead),
                            static_cast<int>(got));
        return false;
    }
    const unsigned int N = m_reply_buffer[3] | (m_reply_buffer[4] << 8) | (m_reply_buffer[5] << 16);
    // With 15 bytes, N must be at most 8, which is exactly the type, address and length fields,
    // with the checksum at offset 14. 6ull keeps 6+N from wrapping.
    if (6ull + N >= got) {
        KOVA::AfxMessageBox("Data length error,need %d bytes,got %d bytes", static_cast<int>(N + 7),
                            static_cast<int>(got));
        return false;
    }
    if (!verify_checksum(m_reply_buffer + 6, N, m_reply_buffer[6 + N])) {
        qDebug("get_upload_responds::Checksum error!\n");
        return false;
    }
    const unsigned char* r = m_reply_buffer;
    type = static_cast<EFlashType>(r[6]);
    // Byte 10 is cast to unsigned before the shift by 24, so the int promotion does not overflow.
    address = r[7] | (r[8] << 8) | (r[9] << 16) | (static_cast<unsigned int>(r[10]) << 24);
    len = r[11] | (r[12] << 8) | (r[13] << 16);
    return true;
}

bool CUSBConnect::sendDataToLDevice(EFlashType type, const unsigned char* data, unsigned int address,
                                    unsigned int len)
{
    CAutoLock lock(m_lock);
    return send_download_data(type, address, data, len);
}

unsigned int CUSBConnect::save_midi_data(EFlashType type, unsigned int address, const unsigned char* data,
                                         unsigned int len, unsigned char* out)
{
    unsigned char work[1000];
    // 1000 bytes of work space less 15 bytes of packet overhead allow 985 data bytes.
    if (len > sizeof work - kFlashPacketOverhead)
        return 0;
    const unsigned int packet = make_flash_write_packet(work, type, address, data, len);
    out[0] = 0xF0;
    // The packed length sits between F0 and F7, so the total is n+2.
    const unsigned int n = u8ToMidi(work, packet, out + 1);
    out[n + 1] = 0xF7;
    return n + 2;
}

bool CUSBConnect::send_sysex_code(const unsigned char* data, unsigned int len)
{
    CAutoLock lock(m_lock);
    return m_port.transport().write_sysex(data, len) != 0;
}

bool CUSBConnect::readMidiData(unsigned char* buf, unsigned int& len, bool& cut)
{
    return m_port.readMidiData(buf, kMidiDataSize, len, &cut);
}

bool CUSBConnect::getMidiData(unsigned char* buf, unsigned int& len)
{
    bool cut = false;
    return getMidiData(buf, len, cut);
}

bool CUSBConnect::getMidiData(unsigned char* buf, unsigned int& len, bool& cut)
{
    CAutoLock lock(m_lock);
    unsigned int n = 0;
    // On failure len and cut are zeroed and buf is left untouched; on success buf receives a copy
    // of m_midi_data, so it must hold 520 bytes.
    if (!readMidiData(m_midi_data, n, cut)) {
        len = 0;
        cut = false;
        return false;
    }
    std::memcpy(buf, m_midi_data, n);
    len = n;
    return true;
}
