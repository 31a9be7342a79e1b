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

#include <QPlainTextEdit>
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
    QTest::addColumn<QString>("nameReply");
    QTest::addColumn<QString>("model");
    QTest::newRow("Keo25Dlg") << "KEO25_3" << "KEO25";
    QTest::newRow("Keo25MiniDlg") << "KEO25Mini_12" << "KEO25Mini";
    QTest::newRow("PavPad") << "TRP16_1" << "TRP16";
    QTest::newRow("PavPadMin") << "PAV-PAD Pocket_2" << "PAV-PAD Pocket";
    QTest::newRow("NivoPadMin") << "NIVOPAD MINI_2" << "NIVOPAD MINI";
    QTest::newRow("PavMixer") << "PavMixer_7" << "PavMixer";
    QTest::newRow("Keo25II") << "KEO25II_1" << "KEO25II";
    QTest::newRow("Keo37") << "KEO-37 Pro_1" << "KEO-37 Pro";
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
    QPlainTextEdit* monitor = nullptr;
    QTRY_VERIFY((monitor = [&]() -> QPlainTextEdit* {
        for (QPlainTextEdit* pane : dialog->findChildren<QPlainTextEdit*>())
            if (pane->toPlainText().contains(QLatin1String("90 3C 64")))
                return pane;
        return nullptr;
    }()) != nullptr);
    QVERIFY2(!monitor->toPlainText().contains(QLatin1String("F0 00 32")), qPrintable(monitor->toPlainText()));
    QVERIFY(link.port().transport().dropped_replies() > 0);
    QCOMPARE(log.summary(), QStringList());
    dialog->reject();
}

QTEST_MAIN(TestEditorsDoubled)
#include "tst_editors_doubled.moc"
