// The monitor on a real link: bytes a device sends reach the pane.
#include "InProcessDevice.h"
#include "DeviceMonitor.h"
#include "MonitorTraffic.h"
#include "USBConnect.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QtTest>

#include <memory>

class TestKovaMonitorLink : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void showSysExAppendsLines();
    void showSysEx1ReturnsSysExText();
    void emptyPoll();
    void pollsHoldWholeMessages_data();
    void pollsHoldWholeMessages();
    void paneShowsEveryMessage_data();
    void paneShowsEveryMessage();
    void longSysExShownOnceAsCut_data();
    void longSysExShownOnceAsCut();
    void fullQueueDropsMessagesWhole();

private:
    std::unique_ptr<InProcessDevice::Scope> m_scope;
    std::unique_ptr<CUSBConnect> m_link;
};

namespace {

QStringList paneLines(QPlainTextEdit& pane)
{
    QStringList lines;
    for (QTextBlock b = pane.document()->firstBlock(); b.isValid(); b = b.next())
        lines << b.text();
    // A fresh pane starts with one empty block.
    if (!lines.isEmpty() && lines.first().isEmpty())
        lines.removeFirst();
    return lines;
}

} // namespace

void TestKovaMonitorLink::init()
{
    m_scope = std::make_unique<InProcessDevice::Scope>("KEO25Mini_12");
    m_link = std::make_unique<CUSBConnect>();
    QVERIFY(InProcessDevice::connect(*m_link));
}

void TestKovaMonitorLink::cleanup()
{
    if (m_link)
        m_link->close();
    m_link.reset();
    m_scope.reset();
}

void TestKovaMonitorLink::showSysExAppendsLines()
{
    QVERIFY(InProcessDevice::sendFromDevice({0x90, 0x3C, 0x64}));
    QVERIFY(InProcessDevice::sendFromDevice({0x80, 0x3C, 0x00}));
    QVERIFY(InProcessDevice::sendFromDevice({0xF0, 0x7E, 0x7F, 0x06, 0x01, 0xF7}));
    QPlainTextEdit pane;
    KOVA::showSysEx(m_link.get(), &pane);
    QCOMPARE(paneLines(pane),
             QStringList({"Note ON - 90 3C 64 ", "Note OFF - 80 3C 00 ", "SyeEx - F0 7E 7F 06 01 F7 "}));
    QVERIFY(pane.textCursor().atEnd());

    // The bytes were taken: the next poll adds nothing.
    KOVA::showSysEx(m_link.get(), &pane);
    QCOMPARE(paneLines(pane).size(), 3);
}

void TestKovaMonitorLink::showSysEx1ReturnsSysExText()
{
    QVERIFY(InProcessDevice::sendFromDevice({0xB0, 0x07, 0x64}));
    QVERIFY(InProcessDevice::sendFromDevice({0xF0, 0x00, 0x20, 0x01, 0x02, 0x03, 0x04, 0x05, 0xF7}));
    QPlainTextEdit pane;
    QCOMPARE(KOVA::showSysEx1(m_link.get(), &pane), QString("F0 00 20 01 02 03 04 05 F7 "));
    QCOMPARE(paneLines(pane),
             QStringList({"Control/Mode Change - B0 07 64 ", "SyeEx - F0 00 20 01 02 03 04 05 F7 "}));
}

void TestKovaMonitorLink::emptyPoll()
{
    QPlainTextEdit pane;
    QCOMPARE(KOVA::showSysEx1(m_link.get(), &pane), QString());
    KOVA::showSysEx(m_link.get(), &pane);
    QCOMPARE(paneLines(pane), QStringList());
}

namespace {

Messages notes(int count)
{
    Messages m;
    for (int i = 0; i < count; ++i)
        m << QByteArray::fromHex(i % 2 ? "80" : "90") + char(i % 128) + char(0x40);
    return m;
}

void addTrafficRows()
{
    QTest::addColumn<Messages>("messages");
    QTest::addColumn<int>("readEvery");   // a read of the device's memory after so many messages (0: none)
    QTest::newRow("mixed traffic") << mixedTraffic(40) << 0;
    QTest::newRow("backlog of notes") << notes(3000) << 0;
    QTest::newRow("SysEx that fills a poll between notes")
        << Messages{QByteArray::fromHex("903C64"), sysexOf(520, 1), QByteArray::fromHex("803C00"), sysexOf(520, 2)}
        << 0;
    // The reads sort everything into the link's queue: more than a ring's worth waits.
    QTest::newRow("mixed traffic while the link reads") << mixedTraffic(60) << 45;
    QTest::newRow("backlog of notes while the link reads") << notes(25000) << 8000;
}

bool sendAll(const Messages& messages)
{
    for (const QByteArray& m : messages)
        if (!InProcessDevice::sendFromDevice(std::vector<std::uint8_t>(m.begin(), m.end())))
            return false;
    return true;
}

// The messages, with a read of the device's memory after every `readEvery`.
bool sendAll(CUSBConnect& link, const Messages& messages, int readEvery)
{
    for (int i = 0; i < messages.size(); ++i) {
        if (!sendAll({messages[i]}))
            return false;
        unsigned char global[16];
        if (readEvery > 0 && (i + 1) % readEvery == 0 && !link.flash_read(FLASH_GLOBAL, 0, global, 16))
            return false;
    }
    return true;
}

} // namespace

void TestKovaMonitorLink::pollsHoldWholeMessages_data()
{
    addTrafficRows();
}

// Every poll ends where a message ends; together the polls are what the device sent.
void TestKovaMonitorLink::pollsHoldWholeMessages()
{
    QFETCH(Messages, messages);
    QFETCH(int, readEvery);
    QVERIFY(sendAll(*m_link, messages, readEvery));
    QList<int> ends;
    int end = 0;
    for (const QByteArray& m : messages)
        ends << (end += m.size());

    QByteArray got;
    unsigned char buf[CUSBConnect::kMidiDataSize];
    unsigned int len = 0;
    while (m_link->getMidiData(buf, len)) {
        QVERIFY(len > 0 && len <= CUSBConnect::kMidiDataSize);
        got += QByteArray(reinterpret_cast<const char*>(buf), int(len));
        QVERIFY2(ends.contains(got.size()),
                 qPrintable(QStringLiteral("a poll ends inside a message, after %1 bytes").arg(got.size())));
    }
    QCOMPARE(got.toHex(' '), joinedMessages(messages).toHex(' '));
}

void TestKovaMonitorLink::paneShowsEveryMessage_data()
{
    addTrafficRows();
}

// The dialogs' poll: one line per message, none lost or cut, and the SysEx text of the
// polls holds every SysEx whole.
void TestKovaMonitorLink::paneShowsEveryMessage()
{
    QFETCH(Messages, messages);
    QFETCH(int, readEvery);
    QVERIFY(sendAll(*m_link, messages, readEvery));
    QPlainTextEdit pane;
    QString sysex;
    const int polls = joinedMessages(messages).size() / 100 + 2;   // more than it takes
    for (int i = 0; i < polls; ++i)
        sysex += KOVA::showSysEx1(m_link.get(), &pane);
    QCOMPARE(paneLines(pane), expectedLines(messages));
    QCOMPARE(sysex, expectedSysexText(messages));
}

void TestKovaMonitorLink::longSysExShownOnceAsCut_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("parts");   // sent in this many pieces, a poll after each
    QTest::newRow("one byte more than a poll") << 521 << 1;
    QTest::newRow("1500 bytes") << 1500 << 1;
    QTest::newRow("40000 bytes") << 40000 << 1;
    QTest::newRow("1500 bytes in parts") << 1500 << 3;
    QTest::newRow("longer than the ring, in parts") << 60000 << 3;
}

// A SysEx no poll can hold shows once, its first bytes marked as cut, between the
// messages around it; the rest of it never shows.
void TestKovaMonitorLink::longSysExShownOnceAsCut()
{
    QFETCH(int, size);
    QFETCH(int, parts);
    const QByteArray sysex = sysexOf(size, 7);
    const Messages messages{QByteArray::fromHex("903C64"), sysex, QByteArray::fromHex("803C00")};
    QPlainTextEdit pane;
    QString text;
    QVERIFY(sendAll({messages[0]}));
    const int part = (size + parts - 1) / parts;
    for (int at = 0; at < size; at += part) {
        QVERIFY(sendAll({sysex.mid(at, part)}));
        text += KOVA::showSysEx1(m_link.get(), &pane);
    }
    QVERIFY(sendAll({messages[2]}));
    for (int i = 0; i < 4; ++i)
        text += KOVA::showSysEx1(m_link.get(), &pane);

    const QStringList lines = paneLines(pane);
    QCOMPARE(lines, expectedLines(messages));
    QVERIFY2(lines[1].endsWith(QLatin1String(" ...")), qPrintable(lines[1]));
    QCOMPARE(text, expectedSysexText(messages));
}

// The link's reads keep what the device sends for the monitor until the queue is full;
// a message that does not fit is dropped whole, and a shorter one after it still fits.
void TestKovaMonitorLink::fullQueueDropsMessagesWhole()
{
    const int sysex = 51000;   // a ring holds 51,199 bytes; two fill most of the queue
    Messages kept{sysexOf(sysex, 1), sysexOf(sysex, 2)};
    const int free = int(CMIDITranfer::kDeviceTrafficSize) - 1 - 2 * sysex;
    for (int i = 0; i < (free - 3) / 3; ++i)
        kept << QByteArray::fromHex("903C64");
    while (joinedMessages(kept).size() < int(CMIDITranfer::kDeviceTrafficSize) - 1 - 2)
        kept << QByteArray::fromHex("F8");
    // Room for two bytes: the note goes with its data bytes, the program change fits.
    const QByteArray note = QByteArray::fromHex("903E64");
    const QByteArray program = QByteArray::fromHex("C505");
    unsigned char global[16];
    for (const QByteArray& m : kept) {
        QVERIFY(sendAll({m}));
        if (m.size() == sysex)
            QVERIFY(m_link->flash_read(FLASH_GLOBAL, 0, global, 16));
    }
    QVERIFY(sendAll({note, program}));
    QVERIFY(m_link->flash_read(FLASH_GLOBAL, 0, global, 16));
    QCOMPARE(m_link->port().transport().overruns(), 1u);

    QPlainTextEdit pane;
    const Messages shown = kept + Messages{program};
    for (int i = 0; i < joinedMessages(shown).size() / 100; ++i)
        KOVA::showSysEx(m_link.get(), &pane);
    QCOMPARE(paneLines(pane), expectedLines(shown));
}

QTEST_MAIN(TestKovaMonitorLink)
#include "tst_kova_monitor_link.moc"
