// The monitor on a real link: bytes a device sends reach the pane.
#include "InProcessDevice.h"
#include "DeviceMonitor.h"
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

QTEST_MAIN(TestKovaMonitorLink)
#include "tst_kova_monitor_link.moc"
