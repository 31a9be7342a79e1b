// The mixer editor against an emulated "TRX8": what it reads and shows, the bytes each
// edit writes, DAW mode, the selectors, the poll, the timers, save, preset files, factory
// restore and hostile device contents.
#include "PavMixer.h"
#include "PavMixerMemory.h"

#include "DevicePoll.h"
#include "DialogTestSupport.h"
#include "GeneralFunctions.h"
#include "DeviceTables.h"
#include "InProcessDevice.h"
#include "RecordFill.h"
#include "StuckFifo.h"
#include "USBConnect.h"

#include <QAbstractEventDispatcher>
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

#include <functional>
#include <memory>

namespace {

// Memory area holding the preset byte. 0 selects "DAW Mode" (preset 0), and any other value
// selects "CC Mode" (preset 1), as presetByte checks.
constexpr int kGlobal = 4;
// Memory area holding both presets back to back, kPresets bytes from address 0. Preset p starts at
// p * kPreset.
constexpr int kUser = 5;
// The edit rows put this at 3141: slider 8 max, the last byte of the area, sits at 6281 = 2 * 3141
// - 1.
constexpr unsigned int kPreset = pavmixer::kPresetSize;
constexpr unsigned int kPresets = pavmixer::kPresetsSize;
// Settings keys for the folders the export and import dialogs last used; init blanks both before
// each test.
const char* const kExportKey = "/Config/PAV_MIXER_EXPORT_DIR";
const char* const kImportKey = "/Config/PAV_MIXER_II_IMPORT_DIR";

// Offsets inside one preset, as the edit rows show them. Track buttons start at 0 with 71 bytes
// each, indexed track * 4 + row. Global buttons start at 2272, knobs at 3053 with 6 bytes each,
// and sliders at 3101 with 5 bytes each.
unsigned int trackAt(int track, int row) { return pavmixer::trackOffset(track, row); }
unsigned int globeAt(int n) { return pavmixer::globeOffset(n); }
unsigned int knobAt(int n) { return pavmixer::knobOffset(n); }
unsigned int sliderAt(int n) { return pavmixer::sliderOffset(n); }

void putButton(pavmixer::t_button& b, int e, int p)
{
    // Values depend on both element e and preset p, so no two elements or presets look alike; mode
    // stays in 0..5 and channel in 0..15. For example, e=3, p=1 gives fields 4, 10, 14, 43, 86,
    // the message F0 14 15 and LED 71.
    setFields(b, {(e + p) % 6, (e * 3 + p) % 16, 10 + e + p, 40 + e, 90 - e - p});
    const int len = e % 5;
    b.sys.len = std::uint8_t(len);
    for (int i = 0; i < len; ++i)
        b.sys.data[i] = std::uint8_t(i == 0 ? 0xF0 : 0x10 + e + i);
    // The LED byte ranges over 0..255, the whole range of the LED spin boxes.
    b.led = std::uint8_t((e * 7 + p * 50) % 256);
}

// Two presets whose fields differ from preset to preset and element to element, every
// byte in its editor's range.
Bytes presetsImage()
{
    // Value-initialised, so every byte not set below, such as the unused message bytes, is 0 in
    // the image.
    pavmixer::t_preset presets[pavmixer::kPresetCount] = {};
    for (int p = 0; p < pavmixer::kPresetCount; ++p) {
        pavmixer::t_preset& c = presets[p];
        // Track buttons are stored one after another, track * 4 + row, 32 in all.
        for (int e = 0; e < pavmixer::kTrackCount * pavmixer::kTrackRows; ++e)
            putButton(c.track[e], e, p);
        for (int n = 0; n < pavmixer::kGlobeCount; ++n)
            putButton(c.globe[n], 40 + n, p);
        for (int k = 0; k < pavmixer::kKnobCount; ++k)
            setFields(c.knob[k], {(k + p) % 4, (k + p) % 5, (k + 2 * p) % 16, 20 + k + p, k, 127 - k});
        for (int s = 0; s < pavmixer::kSliderCount; ++s)
            setFields(c.slider[s], {(s + p) % 3, (s + p) % 16, 60 + s + p, s, 120 - s + p});
    }
    // The image is the structs' bytes as laid out, so offsetof and the offset helpers index
    // straight into it.
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(presets);
    return Bytes(bytes, bytes + sizeof(presets));
}

// A custom message record: length byte, the bytes, zeros to 64.
QByteArray message(std::initializer_list<int> data)
{
    // The record is 65 bytes in all: message({0xF0}) is 01 F0 followed by 63 zeros.
    QByteArray b = bytes(data);
    b.prepend(char(b.size()));
    b.append(QByteArray(65 - b.size(), 0));
    return b;
}

QByteArray mirror(const PavMixer& dlg)
{
    // The dialog's copy of both presets, compared byte for byte with the device memory and the
    // image.
    return QByteArray(reinterpret_cast<const char*>(dlg.m_usr), int(kPresets));
}

using Action = std::function<void(PavMixer&)>;

Action knob(int i) { return [i](PavMixer& d) { d.m_knobSelectors.at(i)->click(); }; }
Action slider(int i) { return [i](PavMixer& d) { d.m_sliderSelectors.at(i)->click(); }; }
// Four selectors per track, so track 3 row 2 is index 9.
Action track(int t, int r) { return [t, r](PavMixer& d) { d.m_trackSelectors.at(t * 4 + r)->click(); }; }
Action globe(int i) { return [i](PavMixer& d) { d.m_globeSelectors.at(i)->click(); }; }
// For rows that edit the element shown on opening, which is the first of each group.
const Action kNone = [](PavMixer&) {};

void enter(QWidget* w, const QVariant& value)
{
    // cb_TrackLedMode and cb_GlobLedMode are spin boxes and take the second branch. A string value
    // goes to a message text box.
    if (auto* cb = qobject_cast<QComboBox*>(w))
        cb->setCurrentIndex(value.toInt());
    else if (auto* sb = qobject_cast<QSpinBox*>(w))
        sb->setValue(value.toInt());
    else if (auto* te = qobject_cast<QTextEdit*>(w))
        te->setPlainText(value.toString());
}

// Seen by the user: not hidden (the dialog itself need not be on screen).
bool shown(const QWidget* w) { return !w->isHidden(); }

} // namespace

// Lets Action and Bytes travel in QTest data columns.
Q_DECLARE_METATYPE(Action)
Q_DECLARE_METATYPE(Bytes)

class TestPavMixer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void openingReadsAndShowsTheDevice();
    void presetByte_data();
    void presetByte();
    void edits_data();
    void edits();
    void dawModeLocksTheEditors();
    void selectorsShowTheirElement_data();
    void selectorsShowTheirElement();
    void knobAndSliderTypes();
    void buttonModes_data();
    void buttonModes();
    void typingACustomMessage();
    void longCustomMessageKeptWhole();
    void writeFailureKeepsTheEdit();
    void pollFollowsThePresetWithoutWritingBack_data();
    void pollFollowsThePresetWithoutWritingBack();
    void pollIgnoresFailedReads();
    void timersStopWhenClosed();
    void reconnectReloads();
    void save();
    void clearAndMonitor();
    void exportAndImport();
    void importRefusesOtherSizes_data();
    void importRefusesOtherSizes();
    void importWriteFails();
    void factoryRestore();
    void factoryRestoreReadsTheDevice_data();
    void factoryRestoreReadsTheDevice();
    void factoryRestoreDeclinedOrMissing();
    void factoryRestoreShortImage();
    void factoryRestoreWriteFails();
    void fifoIsRefusedUnopened_data();
    void fifoIsRefusedUnopened();
    void hostileContents();
    void failedFirstReadWaitsForTheDevice();

private:
    std::unique_ptr<PavMixer> open();
    DeviceEmulator& device() { return m_scope->device(); }
    // Only the writes among the requests made from index first on.
    QList<Write> writesSince(std::size_t first) { return writesOf(device().requestsSince(first)); }
    // A poll is the read of the preset byte (loading reads it too, first).
    DevicePoll polls() { return DevicePoll(device(), [](const auto& r) { return r.type == kGlobal && r.length == 1; }); }
    // The factory image that restore reads; init refreshes it from the shipped file each test.
    QString imagePath() const { return KOVA::GetAppDir() + "bin/PVX.bin"; }
    void putImage(const QByteArray& image);
    void writeFile(const QString& path, const QByteArray& content);

    // The scope owns the emulated device, and the link is connected to it. The box log records the
    // message boxes and file dialogs the dialog raises and supplies their answers.
    std::unique_ptr<InProcessDevice::Scope> m_scope;
    std::unique_ptr<CUSBConnect> m_link;
    std::unique_ptr<BoxLog> m_boxes;
};

void TestPavMixer::initTestCase()
{
    qRegisterMetaType<Bytes>();
    // This program's resource folder (bin/../Resources/) is its own.
    QVERIFY(QDir().mkpath(KOVA::GetAppDir() + "bin"));
}

void TestPavMixer::init()
{
    // A fresh emulated device for each test, so memory, faults and request logs never carry over.
    m_scope.reset(new InProcessDevice::Scope("TRX8_3"));
    device().setMemory(kGlobal, 0, {1});
    device().setMemory(kUser, 0, presetsImage());
    m_link.reset(new CUSBConnect());
    QVERIFY(InProcessDevice::connect(*m_link));
    // Requests made while connecting are cleared, so index 0 is the dialog's first request.
    device().clearRequests();
    m_boxes.reset(new BoxLog());
    // With blank folders, each test's first file dialog has no remembered path; exportAndImport
    // checks that the import one is empty.
    KOVA::writeConfig(kExportKey, QString());
    KOVA::writeConfig(kImportKey, QString());
    QFile shipped(CORVANE_SHIPPED_PVX);
    QVERIFY2(shipped.open(QIODevice::ReadOnly), CORVANE_SHIPPED_PVX);
    // Each test starts with the shipped image in place; tests that need another overwrite it with
    // putImage.
    putImage(shipped.readAll());
}

void TestPavMixer::cleanup()
{
    // Torn down in reverse order of creation: the link goes before the device scope it talks to.
    m_boxes.reset();
    m_link.reset();
    m_scope.reset();
}

std::unique_ptr<PavMixer> TestPavMixer::open()
{
    // Built without a parent, so the returned unique_ptr alone owns the dialog.
    return std::unique_ptr<PavMixer>(new PavMixer(m_link.get(), nullptr, Qt::WindowFlags()));
}

void TestPavMixer::putImage(const QByteArray& image)
{
    // Removed first, so a FIFO left at this path by fifoIsRefusedUnopened is not opened for
    // writing, which would wait for a reader.
    QFile::remove(imagePath());
    writeFile(imagePath(), image);
}

void TestPavMixer::writeFile(const QString& path, const QByteArray& content)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // The whole content must be written; a short write fails the test.
    QCOMPARE(f.write(content), qint64(content.size()));
}

// ------------------------------------------------------------------ opening

void TestPavMixer::openingReadsAndShowsTheDevice()
{
    auto dlg = open();
    const auto requests = device().requestsSince(0);
    // One byte of area 4, then the whole preset area in chunks, and nothing written.
    QVERIFY(requests.size() >= 2);
    // 0x23 requests are reads and 0x22 writes: faults on 0x23 break loading and polls, faults on
    // 0x22 break edits and saves.
    QCOMPARE(int(requests[0].command), 0x23);
    QCOMPARE(int(requests[0].type), kGlobal);
    QCOMPARE(requests[0].address, 0u);
    QCOMPARE(requests[0].length, 1u);
    quint32 next = 0;
    for (std::size_t i = 1; i < requests.size(); ++i) {
        QCOMPARE(int(requests[i].command), 0x23);
        QCOMPARE(int(requests[i].type), kUser);
        // Each chunk starts where the previous one ended, so together they cover the area with no
        // gap or overlap.
        QCOMPARE(requests[i].address, next);
        next += requests[i].length;
    }
    QCOMPARE(next, kPresets);
    QCOMPARE(mirror(*dlg), toBytes(presetsImage()));
    QVERIFY(m_boxes->boxes.isEmpty());

    QCOMPARE(dlg->size(), QSize(1400, 816));
    QCOMPARE(dlg->minimumSize(), dlg->maximumSize());
    QVERIFY(dlg->ui.txtEdit_midiCodeView->isReadOnly());
    // The monitor view keeps at most 100 blocks.
    QCOMPARE(dlg->ui.txtEdit_midiCodeView->maximumBlockCount(), 100);
    for (QSpinBox* sb : {dlg->ui.sp_knob4, dlg->ui.sp_slider6, dlg->ui.sp_track3, dlg->ui.sp_globe5})
        QCOMPARE(sb->maximum(), 127);
    // The LED spin boxes span a whole byte.
    QCOMPARE(dlg->ui.cb_TrackLedMode->maximum(), 255);
    QCOMPARE(dlg->ui.cb_GlobLedMode->maximum(), 255);

    // Selectors in their strips, the first of each group marked.
    QCOMPARE(dlg->m_knobSelectors.size(), 8);
    QCOMPARE(dlg->m_sliderSelectors.size(), 8);
    QCOMPARE(dlg->m_trackSelectors.size(), 32);
    QCOMPARE(dlg->m_globeSelectors.size(), 11);
    QCOMPARE(dlg->m_knobSelectors[7]->parentWidget(), dlg->ui.widget_knob);
    QCOMPARE(dlg->m_knobSelectors[7]->geometry(), QRect(787, 10, 63, 63));
    QCOMPARE(dlg->m_sliderSelectors[2]->parentWidget(), dlg->ui.widget_center);
    QCOMPARE(dlg->m_sliderSelectors[2]->geometry(), QRect(232, 10, 50, 225));
    QCOMPARE(dlg->m_trackSelectors[2 * 4 + 1]->parentWidget(), dlg->ui.widget_center);
    QCOMPARE(dlg->m_trackSelectors[2 * 4 + 1]->geometry(), QRect(297, 81, 33, 33));
    QCOMPARE(dlg->m_globeSelectors[6]->parentWidget(), dlg->ui.widget_bottom);
    QCOMPARE(dlg->m_globeSelectors[6]->x(), 476);
    QCOMPARE(dlg->m_globeSelectors[10]->x(), 788);
    for (const auto* list : {&dlg->m_knobSelectors, &dlg->m_sliderSelectors, &dlg->m_trackSelectors,
                             &dlg->m_globeSelectors}) {
        // The disabled selector marks the element on show, and on opening that is the first of
        // each group.
        QVERIFY(!list->first()->isEnabled());
        QVERIFY(list->last()->isEnabled());
    }

    // "CC Mode": preset 1 on show and editable.
    const Bytes image = presetsImage();
    const std::uint8_t* p1 = image.data() + kPreset;
    QCOMPARE(dlg->ui.cb_preset->currentText(), QString("CC Mode"));
    QVERIFY(dlg->ui.g_knob->isEnabled() && dlg->ui.g_globeButton->isEnabled());
    // Combo box indices equal the raw field bytes of preset 1.
    QCOMPARE(dlg->ui.cb_knob1->currentIndex(), int(p1[knobAt(0)]));
    QCOMPARE(dlg->ui.sp_knob4->value(), int(p1[knobAt(0) + offsetof(pavmixer::t_knob, cc)]));
    QCOMPARE(dlg->ui.cb_slider3->currentIndex(), int(p1[sliderAt(0) + 1]));
    QCOMPARE(dlg->ui.sp_slider6->value(), int(p1[sliderAt(0) + 4]));
    QCOMPARE(dlg->ui.cb_track1->currentIndex(), int(p1[trackAt(0, 0)]));
    QCOMPARE(dlg->ui.sp_track5->value(), int(p1[trackAt(0, 0) + 4]));
    QCOMPARE(dlg->ui.cb_TrackLedMode->value(), int(p1[trackAt(0, 0) + offsetof(pavmixer::t_button, led)]));
    QCOMPARE(dlg->ui.cb_globe2->currentIndex(), int(p1[globeAt(0) + 1]));
    QCOMPARE(dlg->ui.cb_GlobLedMode->value(), int(p1[globeAt(0) + offsetof(pavmixer::t_button, led)]));
    QCOMPARE(dlg->ui.g_knob->title(), QString("Knob[1]"));
    QCOMPARE(dlg->ui.g_trackButton->title(), QString("Track Button[1][1]"));

    // Four slots, connected by signature.
    const QMetaObject* mo = dlg->metaObject();
    // methodOffset skips the inherited methods, leaving exactly the four the dialog declares.
    QCOMPARE(mo->methodCount() - mo->methodOffset(), 4);
    QCOMPARE(QString(mo->method(mo->methodOffset()).methodSignature()), QString("comBoxChange(int)"));
    QCOMPARE(QString(mo->method(mo->methodOffset() + 3).methodSignature()), QString("btnClick()"));
}

void TestPavMixer::presetByte_data()
{
    QTest::addColumn<int>("byte");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("preset");
    QTest::newRow("0: DAW Mode, locked") << 0 << "DAW Mode" << 0;
    QTest::newRow("1: CC Mode") << 1 << "CC Mode" << 1;
    QTest::newRow("7 counts as 1") << 7 << "CC Mode" << 1;
    QTest::newRow("255 counts as 1") << 255 << "CC Mode" << 1;
}

void TestPavMixer::presetByte()
{
    QFETCH(int, byte);
    QFETCH(QString, shown);
    QFETCH(int, preset);
    // Set before open, so loading reads it.
    device().setMemory(kGlobal, 0, {std::uint8_t(byte)});
    auto dlg = open();
    QCOMPARE(dlg->ui.cb_preset->currentText(), shown);
    QCOMPARE(int(dlg->m_preset), preset);
    for (QWidget* g : {static_cast<QWidget*>(dlg->ui.g_knob), static_cast<QWidget*>(dlg->ui.g_Slider),
                       static_cast<QWidget*>(dlg->ui.g_trackButton), static_cast<QWidget*>(dlg->ui.g_globeButton)})
        QCOMPARE(g->isEnabled(), preset == 1);
    // The commands stay live in either mode.
    QVERIFY(dlg->ui.m_btnImportConfig->isEnabled() && dlg->ui.btn_savePreset->isEnabled());
    const Bytes image = presetsImage();
    // The editors show preset byte == 0 ? 0 : 1, so the value comes from that preset's bytes.
    QCOMPARE(dlg->ui.sp_knob6->value(), int(image[preset * kPreset + knobAt(0) + offsetof(pavmixer::t_knob, max)]));
    QCOMPARE(dlg->ui.sp_globe3->value(), int(image[preset * kPreset + globeAt(0) + offsetof(pavmixer::t_button, data1)]));
    // The byte the device holds stays as it is.
    dlg->m_knobSelectors[3]->click();
    QVERIFY(writesSince(0).isEmpty());
    // Even 7 or 255, shown as CC Mode, is not rewritten to 1 on the device.
    QCOMPARE(device().memory(kGlobal), Bytes{std::uint8_t(byte)});
}

// ------------------------------------------------------------------ edits

void TestPavMixer::edits_data()
{
    QTest::addColumn<Action>("select");
    QTest::addColumn<QString>("widget");
    QTest::addColumn<QVariant>("input");
    QTest::addColumn<int>("area");
    QTest::addColumn<int>("address");
    QTest::addColumn<QByteArray>("written");

    const int p1 = kPreset;   // the device is in "CC Mode": preset 1
    // Knob 1 type: 3141 + 3053.
    QTest::newRow("knob 1 type CW") << kNone << "cb_knob1" << QVariant(3) << kUser << p1 + 3053 << bytes({3});
    QTest::newRow("knob 1 speed") << kNone << "cb_knob2" << QVariant(4) << kUser << p1 + 3054 << bytes({4});
    QTest::newRow("knob 1 channel 16") << kNone << "cb_knob3" << QVariant(15) << kUser << p1 + 3055 << bytes({15});
    QTest::newRow("knob 1 CC") << kNone << "sp_knob4" << QVariant(74) << kUser << p1 + 3056 << bytes({74});
    QTest::newRow("knob 1 min") << kNone << "sp_knob5" << QVariant(9) << kUser << p1 + 3057 << bytes({9});
    // Knob 8 max: 3141 + 3053 + 7 * 6 + 5 = 6241.
    QTest::newRow("knob 8 max: last knob byte") << knob(7) << "sp_knob6" << QVariant(100) << kUser << 6241
                                                << bytes({100});
    // Slider 3 type: 3101 + 2 * 5 = 3111 into preset 1.
    QTest::newRow("slider 3 type DAW") << slider(2) << "cb_slider1" << QVariant(2) << kUser << p1 + 3111
                                       << bytes({2});
    QTest::newRow("slider 1 channel") << kNone << "cb_slider3" << QVariant(11) << kUser << p1 + 3102 << bytes({11});
    QTest::newRow("slider 1 CC") << kNone << "sp_slider4" << QVariant(7) << kUser << p1 + 3103 << bytes({7});
    QTest::newRow("slider 8 max: last byte of the area") << slider(7) << "sp_slider6" << QVariant(0) << kUser
                                                         << 6281 << bytes({0});
    QTest::newRow("track 1/1 mode Program") << kNone << "cb_track1" << QVariant(3) << kUser << p1 + 0 << bytes({3});
    QTest::newRow("track 1/1 channel") << kNone << "cb_track2" << QVariant(9) << kUser << p1 + 1 << bytes({9});
    QTest::newRow("track 1/1 data 1") << kNone << "sp_track3" << QVariant(127) << kUser << p1 + 2 << bytes({127});
    // Track 3 row 2 is element 9: 9 * 71 + 70 = 709, its LED byte.
    QTest::newRow("track 3/2 LED 200") << track(2, 1) << "cb_TrackLedMode" << QVariant(200) << kUser << p1 + 709
                                       << bytes({200});
    // Track 8 row 4 is element 31 at 2201; data 2 at +3 gives 3141 + 2204 = 5345, and data 3 is
    // one further.
    QTest::newRow("track 8/4 data 2") << track(7, 3) << "sp_track4" << QVariant(1) << kUser << 5345 << bytes({1});
    QTest::newRow("track 8/4 data 3") << track(7, 3) << "sp_track5" << QVariant(2) << kUser << 5346 << bytes({2});
    // The message record sits at +5 of the button: 3141 + 2201 + 5 = 5347. It is a length byte and
    // the bytes, padded to 65.
    QTest::newRow("track 8/4 custom message") << track(7, 3) << "txt_trackSys" << QVariant("f0 7e 7f 06 01 f7")
                                              << kUser << 5347 << message({0xF0, 0x7E, 0x7F, 0x06, 0x01, 0xF7});
    // LED at +70: 3141 + 2271 = 5412.
    QTest::newRow("track 8/4 LED") << track(7, 3) << "cb_TrackLedMode" << QVariant(255) << kUser << 5412
                                   << bytes({255});
    // Global 2 starts at 2272 + 71 = 2343.
    QTest::newRow("global 2 mode Note") << globe(1) << "cb_globe1" << QVariant(5) << kUser << p1 + 2343 << bytes({5});
    QTest::newRow("global 1 channel") << kNone << "cb_globe2" << QVariant(0) << kUser << p1 + 2273 << bytes({0});
    QTest::newRow("global 11 data 1") << globe(10) << "sp_globe3" << QVariant(64) << kUser << p1 + 2984 << bytes({64});
    QTest::newRow("global 11 data 2") << globe(10) << "sp_globe4" << QVariant(65) << kUser << p1 + 2985 << bytes({65});
    QTest::newRow("global 11 data 3") << globe(10) << "sp_globe5" << QVariant(66) << kUser << p1 + 2986 << bytes({66});
    // Global 11 starts at 2272 + 10 * 71 = 2982, and its LED at +70 is 3052, just before knob 1 at
    // 3053.
    QTest::newRow("global 11 LED: last byte before the knobs")
        << globe(10) << "cb_GlobLedMode" << QVariant(3) << kUser << p1 + 3052 << bytes({3});
    QTest::newRow("global 5 custom message of 64 bytes")
        << globe(4) << "txt_globeSys" << QVariant(QString("12 ").repeated(70)) << kUser << p1 + 2272 + 4 * 71 + 5
        << (QByteArray(1, char(64)) + QByteArray(64, char(0x12)));
    // The only row that writes area kGlobal; it switches the device to preset 0.
    QTest::newRow("preset DAW Mode") << kNone << "cb_preset" << QVariant(0) << kGlobal << 0 << bytes({0});
}

// Each edit writes exactly its field of the element on show, at its address, once.
void TestPavMixer::edits()
{
    QFETCH(Action, select);
    QFETCH(QString, widget);
    QFETCH(QVariant, input);
    QFETCH(int, area);
    QFETCH(int, address);
    QFETCH(QByteArray, written);

    auto dlg = open();
    select(*dlg);
    // Counting starts after the selection, so only the edit's own writes are compared.
    const std::size_t first = device().requestCount();
    auto* w = dlg->findChild<QWidget*>(widget);
    QVERIFY(w);
    enter(w, input);
    // Exactly one write, of just that field.
    QCOMPARE(writesSince(first), (QList<Write>{{area, quint32(address), written}}));
    QCOMPARE(toBytes(device().memory(area), std::size_t(address), std::size_t(written.size())), written);
    if (area == kUser)
        QCOMPARE(mirror(*dlg).mid(address, written.size()), written);
    // Nothing else changed in the device.
    Bytes expected = area == kUser ? presetsImage() : Bytes{1};
    std::copy(written.begin(), written.end(), expected.begin() + address);
    QCOMPARE(device().memory(area), expected);
    QVERIFY(m_boxes->boxes.isEmpty());
}

void TestPavMixer::dawModeLocksTheEditors()
{
    auto dlg = open();
    const Bytes image = presetsImage();
    std::size_t first = device().requestCount();
    // Switching writes only the preset byte and locks the editors.
    dlg->ui.cb_preset->setCurrentIndex(0);
    QCOMPARE(writesSince(first), (QList<Write>{{kGlobal, 0, bytes({0})}}));
    for (QGroupBox* g : {dlg->ui.g_knob, dlg->ui.g_Slider, dlg->ui.g_trackButton, dlg->ui.g_globeButton})
        QVERIFY(!g->isEnabled());
    // Preset 0 is now shown, so its values come from offset 0 of the image.
    QCOMPARE(dlg->ui.sp_knob4->value(), int(image[knobAt(0) + offsetof(pavmixer::t_knob, cc)]));     // preset 0 on show
    QCOMPARE(dlg->ui.sp_track3->value(), int(image[trackAt(0, 0) + offsetof(pavmixer::t_button, data1)]));

    first = device().requestCount();
    dlg->ui.cb_preset->setCurrentIndex(1);
    QCOMPARE(writesSince(first), (QList<Write>{{kGlobal, 0, bytes({1})}}));
    for (QGroupBox* g : {dlg->ui.g_knob, dlg->ui.g_Slider, dlg->ui.g_trackButton, dlg->ui.g_globeButton})
        QVERIFY(g->isEnabled());
    QCOMPARE(dlg->ui.sp_knob4->value(), int(image[kPreset + knobAt(0) + offsetof(pavmixer::t_knob, cc)]));
}

// ------------------------------------------------------------------ selectors and views

void TestPavMixer::selectorsShowTheirElement_data()
{
    QTest::addColumn<QString>("group");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("title");
    QTest::newRow("knob 5") << "knob" << 4 << "Knob[5]";
    QTest::newRow("slider 3") << "slider" << 2 << "Slider[3]";
    QTest::newRow("track 3, row 2") << "track" << 2 * 4 + 1 << "Track Button[3][2]";
    QTest::newRow("global 11") << "globe" << 10 << "Globe Button[11]";
}

void TestPavMixer::selectorsShowTheirElement()
{
    QFETCH(QString, group);
    QFETCH(int, index);
    QFETCH(QString, title);
    auto dlg = open();
    const Bytes image = presetsImage();
    const std::uint8_t* p1 = image.data() + kPreset;
    QList<QPushButton*> selectors;
    QGroupBox* box = nullptr;
    std::function<bool()> shows;
    if (group == "knob") {
        selectors = dlg->m_knobSelectors;
        box = dlg->ui.g_knob;
        // +3 is the knob's CC byte: knob 1 CC is at 3056 = 3053 + 3.
        shows = [&] { return dlg->ui.sp_knob4->value() == p1[knobAt(index) + 3] && dlg->m_knobIndex == index; };
    } else if (group == "slider") {
        selectors = dlg->m_sliderSelectors;
        box = dlg->ui.g_Slider;
        shows = [&] { return dlg->ui.sp_slider6->value() == p1[sliderAt(index) + offsetof(pavmixer::t_slider, max)]; };
    } else if (group == "track") {
        selectors = dlg->m_trackSelectors;
        box = dlg->ui.g_trackButton;
        const unsigned int at = trackAt(2, 1);   // track 3, row 2
        shows = [&, at] {
            return dlg->ui.cb_track2->currentIndex() == p1[at + offsetof(pavmixer::t_button, channel)]
                && dlg->ui.cb_TrackLedMode->value() == p1[at + offsetof(pavmixer::t_button, led)]
                && dlg->m_trackIndex == 2 && dlg->m_trackRow == 1;
        };
    } else {
        selectors = dlg->m_globeSelectors;
        box = dlg->ui.g_globeButton;
        shows = [&] { return dlg->ui.cb_GlobLedMode->value() == p1[globeAt(index) + offsetof(pavmixer::t_button, led)]; };
    }
    // Values differ from element to element in presetsImage, so before the click the editors still
    // show element 0 and shows() is false.
    QVERIFY(!shows());
    QTest::mouseClick(selectors[index], Qt::LeftButton);
    QCOMPARE(box->title(), title);
    QVERIFY(shows());
    for (int i = 0; i < selectors.size(); ++i)
        QCOMPARE(selectors[i]->isEnabled(), i != index);
    // The choice survives a reload.
    dlg->DisConnect();
    dlg->ReConnect();
    QVERIFY(shows());
    QVERIFY(!selectors[index]->isEnabled());
    QVERIFY(writesSince(0).isEmpty());
}

void TestPavMixer::knobAndSliderTypes()
{
    auto dlg = open();
    auto& u = dlg->ui;
    u.cb_knob1->setCurrentIndex(3);   // CW
    QCOMPARE(u.lbl_knob5->text(), QString("Left"));
    QCOMPARE(u.lbl_knob6->text(), QString("Right"));
    QVERIFY(u.sp_knob4->isEnabled() && shown(u.lbl_knobCC));
    u.cb_knob1->setCurrentIndex(0);   // CC
    QCOMPARE(u.lbl_knob5->text(), QString("Min"));
    QCOMPARE(u.lbl_knob6->text(), QString("Max"));
    u.sp_knob4->setValue(7);
    // The CC row's tooltip is s_arrCcStr of the CC number.
    QCOMPARE(u.lbl_knobCC->toolTip(), s_arrCcStr[7]);
    for (int type : {1, 2}) {   // Aftertouch, Note: the CC row stays, locked, without a name
        u.cb_knob1->setCurrentIndex(type);
        QVERIFY(!u.sp_knob4->isEnabled());
        QVERIFY(shown(u.sp_knob4) && shown(u.lbl_knob4));
        QVERIFY(!shown(u.lbl_knobCC));
        QCOMPARE(u.lbl_knob5->text(), QString("Min"));
    }

    u.cb_slider1->setCurrentIndex(0);
    u.sp_slider4->setValue(11);
    QVERIFY(u.sp_slider4->isEnabled() && shown(u.lbl_sliderCC));
    QCOMPARE(u.lbl_sliderCC->toolTip(), s_arrCcStr[11]);
    for (int type : {1, 2}) {
        u.cb_slider1->setCurrentIndex(type);
        QVERIFY(!u.sp_slider4->isEnabled());
        QVERIFY(!shown(u.lbl_sliderCC));
    }
}

void TestPavMixer::buttonModes_data()
{
    QTest::addColumn<bool>("global");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("captions");   // data 1, 2, 3
    QTest::addColumn<bool>("custom");            // message box instead of the data rows
    QTest::addColumn<QString>("enabled");        // channel, data 2, data 3: "1" enabled
    QTest::addColumn<bool>("nameShown");
    QTest::addColumn<QString>("name");

    const QStringList cc{"CC", "Value1", "Value2"};
    for (bool g : {false, true}) {
        const QString p = g ? "global " : "track ";
        QTest::newRow(qPrintable(p + "CC Single")) << g << 0 << cc << false << "110" << true << s_arrCcStr[33];
        QTest::newRow(qPrintable(p + "CC Toggle")) << g << 1 << cc << false << "111" << true << s_arrCcStr[33];
        QTest::newRow(qPrintable(p + "CC Push")) << g << 2 << cc << false << "111" << true << s_arrCcStr[33];
        QTest::newRow(qPrintable(p + "Program")) << g << 3 << QStringList{"LSB", "MSB", "Program"} << false
                                                 << "111" << false << QString();
        // Custom shows the message box instead; channel, data 2 and data 3 are locked.
        QTest::newRow(qPrintable(p + "Custom")) << g << 4 << cc << true << "000" << true << QString();
        QTest::newRow(qPrintable(p + "Note")) << g << 5 << QStringList{"Note", "Value1", "Value2"} << false
                                              << "000" << true << s_arrOctaveStr[33];
        // A mode byte with no matching item behaves like CC Single for captions, but leaves all
        // three rows enabled.
        QTest::newRow(qPrintable(p + "no current item")) << g << -1 << cc << false << "111" << true
                                                         << s_arrCcStr[33];
    }
}

// What each mode shows, locks and calls its rows; Note keeps the value captions.
void TestPavMixer::buttonModes()
{
    QFETCH(bool, global);
    QFETCH(int, mode);
    QFETCH(QStringList, captions);
    QFETCH(bool, custom);
    QFETCH(QString, enabled);
    QFETCH(bool, nameShown);
    QFETCH(QString, name);

    auto dlg = open();
    auto& u = dlg->ui;
    QComboBox* cbMode = global ? u.cb_globe1 : u.cb_track1;
    QComboBox* channel = global ? u.cb_globe2 : u.cb_track2;
    QSpinBox* d1 = global ? u.sp_globe3 : u.sp_track3;
    QSpinBox* d2 = global ? u.sp_globe4 : u.sp_track4;
    QSpinBox* d3 = global ? u.sp_globe5 : u.sp_track5;
    QLabel* l2 = global ? u.lbl_globe2 : u.lbl_track2;
    QLabel* l3 = global ? u.lbl_globe3 : u.lbl_track3;
    QLabel* l4 = global ? u.lbl_globe4 : u.lbl_track4;
    QLabel* l5 = global ? u.lbl_globe5 : u.lbl_track5;
    QLabel* cc = global ? u.lbl_globeCC : u.lbl_trackCC;
    QLabel* sysLabel = global ? u.lbl_globeSys : u.lbl_trackSys;
    QTextEdit* sys = global ? u.txt_globeSys : u.txt_trackSys;

    // From another mode, so the change runs the relabelling.
    cbMode->setCurrentIndex(mode < 0 ? 3 : mode == 1 ? 2 : 1);
    // Data 1 is 33, so the name checked is entry 33 of its table.
    d1->setValue(33);
    if (mode < 0) {
        // A mode byte beyond the list, read from the device, leaves no current item.
        device().setMemory(kUser, kPreset + (global ? globeAt(0) : trackAt(0, 0)), {200});
        dlg->DisConnect();
        dlg->ReConnect();
        QCOMPARE(cbMode->currentIndex(), -1);
        QCOMPARE(d1->value(), 33);
    } else {
        cbMode->setCurrentIndex(mode);
    }

    QCOMPARE(shown(sys), custom);
    QCOMPARE(shown(sysLabel), custom);
    for (QWidget* w : {static_cast<QWidget*>(l2), static_cast<QWidget*>(channel), static_cast<QWidget*>(l3),
                       static_cast<QWidget*>(d1), static_cast<QWidget*>(l4), static_cast<QWidget*>(l5)})
        QCOMPARE(shown(w), !custom);
    // The value spin boxes stay in place in every mode (under the message box in Custom).
    QVERIFY(shown(d2) && shown(d3));
    // QString::arg takes each bool as an int, giving "1" or "0" for channel, data 2 and data 3.
    QCOMPARE(QString("%1%2%3").arg(channel->isEnabled()).arg(d2->isEnabled()).arg(d3->isEnabled()), enabled);
    QCOMPARE((QStringList{l3->text(), l4->text(), l5->text()}), captions);
    QCOMPARE(shown(cc), nameShown);
    if (!name.isEmpty())
        QCOMPARE(cc->toolTip(), name);
    // Under Custom the text box lies over the data rows.
    if (custom)
        QVERIFY(sys->geometry().contains(d3->geometry()));
}

// F, 0, a blank, 7 and E: a byte is written when its pair is complete, not before.
void TestPavMixer::typingACustomMessage()
{
    // The record is emptied so the first complete pair writes a one-byte message.
    device().setMemory(kUser, kPreset + 5, Bytes(65, 0));   // track 1/1: empty message
    auto dlg = open();
    // Custom mode shows the message box so it can take keys.
    dlg->ui.cb_track1->setCurrentIndex(4);
    std::size_t first = device().requestCount();
    QTest::keyClicks(dlg->ui.txt_trackSys, "F0 7E");
    const quint32 at = kPreset + 5;
    // The five key presses give two writes: after "F0" and after "7E". The lone digits and the
    // space write nothing.
    QCOMPARE(writesSince(first), (QList<Write>{{kUser, at, message({0xF0})}, {kUser, at, message({0xF0, 0x7E})}}));
    QCOMPARE(dlg->ui.txt_trackSys->toPlainText(), QString("F0 7E"));   // what was typed stays
    // A character that is no hex digit changes nothing.
    first = device().requestCount();
    QTest::keyClicks(dlg->ui.txt_trackSys, " x");
    QVERIFY(writesSince(first).isEmpty());
}

// A message of 40 bytes is shown whole; editing one digit writes the record with length 40.
void TestPavMixer::longCustomMessageKeptWhole()
{
    QByteArray record(65, 0);
    record[0] = 40;
    for (int i = 0; i < 40; ++i)
        record[1 + i] = char(0x20 + i);
    device().setMemory(kUser, kPreset + globeAt(2) + 5, Bytes(record.begin(), record.end()));
    auto dlg = open();
    dlg->m_globeSelectors[2]->click();
    const QString text = dlg->ui.txt_globeSys->toPlainText();
    // 40 bytes as "XX " make 120 characters, trailing space included.
    QCOMPARE(text.size(), 120);
    QVERIFY(text.startsWith("20 21 22 ") && text.endsWith("46 47 "));
    // m_usr[1] is preset 1, holding the record exactly as read.
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(&dlg->m_usr[1].globe[2].sys), 65), record);

    const std::size_t first = device().requestCount();
    QString edited = text;
    // Character 1 is the second digit of the first pair.
    edited[1] = QChar('F');   // 20 -> 2F
    dlg->ui.txt_globeSys->setPlainText(edited);
    QByteArray expected = record;
    expected[1] = char(0x2F);
    // The whole 65-byte record is written again, length 40 unchanged.
    QCOMPARE(writesSince(first), (QList<Write>{{kUser, kPreset + globeAt(2) + 5, expected}}));

    // The record's own pair of conversions.
    t_sys sys{};
    // Parsing and then formatting gives back the same text.
    dlg->qStringToMidiCode(edited, &sys);
    QCOMPARE(dlg->midiCodeToQString(sys), edited);
}

void TestPavMixer::writeFailureKeepsTheEdit()
{
    auto dlg = open();
    // Writes (0x22) are answered with a NACK, and each edit raises one failure box.
    device().setFault(DeviceEmulator::Fault::NackCode, 0x22);
    dlg->ui.sp_knob5->setValue(50);
    dlg->ui.cb_slider3->setCurrentIndex(14);
    QCOMPARE(m_boxes->summary(),
             (QStringList{"Message/Message/Write data failed !", "Message/Message/Write data failed !"}));
    // The mirror keeps the edits though the device refused them.
    QCOMPARE(int(dlg->m_usr[1].knob[0].min), 50);
    QCOMPARE(int(dlg->m_usr[1].slider[0].channel), 14);
}

// ------------------------------------------------------------------ poll and timers

void TestPavMixer::pollFollowsThePresetWithoutWritingBack_data()
{
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("after");
    QTest::addColumn<QString>("shown");
    QTest::newRow("CC to DAW") << 1 << 0 << "DAW Mode";
    QTest::newRow("DAW to CC") << 0 << 1 << "CC Mode";
    QTest::newRow("DAW to 7") << 0 << 7 << "CC Mode";
}

// The device switches its preset itself: the dialog follows within a poll and leaves the
// device's byte alone (writing it back could undo a second switch made meanwhile).
void TestPavMixer::pollFollowsThePresetWithoutWritingBack()
{
    QFETCH(int, before);
    QFETCH(int, after);
    QFETCH(QString, shown);
    device().setMemory(kGlobal, 0, {std::uint8_t(before)});
    auto dlg = open();
    const std::size_t first = device().requestCount();
    // One poll first, so the starting state is settled before the device changes.
    QVERIFY(polls().waitFor(dlg.get()));
    // std::min(before, 1): 0 stays index 0, and any other byte shows index 1.
    QCOMPARE(dlg->ui.cb_preset->currentIndex(), std::min(before, 1));
    device().setMemory(kGlobal, 0, {std::uint8_t(after)});
    QVERIFY(polls().waitFor(dlg.get()));
    QCOMPARE(dlg->ui.cb_preset->currentText(), shown);
    QCOMPARE(dlg->ui.g_trackButton->isEnabled(), after != 0);
    const Bytes image = presetsImage();
    // The knob shows preset min(after, 1): 7 shows preset 1.
    QCOMPARE(dlg->ui.sp_knob4->value(), int(image[std::min(after, 1) * kPreset + knobAt(0) + offsetof(pavmixer::t_knob, cc)]));
    QVERIFY(writesSince(first).isEmpty());
    QCOMPARE(device().memory(kGlobal), Bytes{std::uint8_t(after)});
    // The poll reads the preset byte only.
    for (const auto& r : device().requestsSince(first)) {
        QCOMPARE(int(r.command), 0x23);
        QCOMPARE(int(r.type), kGlobal);
        QCOMPARE(r.length, 1u);
    }
}

void TestPavMixer::pollIgnoresFailedReads()
{
    auto dlg = open();
    const std::size_t first = device().requestCount();
    // Only the next read (count 1) is answered at a wrong address, so the first poll after this
    // fails.
    device().setFault(DeviceEmulator::Fault::WrongAddress, 0x23, 1);
    device().setMemory(kGlobal, 0, {0});
    QVERIFY(polls().waitFor(dlg.get()));
    QCOMPARE(dlg->ui.cb_preset->currentIndex(), 1);   // the failed read changed nothing
    // Waits up to 20 s for a further poll; QTRY then gives the display time to follow.
    QVERIFY(polls().waitFor(dlg.get(), 1, 20000));
    QTRY_COMPARE(dlg->ui.cb_preset->currentIndex(), 0);
    QVERIFY(writesSince(first).isEmpty());
    QVERIFY(m_boxes->boxes.isEmpty());
}

// A closed editor talks to the device no more.
void TestPavMixer::timersStopWhenClosed()
{
    // Both ways of closing are checked with a fresh dialog.
    for (bool byClose : {false, true}) {
        auto dlg = open();
        dlg->show();
        QVERIFY(QTest::qWaitForWindowExposed(dlg.get()));
        auto* dispatcher = QAbstractEventDispatcher::instance();
        // Two timers run while the dialog is open.
        QCOMPARE(dispatcher->registeredTimers(dlg.get()).size(), 2);
        if (byClose)
            dlg->close();
        else
            dlg->reject();
        QVERIFY(dispatcher->registeredTimers(dlg.get()).isEmpty());
        const std::size_t first = device().requestCount();
        // DevicePoll::tick reports 0 on a closed dialog.
        QCOMPARE(DevicePoll::tick(dlg.get()), 0);
        // No timer is left anywhere in the dialog to wake it; what was already posted runs.
        for (QObject* o : dlg->findChildren<QObject*>())
            QVERIFY2(dispatcher->registeredTimers(o).isEmpty(), qPrintable(o->metaObject()->className()));
        // The byte changes so that any poll still running would have something to pick up; after
        // flushing events, no request has been made.
        device().setMemory(kGlobal, 0, {0});
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        QCOMPARE(int(device().requestsSince(first).size()), 0);
        // Restored, so the second pass opens in CC Mode again.
        device().setMemory(kGlobal, 0, {1});
    }
}

void TestPavMixer::reconnectReloads()
{
    auto dlg = open();
    dlg->m_knobSelectors[5]->click();
    dlg->DisConnect();
    QVERIFY(dlg->isMasked());
    std::size_t first = device().requestCount();
    // tick still reports 1 while disconnected, but no request goes out.
    QCOMPARE(DevicePoll::tick(dlg.get()), 1);
    QVERIFY(device().requestsSince(first).empty());   // away: the poll reads nothing

    device().setMemory(kGlobal, 0, {0});
    // knobAt(5) + 3 without kPreset is knob 6's CC in preset 0, shown once the preset byte selects
    // DAW Mode.
    device().setMemory(kUser, knobAt(5) + 3, {99});
    first = device().requestCount();
    dlg->ReConnect();
    QVERIFY(!dlg->isMasked());
    QCOMPARE(dlg->ui.cb_preset->currentText(), QString("DAW Mode"));
    QCOMPARE(dlg->ui.sp_knob4->value(), 99);
    // The knob selection survives the reload.
    QCOMPARE(dlg->ui.g_knob->title(), QString("Knob[6]"));
    QVERIFY(writesSince(first).isEmpty());
}

// ------------------------------------------------------------------ buttons and files

void TestPavMixer::save()
{
    auto dlg = open();
    QTest::mouseClick(dlg->ui.btn_savePreset, Qt::LeftButton);
    // One save of area kUser.
    QCOMPARE(device().saveCount(kUser), 1);
    QCOMPARE(m_boxes->summary(), QStringList{"Message/Message/Save Config Succeed!"});

    m_boxes->boxes.clear();
    // The next 0x22 request is refused once and the save reports failure, so saving sends a 0x22
    // request.
    device().setFault(DeviceEmulator::Fault::NackCode, 0x22, 1);
    QTest::mouseClick(dlg->ui.btn_savePreset, Qt::LeftButton);
    QCOMPARE(m_boxes->summary(), QStringList{"Message/Message/Write data failed !"});
}

void TestPavMixer::clearAndMonitor()
{
    auto dlg = open();
    // Sent from the device side, it reaches the monitor view later, so QTRY waits up to 5 s.
    QVERIFY(InProcessDevice::sendFromDevice({0xB0, 0x1E, 0x40}));
    QTRY_VERIFY_WITH_TIMEOUT(dlg->ui.txtEdit_midiCodeView->toPlainText().contains("B0 1E 40"), 5000);
    QTest::mouseClick(dlg->ui.btn_clearMidiCode, Qt::LeftButton);
    QVERIFY(dlg->ui.txtEdit_midiCodeView->toPlainText().isEmpty());
}

void TestPavMixer::exportAndImport()
{
    QTemporaryDir exportDir;
    QTemporaryDir importDir;
    auto dlg = open();
    const Bytes image = presetsImage();

    // "CC Mode": the second preset goes to the file.
    const QString exported = exportDir.filePath("cc.pav");
    m_boxes->fileAnswers << exported;
    QTest::mouseClick(dlg->ui.m_btnExportConfig, Qt::LeftButton);
    QCOMPARE(m_boxes->fileDialogs.size(), 1);
    QVERIFY(m_boxes->fileDialogs[0].save);
    QCOMPARE(m_boxes->fileDialogs[0].caption, QString("Export the current configuration"));
    QCOMPARE(m_boxes->fileDialogs[0].filter, QString("PAV Files(*.pav)"));
    QFile file(exported);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // kPreset bytes from kPreset on: preset 1, the preset on show.
    QCOMPARE(file.readAll(), toBytes(image, kPreset, kPreset));
    file.close();
    QCOMPARE(m_boxes->summary(), QStringList{"Message/Message/Export success!"});
    // Export remembers its folder and leaves the import key alone.
    QCOMPARE(QDir(KOVA::readConfig(kExportKey)), QDir(exportDir.path()));
    QVERIFY(KOVA::readConfig(kImportKey).isEmpty());

    // "DAW Mode": the file goes into preset 0, written whole at address 0, then reloaded.
    dlg->ui.cb_preset->setCurrentIndex(0);
    const QString imported = importDir.filePath("daw.pav");
    // The file holds preset 1's bytes, so after import both presets on the device match the
    // image's preset 1.
    writeFile(imported, toBytes(image, kPreset, kPreset));
    m_boxes->boxes.clear();
    m_boxes->fileAnswers << imported;
    const std::size_t first = device().requestCount();
    QTest::mouseClick(dlg->ui.m_btnImportConfig, Qt::LeftButton);
    const KOVA::FileDialogRecord& d = m_boxes->fileDialogs.last();
    QVERIFY(!d.save);
    QCOMPARE(d.caption, QString("Importing configuration"));
    QCOMPARE(d.filter, QString("PAV Files(*.pav)"));
    QVERIFY(d.dir.isEmpty());   // import keeps its own folder
    // joined merges the chunked writes into one contiguous write of kPreset bytes at address 0.
    QCOMPARE(joined(writesSince(first)), (QList<Write>{{kUser, 0, toBytes(image, kPreset, kPreset)}}));
    QCOMPARE(toBytes(device().memory(kUser), 0, kPreset), toBytes(image, kPreset, kPreset));
    // Preset 1 is untouched.
    QCOMPARE(toBytes(device().memory(kUser), kPreset, kPreset), toBytes(image, kPreset, kPreset));
    QCOMPARE(m_boxes->summary(), QStringList{"Message/Message/Import success!"});
    QCOMPARE(QDir(KOVA::readConfig(kImportKey)), QDir(importDir.path()));
    bool reread = false;
    for (const auto& r : device().requestsSince(first))
        reread |= r.command == 0x23 && r.type == kUser;
    QVERIFY(reread);
    // Preset 0, now on show, holds preset 1's bytes, hence the kPreset offset.
    QCOMPARE(dlg->ui.sp_knob4->value(), int(image[kPreset + knobAt(0) + offsetof(pavmixer::t_knob, cc)]));

    // Each command opens where it last went.
    m_boxes->fileAnswers << QString() << QString();
    const std::size_t second = device().requestCount();
    QTest::mouseClick(dlg->ui.m_btnExportConfig, Qt::LeftButton);
    QTest::mouseClick(dlg->ui.m_btnImportConfig, Qt::LeftButton);
    const int n = m_boxes->fileDialogs.size();
    QCOMPARE(QDir(m_boxes->fileDialogs[n - 2].dir), QDir(exportDir.path()));
    QCOMPARE(QDir(m_boxes->fileDialogs[n - 1].dir), QDir(importDir.path()));
    // Cancelled: nothing happens.
    QVERIFY(writesSince(second).isEmpty());
    // Only the import success box from before remains; cancelling raised none.
    QCOMPARE(m_boxes->boxes.size(), 1);
}

void TestPavMixer::importRefusesOtherSizes_data()
{
    QTest::addColumn<int>("size");   // -1: no such file
    QTest::addColumn<QStringList>("boxes");
    const QStringList refused{"Message/Message/Import failure!"};
    QTest::newRow("empty") << 0 << refused;
    QTest::newRow("100 bytes") << 100 << refused;
    QTest::newRow("one byte short") << int(kPreset) - 1 << refused;
    QTest::newRow("one byte long") << int(kPreset) + 1 << refused;
    // Both presets, kPresets bytes, are refused too; only the size of one preset is taken.
    QTest::newRow("both presets") << int(kPresets) << refused;
    QTest::newRow("another family's preset (.kec)") << 474 << refused;
    // The open-failure box alone: no import was tried.
    QTest::newRow("file cannot be opened")
        << -1 << QStringList{"Message/Message/Open file 'wrong.pav' failed, it may be occupied by other process"};
}

// Only a file of exactly one preset is taken: any other leaves mirror and device alone.
void TestPavMixer::importRefusesOtherSizes()
{
    QFETCH(int, size);
    QFETCH(QStringList, boxes);
    QTemporaryDir dir;
    const QString path = dir.filePath("wrong.pav");
    if (size >= 0)
        writeFile(path, QByteArray(size, char(0x01)));
    auto dlg = open();
    const QByteArray before = mirror(*dlg);
    m_boxes->fileAnswers << path;
    const std::size_t first = device().requestCount();
    QTest::mouseClick(dlg->ui.m_btnImportConfig, Qt::LeftButton);
    QCOMPARE(m_boxes->summary(), boxes);
    QVERIFY(writesSince(first).isEmpty());
    QCOMPARE(mirror(*dlg), before);
    QCOMPARE(device().memory(kUser), presetsImage());
}

// A write that fails is reported, not followed by a success message; the editors show
// what the device holds.
void TestPavMixer::importWriteFails()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("preset.pav");
    writeFile(path, QByteArray(int(kPreset), char(0x02)));
    auto dlg = open();
    m_boxes->fileAnswers << path;
    // Only the import's first write is refused.
    device().setFault(DeviceEmulator::Fault::NackCode, 0x22, 1);
    QTest::mouseClick(dlg->ui.m_btnImportConfig, Qt::LeftButton);
    QCOMPARE(m_boxes->summary(),
             (QStringList{"Message/Message/Write data failed !", "Message/Message/Import failure!"}));
    // The mirror is read back from the device rather than keeping the file's bytes.
    QCOMPARE(mirror(*dlg), toBytes(device().memory(kUser)));
}

void TestPavMixer::factoryRestore()
{
    QFile shipped(CORVANE_SHIPPED_PVX);
    QVERIFY(shipped.open(QIODevice::ReadOnly));
    const QByteArray pvx = shipped.readAll();
    // The shipped image covers both presets exactly.
    QCOMPARE(pvx.size(), int(kPresets));

    auto dlg = open();
    const std::size_t first = device().requestCount();
    QTest::mouseClick(dlg->ui.m_btn_reseetfactory, Qt::LeftButton);
    // One contiguous write of the whole image at address 0.
    QCOMPARE(joined(writesSince(first)), (QList<Write>{{kUser, 0, pvx}}));
    QCOMPARE(toBytes(device().memory(kUser)), pvx);
    QCOMPARE(device().memory(kGlobal), Bytes{1});   // the preset byte is not written
    QCOMPARE(device().saveCount(kUser), 0);         // not persisted
    QCOMPARE(m_boxes->summary(),
             (QStringList{"Question/Revert Config Tip/Continue to Config to factory setting ?",
                          "Message/Message/The configuration has been restored to factory Settings but has not been "
                          "persisted. Click Save  to persist"}));
    // Reloaded: the editors show the factory values.
    QCOMPARE(mirror(*dlg), pvx);
    QCOMPARE(dlg->ui.sp_knob4->value(), int(std::uint8_t(pvx[int(kPreset + knobAt(0) + offsetof(pavmixer::t_knob, cc))])));
    QCOMPARE(dlg->ui.cb_track1->currentText(), QString("CC Toggle"));
}

void TestPavMixer::factoryRestoreReadsTheDevice_data()
{
    QTest::addColumn<bool>("writeFails");
    QTest::newRow("restored") << false;
    QTest::newRow("write fails") << true;
}

// Once the image is written, whole or not, the dialog reads the device again: the preset
// byte, then both presets (the reads of a transfer joined).
void TestPavMixer::factoryRestoreReadsTheDevice()
{
    QFETCH(bool, writeFails);
    auto dlg = open();
    if (writeFails)
        device().setFault(DeviceEmulator::Fault::NackCode, 0x22, 1, 2);   // the third chunk fails
    const std::size_t first = device().requestCount();
    QTest::mouseClick(dlg->ui.m_btn_reseetfactory, Qt::LeftButton);

    // What follows the last write, as (area, address, length), chunks joined.
    const auto requests = device().requestsSince(first);
    std::size_t after = 0;
    for (std::size_t i = 0; i < requests.size(); ++i) {
        // after ends up one past the last write.
        if (requests[i].command == 0x22)
            after = i + 1;
    }
    QVERIFY(after > 0);
    QList<QList<quint32>> reads;
    for (std::size_t i = after; i < requests.size(); ++i) {
        const auto& r = requests[i];
        QCOMPARE(int(r.command), 0x23);
        // A read that continues the previous one in the same area is merged: (5, 0, L) then (5, L,
        // M) becomes (5, 0, L + M).
        if (!reads.isEmpty() && reads.last()[0] == r.type && reads.last()[1] + reads.last()[2] == r.address)
            reads.last()[2] += r.length;
        else
            reads.append({r.type, r.address, r.length});
    }
    // The preset byte, then the whole preset area, and nothing else.
    QCOMPARE(reads, (QList<QList<quint32>>{{kGlobal, 0, 1}, {kUser, 0, kPresets}}));
    QCOMPARE(mirror(*dlg), toBytes(device().memory(kUser)));
}

void TestPavMixer::factoryRestoreDeclinedOrMissing()
{
    auto dlg = open();
    // The box log answers the question with no.
    m_boxes->answer = false;
    std::size_t first = device().requestCount();
    QTest::mouseClick(dlg->ui.m_btn_reseetfactory, Qt::LeftButton);
    QCOMPARE(m_boxes->boxes.size(), 1);
    QVERIFY(device().requestsSince(first).empty());

    m_boxes->answer = true;
    m_boxes->boxes.clear();
    // The image file is removed, so the restore finds nothing to open.
    QVERIFY(QFile::remove(imagePath()));
    first = device().requestCount();
    QTest::mouseClick(dlg->ui.m_btn_reseetfactory, Qt::LeftButton);
    QCOMPARE(m_boxes->summary(),
             (QStringList{"Question/Revert Config Tip/Continue to Config to factory setting ?",
                          "Message/Message/Open file 'PVX.bin' failed, it may be occupied by other process"}));
    QVERIFY(device().requestsSince(first).empty());
    QCOMPARE(mirror(*dlg), toBytes(presetsImage()));
}

// A short image would leave the old presets behind its end and still be written as
// "factory": it is refused.
void TestPavMixer::factoryRestoreShortImage()
{
    // 100 bytes in place of kPresets.
    putImage(QByteArray(100, char(0x05)));
    auto dlg = open();
    const std::size_t first = device().requestCount();
    QTest::mouseClick(dlg->ui.m_btn_reseetfactory, Qt::LeftButton);
    QCOMPARE(m_boxes->summary(),
             (QStringList{"Question/Revert Config Tip/Continue to Config to factory setting ?",
                          "Message/Message/Recovery failure!"}));
    QVERIFY(device().requestsSince(first).empty());
    QCOMPARE(mirror(*dlg), toBytes(presetsImage()));
}

void TestPavMixer::factoryRestoreWriteFails()
{
    auto dlg = open();
    device().setFault(DeviceEmulator::Fault::NackCode, 0x22, 1, 2);   // the third chunk fails
    QTest::mouseClick(dlg->ui.m_btn_reseetfactory, Qt::LeftButton);
    QCOMPARE(m_boxes->summary(),
             (QStringList{"Question/Revert Config Tip/Continue to Config to factory setting ?",
                          "Message/Message/Write data failed !", "Message/Message/Recovery failure!"}));
    // The editors show the device as it is now, half written or not.
    QCOMPARE(mirror(*dlg), toBytes(device().memory(kUser)));
}

void TestPavMixer::fifoIsRefusedUnopened_data()
{
    QTest::addColumn<bool>("factory");
    QTest::addColumn<QStringList>("boxes");
    const QString openFailed = "Message/Message/Open file '%1' failed, it may be occupied by other process";
    QTest::newRow("preset import") << false << QStringList{openFailed.arg("stuck.pav")};
    QTest::newRow("factory image")
        << true << QStringList{"Question/Revert Config Tip/Continue to Config to factory setting ?",
                               openFailed.arg("PVX.bin")};
}

// A FIFO nobody writes to: open(2) would block the window until a writer came.
void TestPavMixer::fifoIsRefusedUnopened()
{
    QFETCH(bool, factory);
    QFETCH(QStringList, boxes);
    QTemporaryDir dir;
    const QString path = factory ? imagePath() : dir.filePath("stuck.pav");
    QFile::remove(path);
    // A FIFO at the path with no writer.
    StuckFifo fifo(path.toStdString());
    QVERIFY(fifo.made());
    auto dlg = open();
    const std::size_t first = device().requestCount();
    m_boxes->fileAnswers << path;
    // blockedOn runs the click; a non-empty result is the failure message that the click blocked.
    const std::string blocked = blockedOn(&fifo, [&] {
        QTest::mouseClick(factory ? dlg->ui.m_btn_reseetfactory : dlg->ui.m_btnImportConfig, Qt::LeftButton);
    });
    QVERIFY2(blocked.empty(), blocked.c_str());
    QCOMPARE(m_boxes->summary(), boxes);
    QVERIFY(writesSince(first).isEmpty());
    QCOMPARE(mirror(*dlg), toBytes(presetsImage()));
    QCOMPARE(device().memory(kUser), presetsImage());
}

// ------------------------------------------------------------------ hostile device

// Bytes out of every range: nothing is looked up out of a table, nothing written back,
// the mirror keeps the device's bytes, and an edit writes just its field.
void TestPavMixer::hostileContents()
{
    device().setMemory(kGlobal, 0, {0xFF});
    // Every byte is 0xFF.
    device().setMemory(kUser, 0, Bytes(kPresets, 0xFF));
    auto dlg = open();
    // 0xFF is non-zero, so CC Mode.
    QCOMPARE(dlg->ui.cb_preset->currentText(), QString("CC Mode"));
    for (QComboBox* cb : {dlg->ui.cb_knob1, dlg->ui.cb_slider1, dlg->ui.cb_track1, dlg->ui.cb_globe2})
        QCOMPARE(cb->currentIndex(), -1);
    // A CC of 0xFF shows as 127, the spin box maximum.
    QCOMPARE(dlg->ui.sp_knob4->value(), 127);
    QCOMPARE(dlg->ui.cb_GlobLedMode->value(), 255);
    // A length of 0xFF shows as 64 pairs, all the record holds.
    QCOMPARE(dlg->ui.txt_trackSys->toPlainText(), QString("FF ").repeated(64));
    // Every track and global element is shown once, then a poll runs, and none of it writes.
    for (int i = 0; i < 32; ++i)
        dlg->m_trackSelectors[i]->click();
    for (int i = 0; i < 11; ++i)
        dlg->m_globeSelectors[i]->click();
    QVERIFY(polls().waitFor(dlg.get()));
    QVERIFY(writesSince(0).isEmpty());
    // The mirror keeps 0xFF, not the clamped values on show.
    QCOMPARE(mirror(*dlg), QByteArray(int(kPresets), char(0xFF)));

    const std::size_t first = device().requestCount();
    // Slider 1 min at +3; only that byte is written, as 3.
    dlg->ui.sp_slider5->setValue(3);
    QCOMPARE(writesSince(first), (QList<Write>{{kUser, kPreset + sliderAt(0) + 3, bytes({3})}}));
}

// Until the device answers, the editors wait and nothing is written; then the poll loads it.
void TestPavMixer::failedFirstReadWaitsForTheDevice()
{
    // No count given here: every read is answered at a wrong address until the fault is cleared.
    device().setFault(DeviceEmulator::Fault::WrongAddress, 0x23);
    auto dlg = open();
    QVERIFY(!dlg->isLoaded());
    QVERIFY(!dlg->ui.g_knob->isEnabled());
    QVERIFY(!dlg->ui.m_btnExportConfig->isEnabled() && !dlg->ui.cb_preset->isEnabled());
    QVERIFY(dlg->ui.btn_clearMidiCode->isEnabled());
    auto* notice = dlg->findChild<QLabel*>("lbl_deviceNotRead");
    QVERIFY(notice && shown(notice));
    // Nothing read, so the mirror stays all zero.
    QCOMPARE(mirror(*dlg), QByteArray(int(kPresets), 0));
    QVERIFY(writesSince(0).isEmpty());

    device().setFault(DeviceEmulator::Fault::None);
    // The poll keeps trying; up to 20 s are allowed for it to load the device.
    QVERIFY(DevicePoll::waitUntil(dlg.get(), [&] { return dlg->isLoaded(); }, 20000));
    QVERIFY(dlg->ui.g_knob->isEnabled());
    QVERIFY(!shown(notice));
    QCOMPARE(mirror(*dlg), toBytes(presetsImage()));
    QVERIFY(writesSince(0).isEmpty());
}

QTEST_MAIN(TestPavMixer)
#include "tst_pavmixer.moc"
