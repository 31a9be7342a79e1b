// The device link over real MIDI ports: RtMidi on a private JACK server against the
// emulator program, whose ports are named as the a2j bridge names a USB controller.
// Run through with-jack.sh.
#include "AlertDialogs.h"
#include "DevicePorts.h"
#include "EmulatorProcess.h"
#include "JackPorts.h"
#include "MidiBackend.h"
#include "USBConnect.h"

#include <QtTest>

#include <memory>
#include <random>

using Bytes = std::vector<unsigned char>;

namespace {

struct LogEntry {
    QString kind;      // "packet" or "other"
    int command = -1;
    unsigned type = 0;
    unsigned address = 0;
    unsigned length = 0;
    QString wire;
};

QList<LogEntry> parseLog(const QStringList& lines)
{
    static const QRegularExpression re(
        QStringLiteral("^(\\w+) ([0-9A-F]{2}) type=(\\d+) addr=(\\d+) len=(\\d+) wire=(.*)$"));
    QList<LogEntry> entries;
    for (const QString& line : lines) {
        const auto m = re.match(line);
        if (!m.hasMatch())
            continue;
        LogEntry e;
        e.kind = m.captured(1);
        e.command = m.captured(2).toInt(nullptr, 16);
        e.type = m.captured(3).toUInt();
        e.address = m.captured(4).toUInt();
        e.length = m.captured(5).toUInt();
        e.wire = m.captured(6);
        entries << e;
    }
    return entries;
}

QString hexText(const Bytes& bytes)
{
    QStringList parts;
    for (unsigned char b : bytes)
        parts << QString::asprintf("%02X", b);
    return parts.join(' ');
}

Bytes randomBytes(std::size_t n, unsigned seed)
{
    std::mt19937 random(seed);
    Bytes data(n);
    for (auto& b : data)
        b = static_cast<unsigned char>(random());
    return data;
}

const QString kNameQueryWire = QStringLiteral("F0 00 32 45 00 00 00 40 7F F7");

} // namespace

class TestLinkJack : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    // transfers
    void nameQueryOverJack();
    void readLargestArea();
    void writeInChunks();
    void deviceMessagesReachTheMonitor();

    // misbehaving device
    void faults_data();
    void faults();
    void nameQueryFaults_data();
    void nameQueryFaults();

    // replies out of step with the requests
    void doubledReplies();
    void lateReply();
    void lateReplyNeverAnswersALaterRead();
    void lastAcknowledgeCopyAnswersNoLaterWrite();
    void slowAcknowledgeTeachesNoRoundTrip_data();
    void slowAcknowledgeTeachesNoRoundTrip();

    // ports
    void pairsA2jPortsAndSkipsOwnPorts();
    void unplugAndPlug();

private:
    // Starts the emulator and opens the link on its ports.
    bool startDevice(const QString& nameReply, const QStringList& extra = {});

    std::unique_ptr<EmulatorProcess> m_emu;
    std::unique_ptr<CUSBConnect> m_link;
    QStringList m_boxes;
};

void TestLinkJack::initTestCase()
{
    if (qEnvironmentVariableIsEmpty("JACK_DEFAULT_SERVER"))
        QSKIP("needs a JACK server of its own: run through tests/jack/with-jack.sh");
}

void TestLinkJack::init()
{
    m_boxes.clear();
    KOVA::setBoxHandler([this](const KOVA::BoxRecord& box, QList<QColor>&) {
        m_boxes << box.text;
        return true;
    });
    m_emu = std::make_unique<EmulatorProcess>();
    m_link = std::make_unique<CUSBConnect>();
}

void TestLinkJack::cleanup()
{
    m_link.reset();
    if (m_emu && QTest::currentTestFailed())
        qWarning("emulator stderr: %s", qPrintable(m_emu->standardError()));
    m_emu.reset();
    KOVA::setBoxHandler(nullptr);
}

bool TestLinkJack::startDevice(const QString& nameReply, const QStringList& extra)
{
    if (!m_emu->start(QStringList{QStringLiteral("--name"), nameReply} + extra)) {
        qWarning("emulator did not start: %s", qPrintable(m_emu->standardError()));
        return false;
    }
    QString why;
    const long long pair = findPortPair(nameReply.section('_', 0, 0).toStdString(), &why);
    if (pair < 0) {
        qWarning("no port pair for %s (%s)", qPrintable(nameReply), qPrintable(why));
        return false;
    }
    QString failure;
    if (!openLinkOnJack(*m_link, pair, &failure)) {
        qWarning("link did not open on %s: %s (%s); the device heard: %s", qPrintable(QString::number(pair, 16)),
                 qPrintable(failure), qPrintable(why), qPrintable(m_emu->log().join(" / ")));
        return false;
    }
    return true;
}

void TestLinkJack::nameQueryOverJack()
{
    QVERIFY(startDevice(QStringLiteral("KEO25Mini_12")));
    QCOMPARE(m_link->getDeviceName(), QStringLiteral("KEO25Mini"));
    QCOMPARE(m_link->getVersion(), 12);
    // Exactly one query went out, byte for byte.
    QCOMPARE(m_emu->wireLog(), QStringList{kNameQueryWire});
    QVERIFY(m_boxes.isEmpty());
}

void TestLinkJack::readLargestArea()
{
    QVERIFY(m_emu->start({QStringLiteral("--name"), QStringLiteral("KEO-37 Pro_3")}));
    const Bytes image = randomBytes(151320, 37);
    for (std::size_t at = 0; at < image.size(); at += 8192) {
        const Bytes part(image.begin() + at, image.begin() + std::min(image.size(), at + 8192));
        QVERIFY(m_emu->command(QStringLiteral("poke 5 %1 %2").arg(at).arg(hexText(part).remove(' '))));
    }
    QVERIFY(openLinkOnJack(*m_link, findPortPair("KEO-37 Pro")));
    const int before = m_emu->log().size();

    Bytes got(image.size(), 0xEE);
    const bool ok = m_link->flash_read(FLASH_USER, 0, got.data(), static_cast<unsigned int>(got.size()), nullptr);
    const auto log = parseLog(m_emu->log());
    QVERIFY2(ok, qPrintable(QStringLiteral("failed after %1 requests, boxes: %2").arg(log.size()).arg(m_boxes.join(" / "))));
    QVERIFY(got == image);

    QCOMPARE(log.size(), before + 150);
    for (int i = 1; i <= 150; ++i) {
        const LogEntry& e = log[before + i - 1];
        QCOMPARE(e.command, 0x23);
        QCOMPARE(e.type, 5u);
        QCOMPARE(e.address, unsigned(i - 1) * 1009u);
        QCOMPARE(e.length, i < 150 ? 1009u : 151320u - 149u * 1009u);
    }
    QVERIFY(m_boxes.isEmpty());
}

void TestLinkJack::writeInChunks()
{
    QVERIFY(startDevice(QStringLiteral("Pav-Pad_2")));
    // One byte, 40 at 0x12 of the preset area, leaves as these 21 bytes.
    const unsigned char byte40 = 0x40;
    QVERIFY(m_link->flash_write(FLASH_USER, 0x12, &byte40, 1, nullptr));
    QCOMPARE(m_emu->wireLog().last(),
             QStringLiteral("F0 00 32 09 49 00 00 40 02 12 00 00 00 10 00 00 00 40 4E 02 F7"));

    const Bytes data = randomBytes(2500, 5);
    QVERIFY(m_link->flash_write(FLASH_USER, 1000, data.data(), 2500, nullptr));
    QVERIFY(m_link->flash_save_0(FLASH_USER, 0));

    // On a clean wire, the three chunks and the save, nothing else.
    auto log = parseLog(m_emu->log());
    QVERIFY(log.size() >= 4);
    log = log.mid(log.size() - 4);   // after the name query
    const unsigned lengths[] = {1024, 1024, 452, 0};
    const unsigned addresses[] = {1000, 2024, 3048, 0};
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(log[i].command, 0x22);
        QCOMPARE(log[i].type, 5u);
        QCOMPARE(log[i].address, addresses[i]);
        QCOMPARE(log[i].length, lengths[i]);
    }
    QCOMPARE(log[0].wire.count(' ') + 1, 2 + (1039 * 8 + 6) / 7);   // 1,190 bytes on the wire
    QStringList dump;
    QVERIFY(m_emu->command(QStringLiteral("dump 5 1000 2500"), &dump));
    QCOMPARE(dump, QStringList{hexText(data)});
    QStringList saves;
    QVERIFY(m_emu->command(QStringLiteral("saves 5"), &saves));
    QCOMPARE(saves, QStringList{QStringLiteral("1")});
}

void TestLinkJack::deviceMessagesReachTheMonitor()
{
    QVERIFY(startDevice(QStringLiteral("KEO25_4")));
    QVERIFY(m_emu->command(QStringLiteral("send 90 3C 64")));
    QVERIFY(m_emu->command(QStringLiteral("send F8")));
    // Drained in pieces as they come; each getMidiData takes what is waiting.
    unsigned char buf[CUSBConnect::kMidiDataSize];
    Bytes got;
    QElapsedTimer clock;
    clock.start();
    while (got.size() < 4 && clock.elapsed() < 10000) {
        unsigned int len = 0;
        if (m_link->getMidiData(buf, len))
            got.insert(got.end(), buf, buf + len);
        else
            QTest::qWait(5);
    }
    QCOMPARE(hexText(got), QStringLiteral("90 3C 64 F8"));
}

void TestLinkJack::faults_data()
{
    QTest::addColumn<QString>("fault");      // control line sent to the emulator
    QTest::addColumn<QString>("operation");  // read3000, write2500, save
    QTest::addColumn<bool>("succeeds");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<int>("requests");       // requests the operation sends in all

    // Reads of 3,000 bytes go as 1,009 + 1,009 + 982; the fault hits the second chunk.
    // Chunk 2 reply payload: 05, F1 03 00 00, F1 03 00, zeros: sum 0x1ED, NOT 0x12.
    QTest::newRow("read: no reply") << "fault noreply 23 1 1" << "read3000" << false << QStringList() << 2;
    QTest::newRow("read: bad checksum")
        << "fault badchecksum 23 1 1" << "read3000" << false
        << QStringList{QStringLiteral("Checksum error,calc=12, got=13")} << 2;
    QTest::newRow("read: wrong address") << "fault wrongaddress 23 1 1" << "read3000" << false << QStringList() << 2;
    QTest::newRow("read: acknowledge instead") << "fault nack 23 1 1" << "read3000" << false << QStringList() << 2;
    QTest::newRow("read: truncated")
        << "fault truncated 23 1 1" << "read3000" << false
        << QStringList{QStringLiteral("Data length error,need 1024 bytes,got 1022 bytes")} << 2;
    QTest::newRow("read: channel messages first") << "fault channelfirst 23" << "read3000" << true << QStringList() << 3;

    QTest::newRow("write: no reply") << "fault noreply 22 1 1" << "write2500" << false << QStringList() << 2;
    QTest::newRow("write: code 1") << "fault nack 22 1 1" << "write2500" << false << QStringList() << 2;
    QTest::newRow("write: truncated acknowledge")
        << "fault truncated 22 1 1" << "write2500" << false
        << QStringList{QString::fromUtf8("读取回复码长度错误,需要8字节,收到7字节")} << 2;
    // The acknowledge's checksum byte is not looked at.
    QTest::newRow("write: bad checksum on the acknowledge") << "fault badchecksum 22" << "write2500" << true
                                                            << QStringList() << 3;
    QTest::newRow("write: channel messages first") << "fault channelfirst 22" << "write2500" << true << QStringList()
                                                   << 3;
    // Nothing but the chunks goes out: a device that refuses or ignores a checksum request
    // takes the write all the same.
    QTest::newRow("write: checksum refused") << "fault nack 24" << "write2500" << true << QStringList() << 3;
    QTest::newRow("write: checksum ignored") << "fault noreply 24" << "write2500" << true << QStringList() << 3;
    QTest::newRow("save: code 1") << "fault nack 22 1" << "save" << false << QStringList() << 1;
}

void TestLinkJack::faults()
{
    QFETCH(QString, fault);
    QFETCH(QString, operation);
    QFETCH(bool, succeeds);
    QFETCH(QStringList, boxes);
    QFETCH(int, requests);

    QVERIFY(startDevice(QStringLiteral("KEO-37 Pro_1")));
    QVERIFY(m_emu->command(fault));
    const int before = m_emu->log().size();

    Bytes buf(3000, 0xEE);
    bool ok = false;
    if (operation == QLatin1String("read3000"))
        ok = m_link->flash_read(FLASH_USER, 0, buf.data(), 3000, nullptr);
    else if (operation == QLatin1String("write2500"))
        ok = m_link->flash_write(FLASH_USER, 0, buf.data(), 2500, nullptr);
    else
        ok = m_link->flash_save_0(FLASH_USER, 0);
    QCOMPARE(ok, succeeds);
    QCOMPARE(m_boxes, boxes);

    // Nothing past the failed step goes out (the log holds all that was sent).
    const auto log = parseLog(m_emu->log());
    QCOMPARE(log.size() - before, requests);
    if (operation == QLatin1String("read3000") && !succeeds) {
        QCOMPARE(buf[0], static_cast<unsigned char>(0));   // first chunk arrived
        QCOMPARE(buf[2999], static_cast<unsigned char>(0xEE));
    }
}

void TestLinkJack::nameQueryFaults_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QStringList>("boxes");
    QTest::newRow("no reply") << "noreply" << QStringList();
    // Name payload "KEO25Mini_12" and zeros: sum 0x395, NOT 0x6A.
    QTest::newRow("bad checksum") << "badchecksum" << QStringList{QStringLiteral("Checksum error,calc=6A, got=6B")};
    QTest::newRow("truncated") << "truncated" << QStringList();
    QTest::newRow("acknowledge instead") << "nack" << QStringList();
}

void TestLinkJack::nameQueryFaults()
{
    QFETCH(QString, fault);
    QFETCH(QStringList, boxes);
    QVERIFY(m_emu->start({QStringLiteral("--name"), QStringLiteral("KEO25Mini_12"), QStringLiteral("--fault"), fault}));
    const long long pair = findPortPair("KEO25Mini");
    QVERIFY(pair >= 0);
    QVERIFY(!m_link->open(static_cast<unsigned int>(pair), true));
    QVERIFY2(!isRefusedClient(QString::fromStdString(m_link->port().last_error())),
             "the JACK server refused the link's client");
    QVERIFY(!m_link->is_open());
    QCOMPARE(m_boxes, boxes);
    QCOMPARE(m_emu->log().size(), 1);
}

// Every reply twice, the copy a period later (a busy JACK graph): the whole preset area,
// the dialogs' polls, a chunked write and a save all get their own replies; the copies
// never reach the monitor and no request goes out twice.
void TestLinkJack::doubledReplies()
{
    QVERIFY(m_emu->start({QStringLiteral("--name"), QStringLiteral("TRP16_1"), QStringLiteral("--fault"),
                          QStringLiteral("doubled")}));
    const Bytes image = randomBytes(28312, 16);
    for (std::size_t at = 0; at < image.size(); at += 8192) {
        const Bytes part(image.begin() + at, image.begin() + std::min(image.size(), at + 8192));
        QVERIFY(m_emu->command(QStringLiteral("poke 5 %1 %2").arg(at).arg(hexText(part).remove(' '))));
    }
    QVERIFY(openLinkOnJack(*m_link, findPortPair("TRP16")));
    const int before = m_emu->log().size();

    Bytes got(image.size(), 0xEE);
    QVERIFY(m_link->flash_read(FLASH_USER, 0, got.data(), static_cast<unsigned int>(got.size()), nullptr));
    QVERIFY(got == image);
    for (int poll = 0; poll < 5; ++poll) {
        Bytes global(12, 0xEE), preset(5, 0xEE);
        QVERIFY(m_link->flash_read(FLASH_GLOBAL, 0, global.data(), 12, nullptr));
        QVERIFY(m_link->flash_read(FLASH_USER, 0, preset.data(), 5, nullptr));
        QCOMPARE(hexText(preset), hexText(Bytes(image.begin(), image.begin() + 5)));
    }
    const Bytes data = randomBytes(2500, 17);
    QVERIFY(m_link->flash_write(FLASH_USER, 1000, data.data(), 2500, nullptr));
    QVERIFY(m_link->flash_save_0(FLASH_USER, 0));
    QStringList dump;
    QVERIFY(m_emu->command(QStringLiteral("dump 5 1000 2500"), &dump));
    QCOMPARE(dump, QStringList{hexText(data)});
    // 29 chunks, 5 polls of two reads, 3 write chunks, the save. The wire repeats
    // replies: the write's range is read back (1,009 + 1,009 + 482 bytes) before it counts.
    QCOMPARE(m_emu->log().size() - before, 29 + 10 + 3 + 3 + 1);
    const auto log = parseLog(m_emu->log()).mid(before + 29 + 10 + 3, 3);
    const unsigned addresses[] = {1000, 2009, 3018};
    const unsigned lengths[] = {1009, 1009, 482};
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(log[i].command, 0x23);
        QCOMPARE(log[i].address, addresses[i]);
        QCOMPARE(log[i].length, lengths[i]);
    }

    // Until the note has come, then until whatever the device sent before has come too.
    QVERIFY(m_emu->command(QStringLiteral("send 90 3C 64")));
    Bytes monitor;
    const auto drain = [&] {
        unsigned char buf[CUSBConnect::kMidiDataSize];
        unsigned int len = 0;
        while (m_link->getMidiData(buf, len))
            monitor.insert(monitor.end(), buf, buf + len);
        return !monitor.empty();
    };
    QTRY_VERIFY_WITH_TIMEOUT(drain(), 10000);
    QVERIFY(m_emu->command(QStringLiteral("sync")));
    drain();
    QCOMPARE(hexText(monitor), QStringLiteral("90 3C 64"));
    QVERIFY(m_link->port().transport().dropped_replies() > 0);
    QVERIFY(m_boxes.isEmpty());
}

// A read reply that comes after its read gave up: that read fails without a box, and the
// reads after it get their own replies while the late one arrives and is dropped. The
// emulator holds the reply until the read has given up, however long a loaded machine
// makes the link's wait.
void TestLinkJack::lateReply()
{
    QVERIFY(startDevice(QStringLiteral("KEO25Mini_12"), {QStringLiteral("--late-ms"), QStringLiteral("600000")}));
    const Bytes image = randomBytes(93, 25);
    QVERIFY(m_emu->command(QStringLiteral("poke 5 0 %1").arg(hexText(image).remove(' '))));
    QVERIFY(m_emu->command(QStringLiteral("fault late 23 1")));

    Bytes global(16, 0xEE);
    QVERIFY(!m_link->flash_read(FLASH_GLOBAL, 0, global.data(), 16, nullptr));
    QCOMPARE(hexText(global), hexText(Bytes(16, 0xEE)));
    QCOMPARE(m_link->port().transport().dropped_replies(), 0u);
    QVERIFY(m_emu->command(QStringLiteral("release")));

    QElapsedTimer clock;
    clock.start();
    int reads = 0;
    while (m_link->port().transport().dropped_replies() == 0 && clock.elapsed() < 20000) {
        Bytes preset(5, 0xEE);
        QVERIFY(m_link->flash_read(FLASH_USER, 0, preset.data(), 5, nullptr));
        QCOMPARE(hexText(preset), hexText(Bytes(image.begin(), image.begin() + 5)));
        ++reads;
    }
    QCOMPARE(m_link->port().transport().dropped_replies(), 1u);
    QVERIFY(reads > 0);
    QVERIFY(m_boxes.isEmpty());
}

// A read gives up; the device holds its reply and sends it after the same bytes were
// written anew. No later read of those bytes returns what the device held before, and
// once the late replies have come the device is read as usual.
void TestLinkJack::lateReplyNeverAnswersALaterRead()
{
    // 3 s: after the first read has given up (2 s, a little more on a loaded machine),
    // while the next one still waits for a late reply of its own.
    QVERIFY(startDevice(QStringLiteral("KEO25Mini_12"), {QStringLiteral("--late-ms"), QStringLiteral("3000")}));
    QVERIFY(m_emu->command(QStringLiteral("poke 5 0 11 22 33 44")));
    QVERIFY(m_emu->command(QStringLiteral("fault late 23 2")));

    const Bytes before{0x11, 0x22, 0x33, 0x44};
    const Bytes fresh{0xAA, 0xBB, 0xCC, 0xDD};
    Bytes got(4, 0xEE);
    QVERIFY(!m_link->flash_read(FLASH_USER, 0, got.data(), 4, nullptr));
    QVERIFY(m_link->flash_write(FLASH_USER, 0, fresh.data(), 4, nullptr));

    QElapsedTimer clock;
    clock.start();
    int failed = 0;
    bool read = false;
    while (!read && clock.elapsed() < 20000) {
        got.assign(4, 0xEE);
        read = m_link->flash_read(FLASH_USER, 0, got.data(), 4, nullptr);
        QVERIFY2(got != before, "a read returned the bytes of a reply that came late");
        if (!read) {
            ++failed;
            QTest::qWait(20);
        }
    }
    QVERIFY(read);
    QCOMPARE(hexText(got), hexText(fresh));
    QVERIFY(failed > 0);
    QVERIFY(clock.elapsed() < 15000);   // back within a few seconds of the last late reply
    QCOMPARE(m_link->port().transport().dropped_replies(), 2u);
    QVERIFY(m_boxes.isEmpty());
}

// Run at long periods (2,048 frames and up): the copy of a write's last acknowledge comes
// a period after it, later than a round trip after the last chunk. The write waits for it
// and reads its range back; the next write, which the device refuses, fails.
void TestLinkJack::lastAcknowledgeCopyAnswersNoLaterWrite()
{
    QVERIFY(startDevice(QStringLiteral("KEO-37 Pro_1")));
    const Bytes past(4, 0x55);   // past the end of the 151,320-byte preset area
    for (int round = 0; round < 6; ++round) {
        const Bytes data = randomBytes(2500, 40 + round);
        QVERIFY(m_emu->command(QStringLiteral("fault doubled 22 1 2")));   // the third chunk's acknowledge
        const int before = m_emu->log().size();
        QVERIFY(m_link->flash_write(FLASH_USER, 0, data.data(), 2500, nullptr));
        QVERIFY2(!m_link->flash_write(FLASH_USER, 151320, past.data(), 4, nullptr),
                 qPrintable(QStringLiteral("round %1: a refused write was reported as done").arg(round)));

        // The three chunks, the read-back the copy set off, the refused write.
        const auto log = parseLog(m_emu->log()).mid(before);
        QCOMPARE(log.size(), 7);
        const int commands[] = {0x22, 0x22, 0x22, 0x23, 0x23, 0x23, 0x22};
        const unsigned addresses[] = {0, 1024, 2048, 0, 1009, 2018, 151320};
        const unsigned lengths[] = {1024, 1024, 452, 1009, 1009, 482, 4};
        for (int i = 0; i < 7; ++i) {
            QCOMPARE(log[i].command, commands[i]);
            QCOMPARE(log[i].address, addresses[i]);
            QCOMPARE(log[i].length, lengths[i]);
        }
        QStringList dump;
        QVERIFY(m_emu->command(QStringLiteral("dump 5 0 2500"), &dump));
        QCOMPARE(dump, QStringList{hexText(data)});
    }
    QVERIFY(m_boxes.isEmpty());
}

void TestLinkJack::slowAcknowledgeTeachesNoRoundTrip_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<bool>("save");   // else an erase
    QTest::newRow("save") << "fault late 22 1" << true;
    QTest::newRow("erase") << "fault late 21 1" << false;
}

// A save or an erase the device takes its time over is the device's work, not the wire's:
// the writes after it wait for an acknowledge's copy only as long as the wire needs.
void TestLinkJack::slowAcknowledgeTeachesNoRoundTrip()
{
    QFETCH(QString, fault);
    QFETCH(bool, save);
    QVERIFY(startDevice(QStringLiteral("KEO-37 Pro_1"), {QStringLiteral("--late-ms"), QStringLiteral("1500")}));
    const Bytes data = randomBytes(2500, 60);
    QVERIFY(m_link->flash_write(FLASH_USER, 0, data.data(), 2500, nullptr));
    const unsigned int wire = m_link->round_trip_ms();
    QVERIFY(wire > 0);

    QVERIFY(m_emu->command(fault));
    QElapsedTimer clock;
    clock.start();
    QVERIFY(save ? m_link->flash_save_0(FLASH_USER, 0) : m_link->flash_erase(FLASH_USER, 0));
    QVERIFY2(clock.elapsed() >= 1400, qPrintable(QStringLiteral("acknowledged after %1 ms").arg(clock.elapsed())));
    QCOMPARE(m_link->round_trip_ms(), wire);

    for (int i = 0; i < 3; ++i) {
        const unsigned char byte = static_cast<unsigned char>(0x30 + i);
        clock.restart();
        QVERIFY(m_link->flash_write(FLASH_USER, 100 + i, &byte, 1, nullptr));
        QVERIFY2(clock.elapsed() < 300, qPrintable(QStringLiteral("write %1 took %2 ms; the wire's round trip is %3 ms")
                                                       .arg(i).arg(clock.elapsed()).arg(m_link->round_trip_ms())));
    }
    QStringList dump;
    QVERIFY(m_emu->command(QStringLiteral("dump 5 100 3"), &dump));
    QCOMPARE(dump, QStringList{QStringLiteral("30 31 32")});
    QVERIFY(m_boxes.isEmpty());
}

void TestLinkJack::pairsA2jPortsAndSkipsOwnPorts()
{
    EmulatorProcess second;
    QVERIFY(m_emu->start({QStringLiteral("--name"), QStringLiteral("KEO25Mini_12")}));
    // a2j shows every device under one client; two programs need two clients.
    QVERIFY(second.start({QStringLiteral("--name"), QStringLiteral("PavMixer_7"), QStringLiteral("--alsa-client"),
                          QStringLiteral("28"), QStringLiteral("--client"), QStringLiteral("a2j-28")}));
    // With a link open, the editor's own RtMidi ports are in the lists too.
    QVERIFY(openLinkOnJack(*m_link, findPortPair("KEO25Mini")));

    auto lister = createMidiPortLister();
    const auto inputs = lister->inputNames();
    const auto outputs = lister->outputNames();
    auto hasOwn = [](const std::vector<std::string>& names) {
        return std::any_of(names.begin(), names.end(), [](const std::string& n) { return DevicePorts::isEditorPort(n); });
    };
    QVERIFY2(hasOwn(inputs), "the link's output port should show among the inputs");
    QVERIFY2(hasOwn(outputs), "the link's input port should show among the outputs");

    // Every device input that pairs with an output is one device; the own ports never do.
    QStringList devices;
    for (const auto& in : DevicePorts::devicePorts(inputs)) {
        for (const auto& out : DevicePorts::devicePorts(outputs)) {
            if (DevicePorts::isPair(in.name, out.name)) {
                devices << QString::fromStdString(in.name);
                auto probe = std::make_unique<CUSBConnect>();
                QVERIFY(openLinkOnJack(*probe, make_port_pair(in.index, out.index)));
                QVERIFY(QString::fromStdString(in.name).contains(probe->getDeviceName() + " ["));
            }
        }
    }
    QCOMPARE(devices.size(), 2);
    QCOMPARE(devices.filter(QStringLiteral(":KEO25Mini [24] (capture): KEO25Mini MIDI 1")).size(), 1);
    QCOMPARE(devices.filter(QStringLiteral(":PavMixer [28] (capture): PavMixer MIDI 1")).size(), 1);
    QCOMPARE(m_link->getDeviceName(), QStringLiteral("KEO25Mini"));
}

void TestLinkJack::unplugAndPlug()
{
    QVERIFY(startDevice(QStringLiteral("NIVOPAD MINI_2")));
    const std::size_t before = createMidiPortLister()->inputNames().size();

    QVERIFY(m_emu->command(QStringLiteral("unplug")));
    QCOMPARE(findPortPair("NIVOPAD MINI"), -1LL);
    QCOMPARE(createMidiPortLister()->inputNames().size(), before - 1);
    unsigned char global[12];
    QVERIFY(!m_link->flash_read(FLASH_GLOBAL, 0, global, 12, nullptr));   // nobody answers (2 s)

    QVERIFY(m_emu->command(QStringLiteral("plug")));
    QString why;
    QVERIFY2(openLinkOnJack(*m_link, findPortPair("NIVOPAD MINI"), &why), qPrintable(why));
    QVERIFY(m_link->flash_read(FLASH_GLOBAL, 0, global, 12, nullptr));
}

QTEST_MAIN(TestLinkJack)
#include "tst_link_jack.moc"
