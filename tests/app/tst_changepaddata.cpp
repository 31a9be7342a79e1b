// Pad calibration dialog against the in-process device.
#include "AppTestSupport.h"
#include "BaseProductView.h"
#include "ChangePadData.h"
#include "DevicePoll.h"
#include "InProcessDevice.h"
#include "Keo25Jiaoyan.h"
#include "USBConnect.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QtTest>

#include <memory>
#include <vector>

namespace {

// Area 3 with every pad value of a layout set from a list (16-bit little-endian, 10-byte steps).
void setPadValues(DeviceEmulator& device, unsigned int base, const std::vector<int>& values)
{
    std::vector<std::uint8_t> bytes(values.size() * 10, 0xEE);  // the 8 other bytes of each step
    for (std::size_t p = 0; p < values.size(); ++p) {
        // Little-endian: 750 is stored as EE then 02.
        bytes[p * 10] = static_cast<std::uint8_t>(values[p] & 0xFF);
        bytes[p * 10 + 1] = static_cast<std::uint8_t>((values[p] >> 8) & 0xFF);
    }
    device.setMemory(3, base, bytes);
}

// Sorts one device's 0x22 requests: with data it is a write, with zero length a save, and list
// keeps them all in order.
struct Traffic {
    int writes = 0;
    int saves = 0;
    std::vector<DeviceEmulator::Request> list;
};

Traffic traffic(const DeviceEmulator& device)
{
    Traffic t;
    for (const auto& r : device.requests()) {
        if (r.command == 0x22 && r.length > 0)
            ++t.writes;
        else if (r.command == 0x22)
            ++t.saves;
        if (r.command == 0x22)
            t.list.push_back(r);
    }
    return t;
}

// The first label in a chooser's tile carries its PAD n caption.
QLabel* padLabel(QComboBox* box)
{
    return box->parentWidget()->findChild<QLabel*>();
}

} // namespace

class TestChangePadData : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void layouts_data();
    void layouts();
    void storedValuesSelectLevels();
    void pickWritesAndSaves_data();
    void pickWritesAndSaves();
    void failedWriteIsNotSaved();
    void unreadableAreaShowsNoLevel();
    void unknownIdBuildsNothing();
    void openedThroughTheBase();
    void strikeCalibrationRaisesThePad();
    void strikeCalibrationNotNeeded();

private:
    std::unique_ptr<InProcessDevice::Scope> m_scope;
    std::unique_ptr<CUSBConnect> m_link;
};

void TestChangePadData::init()
{
    m_scope.reset(new InProcessDevice::Scope("KEO25_3"));
    m_link.reset(new CUSBConnect());
    // Connect before clearing, so only the dialog's own requests are counted.
    QVERIFY(InProcessDevice::connect(*m_link));
    m_scope->device().clearRequests();
}

void TestChangePadData::cleanup()
{
    // The link goes first, then the emulated device it talks to.
    m_link.reset();
    m_scope.reset();
}

void TestChangePadData::layouts_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<int>("pads");
    QTest::addColumn<int>("base");
    QTest::addColumn<QSize>("cell");
    QTest::addColumn<QList<int>>("firstCells");  // pad numbers shown in the first cells

    // Eight pads use wide full-height cells; sixteen use narrow full-height cells or, for the pad
    // controllers, wide half-height ones. The base, 8 or 0, is where pad values start in area 3.
    QTest::newRow("KEO25") << "KEO25" << 8 << 8 << QSize(262, 275) << QList<int>{1, 2, 3, 4, 5};
    QTest::newRow("keo25 lower case") << "keo25" << 8 << 8 << QSize(262, 275) << QList<int>{1, 2, 3, 4, 5};
    QTest::newRow("KEO25_II") << "KEO25_II" << 16 << 8 << QSize(131, 275) << QList<int>{1, 2, 3, 4, 5};
    QTest::newRow("KEO37") << "KEO37" << 16 << 8 << QSize(131, 275) << QList<int>{1, 2, 3, 4, 5};
    // The pad controllers list the top row 13 to 16 first and the next row from 9.
    QTest::newRow("PAV_PAD") << "PAV_PAD" << 16 << 0 << QSize(262, 137) << QList<int>{13, 14, 15, 16, 9};
    QTest::newRow("KEO_PAD_POCKET") << "KEO_PAD_POCKET" << 16 << 0 << QSize(262, 137)
                                    << QList<int>{13, 14, 15, 16, 9};
}

void TestChangePadData::layouts()
{
    QFETCH(QString, id);
    QFETCH(int, pads);
    QFETCH(int, base);
    QFETCH(QSize, cell);
    QFETCH(QList<int>, firstCells);

    ChangePadData dialog(m_link.get(), id);
    QCOMPARE(dialog.size(), QSize(1173, 770));
    QCOMPARE(dialog.padCount(), pads);
    QCOMPARE(int(dialog.baseAddress()), base);
    QCOMPARE(dialog.levelChoosers().size(), pads);
    for (int k = 0; k < firstCells.size(); ++k)
        QCOMPARE(padLabel(dialog.levelChoosers().at(k))->text(), QString("PAD %1").arg(firstCells[k]));
    QWidget* tile = dialog.levelChoosers().at(1)->parentWidget();
    // The second tile starts one cell width in and is 15 pixels smaller each way: for 262 x 275
    // that is a 247 x 260 tile at x 262.
    QCOMPARE(tile->geometry(), QRect(cell.width(), 0, cell.width() - 15, cell.height() - 15));
    // Eight levels per chooser; item 2 reads Level, two spaces, 3.
    QCOMPARE(dialog.levelChoosers().at(0)->count(), 8);
    QCOMPARE(dialog.levelChoosers().at(0)->itemText(2), QString("Level  3"));

    // One read of pads x 10 bytes at the base, and nothing written by opening.
    const auto requests = m_scope->device().requests();
    // Opening sends one 0x23 read of 10 bytes per pad from area 3 at the base, 80 or 160 bytes,
    // and writes nothing.
    QCOMPARE(int(requests.size()), 1);
    QCOMPARE(int(requests[0].command), 0x23);
    QCOMPARE(int(requests[0].type), 3);
    QCOMPARE(int(requests[0].address), base);
    QCOMPARE(int(requests[0].length), pads * 10);
}

void TestChangePadData::storedValuesSelectLevels()
{
    // value -> level index: (value - 50) / 100 truncated; 850 and above: none.
    setPadValues(m_scope->device(), 8, {0, 149, 150, 250, 849, 850, 0xFFFF, 750});
    // Cleared so the only requests left are those the dialog makes.
    m_scope->device().clearRequests();
    ChangePadData dialog(m_link.get(), "KEO25");
    QList<int> shown;
    for (QComboBox* box : dialog.levelChoosers())
        shown << box->currentIndex();
    // Traced: 0 gives -50 / 100, truncated to 0; 149 gives 0; 150 gives 1; 849 gives 7; 850 and
    // 0xFFFF show no level.
    QCOMPARE(shown, QList<int>({0, 0, 1, 2, 7, -1, -1, 7}));
    QCOMPARE(traffic(m_scope->device()).writes, 0);
}

void TestChangePadData::pickWritesAndSaves_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<int>("cell");
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("address");
    QTest::addColumn<QByteArray>("bytes");

    // Tile "PAD 2", third level: 250 at 8 + 10 * 1.
    QTest::newRow("KEO25 pad 2 level 3") << "KEO25" << 1 << 2 << 18 << QByteArray::fromHex("FA00");
    // Top-left tile of the 4 x 4 pad controllers is pad 13 (index 12): address 120.
    QTest::newRow("PAV_PAD top-left") << "PAV_PAD" << 0 << 7 << 120 << QByteArray::fromHex("EE02");
    // A pick writes 100 x index + 50: index 2 gives 250 (FA 00), 7 gives 750 (EE 02), 1 gives 150
    // (96 00); the last KEO25_II pad is index 15 at 8 + 150 = 158.
    QTest::newRow("KEO25_II last pad") << "KEO25_II" << 15 << 1 << 158 << QByteArray::fromHex("9600");
}

void TestChangePadData::pickWritesAndSaves()
{
    QFETCH(QString, id);
    QFETCH(int, cell);
    QFETCH(int, level);
    QFETCH(int, address);
    QFETCH(QByteArray, bytes);

    BoxLog log;
    ChangePadData dialog(m_link.get(), id);
    // Cleared after opening, so the constructor's read is not in the list.
    m_scope->device().clearRequests();
    dialog.levelChoosers().at(cell)->setCurrentIndex(level);

    const Traffic t = traffic(m_scope->device());
    // Exactly one write, then one save of area 3 with address 0 and no data, and no box.
    QCOMPARE(int(t.list.size()), 2);
    QCOMPARE(int(t.list[0].type), 3);
    QCOMPARE(int(t.list[0].address), address);
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(t.list[0].data.data()), int(t.list[0].data.size())), bytes);
    QCOMPARE(int(t.list[1].type), 3);       // then the save of area 3
    QCOMPARE(int(t.list[1].length), 0);
    QCOMPARE(int(t.list[1].address), 0);
    QCOMPARE(m_scope->device().saveCount(3), 1);
    QVERIFY(log.boxes.isEmpty());
}

void TestChangePadData::failedWriteIsNotSaved()
{
    setPadValues(m_scope->device(), 8, {50, 150, 250, 350, 450, 550, 650, 750});
    BoxLog log;
    ChangePadData dialog(m_link.get(), "KEO25");
    m_scope->device().clearRequests();
    // Turns on refusal of 0x22 for the pick below; the later pick goes through.
    m_scope->device().setFault(DeviceEmulator::Fault::NackCode, 0x22, 1);
    QComboBox* box = dialog.levelChoosers().at(3);
    // Pad 3 holds 350, index 3; picking index 6 is refused and the chooser goes back to 3.
    box->setCurrentIndex(6);

    QCOMPARE(log.summary(), QStringList{"Message/Message/Write data failed !"});
    const Traffic t = traffic(m_scope->device());
    QCOMPARE(t.writes, 1);
    QCOMPARE(t.saves, 0);  // nothing made persistent after a refused write
    QCOMPARE(m_scope->device().saveCount(3), 0);
    // The chooser shows what the device still holds.
    QCOMPARE(box->currentIndex(), 3);

    // The next pick works as usual.
    box->setCurrentIndex(5);
    // Index 5 writes 550 at 8 + 10 x 3 = 38 and saves once.
    QCOMPARE(traffic(m_scope->device()).saves, 1);
    const auto mem = m_scope->device().memory(3);
    QCOMPARE(mem[8 + 30] | (mem[8 + 31] << 8), 550);
}

void TestChangePadData::unreadableAreaShowsNoLevel()
{
    // With reads unanswered no stored value is known, so every chooser stays at -1.
    m_scope->device().setFault(DeviceEmulator::Fault::NoReply, 0x23);
    ChangePadData dialog(m_link.get(), "PAV_PAD");
    QCOMPARE(dialog.levelChoosers().size(), 16);
    for (QComboBox* box : dialog.levelChoosers())
        QCOMPARE(box->currentIndex(), -1);
}

void TestChangePadData::unknownIdBuildsNothing()
{
    // An id without a layout builds no chooser and sends no request.
    ChangePadData dialog(m_link.get(), "KEO99");
    QCOMPARE(dialog.levelChoosers().size(), 0);
    QVERIFY(m_scope->device().requests().empty());
}

void TestChangePadData::openedThroughTheBase()
{
    BaseProductView view(m_link.get());
    QPointer<QDialog> seen;
    bool wasModal = false;
    // The dialog's constructor pumps events while it reads: wait for the modal run.
    QTimer poll;
    poll.setInterval(10);
    // Fires inside the modal loop; the first modal ChangePadData found is checked and rejected,
    // which ends openJiaoYanWindow.
    connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<ChangePadData*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        poll.stop();
        seen = dialog;
        wasModal = dialog->isModal();
        QCOMPARE(dialog->levelChoosers().size(), 16);
        dialog->reject();
    });
    poll.start();
    view.openJiaoYanWindow("KEO37");
    QVERIFY(wasModal);
    QVERIFY(seen.isNull());  // deleted when it returned
}

void TestChangePadData::strikeCalibrationRaisesThePad()
{
    // Pad 2 starts at 250.
    setPadValues(m_scope->device(), 8, {50, 150, 250, 350, 450, 550, 650, 750});
    m_scope->device().clearRequests();
    BoxLog log;
    // Flow for pad index 2.
    Keo25Jiaoyan flow(m_link.get(), 2);
    QVERIFY(InProcessDevice::sendFromDevice({0xD2, 0x40}));          // pressure of pad 2
    QTRY_COMPARE(log.boxes.size(), 1);
    QVERIFY(InProcessDevice::sendFromDevice({0x93, 60, 100}));       // another pad struck
    QTRY_COMPARE(log.boxes.size(), 2);
    QVERIFY(!flow.isDone());
    QVERIFY(InProcessDevice::sendFromDevice({0x92, 60, 100, 0xD2, 0x10}));  // the pad itself: done
    QTRY_VERIFY(flow.isDone());
    // Three more ticks of the flow's clock bring no further box.
    for (int i = 0; i < 3; ++i)
        QVERIFY(DevicePoll::tick(&flow, Keo25Jiaoyan::kPollInterval) >= 1);
    QCOMPARE(log.summary(),
             QStringList({"Alert/0/Hint/Please continue to strike the drum pad requiring calibration",
                          "Alert/0/Hint/Please ensure that the correct drum pad has been struck",
                          "Alert/0/Hint/Calibration Complete."}));
    // Only pad 2 changed, by 80, and area 3 was saved once.
    const auto mem = m_scope->device().memory(3);
    QCOMPARE(mem[8 + 20] | (mem[8 + 21] << 8), 250 + 80);             // raised once, at 10 * 2 + 8
    QCOMPARE(m_scope->device().saveCount(3), 1);
}

void TestChangePadData::strikeCalibrationNotNeeded()
{
    BoxLog log;
    Keo25Jiaoyan flow(m_link.get(), 0);
    // For pad 0 one strike ends the flow with no change: no write, and raised() stays false.
    QVERIFY(InProcessDevice::sendFromDevice({0x90, 36, 90}));
    QTRY_VERIFY(flow.isDone());
    QCOMPARE(log.summary(), QStringList{"Alert/0/Hint/This drum pad does not require calibration."});
    QVERIFY(!flow.raised());
    QCOMPARE(traffic(m_scope->device()).writes, 0);
}

QTEST_MAIN(TestChangePadData)
#include "tst_changepaddata.moc"
