// Packet protocol and device link against an in-memory device.
#include "AlertDialogs.h"
#include "FakeDevice.h"
#include "USBConnect.h"

#include <QtTest>

#include <memory>

// Lets Bytes serve as a QTest data column, so rows can be fetched with QFETCH.
Q_DECLARE_METATYPE(Bytes)

namespace {

// The backend factory is installed once in initTestCase but must reach each test's fresh device;
// init points this at it before any link opens.
FakeDevice* g_device = nullptr;

// Upper-case hex with spaces, so comparisons print readable bytes and match the literal
// expectations below.
QByteArray hex(const Bytes& b)
{
    return QByteArray(reinterpret_cast<const char*>(b.data()), int(b.size())).toHex(' ').toUpper();
}

Bytes fromHex(const char* text)
{
    const QByteArray raw = QByteArray::fromHex(text);
    return Bytes(raw.begin(), raw.end());
}

// Deterministic bytes that vary with position, seed and the 256-byte block, so a chunk copied to
// the wrong place shows. With seed 0, byte 0 is 0x00, while byte 256 is 256 * 7 + 1 = 0x701,
// truncated to 0x01.
Bytes patternBytes(std::size_t n, unsigned int seed)
{
    Bytes b(n);
    for (std::size_t i = 0; i < n; ++i)
        b[i] = std::uint8_t(i * 7 + seed * 31 + (i >> 8));
    return b;
}

// Builds the 0x23 reply a device gives: type, 4-byte address and 3-byte length, all little-endian,
// then the data. With 20 data bytes the payload is 28 and the packet 6 + 28 + 1 = 35 bytes, with
// the checksum at index 34.
Bytes readReply(std::uint8_t type, std::uint32_t address, const Bytes& data)
{
    const auto n = std::uint32_t(data.size());
    Bytes payload{type,
                  std::uint8_t(address), std::uint8_t(address >> 8), std::uint8_t(address >> 16), std::uint8_t(address >> 24),
                  std::uint8_t(n), std::uint8_t(n >> 8), std::uint8_t(n >> 16)};
    payload.insert(payload.end(), data.begin(), data.end());
    return makePacket(0x23, payload);
}

} // namespace

class TestLink : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<FakeDevice> m_device;
    std::unique_ptr<CUSBConnect> m_link;
    // Text of every box the link asked to show; tests compare it to an empty list or to the one
    // expected text.
    QStringList m_boxes;

    // The open sends the name query, and the fake answers it inside send, so the link knows the
    // device's name once this returns; tests that count requests clear them afterwards to drop
    // that query.
    bool openLink() { return m_link->open(make_port_pair(0, 0), true); }

private slots:
    void initTestCase()
    {
        // The factory reads g_device when a backend is made, so it sees whichever device init made
        // last. The box handler only records the text and shows nothing.
        setMidiBackendFactory([] { return std::make_unique<FakeBackend>(*g_device); });
        KOVA::setBoxHandler([this](const KOVA::BoxRecord& box, QList<QColor>&) {
            m_boxes << box.text;
            return true;
        });
    }
    void cleanupTestCase()
    {
        // Both hooks capture this object or the global, so they are removed before the test object
        // goes away.
        KOVA::setBoxHandler(nullptr);
        setMidiBackendFactory(nullptr);
    }
    void init()
    {
        // Each test starts with default areas, no requests, no alter and answer on.
        m_device = std::make_unique<FakeDevice>();
        g_device = m_device.get();
        m_link = std::make_unique<CUSBConnect>();
        m_boxes.clear();
    }
    void cleanup()
    {
        // The link goes first: the FakeBackend made for it clears fields of the device in its
        // destructor, so the device must still exist then.
        m_link.reset();
        m_device.reset();
    }

    void builders_data();
    void builders();
    void writePacketWire();
    void acknowledgeInParts_data();
    void acknowledgeInParts();
    void largestWritePacket();

    void acknowledge_data();
    void acknowledge();
    void readReplyReader_data();
    void readReplyReader();
    void nameReplyReader_data();
    void nameReplyReader();
    void checksumReplyReader_data();
    void checksumReplyReader();

    void openParsesName_data();
    void openParsesName();
    void nameWithoutVersionReplacesPreviousName();
    void openFailsWithoutNameReply();
    void openFailsWhenPortsDoNotOpen();

    void readChunks_data();
    void readChunks();
    void writeChunks();
    void nackStopsLaterChunks();
    void wrongEchoFailsWithoutBox_data();
    void wrongEchoFailsWithoutBox();
    void saveSendsSaveRequest();
    void nestedCallsDuringPump();
    void repliesToOtherRequestsArePassedOver_data();
    void repliesToOtherRequestsArePassedOver();
    void refusalEndsTheReadAtOnce();
    void replyBeforeTheRequestIsDropped();
    void deviceMessagesSurviveRequests();

    void midiDataForMonitor();
    void sendSysexCode_data();
    void sendSysexCode();

    void seldomUsedOperations();
    void deviceRequest();
    void saveMidiData();
};

// ---- builders ----

void TestLink::builders_data()
{
    // which picks the builder; expected is the plain packet before 7-bit packing. In the write row
    // the payload 05 12 00 00 00 01 00 00 40 sums to 0x58, and ~0x58 is A7; the acknowledges carry
    // 00 or 01, giving FF or FE.
    QTest::addColumn<QByteArray>("expected");
    QTest::addColumn<int>("which");

    QTest::newRow("name query") << QByteArray("00 59 11 00 00 00 FF") << 0;
    QTest::newRow("write 40 at 0x12, type 5") << QByteArray("00 59 22 09 00 00 05 12 00 00 00 01 00 00 40 A7") << 1;
    QTest::newRow("save type 5 at 0") << QByteArray("00 59 22 08 00 00 05 00 00 00 00 00 00 00 FA") << 2;
    QTest::newRow("read 20 at 0, type 4") << QByteArray("00 59 23 08 00 00 04 00 00 00 00 14 00 00 E7") << 3;
    QTest::newRow("erase type 3 at 0x01020304") << QByteArray("00 59 21 05 00 00 03 04 03 02 01 F2") << 4;
    QTest::newRow("checksum type 5, 0x100 at 0x10") << QByteArray("00 59 24 09 00 00 05 10 00 00 00 00 01 00 00 E9") << 5;
    QTest::newRow("acknowledge success") << QByteArray("00 59 00 01 00 00 00 FF") << 6;
    QTest::newRow("acknowledge failure") << QByteArray("00 59 00 01 00 00 01 FE") << 7;
}

void TestLink::builders()
{
    QFETCH(QByteArray, expected);
    QFETCH(int, which);
    // Pre-filled with EE, so the check after the switch proves the builder wrote exactly n bytes
    // and nothing past them.
    Bytes buf(64, 0xEE);
    const unsigned char byte40 = 0x40;
    unsigned int n = 0;
    switch (which) {
    case 0: n = CUSBConnect::make_query_packet(buf.data(), QUERY_DEVICE_NAME); break;
    case 1: n = CUSBConnect::make_flash_write_packet(buf.data(), FLASH_USER, 0x12, &byte40, 1); break;
    case 2: n = CUSBConnect::make_falsh_save_0(buf.data(), 0, FLASH_USER); break;
    case 3: n = CUSBConnect::make_flash_read_packet(buf.data(), FLASH_GLOBAL, 0, 20); break;
    case 4: n = CUSBConnect::make_flash_erase_packet(buf.data(), FLASH_PAD_CALIB, 0x01020304); break;
    case 5: n = CUSBConnect::make_flash_checksum_packet(buf.data(), FLASH_USER, 0x10, 0x100); break;
    case 6: n = CUSBConnect::make_responds_packet(buf.data(), true); break;
    case 7: n = CUSBConnect::make_responds_packet(buf.data(), false); break;
    }
    const Bytes want = fromHex(expected);
    QCOMPARE(n, unsigned(want.size()));
    QCOMPARE(buf[n], std::uint8_t(0xEE));
    buf.resize(n);
    QCOMPARE(hex(buf), hex(want));
}

void TestLink::writePacketWire()
{
    QVERIFY(openLink());
    // Drops the open's name query, so index 0 is the write.
    m_device->requests.clear();
    const unsigned char byte40 = 0x40;
    QVERIFY(m_link->flash_write(FLASH_USER, 0x12, &byte40, 1, nullptr));
    QCOMPARE(m_device->requests.size(), std::size_t(1));
    QCOMPARE(hex(m_device->requests[0].wire),
             QByteArray("F0 00 32 09 49 00 00 40 02 12 00 00 00 10 00 00 00 40 4E 02 F7"));
    QCOMPARE(m_device->areas[5][0x12], std::uint8_t(0x40));
}

// The acknowledge reaches the ring in two parts with another message between them:
// the outcome is the device's answer (a note-on there once turned a refusal into success).
void TestLink::acknowledgeInParts_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QByteArray>("between");
    QTest::addColumn<bool>("written");

    QTest::newRow("refusal, note-on") << 1 << QByteArray::fromHex("903C64") << false;
    QTest::newRow("refusal, control change") << 1 << QByteArray::fromHex("B00700") << false;
    QTest::newRow("acceptance, clock") << 0 << QByteArray::fromHex("F8") << true;
    QTest::newRow("acceptance, program change") << 0 << QByteArray::fromHex("C105") << true;
}

void TestLink::acknowledgeInParts()
{
    QFETCH(int, code);
    QFETCH(QByteArray, between);
    QFETCH(bool, written);
    QVERIFY(openLink());
    // Set after the open, so only writes are split: the packed acknowledge goes out as its first 4
    // wire bytes (F0 and three 7-bit bytes), the other message, then the rest. Clearing packet
    // keeps the usual reply from being sent as well.
    m_device->alter = [this, code, between](const FakeDevice::Request& r, Bytes& packet) {
        if (r.command != 0x22)
            return;
        const Bytes wire = pack7(makePacket(0x00, {std::uint8_t(code)}));
        m_device->deliver(Bytes(wire.begin(), wire.begin() + 4));
        m_device->deliver(Bytes(between.begin(), between.end()));
        m_device->deliver(Bytes(wire.begin() + 4, wire.end()));
        packet.clear();
    };
    const unsigned char byte = 0x40;
    // Code 1 must fail the write and code 0 pass it, whatever message sits between the parts.
    QCOMPARE(m_link->flash_write(FLASH_USER, 0x12, &byte, 1, nullptr), written);
}

void TestLink::largestWritePacket()
{
    // 1024 data bytes make the largest write: 6 head bytes, 8 field bytes, the data and 1 checksum
    // give 1039, with N = 8 + 1024 = 0x408, written as 08 04 00. Packed and framed this is 1190
    // wire bytes, the bound writeChunks checks.
    std::vector<unsigned char> buf(2048);
    const Bytes data = patternBytes(1024, 1);
    const unsigned int n = CUSBConnect::make_flash_write_packet(buf.data(), FLASH_USER, 0, data.data(), 1024);
    QCOMPARE(n, 1039u);
    QCOMPARE(hex(Bytes(buf.begin() + 3, buf.begin() + 6)), QByteArray("08 04 00"));
    QCOMPARE(CMIDITranfer::packed_length(n) + 2, 1190u);
}

// ---- reply readers ----

void TestLink::acknowledge_data()
{
    // box is the text the reader should show, empty for none; got stays -1 whenever the reader
    // fails.
    QTest::addColumn<Bytes>("reply");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("box");

    QTest::newRow("success") << fromHex("00 59 00 01 00 00 00 FF") << true << 0 << QString();
    // The reader only reports the code, so code 1 still returns true; flash_write is where a
    // refusal fails, as nackStopsLaterChunks shows.
    QTest::newRow("code 1 is read") << fromHex("00 59 00 01 00 00 01 FE") << true << 1 << QString();
    QTest::newRow("7 bytes") << fromHex("00 59 00 01 00 00 00") << false << -1
                             << QString::fromUtf8("读取回复码长度错误,需要8字节,收到7字节");
    // A reply of another command brings no box, and with nothing else queued the reader returns
    // false.
    QTest::newRow("command 0x22") << fromHex("00 59 22 01 00 00 00 FF") << false << -1 << QString();
    QTest::newRow("nothing") << Bytes() << false << -1 << QString();
}

void TestLink::acknowledge()
{
    QFETCH(Bytes, reply);
    QFETCH(bool, ok);
    QFETCH(int, code);
    QFETCH(QString, box);
    QVERIFY(openLink());
    // The reply is queued before the reader runs; the empty row has the reader wait with nothing
    // to read.
    if (!reply.empty())
        m_device->deliverPacket(reply);
    int got = -1;
    QCOMPARE(m_link->get_responds_responds(got, 5), ok);
    QCOMPARE(got, code);
    QCOMPARE(m_boxes, box.isEmpty() ? QStringList() : QStringList{box});
}

void TestLink::readReplyReader_data()
{
    QTest::addColumn<Bytes>("reply");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<bool>("copied");
    QTest::addColumn<QString>("box");

    const Bytes data = patternBytes(20, 2);
    const Bytes good = readReply(4, 0x10, data);
    QTest::newRow("valid") << good << true << true << QString();

    const unsigned char calc = std::uint8_t(good[34] + 1);   // one data byte lower by 1 changes the sum by 1
    Bytes changedDown = good;
    // Index 20 is the seventh data byte (data starts at 14), so the sum falls by 1 and its
    // complement rises by 1: the box shows calc = good[34] + 1 against got = good[34].
    changedDown[20] = std::uint8_t(changedDown[20] - 1);
    QTest::newRow("data byte changed")
        << changedDown << false << false
        << QString::asprintf("Checksum error,calc=%.2X, got=%.2X", calc, good[34]);

    Bytes wrongCmd = good;
    // Another command with a length that no longer matches: the row expects failure and no length
    // box.
    wrongCmd[2] = 0x22;
    wrongCmd.pop_back();
    QTest::newRow("command 0x22, wrong length") << wrongCmd << false << false << QString();

    Bytes shortReply = good;
    shortReply.pop_back();
    QTest::newRow("one byte short") << shortReply << false << false
                                    << QString("Data length error,need 35 bytes,got 34 bytes");

    Bytes farN = good;
    // N becomes 0xFFFF (byte 5 is 0), so the reader needs 6 + 65535 + 1 = 65542 bytes and reports
    // that against the 35 it has.
    farN[3] = 0xFF;
    farN[4] = 0xFF;
    QTest::newRow("N points past the reply") << farN << false << false
                                             << QString("Data length error,need 65542 bytes,got 35 bytes");

    // Same size, but the length field says 19: a correct packet that is not what was asked.
    Bytes otherLen = readReply(4, 0x10, patternBytes(19, 2));
    // 19 data bytes plus an inserted zero restore 35 bytes; with N set to 8 + 20 = 28 and the
    // checksum recomputed, only the repeated length field, still 19, differs from the request.
    otherLen.insert(otherLen.end() - 1, 0x00);
    otherLen[5] = 0;
    otherLen[3] = 8 + 20;
    fixChecksum(otherLen);
    QTest::newRow("length field differs") << otherLen << false << false << QString();
}

void TestLink::readReplyReader()
{
    QFETCH(Bytes, reply);
    QFETCH(bool, ok);
    QFETCH(bool, copied);
    QFETCH(QString, box);
    QVERIFY(openLink());
    m_device->deliverPacket(reply);
    // 21 bytes for a 20-byte read: index 20 must keep EE, and on failure all 21 must, so nothing
    // is copied unless every check passes.
    Bytes dst(21, 0xEE);
    EFlashType type = FLASH_USER;
    unsigned int address = 0, len = 0;
    QCOMPARE(m_link->get_upload_responds(dst.data(), 20, type, address, len, 5), ok);
    QCOMPARE(dst[20], std::uint8_t(0xEE));
    if (copied) {
        QCOMPARE(hex(Bytes(dst.begin(), dst.begin() + 20)), hex(patternBytes(20, 2)));
        QCOMPARE(int(type), 4);
        QCOMPARE(address, 0x10u);
        QCOMPARE(len, 20u);
    } else {
        QCOMPARE(hex(dst), hex(Bytes(21, 0xEE)));
    }
    QCOMPARE(m_boxes, box.isEmpty() ? QStringList() : QStringList{box});
}

void TestLink::nameReplyReader_data()
{
    QTest::addColumn<Bytes>("reply");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("box");

    // A 27-byte name payload makes a 34-byte packet with its checksum at index 33.
    Bytes payload(27, 0);
    payload[0] = 'K';
    const Bytes good = makePacket(0x11, payload);
    QTest::newRow("valid") << good << true << QString();
    // A reply of another command answers some other request: passed over, no box.
    Bytes wrongCmd = good;
    wrongCmd[2] = 0x12;
    QTest::newRow("other command") << wrongCmd << false << QString();
    Bytes zeroN = good;
    zeroN[3] = 0;
    // With N = 0 no payload byte is summed and no checksum is checked, so the changed byte at 33
    // is accepted.
    zeroN[33] = 0x55;
    QTest::newRow("N = 0 passes any checksum") << zeroN << true << QString();
    Bytes bad = good;
    bad[33] ^= 0xFF;
    QTest::newRow("bad checksum") << bad << false
                                  << QString::asprintf("Checksum error,calc=%.2X, got=%.2X", good[33], bad[33]);
    Bytes farN = good;
    // N = 28 asks for 6 + 28 + 1 = 35 bytes of a 34-byte reply.
    farN[3] = 28;
    QTest::newRow("N past the reply") << farN << false << QString("Data length error,need 35 bytes,got 34 bytes");
    Bytes shortReply = good;
    shortReply.resize(30);
    // Cut to 30 bytes, the reply fails with no box, unlike the row above.
    QTest::newRow("short") << shortReply << false << QString();
}

void TestLink::nameReplyReader()
{
    QFETCH(Bytes, reply);
    QFETCH(bool, ok);
    QFETCH(QString, box);
    QVERIFY(openLink());
    m_device->deliverPacket(reply);
    unsigned char buf[34];
    unsigned int got = 0;
    QCOMPARE(m_link->get_query_responds(QUERY_DEVICE_NAME, buf, 34, got, 5, true), ok);
    QCOMPARE(m_boxes, box.isEmpty() ? QStringList() : QStringList{box});
}

void TestLink::checksumReplyReader_data()
{
    QTest::addColumn<Bytes>("reply");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("box");

    // Payload: type 05, address 0x10 and length 0x100 in 4 little-endian bytes each, then the sum
    // 34 12, read as 0x1234; the packet is 6 + 11 + 1 = 18 bytes.
    const Bytes good = makePacket(0x24, fromHex("05 10 00 00 00 00 01 00 00 34 12"));
    QTest::newRow("valid") << good << true << QString();
    Bytes shortReply = good;
    // Removing the two sum bytes and setting N = 9 leaves a well-formed 16-byte packet that lacks
    // the sum, so the reader reports 18 needed.
    shortReply.erase(shortReply.begin() + 15, shortReply.begin() + 17);
    shortReply[3] = 9;
    fixChecksum(shortReply);
    QTest::newRow("too short for the sum") << shortReply << false << QString("Data length error,need 18 bytes,got 16 bytes");
    Bytes wrongCmd = good;
    wrongCmd[2] = 0x23;
    QTest::newRow("other command") << wrongCmd << false << QString();
}

void TestLink::checksumReplyReader()
{
    QFETCH(Bytes, reply);
    QFETCH(bool, ok);
    QFETCH(QString, box);
    QVERIFY(openLink());
    m_device->deliverPacket(reply);
    EFlashType type = FLASH_GLOBAL;
    unsigned int address = 0, length = 0, sum = 0;
    QCOMPARE(m_link->get_flash_checksum_responds(type, address, length, sum, 5), ok);
    if (ok) {
        QCOMPARE(int(type), 5);
        QCOMPARE(address, 0x10u);
        QCOMPARE(length, 0x100u);
        QCOMPARE(sum, 0x1234u);
    }
    QCOMPARE(m_boxes, box.isEmpty() ? QStringList() : QStringList{box});
}

// ---- open and the name ----

void TestLink::openParsesName_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("version");   // the version before is 7

    // A row whose text gives no usable number keeps the earlier version: a letter after the
    // underscore, digits too large, or a second underscore all leave 7, while 3b yields its
    // leading 3.
    QTest::newRow("name and version") << "KEO25Mini_12" << "KEO25Mini" << 12;
    QTest::newRow("letter before the digits") << "KEO25Mini_V12" << "KEO25Mini" << 7;
    QTest::newRow("digits then text") << "PAVPAD_3b" << "PAVPAD" << 3;
    QTest::newRow("version out of range") << "PAVPAD_99999999999" << "PAVPAD" << 7;
    QTest::newRow("second underscore") << "PAV_PAD_5" << "PAV" << 7;
    // The text fills all 24 bytes the fake copies into the name payload, leaving no 00 among them.
    QTest::newRow("24 characters, no end") << "ABCDEFGHIJKLMNOPQRSTUV_9" << "ABCDEFGHIJKLMNOPQRSTUV" << 9;
}

void TestLink::openParsesName()
{
    QFETCH(QString, text);
    QFETCH(QString, name);
    QFETCH(int, version);
    m_device->nameText = "FIRST_7";
    QVERIFY(openLink());
    // The same link is opened twice, so each row shows what a second open replaces and what it
    // keeps.
    QCOMPARE(m_link->getVersion(), 7);
    m_device->nameText = text.toStdString();
    QVERIFY(openLink());
    QCOMPARE(m_link->getDeviceName(), name);
    QCOMPARE(m_link->getVersion(), version);
    QVERIFY(m_link->is_open());
    QVERIFY(m_boxes.isEmpty());
}

// A reply without "_" must not leave the previous device's name: the whole text up to
// its first 00 names the device; the version, which it does not give, is kept.
void TestLink::nameWithoutVersionReplacesPreviousName()
{
    m_device->nameText = "KEO25Mini_12";
    QVERIFY(openLink());
    m_device->nameText = "PAVMIXER";
    QVERIFY(openLink());
    QCOMPARE(m_link->getDeviceName(), QString("PAVMIXER"));
    QCOMPARE(m_link->getVersion(), 12);
    // An empty text sends 27 zero bytes, so the name is empty.
    m_device->nameText = "";
    QVERIFY(openLink());
    QCOMPARE(m_link->getDeviceName(), QString());
}

void TestLink::openFailsWithoutNameReply()
{
    m_device->nameText = "KEO25Mini_12";
    QVERIFY(openLink());
    // The name query now gets no reply, and the link is asked to open other ports.
    m_device->answer = false;
    QElapsedTimer t;
    t.start();
    QVERIFY(!m_link->open(make_port_pair(1, 2), true));
    // The open waits at least a second for the name before failing, then closes both ports; the
    // name from the first open remains.
    QVERIFY(t.elapsed() >= 1000);
    QVERIFY(!m_link->is_open());
    QVERIFY(!m_device->outOpen && !m_device->inOpen);
    QCOMPARE(m_link->getDeviceName(), QString("KEO25Mini"));
    QVERIFY(m_boxes.isEmpty());
}

void TestLink::openFailsWhenPortsDoNotOpen()
{
    // The input port fails to open, so no request is ever sent.
    m_device->refuseOpenIn = true;
    QVERIFY(!openLink());
    QVERIFY(!m_link->is_open());
    QVERIFY(m_device->requests.empty());
}

// ---- chunked transfers ----

void TestLink::readChunks_data()
{
    // Reads go in chunks of at most 1009 bytes, whose reply is 6 + 8 + 1009 + 1 = 1024 bytes. For
    // 151320 bytes, 149 full chunks take 150341 and the 150th takes 979.
    QTest::addColumn<unsigned int>("length");
    QTest::addColumn<QList<unsigned int>>("chunks");

    QTest::newRow("0") << 0u << QList<unsigned int>{};
    QTest::newRow("1") << 1u << QList<unsigned int>{1};
    QTest::newRow("1009") << 1009u << QList<unsigned int>{1009};
    QTest::newRow("1010") << 1010u << QList<unsigned int>{1009, 1};
    QTest::newRow("2018") << 2018u << QList<unsigned int>{1009, 1009};
    QTest::newRow("151320") << 151320u << QList<unsigned int>();   // 150 chunks, checked below
}

void TestLink::readChunks()
{
    QFETCH(unsigned int, length);
    QFETCH(QList<unsigned int>, chunks);
    const unsigned int base = 0x40;
    // The area extends past the read, so the fake never pads with zeros; base 0x40 checks that
    // each chunk's address moves on by the length of the one before.
    m_device->areas[5] = patternBytes(base + length + 16, 9);
    QVERIFY(openLink());
    m_device->requests.clear();
    Bytes buf(length + 1, 0xEE);
    QVERIFY(m_link->flash_read(FLASH_USER, base, buf.data(), length, nullptr));
    QCOMPARE(buf[length], std::uint8_t(0xEE));
    QVERIFY(std::equal(buf.begin(), buf.begin() + length, m_device->areas[5].begin() + base));

    const auto reads = m_device->of(0x23);
    QCOMPARE(reads.size(), m_device->requests.size());
    if (length == 151320u) {
        QCOMPARE(reads.size(), std::size_t(150));
        QCOMPARE(reads.back().length, 151320u - 149u * 1009u);
        return;
    }
    QCOMPARE(int(reads.size()), chunks.size());
    unsigned int address = base;
    for (int i = 0; i < chunks.size(); ++i) {
        QCOMPARE(int(reads[i].type), 5);
        QCOMPARE(reads[i].address, address);
        QCOMPARE(reads[i].length, chunks[i]);
        address += chunks[i];
    }
}

void TestLink::writeChunks()
{
    QVERIFY(openLink());
    m_device->requests.clear();
    // 2500 bytes go out as writes of 1024, 1024 and 452 at 0x100, 0x500 and 0x900, each within
    // 1190 wire bytes.
    const Bytes data = patternBytes(2500, 3);
    QVERIFY(m_link->flash_write(FLASH_GLOBAL, 0x100, data.data(), 2500, nullptr));
    const auto writes = m_device->of(0x22);
    QCOMPARE(writes.size(), std::size_t(3));
    const unsigned int sizes[] = {1024, 1024, 452};
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(int(writes[i].type), 4);
        QCOMPARE(writes[i].address, 0x100u + 1024u * i);
        QCOMPARE(writes[i].length, sizes[i]);
        QVERIFY(writes[i].wire.size() <= 1190);
    }
    QVERIFY(std::equal(data.begin(), data.end(), m_device->areas[4].begin() + 0x100));
    // A zero-length write sends nothing: a 0x22 would have counted as a save, and the count stays
    // 3.
    QVERIFY(m_link->flash_write(FLASH_GLOBAL, 0, data.data(), 0, nullptr));
    QCOMPARE(m_device->of(0x22).size(), std::size_t(3));
}

void TestLink::nackStopsLaterChunks()
{
    QVERIFY(openLink());
    m_device->requests.clear();
    int writes = 0;
    m_device->alter = [&writes](const FakeDevice::Request& r, Bytes& reply) {
        // Byte 6 of the acknowledge is its code; setting it to 1 on the second write refuses that
        // chunk, so 3000 bytes, which need three chunks, stop after two, with no box.
        if (r.command == 0x22 && ++writes == 2) {
            reply[6] = 1;
            fixChecksum(reply);
        }
    };
    const Bytes data = patternBytes(3000, 4);
    QVERIFY(!m_link->flash_write(FLASH_USER, 0, data.data(), 3000, nullptr));
    QCOMPARE(m_device->of(0x22).size(), std::size_t(2));
    QVERIFY(m_boxes.isEmpty());
}

void TestLink::wrongEchoFailsWithoutBox_data()
{
    QTest::addColumn<int>("field");   // 6 type, 7 address
    QTest::newRow("address") << 7;
    QTest::newRow("type") << 6;
}

void TestLink::wrongEchoFailsWithoutBox()
{
    QFETCH(int, field);
    m_device->areas[5] = patternBytes(4000, 5);
    QVERIFY(openLink());
    m_device->requests.clear();
    int reads = 0;
    m_device->alter = [&](const FakeDevice::Request& r, Bytes& reply) {
        if (r.command == 0x23 && ++reads == 2) {
            // Either field off by one, with the checksum recomputed, makes the second chunk's
            // reply a well-formed packet that does not match its request.
            reply[field] += 1;
            fixChecksum(reply);
        }
    };
    Bytes buf(3000, 0xEE);
    QVERIFY(!m_link->flash_read(FLASH_USER, 0, buf.data(), 3000, nullptr));
    QCOMPARE(m_device->of(0x23).size(), std::size_t(2));
    QVERIFY(m_boxes.isEmpty());
    // The first chunk's 1009 bytes are copied; no third chunk is asked for, so byte 2018, where it
    // would start, keeps EE.
    QVERIFY(std::equal(buf.begin(), buf.begin() + 1009, m_device->areas[5].begin()));
    QCOMPARE(buf[2018], std::uint8_t(0xEE));
}

void TestLink::saveSendsSaveRequest()
{
    QVERIFY(openLink());
    m_device->requests.clear();
    // The save is a zero-length write to type 5 at address 0, which the fake counts.
    QVERIFY(m_link->flash_save_0(FLASH_USER, 0));
    QCOMPARE(m_device->saves[5], 1);
    QCOMPARE(hex(unpack7(m_device->requests.at(0).wire)), QByteArray("00 59 22 08 00 00 05 00 00 00 00 00 00 00 FA"));
    // A save refused with code 1 returns false.
    m_device->alter = [](const FakeDevice::Request&, Bytes& reply) {
        reply[6] = 1;
        fixChecksum(reply);
    };
    QVERIFY(!m_link->flash_save_0(FLASH_USER, 0));
}

// The event pump between chunks runs the dialogs' timers, which call the link again;
// the guard must not block and the outer transfer must go on unharmed.
void TestLink::nestedCallsDuringPump()
{
    m_device->areas[4] = patternBytes(64, 6);
    QVERIFY(openLink());
    int nested = 0;
    bool nestedOk = true;
    // Interval 0 runs the slot whenever the link pumps events between the five write chunks of at
    // most 1024 bytes. Each run does a whole nested read and a monitor poll that, with nothing
    // queued, must return false with len 0.
    QTimer timer;
    timer.setInterval(0);
    connect(&timer, &QTimer::timeout, this, [&] {
        unsigned char global[64];
        unsigned char monitor[CUSBConnect::kMidiDataSize];
        unsigned int len = 0;
        nestedOk = nestedOk && m_link->flash_read(FLASH_GLOBAL, 0, global, 64, nullptr);
        nestedOk = nestedOk && !m_link->getMidiData(monitor, len) && len == 0;
        ++nested;
    });
    timer.start();
    const Bytes data = patternBytes(5000, 7);
    QVERIFY(m_link->flash_write(FLASH_USER, 0, data.data(), 5000, nullptr));
    timer.stop();
    QVERIFY(nested > 0);
    QVERIFY(nestedOk);
    QVERIFY(std::equal(data.begin(), data.end(), m_device->areas[5].begin()));
    // 1 is the outcome when the device's checksum agrees with the data, as the altered sums in
    // seldomUsedOperations, which give 3, show.
    QCOMPARE(m_link->flash_write_and_verify(FLASH_USER, 0, data.data(), 5000, nullptr), 1);
}

// A reply that answers another request (a duplicate, a late one, another command) comes
// before the right one: it is passed over, and the operation goes on as if it had not come.
void TestLink::repliesToOtherRequestsArePassedOver_data()
{
    QTest::addColumn<QString>("operation");   // "global16", "read3000", "write2500", "checksum"
    QTest::addColumn<Bytes>("stale");         // delivered before every reply of the operation

    QTest::newRow("global read, reply of the poll's 5-byte preset read")
        << "global16" << readReply(5, 0, patternBytes(5, 1));
    QTest::newRow("global read, name reply") << "global16" << makePacket(0x11, Bytes(27, 'K'));
    QTest::newRow("chunked read, duplicate of the first chunk")
        << "read3000" << readReply(5, 0, patternBytes(1009, 13));
    QTest::newRow("chunked read, acknowledge of a write") << "read3000" << makePacket(0x00, {0});
    QTest::newRow("write, reply of a read") << "write2500" << readReply(4, 0, patternBytes(16, 3));
    // Type 03 and length 0x200 match the request, but the address is 0x10 instead of 0.
    QTest::newRow("checksum, reply for another address") << "checksum" << makePacket(0x24, fromHex("03 10 00 00 00 00 02 00 00 34 12"));
}

void TestLink::repliesToOtherRequestsArePassedOver()
{
    QFETCH(QString, operation);
    QFETCH(Bytes, stale);
    m_device->areas[4] = patternBytes(64, 2);
    m_device->areas[5] = patternBytes(4000, 13);
    m_device->areas[3] = patternBytes(512, 4);
    QVERIFY(openLink());
    m_device->requests.clear();
    // Before each reply, every chunk of a transfer included, the stale reply arrives first,
    // delivered from alter.
    m_device->alter = [this, stale](const FakeDevice::Request&, Bytes&) { m_device->deliverPacket(stale); };

    QElapsedTimer t;
    t.start();
    // One 16-byte read makes one request; 3000 bytes take chunks of 1009, 1009 and 982, and 2500
    // bytes writes of 1024, 1024 and 452, so three requests each.
    if (operation == "global16") {
        Bytes buf(16);
        QVERIFY(m_link->flash_read(FLASH_GLOBAL, 0, buf.data(), 16, nullptr));
        QCOMPARE(hex(buf), hex(Bytes(m_device->areas[4].begin(), m_device->areas[4].begin() + 16)));
        QCOMPARE(m_device->requests.size(), std::size_t(1));
    } else if (operation == "read3000") {
        Bytes buf(3000);
        QVERIFY(m_link->flash_read(FLASH_USER, 0, buf.data(), 3000, nullptr));
        QVERIFY(std::equal(buf.begin(), buf.end(), m_device->areas[5].begin()));
        QCOMPARE(m_device->requests.size(), std::size_t(3));
    } else if (operation == "write2500") {
        const Bytes data = patternBytes(2500, 14);
        QVERIFY(m_link->flash_write(FLASH_USER, 0, data.data(), 2500, nullptr));
        QVERIFY(std::equal(data.begin(), data.end(), m_device->areas[5].begin()));
        QCOMPARE(m_device->requests.size(), std::size_t(3));
    } else {
        unsigned int sum = 0, expected = 0;
        QVERIFY(m_link->flash_checksum(FLASH_PAD_CALIB, 0, 512, sum));
        for (auto b : m_device->areas[3])
            expected += b;
        // The fake sends the sum as two bytes, so only its low 16 bits can match.
        QCOMPARE(sum, expected & 0xFFFF);
    }
    QVERIFY(t.elapsed() < 1000);   // no read ran into its time-out
    QVERIFY(m_boxes.isEmpty());
    // The transport counts each reply it passed over.
    QVERIFY(m_link->port().transport().dropped_replies() > 0);
}

// A device that refuses a read answers with an acknowledge of code 1: the read fails
// at once, without waiting out its time, and without a box.
void TestLink::refusalEndsTheReadAtOnce()
{
    QVERIFY(openLink());
    // The read's reply is swapped for an acknowledge of code 1.
    m_device->alter = [](const FakeDevice::Request& r, Bytes& reply) {
        if (r.command == 0x23)
            reply = makePacket(0x00, {1});
    };
    unsigned char buf[16];
    QElapsedTimer t;
    t.start();
    QVERIFY(!m_link->flash_read(FLASH_GLOBAL, 0, buf, 16, nullptr));
    QVERIFY(t.elapsed() < 1000);
    QVERIFY(m_boxes.isEmpty());
}

// A reply that came before the request answers an earlier one, even with the very fields
// asked: the device's answer to this request is what the read gives.
void TestLink::replyBeforeTheRequestIsDropped()
{
    m_device->areas[4] = patternBytes(64, 5);
    QVERIFY(openLink());
    // Sent before the read with the very type, address and length the read will ask for, but data
    // AB: the read must still return the device's bytes, and exactly one reply counts as dropped.
    m_device->deliverPacket(readReply(4, 0, Bytes(16, 0xAB)));
    Bytes buf(16);
    QVERIFY(m_link->flash_read(FLASH_GLOBAL, 0, buf.data(), 16, nullptr));
    QCOMPARE(hex(buf), hex(Bytes(m_device->areas[4].begin(), m_device->areas[4].begin() + 16)));
    QCOMPARE(m_link->port().transport().dropped_replies(), 1u);
}

// Notes and a sequencer echo the device sent before a request, and a controller sent
// while a read waited, all reach the monitor in order; the replies never do.
void TestLink::deviceMessagesSurviveRequests()
{
    QVERIFY(openLink());
    const Bytes note{0x90, 0x3C, 0x64};
    const Bytes echo = fromHex("F0 35 73 64 02 05 01 00 F7");
    const Bytes controller{0xB0, 0x07, 0x64};
    m_device->deliver(note);
    m_device->deliver(echo);
    // The controller arrives between the read's request and its reply; only reads set it off, so
    // the write adds nothing.
    m_device->alter = [this, controller](const FakeDevice::Request& r, Bytes&) {
        if (r.command == 0x23)
            m_device->deliver(controller);
    };
    unsigned char global[16];
    QVERIFY(m_link->flash_read(FLASH_GLOBAL, 0, global, 16, nullptr));
    const unsigned char byte = 1;
    QVERIFY(m_link->flash_write(FLASH_GLOBAL, 0, &byte, 1, nullptr));

    Bytes expected = note;
    expected.insert(expected.end(), echo.begin(), echo.end());
    expected.insert(expected.end(), controller.begin(), controller.end());
    unsigned char buf[CUSBConnect::kMidiDataSize];
    unsigned int len = 0;
    // The 3 + 9 + 3 = 15 bytes come in one poll, in arrival order, with no reply bytes among them;
    // the next poll finds nothing.
    QVERIFY(m_link->getMidiData(buf, len));
    QCOMPARE(hex(Bytes(buf, buf + len)), hex(expected));
    QVERIFY(!m_link->getMidiData(buf, len));
}

// ---- monitor bytes and raw SysEx ----

void TestLink::midiDataForMonitor()
{
    // Eight guard bytes past the largest poll show that no call writes beyond kMidiDataSize.
    unsigned char buf[CUSBConnect::kMidiDataSize + 8];
    unsigned int len = 99;
    // len is set to 0 on every empty poll, even from 99.
    QVERIFY(!m_link->getMidiData(buf, len));   // closed
    QCOMPARE(len, 0u);
    QVERIFY(openLink());
    len = 99;
    QVERIFY(!m_link->getMidiData(buf, len));
    QCOMPARE(len, 0u);

    Bytes sent;
    for (int i = 0; i < 150; ++i) {
        // Every third message is a one-byte clock and the rest are 3-byte notes: 50 + 100 * 3 =
        // 350 bytes, then a SysEx of more than 300 bytes, more than one poll takes.
        const Bytes msg = i % 3 ? Bytes{0x90, std::uint8_t(i & 0x7F), 0x40} : Bytes{0xF8};
        sent.insert(sent.end(), msg.begin(), msg.end());
        m_device->deliver(msg);
    }
    const Bytes sysex = pack7(patternBytes(300, 8));
    sent.insert(sent.end(), sysex.begin(), sysex.end());
    m_device->deliver(sysex);

    // At most 520 bytes per call; the rest waits for the next call.
    Bytes got;
    std::fill(std::begin(buf), std::end(buf), 0xEE);
    while (m_link->getMidiData(buf, len)) {
        QVERIFY(len > 0 && len <= CUSBConnect::kMidiDataSize);
        QCOMPARE(buf[CUSBConnect::kMidiDataSize], std::uint8_t(0xEE));
        got.insert(got.end(), buf, buf + len);
    }
    QCOMPARE(len, 0u);
    QCOMPARE(hex(got), hex(sent));
}

void TestLink::sendSysexCode_data()
{
    QTest::addColumn<Bytes>("message");
    QTest::addColumn<bool>("ok");
    // A framed SysEx and a short channel message go out as given; 10 bytes that are neither and an
    // empty message are refused and send nothing.
    QTest::newRow("sysex") << fromHex("F0 47 00 7F 01 02 F7") << true;
    QTest::newRow("program change") << fromHex("C0 05") << true;
    QTest::newRow("not sysex, 10 bytes") << fromHex("01 02 03 04 05 06 07 08 09 0A") << false;
    QTest::newRow("empty") << Bytes() << false;
}

void TestLink::sendSysexCode()
{
    QFETCH(Bytes, message);
    QFETCH(bool, ok);
    QVERIFY(openLink());
    m_device->requests.clear();
    // This note is queued before the send and must still be there after it, 3 bytes.
    m_device->deliver({0x90, 0x3C, 0x7F});
    QCOMPARE(m_link->send_sysex_code(message.data(), unsigned(message.size())), ok);
    QCOMPARE(m_device->requests.size(), std::size_t(ok ? 1 : 0));
    if (ok)
        QCOMPARE(hex(m_device->requests[0].wire), hex(message));
    // The receive ring is left alone.
    unsigned char buf[CUSBConnect::kMidiDataSize];
    unsigned int len = 0;
    QVERIFY(m_link->getMidiData(buf, len));
    QCOMPARE(len, 3u);
}

// ---- operations nothing in the editor calls ----

void TestLink::seldomUsedOperations()
{
    // check_connect is false on a closed link and true once it is open.
    QVERIFY(!m_link->check_connect());   // closed
    m_device->areas[3] = patternBytes(512, 10);
    QVERIFY(openLink());
    QVERIFY(m_link->check_connect());

    m_device->requests.clear();
    QVERIFY(m_link->flash_erase(FLASH_PAD_CALIB, 0x20));
    // The erase carries only the type and a 32-bit address, so N = 5.
    QCOMPARE(hex(unpack7(m_device->requests.at(0).wire)), QByteArray("00 59 21 05 00 00 03 20 00 00 00 DC"));

    unsigned int sum = 0;
    // The fake sums all 512 bytes of area 3 and sends two bytes, so the link's sum is compared
    // with the low 16 bits.
    QVERIFY(m_link->flash_checksum(FLASH_PAD_CALIB, 0, 512, sum));
    unsigned int expected = 0;
    for (auto b : m_device->areas[3])
        expected += b;
    QCOMPARE(sum, expected & 0xFFFF);

    const Bytes data = patternBytes(100, 11);
    // Outcomes of write-and-verify: 1 when written and the checksum agrees, 3 when the device's
    // sum differs (byte 15 is the sum's low byte, after 9 field bytes at 6 to 14), 4 when the
    // checksum request is refused, 0 when the write itself is refused.
    QCOMPARE(m_link->flash_write_and_verify(FLASH_PAD_CALIB, 0, data.data(), 100, nullptr), 1);
    m_device->alter = [](const FakeDevice::Request& r, Bytes& reply) {
        if (r.command == 0x24) {
            reply[15] ^= 1;
            fixChecksum(reply);
        }
    };
    QCOMPARE(m_link->flash_write_and_verify(FLASH_PAD_CALIB, 0, data.data(), 100, nullptr), 3);
    m_device->alter = [](const FakeDevice::Request& r, Bytes& reply) {
        if (r.command == 0x24)
            reply = makePacket(0x00, {1});   // refused
    };
    QCOMPARE(m_link->flash_write_and_verify(FLASH_PAD_CALIB, 0, data.data(), 100, nullptr), 4);
    m_device->alter = [](const FakeDevice::Request& r, Bytes& reply) {
        if (r.command == 0x22) {
            reply[6] = 1;
            fixChecksum(reply);
        }
    };
    QCOMPARE(m_link->flash_write_and_verify(FLASH_PAD_CALIB, 0, data.data(), 100, nullptr), 0);
    m_device->alter = nullptr;

    unsigned char one = 0;
    QVERIFY(!m_link->readNotWait(FLASH_PAD_CALIB, 0, &one, 1));
    QVERIFY(m_link->readNotWait(FLASH_PAD_CALIB, 0, &one, 0));

    m_device->requests.clear();
    // With answer off, sendDataToLDevice still returns true and sends exactly one write, at 0x30,
    // so it does not wait for an acknowledge.
    m_device->answer = false;
    QVERIFY(m_link->sendDataToLDevice(FLASH_USER, data.data(), 0x30, 100));
    QCOMPARE(m_device->of(0x22).size(), std::size_t(1));
    QCOMPARE(m_device->of(0x22)[0].address, 0x30u);
    QVERIFY(m_boxes.isEmpty());
}

void TestLink::deviceRequest()
{
    QVERIFY(openLink());
    // A request from the device: type 05, address 0x100 in 4 bytes, length 0x10 in 3 bytes; 8
    // payload bytes make a 15-byte packet.
    m_device->deliverPacket(makePacket(0x30, fromHex("05 00 01 00 00 10 00 00")));
    EFlashType type = FLASH_GLOBAL;
    unsigned int address = 0, len = 0;
    QVERIFY(m_link->getLRequest(type, address, len));
    QCOMPARE(int(type), 5);
    QCOMPARE(address, 0x100u);
    QCOMPARE(len, 0x10u);

    // Without the last length byte the packet is 14 bytes and fails with a length box.
    m_device->deliverPacket(makePacket(0x30, fromHex("05 00 01 00 00 10 00")));
    QVERIFY(!m_link->getLRequest(type, address, len));
    QCOMPARE(m_boxes, QStringList{"Data length error,need 15 bytes,got 14 bytes"});
}

void TestLink::saveMidiData()
{
    // 985 data bytes make a write packet of 6 + 8 + 985 + 1 = 1000 bytes; the call returns its
    // packed, framed length and writes nothing past it.
    const Bytes data = patternBytes(985, 12);
    Bytes out(1200, 0xEE);
    const unsigned int n = m_link->save_midi_data(FLASH_USER, 0x200, data.data(), 985, out.data());
    QCOMPARE(n, CMIDITranfer::packed_length(1000) + 2);
    QCOMPARE(out[n], std::uint8_t(0xEE));
    // The same bytes the transport puts on the wire for that packet.
    Bytes packet(1000);
    CUSBConnect::make_flash_write_packet(packet.data(), FLASH_USER, 0x200, data.data(), 985);
    QCOMPARE(hex(Bytes(out.begin(), out.begin() + n)), hex(pack7(packet)));
    // One data byte more returns 0.
    QCOMPARE(m_link->save_midi_data(FLASH_USER, 0, data.data(), 986, out.data()), 0u);
}

QTEST_MAIN(TestLink)
#include "tst_link.moc"
