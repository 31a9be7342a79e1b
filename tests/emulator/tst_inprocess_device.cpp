// The in-process device behind the real link: what the dialog tests stand on.
#include "AlertDialogs.h"
#include "InProcessDevice.h"
#include "MidiBackend.h"
#include "USBConnect.h"

#include <QtTest>

#include <memory>

using Bytes = std::vector<std::uint8_t>;

namespace {

// Command, address and length of one logged request, so a whole sequence of requests compares in a
// single QCOMPARE.
struct Sent {
    int command;
    quint32 address;
    quint32 length;
    bool operator==(const Sent& o) const { return command == o.command && address == o.address && length == o.length; }
};

// Projects the emulator's log onto those three fields, dropping wire bytes and data.
QList<Sent> sent(const std::vector<DeviceEmulator::Request>& requests)
{
    QList<Sent> out;
    for (const auto& r : requests)
        out.append({r.command, r.address, r.length});
    return out;
}

// QTest prints Sent values on a failed QCOMPARE through this overload and frees the result with
// delete[], hence qstrdup. The command shows as two hex digits, e.g. '22 at 100, 1024 bytes'.
char* toString(const Sent& s)
{
    return qstrdup(qPrintable(QString("%1 at %2, %3 bytes").arg(s.command, 2, 16, QLatin1Char('0')).arg(s.address).arg(s.length)));
}

// Fills the buffer with i*13 + seed + (i >> 8), cut to a byte. The i >> 8 term shifts each
// 256-byte block: i = 0 gives seed and i = 256 gives seed + 1, so chunks at different offsets
// differ.
Bytes patterned(std::size_t size, int seed)
{
    Bytes b(size);
    for (std::size_t i = 0; i < size; ++i)
        b[i] = std::uint8_t(i * 13 + seed + (i >> 8));
    return b;
}

} // namespace

class TestInProcessDevice : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void openAsksTheName();
    void readWriteSaveReachTheDevice();
    void deviceMessagesReachTheMonitor();
    void portListsFollowPlugging();
    void silentPortsAndSeveralDevices();
    void faultsShowTheLinksMessages();
    void doubledRepliesAreReadOnce();
    void refusalUnderDoubledAcknowledges_data();
    void refusalUnderDoubledAcknowledges();
    void cleanWireWriteSendsOnlyItsChunks_data();
    void cleanWireWriteSendsOnlyItsChunks();
    void repeatingWireReadsTheWriteBack_data();
    void repeatingWireReadsTheWriteBack();
    void lateReplyFailsItsReadOnly();
    void lateReplyComingTwiceNeverAnswersALaterRead();
    void uninstallGivesBackTheFactories();

private:
    // Texts of the alert boxes raised during the current test; most tests expect none.
    QStringList m_boxes;
};

void TestInProcessDevice::init()
{
    m_boxes.clear();
    // Records the text of each box passed to the handler, so assertions can check which messages
    // the link raised.
    KOVA::setBoxHandler([this](const KOVA::BoxRecord& box, QList<QColor>&) {
        m_boxes << box.text;
        return true;
    });
}

void TestInProcessDevice::cleanup()
{
    // Removes the handler and every installed device, so the next test starts with no ports.
    KOVA::setBoxHandler(nullptr);
    InProcessDevice::uninstall();
}

void TestInProcessDevice::openAsksTheName()
{
    // The name without its _12 suffix becomes the port name; the suffix comes back as the version
    // below.
    InProcessDevice::Scope scope("KEO25Mini_12");
    QCOMPARE(InProcessDevice::inputNames(), std::vector<std::string>{"KEO25Mini"});
    // The only device sits at port pair 0.
    QCOMPARE(InProcessDevice::portPair(), 0LL);

    auto link = std::make_unique<CUSBConnect>();
    QVERIFY(InProcessDevice::connect(*link));
    QCOMPARE(link->getDeviceName(), QStringLiteral("KEO25Mini"));
    QCOMPARE(link->getVersion(), 12);
    const auto requests = scope.device().requests();
    QCOMPARE(requests.size(), std::size_t(1));
    // Opening sends exactly the name query, the same packed bytes as the 'name query' packing row.
    QCOMPARE(requests[0].wire, (Bytes{0xF0, 0x00, 0x32, 0x45, 0x00, 0x00, 0x00, 0x40, 0x7F, 0xF7}));
    QVERIFY(m_boxes.isEmpty());
}

void TestInProcessDevice::readWriteSaveReachTheDevice()
{
    InProcessDevice::Scope scope("Pav-Pad_3");
    DeviceEmulator& device = scope.device();
    Bytes image(28312);
    for (std::size_t i = 0; i < image.size(); ++i)
        image[i] = static_cast<std::uint8_t>(i * 7 + 1);
    QVERIFY(device.setMemory(5, 0, image));

    auto link = std::make_unique<CUSBConnect>();
    QVERIFY(InProcessDevice::connect(*link));
    // Clears the name query from the log, so the count below covers only the read.
    device.clearRequests();

    Bytes got(image.size());
    // The link splits the 28,312-byte read into 1,009-byte requests; 28 full ones cover 28,252
    // bytes and a 29th reads the last 60.
    QVERIFY(link->flash_read(FLASH_USER, 0, got.data(), static_cast<unsigned int>(got.size()), nullptr));
    QVERIFY(got == image);
    QCOMPARE(device.requestCount(), std::size_t(29));   // 28 x 1,009 + 60

    const Bytes patch{0x11, 0x22, 0x33};
    QVERIFY(link->flash_write(FLASH_USER, 100, patch.data(), 3, nullptr));
    QVERIFY(link->flash_save_0(FLASH_USER, 0));
    const Bytes mem = device.memory(5);
    // Bytes 100 to 102 changed, while 99 and 103 show that the write stayed within its range.
    QCOMPARE(Bytes(mem.begin() + 99, mem.begin() + 104), (Bytes{image[99], 0x11, 0x22, 0x33, image[103]}));
    QCOMPARE(device.saveCount(5), 1);

    // A write past the end of the area is refused by the device.
    QVERIFY(!link->flash_write(FLASH_USER, 28311, patch.data(), 3, nullptr));
    // A refusal fails the call without raising a box.
    QVERIFY(m_boxes.isEmpty());
}

void TestInProcessDevice::deviceMessagesReachTheMonitor()
{
    InProcessDevice::Scope scope("KEO25_1");
    auto link = std::make_unique<CUSBConnect>();
    QVERIFY(InProcessDevice::connect(*link));
    // Messages the device sends outside any request end up in the link's monitor buffer.
    QVERIFY(InProcessDevice::sendFromDevice({0x90, 0x3C, 0x64}));
    QVERIFY(InProcessDevice::sendFromDevice({0xB0, 0x07, 0x7F}));
    unsigned char buf[CUSBConnect::kMidiDataSize];
    unsigned int len = 0;
    QVERIFY(link->getMidiData(buf, len));
    // Both messages arrive concatenated in one buffer.
    QCOMPARE(Bytes(buf, buf + len), (Bytes{0x90, 0x3C, 0x64, 0xB0, 0x07, 0x7F}));

    link->close();
    // After close nothing receives, so sending from the device fails.
    QVERIFY(!InProcessDevice::sendFromDevice({0x90, 0x3C, 0x64}));
}

void TestInProcessDevice::portListsFollowPlugging()
{
    // install starts the device list, and add appends a second device with its own port pair.
    InProcessDevice::install("KEO25_1");
    InProcessDevice::add("PavMixer_2");
    auto lister = createMidiPortLister();
    QCOMPARE(lister->inputNames(), (std::vector<std::string>{"KEO25", "PavMixer"}));
    // The second device gets input 1 and output 1.
    QCOMPARE(InProcessDevice::portPair(1), static_cast<long long>(make_port_pair(1, 1)));

    auto link = std::make_unique<CUSBConnect>();
    QVERIFY(InProcessDevice::connect(*link, 1));
    QCOMPARE(link->getDeviceName(), QStringLiteral("PavMixer"));

    InProcessDevice::unplug(0);
    QCOMPARE(lister->outputNames(), std::vector<std::string>{"PavMixer"});
    // Unplugging shifts the list: device 0 has no port pair, and device 1 now sits at pair 0.
    QCOMPARE(InProcessDevice::portPair(0), -1LL);
    QCOMPARE(InProcessDevice::portPair(1), 0LL);
    // The open link still talks to the mixer.
    unsigned char preset = 0xEE;
    QVERIFY(link->flash_read(FLASH_GLOBAL, 0, &preset, 1, nullptr));
    // The mixer's 1-byte global area starts zeroed.
    QCOMPARE(preset, static_cast<unsigned char>(0));

    InProcessDevice::unplug(1);
    QVERIFY(lister->inputNames().empty());
    const unsigned char data = 1;
    // With both devices unplugged the write fails without reaching the mixer, whose log holds only
    // the name query and the read.
    QVERIFY(!link->flash_write(FLASH_GLOBAL, 0, &data, 1, nullptr));
    QCOMPARE(InProcessDevice::device(1).requestCount(), std::size_t(2));   // name, read

    InProcessDevice::plug(0);
    QVERIFY(!link->open(make_port_pair(1, 1), true));   // only one port pair now
    QVERIFY(InProcessDevice::connect(*link, 0));
    QCOMPARE(link->getDeviceName(), QStringLiteral("KEO25"));
}

void TestInProcessDevice::silentPortsAndSeveralDevices()
{
    InProcessDevice::install("KEO-37 Pro_2");
    // A silent port answers nothing, and an empty input name adds an output only.
    InProcessDevice::addSilentPort("Midi Through Port-0", "Midi Through Port-0");
    InProcessDevice::addSilentPort("", "Synth output only");
    // The device's ports take the given names, so the lists show these names instead of the model
    // name.
    InProcessDevice::add("TRX8_1", "a2j:TRX8 [28] (capture): TRX8 MIDI 1", "a2j:TRX8 [28] (playback): TRX8 MIDI 1");
    QCOMPARE(InProcessDevice::inputNames(),
             (std::vector<std::string>{"KEO-37 Pro", "Midi Through Port-0", "a2j:TRX8 [28] (capture): TRX8 MIDI 1"}));
    // The outputs are KEO-37 Pro, Midi Through Port-0, Synth output only, and the device; that is
    // why the device's pair is input 2, output 3.
    QCOMPARE(InProcessDevice::outputNames().size(), std::size_t(4));
    QCOMPARE(InProcessDevice::portPair(1), static_cast<long long>(make_port_pair(2, 3)));

    auto link = std::make_unique<CUSBConnect>();
    // Nothing answers on the silent pair: the name query times out (1 s).
    QVERIFY(!link->open(make_port_pair(1, 1), true));
    QVERIFY(InProcessDevice::connect(*link, 1));
    // The name comes from the name query's reply, not from the port name.
    QCOMPARE(link->getDeviceName(), QStringLiteral("TRX8"));
    // Device 0 was never asked; the silent pair and the second device took every request.
    QCOMPARE(InProcessDevice::device(0).requestCount(), std::size_t(0));
}

void TestInProcessDevice::faultsShowTheLinksMessages()
{
    InProcessDevice::Scope scope("KEO25II_1");
    auto link = std::make_unique<CUSBConnect>();
    QVERIFY(InProcessDevice::connect(*link));
    // 0xAA marks the bytes that the read never wrote.
    Bytes buf(2000, 0xAA);

    // The first 0x23 reply passes and the second gets a bad checksum, so the first 1,009-byte
    // chunk lands and the second does not.
    scope.device().setFault(DeviceEmulator::Fault::BadChecksum, 0x23, 1, 1);
    QVERIFY(!link->flash_read(FLASH_USER, 0, buf.data(), 2000, nullptr));
    // The checksum failure raises exactly one box, with this text.
    QCOMPARE(m_boxes, QStringList{QStringLiteral("Checksum error,calc=24, got=25")});
    // buf[0] comes from the good first chunk, whose memory is zero; buf[1009] is the first byte of
    // the failed chunk and keeps 0xAA.
    QCOMPARE(buf[0], std::uint8_t(0));
    QCOMPARE(buf[1009], std::uint8_t(0xAA));

    // Channel messages before a reply are skipped.
    m_boxes.clear();
    // Set without a command or count, the fault applies to every reply.
    scope.device().setFault(DeviceEmulator::Fault::ChannelFirst);
    QVERIFY(link->flash_read(FLASH_USER, 0, buf.data(), 2000, nullptr));
    QVERIFY(link->flash_save_0(FLASH_USER, 0));
    QVERIFY(m_boxes.isEmpty());
}

// Every reply twice, the copy arriving as the next request goes out: each read gets its
// own data, writes reach the device, and no copy reaches the monitor.
void TestInProcessDevice::doubledRepliesAreReadOnce()
{
    InProcessDevice::Scope scope("TRP16_1");
    Bytes image(28312);
    for (std::size_t i = 0; i < image.size(); ++i)
        image[i] = std::uint8_t(i * 7 + (i >> 8));
    scope.device().setMemory(5, 0, image);
    scope.device().setFault(DeviceEmulator::Fault::Doubled);
    auto link = std::make_unique<CUSBConnect>();
    QVERIFY(InProcessDevice::connect(*link));

    Bytes buf(image.size(), 0xEE);
    QVERIFY(link->flash_read(FLASH_USER, 0, buf.data(), unsigned(buf.size()), nullptr));
    QVERIFY(buf == image);
    // Areas and sizes alternate, so a stale copy of the previous reply would hand the wrong bytes
    // to the next read.
    for (int poll = 0; poll < 3; ++poll) {
        Bytes global(12, 0xEE), preset(5, 0xEE);
        QVERIFY(link->flash_read(FLASH_GLOBAL, 0, global.data(), 12, nullptr));
        QVERIFY(link->flash_read(FLASH_USER, 0, preset.data(), 5, nullptr));
        QVERIFY(preset == Bytes(image.begin(), image.begin() + 5));
    }
    // 2,500 bytes take three write chunks, and each chunk's acknowledge arrives twice.
    const Bytes data(2500, 0x5A);
    QVERIFY(link->flash_write(FLASH_USER, 100, data.data(), 2500, nullptr));
    QVERIFY(link->flash_save_0(FLASH_USER, 0));
    const Bytes memory = scope.device().memory(5);
    QCOMPARE(Bytes(memory.begin() + 100, memory.begin() + 2600), data);
    QCOMPARE(scope.device().saveCount(5), 1);

    // deliverDelayed returns true while a copy is still pending. Here it sends the final copy
    // ahead of the note, so the monitor must drop it.
    QVERIFY(InProcessDevice::deliverDelayed());   // the last copy
    QVERIFY(InProcessDevice::sendFromDevice({0x90, 0x3C, 0x64}));
    unsigned char monitor[CUSBConnect::kMidiDataSize];
    unsigned int len = 0;
    QVERIFY(link->getMidiData(monitor, len));
    QCOMPARE(Bytes(monitor, monitor + len), (Bytes{0x90, 0x3C, 0x64}));
    // The transport dropped the copies rather than handing them to a read or to the monitor.
    QVERIFY(link->port().transport().dropped_replies() > 0);
    QVERIFY(m_boxes.isEmpty());
}

void TestInProcessDevice::refusalUnderDoubledAcknowledges_data()
{
    QTest::addColumn<QString>("operation");
    QTest::newRow("a save straight after a write") << "write, save";
    QTest::newRow("a write straight after a write") << "write, write";
    QTest::newRow("the last chunk of a long write") << "long write";
    QTest::newRow("a chunk in the middle of a long write") << "long write, middle";
}

// Every acknowledge comes twice, the copy a moment later. The copy of an earlier success
// never answers a request the device refused.
void TestInProcessDevice::refusalUnderDoubledAcknowledges()
{
    QFETCH(QString, operation);
    InProcessDevice::Scope scope("KEO25Mini_12");
    auto link = std::make_unique<CUSBConnect>();
    QVERIFY(InProcessDevice::connect(*link));
    // 93 bytes for this model.
    const std::size_t area = scope.device().areaSize(5);
    const Bytes data(2500, 0x5A);

    // Only the write command's replies are doubled; the name query and reads are answered once.
    scope.device().setFault(DeviceEmulator::Fault::Doubled, 0x22);
    if (operation == "write, save") {
        QVERIFY(link->flash_write(FLASH_USER, 0, data.data(), 10, nullptr));
        // The device refuses the save (and sends that refusal twice too).
        scope.device().setFault(DeviceEmulator::Fault::NackCode, 0x22, 1);
        QVERIFY(!link->flash_save_0(FLASH_USER, 0));
    } else if (operation == "write, write") {
        QVERIFY(link->flash_write(FLASH_USER, 0, data.data(), 10, nullptr));
        // area - 5 + 10 runs 5 bytes past the end, so the device refuses this write right after a
        // success whose copy is still due.
        QVERIFY(!link->flash_write(FLASH_USER, unsigned(area) - 5, data.data(), 10, nullptr));   // past the end
    } else {
        // Three chunks; the area ends inside the last, or inside the second.
        const unsigned int cut = operation == "long write" ? 2100 : 1500;
        scope.device().setAreaSize(5, cut);
        QVERIFY(!link->flash_write(FLASH_USER, 0, data.data(), 2500, nullptr));
    }
    // Refusals fail quietly, with no box in any row.
    QVERIFY(m_boxes.isEmpty());
    // The link serves the device as before.
    scope.device().setFault(DeviceEmulator::Fault::None);
    Bytes back(10, 0xEE);
    // In every row, the first chunk or the earlier short write put these 10 bytes at address 0, so
    // the read must return them.
    QVERIFY(link->flash_read(FLASH_USER, 0, back.data(), 10, nullptr));
    QCOMPARE(back, Bytes(data.begin(), data.begin() + 10));
}

void TestInProcessDevice::cleanWireWriteSendsOnlyItsChunks_data()
{
    QTest::addColumn<int>("checksumFault");
    QTest::newRow("device answers the checksum command") << int(DeviceEmulator::Fault::None);
    QTest::newRow("device refuses the checksum command") << int(DeviceEmulator::Fault::NackCode);
    QTest::newRow("device ignores the checksum command") << int(DeviceEmulator::Fault::NoReply);
}

// Every reply once: a write of several chunks is its chunks and nothing else, whatever
// the device makes of commands the editor never sends.
void TestInProcessDevice::cleanWireWriteSendsOnlyItsChunks()
{
    QFETCH(int, checksumFault);
    InProcessDevice::Scope scope("TRP16_1");
    // The fault targets 0x24, the checksum command; the expected log shows that the link never
    // sends it.
    scope.device().setFault(DeviceEmulator::Fault(checksumFault), 0x24);
    auto link = std::make_unique<CUSBConnect>();
    QVERIFY(InProcessDevice::connect(*link));
    const std::size_t first = scope.device().requestCount();

    const Bytes data = patterned(2500, 3);
    QElapsedTimer clock;
    clock.start();
    QVERIFY(link->flash_write(FLASH_USER, 100, data.data(), 2500, nullptr));
    QVERIFY(link->flash_save_0(FLASH_USER, 0));
    // Under two seconds, so no step waited out a timeout.
    QVERIFY(clock.elapsed() < 2000);
    // Chunks hold at most 1,024 bytes from address 100: 100 + 1024 = 1124, 1124 + 1024 = 2148, and
    // 2600 - 2148 = 452. The save follows as a write of length 0 at address 0.
    QCOMPARE(sent(scope.device().requestsSince(first)),
             (QList<Sent>{{0x22, 100, 1024}, {0x22, 1124, 1024}, {0x22, 2148, 452}, {0x22, 0, 0}}));
    const Bytes memory = scope.device().memory(5);
    QCOMPARE(Bytes(memory.begin() + 100, memory.begin() + 2600), data);
    QVERIFY(m_boxes.isEmpty());
}

void TestInProcessDevice::repeatingWireReadsTheWriteBack_data()
{
    QTest::addColumn<bool>("keepsSecondChunk");
    QTest::newRow("the device holds every chunk") << true;
    QTest::newRow("the device acknowledges a chunk it does not keep") << false;
}

// Every reply twice, at once: the acknowledges no request waited for show that the wire
// repeats replies, so a write of several chunks is read back, and counts only when the
// device holds what was sent. A write of one chunk is not read back.
void TestInProcessDevice::repeatingWireReadsTheWriteBack()
{
    QFETCH(bool, keepsSecondChunk);
    InProcessDevice::Scope scope("TRP16_1");
    DeviceEmulator& device = scope.device();
    const Bytes before = patterned(4000, 9);
    device.setMemory(5, 0, before);
    auto link = std::make_unique<CUSBConnect>();
    QVERIFY(InProcessDevice::connect(*link));
    int writes = 0;
    InProcessDevice::setReplyFilter([&](const Bytes& request, std::vector<Bytes> replies) {
        const Bytes packet = unpackSysex(request.data(), request.size());
        // packet.size() > 14 picks writes that carry data. On the second such write, when
        // keepsSecondChunk is false, the bytes it targeted are put back, so the device
        // acknowledges a chunk it does not hold.
        if (packet.size() > 14 && packet[2] == 0x22 && ++writes == 2 && !keepsSecondChunk) {
            // The address bytes sit at 7, 8 and 9 of the unpacked packet, after the 6-byte header
            // and the type; the fourth address byte is not used here.
            const std::uint32_t address = packet[7] | packet[8] << 8 | packet[9] << 16;
            device.setMemory(5, address, Bytes(before.begin() + address, before.begin() + address + 1024));
        }
        // Every reply is sent twice, back to back.
        std::vector<Bytes> twice;
        for (const Bytes& r : replies) {
            twice.push_back(r);
            twice.push_back(r);
        }
        return twice;
    });
    const std::size_t first = device.requestCount();

    const Bytes data = patterned(2500, 4);
    QCOMPARE(link->flash_write(FLASH_USER, 100, data.data(), 2500, nullptr), keepsSecondChunk);
    // The read-back ends at the first chunk that differs.
    QList<Sent> expected{{0x22, 100, 1024}, {0x22, 1124, 1024}, {0x22, 2148, 452}, {0x23, 100, 1009}, {0x23, 1109, 1009}};
    if (keepsSecondChunk)
        expected.append({0x23, 2118, 482});
    QCOMPARE(sent(device.requestsSince(first)), expected);
    const std::size_t single = device.requestCount();
    // A single 1,024-byte chunk: its write is the only request, with no read-back.
    QVERIFY(link->flash_write(FLASH_USER, 3000, data.data(), 1024, nullptr));
    QCOMPARE(sent(device.requestsSince(single)), (QList<Sent>{{0x22, 3000, 1024}}));
    QVERIFY(m_boxes.isEmpty());
}

// One read reply comes after the read gave up: that read fails, without a box, and the
// next read takes its own reply, not the late one that arrives with it.
void TestInProcessDevice::lateReplyFailsItsReadOnly()
{
    InProcessDevice::Scope scope("KEO25Mini_12");
    Bytes image(93);
    for (std::size_t i = 0; i < image.size(); ++i)
        image[i] = std::uint8_t(0x80 + i);
    scope.device().setMemory(5, 0, image);
    InProcessDevice::setWaitHook([](unsigned int) {});   // the read's clock runs without sleeping
    auto link = std::make_unique<CUSBConnect>();
    QVERIFY(InProcessDevice::connect(*link));

    scope.device().setFault(DeviceEmulator::Fault::Late, 0x23, 1);
    Bytes global(16, 0xEE);
    // The first 0x23 reply comes late, so the global read fails and leaves its buffer untouched.
    QVERIFY(!link->flash_read(FLASH_GLOBAL, 0, global.data(), 16, nullptr));
    QCOMPARE(global, Bytes(16, 0xEE));
    Bytes preset(5, 0xEE);
    QVERIFY(link->flash_read(FLASH_USER, 0, preset.data(), 5, nullptr));
    QCOMPARE(preset, Bytes(image.begin(), image.begin() + 5));
    // The late reply, which arrived together with the next read's reply, was discarded, not used.
    QCOMPARE(link->port().transport().dropped_replies(), 1u);
    QVERIFY(m_boxes.isEmpty());
}

// A read gives up; its reply comes later, twice, the copy a period after it: at the next
// step a read or wait counts, or with the next request, whichever comes first. Neither
// answers the next read of the same bytes, which gets what the device holds now.
void TestInProcessDevice::lateReplyComingTwiceNeverAnswersALaterRead()
{
    InProcessDevice::Scope scope("KEO25Mini_12");
    DeviceEmulator& device = scope.device();
    device.setMemory(5, 0, {0x11, 0x22, 0x33, 0x44});
    Bytes late;
    bool copyDue = false;
    // If a copy is due, the wait hook sends it at the next step where the link waits, unless the
    // request path has already done so.
    InProcessDevice::setWaitHook([&](unsigned int) {
        if (copyDue) {
            copyDue = false;
            InProcessDevice::sendFromDevice(late);
        }
    });
    auto link = std::make_unique<CUSBConnect>();
    QVERIFY(InProcessDevice::connect(*link));
    InProcessDevice::setReplyFilter([&](const Bytes&, std::vector<Bytes> replies) {
        // The first reply after the filter is installed, the read's, is kept in late and not sent.
        if (late.empty() && !replies.empty()) {
            late = replies.front();   // held back
            return std::vector<Bytes>();
        }
        if (copyDue) {
            copyDue = false;
            // Otherwise a due copy goes out ahead of the next request's own reply.
            replies.insert(replies.begin(), late);
        }
        return replies;
    });

    Bytes got(4, 0xEE);
    QVERIFY(!link->flash_read(FLASH_USER, 0, got.data(), 4, nullptr));
    QVERIFY(!late.empty());
    // Memory changes before the late reply arrives, so a stale answer would show 11 22 33 44.
    device.setMemory(5, 0, {0xAA, 0xBB, 0xCC, 0xDD});
    // The first late copy is sent now, and the second is marked due for whichever path comes
    // first.
    QVERIFY(InProcessDevice::sendFromDevice(late));
    copyDue = true;

    got.assign(4, 0xEE);
    QVERIFY(link->flash_read(FLASH_USER, 0, got.data(), 4, nullptr));
    QCOMPARE(got, (Bytes{0xAA, 0xBB, 0xCC, 0xDD}));
    // The copy went out during the second read, by one path or the other.
    QVERIFY(!copyDue);
    // Both copies of the late reply were dropped.
    QCOMPARE(link->port().transport().dropped_replies(), 2u);
    QVERIFY(m_boxes.isEmpty());
}

void TestInProcessDevice::uninstallGivesBackTheFactories()
{
    InProcessDevice::install("KEO25_1");
    auto link = std::make_unique<CUSBConnect>();
    QVERIFY(InProcessDevice::connect(*link));
    // Uninstalls while a link is still open.
    InProcessDevice::uninstall();
    // The open link lost its device; sending fails instead of reaching a dead one.
    const unsigned char data = 1;
    QVERIFY(!link->flash_write(FLASH_GLOBAL, 0, &data, 1, nullptr));
    // No devices remain, and the port lists are empty.
    QCOMPARE(InProcessDevice::deviceCount(), std::size_t(0));
    QVERIFY(InProcessDevice::inputNames().empty());
}

QTEST_MAIN(TestInProcessDevice)
#include "tst_inprocess_device.moc"
