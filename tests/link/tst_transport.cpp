// MIDI transport and port layer over an in-memory back end.
#include "FakeDevice.h"
#include "MIDITranfer.h"
#include "USBPort.h"

#include <QtTest>

#include <chrono>
#include <memory>
#include <thread>

namespace {

// Points at the current test's device. The back-end factory set in initTestCase is a capture-less
// lambda that reads this pointer at each open, so init must refresh it before any test opens a
// port.
FakeDevice* g_device = nullptr;

// Gives spaced upper-case hex, e.g. {0x81, 0x02} becomes "81 02", so a failing QCOMPARE prints the
// differing bytes readably.
QByteArray hex(const Bytes& b)
{
    return QByteArray(reinterpret_cast<const char*>(b.data()), int(b.size())).toHex(' ').toUpper();
}

// QByteArray::fromHex skips characters that are not hex digits, so the spaced strings in the data
// tables parse byte by byte; an empty string gives an empty Bytes.
Bytes fromHex(const char* text)
{
    const QByteArray raw = QByteArray::fromHex(text);
    return Bytes(raw.begin(), raw.end());
}

const unsigned char kHead[2] = {0x00, 0x59};   // link replies in these tests

// Takes link replies whose command byte is `command`.
class CommandMatcher : public CReplyMatcher
{
public:
    explicit CommandMatcher(unsigned char command) : m_command(command) {}
    bool answers(const unsigned char* reply, unsigned int got) const override
    {
        // The length check comes first, so a reply shorter than three bytes is never indexed past
        // its end. Byte 2 is the one after the two head bytes of kHead, and the comparison is made
        // on the unpacked reply.
        return got >= 3 && reply[2] == m_command;
    }

private:
    unsigned char m_command;
};

// Like hex, but keeps the raw bytes, so data rows can be built from pack7 output and cut with left
// and mid.
QByteArray wire(const Bytes& b)
{
    return QByteArray(reinterpret_cast<const char*>(b.data()), int(b.size()));
}

} // namespace

// init gives every test a fresh FakeDevice and CMIDITranfer. The device records requests and port
// calls, and deliver() injects input as if it came from the port.
class TestTransport : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<FakeDevice> m_device;
    std::unique_ptr<CMIDITranfer> m_midi;

    // With loopback set, the fake device feeds what is written back in as input, so one transport
    // reads its own writes. A failed QVERIFY here only returns from this helper, and the calling
    // test then fails at its own checks.
    void openLoopback()
    {
        m_device->loopback = true;
        QVERIFY(m_midi->open(0, 0, true));
    }

private slots:
    void initTestCase()
    {
        // Every CMIDITranfer opened in this file gets a FakeBackend built on the device that
        // g_device points at when open runs.
        setMidiBackendFactory([] { return std::make_unique<FakeBackend>(*g_device); });
    }
    // Removing the factory means no back end can later be built from a device that no longer
    // exists.
    void cleanupTestCase() { setMidiBackendFactory(nullptr); }
    void init()
    {
        m_device = std::make_unique<FakeDevice>();
        g_device = m_device.get();
        m_midi = std::make_unique<CMIDITranfer>();
    }
    void cleanup()
    {
        // The transport goes before the device, since its back end was built from that device.
        m_midi.reset();
        m_device.reset();
    }

    void framing_data();
    void framing();
    void roundTripEveryLength();
    void readSkipsBytesBeforeF0();
    void readPassesOverMessagesBetweenParts_data();
    void readPassesOverMessagesBetweenParts();
    void readCutsLongReplyAndEmptiesRing();
    void readTimeoutZero();
    void readTimesOutWithNothing();
    void readRawMode();
    void deviceMessagesAreKept_data();
    void deviceMessagesAreKept();
    void replyThatDoesNotAnswerIsWaitedPast();
    void readMidiLeavesRestForNextCall();
    void readMidiRawModeDiscards();
    void writeSysex_data();
    void writeSysex();
    void writeLimits();
    void writeOnClosedPortFails();
    void failedOpenClosesBoth();
    void reopenClosesOldPortsAndEmptiesRing();
    void inputThreadFeedsRead();

    void portPairIndices();
    void portWriteOnClosedPort();
    void portReadTimeoutAndShortReply();
    void portTransferMode();
};

void TestTransport::framing_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QByteArray>("wire");

    // In mode 1, each 7 data bytes become 8 between F0 and F7, and a trailing group of k bytes
    // becomes k+1. So 3 bytes take 4 wire bytes plus F0 and F7, making 6. 16 bytes take 8+8+3 =
    // 19, making 21.
    QTest::newRow("worked example") << 1 << QByteArray("81 02 FF") << QByteArray("F0 01 05 7C 07 F7");
    QTest::newRow("name query") << 1 << QByteArray("00 59 11 00 00 00 FF")
                                << QByteArray("F0 00 32 45 00 00 00 40 7F F7");
    QTest::newRow("write of 40 at 0x12")
        << 1 << QByteArray("00 59 22 09 00 00 05 12 00 00 00 01 00 00 40 A7")
        << QByteArray("F0 00 32 09 49 00 00 40 02 12 00 00 00 10 00 00 00 40 4E 02 F7");
    QTest::newRow("nothing") << 1 << QByteArray("") << QByteArray("F0 F7");
    QTest::newRow("one byte") << 1 << QByteArray("FF") << QByteArray("F0 7F 01 F7");
    QTest::newRow("seven bytes make eight") << 1 << QByteArray("FF FF FF FF FF FF FF")
                                            << QByteArray("F0 7F 7F 7F 7F 7F 7F 7F 7F F7");
    // Mode 0 copies the data between F0 and F7 unchanged; every byte in this row is below 0x80.
    QTest::newRow("raw") << 0 << QByteArray("01 02 7F") << QByteArray("F0 01 02 7F F7");
}

void TestTransport::framing()
{
    QFETCH(int, mode);
    QFETCH(QByteArray, data);
    QFETCH(QByteArray, wire);
    const Bytes in = fromHex(data);
    const Bytes expected = fromHex(wire);

    m_midi->set_sysex_8_bit_valid(mode);
    // The buffer is larger than the expected output, so an overlong result fails the length
    // compare rather than running past the buffer.
    Bytes out(expected.size() + 8, 0xEE);
    const unsigned int n = m_midi->prepare_sysex_out_buffer(in.data(), unsigned(in.size()), out.data());
    QCOMPARE(n, unsigned(expected.size()));
    // framed_length must predict exactly the count that prepare_sysex_out_buffer writes, including
    // the 2 bytes for empty data.
    QCOMPARE(m_midi->framed_length(unsigned(in.size())), n);
    out.resize(n);
    QCOMPARE(hex(out), hex(expected));

    // The same bytes go out through write.
    QVERIFY(m_midi->open(0, 0, true));
    // The mode is set again after open, so write uses this row's mode whatever open does to it.
    m_midi->set_sysex_8_bit_valid(mode);
    // write returns the number of data bytes taken, not the framed length, and each call sends
    // exactly one request.
    QCOMPARE(m_midi->write(in.data(), unsigned(in.size())), unsigned(in.size()));
    QCOMPARE(m_device->requests.size(), std::size_t(1));
    QCOMPARE(hex(m_device->requests[0].wire), hex(expected));
}

// write -> back end -> receive ring -> read gives back every packet length the link uses.
void TestTransport::roundTripEveryLength()
{
    openLoopback();
    // back has 16 spare bytes, so a read that writes past len is seen at back[len].
    Bytes data(1039), back(1039 + 16);
    for (unsigned int len = 1; len <= 1039; ++len) {
        for (unsigned int i = 0; i < len; ++i)
            data[i] = std::uint8_t((i * 149u + len * 7u) ^ (i >> 3));
        QCOMPARE(m_midi->write(data.data(), len), len);
        std::fill(back.begin(), back.end(), 0xEE);
        const unsigned int got = m_midi->read(back.data(), len, 10);
        if (got != len || !std::equal(data.begin(), data.begin() + len, back.begin()))
            QFAIL(qPrintable(QString("round trip of %1 bytes gave %2 bytes").arg(len).arg(got)));
        // read must not touch the buffer beyond the length asked for.
        QCOMPARE(back[len], std::uint8_t(0xEE));
    }
}

void TestTransport::readSkipsBytesBeforeF0()
{
    QVERIFY(m_midi->open(0, 0, true));
    // A note-on and a clock arrive before the SysEx. read starts at F0, so neither appears in the
    // result.
    m_device->deliver({0x90, 0x3C, 0x7F});
    m_device->deliver({0xF8});
    m_device->deliver(fromHex("F0 01 05 7C 07 F7"));
    unsigned char buf[8] = {};
    QCOMPARE(m_midi->read(buf, 8, 5), 3u);
    // These are the framing table's worked bytes, unpacked again.
    QCOMPARE(QByteArray(reinterpret_cast<char*>(buf), 3), QByteArray::fromHex("8102FF"));
}

// A reply that reaches the ring in parts, with other messages between them (a clock,
// a note the player struck), or after a reply cut short, reads as if alone.
void TestTransport::readPassesOverMessagesBetweenParts_data()
{
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<bool>("packed");
    QTest::addColumn<QByteArray>("data");

    const QByteArray worked = QByteArray::fromHex("8102FF");   // F0 01 05 7C 07 F7 packed
    QTest::newRow("clock byte") << QStringList{"F0 01 05", "F8", "7C 07 F7"} << true << worked;
    QTest::newRow("note-on") << QStringList{"F0 01 05", "90 3C 64", "7C 07 F7"} << true << worked;
    QTest::newRow("program change, one data byte")
        << QStringList{"F0 01", "C5 05", "05 7C 07 F7"} << true << worked;
    QTest::newRow("active sensing and pitch bend")
        << QStringList{"F0", "FE", "01 05 7C", "E0 00 40", "07 F7"} << true << worked;
    QTest::newRow("song position, two data bytes")
        << QStringList{"F0 01 05 7C", "F2 10 20", "07 F7"} << true << worked;
    // A reply whose F7 never came is given up when a new F0 starts, and the whole reply that
    // follows is read.
    QTest::newRow("reply cut short, then a whole one")
        << QStringList{"F0 11 22 33", "F0 01 05 7C 07 F7"} << true << worked;
    // In raw mode, the realtime and channel messages inside the reply are removed as well, leaving
    // 10 20 30.
    QTest::newRow("raw mode, clock and note-off")
        << QStringList{"F0 10", "F8", "20", "80 3C 00", "30 F7"} << false << QByteArray::fromHex("102030");
}

void TestTransport::readPassesOverMessagesBetweenParts()
{
    QFETCH(QStringList, messages);
    QFETCH(bool, packed);
    QFETCH(QByteArray, data);
    QVERIFY(m_midi->open(0, 0, true));
    m_midi->set_sysex_8_bit_valid(packed ? 1 : 0);
    for (const QString& m : messages)
        m_device->deliver(fromHex(m.toLatin1().constData()));
    unsigned char buf[8];
    std::fill(std::begin(buf), std::end(buf), 0xEE);
    QCOMPARE(m_midi->read(buf, 8, 5), unsigned(data.size()));
    QCOMPARE(QByteArray(reinterpret_cast<char*>(buf), data.size()), data);
}

void TestTransport::readCutsLongReplyAndEmptiesRing()
{
    QVERIFY(m_midi->open(0, 0, true));
    // With the head set, a message whose unpacked bytes start 00 59 counts as a link reply.
    m_midi->set_reply_head(kHead, 2);
    m_device->deliver(pack7({0x00, 0x59, 3, 4, 5, 6, 7, 8, 9, 10}));
    m_device->deliver(pack7({0x00, 0x59, 42}));
    unsigned char buf[16];
    std::fill(std::begin(buf), std::end(buf), 0xEE);
    // Only 4 of the 10 bytes fit. buf[4] keeps its 0xEE, so read writes no further than the length
    // given.
    QCOMPARE(m_midi->read(buf, 4, 5), 4u);
    QCOMPARE(QByteArray(reinterpret_cast<char*>(buf), 5), QByteArray::fromHex("00590304EE"));
    // The rest of that reply and the next reply are gone.
    QCOMPARE(m_midi->read(buf, 16, 3), 0u);
    unsigned char monitor[16];
    // Link replies never reach the monitor queue, so neither the cut-off tail nor the skipped
    // reply shows up there.
    QCOMPARE(m_midi->readMidi(monitor, sizeof monitor), 0u);
}

void TestTransport::readTimeoutZero()
{
    QVERIFY(m_midi->open(0, 0, true));
    m_midi->set_reply_head(kHead, 2);
    m_device->deliver(pack7({0x00, 0x59, 3}));
    unsigned char buf[8];
    // A complete reply is waiting: a single pass would have found it.
    QCOMPARE(m_midi->read(buf, 8, 0), 0u);
    unsigned char monitor[16];
    QCOMPARE(m_midi->readMidi(monitor, sizeof monitor), 0u);
}

void TestTransport::readTimesOutWithNothing()
{
    QVERIFY(m_midi->open(0, 0, true));
    m_device->deliver({0xF0, 0x01, 0x05});   // never ends
    unsigned char buf[8];
    QElapsedTimer t;
    t.start();
    // F0 01 05 carries 14 bits, which hold one whole byte, so the reply cut short yields 1 byte
    // once the 30 ms are up.
    QCOMPARE(m_midi->read(buf, 8, 30), 1u);   // a reply cut short gives what came
    QVERIFY(t.elapsed() >= 30);
    // The part already handed out is gone, so the next read runs to its timeout and returns 0.
    QCOMPARE(m_midi->read(buf, 8, 20), 0u);
}

void TestTransport::readRawMode()
{
    QVERIFY(m_midi->open(0, 0, true));
    // Raw mode: 10 20 30 come out exactly as they went in.
    m_midi->set_sysex_8_bit_valid(0);
    m_device->deliver({0xF0, 0x10, 0x20, 0x30, 0xF7});
    unsigned char buf[8];
    QCOMPARE(m_midi->read(buf, 8, 5), 3u);
    QCOMPARE(QByteArray(reinterpret_cast<char*>(buf), 3), QByteArray::fromHex("102030"));
}

// What the device sends by itself comes out of readMidi in order, whatever requests and
// reads run meanwhile; link replies never do. Steps: "request" (a request goes out),
// "read" (a read of a reply with command 23), anything else is delivered as it is.
void TestTransport::deviceMessagesAreKept_data()
{
    QTest::addColumn<QList<QByteArray>>("steps");
    QTest::addColumn<QByteArray>("read");      // what the read took, unpacked
    QTest::addColumn<QByteArray>("monitor");   // what readMidi gives at the end

    const QByteArray note = QByteArray::fromHex("903C64");
    // echo is a device SysEx rather than a link reply, so it is expected in the monitor output.
    const QByteArray echo = QByteArray::fromHex("F035736402050100F7");
    const QByteArray reply = wire(pack7({0x00, 0x59, 0x23, 0xAA}));
    const QByteArray other = wire(pack7({0x00, 0x59, 0x23, 0xBB}));
    // ack carries command 0, so the matcher for 0x23 passes it over.
    const QByteArray ack = wire(pack7({0x00, 0x59, 0x00, 0x00}));
    const QByteArray request("request"), read("read");

    // other arrives before the request and is dropped by drop_stale_replies, while the note and
    // echo stay queued for readMidi.
    QTest::newRow("note and echo before a request")
        << QList<QByteArray>{note, echo, other, request} << QByteArray() << note + echo;
    QTest::newRow("messages while a read waits")
        << QList<QByteArray>{request, note, reply, QByteArray::fromHex("F8"), read} << QByteArray::fromHex("005923AA")
        << note + QByteArray::fromHex("F8");
    QTest::newRow("controller between the parts of the reply")
        << QList<QByteArray>{request, reply.left(3), QByteArray::fromHex("B00764"), reply.mid(3), read}
        << QByteArray::fromHex("005923AA") << QByteArray::fromHex("B00764");
    // The second copy arrives after the first was taken. It never reaches the monitor, unlike the
    // program change that follows it.
    QTest::newRow("duplicate after the reply")
        << QList<QByteArray>{request, reply, reply, read, QByteArray::fromHex("C005")} << QByteArray::fromHex("005923AA")
        << QByteArray::fromHex("C005");
    // A device SysEx that drop_stale_replies runs through the middle of still comes out whole.
    QTest::newRow("device SysEx split by a request")
        << QList<QByteArray>{echo.left(4), request, echo.mid(4)} << QByteArray() << echo;
    // The stale reply starts before the request and ends after it. Neither part leaks into the
    // monitor, and the read still gets the right reply.
    QTest::newRow("reply still arriving when the request goes out")
        << QList<QByteArray>{other.left(4), request, other.mid(4), reply, read} << QByteArray::fromHex("005923AA")
        << QByteArray();
    QTest::newRow("reply of another command passed over")
        << QList<QByteArray>{request, ack, note, reply, read} << QByteArray::fromHex("005923AA") << note;
}

void TestTransport::deviceMessagesAreKept()
{
    QFETCH(QList<QByteArray>, steps);
    QFETCH(QByteArray, read);
    QFETCH(QByteArray, monitor);
    QVERIFY(m_midi->open(0, 0, true));
    m_midi->set_reply_head(kHead, 2);
    // Accepts replies whose third unpacked byte is 0x23, the command of both reply and other.
    const CommandMatcher match(0x23);
    QByteArray got;
    for (const QByteArray& step : steps) {
        if (step == "request") {
            // Stands for sending a request: link replies already waiting are discarded, while
            // device messages are kept.
            m_midi->drop_stale_replies();
        } else if (step == "read") {
            unsigned char buf[16];
            const unsigned int n = m_midi->read(buf, sizeof buf, 5, &match);
            got = QByteArray(reinterpret_cast<char*>(buf), int(n));
        } else {
            m_device->deliver(Bytes(step.begin(), step.end()));
        }
    }
    QCOMPARE(got.toHex(' '), read.toHex(' '));
    unsigned char buf[64];
    const unsigned int n = m_midi->readMidi(buf, sizeof buf);
    QCOMPARE(QByteArray(reinterpret_cast<char*>(buf), int(n)).toHex(' '), monitor.toHex(' '));
    // The first readMidi handed over everything queued, so a second one gives 0.
    QCOMPARE(m_midi->readMidi(buf, sizeof buf), 0u);
}

// A reply that answers nothing does not end the wait: the read runs its time out.
void TestTransport::replyThatDoesNotAnswerIsWaitedPast()
{
    QVERIFY(m_midi->open(0, 0, true));
    m_midi->set_reply_head(kHead, 2);
    // An ack with command 0 does not answer the matcher for 0x23.
    m_device->deliver(pack7({0x00, 0x59, 0x00, 0x00}));
    const CommandMatcher match(0x23);
    unsigned char buf[8];
    QElapsedTimer t;
    t.start();
    QCOMPARE(m_midi->read(buf, 8, 30, &match), 0u);
    QVERIFY(t.elapsed() >= 30);
    // dropped_replies counts the replies read past for not answering; the ack makes 1.
    QCOMPARE(m_midi->dropped_replies(), 1u);
    // Arriving while the read waits, the answer is still taken.
    std::thread input([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        // A second non-answer arrives first and raises the count to 2. Then the answer ends the
        // wait well within the 2000 ms.
        m_device->deliver(pack7({0x00, 0x59, 0x00, 0x01}));
        m_device->deliver(pack7({0x00, 0x59, 0x23, 0x02}));
    });
    const unsigned int n = m_midi->read(buf, 8, 2000, &match);
    // A std::thread must be joined before it is destroyed, or std::terminate is called; it also
    // stops touching m_device before the checks.
    input.join();
    QCOMPARE(QByteArray(reinterpret_cast<char*>(buf), int(n)), QByteArray::fromHex("00592302"));
    QCOMPARE(m_midi->dropped_replies(), 2u);
}

void TestTransport::readMidiLeavesRestForNextCall()
{
    QVERIFY(m_midi->open(0, 0, true));
    Bytes sent;
    for (int i = 0; i < 200; ++i) {
        // i & 0x7F keeps the note number a data byte below 0x80.
        const Bytes note{0x90, std::uint8_t(i & 0x7F), 0x40};
        sent.insert(sent.end(), note.begin(), note.end());
        m_device->deliver(note);
    }
    Bytes got;
    // One byte beyond the 520 passed; it must never be written.
    unsigned char buf[520 + 1];
    unsigned int n;
    int calls = 0;
    while ((n = m_midi->readMidi(buf, 520)) > 0) {
        QVERIFY(n <= 520);
        got.insert(got.end(), buf, buf + n);
        ++calls;
    }
    QCOMPARE(calls, 2);   // 600 bytes: 520 + 80
    QCOMPARE(hex(got), hex(sent));
}

void TestTransport::readMidiRawModeDiscards()
{
    QVERIFY(m_midi->open(0, 0, true));
    m_midi->set_sysex_8_bit_valid(0);
    // In raw mode a note-on is thrown away, not queued, so switching back to packed mode does not
    // bring it out.
    m_device->deliver({0x90, 0x3C, 0x7F});
    unsigned char buf[16];
    QCOMPARE(m_midi->readMidi(buf, sizeof buf), 0u);
    m_midi->set_sysex_8_bit_valid(1);
    QCOMPARE(m_midi->readMidi(buf, sizeof buf), 0u);
}

void TestTransport::writeSysex_data()
{
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<unsigned int>("result");
    QTest::addColumn<bool>("sent");

    QTest::newRow("sysex") << QByteArray::fromHex("F000010203F7") << 6u << true;
    QTest::newRow("note on") << QByteArray::fromHex("903C7F") << 3u << true;
    // RtMidi drops these with only a warning; they must not count as sent.
    QTest::newRow("empty") << QByteArray() << 0u << false;
    // Ten bytes not starting with F0 are refused whole, while the three-byte note-on above is sent
    // as it is.
    QTest::newRow("not sysex, 10 bytes") << QByteArray::fromHex("01020304050607080910") << 0u << false;
}

void TestTransport::writeSysex()
{
    QFETCH(QByteArray, message);
    QFETCH(unsigned int, result);
    QFETCH(bool, sent);
    QVERIFY(m_midi->open(0, 0, true));
    QCOMPARE(m_midi->write_sysex(reinterpret_cast<const unsigned char*>(message.constData()), unsigned(message.size())),
             result);
    QCOMPARE(m_device->requests.size(), std::size_t(sent ? 1 : 0));
    if (sent)
        QCOMPARE(hex(m_device->requests[0].wire), hex(Bytes(message.begin(), message.end())));
    else
        QVERIFY(!m_midi->get_last_error().empty());
}

void TestTransport::writeLimits()
{
    QVERIFY(m_midi->open(0, 0, true));
    // One byte longer than kMaxRawMessage, so write_sysex can be asked for one byte too many.
    Bytes big(CMIDITranfer::kMaxRawMessage + 1, 0x01);
    // The largest packed write fills the output buffer exactly.
    QCOMPARE(m_midi->write(big.data(), CMIDITranfer::kMaxPackedData), CMIDITranfer::kMaxPackedData);
    QCOMPARE(m_device->requests.back().wire.size(), std::size_t(CMIDITranfer::kOutBufferSize));
    // One byte more is refused with an error text, and nothing is sent.
    QCOMPARE(m_midi->write(big.data(), CMIDITranfer::kMaxPackedData + 1), 0u);
    QVERIFY(!m_midi->get_last_error().empty());
    // A long message not starting with F0 is refused anyway (see the ten-byte row of writeSysex),
    // so F0 goes first to test only the length limit.
    big[0] = 0xF0;
    QCOMPARE(m_midi->write_sysex(big.data(), CMIDITranfer::kMaxRawMessage), CMIDITranfer::kMaxRawMessage);
    QCOMPARE(m_midi->write_sysex(big.data(), CMIDITranfer::kMaxRawMessage + 1), 0u);
    // Only the two accepted writes reach the device; refused ones send nothing.
    QCOMPARE(m_device->requests.size(), std::size_t(2));
}

void TestTransport::writeOnClosedPortFails()
{
    const unsigned char data[] = {1, 2, 3};
    // Before any open.
    QCOMPARE(m_midi->write(data, 3), 0u);
    QVERIFY(m_midi->open(0, 0, true));
    m_midi->close();
    // And after close.
    QCOMPARE(m_midi->write(data, 3), 0u);
    QVERIFY(m_device->requests.empty());
}

void TestTransport::failedOpenClosesBoth()
{
    // The output opens but the input is refused. open must report the input's error and close the
    // output again.
    m_device->refuseOpenIn = true;
    QVERIFY(!m_midi->open(1, 2, true));
    QCOMPARE(m_midi->get_last_error(), std::string("no such input port"));
    QVERIFY(!m_device->outOpen);
    QVERIFY(!m_device->inOpen);
}

void TestTransport::reopenClosesOldPortsAndEmptiesRing()
{
    QVERIFY(m_midi->open(1, 2, true));
    // A note is queued on ports 1 and 2 before reopening.
    m_device->deliver({0x90, 0x3C, 0x7F});
    m_device->calls.clear();
    QVERIFY(m_midi->open(3, 4, true));
    // The old output is closed and the new one opened before the input is switched; open(3, 4)
    // takes the output index first.
    const std::vector<std::string> expected{"closeOut", "openOut 3", "closeIn", "openIn 4"};
    QCOMPARE(m_device->calls, expected);
    unsigned char buf[8];
    // The note queued under the old ports is gone.
    QCOMPARE(m_midi->readMidi(buf, sizeof buf), 0u);
}

// Messages arrive from another thread while read waits (as RtMidi's input thread does).
void TestTransport::inputThreadFeedsRead()
{
    QVERIFY(m_midi->open(0, 0, true));
    Bytes data(1000);
    // 13 shares no factor with 256, so i * 13 runs through every byte value.
    for (std::size_t i = 0; i < data.size(); ++i)
        data[i] = std::uint8_t(i * 13);
    const Bytes wire = pack7(data);
    std::thread input([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        // An active-sensing byte ahead of the reply, which read skips.
        m_device->deliver({0xFE});
        // Delivered in pieces, as a driver may hand over a long message.
        for (std::size_t at = 0; at < wire.size(); at += 100) {
            m_device->deliver(Bytes(wire.begin() + at, wire.begin() + std::min(wire.size(), at + 100)));
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    });
    Bytes back(1000);
    // 2000 ms is only a bound: read returns once all 1000 bytes have come.
    const unsigned int got = m_midi->read(back.data(), 1000, 2000);
    input.join();
    QCOMPARE(got, 1000u);
    QCOMPARE(hex(back), hex(data));
}

void TestTransport::portPairIndices()
{
    CUSBPort port;
    // make_port_pair(2, 3) is (3 << 16) | 2 = 196610. The low half, 2, becomes the input index and
    // the high half, 3, the output index.
    QVERIFY(port.open(int(make_port_pair(2, 3)), USB_MODE_SYSEX_8BIT, true));
    QCOMPARE(make_port_pair(2, 3), (3u << 16) | 2u);
    QCOMPARE(m_device->outIndex, 3);
    QCOMPARE(m_device->inIndex, 2);
    QVERIFY(port.is_open());
    QCOMPARE(port.transfer_mode(), USB_MODE_SYSEX_8BIT);
    port.close();
    QVERIFY(!port.is_open());
    // close shuts both device ports.
    QVERIFY(!m_device->outOpen && !m_device->inOpen);
}

void TestTransport::portWriteOnClosedPort()
{
    CUSBPort port;
    const unsigned char data[] = {1, 2};
    unsigned int written = 77;
    // Write fails on a closed port and leaves written at 77.
    QVERIFY(!port.Write(data, 2, written, true));
    QCOMPARE(written, 77u);
    m_device->refuseOpenIn = true;
    // A failed open leaves the port closed and reports the transport's error text.
    QVERIFY(!port.open(0, USB_MODE_SYSEX_8BIT, true));
    QCOMPARE(port.last_error(), std::string("no such input port"));
    QVERIFY(!port.is_open());
}

void TestTransport::portReadTimeoutAndShortReply()
{
    CUSBPort port;
    QVERIFY(port.open(0, USB_MODE_SYSEX_8BIT, true));
    unsigned char buf[8];
    unsigned int got = 99;
    // On a timeout Read returns false and sets got to 0.
    QVERIFY(!port.Read(buf, 8, got, 5));
    QCOMPARE(got, 0u);
    m_device->deliver(pack7({1, 2, 3, 4, 5}));
    // A reply shorter than the buffer counts as success, with its own length in got.
    QVERIFY(port.Read(buf, 8, got, 5));
    QCOMPARE(got, 5u);
}

void TestTransport::portTransferMode()
{
    CUSBPort port;
    // set_transfer_mode refuses a closed port.
    QVERIFY(!port.set_transfer_mode(USB_MODE_SYSEX_RAW));   // closed
    QVERIFY(port.open(0, USB_MODE_SYSEX_8BIT, true));
    // A packed message waits in the ring before the switch.
    m_device->deliver({0xF0, 0x10, 0xF7});
    QVERIFY(port.set_transfer_mode(USB_MODE_SYSEX_RAW));
    QCOMPARE(port.transport().get_sysex_8_bit_valid(), 0);
    unsigned char buf[8];
    unsigned int got = 0;
    QVERIFY(!port.Read(buf, 8, got, 1));   // the mode change emptied the ring
    m_device->deliver({0xF0, 0x10, 0xF7});
    // In raw mode F0 10 F7 gives the single byte 0x10.
    QVERIFY(port.Read(buf, 8, got, 1));
    QCOMPARE(got, 1u);
    QCOMPARE(buf[0], std::uint8_t(0x10));
    // USB_MODE_CLOSED is not accepted as a transfer mode, and both port and transport stay raw.
    QVERIFY(!port.set_transfer_mode(USB_MODE_CLOSED));
    QCOMPARE(port.transfer_mode(), USB_MODE_SYSEX_RAW);
    QCOMPARE(port.transport().get_sysex_8_bit_valid(), 0);
}

QTEST_GUILESS_MAIN(TestTransport)
#include "tst_transport.moc"
