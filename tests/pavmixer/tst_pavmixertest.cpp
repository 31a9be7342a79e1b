// The mixer's factory test bench: it burns the factory presets only into a mixer, only an
// image of the right size, only after the operator said yes, and saves only what was
// written; then its sliders follow the device's controllers 30..37 and 40..47.
#include "PavMixerTest.h"

#include "AppTestSupport.h"
#include "GeneralFunctions.h"
#include "InProcessDevice.h"
#include "StuckFifo.h"
#include "USBConnect.h"

#include <QAbstractEventDispatcher>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QSlider>
#include <QtTest>

#include <memory>

namespace {
// The display's own timer ticks, delivered at once: what a tick does, without waiting for it.
void tick(PavMixerTest* dlg, int times)
{
    // Sends a QTimerEvent carrying the dialog's timer id synchronously, so timerEvent runs before
    // the loop moves on.
    for (int i = 0; i < times; ++i) {
        QTimerEvent event(dlg->m_testTimerId);
        QCoreApplication::sendEvent(dlg, &event);
    }
}

using Bytes = std::vector<std::uint8_t>;
// The memory type that the burn is expected to write and save into.
constexpr int kUser = 5;
// The dialog's burn-failure message, compared verbatim.
const QString kBurnFailed = QString::fromUtf8("\u70e7\u5f55\u9884\u8bbe\u5931\u8d25");

// Joins the data of every non-empty 0x22 packet in order. contiguous stays true only if each chunk
// targets kUser and starts where the previous one ended; for example, two 100-byte chunks must sit
// at addresses 0 and 100.
QByteArray written(const std::vector<DeviceEmulator::Request>& requests, bool* contiguous)
{
    QByteArray all;
    *contiguous = true;
    for (const auto& r : requests) {
        if (!r.packet || r.command != 0x22 || r.length == 0)
            continue;
        *contiguous = *contiguous && r.type == kUser && r.address == quint32(all.size());
        all += QByteArray(reinterpret_cast<const char*>(r.data.data()), int(r.data.size()));
    }
    return all;
}

// Counts every 0x22 packet, including empty ones, unlike written().
int writeCount(const std::vector<DeviceEmulator::Request>& requests)
{
    int n = 0;
    for (const auto& r : requests)
        n += r.packet && r.command == 0x22 ? 1 : 0;
    return n;
}

QList<int> values(const QList<QSlider*>& sliders)
{
    QList<int> out;
    for (const QSlider* s : sliders)
        out << s->value();
    return out;
}

// Builds eight zeros and overrides the given indices; row({{2, 127}}) gives {0, 0, 127, 0, 0, 0,
// 0, 0}.
QList<int> row(std::initializer_list<std::pair<int, int>> set)
{
    QList<int> out{0, 0, 0, 0, 0, 0, 0, 0};
    for (const auto& p : set)
        out[p.first] = p.second;
    return out;
}

} // namespace

class TestPavMixerTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void construction();
    void controllers_data();
    void controllers();
    void reconnectionBurnsAfterConfirmation();
    void burnButton();
    void declinedWritesNothing();
    void onlyAMixerIsBurnt_data();
    void onlyAMixerIsBurnt();
    void imageMustBeBothPresets_data();
    void imageMustBeBothPresets();
    void fifoImageIsNotOpened();
    void failedWriteIsNotSaved();
    void failedSave();
    void slidersFollowTheDeviceAfterTheBurn();
    void timerStopsWhenClosed();

private:
    void connect(const std::string& reply);
    std::unique_ptr<PavMixerTest> open();
    QString imagePath() const { return KOVA::GetAppDir() + "bin/PVX.bin"; }
    void putImage(const QByteArray& image);
    DeviceEmulator& device() { return m_scope->device(); }

    QByteArray m_image;
    std::unique_ptr<InProcessDevice::Scope> m_scope;
    std::unique_ptr<CUSBConnect> m_link;
    std::unique_ptr<BoxLog> m_boxes;
};

void TestPavMixerTest::initTestCase()
{
    // Creates the bin directory under the app directory, where imagePath() puts PVX.bin.
    QVERIFY(QDir().mkpath(KOVA::GetAppDir() + "bin"));
    // Builds a 6282-byte pattern with every byte in 0..127 (5, 18, 31, …). Because the bytes vary,
    // a chunk written to the wrong place breaks the comparison.
    for (int i = 0; i < 6282; ++i)
        m_image.append(char((i * 13 + 5) % 128));
}

// Every test starts with a device answering "TRX8_7", the full image on disk and an empty
// message-box log.
void TestPavMixerTest::init()
{
    connect("TRX8_7");
    putImage(m_image);
    m_boxes.reset(new BoxLog());
}

// Releases in reverse order of creation, so the link goes before the in-process device scope it is
// connected to.
void TestPavMixerTest::cleanup()
{
    m_boxes.reset();
    m_link.reset();
    m_scope.reset();
}

// The old link and scope are dropped before the new scope is made, so only one in-process device
// exists at a time.
void TestPavMixerTest::connect(const std::string& reply)
{
    m_link.reset();
    m_scope.reset();
    m_scope.reset(new InProcessDevice::Scope(reply));
    m_link.reset(new CUSBConnect());
    QVERIFY(InProcessDevice::connect(*m_link));
    // Clears the requests made while connecting, so tests count only what the dialog sends.
    device().clearRequests();
}

std::unique_ptr<PavMixerTest> TestPavMixerTest::open()
{
    return std::unique_ptr<PavMixerTest>(new PavMixerTest(m_link.get(), nullptr, Qt::WindowFlags()));
}

void TestPavMixerTest::putImage(const QByteArray& image)
{
    QFile f(imagePath());
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(image), qint64(image.size()));
}

void TestPavMixerTest::construction()
{
    auto dlg = open();
    // Two rows of eight sliders, each using the full 0..127 range of a MIDI controller value.
    QCOMPARE(dlg->m_sliderRow1.size(), 8);
    QCOMPARE(dlg->m_sliderRow2.size(), 8);
    for (const QSlider* s : dlg->m_sliderRow1 + dlg->m_sliderRow2) {
        QCOMPARE(s->minimum(), 0);
        QCOMPARE(s->maximum(), 127);
    }
    QVERIFY(dlg->m_testTimerId != 0);
    QVERIFY(!dlg->m_burned);
    // The image file is read into the dialog at construction, byte for byte.
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(dlg->m_presetImage), 6282), m_image);
    // Opening touches neither the device nor the operator.
    QVERIFY(device().requests().empty());
    QVERIFY(m_boxes->boxes.isEmpty());
}

void TestPavMixerTest::controllers_data()
{
    // row1 holds the sliders for controllers 30..37, and row2 those for 40..47.
    QTest::addColumn<QByteArray>("received");
    QTest::addColumn<QList<int>>("row1");
    QTest::addColumn<QList<int>>("row2");

    const auto b = [](std::initializer_list<int> v) {
        QByteArray out;
        for (int x : v)
            out.append(char(x));
        return out;
    };
    // 0xB4 is a controller message on channel 5, and 0x1E is 30, so row1[0] becomes 64; the
    // channel makes no difference.
    QTest::newRow("CC 30 on channel 5") << b({0xB4, 0x1E, 0x40}) << row({{0, 64}}) << row({});
    // 0x2F is 47, the last controller, so row2[7] becomes 127.
    QTest::newRow("CC 47") << b({0xB0, 0x2F, 0x7F}) << row({}) << row({{7, 127}});
    // 0x26 is 38, which falls between the two ranges.
    QTest::newRow("CC 38 moves nothing") << b({0xB0, 0x26, 0x10}) << row({}) << row({});
    QTest::newRow("CC 39 and 48 neither") << b({0xB0, 0x27, 0x10, 0xB0, 0x30, 0x11}) << row({}) << row({});
    // The SysEx block is skipped whole; then 0x28 (40) sets row2[0] to 5.
    QTest::newRow("after a SysEx") << b({0xF0, 0x01, 0x02, 0xF7, 0xB0, 0x28, 0x05}) << row({}) << row({{0, 5}});
    // The note's status byte ends the controller message before its value arrives, and the note
    // itself moves nothing.
    QTest::newRow("cut short by a note") << b({0xB0, 0x1E, 0x90, 0x3C, 0x7F}) << row({}) << row({});
    QTest::newRow("cut short by the end") << b({0xB0, 0x1E}) << row({}) << row({});
    QTest::newRow("status alone at the end") << b({0xB0}) << row({}) << row({});
    // The status byte that ends a SysEx goes with it: its data bytes are strays.
    QTest::newRow("SysEx cut by a controller") << b({0xF0, 0x01, 0xB0, 0x1E, 0x05}) << row({}) << row({});
    // After a complete message, the bytes 0x1F 0x41 with no new status are ignored rather than
    // read as controller 31.
    QTest::newRow("no running status") << b({0xB0, 0x1E, 0x40, 0x1F, 0x41}) << row({{0, 64}}) << row({});
    // 0x25 is 37, so row1[7] is set to 0x10 and then to 0x11 (17); 0xBF with 0x2B sets row2[3] to
    // 0x20 (32).
    QTest::newRow("several; the last wins")
        << b({0xB1, 0x25, 0x10, 0xBF, 0x2B, 0x20, 0xB1, 0x25, 0x11}) << row({{7, 17}}) << row({{3, 32}});
    // 0x80 has its top bit set, so it cannot be a value; the message is dropped and 0x1F 0x02 are
    // left as strays.
    QTest::newRow("value byte 80 drops the message") << b({0xB0, 0x1E, 0x80, 0x1F, 0x02}) << row({}) << row({});
}

void TestPavMixerTest::controllers()
{
    QFETCH(QByteArray, received);
    QFETCH(QList<int>, row1);
    QFETCH(QList<int>, row2);
    auto dlg = open();
    dlg->showControllers(reinterpret_cast<const unsigned char*>(received.constData()), unsigned(received.size()));
    QCOMPARE(values(dlg->m_sliderRow1), row1);
    QCOMPARE(values(dlg->m_sliderRow2), row2);
}

void TestPavMixerTest::reconnectionBurnsAfterConfirmation()
{
    auto dlg = open();
    dlg->DisConnect();
    // Disconnecting alone sends nothing to the device.
    QVERIFY(device().requests().empty());
    dlg->ReConnect();
    // The summary entries read type/title/text; exactly one question is asked on reconnection.
    QCOMPARE(m_boxes->summary(),
             QStringList{"Question/Burn factory presets/Write the factory presets into the connected TRX8 and "
                         "save them?"});
    bool contiguous = false;
    QCOMPARE(written(device().requests(), &contiguous), m_image);
    QVERIFY(contiguous);
    // The written image is saved exactly once, and the device memory then holds all 6282 bytes.
    QCOMPARE(device().saveCount(kUser), 1);
    QCOMPARE(device().memory(kUser), Bytes(m_image.begin(), m_image.end()));
    QVERIFY(dlg->m_burned);
    QCOMPARE(dlg->statusText(), QString("Factory presets written and saved."));
}

void TestPavMixerTest::burnButton()
{
    auto dlg = open();
    // The button is found by its object name, so renaming it breaks this test.
    auto* burn = dlg->findChild<QPushButton*>("btn_burn");
    QVERIFY(burn);
    QTest::mouseClick(burn, Qt::LeftButton);
    QCOMPARE(m_boxes->boxes.size(), 1);
    QCOMPARE(device().memory(kUser), Bytes(m_image.begin(), m_image.end()));
    QCOMPARE(device().saveCount(kUser), 1);
}

void TestPavMixerTest::declinedWritesNothing()
{
    auto dlg = open();
    m_boxes->answer = false;
    dlg->DisConnect();
    dlg->ReConnect();
    QCOMPARE(m_boxes->boxes.size(), 1);
    QCOMPARE(writeCount(device().requests()), 0);
    QVERIFY(dlg->m_burned);   // the display runs all the same
    QCOMPARE(dlg->statusText(), QString("Nothing was written."));
}

void TestPavMixerTest::onlyAMixerIsBurnt_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<bool>("mixer");
    // Each row gives the identity string the device answers with, and whether it counts as a
    // mixer.
    QTest::newRow("TRX8") << "TRX8_1" << true;
    QTest::newRow("PAV-MIXER") << "PAV-MIXER_1" << true;
    QTest::newRow("nivoctrl, any case") << "nivoctrl_2" << true;
    QTest::newRow("RO-STAGEFADE8") << "RO-STAGEFADE8_1" << true;
    QTest::newRow("a keyboard") << "KEO25_1" << false;
    QTest::newRow("a pad controller") << "TRP16_1" << false;
    // A longer name that only begins with "TRX8" is not treated as a mixer.
    QTest::newRow("a name that only starts like one") << "TRX8X_1" << false;
}

// The image is the whole preset area of a mixer: any other device would be overwritten
// with a layout it does not have.
void TestPavMixerTest::onlyAMixerIsBurnt()
{
    QFETCH(QString, reply);
    QFETCH(bool, mixer);
    connect(reply.toStdString());
    auto dlg = open();
    dlg->DisConnect();
    dlg->ReConnect();
    QCOMPARE(m_boxes->boxes.size(), mixer ? 1 : 0);   // a mixer is asked for, another is not
    QCOMPARE(writeCount(device().requests()) > 0, mixer);
    QCOMPARE(device().saveCount(kUser), mixer ? 1 : 0);
    QVERIFY(dlg->m_burned);
    if (!mixer)
        QVERIFY(dlg->statusText().contains("not a mixer"));
}

void TestPavMixerTest::imageMustBeBothPresets_data()
{
    QTest::addColumn<int>("size");   // -1: no file
    QTest::newRow("missing") << -1;
    QTest::newRow("one preset") << 3141;
    QTest::newRow("one byte short") << 6281;
    QTest::newRow("one byte long") << 6283;
}

void TestPavMixerTest::imageMustBeBothPresets()
{
    QFETCH(int, size);
    // Removed first, so the "missing" row really has no file.
    QFile::remove(imagePath());
    if (size >= 0)
        putImage(m_image.left(size) + QByteArray(qMax(0, size - m_image.size()), 0));
    auto dlg = open();
    dlg->DisConnect();
    dlg->ReConnect();
    QVERIFY(m_boxes->boxes.isEmpty());   // nothing to ask about
    QCOMPARE(writeCount(device().requests()), 0);
    // Every rejected image is reported with the file's name in the status text.
    QVERIFY(dlg->statusText().contains("PVX.bin"));
}

// A FIFO in the image's place: open(2) would block the window until a writer came.
void TestPavMixerTest::fifoImageIsNotOpened()
{
    QFile::remove(imagePath());
    // Puts a FIFO at the image path; an empty result from blockedOn means nothing stalled on it.
    StuckFifo fifo(imagePath().toStdString());
    QVERIFY(fifo.made());
    std::unique_ptr<PavMixerTest> dlg;
    const std::string blocked = blockedOn(&fifo, [&] {
        dlg = open();
        dlg->DisConnect();
        dlg->ReConnect();
    });
    QVERIFY2(blocked.empty(), blocked.c_str());
    QVERIFY(m_boxes->boxes.isEmpty());
    QCOMPARE(writeCount(device().requests()), 0);
    QVERIFY(dlg->statusText().contains("PVX.bin"));
}

// A write that fails is reported once and never made persistent.
void TestPavMixerTest::failedWriteIsNotSaved()
{
    auto dlg = open();
    device().setFault(DeviceEmulator::Fault::NackCode, 0x22, 1, 3);   // the fourth chunk
    dlg->DisConnect();
    dlg->ReConnect();
    // The first entry is the confirmation question; dropping it leaves exactly one failure
    // message.
    QCOMPARE(m_boxes->summary().mid(1), QStringList{"Message/Message/" + kBurnFailed});
    QCOMPARE(device().saveCount(kUser), 0);
    QVERIFY(dlg->m_burned);
    QVERIFY(dlg->statusText().contains("nothing was saved"));
}

void TestPavMixerTest::failedSave()
{
    auto dlg = open();
    device().setFault(DeviceEmulator::Fault::NackCode, 0x22, 1, 7);   // seven chunks, then the save
    dlg->DisConnect();
    dlg->ReConnect();
    QCOMPARE(m_boxes->summary().mid(1), QStringList{"Message/Message/" + kBurnFailed});
    // Every chunk reached the device, so memory holds the image even though it was not saved.
    QCOMPARE(device().memory(kUser), Bytes(m_image.begin(), m_image.end()));
    QVERIFY(dlg->statusText().contains("saving them failed"));
}

// The sliders wait for the burn routine; then they follow the device.
void TestPavMixerTest::slidersFollowTheDeviceAfterTheBurn()
{
    auto dlg = open();
    // 0x20 is controller 32, row1[2]; before the burn routine has run, ticks leave every slider at
    // zero.
    QVERIFY(InProcessDevice::sendFromDevice({0xB0, 0x20, 0x33}));
    tick(dlg.get(), 3);
    QCOMPARE(values(dlg->m_sliderRow1), row({}));

    m_boxes->answer = false;
    dlg->DisConnect();
    dlg->ReConnect();
    QVERIFY(InProcessDevice::sendFromDevice({0xB0, 0x20, 0x34}));
    QVERIFY(InProcessDevice::sendFromDevice({0xB2, 0x2A, 0x7F}));
    // QTRY_COMPARE spins the event loop until the timer has shown 0xB2 0x2A, controller 42 at 127,
    // in row2[2].
    QTRY_COMPARE(values(dlg->m_sliderRow2), row({{2, 127}}));
    // Row 1 index 2 shows 0x34, the value sent after the burn.
    QCOMPARE(values(dlg->m_sliderRow1)[2], 0x34);

    // Away: the display holds still.
    dlg->DisConnect();
    // The return value is ignored: after DisConnect the display must hold still whether or not the
    // send succeeded.
    InProcessDevice::sendFromDevice({0xB0, 0x20, 0x01});
    tick(dlg.get(), 3);
    QCOMPARE(values(dlg->m_sliderRow1)[2], 0x34);
}

void TestPavMixerTest::timerStopsWhenClosed()
{
    auto dlg = open();
    dlg->show();
    auto* dispatcher = QAbstractEventDispatcher::instance();
    // Exactly one timer is registered for the dialog while it is shown.
    QCOMPARE(dispatcher->registeredTimers(dlg.get()).size(), 1);
    dlg->close();
    QVERIFY(dispatcher->registeredTimers(dlg.get()).isEmpty());
    // Closing unregisters the timer and resets the stored id to zero.
    QCOMPARE(dlg->m_testTimerId, 0);
}

QTEST_MAIN(TestPavMixerTest)
#include "tst_pavmixertest.moc"
