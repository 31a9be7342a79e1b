// The 37-key keyboard editor against an emulated "KEO-37 Pro": loading, selection,
// every kind of edit with the bytes it writes, the poll, save, preset files, SysEx files,
// preset banks, calibration and a device that fails.
#include "DevicePoll.h"
#include "DialogTestSupport.h"
#include "GeneralFunctions.h"
#include "InProcessDevice.h"
#include "Keo37.h"
#include "StuckFifo.h"
#include "SwitchButton.h"
#include "USBConnect.h"

#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

#include <cstddef>
#include <cstring>
#include <functional>
#include <memory>

namespace {

// Drives the Keo37 editor window against an in-process emulated device. Each test checks what the
// widgets show and the exact area, address and bytes of every read and write the device receives.
// Before each test, init() seeds area 4 with the global block and area 5 with eight preset
// records, connects a CUSBConnect link and clears the request log, so the load's requests are the
// first a test sees. Tests take requestCount() before acting and compare writesSince() with
// expected lists, so earlier traffic never counts. BoxLog captures message boxes, colour picks and
// file-dialog answers, which tests queue before clicking. Expected addresses are built from kBase,
// the start of record 3, plus field offsets inside a record.
constexpr int kRecord = int(keo37::kRecordSize);
// The preset area holds the eight records back to back: 8 × 18,915 = 151,320 bytes. That is the
// end address the opening reads must reach, and the length of every mirror comparison.
constexpr int kArea = int(keo37::kPresetAreaSize);
constexpr int kCurrent = 3;                       // current preset of the test image
constexpr quint32 kBase = kCurrent * kRecord;     // 56,745

// Global block of the test image. Pitch step 0 lies below its spin box's range; the
// knob and fader banks are 1, the pad bank 0; the chord is "Dim".
keo37::t_glob globalRecord()
{
    // Value-initialised first, so every byte not assigned below is 0 in the seeded image and in
    // the mirror compared against it.
    keo37::t_glob g{};
    g.preset = kCurrent;
    g.padCurve = 2;
    g.keyCurve = 1;
    g.padAftertouch = 1;
    g.pitchStep = 0;
    g.faderBank = 1;
    g.padBank = 0;
    g.knobBank = 1;
    g.arpSync = 1;
    g.arpMode = 4;       // Random
    g.arpOctave = 2;     // "3"
    g.arpGate = 60;
    g.arpSwing = 55;
    g.arpTime = 5;       // 1/16T
    // Two-byte values go through writeU16. The edits expect the low byte first: 300 is stored at
    // offsets 14 and 15 as 0x2C 0x01.
    keo37::writeU16(g.arpTempo, 300);
    g.arpLatch = 0;
    // Both spare bytes hold non-zero patterns, so a comparison of the whole block also covers
    // bytes that no widget shows.
    g.spare17 = 0xA5;
    g.repeatGate = 70;
    g.repeatSwing = 66;
    keo37::writeU16(g.repeatTempo, 120);
    g.repeatTime = 3;
    g.repeatLatch = 1;
    g.scaleType = 9;     // World IV
    g.scaleRoot = 11;    // B
    g.chord = 2;         // Dim
    g.chordType = 1;     // 7th
    g.spare28 = 0x5A;
    g.pattern = 6;
    g.pedalPort = 1;     // Expression
    g.pedalChannel = 9;
    g.pedalCc = 64;
    g.pedalUp = 10;
    g.pedalDown = 100;
    g.drumGroup = 3;
    return g;
}

// Eight records whose fields differ from record to record and from element to element.
std::vector<keo37::t_usr> presetRecords()
{
    // Each record is built from its index r, so reading the wrong record or element changes some
    // compared value.
    std::vector<keo37::t_usr> usr(keo37::kRecordCount);
    for (int r = 0; r < int(usr.size()); ++r) {
        keo37::t_usr& u = usr[std::size_t(r)];
        u.channel = std::uint8_t((r + 2) % 16);
        // r % 7 - 3 runs from -3 to 3 and is kept as its two's-complement byte. Record 3 gives 0,
        // which the opening test expects in the octave box.
        u.octave = std::uint8_t(r % 7 - 3);
        // Record 3 gives -2, stored as 0xFE and read back as -2 by the transpose box.
        u.transpose = std::uint8_t(r - 5);
        u.minVelocity = std::uint8_t(10 + r);
        u.maxVelocity = std::uint8_t(120 - r);
        for (int k = 0; k < keo37::kKeyCount; ++k)
            u.keys[k] = std::uint8_t(((k + r) % 2 ? 0x80 : 0) | (36 + k));
        for (int i = 0; i < keo37::kButtonCount; ++i) {
            keo37::t_button& e = u.buttons[i];
            e.type = std::uint8_t((i + r) % 7);
            e.channel = std::uint8_t((i + r + 5) % 16);
            e.data1 = std::uint8_t(60 + i + r);
            e.data2 = std::uint8_t(10 + i);
            e.data3 = std::uint8_t(20 + i);
            // Each button message is three bytes: F0, then 0x10 + i + r, then F7.
            e.sys.len = 3;
            e.sys.data[0] = 0xF0;
            e.sys.data[1] = std::uint8_t(0x10 + i + r);
            e.sys.data[2] = 0xF7;
        }
        for (int i = 0; i < keo37::kKnobCount; ++i) {
            keo37::t_knob& e = u.knobs[i];
            e.type = std::uint8_t((i + r) % 4);
            e.speed = std::uint8_t((i + r) % 5);
            e.channel = std::uint8_t((i + r) % 16);
            e.data1 = std::uint8_t(20 + i + r);
            e.data2 = std::uint8_t(i);
            e.data3 = std::uint8_t(127 - i);
        }
        for (int i = 0; i < keo37::kPadCount; ++i) {
            keo37::t_pad& e = u.pads[i];
            e.type = std::uint8_t((i + r) % 7);
            e.channel = std::uint8_t((i * 3 + r) % 16);
            e.data1 = std::uint8_t(36 + i + r);
            e.data2 = std::uint8_t(i + 1);
            e.data3 = std::uint8_t(100 + i);
            e.red = std::uint8_t(i * 8);
            e.green = std::uint8_t(r * 30);
            e.blue = std::uint8_t(255 - i);
            e.led = std::uint8_t(200 - i);
            // Pad message lengths cycle from 0 to 4 with the pad index, so some pads carry an
            // empty message.
            e.sys.len = std::uint8_t(i % 5);
            for (int j = 0; j < i % 5; ++j)
                e.sys.data[j] = std::uint8_t(0xA0 + j + i);
        }
        for (int i = 0; i < keo37::kFaderCount; ++i) {
            keo37::t_fader& e = u.faders[i];
            e.type = std::uint8_t((i + r) % 3);
            e.channel = std::uint8_t((i + r + 1) % 16);
            e.data1 = std::uint8_t(7 + i + r);
            e.data2 = std::uint8_t(i);
            e.data3 = std::uint8_t(127 - i);
        }
        u.pitchChannel = std::uint8_t((r + 1) % 16);
        u.modChannel = std::uint8_t((r + 2) % 16);
        u.modCc = std::uint8_t(1 + r);
        u.modMin = std::uint8_t(r);
        u.modMax = std::uint8_t(127 - r);
        // The pattern part: byte j of the record holds j * 7 + r.
        auto* c = reinterpret_cast<std::uint8_t*>(&u);
        // Bytes from kPatternOffset to the end of the record are written directly, so exports,
        // imports and mirror comparisons cover the pattern part even though it has no named fields
        // here.
        for (unsigned int j = keo37::kPatternOffset; j < keo37::kRecordSize; ++j)
            c[j] = std::uint8_t((j * 7 + unsigned(r)) & 0xFF);
    }
    return usr;
}

// Copies the object bytes of count consecutive records, sizeof(T) each. These are the same bytes
// the tests compare with the dialog's mirrors using memcmp.
template <typename T>
Bytes bytesOf(const T* records, std::size_t count = 1)
{
    const auto* b = reinterpret_cast<const std::uint8_t*>(records);
    return Bytes(b, b + sizeof(T) * count);
}

// The seed of area 4: the bytes of globalRecord().
Bytes globalImage()
{
    const keo37::t_glob g = globalRecord();
    return bytesOf(&g);
}

// The seed of area 5: all eight records in order, kArea bytes.
Bytes presetsImage()
{
    const std::vector<keo37::t_usr> usr = presetRecords();
    return bytesOf(usr.data(), usr.size());
}

// Messages that are not protocol packets: what the raw sends delivered.
QList<QByteArray> rawOf(const std::vector<DeviceEmulator::Request>& requests)
{
    QList<QByteArray> out;
    for (const auto& r : requests) {
        // Reads and writes parse as protocol packets. Anything else reached the device as a raw
        // send, such as the contents of a SysEx file.
        if (!r.packet)
            out.append(QByteArray(reinterpret_cast<const char*>(r.wire.data()), int(r.wire.size())));
    }
    return out;
}

// Builds the 65-byte form the editor writes for a pad or button message: a length byte, up to 64
// message bytes, then zeros. For F0 7E 7F F7, byte 0 is 4, bytes 1 to 4 hold the message and bytes
// 5 to 64 are 0.
QByteArray message65(std::initializer_list<int> values)
{
    QByteArray b(65, '\0');
    b[0] = char(values.size());
    int i = 1;
    for (int v : values)
        b[i++] = char(v);
    return b;
}

// True only when the file opens and every byte is written. Tests wrap it in QVERIFY, so a short
// write stops the test instead of feeding the editor a truncated file.
bool writeFile(const QString& path, const QByteArray& data)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
}

// The three ways a selection button is clicked. The selection rows show Ctrl toggling one element
// and Shift selecting a range.
enum class Click { Plain, Ctrl, Shift };

// Sends a left click with the matching keyboard modifier, so the selection code sees the same
// event a user's click produces.
void click(QPushButton* button, Click how = Click::Plain)
{
    const Qt::KeyboardModifiers mods = how == Click::Ctrl    ? Qt::ControlModifier
                                       : how == Click::Shift ? Qt::ShiftModifier
                                                             : Qt::NoModifier;
    QTest::mouseClick(button, Qt::LeftButton, mods);
}

using Action = std::function<void(Keo37&)>;
using WriteList = QList<Write>;

} // namespace

// Registered so these types can serve as data-table columns and be read back with QFETCH.
Q_DECLARE_METATYPE(Action)
Q_DECLARE_METATYPE(Write)
Q_DECLARE_METATYPE(Click)

class TestKeo37 : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void openingReadsAndFillsEveryEditor();
    void modelTitleAndPicture_data();
    void modelTitleAndPicture();
    void selection_data();
    void selection();
    void viewsAndBanks();
    void edits_data();
    void edits();
    void chordChoosesItsTypes();
    void relabelByType_data();
    void relabelByType();
    void relabelKnobByType_data();
    void relabelKnobByType();
    void colourPickerStartsAtThePrimaryPad();
    void messageText_data();
    void messageText();
    void pollRefreshesOnlyOnChange();
    void deviceSwitchesPreset();
    void save();
    void exportAndImport();
    void importOfWrongSizeIsRefused_data();
    void importOfWrongSizeIsRefused();
    void sysexFile_data();
    void sysexFile();
    void sysexFileMustBeSysEx_data();
    void sysexFileMustBeSysEx();
    void hugeSysExFileIsNotRead_data();
    void hugeSysExFileIsNotRead();
    void fifoIsRefusedUnopened_data();
    void fifoIsRefusedUnopened();
    void returnInASpinBoxWritesOnce();
    void presetBanks();
    void calibration();
    void failedLoadIsReported();
    void failingWriteStopsTheSelection();
    void byteAboveSevenStaysInTheRecords();
    void monitorShowsDeviceMessages();

private:
    // Builds and shows a dialog on the shared link. By the time it returns, the load's reads are
    // already in the device log, as the opening test relies on.
    std::unique_ptr<Keo37> open(const QString& model = "KEO-37 Pro");
    DeviceEmulator& device() { return m_scope->device(); }
    // Only writes logged at index first or later, so the load and earlier steps are left out.
    QList<Write> writesSince(std::size_t first) { return writesOf(device().requestsSince(first)); }
    // Waits until the dialog's poll has made its read of the whole global block: area 4, 100
    // bytes.
    DevicePoll polls()
    {
        return DevicePoll(device(), [](const auto& r) { return r.type == 4 && r.length == 100; });
    }

    // m_scope owns the emulated device for one test, m_link is the connection the dialog uses, and
    // m_boxes records every box and file dialog the dialog raises.
    std::unique_ptr<InProcessDevice::Scope> m_scope;
    std::unique_ptr<CUSBConnect> m_link;
    std::unique_ptr<BoxLog> m_boxes;
};

void TestKeo37::init()
{
    // The device appears under this name. Both areas are seeded before the link connects, so the
    // first load already reads the test images.
    m_scope.reset(new InProcessDevice::Scope("KEO-37 Pro_1"));
    device().setMemory(4, 0, globalImage());
    device().setMemory(5, 0, presetsImage());
    m_link.reset(new CUSBConnect());
    QVERIFY(InProcessDevice::connect(*m_link));
    // Traffic from connecting is dropped, so a test's requests() begin with the dialog's own load.
    device().clearRequests();
    m_boxes.reset(new BoxLog());
}

void TestKeo37::cleanup()
{
    // Released in the reverse order of creation, so the link goes before the device scope it is
    // connected to.
    m_boxes.reset();
    m_link.reset();
    m_scope.reset();
}

std::unique_ptr<Keo37> TestKeo37::open(const QString& model)
{
    std::unique_ptr<Keo37> dlg(new Keo37(m_link.get(), model));
    dlg->show();
    return dlg;
}

void TestKeo37::openingReadsAndFillsEveryEditor()
{
    auto dlg = open();
    const auto requests = device().requests();

    // Area 4 (100 bytes), then area 5 from 0 to 151,320 in reads of at most 1,009.
    QVERIFY(requests.size() >= 2);
    QCOMPARE(int(requests[0].command), 0x23);
    QCOMPARE(int(requests[0].type), 4);
    QCOMPARE(requests[0].address, 0u);
    QCOMPARE(requests[0].length, 100u);
    // next holds where the previous read ended, so the reads must be contiguous and in order. If
    // every read but the last took 1,009 bytes, 149 full reads would reach 150,341 and a 150th of
    // 979 would end at 151,320.
    quint32 next = 0;
    for (std::size_t i = 1; i < requests.size(); ++i) {
        QCOMPARE(int(requests[i].command), 0x23);
        QCOMPARE(int(requests[i].type), 5);
        QCOMPARE(requests[i].address, next);
        QVERIFY(requests[i].length <= 1009);
        next += requests[i].length;
    }
    QCOMPARE(next, quint32(kArea));
    // Loading writes nothing back to the device.
    QVERIFY(writesOf(requests).isEmpty());
    // Both mirrors must match the device byte for byte, spare bytes and pattern parts included.
    QCOMPARE(std::memcmp(dlg->m_presets, presetsImage().data(), kArea), 0);
    QCOMPARE(std::memcmp(&dlg->m_global, globalImage().data(), 100), 0);

    const Ui_Keo37& ui = dlg->ui;
    QCOMPARE(dlg->size(), QSize(1236, 812));
    // Global block.
    QCOMPARE(ui.preset->currentText(), QString("Presets 4"));
    QCOMPARE(ui.glob_pad_curve->currentText(), QString("3"));
    QCOMPARE(ui.glob_key_curve->currentText(), QString("2"));
    QVERIFY(ui.glob_aftouch->isToggled());
    QCOMPARE(ui.glob_pitch_curve->value(), 1);   // 0 is shown at the minimum, and kept
    QCOMPARE(dlg->m_global.pitchStep, 0);
    QVERIFY(ui.arp_sync->isToggled());
    QCOMPARE(ui.arp_mode->currentText(), QString("Random"));
    QCOMPARE(ui.arp_oct->currentText(), QString("3"));
    QCOMPARE(ui.arp_gate->value(), 60);
    QCOMPARE(ui.arp_swing->value(), 55);
    QCOMPARE(ui.arp_time->currentText(), QString("1/16T"));
    QCOMPARE(ui.arp_tempo->value(), 300);
    QVERIFY(!ui.arp_latch->isToggled());
    QCOMPARE(ui.repeat_gate->value(), 70);
    QCOMPARE(ui.repeat_swing->value(), 66);
    QCOMPARE(ui.repeat_tempo->value(), 120);
    QCOMPARE(ui.repeat_time->currentText(), QString("1/8T"));
    QVERIFY(ui.repeat_latch->isToggled());
    QCOMPARE(ui.sc_type->currentText(), QString::fromUtf8("World \u2163"));
    QCOMPARE(ui.sc_scale->currentText(), QString("B"));
    QCOMPARE(ui.ch_chord->currentText(), QString("Dim"));
    QCOMPARE(ui.ch_type->count(), 2);
    QCOMPARE(ui.ch_type->currentText(), QString("7th"));
    QCOMPARE(ui.pedal_type->currentText(), QString("Expression"));
    // Pedal channel 9 is shown one-based as Channel 10. The same +1 turns preset 3 into Presets 4
    // and pad curve 2 into 3.
    QCOMPARE(ui.pedal_channel->currentText(), QString("Channel 10"));
    QCOMPARE(ui.pedal_data1->value(), 64);
    // The name beside data 1 is the s_arrCcStr entry for its value.
    QCOMPARE(ui.pedal_cc->text(), s_arrCcStr[64]);
    QCOMPARE(ui.pedal_data2->value(), 10);
    QCOMPARE(ui.pedal_data3->value(), 100);

    // The current preset's record.
    const keo37::t_usr record = presetRecords()[kCurrent];
    QCOMPARE(ui.glob_ch->currentIndex(), int(record.channel));
    QCOMPARE(ui.glob_oct->value(), 0);
    // Record 3's transpose, 3 - 5 = -2, read back as a signed byte. The velocities are 10 + 3 = 13
    // and 120 - 3 = 117.
    QCOMPARE(ui.glob_tran->value(), -2);
    QCOMPARE(ui.glob_min->value(), 13);
    QCOMPARE(ui.glob_max->value(), 117);
    // Pitch channel (3 + 1) % 16 = 4 and modulation channel (3 + 2) % 16 = 5 index the channel
    // boxes directly, with no offset.
    QCOMPARE(ui.pitch_ch->currentIndex(), 4);
    QCOMPARE(ui.mod_ch->currentIndex(), 5);
    QCOMPARE(ui.mod_data1->value(), 4);
    QCOMPARE(ui.mod_cc->text(), s_arrCcStr[4]);
    QCOMPARE(ui.mod_data2->value(), 3);
    QCOMPARE(ui.mod_data3->value(), 124);

    // Knob 1 is on show (selected before the load), while the knob bank read is bank 2:
    // its buttons read 9..16 and none is marked.
    QCOMPARE(dlg->m_curKnob, 0);
    QCOMPARE(ui.g_knob->title(), QString("Knob[1]"));
    QVERIFY(ui.g_knob->isVisible());
    const keo37::t_knob& knob = record.knobs[0];
    QCOMPARE(ui.knob_type->currentIndex(), int(knob.type));
    QCOMPARE(ui.knob_speed->currentIndex(), int(knob.speed));
    QCOMPARE(ui.knob_channel->currentIndex(), int(knob.channel));
    QCOMPARE(ui.knob_data1->value(), int(knob.data1));
    QCOMPARE(ui.knob_data2->value(), int(knob.data2));
    QCOMPARE(ui.knob_data3->value(), int(knob.data3));
    // Knob bank 1 labels its eight buttons 9 to 16. Fader bank 1 starts at 5, so a fader bank
    // holds four faders. Pad bank 0 labels 1 to 16.
    QCOMPARE(ui.knob_but_1->text(), QString("9"));
    QCOMPARE(ui.knob_but_8->text(), QString("16"));
    QCOMPARE(ui.pad_but_16->text(), QString("16"));
    QCOMPARE(ui.fader_but_1->text(), QString("5"));
    // No knob button is marked, because the primary, knob 1, belongs to bank 1, which is not on
    // show.
    for (QPushButton* b : dlg->m_knobButtons)
        QVERIFY(!b->property("sel").toBool());
    // The key buttons stay hidden; the editor groups share one place.
    QVERIFY(!ui.key_but_1->isVisible());
    QVERIFY(!ui.key_but_37->isVisible());
    // Both groups sit at the same point; only one is visible at a time.
    QCOMPARE(ui.g_pad->pos(), QPoint(390, 600));
    QCOMPARE(ui.g_patch->pos(), QPoint(390, 600));
    QVERIFY(ui.txtEdit_midiCodeView->isReadOnly());
    // The monitor keeps at most 100 blocks, dropping the oldest.
    QCOMPARE(ui.txtEdit_midiCodeView->maximumBlockCount(), 100);
    QVERIFY(ui.g_glob->isEnabled());
    QVERIFY(m_boxes->boxes.isEmpty());
}

void TestKeo37::modelTitleAndPicture_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("picture");
    // Model names match regardless of case, and the title takes the table's spelling.
    QTest::newRow("pro, other case") << "keo-37 PRO" << "KEO-37 Pro" << ":/Resources/Pic/keo37.png";
    QTest::newRow("nivokey") << "NIVOKEY-37 PLAY" << "NIVOKEY-37 PLAY" << ":/Resources/Pic/VESPIN.png";
    QTest::newRow("elite") << "KEO-37 Elite" << "KEO-37 Elite" << ":/Resources/Pic/KEO-37 Elite.png";
    QTest::newRow("jola") << "JOLA-37" << "JOLA-37" << ":/Resources/Pic/JOLA-37.png";
    // An unknown model gets the class name as its title and no second picture rule.
    QTest::newRow("unknown") << "KEO-38" << "Keo37" << "";
}

void TestKeo37::modelTitleAndPicture()
{
    QFETCH(QString, model);
    QFETCH(QString, title);
    QFETCH(QString, picture);
    auto dlg = open(model);
    QCOMPARE(dlg->windowTitle(), title);
    const QString sheet = dlg->ui.m_body->styleSheet();
    // Every model's sheet starts with the base picture. Known models then append a second rule for
    // the same widget, which takes precedence over the first.
    QVERIFY(sheet.startsWith("#m_body{border-image:url(:/Resources/Pic/keo37.png)"));
    if (picture.isEmpty())
        QVERIFY(!sheet.contains("\n#m_body {"));
    else
        QVERIFY(sheet.endsWith(QString("\n#m_body {border-image:url(%1)\uFF1B}").arg(picture)));
    // Each picture named in the table must exist among the resources.
    if (!picture.isEmpty())
        QVERIFY(QFile::exists(picture));
}

void TestKeo37::selection_data()
{
    QTest::addColumn<QString>("kind");   // "pad" (bank 1), "knob" (bank 2)
    QTest::addColumn<QList<int>>("positions");
    QTest::addColumn<QList<int>>("modifiers");   // Click per position
    QTest::addColumn<QList<int>>("list");
    QTest::addColumn<int>("primary");

    // Clicks are stored as ints so that QList<int> columns can hold them. selection() casts them
    // back to Click.
    const int P = int(Click::Plain), C = int(Click::Ctrl), S = int(Click::Shift);
    QTest::newRow("plain") << "pad" << QList<int>{4, 9} << QList<int>{P, P} << QList<int>{9} << 9;
    QTest::newRow("control adds") << "pad" << QList<int>{0, 1, 4} << QList<int>{P, C, C} << QList<int>{0, 1, 4} << 4;
    // Pad 1, then Ctrl on 5 and 3, gives [0, 4, 2] with primary 2. A second Ctrl on 3 removes it,
    // and 4, now last in the list, becomes primary.
    QTest::newRow("control removes the primary: the last one takes over")
        << "pad" << QList<int>{0, 4, 2, 2} << QList<int>{P, C, C, C} << QList<int>{0, 4} << 4;
    // Same start. Ctrl on pad 5 removes index 4, which is not the primary, so 2 stays primary.
    QTest::newRow("control removes another: the primary stays")
        << "pad" << QList<int>{0, 4, 2, 4} << QList<int>{P, C, C, C} << QList<int>{0, 2} << 2;
    QTest::newRow("control removes the only one") << "pad" << QList<int>{3, 3} << QList<int>{P, C} << QList<int>{} << -1;
    // Shift fills the range between the primary and the clicked pad in ascending order, and makes
    // the clicked pad primary. Plain 12, then Shift 5, gives indices 4 to 11 with primary 4.
    QTest::newRow("shift from 12 to 5 ascending") << "pad" << QList<int>{11, 4} << QList<int>{P, S}
                                                  << QList<int>{4, 5, 6, 7, 8, 9, 10, 11} << 4;
    // Pad 3, then Shift 7, gives 2 to 6 with primary 6. Shift 1 then spans from that primary, 6,
    // down to 0, not from the first click.
    QTest::newRow("shift extends from the last click")
        << "pad" << QList<int>{2, 6, 0} << QList<int>{P, S, S} << QList<int>{0, 1, 2, 3, 4, 5, 6} << 0;
    // With no primary, Shift acts as a plain click.
    QTest::newRow("shift without a primary") << "pad" << QList<int>{7} << QList<int>{S} << QList<int>{7} << 7;
    // Pad 3, then Shift 6, gives [2, 3, 4, 5] with primary 5. Ctrl on 6 removes 5, and 4, now
    // last, becomes primary.
    QTest::newRow("control after shift removes the highest")
        << "pad" << QList<int>{2, 5, 5} << QList<int>{P, S, C} << QList<int>{2, 3, 4} << 4;
    // Knob bank 2 is on show: positions count from knob 9.
    QTest::newRow("knobs in bank 2") << "knob" << QList<int>{1, 3} << QList<int>{P, S} << QList<int>{9, 10, 11} << 11;
}

void TestKeo37::selection()
{
    QFETCH(QString, kind);
    QFETCH(QList<int>, positions);
    QFETCH(QList<int>, modifiers);
    QFETCH(QList<int>, list);
    QFETCH(int, primary);

    auto dlg = open();
    // Pads are selected from no selection at all, knobs from knob 1 in the hidden bank.
    if (kind == "pad")
        click(dlg->ui.btn_arp);
    // Button p stands for element p + 16 × pad bank or p + 8 × knob bank. Pad bank 0 adds nothing.
    // Knob bank 1 adds 8, so knob_but_2 is knob 10, index 9.
    const QList<QPushButton*>& buttons = kind == "pad" ? dlg->m_padButtons : dlg->m_knobButtons;
    for (int i = 0; i < positions.size(); ++i)
        click(buttons[positions[i]], Click(modifiers[i]));

    const QList<int>& got = kind == "pad" ? dlg->m_selPads : dlg->m_selKnobs;
    const int gotPrimary = kind == "pad" ? dlg->m_curPad : dlg->m_curKnob;
    QCOMPARE(got, list);
    QCOMPARE(gotPrimary, primary);
    // The marks follow: "sel" on the selected buttons, "primary" on the primary alone.
    const int offset = kind == "pad" ? 0 : 8;
    for (int p = 0; p < buttons.size(); ++p) {
        QCOMPARE(buttons[p]->property("sel").toBool(), list.contains(p + offset));
        QCOMPARE(buttons[p]->property("primary").toBool(), p + offset == primary);
    }
    // The other kinds have nothing selected; the editor's title numbers the primary.
    QCOMPARE(kind == "pad" ? dlg->m_curKnob : dlg->m_curPad, -1);
    QVERIFY(dlg->m_selFaders.isEmpty());
    QGroupBox* group = kind == "pad" ? dlg->ui.g_pad : dlg->ui.g_knob;
    const QString name = kind == "pad" ? "Pad" : "Knob";
    // The editor's title shows the primary one-based. With no primary it shows the bare name.
    QCOMPARE(group->title(), primary < 0 ? name : QString("%1[%2]").arg(name).arg(primary + 1));
    QVERIFY(group->isVisible());
    // Selecting never writes.
    QVERIFY(writesOf(device().requests()).isEmpty());
}

void TestKeo37::viewsAndBanks()
{
    auto dlg = open();
    auto& ui = dlg->ui;
    // A view button shows its group, stays disabled while it is on show, and clears the
    // element selections.
    click(ui.pad_but_3);
    // The pad editor opened by pad 3 is replaced by the arpeggiator view, and its selection and
    // primary are cleared.
    click(ui.btn_arp);
    QVERIFY(ui.g_arp->isVisible());
    QVERIFY(!ui.g_pad->isVisible());
    QVERIFY(!ui.btn_arp->isEnabled());
    QCOMPARE(dlg->m_curPad, -1);
    QVERIFY(dlg->m_selPads.isEmpty());
    click(ui.btn_sc);
    QVERIFY(ui.btn_arp->isEnabled());
    QVERIFY(!ui.btn_sc->isEnabled());
    QVERIFY(ui.g_sc->isVisible());
    // Left and right share the g_button editor. Its title and fields follow the chosen button:
    // data 1 is 60 + i + 3, giving 64 for right (i 1) and 63 for left (i 0).
    click(ui.btn_right);
    QVERIFY(ui.g_button->isVisible());
    QCOMPARE(ui.g_button->title(), QString("Right"));
    QCOMPARE(ui.button_data1->value(), 64);   // right button of preset 4
    click(ui.btn_left);
    QCOMPARE(ui.g_button->title(), QString("Left"));
    QVERIFY(ui.btn_right->isEnabled());
    QVERIFY(!ui.btn_left->isEnabled());
    QCOMPARE(ui.button_data1->value(), 63);

    // Element numbers run across the banks: fader bank 2 shows faders 5..8.
    click(ui.fader_but_1);
    QCOMPARE(dlg->m_curFader, 4);
    QCOMPARE(ui.g_fader->title(), QString("Fader[5]"));
    // A bank switch empties the list and keeps the primary; marks return with the bank.
    click(ui.pad_but_4);
    click(ui.pad_but_6, Click::Ctrl);
    // Only the bank switches write: the pad bank byte at global offset 6.
    const std::size_t first = device().requestCount();
    click(ui.btn_pad_switch);
    QCOMPARE(ui.pad_but_1->text(), QString("17"));
    QVERIFY(dlg->m_selPads.isEmpty());
    // Pad 4 and Ctrl 6 had made [3, 5] with primary 5. After the switch the list is empty, but pad
    // 6 stays primary with no button marked.
    QCOMPARE(dlg->m_curPad, 5);
    for (QPushButton* b : dlg->m_padButtons)
        QVERIFY(!b->property("sel").toBool());
    click(ui.pad_but_4);
    // In bank 2, button 4 is pad 20: index 16 + 3 = 19.
    QCOMPARE(dlg->m_curPad, 19);
    QCOMPARE(ui.g_pad->title(), QString("Pad[20]"));
    click(ui.btn_pad_switch);
    QCOMPARE(ui.pad_but_1->text(), QString("1"));
    // Two switches make two writes: bank 1, then back to bank 0.
    QCOMPARE(writesSince(first), (WriteList{{4, 6, bytes({1})}, {4, 6, bytes({0})}}));
}

void TestKeo37::edits_data()
{
    QTest::addColumn<Action>("edit");
    QTest::addColumn<WriteList>("expected");

    // Record offsets used below: left button at 42 and right at 112, 70 bytes each (five fields
    // and a 65-byte message). Knobs start at 182 in 6-byte steps, pads at 278 in 74-byte steps,
    // faders at 2646 in 5-byte steps, then pitch and modulation from 2686.
    const quint32 b = kBase;
    // Per preset: record 3.
    QTest::newRow("keyboard channel") << Action([](Keo37& d) { d.ui.glob_ch->setCurrentIndex(15); })
                                      << WriteList{{5, b + 0, bytes({15})}};
    // -3 is written as its two's-complement byte 0xFD. -12 in the next row becomes 0xF4.
    QTest::newRow("octave -3") << Action([](Keo37& d) { d.ui.glob_oct->setValue(-3); })
                               << WriteList{{5, b + 1, bytes({0xFD})}};
    QTest::newRow("transpose -12") << Action([](Keo37& d) { d.ui.glob_tran->setValue(-12); })
                                   << WriteList{{5, b + 2, bytes({0xF4})}};
    // Each spin box writes its own byte, min at 3 and max at 4, in the order set.
    QTest::newRow("velocities") << Action([](Keo37& d) { d.ui.glob_min->setValue(1); d.ui.glob_max->setValue(127); })
                                << WriteList{{5, b + 3, bytes({1})}, {5, b + 4, bytes({127})}};
    // Index 4 is the loaded pitch channel, so setting it directly would emit no change and write
    // nothing. The row moves to 5 and back, giving two writes at 59431 = kBase + 2686.
    QTest::newRow("pitch-bend channel 5") << Action([](Keo37& d) { d.ui.pitch_ch->setCurrentIndex(4 + 1); d.ui.pitch_ch->setCurrentIndex(4); })
                                          << WriteList{{5, 59431, bytes({5})}, {5, 59431, bytes({4})}};
    // The loaded values are 5, 4, 3 and 124. Every set here is a change, writing one byte each at
    // 2687 to 2690.
    QTest::newRow("modulation") << Action([](Keo37& d) {
        d.ui.mod_ch->setCurrentIndex(0);
        d.ui.mod_data1->setValue(7);
        d.ui.mod_data2->setValue(9);
        d.ui.mod_data3->setValue(99);
    }) << WriteList{{5, b + 2687, bytes({0})}, {5, b + 2688, bytes({7})}, {5, b + 2689, bytes({9})},
                    {5, b + 2690, bytes({99})}};
    // Global block.
    QTest::newRow("curves, step, aftertouch") << Action([](Keo37& d) {
        // The aftertouch click flips 1 to 0. Writes follow the order of the edits, so offset 3
        // comes after offset 4.
        d.ui.glob_pad_curve->setCurrentIndex(3);
        d.ui.glob_key_curve->setCurrentIndex(0);
        d.ui.glob_pitch_curve->setValue(200);
        QTest::mouseClick(d.ui.glob_aftouch, Qt::LeftButton);
    }) << WriteList{{4, 1, bytes({3})}, {4, 2, bytes({0})}, {4, 4, bytes({200})}, {4, 3, bytes({0})}};
    // Every value differs from the loaded one. Tempo 140 is written as two bytes, low first: 0x8C
    // 0x00. switchView first shows the arpeggiator group.
    QTest::newRow("arpeggiator") << Action([](Keo37& d) {
        d.switchView(d.ui.btn_arp, VIEW_ARP, -1);
        QTest::mouseClick(d.ui.arp_sync, Qt::LeftButton);
        d.ui.arp_mode->setCurrentIndex(6);
        d.ui.arp_oct->setCurrentIndex(0);
        d.ui.arp_gate->setValue(20);
        d.ui.arp_swing->setValue(75);
        d.ui.arp_time->setCurrentIndex(7);
        d.ui.arp_tempo->setValue(140);
        QTest::mouseClick(d.ui.arp_latch, Qt::LeftButton);
    }) << WriteList{{4, 8, bytes({0})}, {4, 9, bytes({6})}, {4, 10, bytes({0})}, {4, 11, bytes({20})},
                    {4, 12, bytes({75})}, {4, 13, bytes({7})}, {4, 14, bytes({0x8C, 0x00})}, {4, 16, bytes({1})}};
    // The loaded tempo is already 300, so it goes to 30 first. Then 300 = 0x012C is written as
    // 0x2C 0x01 at offset 14.
    QTest::newRow("arpeggiator tempo 300 after 30")
        << Action([](Keo37& d) { d.ui.arp_tempo->setValue(30); d.ui.arp_tempo->setValue(300); })
        << WriteList{{4, 14, bytes({30, 0})}, {4, 14, bytes({0x2C, 0x01})}};
    // The repeat tempo passes through 30 to make its loaded 120 a change; 120 is written as 0x78
    // 0x00. Time goes from 3 to 0 and the latch from 1 to 0.
    QTest::newRow("note repeat") << Action([](Keo37& d) {
        d.switchView(d.ui.btn_rep, VIEW_REPEAT, -1);
        d.ui.repeat_gate->setValue(21);
        d.ui.repeat_swing->setValue(51);
        d.ui.repeat_tempo->setValue(30);
        d.ui.repeat_tempo->setValue(120);
        d.ui.repeat_time->setCurrentIndex(0);
        QTest::mouseClick(d.ui.repeat_latch, Qt::LeftButton);
    }) << WriteList{{4, 18, bytes({21})}, {4, 19, bytes({51})}, {4, 20, bytes({30, 0})}, {4, 20, bytes({0x78, 0})},
                    {4, 22, bytes({0})}, {4, 23, bytes({0})}};
    QTest::newRow("scale") << Action([](Keo37& d) { d.ui.sc_type->setCurrentIndex(2); d.ui.sc_scale->setCurrentIndex(0); })
                           << WriteList{{4, 24, bytes({2})}, {4, 25, bytes({0})}};
    // The loaded chord is 2 (Dim). Choosing 0 writes offset 26, then the chord type at 27 is reset
    // to 0 because the list of types changes with the chord.
    QTest::newRow("chord writes the chord, then type 0")
        << Action([](Keo37& d) { d.ui.ch_chord->setCurrentIndex(0); })
        << WriteList{{4, 26, bytes({0})}, {4, 27, bytes({0})}};
    // With Dim, the type list has two entries and the loaded type is 1.
    QTest::newRow("chord type") << Action([](Keo37& d) { d.ui.ch_type->setCurrentIndex(0); })
                                << WriteList{{4, 27, bytes({0})}};
    QTest::newRow("pedal") << Action([](Keo37& d) {
        d.ui.pedal_type->setCurrentIndex(0);
        d.ui.pedal_channel->setCurrentIndex(15);
        d.ui.pedal_data1->setValue(11);
        d.ui.pedal_data2->setValue(0);
        d.ui.pedal_data3->setValue(127);
    }) << WriteList{{4, 86, bytes({0})}, {4, 87, bytes({15})}, {4, 88, bytes({11})}, {4, 89, bytes({0})},
                    {4, 90, bytes({127})}};
    // Choosing a preset writes only byte 0 of the global block. Nothing in area 5 is written.
    QTest::newRow("preset") << Action([](Keo37& d) { d.ui.preset->setCurrentIndex(5); })
                            << WriteList{{4, 0, bytes({5})}};
    // Pad bank 0 to 1, knob bank 1 to 0, fader bank 1 to 0 and back to 1. Each click writes its
    // own byte, at 6, 7 and 5.
    QTest::newRow("bank switches") << Action([](Keo37& d) {
        QTest::mouseClick(d.ui.btn_pad_switch, Qt::LeftButton);
        QTest::mouseClick(d.ui.btn_knob_switch, Qt::LeftButton);
        QTest::mouseClick(d.ui.btn_fader_switch, Qt::LeftButton);
        QTest::mouseClick(d.ui.btn_fader_switch, Qt::LeftButton);
    }) << WriteList{{4, 6, bytes({1})}, {4, 7, bytes({0})}, {4, 5, bytes({0})}, {4, 5, bytes({1})}};

    // Elements through the selection.
    QTest::newRow("knob 1, every field") << Action([](Keo37& d) {
        // Knob 1 is primary after the load. Its loaded fields are 3, 3, 3, 23, 0 and 127, so each
        // set is a change written at 182 + field index.
        d.ui.knob_type->setCurrentIndex(0);
        d.ui.knob_speed->setCurrentIndex(4);
        d.ui.knob_channel->setCurrentIndex(0);
        d.ui.knob_data1->setValue(74);
        d.ui.knob_data2->setValue(1);
        d.ui.knob_data3->setValue(2);
    }) << WriteList{{5, b + 182, bytes({0})}, {5, b + 183, bytes({4})}, {5, b + 184, bytes({0})},
                    {5, b + 185, bytes({74})}, {5, b + 186, bytes({1})}, {5, b + 187, bytes({2})}};
    // knob_but_2 in bank 2 is knob 10: 182 + 9 × 6 = 236, with data 2 at field 4. Its loaded data
    // 2 is 9.
    QTest::newRow("knob 10 in bank 2 at record offset 236") << Action([](Keo37& d) {
        click(d.ui.knob_but_2);
        d.ui.knob_data2->setValue(99);
    }) << WriteList{{5, b + 236 + 4, bytes({99})}};
    // Each selected pad gets the same channel byte at field 1, in list order 0, 1, 4. The primary,
    // pad 5, loaded channel (4 × 3 + 3) % 16 = 15, so index 2 is a change.
    QTest::newRow("pads 1, 2, 5 by control: channel 3 in list order") << Action([](Keo37& d) {
        click(d.ui.pad_but_1);
        click(d.ui.pad_but_2, Click::Ctrl);
        click(d.ui.pad_but_5, Click::Ctrl);
        d.ui.pad_channel->setCurrentIndex(2);
    }) << WriteList{{5, b + 278 + 1, bytes({2})}, {5, b + 278 + 74 + 1, bytes({2})},
                    {5, b + 278 + 4 * 74 + 1, bytes({2})}};
    // Shift from 6 to 3 selects 2 to 5 in ascending order. Each gets data 2 at field 3: for pad 3,
    // 278 + 2 × 74 + 3 = 429.
    QTest::newRow("pads 6 to 3 by shift: data 2 ascending") << Action([](Keo37& d) {
        click(d.ui.pad_but_6);
        click(d.ui.pad_but_3, Click::Shift);
        d.ui.pad_data2->setValue(77);
    }) << WriteList{{5, b + 278 + 2 * 74 + 3, bytes({77})}, {5, b + 278 + 3 * 74 + 3, bytes({77})},
                    {5, b + 278 + 4 * 74 + 3, bytes({77})}, {5, b + 278 + 5 * 74 + 3, bytes({77})}};
    // Pad 16 (index 15) starts at 278 + 15 × 74 = 1388. Type, data 1, data 3 and LED are fields 0,
    // 2, 4 and 8.
    QTest::newRow("pad type, data, LED") << Action([](Keo37& d) {
        click(d.ui.pad_but_16);
        d.ui.pad_type->setCurrentIndex(1);
        d.ui.pad_data1->setValue(0);
        d.ui.pad_data3->setValue(5);
        d.ui.pad_led->setValue(255);
    }) << WriteList{{5, b + 278 + 15 * 74, bytes({1})}, {5, b + 278 + 15 * 74 + 2, bytes({0})},
                    {5, b + 278 + 15 * 74 + 4, bytes({5})}, {5, b + 278 + 15 * 74 + 8, bytes({255})}};
    // The picker reports the two queued colours in turn. Each report writes red, green and blue
    // from field 5 to every selected pad, pad 1 first.
    QTest::newRow("pad colour, two pads, two reports") << Action([](Keo37& d) {
        click(d.ui.pad_but_1);
        click(d.ui.pad_but_9, Click::Ctrl);
        QTest::mouseClick(d.ui.pad_color, Qt::LeftButton);
    }) << WriteList{{5, b + 278 + 5, bytes({1, 2, 3})}, {5, b + 278 + 8 * 74 + 5, bytes({1, 2, 3})},
                    {5, b + 278 + 5, bytes({250, 128, 0})}, {5, b + 278 + 8 * 74 + 5, bytes({250, 128, 0})}};
    // The text parses to four bytes, written as a 65-byte block at field 9 to pads 2 and 3.
    QTest::newRow("pad message, 65 bytes to each selected pad") << Action([](Keo37& d) {
        click(d.ui.pad_but_2);
        click(d.ui.pad_but_3, Click::Ctrl);
        d.ui.pad_sys->setPlainText("f0 7e 7f f7");
    }) << WriteList{{5, b + 278 + 74 + 9, message65({0xF0, 0x7E, 0x7F, 0xF7})},
                    {5, b + 278 + 2 * 74 + 9, message65({0xF0, 0x7E, 0x7F, 0xF7})}};
    // Blanks are removed before pairing, so two appended blanks leave the parsed message equal to
    // the stored one, and nothing is written.
    QTest::newRow("pad message: a blank completes no byte and writes nothing") << Action([](Keo37& d) {
        click(d.ui.pad_but_2);
        d.ui.pad_sys->setPlainText(d.ui.pad_sys->toPlainText() + "  ");
    }) << WriteList{};
    // Fader bank 1 puts fader 5 (index 4) on the first button: 2646 + 4 × 5 = 2666.
    QTest::newRow("fader 5 (bank 2)") << Action([](Keo37& d) {
        click(d.ui.fader_but_1);
        d.ui.fader_type->setCurrentIndex(2);
        d.ui.fader_ch->setCurrentIndex(1);
        d.ui.fader_data1->setValue(3);
        d.ui.fader_data2->setValue(40);
        d.ui.fader_data3->setValue(5);
    }) << WriteList{{5, b + 2646 + 20, bytes({2})}, {5, b + 2646 + 21, bytes({1})}, {5, b + 2646 + 22, bytes({3})},
                    {5, b + 2646 + 23, bytes({40})}, {5, b + 2646 + 24, bytes({5})}};
    // Left writes its five fields at 42 to 46. Right then writes only its message, as 65 bytes at
    // 112 + 5.
    QTest::newRow("left and right buttons") << Action([](Keo37& d) {
        click(d.ui.btn_left);
        d.ui.button_type->setCurrentIndex(1);
        d.ui.button_ch->setCurrentIndex(3);
        d.ui.button_data1->setValue(1);
        d.ui.button_data2->setValue(2);
        d.ui.button_data3->setValue(3);
        click(d.ui.btn_right);
        d.ui.button_sys->setPlainText("F0 01 F7");
    }) << WriteList{{5, b + 42, bytes({1})}, {5, b + 43, bytes({3})}, {5, b + 44, bytes({1})}, {5, b + 45, bytes({2})},
                    {5, b + 46, bytes({3})}, {5, b + 112 + 5, message65({0xF0, 0x01, 0xF7})}};
    // The two Ctrl clicks add and then remove knob 9, leaving no primary. The knob edit is
    // dropped, while the arpeggiator gate, a global setting, still writes.
    QTest::newRow("no primary: element edits write nothing") << Action([](Keo37& d) {
        click(d.ui.knob_but_1, Click::Ctrl);   // starts a list: knob 9
        click(d.ui.knob_but_1, Click::Ctrl);   // and empties it
        d.ui.knob_data3->setValue(3);
        d.ui.arp_gate->setValue(99);           // settings still write
    }) << WriteList{{4, 11, bytes({99})}};
}

void TestKeo37::edits()
{
    QFETCH(Action, edit);
    QFETCH(WriteList, expected);
    // Two colours are queued for the colour row; the other rows never open the picker.
    m_boxes->picks = {QColor(1, 2, 3), QColor(250, 128, 0)};
    auto dlg = open();
    // The load's requests are excluded from the comparison.
    const std::size_t first = device().requestCount();
    edit(*dlg);
    QCOMPARE(writesSince(first), expected);
    // Each write carried what the mirror holds, and the device now holds it too.
    const auto global = device().memory(4);
    const auto presets = device().memory(5);
    QCOMPARE(std::memcmp(&dlg->m_global, global.data(), 100), 0);
    QCOMPARE(std::memcmp(dlg->m_presets, presets.data(), kArea), 0);
    QVERIFY(m_boxes->boxes.size() <= 1);   // at most the colour picker
    QCOMPARE(m_boxes->messages(), QStringList());
}

void TestKeo37::chordChoosesItsTypes()
{
    auto dlg = open();
    auto& ui = dlg->ui;
    click(ui.btn_ch);
    // Each chord differs from the one before, starting from the loaded Dim, so every set triggers
    // the chord handler.
    for (int chord : {0, 3, 1, 2}) {
        // The type is moved to 1 first, so that the reset to 0 shows in the widget, the mirror and
        // the device.
        ui.ch_type->setCurrentIndex(1);
        ui.ch_chord->setCurrentIndex(chord);
        // Chords 0 and 1 offer four types; the others offer two.
        QCOMPARE(ui.ch_type->count(), chord < 2 ? 4 : 2);
        QCOMPARE(ui.ch_type->currentIndex(), 0);
        QCOMPARE(dlg->m_global.chordType, 0);
        QCOMPARE(device().memory(4)[27], std::uint8_t(0));
    }
    QCOMPARE(ui.ch_type->itemText(0), QString("TRIAD"));
    QCOMPARE(ui.ch_type->itemText(1), QString("7th"));
}

void TestKeo37::relabelByType_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<bool>("nameShown");
    QTest::addColumn<bool>("messageShown");
    QTest::addColumn<bool>("dataEnabled");
    // Per pad type: the three data labels, whether the name beside data 1 and the message editor
    // are shown, and whether data 1 and data 3 are enabled.
    QTest::newRow("Note") << 0 << QStringList{"Note", "MinVel", "MaxVel"} << true << false << true;
    QTest::newRow("CC Toggle") << 1 << QStringList{"CC", "Value1", "Value2"} << true << false << true;
    QTest::newRow("Momentary") << 2 << QStringList{"CC", "Up", "Down"} << true << false << true;
    QTest::newRow("Program") << 3 << QStringList{"LSB", "MSB", "Program"} << false << false << true;
    QTest::newRow("MCP") << 4 << QStringList{"Note", "MSB", "Program"} << true << false << false;
    QTest::newRow("Custom") << 5 << QStringList{"", "Sysex", ""} << false << true << true;
    QTest::newRow("Comb MCP") << 6 << QStringList{"", "Sysex", ""} << false << true << true;
}

void TestKeo37::relabelByType()
{
    QFETCH(int, type);
    QFETCH(QStringList, labels);
    QFETCH(bool, nameShown);
    QFETCH(bool, messageShown);
    QFETCH(bool, dataEnabled);
    auto dlg = open();
    auto& ui = dlg->ui;
    click(ui.pad_but_1);
    // From Program (hides the name) to the type, so a shown name was shown by it.
    ui.pad_type->setCurrentIndex(3);
    ui.pad_type->setCurrentIndex(type);
    QCOMPARE((QStringList{ui.pad_data1_label->text(), ui.pad_data2_label->text(), ui.pad_data3_label->text()}),
             labels);
    QCOMPARE(ui.pad_cc->isVisible(), nameShown);
    QCOMPARE(ui.pad_sys->isVisible(), messageShown);
    QCOMPARE(ui.pad_data1->isEnabled(), dataEnabled);
    QCOMPARE(ui.pad_data3->isEnabled(), dataEnabled);
    // For Note, the name comes from s_arrOctaveStr, the note table, not from the CC table.
    if (type == 0) {
        // The name follows data 1: note 62.
        ui.pad_data1->setValue(62);
        QCOMPARE(ui.pad_cc->text(), s_arrOctaveStr[62]);
    }
    // The button editor relabels by the same rule.
    click(ui.btn_left);
    ui.button_type->setCurrentIndex(3);
    ui.button_type->setCurrentIndex(type);
    QCOMPARE((QStringList{ui.button_data1_label->text(), ui.button_data2_label->text(),
                          ui.button_data3_label->text()}),
             labels);
    QCOMPARE(ui.button_sys->isVisible(), messageShown);
}

void TestKeo37::relabelKnobByType_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("type");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<bool>("controller");
    // Each row starts from another type, so the switch is a change. controller is true for types 0
    // and 3, where data 1 is enabled and named.
    QTest::newRow("CC after Aftertouch") << 1 << 0 << QStringList{"Min", "Max"} << true;
    QTest::newRow("Aftertouch after CW") << 3 << 1 << QStringList{"Min", "Max"} << false;
    QTest::newRow("Note after CC") << 0 << 2 << QStringList{"Min", "Max"} << false;
    QTest::newRow("CW after Note") << 2 << 3 << QStringList{"Left", "Right"} << true;
}

void TestKeo37::relabelKnobByType()
{
    QFETCH(int, from);
    QFETCH(int, type);
    QFETCH(QStringList, labels);
    QFETCH(bool, controller);
    auto dlg = open();
    auto& ui = dlg->ui;
    click(ui.knob_but_1);
    ui.knob_type->setCurrentIndex(from);
    // Data 1 is set before the switch, so the name shown afterwards must come from the relabel for
    // the new type.
    ui.knob_data1->setValue(74);
    ui.knob_type->setCurrentIndex(type);
    QCOMPARE((QStringList{ui.knob_data2_label->text(), ui.knob_data3_label->text()}), labels);
    QCOMPARE(ui.knob_data1->isEnabled(), controller);
    QVERIFY(ui.knob_data1->isVisible());
    QCOMPARE(ui.knob_cc->isVisible(), controller);
    if (controller)
        QCOMPARE(ui.knob_cc->text(), s_arrCcStr[74]);
}

void TestKeo37::colourPickerStartsAtThePrimaryPad()
{
    // Pad 9 is primary (clicked last): the picker starts at its colour, and the button
    // shows the last colour reported.
    m_boxes->picks = {QColor(1, 2, 3), QColor(250, 128, 0)};
    auto dlg = open();
    auto& ui = dlg->ui;
    click(ui.pad_but_1);
    click(ui.pad_but_9, Click::Ctrl);
    const keo37::t_pad pad = dlg->m_presets[dlg->currentRecord()].pads[8];
    const QColor start(pad.red, pad.green, pad.blue);
    const keo37::t_pad other = dlg->m_presets[dlg->currentRecord()].pads[0];
    // Red is i × 8, so pad 9 (64) and pad 1 (0) differ. That tells which pad's colour the picker
    // started at.
    QVERIFY(start != QColor(other.red, other.green, other.blue));
    QTest::mouseClick(ui.pad_color, Qt::LeftButton);
    QCOMPARE(m_boxes->boxes.size(), 1);
    QCOMPARE(m_boxes->boxes[0].kind, KOVA::BoxRecord::Color);
    QCOMPARE(m_boxes->boxes[0].color, start);
    // The button shows the second pick, the last one reported.
    QCOMPARE(ui.pad_color->styleSheet(), QString("background-color:rgb(250,128,0);"));
}

void TestKeo37::messageText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("message");
    QTest::newRow("blanks removed before pairing") << "F 0 7E" << bytes({0xF0, 0x7E});
    // G breaks the first pair, so 1 and 2 pair as 0x12 and the lone 3 is dropped.
    QTest::newRow("other characters break a pair, last digit dropped") << "G1 23" << bytes({0x12});
    QTest::newRow("lower case") << "f0 0a\nf7" << bytes({0xF0, 0x0A, 0xF7});
    QTest::newRow("nothing") << "xyz" << QByteArray();
    // 65 bytes written as 130 hex digits. Only 64 fit, so the last pair, 0x40, is cut off.
    QString digits;
    QByteArray many;
    for (int i = 0; i < 65; ++i) {
        digits += QString::asprintf("%02x", i);
        if (i < 64)
            many.append(char(i));
    }
    QTest::newRow("130 digits give 64 bytes") << digits << many;
}

void TestKeo37::messageText()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, message);
    keo37::t_sys_big m;
    // Filled with 0x55 so the loop below shows that parsing zeroes every byte past the length.
    std::memset(&m, 0x55, sizeof m);
    Keo37::stringToMidiCode(text, &m);
    QCOMPARE(int(m.len), message.size());
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(m.data), m.len), message);
    for (int i = m.len; i < 64; ++i)
        QCOMPARE(int(m.data[i]), 0);
    // And back: two upper-case digits and a blank per byte, parsing to the same bytes.
    const QString shown = Keo37::midiCodeToString(m);
    QString expected;
    for (char c : message)
        expected += QString::asprintf("%02X ", std::uint8_t(c));
    QCOMPARE(shown, expected);
    // again is left uninitialised. The memcmp over the whole struct passes only if parsing sets
    // its length and all 64 data bytes.
    keo37::t_sys_big again;
    Keo37::stringToMidiCode(shown, &again);
    QCOMPARE(std::memcmp(&again, &m, sizeof m), 0);
}

void TestKeo37::pollRefreshesOnlyOnChange()
{
    auto dlg = open();
    const std::size_t first = device().requestCount();
    // A widget changed behind the mirror's back is not touched by a poll that reads the
    // same bytes.
    {
        // The blocker keeps valueChanged silent, so the widget differs from the mirror without
        // causing a write.
        const QSignalBlocker blocker(dlg->ui.arp_gate);
        dlg->ui.arp_gate->setValue(99);
    }
    // The poll reads 100 bytes identical to the mirror. Nothing is refreshed, so the hand-set 99
    // stays.
    QVERIFY(polls().waitFor(dlg.get()));
    QCOMPARE(dlg->ui.arp_gate->value(), 99);
    // A changed spare byte alone counts as a change, and the block is taken whole.
    device().setMemory(4, offsetof(keo37::t_glob, spare17), {0x11});
    QVERIFY(polls().waitFor(dlg.get()));
    QCOMPARE(dlg->ui.arp_gate->value(), 60);
    QCOMPARE(dlg->m_global.spare17, 0x11);
    device().setMemory(4, offsetof(keo37::t_glob, arpGate), {80});
    QVERIFY(polls().waitFor(dlg.get()));
    QCOMPARE(dlg->ui.arp_gate->value(), 80);
    // Only the global block is read; nothing is written.
    for (const auto& r : device().requestsSince(first)) {
        QCOMPARE(int(r.command), 0x23);
        QCOMPARE(int(r.type), 4);
        QCOMPARE(r.length, 100u);
    }
}

void TestKeo37::deviceSwitchesPreset()
{
    auto dlg = open();
    // Pads 2 and 4 give [1, 3] with primary 3.
    click(dlg->ui.pad_but_2);
    click(dlg->ui.pad_but_4, Click::Ctrl);
    const std::size_t first = device().requestCount();
    // The device's current preset becomes 5. The poll switches the editors to record 5 without
    // writing anything.
    device().setMemory(4, offsetof(keo37::t_glob, preset), {5});
    QVERIFY(polls().waitFor(dlg.get()));
    const keo37::t_usr record = presetRecords()[5];
    QCOMPARE(dlg->ui.preset->currentText(), QString("Presets 6"));
    QCOMPARE(dlg->ui.glob_ch->currentIndex(), int(record.channel));
    // The pad editor shows the primary pad of the new preset, alone and marked.
    QCOMPARE(dlg->m_curPad, 3);
    QVERIFY(dlg->m_selPads.isEmpty());
    QCOMPARE(dlg->ui.pad_data1->value(), int(record.pads[3].data1));
    QVERIFY(dlg->ui.pad_but_4->property("primary").toBool());
    QVERIFY(!dlg->ui.pad_but_2->property("sel").toBool());
    QVERIFY(writesSince(first).isEmpty());
}

void TestKeo37::save()
{
    auto dlg = open();
    // Saving asks the device to store area 5 once and leaves area 4 unsaved. Success is reported
    // in one box.
    QTest::mouseClick(dlg->ui.btn_save, Qt::LeftButton);
    QCOMPARE(device().saveCount(5), 1);
    QCOMPARE(device().saveCount(4), 0);
    QCOMPARE(m_boxes->summary(), QStringList{"Alert/1/Hint/save successfully!"});
}

void TestKeo37::exportAndImport()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("p4.keo37");
    auto dlg = open();

    // Export: record 3 as it is, pattern included.
    m_boxes->fileAnswers << path;
    QTest::mouseClick(dlg->ui.btn_export, Qt::LeftButton);
    QCOMPARE(m_boxes->fileDialogs.last().filter, QString("KEO37 File(*.keo37)"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray exported = file.readAll();
    file.close();
    // The file is exactly the raw record: kRecord bytes from kBase.
    QCOMPARE(exported, toBytes(presetsImage(), kBase, kRecord));
    QCOMPARE(m_boxes->summary().last(), QString("Alert/1/Hint/Export successfully!"));

    // Import into preset 2: one write of the whole record at 37,830; the editors follow.
    dlg->ui.preset->setCurrentIndex(2);
    QByteArray changed = exported;
    changed[0] = char(11);          // keyboard channel 12
    // The last byte lies in the pattern part, so the import must carry that too.
    changed[kRecord - 1] = char(0x42);
    QVERIFY(writeFile(path, changed));
    const std::size_t first = device().requestCount();
    m_boxes->fileAnswers << path;
    QTest::mouseClick(dlg->ui.btn_import, Qt::LeftButton);
    // The link sends it in packets of at most 1,024 bytes, back to back.
    const WriteList packets = writesSince(first);
    QByteArray written;
    for (const Write& w : packets) {
        QCOMPARE(w.area, 5);
        // 37,830 = 2 × 18,915, the start of record 2. Each packet must begin where the previous
        // one ended.
        QCOMPARE(w.address, quint32(37830 + written.size()));
        QVERIFY(w.bytes.size() <= 1024);
        written += w.bytes;
    }
    QCOMPARE(written, changed);
    QCOMPARE(dlg->ui.glob_ch->currentIndex(), 11);
    QCOMPARE(toBytes(device().memory(5), 37830, kRecord), changed);
    QCOMPARE(m_boxes->summary().last(), QString("Alert/1/Hint/Import successfully!"));
}

void TestKeo37::importOfWrongSizeIsRefused_data()
{
    QTest::addColumn<int>("size");
    QTest::newRow("one byte short") << kRecord - 1;
    QTest::newRow("one byte over") << kRecord + 1;
    QTest::newRow("empty") << 0;
}

void TestKeo37::importOfWrongSizeIsRefused()
{
    QFETCH(int, size);
    QTemporaryDir dir;
    const QString path = dir.filePath("bad.keo37");
    // A size one byte off either way, or an empty file, is refused before any write, and the
    // mirror stays as loaded.
    QVERIFY(writeFile(path, QByteArray(size, char(0x7F))));
    auto dlg = open();
    const std::size_t first = device().requestCount();
    m_boxes->fileAnswers << path;
    QTest::mouseClick(dlg->ui.btn_import, Qt::LeftButton);
    QCOMPARE(m_boxes->summary(), QStringList{"Alert/2/Hint/File format error!"});
    QVERIFY(writesSince(first).isEmpty());
    QCOMPARE(std::memcmp(dlg->m_presets, presetsImage().data(), kArea), 0);
}

void TestKeo37::sysexFile_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("sent");
    QTest::addColumn<QStringList>("boxes");
    QTest::newRow("small") << 6 << true << QStringList{"Alert/1/Hint/Import successfully!"};
    // 51,200 bytes is the largest file that is sent. One byte more is refused with a message
    // giving both sizes.
    QTest::newRow("the link's whole buffer") << 51200 << true << QStringList{"Alert/1/Hint/Import successfully!"};
    // An empty file fails without the size message.
    QTest::newRow("empty") << 0 << false << QStringList{"Alert/2/Hint/Import failure!"};
    QTest::newRow("longer than the link carries")
        << 51201 << false
        << QStringList{"Alert/2/Hint/The SysEx data is too long to send: 51201 bytes, the connection carries at "
                       "most 51200 bytes.",
                       "Alert/2/Hint/Import failure!"};
}

void TestKeo37::sysexFile()
{
    QFETCH(int, size);
    QFETCH(bool, sent);
    QFETCH(QStringList, boxes);
    QTemporaryDir dir;
    const QString path = dir.filePath("bank.syx");
    QByteArray data(size, char(0x01));
    // Files of two bytes or more are framed F0 … F7 with 0x01 data bytes in between, so each is
    // one valid SysEx message.
    if (size >= 2) {
        data[0] = char(0xF0);
        data[size - 1] = char(0xF7);
    }
    QVERIFY(writeFile(path, data));
    auto dlg = open();
    const std::size_t first = device().requestCount();
    m_boxes->fileAnswers << path;
    QTest::mouseClick(dlg->ui.btn_import_sys, Qt::LeftButton);
    QCOMPARE(m_boxes->fileDialogs.last().filter, QString("SYX File(*.syx)"));
    // A sent file arrives as one raw request holding all its bytes. It never becomes protocol
    // writes.
    QCOMPARE(rawOf(device().requestsSince(first)), sent ? QList<QByteArray>{data} : QList<QByteArray>{});
    QCOMPARE(m_boxes->summary(), boxes);
    QVERIFY(writesSince(first).isEmpty());
}

void TestKeo37::sysexFileMustBeSysEx_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("sent");
    // These rows expect a file to be sent only when it consists of whole F0 … F7 messages with
    // data bytes below 0x80. A stray status byte before, inside or after a message gets it
    // refused.
    QTest::newRow("system reset") << bytes({0xFF}) << false;
    QTest::newRow("note-on") << bytes({0x90, 0x3C, 0x7F}) << false;
    QTest::newRow("F0 without F7") << bytes({0xF0, 0x7E, 0x01}) << false;
    QTest::newRow("F7 alone") << bytes({0xF7}) << false;
    QTest::newRow("status byte inside") << bytes({0xF0, 0x7E, 0x90, 0xF7}) << false;
    QTest::newRow("note-on after a message") << bytes({0xF0, 0x01, 0xF7, 0x90, 0x3C, 0x7F}) << false;
    QTest::newRow("byte after a message") << bytes({0xF0, 0x01, 0xF7, 0x00}) << false;
    QTest::newRow("one message") << bytes({0xF0, 0x7E, 0x7F, 0x06, 0x01, 0xF7}) << true;
    QTest::newRow("two messages") << bytes({0xF0, 0x01, 0xF7, 0xF0, 0x02, 0x03, 0xF7}) << true;
    QTest::newRow("empty message") << bytes({0xF0, 0xF7}) << true;
}

void TestKeo37::sysexFileMustBeSysEx()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, sent);
    QTemporaryDir dir;
    const QString path = dir.filePath("bank.syx");
    QVERIFY(writeFile(path, file));
    auto dlg = open();
    const std::size_t first = device().requestCount();
    m_boxes->fileAnswers << path;
    QTest::mouseClick(dlg->ui.btn_import_sys, Qt::LeftButton);
    QCOMPARE(rawOf(device().requestsSince(first)), sent ? QList<QByteArray>{file} : QList<QByteArray>{});
    QCOMPARE(m_boxes->summary(), QStringList{sent ? "Alert/1/Hint/Import successfully!" : "Alert/2/Hint/Import failure!"});
    QVERIFY(writesSince(first).isEmpty());
}

void TestKeo37::hugeSysExFileIsNotRead_data()
{
    QTest::addColumn<qint64>("size");
    QTest::newRow("3 GiB") << (qint64(3) << 30);
    // 2^32 + 2 cut to 32 bits is 2, the size of a valid F0 F7 file, so the size must be compared
    // at full width.
    QTest::newRow("2^32 + 2, an int of 2") << (qint64(1) << 32) + 2;
}

void TestKeo37::hugeSysExFileIsNotRead()
{
    QFETCH(qint64, size);
    // A sparse file: F0 F7, then zeros nobody stores.
    QTemporaryDir dir;
    const QString path = dir.filePath("huge.syx");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write("\xF0\xF7", 2), qint64(2));
    // resize extends the file without storing the added bytes where the file system supports
    // sparse files. Elsewhere the test is skipped.
    if (!file.resize(size))
        QSKIP("no sparse file of that size here");
    file.close();
    auto dlg = open();
    const std::size_t first = device().requestCount();
    m_boxes->fileAnswers << path;
    QElapsedTimer clock;
    clock.start();
    QTest::mouseClick(dlg->ui.btn_import_sys, Qt::LeftButton);
    // Reading gigabytes in under two seconds is not expected, so the refusal must come from the
    // size alone.
    QVERIFY2(clock.elapsed() < 2000, "the file was read");
    QVERIFY(rawOf(device().requestsSince(first)).isEmpty());
    // The message reports the full 64-bit size, not a truncated one.
    QCOMPARE(m_boxes->summary(),
             (QStringList{QString("Alert/2/Hint/The SysEx data is too long to send: %1 bytes, the connection carries "
                                  "at most 51200 bytes.")
                              .arg(size),
                          "Alert/2/Hint/Import failure!"}));
}

void TestKeo37::fifoIsRefusedUnopened_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QStringList>("boxes");   // %1: the FIFO's name
    const QString openFailed = "Message/Message/Open file '%1' failed, it may be occupied by other process";
    QTest::newRow("preset import") << "preset" << QStringList{openFailed, "Alert/2/Hint/File format error!"};
    QTest::newRow("SysEx file") << "sysex" << QStringList{openFailed, "Alert/2/Hint/File format error!"};
    QTest::newRow("preset bank") << "bank" << QStringList{openFailed, "Alert/2/Hint/File format error!"};
    // Export reports only the open failure. The three import paths add a format error after it.
    QTest::newRow("preset export") << "export" << QStringList{openFailed};
}

// A FIFO nobody reads or writes: open(2) would block the window until the other end came.
void TestKeo37::fifoIsRefusedUnopened()
{
    QFETCH(QString, command);
    QFETCH(QStringList, boxes);
    QTemporaryDir dir;
    // The bank folder is the resource folder's, made for the test and removed after it.
    struct Folder {
        QString path;
        // QDir::rmdir removes only an empty folder. Declared before the FIFO, banks is destroyed
        // after it.
        ~Folder() { QDir().rmdir(path); }
    } banks{KOVA::GetAppDir() + "rom1b"};
    QVERIFY(QDir().mkpath(banks.path));
    // Item 18 of the bank box reads zet105b.syx from the bank folder, so the FIFO takes that name
    // there.
    const QString path = command == "bank" ? banks.path + "/zet105b.syx" : dir.filePath("stuck.syx");
    StuckFifo fifo(path.toStdString());
    QVERIFY(fifo.made());
    auto dlg = open();
    const std::size_t first = device().requestCount();
    m_boxes->fileAnswers << path;
    // An empty string from blockedOn is the pass; anything else becomes the failure text below.
    const std::string blocked = blockedOn(&fifo, [&] {
        if (command == "preset")
            QTest::mouseClick(dlg->ui.btn_import, Qt::LeftButton);
        else if (command == "sysex")
            QTest::mouseClick(dlg->ui.btn_import_sys, Qt::LeftButton);
        else if (command == "bank")
            dlg->ui.patch_ch->setCurrentIndex(18);
        else
            QTest::mouseClick(dlg->ui.btn_export, Qt::LeftButton);
    });
    QVERIFY2(blocked.empty(), blocked.c_str());
    QStringList expected;
    for (const QString& box : boxes)
        expected << box.arg(QFileInfo(path).fileName());
    QCOMPARE(m_boxes->summary(), expected);
    QVERIFY(writesSince(first).isEmpty());
    QVERIFY(rawOf(device().requestsSince(first)).isEmpty());
    QCOMPARE(std::memcmp(dlg->m_presets, presetsImage().data(), kArea), 0);
}

void TestKeo37::returnInASpinBoxWritesOnce()
{
    // Typing a velocity and pressing Return is one edit: one write.
    auto dlg = open();
    const std::size_t first = device().requestCount();
    dlg->ui.glob_min->setFocus();
    // selectAll first, so the typed 5 replaces the loaded 13 instead of being appended to it.
    dlg->ui.glob_min->selectAll();
    QTest::keyClicks(dlg->ui.glob_min, "5");
    // Typing and Return together must give exactly one write of 5 at the min-velocity byte.
    QTest::keyClick(dlg->ui.glob_min, Qt::Key_Return);
    QCOMPARE(writesSince(first), (WriteList{{5, kBase + 3, bytes({5})}}));
    // Arrow steps write each value they reach.
    QTest::keyClick(dlg->ui.glob_min, Qt::Key_Up);
    QTest::keyClick(dlg->ui.glob_min, Qt::Key_Return);
    QCOMPARE(writesSince(first), (WriteList{{5, kBase + 3, bytes({5})}, {5, kBase + 3, bytes({6})}}));
}

void TestKeo37::presetBanks()
{
    const QString folder = KOVA::GetAppDir() + "rom1b/";
    QVERIFY(QDir().mkpath(folder));
    // 32 names: eight from rom1a on, then zet101a to zet112b, an a and a b for each of twelve
    // numbers.
    const QStringList names = Keo37::patchNames();
    QCOMPARE(names.size(), 32);
    QCOMPARE(names.first(), QString("rom1a"));
    QCOMPARE(names[8], QString("zet101a"));
    QCOMPARE(names.last(), QString("zet112b"));
    // Each file is a SysEx message carrying its own index i, so the bytes sent show which file was
    // read.
    for (int i = 0; i < names.size(); ++i)
        QVERIFY(writeFile(folder + names[i] + ".syx", bytes({0xF0, 0x7D, i, 0xF7})));

    auto dlg = open();
    // Item 0 is an extra first entry, so item k sends file k - 1.
    QCOMPARE(dlg->ui.patch_ch->count(), 33);
    for (int item = 1; item <= 32; ++item) {
        const std::size_t first = device().requestCount();
        dlg->ui.patch_ch->setCurrentIndex(item);
        QCOMPARE(rawOf(device().requestsSince(first)), QList<QByteArray>{bytes({0xF0, 0x7D, item - 1, 0xF7})});
    }
    QCOMPARE(dlg->patchPath(1), folder + "rom1b.syx");
    QVERIFY(m_boxes->boxes.isEmpty());

    // A missing bank: the open failure, then "File format error!", nothing sent;
    // "Unselected" sends nothing.
    QFile::remove(folder + "zet105b.syx");
    const std::size_t first = device().requestCount();
    dlg->ui.patch_ch->setCurrentIndex(0);
    // Item 0 sends nothing. Item 18 is names[17], zet105b, whose file was just removed.
    dlg->ui.patch_ch->setCurrentIndex(18);
    QCOMPARE(m_boxes->summary(),
             (QStringList{"Message/Message/Open file 'zet105b.syx' failed, it may be occupied by other process",
                          "Alert/2/Hint/File format error!"}));
    QVERIFY(rawOf(device().requestsSince(first)).isEmpty());
    for (const QString& n : names)
        QFile::remove(folder + n + ".syx");
    QDir().rmdir(folder);
}

void TestKeo37::calibration()
{
    auto dlg = open();
    const std::size_t first = device().requestCount();
    QString shown;
    // The calibration dialog is modal and would hold the click open. The timer checks every 50 ms
    // and closes the dialog once it is the active modal widget.
    QTimer closer;
    connect(&closer, &QTimer::timeout, [&shown, &closer] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal->objectName() == "ChangePadData") {
            shown = modal->objectName();
            closer.stop();
            modal->close();
        }
    });
    closer.start(50);
    QTest::mouseClick(dlg->ui.btn_jiaoyan, Qt::LeftButton);
    QCOMPARE(shown, QString("ChangePadData"));
    // Sixteen pads of ten bytes from byte 8 of the calibration area.
    bool readCalibration = false;
    // 16 pads × 10 bytes = 160, read from address 8 of area 3.
    for (const auto& r : device().requestsSince(first))
        readCalibration |= r.command == 0x23 && r.type == 3 && r.address == 8 && r.length == 160;
    QVERIFY(readCalibration);
    QVERIFY(writesSince(first).isEmpty());
}

void TestKeo37::failedLoadIsReported()
{
    // The preset area does not arrive: nothing read is shown as the device's, the editors
    // wait under a notice; once the device answers, the poll loads it.
    device().setFault(DeviceEmulator::Fault::NoReply, 0x23, 1, 5);
    auto dlg = open();
    QVERIFY(!dlg->ui.g_glob->isEnabled());
    QVERIFY(!dlg->ui.groupBox->isEnabled());
    QLabel* notice = dlg->findChild<QLabel*>("lbl_deviceNotRead");
    QVERIFY(notice && notice->isVisible());
    // 20 is the widget's own value before any load. The mirror stays zeroed, so nothing unread is
    // presented as the device's.
    QCOMPARE(dlg->ui.arp_gate->value(), 20);
    QCOMPARE(dlg->m_global.arpGate, 0);
    QVERIFY(writesOf(device().requests()).isEmpty());

    // A later poll finishes the load: the gate shows the device's 60 and the editors are enabled
    // again.
    QVERIFY(DevicePoll::waitUntil(dlg.get(), [&] { return dlg->ui.arp_gate->value() == 60; }));
    QVERIFY(dlg->ui.g_glob->isEnabled());
    QVERIFY(!notice->isVisible());
    QCOMPARE(dlg->ui.preset->currentIndex(), kCurrent);
    QVERIFY(writesOf(device().requests()).isEmpty());
}

void TestKeo37::failingWriteStopsTheSelection()
{
    auto dlg = open();
    click(dlg->ui.pad_but_1);
    click(dlg->ui.pad_but_2, Click::Ctrl);
    click(dlg->ui.pad_but_3, Click::Ctrl);
    // The device refuses a write (0x22) after the three pads are selected.
    device().setFault(DeviceEmulator::Fault::NackCode, 0x22, 1);
    const std::size_t first = device().requestCount();
    dlg->ui.pad_data3->setValue(1);
    // One refused write, one box; the other pads are not asked.
    QCOMPARE(m_boxes->summary(), QStringList{"Alert/2/Hint/Failed to send data!"});
    int writes = 0;
    for (const auto& r : device().requestsSince(first))
        writes += r.command == 0x22 ? 1 : 0;
    // Only the first pad's write was attempted; the refusal stopped the loop over the selection.
    QCOMPARE(writes, 1);
}

void TestKeo37::byteAboveSevenStaysInTheRecords()
{
    // Current preset 9 and pattern 200 from the device: both name record 7.
    device().setMemory(4, offsetof(keo37::t_glob, preset), {9});
    device().setMemory(4, offsetof(keo37::t_glob, pattern), {200});
    auto dlg = open();
    // Both values above 7 fall to the last record, index 7.
    QCOMPARE(dlg->currentRecord(), 7);
    QCOMPARE(dlg->currentPattern(), 7);
    // No entry of the preset box matches 9, so it shows none.
    QCOMPARE(dlg->ui.preset->currentIndex(), -1);
    QCOMPARE(dlg->ui.glob_ch->currentIndex(), int(presetRecords()[7].channel));
    const std::size_t first = device().requestCount();
    dlg->ui.glob_tran->setValue(12);
    // 7 × 18,915 + 2 = 132,407, the transpose byte of record 7. It was 7 - 5 = 2 and now becomes
    // 12.
    QCOMPARE(writesSince(first), (WriteList{{5, 7 * kRecord + 2, bytes({12})}}));

    QTemporaryDir dir;
    const QString path = dir.filePath("p8.keo37");
    m_boxes->fileAnswers << path;
    QTest::mouseClick(dlg->ui.btn_export, Qt::LeftButton);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.size(), qint64(kRecord));
    // Only the first two bytes are compared, since byte 2 now holds the new transpose.
    QCOMPARE(file.readAll().left(2), toBytes(presetsImage(), 7 * kRecord, 2));
}

void TestKeo37::monitorShowsDeviceMessages()
{
    auto dlg = open();
    // A note-on pushed from the device side. The monitor shows it in upper-case hex, 60 as 3C and
    // 100 as 64.
    QVERIFY(InProcessDevice::sendFromDevice({0x90, 60, 100}));
    QTRY_VERIFY_WITH_TIMEOUT(dlg->ui.txtEdit_midiCodeView->toPlainText().contains("90 3C 64"), 5000);
    QTest::mouseClick(dlg->ui.btn_midi_clear, Qt::LeftButton);
    QCOMPARE(dlg->ui.txtEdit_midiCodeView->toPlainText(), QString());
}

QTEST_MAIN(TestKeo37)
#include "tst_keo37.moc"
