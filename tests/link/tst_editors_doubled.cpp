// Every family's editor against an emulated device that sends each reply twice, the copy
// arriving as the next request goes out (as a busy JACK graph does): the editor loads,
// polls and writes with no box, an edit reaches the device, and the monitor shows the
// device's own notes but none of the copies.
#include "BaseProductView.h"
#include "DevicePoll.h"
#include "DeviceWrites.h"
#include "EditorEdits.h"
#include "InProcessDevice.h"
#include "ModelDialogTable.h"
#include "USBConnect.h"

#include "../app/AppTestSupport.h"
#include "../app/DoubledReplies.h"

#include <QtTest>

#include <memory>


class TestEditorsDoubled : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { InProcessDevice::uninstall(); }
    void loadsAndEdits_data();
    void loadsAndEdits();
};

void TestEditorsDoubled::loadsAndEdits_data()
{
    addDoubledRows();
}

void TestEditorsDoubled::loadsAndEdits()
{
    QFETCH(QString, nameReply);
    QFETCH(QString, model);
    BoxLog log;
    InProcessDevice::Scope scope(nameReply.toStdString());
    DeviceEmulator& device = scope.device();
    device.setFault(DeviceEmulator::Fault::Doubled);
    CUSBConnect link;
    QVERIFY(InProcessDevice::connect(link));

    std::unique_ptr<BaseProductView> dialog(createModelDialog(&link, model));
    QVERIFY(dialog);
    dialog->show();
    QTRY_VERIFY(dialog->isLoaded());
    for (int poll = 0; poll < 3; ++poll) {
        DevicePoll::tick(dialog.get());
        QCoreApplication::processEvents();
    }
    QVERIFY(dialog->isLoaded());

    std::size_t mark = device.requestCount();
    QList<Write> writes;
    const auto wrote = [&] {
        writes = writesOf(device.requestsSince(mark));
        mark = device.requestCount();
        return !writes.isEmpty();
    };
    QVERIFY2(editOneField(dialog.get(), wrote), "no editor wrote to the device");
    for (const Write& w : writes) {
        const std::vector<std::uint8_t> memory = device.memory(w.area);
        QVERIFY(w.address + std::size_t(w.bytes.size()) <= memory.size());
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(memory.data()) + w.address, w.bytes.size()), w.bytes);
    }

    // The last copy and a note: the monitor shows the note only.
    InProcessDevice::deliverDelayed();
    QVERIFY(InProcessDevice::sendFromDevice({0x90, 0x3C, 0x64}));
    verifyMonitorShowsNoteOnly(dialog.get(), link);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(log.summary(), QStringList());
    dialog->reject();
}

QTEST_MAIN(TestEditorsDoubled)
#include "tst_editors_doubled.moc"
