// The second-generation 25-key keyboard editor against an emulated "KEO25II": loading,
// every edit with the bytes it writes, the selectors, the device poll, save, preset files,
// factory reset and calibration.
#include "DevicePoll.h"
#include "DialogTestSupport.h"
#include "GeneralFunctions.h"
#include "InProcessDevice.h"
#include "RecordFill.h"
#include "Keo25II.h"
#include "Keo25IIMemory.h"
#include "MidiMonitor.h"
#include "StyleSheet.h"
#include "SwitchButton.h"
#include "USBConnect.h"

#include <QApplication>
#include <QLabel>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>

namespace {

using keo25ii::t_knob;
using keo25ii::t_pad;
using keo25ii::t_preset;
using Global = keo25ii::t_global;
// The edit tables keep the device addresses as numbers: they check the layout, not repeat it.
constexpr int kPreset = int(keo25ii::kPresetSize);
// Size of the whole preset area: eight presets of 2504 bytes, 20,032 bytes. The opening test reads
// this much from area 5, and the factory-reset test needs it from the shipped image.
constexpr int kPresets = int(keo25ii::kPresetsSize);
constexpr int kCurrent = 2;                 // the current preset of the test image
// Preset 3 starts at 2 * 2504 = 5008 in area 5. Each current-preset address in the tables below is
// this base plus a field offset.
constexpr int kBase = kCurrent * kPreset;   // its address
// Knob records start at byte 30 of a preset and pad records at byte 126. These are the 30 + 6k and
// 126 + 74q of the edit tables.
constexpr int kKnobs = int(offsetof(t_preset, knob)), kPads = int(offsetof(t_preset, pad));
// A pad record is 74 bytes: nine field bytes, then the 65-byte message record that message()
// builds.
constexpr int kPadSize = int(sizeof(t_pad));
// The message record starts at byte 9 of a pad record. For pad 32 of preset 8 that is 19948 + 9 =
// 19957.
constexpr int kPadMessage = int(offsetof(t_pad, sys));

// Global block of the test image; every byte in its editor's range.
// Preset 3, pad curve 2, key curve 3, pitch step 48, aftertouch on, Minor, scale E,
// chord Random, Excl, 3 octaves, gate 60, swing 55, latch on, 1/16T, sync off, tempo 120,
// port "Midi Out"; bytes 15 and 19 are the device's own.
Bytes globalImage()
{
    // Byte 0 is the current preset, so the dialog opens on preset 3. Tempo is bytes 16 and 17, low
    // byte first: 0x78, 0x00 is 120.
    return {kCurrent, 1, 2, 48, 1, 1, 4, 3, 3, 2, 60, 55, 1, 5, 0, 0xA5, 0x78, 0x00, 1, 0x5A};
}

// Eight presets whose fields differ from preset to preset and from control to control.
Bytes presetsImage()
{
    // Zero-initialised, so every message byte past a pad's length is zero. The editor's parsed
    // messages are compared against these zeros.
    t_preset presets[keo25ii::kPresetCount] = {};
    // Each preset index p feeds the patterns, so a read at the wrong preset or control shows a
    // different value from the one expected.
    for (int p = 0; p < keo25ii::kPresetCount; ++p) {
        t_preset& c = presets[p];
        setKeyboardPattern(c, p);
        for (int i = 0; i < keo25ii::kKnobCount; ++i)
            setKnobPattern(c.knob[i], i, p);
        for (int i = 0; i < keo25ii::kPadCount; ++i) {
            t_pad& d = c.pad[i];
            // For pad 1 of the current preset (i 0, p 2), the values are 2, 2, 38, 1, 100, 0, 60,
            // 255, 200. The 38 is the "36 + 2" data 1 that the label test relies on.
            setFields(d, {(i + p) % 7, (i * 3 + p) % 16, 36 + i + p, i + 1, 100 + i, i * 8, p * 30, 255 - i, 200 + i});
            // Pad 1 of each preset gets an empty message, so the opening test expects an empty
            // message box for it. Pad 4 gets three bytes.
            d.sys.len = std::uint8_t(i % 4);   // message of 0..3 bytes
            for (int j = 0; j < d.sys.len; ++j)
                d.sys.data[j] = std::uint8_t(0xF0 + j + p);
        }
    }
    // The raw bytes of the eight records form the area-5 image handed to the emulator and compared
    // with the dialog's mirror.
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(presets);
    return Bytes(bytes, bytes + sizeof(presets));
}

// Preset `preset` of an image of the preset area.
const t_preset& presetOf(const std::uint8_t* image, int preset)
{
    // Views the bytes as an array of preset records. The image must hold at least preset + 1
    // records of 2504 bytes.
    return reinterpret_cast<const t_preset*>(image)[preset];
}

// A custom message record: length, the bytes, zeros up to 64.
QByteArray message(std::initializer_list<int> values)
{
    // For six values the record is 65 bytes: the count 6, the six bytes, then 58 zeros. This is
    // the shape the editor writes at a pad's message address.
    QByteArray b = bytes(values);
    b.prepend(char(values.size()));
    b.append(QByteArray(64 - int(values.size()), '\0'));
    return b;
}

using Action = std::function<void(Keo25II&)>;
using Shown = std::function<bool(Keo25II&)>;

// A left click at the widget's centre, the QTest default. Disabled buttons ignore it, so a click
// on a selected selector does nothing.
void click(QWidget* w)
{
    QTest::mouseClick(w, Qt::LeftButton);
}

} // namespace

// Registered so lambdas and write lists can travel through QTest data columns.
Q_DECLARE_METATYPE(Action)
Q_DECLARE_METATYPE(Shown)
Q_DECLARE_METATYPE(QList<Write>)

class TestKeo25II : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void formAlone();
    void openingReadsAndFillsEveryEditor();
    void edits_data();
    void edits();
    void customMessageWrittenOnlyWhenChanged();
    void colourPickerWritesEveryColour();
    void writeFailureKeepsTheEdit();
    void fillsNeverWriteClampedValues();
    void selectorsShowOneGroup();
    void bankButtonSwitchesHalves();
    void settingsBarsFitTheirCaptions();
    void knobAndPadLabelsFollowTheType_data();
    void knobAndPadLabelsFollowTheType();
    void poll_data();
    void poll();
    void pollSkippedInsideATransfer();
    void reconnectReloads();
    void unreadDeviceKeepsTheEditorsWaiting();
    void save();
    void exportAndImport();
    void importRefusesOtherSizes_data();
    void importRefusesOtherSizes();
    void factoryReset();
    void factoryResetWithoutImage();
    void factoryResetRefusesAShortImage();
    void calibrationWindow();
    void monitorShowsDeviceMessages();

private:
    // Creates the editor on the connected link and shows it. The dialog's constructor does the
    // first read from the emulator.
    std::unique_ptr<Keo25II> open();
    DeviceEmulator& device() { return m_scope->device(); }
    QList<Write> writesSince(std::size_t first) { return writesOf(device().requestsSince(first)); }
    // A poll ends with its read of the current preset's 30 keybed and key bytes.
    DevicePoll polls() { return DevicePoll(device(), [](const auto& r) { return r.type == 5 && r.length == 30; }); }
    // The factory image sits under the program's own folder. initTestCase puts it there, and the
    // factory-reset tests move it aside and back.
    QString imagePath() const { return KOVA::GetAppDir() + "bin/KEIB.bin"; }

    // One emulated device per test, created in init and destroyed in cleanup. device() and every
    // request count go through it.
    std::unique_ptr<InProcessDevice::Scope> m_scope;
    std::unique_ptr<CUSBConnect> m_link;
    // Records every message box, file dialog and colour picker the editor opens, with the answers
    // the test has queued.
    std::unique_ptr<BoxLog> m_boxes;
    // Colours the next colour picker returns, in order. init clears them, and a test fills them
    // before clicking a colour button.
    QList<QColor> m_colorPicks;
};

// Runs once before all tests: puts the shipped factory image where imagePath() points.
void TestKeo25II::initTestCase()
{
    // This program's own resource folder gets the shipped factory image.
    QVERIFY(QDir().mkpath(KOVA::GetAppDir() + "bin"));
    // QFile::copy fails when the target exists, so a file left by an earlier run is removed first.
    QFile::remove(imagePath());
    QVERIFY(QFile::copy(CORVANE_SHIPPED_KEIB, imagePath()));
}

void TestKeo25II::init()
{
    // A fresh emulated device per test, so memory, faults, request logs and save counts never
    // carry over from one test to the next.
    m_scope.reset(new InProcessDevice::Scope("KEO25II_3"));
    // Both areas are filled before the link connects, so the editor's first read finds the test
    // images.
    device().setMemory(4, 0, globalImage());
    device().setMemory(5, 0, presetsImage());
    m_link.reset(new CUSBConnect());
    QVERIFY(InProcessDevice::connect(*m_link));
    // Requests made while connecting are dropped. Request lists and counts in the tests then start
    // with the editor's own traffic.
    device().clearRequests();
    m_boxes.reset(new BoxLog());
    m_colorPicks.clear();
    // As BoxLog's, and a colour picker passes through m_colorPicks.
    KOVA::setBoxHandler([this](const KOVA::BoxRecord& box, QList<QColor>& picks) {
        // Each box is logged before it is answered, so summary() keeps the order in which the
        // editor raised them.
        m_boxes->boxes.append(box);
        // A colour picker gets the queued colours as its picks.
        if (box.kind == KOVA::BoxRecord::Color)
            picks = m_colorPicks;
        // Every box gets the same answer. It is true unless a test sets it, as the declined
        // factory reset does.
        return m_boxes->answer;
    });
}

void TestKeo25II::cleanup()
{
    // Torn down in the reverse of the order init created them: handler state, link, then emulator.
    m_boxes.reset();
    m_link.reset();
    m_scope.reset();
}

std::unique_ptr<Keo25II> TestKeo25II::open()
{
    // The dialog takes the raw link, so m_link must outlive it. The test's local unique_ptr is
    // destroyed before cleanup runs.
    std::unique_ptr<Keo25II> dlg(new Keo25II(m_link.get()));
    // Shown so that isVisible() checks work, since a child is only visible once its window is.
    dlg->show();
    return dlg;
}

// The form by itself: its widgets, lists, texts and theme, before the dialog changes them.
void TestKeo25II::formAlone()
{
    // setupUi on a dialog that already has a name keeps that name. Only an unnamed dialog takes
    // "Keo25II".
    QDialog named;
    named.setObjectName("editor");
    Ui_Keo25II namedUi;
    namedUi.setupUi(&named);
    QCOMPARE(named.objectName(), QString("editor"));

    QDialog dialog;
    Ui_Keo25II ui;
    ui.setupUi(&dialog);
    QCOMPARE(dialog.objectName(), QString("Keo25II"));
    QCOMPARE(dialog.windowTitle(), QString("Keo25II"));
    // The form's own size. The dialog later resizes itself to 1236 x 722.
    QCOMPARE(dialog.size(), QSize(1775, 1094));
    QCOMPARE(dialog.styleSheet(), Theme::styleSheet(Theme::Sheet::MonitorTextOnly));

    // The form's own widgets (not the parts inside spin boxes and text boxes), by class.
    QMap<QString, int> classes;
    // Unnamed widgets and "qt_" children are the internals of spin boxes, combo boxes and text
    // boxes, so only the designer's widgets are counted.
    for (QWidget* w : dialog.findChildren<QWidget*>()) {
        if (!w->objectName().isEmpty() && !w->objectName().startsWith("qt_"))
            ++classes[w->metaObject()->className()];
    }
    const QMap<QString, int> expected{{"QLabel", 50},   {"QSpinBox", 22},  {"QComboBox", 20},
                                      {"QPushButton", 11}, {"QGroupBox", 11}, {"QWidget", 4},
                                      {"SwitchButton", 4}, {"QPlainTextEdit", 1}, {"QTextEdit", 1}};
    QCOMPARE(classes, expected);

    // The lists in creation order; every one starts at its first item.
    QStringList combos;
    // findChildren returns children in creation order, which fixes the order of this list.
    for (QComboBox* c : dialog.findChildren<QComboBox*>()) {
        combos << QString("%1:%2").arg(c->objectName()).arg(c->count());
        QCOMPARE(c->currentIndex(), 0);
    }
    // Each entry is "objectName:item count". For example, m_cbScale has 13 items, OFF followed by
    // the twelve roots ending at "B".
    QCOMPARE(combos, (QStringList{"cb_knob1:4", "cb_knob3:16", "cb_knob2:5", "cb_pad2:16", "cb_pad1:7",
                                  "cb_pitch1:16", "m_cbSustainChan:16", "m_cbSustainType:2", "cb_preset:8",
                                  "m_cbChord:5", "m_cbScale:13", "m_cbMajor:2", "m_cbKeycurve:4", "m_cbPadcurve:4",
                                  "m_cbInputmode:2", "m_cbMode:7", "m_cbTime:8", "m_cbOct:4", "cb_mod1:16",
                                  "m_cbKeybedChan:16"}));
    QCOMPARE(ui.m_cbScale->itemText(12), QString("B"));
    QCOMPARE(ui.m_cbChord->itemText(0), QString("OFF"));
    QCOMPARE(ui.cb_pad1->itemText(6), QString("Comb MCP"));
    QCOMPARE(ui.m_cbKeybedChan->itemText(15), QString("Channel 16"));

    // These buttons have no caption in the form.
    for (QPushButton* b : {ui.btn_pitch, ui.btn_mod, ui.btn_pedal, ui.btn_pad6})
        QCOMPARE(b->text(), QString());
    QCOMPARE(ui.btn_switch->text(), QString("2"));
    QCOMPARE(ui.btn_savePreset->text(), QString("Save "));
    QCOMPARE(ui.label_87->text(), QString("Midi Code "));
    QCOMPARE(ui.label_9->text(), QString("Octive"));
    QCOMPARE(ui.label_47->text(), QString("Octive"));
    // Tooltips and captions are compared exactly as the form holds them, line breaks and trailing
    // blanks included.
    QVERIFY(ui.groupBox->toolTip().startsWith("[Save All Config]:Persist Settings to the\n device"));
    QVERIFY(ui.m_sbPitchdet->toolTip().contains("remainafter"));
    QCOMPARE(ui.btn_savePreset->toolTipDuration(), 0);
    QVERIFY(ui.m_body->styleSheet().contains("Keo25II.png"));
    QCOMPARE(ui.g_pad->geometry(), QRect(1230, 310, 371, 201));
    QCOMPARE(ui.txt_padSys->geometry(), QRect(60, 80, 301, 71));
    QCOMPARE(ui.m_sbGate->maximum(), 99);
}

void TestKeo25II::openingReadsAndFillsEveryEditor()
{
    auto dlg = open();
    const auto requests = device().requests();

    // Area 4 (20 bytes), then area 5 (20,032 bytes in reads of at most 1,009), nothing else.
    QVERIFY(requests.size() >= 2);
    // The first request is a single read (command 0x23) of the whole 20-byte global block in area
    // 4.
    QCOMPARE(int(requests[0].command), 0x23);
    QCOMPARE(int(requests[0].type), 4);
    QCOMPARE(requests[0].address, 0u);
    QCOMPARE(requests[0].length, 20u);
    quint32 next = 0;
    // The remaining requests must be contiguous reads of area 5. Each starts where the previous
    // one ended, and none is longer than the emulator's read limit.
    for (std::size_t i = 1; i < requests.size(); ++i) {
        QCOMPARE(int(requests[i].command), 0x23);
        QCOMPARE(int(requests[i].type), 5);
        QCOMPARE(requests[i].address, next);
        QVERIFY(requests[i].length <= DeviceEmulator::kMaxReadData);
        next += requests[i].length;
    }
    // The reads together cover exactly the eight presets, 20,032 bytes, with no gap or overlap.
    QCOMPARE(next, quint32(kPresets));
    QVERIFY(writesOf(requests).isEmpty());
    // The mirrors hold the device bytes unchanged, byte for byte.
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(&dlg->m_global), 20), toBytes(globalImage()));
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(dlg->m_presets), kPresets), toBytes(presetsImage()));

    const Ui_Keo25II& ui = dlg->ui;
    // The dialog resizes from the form's 1775 x 1094 once it is built.
    QCOMPARE(dlg->size(), QSize(1236, 722));
    QVERIFY(dlg->isLoaded());
    // Global block, the scale root and chord by the 255 rule.
    QCOMPARE(ui.cb_preset->currentIndex(), kCurrent);
    // Curve bytes 1 and 2 map to list items "2" and "3", that is, the value plus one.
    QCOMPARE(ui.m_cbPadcurve->currentText(), QString("2"));
    QCOMPARE(ui.m_cbKeycurve->currentText(), QString("3"));
    QCOMPARE(ui.m_sbPitchdet->value(), 48);
    QVERIFY(ui.m_sbPadaft->isToggled());
    // Scale root 4 is list index 5, "E", because index 0 is OFF (255). Chord 3 is index 4,
    // "Random", by the same rule.
    QCOMPARE(ui.m_cbMajor->currentText(), QString("Minor"));
    QCOMPARE(ui.m_cbScale->currentText(), QString("E"));
    QCOMPARE(ui.m_cbChord->currentText(), QString("Random"));
    QCOMPARE(ui.m_cbMode->currentText(), QString("Excl"));
    QCOMPARE(ui.m_cbOct->currentText(), QString("3"));
    QCOMPARE(ui.m_sbGate->value(), 60);
    QCOMPARE(ui.m_sbSwing->value(), 55);
    QVERIFY(ui.m_scLatch->isToggled());
    QCOMPARE(ui.m_cbTime->currentText(), QString("1/16T"));
    QVERIFY(!ui.m_scSync->isToggled());
    QCOMPARE(ui.m_sbTempo->value(), 120);
    QCOMPARE(ui.m_cbInputmode->currentText(), QString("Midi Out"));

    // The current preset: keybed (signed), knob 1, pad 1, key 1, pitch, modulation, pedal.
    const Bytes image = presetsImage();
    const t_preset& c = presetOf(image.data(), kCurrent);
    QCOMPARE(ui.m_cbKeybedChan->currentIndex(), int(c.keybedChannel));
    // Octave and transpose are signed bytes, so values of the pattern above 127 show as negatives.
    QCOMPARE(ui.m_sbKeybedOctave->value(), -1);
    QCOMPARE(ui.m_sbKeybedTranspose->value(), -3);
    QCOMPARE(ui.m_sbKeybedMin->value(), int(c.keybedMinVel));
    QCOMPARE(ui.m_sbKeybedMax->value(), int(c.keybedMaxVel));
    const t_knob& k = c.knob[0];
    QCOMPARE(ui.cb_knob1->currentIndex(), int(k.type));
    QCOMPARE(ui.cb_knob2->currentIndex(), int(k.speed));
    QCOMPARE(ui.cb_knob3->currentIndex(), int(k.channel));
    QCOMPARE(ui.sp_knob4->value(), int(k.cc));
    QCOMPARE(ui.sp_knob5->value(), int(k.min));
    QCOMPARE(ui.sp_knob6->value(), int(k.max));
    const t_pad& d = c.pad[0];
    QCOMPARE(ui.cb_pad1->currentIndex(), int(d.type));
    QCOMPARE(ui.cb_pad2->currentIndex(), int(d.channel));
    QCOMPARE(ui.sp_pad3->value(), int(d.data1));
    QCOMPARE(ui.sp_pad4->value(), int(d.data2));
    QCOMPARE(ui.sp_pad5->value(), int(d.data3));
    QCOMPARE(ui.sp_pad7->value(), int(d.led));
    // The colour button shows the pad's three colour bytes as a style sheet.
    QCOMPARE(ui.btn_pad6->styleSheet(), QString("background-color:rgb(%1,%2,%3);").arg(d.red).arg(d.green).arg(d.blue));
    // Pad 1 has a message length of 0, so the box is empty.
    QCOMPARE(ui.txt_padSys->toPlainText(), QString());
    // The key byte splits: bits 0-6 are the note, shown by number and by name, and bit 7 is the
    // MCP switch.
    QCOMPARE(ui.sp_mcpNote->value(), c.keys[0] & 0x7F);
    QCOMPARE(ui.tg_mcpEnable->isToggled(), bool(c.keys[0] & 0x80));
    QCOMPARE(ui.lbl_mcpNote->text(), s_arrOctaveStr[c.keys[0] & 0x7F]);
    QCOMPARE(ui.cb_pitch1->currentIndex(), int(c.pitchChannel));
    QCOMPARE(ui.cb_mod1->currentIndex(), int(c.modChannel));
    QCOMPARE(ui.sp_mod2->value(), int(c.modCC));
    QCOMPARE(ui.lbl_sliderCC_2->text(), s_arrCcStr[c.modCC]);
    QCOMPARE(ui.sp_mod3->value(), int(c.modMin));
    QCOMPARE(ui.sp_mod4->value(), int(c.modMax));
    QCOMPARE(ui.m_cbSustainType->currentIndex(), int(c.pedalType));
    QCOMPARE(ui.m_cbSustainChan->currentIndex(), int(c.pedalChannel));
    QCOMPARE(ui.m_sbSustainCc->value(), 64);
    QCOMPARE(ui.lbl_PedalCC->text(), s_arrCcStr[64]);
    QCOMPARE(ui.m_sbSustainUp->value(), int(c.pedalUp));
    QCOMPARE(ui.m_sbSustainDown->value(), int(c.pedalDown));

    // Bank 1, knob 1 selected, its editor alone on show where the monitor ends.
    QCOMPARE(dlg->m_selectors.size(), 76);
    QCOMPARE(ui.btn_switch->text(), QString("1"));
    // The selected control's selector is disabled. Every other selector stays clickable.
    QVERIFY(!dlg->m_selectors[0]->isEnabled());
    for (int i = 1; i < 76; ++i)
        QVERIFY(dlg->m_selectors[i]->isEnabled());
    QCOMPARE(ui.g_knob->title(), QString("Knob[1]"));
    QVERIFY(ui.g_knob->isVisible());
    // The hidden groups share the knob group's place, so whichever is shown appears in the same
    // spot.
    for (QGroupBox* g : {ui.g_pad, ui.g_mod, ui.g_pitch, ui.g_pedal, ui.g_mcp}) {
        QVERIFY(!g->isVisible());
        QCOMPARE(g->pos(), QPoint(850, 260));
    }
    // The MIDI monitor keeps at most 100 lines.
    QVERIFY(ui.txtEdit_midiCodeView->isReadOnly());
    QCOMPARE(ui.txtEdit_midiCodeView->maximumBlockCount(), 100);
    QCOMPARE(ui.m_sbPitchdet->maximum(), 255);
    QCOMPARE(ui.sp_pad7->maximum(), 255);
    QCOMPARE(ui.m_sbKeybedTranspose->minimum(), -12);
    QVERIFY(m_boxes->boxes.isEmpty());
}

void TestKeo25II::edits_data()
{
    QTest::addColumn<Action>("edit");
    QTest::addColumn<QList<Write>>("expected");
    QTest::addColumn<Shown>("shown");   // what the edit shows besides (may be empty)

    const Bytes image = presetsImage();
    // Address helpers for the current preset: knob(k, f) is 5008 + 30 + 6k + f, and pad(q, f) is
    // 5008 + 126 + 74q + f.
    const auto preset = [](int offset) { return quint32(kBase + offset); };
    const auto knob = [&](int k, int field) { return preset(kKnobs + 6 * k + field); };
    const auto pad = [&](int q, int field) { return preset(kPads + kPadSize * q + field); };
    // Builds the expected single write of one byte to an area and address.
    const auto one = [](int area, quint32 address, int value) { return QList<Write>{{area, address, bytes({value})}}; };
    // The bank button switches to the second half. Selector 8 is then knob 9, the first knob of
    // that bank.
    const auto knob9 = [](Keo25II& d) {
        click(d.ui.btn_switch);
        click(d.m_selectors[8]);
    };
    // Pad 20 is the fourth pad of bank 2, selector 16 + 19.
    const auto pad20 = [](Keo25II& d) {
        click(d.ui.btn_switch);
        click(d.m_selectors[16 + 19]);
    };
    // An empty function. edits() skips the extra check when a row gives this.
    const Shown none;

    // Knob (current knob k at 30 + 6k).
    QTest::newRow("knob type") << Action([](Keo25II& d) { d.ui.cb_knob1->setCurrentIndex(1); })
                               << one(5, knob(0, 0), 1) << Shown([](Keo25II& d) { return !d.ui.sp_knob4->isEnabled(); });
    // Knob speed is byte 1 of the knob record, so knob 1 writes at 5008 + 30 + 1 = 5039.
    QTest::newRow("knob speed") << Action([](Keo25II& d) { d.ui.cb_knob2->setCurrentIndex(4); })
                                << one(5, knob(0, 1), 4) << none;
    QTest::newRow("knob channel") << Action([](Keo25II& d) { d.ui.cb_knob3->setCurrentIndex(15); })
                                  << one(5, knob(0, 2), 15) << none;
    // Knob 9 of preset 3: 2 * 2504 + 30 + 6 * 8 + 3 = 5089.
    QTest::newRow("knob 9 CC 74") << Action([=](Keo25II& d) { knob9(d); d.ui.sp_knob4->setValue(74); })
                                  << one(5, 5089, 74)
                                  << Shown([](Keo25II& d) { return d.ui.lbl_knobCC->text() == s_arrCcStr[74]; });
    QTest::newRow("knob min") << Action([](Keo25II& d) { d.ui.sp_knob5->setValue(99); }) << one(5, knob(0, 4), 99) << none;
    QTest::newRow("knob 9 max") << Action([=](Keo25II& d) { knob9(d); d.ui.sp_knob6->setValue(1); })
                                << one(5, knob(8, 5), 1) << none;

    // Pad (current pad q at 126 + 74q).
    QTest::newRow("pad type") << Action([](Keo25II& d) { d.ui.cb_pad1->setCurrentIndex(3); }) << one(5, pad(0, 0), 3)
                              << Shown([](Keo25II& d) { return d.ui.lbl_pad3->text() == "LSB"; });
    QTest::newRow("pad 20 channel") << Action([=](Keo25II& d) { pad20(d); d.ui.cb_pad2->setCurrentIndex(9); })
                                    << one(5, pad(19, 1), 9) << none;
    QTest::newRow("pad data 1") << Action([](Keo25II& d) { d.ui.sp_pad3->setValue(61); }) << one(5, pad(0, 2), 61)
                                << Shown([](Keo25II& d) { return d.ui.lbl_padCC->text() == s_arrCcStr[61]; });
    QTest::newRow("pad data 2") << Action([](Keo25II& d) { d.ui.sp_pad4->setValue(7); }) << one(5, pad(0, 3), 7) << none;
    QTest::newRow("pad 20 data 3") << Action([=](Keo25II& d) { pad20(d); d.ui.sp_pad5->setValue(8); })
                                   << one(5, pad(19, 4), 8) << none;
    // One queued colour means one pick, and it goes out as a single three-byte write from pad byte
    // 5: red, green and blue.
    QTest::newRow("pad colour") << Action([this](Keo25II& d) {
        m_colorPicks = {QColor(1, 2, 3)};
        click(d.ui.btn_pad6);
    }) << QList<Write>{{5, pad(0, 5), bytes({1, 2, 3})}}
                                << Shown([](Keo25II& d) { return d.ui.btn_pad6->styleSheet() == "background-color:rgb(1,2,3);"; });
    // The LED byte is pad byte 8. Its spin box reaches 255, the top of the byte.
    QTest::newRow("pad LED 255") << Action([](Keo25II& d) { d.ui.sp_pad7->setValue(255); }) << one(5, pad(0, 8), 255) << none;
    // Pad 32 of preset 8 starts at 7 * 2504 + 126 + 31 * 74 = 19948, its message at 19957.
    QTest::newRow("preset 8 pad 32 message") << Action([](Keo25II& d) {
        // Choosing preset 8 writes global byte 0 first. The pad record addresses then move to
        // preset 8's block.
        d.ui.cb_preset->setCurrentIndex(7);
        click(d.ui.btn_switch);
        click(d.m_selectors[16 + 31]);
        // Type 6 shows the message box, so the text set next is parsed and written as a 65-byte
        // record.
        d.ui.cb_pad1->setCurrentIndex(6);
        d.ui.txt_padSys->setPlainText("F0 7E 7F 06 01 F7");
    }) << QList<Write>{{4, 0, bytes({7})}, {5, 19948, bytes({6})}, {5, 19957, message({0xF0, 0x7E, 0x7F, 6, 1, 0xF7})}}
                                             << Shown([](Keo25II& d) { return d.ui.txt_padSys->isVisible(); });

    // Keys: bit 7 the MCP switch, bits 0-6 the note; the other part stays.
    QTest::newRow("key MCP off: BC -> 3C") << Action([](Keo25II& d) {
        // The mirror is set directly. Selecting the key afterwards refills the editor from it,
        // without a device write.
        d.m_presets[kCurrent].keys[3] = 0xBC;   // as the device holds it
        click(d.m_selectors[48 + 3]);
        // Clearing the MCP switch drops bit 7 and keeps the note bits: 0xBC becomes 0x3C.
        click(d.ui.tg_mcpEnable);
    }) << one(5, preset(5 + 3), 0x3C) << Shown([](Keo25II& d) { return !d.ui.tg_mcpEnable->isToggled(); });
    QTest::newRow("key note 64 on 80 -> C0") << Action([](Keo25II& d) {
        // Note 64 is 0x40. With bit 7 already set, the written byte is 0x80 | 0x40 = 0xC0.
        d.m_presets[kCurrent].keys[24] = 0x80;
        click(d.m_selectors[48 + 24]);
        d.ui.sp_mcpNote->setValue(64);
    }) << one(5, preset(5 + 24), 0xC0) << Shown([](Keo25II& d) { return d.ui.lbl_mcpNote->text() == s_arrOctaveStr[64]; });

    // Keybed, octave and transpose in two's complement.
    QTest::newRow("keybed channel") << Action([](Keo25II& d) { d.ui.m_cbKeybedChan->setCurrentIndex(0); })
                                    << one(5, preset(0), 0) << none;
    // Two's complement: -3 is 256 - 3 = 253 = 0xFD, and -12 below is 244 = 0xF4.
    QTest::newRow("octave -3") << Action([](Keo25II& d) { d.ui.m_sbKeybedOctave->setValue(-3); })
                               << one(5, preset(1), 0xFD) << none;
    QTest::newRow("transpose -12") << Action([](Keo25II& d) { d.ui.m_sbKeybedTranspose->setValue(-12); })
                                   << one(5, preset(2), 0xF4) << none;
    QTest::newRow("keybed min") << Action([](Keo25II& d) { d.ui.m_sbKeybedMin->setValue(1); }) << one(5, preset(3), 1) << none;
    QTest::newRow("keybed max") << Action([](Keo25II& d) { d.ui.m_sbKeybedMax->setValue(127); })
                                << one(5, preset(4), 127) << none;

    // Pitch bend, modulation, pedal.
    QTest::newRow("pitch channel") << Action([](Keo25II& d) { d.ui.cb_pitch1->setCurrentIndex(11); })
                                   << one(5, preset(2494), 11) << none;
    // Pitch, modulation and pedal fields follow the 32 pads. The pitch channel is 126 + 32 * 74 =
    // 2494, and the rest run up to 2503.
    QTest::newRow("mod channel") << Action([](Keo25II& d) { d.ui.cb_mod1->setCurrentIndex(12); })
                                 << one(5, preset(2495), 12) << none;
    QTest::newRow("mod CC") << Action([](Keo25II& d) { d.ui.sp_mod2->setValue(74); }) << one(5, preset(2496), 74)
                            << Shown([](Keo25II& d) { return d.ui.lbl_sliderCC_2->text() == s_arrCcStr[74]; });
    QTest::newRow("mod min") << Action([](Keo25II& d) { d.ui.sp_mod3->setValue(5); }) << one(5, preset(2497), 5) << none;
    QTest::newRow("mod max") << Action([](Keo25II& d) { d.ui.sp_mod4->setValue(100); }) << one(5, preset(2498), 100) << none;
    QTest::newRow("pedal type") << Action([](Keo25II& d) { d.ui.m_cbSustainType->setCurrentIndex(1); })
                                << one(5, preset(2499), 1) << none;
    QTest::newRow("pedal channel") << Action([](Keo25II& d) { d.ui.m_cbSustainChan->setCurrentIndex(1); })
                                   << one(5, preset(2500), 1) << none;
    QTest::newRow("pedal CC") << Action([](Keo25II& d) { d.ui.m_sbSustainCc->setValue(11); }) << one(5, preset(2501), 11)
                              << Shown([](Keo25II& d) { return d.ui.lbl_PedalCC->text() == s_arrCcStr[11]; });
    QTest::newRow("pedal up") << Action([](Keo25II& d) { d.ui.m_sbSustainUp->setValue(3); }) << one(5, preset(2502), 3) << none;
    QTest::newRow("pedal down") << Action([](Keo25II& d) { d.ui.m_sbSustainDown->setValue(4); })
                                << one(5, preset(2503), 4) << none;

    // The preset list writes global byte 0 and shows the preset it names.
    QTest::newRow("preset 6") << Action([](Keo25II& d) { d.ui.cb_preset->setCurrentIndex(5); }) << one(4, 0, 5)
                              << Shown([image](Keo25II& d) {
                                     const t_preset& c = presetOf(image.data(), 5);
                                     return d.ui.m_sbKeybedMax->value() == c.keybedMaxVel && d.ui.sp_knob4->value() == c.knob[0].cc
                                         && d.ui.sp_pad3->value() == c.pad[0].data1 && d.ui.sp_mcpNote->value() == (c.keys[0] & 0x7F);
                                 });

    // Global block.
    QTest::newRow("scale type") << Action([](Keo25II& d) { d.ui.m_cbMajor->setCurrentIndex(0); }) << one(4, 5, 0) << none;
    // Index 0 (OFF) is stored as 255. Every other root is its index minus one, so C is 0 and B is
    // 11.
    QTest::newRow("scale OFF is 255") << Action([](Keo25II& d) { d.ui.m_cbScale->setCurrentIndex(0); })
                                      << one(4, 6, 255) << none;
    QTest::newRow("scale C is 0") << Action([](Keo25II& d) { d.ui.m_cbScale->setCurrentText("C"); }) << one(4, 6, 0) << none;
    QTest::newRow("scale B is 11") << Action([](Keo25II& d) { d.ui.m_cbScale->setCurrentText("B"); }) << one(4, 6, 11) << none;
    QTest::newRow("chord OFF is 255") << Action([](Keo25II& d) { d.ui.m_cbChord->setCurrentIndex(0); })
                                      << one(4, 7, 255) << none;
    // Chord follows the same 255 rule: "Triad", at index 1, is stored as 0.
    QTest::newRow("chord Triad is 0") << Action([](Keo25II& d) { d.ui.m_cbChord->setCurrentText("Triad"); })
                                      << one(4, 7, 0) << none;
    QTest::newRow("arp mode") << Action([](Keo25II& d) { d.ui.m_cbMode->setCurrentIndex(6); }) << one(4, 8, 6) << none;
    QTest::newRow("arp octave") << Action([](Keo25II& d) { d.ui.m_cbOct->setCurrentIndex(0); }) << one(4, 9, 0) << none;
    QTest::newRow("gate") << Action([](Keo25II& d) { d.ui.m_sbGate->setValue(100); }) << one(4, 10, 100) << none;
    QTest::newRow("swing") << Action([](Keo25II& d) { d.ui.m_sbSwing->setValue(75); }) << one(4, 11, 75) << none;
    QTest::newRow("latch off") << Action([](Keo25II& d) { click(d.ui.m_scLatch); }) << one(4, 12, 0) << none;
    QTest::newRow("time division") << Action([](Keo25II& d) { d.ui.m_cbTime->setCurrentIndex(7); }) << one(4, 13, 7) << none;
    QTest::newRow("sync on") << Action([](Keo25II& d) { click(d.ui.m_scSync); }) << one(4, 14, 1) << none;
    // 300 is 0x012C. Both tempo bytes go out low byte first, in one write of two bytes.
    QTest::newRow("tempo 300 in one packet") << Action([](Keo25II& d) { d.ui.m_sbTempo->setValue(300); })
                                             << QList<Write>{{4, 16, bytes({0x2C, 0x01})}} << none;
    // The spin box already shows 120, and setting the same value emits nothing. Going through 121
    // makes both values produce a write.
    QTest::newRow("tempo 120") << Action([](Keo25II& d) {
        d.ui.m_sbTempo->setValue(121);
        d.ui.m_sbTempo->setValue(120);
    }) << QList<Write>{{4, 16, bytes({0x79, 0})}, {4, 16, bytes({0x78, 0})}} << none;
    QTest::newRow("pad curve") << Action([](Keo25II& d) { d.ui.m_cbPadcurve->setCurrentIndex(3); }) << one(4, 1, 3) << none;
    QTest::newRow("key curve") << Action([](Keo25II& d) { d.ui.m_cbKeycurve->setCurrentIndex(0); }) << one(4, 2, 0) << none;
    QTest::newRow("pitch step 255") << Action([](Keo25II& d) { d.ui.m_sbPitchdet->setValue(255); })
                                    << one(4, 3, 255) << none;
    QTest::newRow("pad aftertouch off") << Action([](Keo25II& d) { click(d.ui.m_sbPadaft); }) << one(4, 4, 0) << none;
    QTest::newRow("port mode") << Action([](Keo25II& d) { d.ui.m_cbInputmode->setCurrentIndex(0); }) << one(4, 18, 0)
                               << none;
}

// Runs one row: opens the dialog, applies the edit, and compares the writes made after the opening
// read.
void TestKeo25II::edits()
{
    QFETCH(Action, edit);
    QFETCH(QList<Write>, expected);
    QFETCH(Shown, shown);

    auto dlg = open();
    // Counting starts after the opening reads, so only the edit's own requests are compared.
    const std::size_t first = device().requestCount();
    edit(*dlg);
    QCOMPARE(writesSince(first), expected);
    // Only a colour picker may appear. Any other box, such as a failure alert, fails the row and
    // prints the box summaries.
    QVERIFY2(m_boxes->boxes.isEmpty() || m_boxes->boxes.first().kind == KOVA::BoxRecord::Color,
             qPrintable(m_boxes->summary().join("; ")));
    if (shown)
        QVERIFY(shown(*dlg));

    // The device holds the bytes of the last write, and the mirror agrees with it.
    const Write& last = expected.last();
    // For the last write only: the emulator holds its bytes, and the mirror matching the area
    // (global for 4, presets for 5) holds the same bytes at the same address.
    QCOMPARE(toBytes(device().memory(last.area), last.address, std::size_t(last.bytes.size())), last.bytes);
    const auto* mirror = last.area == 4 ? reinterpret_cast<const char*>(&dlg->m_global)
                                        : reinterpret_cast<const char*>(dlg->m_presets);
    QCOMPARE(QByteArray(mirror + last.address, last.bytes.size()), last.bytes);
}

void TestKeo25II::customMessageWrittenOnlyWhenChanged()
{
    // Pad 1 of preset 3 is "Custom" with an empty message.
    Bytes image = presetsImage();
    // Type 5 is a custom pad. A zero length makes its message start empty, so the first text typed
    // is a change.
    image[kBase + kPads + offsetof(t_pad, type)] = 5;
    image[kBase + kPads + kPadMessage] = 0;
    device().setMemory(5, 0, image);
    auto dlg = open();
    // Selector 16 is pad 1 of bank 1. Selecting it shows the message box for a custom type.
    click(dlg->m_selectors[16]);
    QTextEdit* text = dlg->ui.txt_padSys;
    QVERIFY(text->isVisible());
    QCOMPARE(dlg->ui.lbl_pad4->text(), QString("Sysex"));
    QCOMPARE(text->toPlainText(), QString());

    const quint32 at = quint32(kBase + kPads + kPadMessage);
    std::size_t first = device().requestCount();
    // Setting the text parses it to six bytes, and they go out as one full 65-byte record at the
    // message address.
    text->setPlainText("F0 7E 7F 06 01 F7");
    QCOMPARE(writesSince(first), (QList<Write>{{5, at, message({0xF0, 0x7E, 0x7F, 6, 1, 0xF7})}}));

    // A blank typed at the end parses to the same bytes: nothing is sent.
    first = device().requestCount();
    // Typing goes through the text box's own change handling, as a user's keys would.
    text->setFocus();
    text->moveCursor(QTextCursor::End);
    // The trailing blank parses to the same six bytes, so no write follows.
    QTest::keyClicks(text, " ");
    QVERIFY(writesSince(first).isEmpty());
    // A lone digit is no byte yet; its pair is.
    QTest::keyClicks(text, "4");
    QVERIFY(writesSince(first).isEmpty());
    // The second digit completes 0x42. The seventh byte then goes out in a fresh full record.
    QTest::keyClicks(text, "2");
    QCOMPARE(writesSince(first), (QList<Write>{{5, at, message({0xF0, 0x7E, 0x7F, 6, 1, 0xF7, 0x42})}}));

    // Shown again as the device holds it, two digits and a blank per byte.
    click(dlg->m_selectors[16 + 1]);
    // Selecting pad 2 and then pad 1 again refills the box from the mirror, as pairs of hex digits
    // each followed by a blank.
    click(dlg->m_selectors[16]);
    QCOMPARE(text->toPlainText(), QString("F0 7E 7F 06 01 F7 42 "));
}

void TestKeo25II::colourPickerWritesEveryColour()
{
    auto dlg = open();
    // Pad 5 of bank 1 is selector 16 + 4, so its colour bytes start at 5008 + 126 + 4 * 74 + 5.
    click(dlg->m_selectors[16 + 4]);
    // Ten queued colours mean ten picks from one picker, and each pick is written at once.
    for (int i = 0; i < 10; ++i)
        m_colorPicks << QColor(i, 2 * i, 255 - i);
    const std::size_t first = device().requestCount();
    // One click opens one picker, which returns all ten queued colours.
    click(dlg->ui.btn_pad6);
    const QList<Write> writes = writesSince(first);
    QCOMPARE(writes.size(), 10);
    const quint32 at = quint32(kBase + kPads + kPadSize * 4 + offsetof(t_pad, red));
    for (int i = 0; i < 10; ++i)
        QCOMPARE(writes[i], (Write{5, at, bytes({i, 2 * i, 255 - i})}));
    // The picker started at the pad's colour.
    const Bytes image = presetsImage();
    const std::uint8_t* pad = image.data() + at;
    // The single picker box started at the colour that pad 5 holds in the image.
    QCOMPARE(m_boxes->boxes.size(), 1);
    QCOMPARE(m_boxes->boxes[0].color, QColor(pad[0], pad[1], pad[2]));
    // The button shows the last pick, (9, 18, 255 - 9) = (9, 18, 246).
    QCOMPARE(dlg->ui.btn_pad6->styleSheet(), QString("background-color:rgb(9,18,246);"));
}

void TestKeo25II::writeFailureKeepsTheEdit()
{
    auto dlg = open();
    // From here every write command (0x22) is refused, so both edits below fail.
    device().setFault(DeviceEmulator::Fault::NackCode, 0x22);
    dlg->ui.m_sbGate->setValue(21);
    dlg->ui.sp_knob6->setValue(3);
    // Each failed write raises its own alert. Two edits give two alerts.
    QCOMPARE(m_boxes->summary(),
             (QStringList{"Alert/2/Hint/Failed to send data!", "Alert/2/Hint/Failed to send data!"}));
    // No retry, no rollback: the mirror and the editor keep the new value.
    QCOMPARE(int(dlg->m_global.gate), 21);
    QCOMPARE(int(dlg->m_presets[kCurrent].knob[0].max), 3);
    QCOMPARE(dlg->ui.m_sbGate->value(), 21);
}

// Values outside an editor's range are shown clamped (or as no list item) but never
// stored: the mirror keeps the device's bytes, and nothing is written, on opening or
// on any later poll.
void TestKeo25II::fillsNeverWriteClampedValues()
{
    // Global bytes are set outside their editors' ranges and lists. The comments give the editor
    // limits each value breaks.
    Bytes global = globalImage();
    global[offsetof(Global, pitchStep)] = 0;     // below 1
    global[offsetof(Global, scaleRoot)] = 20;    // no scale root
    global[offsetof(Global, chord)] = 9;         // no chord
    global[offsetof(Global, arpMode)] = 30;      // no arpeggio mode
    global[offsetof(Global, gate)] = 0;          // below 20
    global[offsetof(Global, swing)] = 200;       // above 75
    global[offsetof(Global, tempo)] = 0;         // tempo 0
    global[offsetof(Global, tempo) + 1] = 0;
    device().setMemory(4, 0, global);
    Bytes presets = presetsImage();
    // Preset 3's header, knob 1 and pad 1 get values that have no list item or are out of range.
    presets[kBase + int(offsetof(t_preset, keybedChannel))] = 40;
    presets[kBase + int(offsetof(t_preset, keybedOctave))] = 0x10;          // 16
    presets[kBase + int(offsetof(t_preset, keybedTranspose))] = 0x80;       // -128
    presets[kBase + kKnobs + offsetof(t_knob, type)] = 9;
    presets[kBase + kPads + offsetof(t_pad, type)] = 77;
    presets[kBase + kPads + kPadMessage] = 200;           // message length above 64
    presets[kBase + int(offsetof(t_preset, pedalType))] = 3;
    device().setMemory(5, 0, presets);

    auto dlg = open();
    const Ui_Keo25II& ui = dlg->ui;
    // Gate 0 shows as 20 and swing 200 as 75, the spin box limits. Tempo 0 shows as 30.
    QCOMPARE(ui.m_sbGate->value(), 20);
    QCOMPARE(ui.m_sbSwing->value(), 75);
    QCOMPARE(ui.m_sbTempo->value(), 30);
    QCOMPARE(ui.m_sbPitchdet->value(), 1);
    // Octave byte 16 shows clamped to the spin box's top, 3.
    QCOMPARE(ui.m_sbKeybedOctave->value(), 3);
    // Scale root 20, chord 9, knob type 9 and pad type 77 match no item, so the lists show no
    // selection (-1).
    QCOMPARE(ui.m_cbScale->currentIndex(), -1);
    QCOMPARE(ui.m_cbChord->currentIndex(), -1);
    QCOMPARE(ui.cb_knob1->currentIndex(), -1);
    QCOMPARE(ui.cb_pad1->currentIndex(), -1);

    // Compares both mirrors with the whole of both device areas. The clamped values shown must not
    // have reached the mirror.
    const auto mirrorMatchesDevice = [&] {
        return QByteArray(reinterpret_cast<const char*>(&dlg->m_global), 20) == toBytes(device().memory(4))
            && QByteArray(reinterpret_cast<const char*>(dlg->m_presets), kPresets) == toBytes(device().memory(5));
    };
    QVERIFY(writesOf(device().requests()).isEmpty());
    QVERIFY(mirrorMatchesDevice());

    // Every poll that finds a change refills everything: still nothing stored or written.
    for (int tempo : {90, 91}) {
        // Tempo and keybed minimum change together each time, so the poll sees a change in both
        // blocks it reads.
        device().setMemory(4, offsetof(Global, tempo), {std::uint8_t(tempo)});
        device().setMemory(5, kBase + int(offsetof(t_preset, keybedMinVel)), {std::uint8_t(tempo)});
        // Waits through polls until the refilled tempo shows the new value.
        QVERIFY(DevicePoll::waitUntil(dlg.get(), [&] { return ui.m_sbTempo->value() == tempo; }));
        QCOMPARE(ui.m_sbKeybedMin->value(), tempo);
        QVERIFY(writesOf(device().requests()).isEmpty());
        QVERIFY(mirrorMatchesDevice());
    }
    // Selecting other controls and presets refills too, and writes only the preset byte.
    click(dlg->m_selectors[16 + 1]);
    // Selecting pad 1 again and then selector 73 refills the editors from the mirror. That path
    // must not write either.
    click(dlg->m_selectors[16]);
    click(dlg->m_selectors[73]);
    const std::size_t first = device().requestCount();
    // Moving away and back writes global byte 0 twice, 0 then 2, and nothing else.
    dlg->ui.cb_preset->setCurrentIndex(0);
    dlg->ui.cb_preset->setCurrentIndex(kCurrent);
    QCOMPARE(writesSince(first), (QList<Write>{{4, 0, bytes({0})}, {4, 0, bytes({kCurrent})}}));
    QVERIFY(mirrorMatchesDevice());

    // An edit of one field writes that field alone.
    const std::size_t second = device().requestCount();
    // Keybed max is byte 4 of preset 3, so only 5008 + 4 is written.
    dlg->ui.m_sbKeybedMax->setValue(9);
    QCOMPARE(writesSince(second), (QList<Write>{{5, quint32(kBase + 4), bytes({9})}}));
    // The out-of-range bytes written earlier stay in the mirror after the edit.
    QCOMPARE(int(dlg->m_global.gate), 0);
    QCOMPARE(int(dlg->m_presets[kCurrent].keybedOctave), 0x10);
}

void TestKeo25II::selectorsShowOneGroup()
{
    auto dlg = open();
    const Ui_Keo25II& ui = dlg->ui;
    const auto shownGroups = [&] {
        QStringList out;
        for (QGroupBox* g : {ui.g_knob, ui.g_pad, ui.g_mod, ui.g_pitch, ui.g_pedal, ui.g_mcp})
            if (g->isVisible())
                out << g->objectName();
        return out;
    };

    // The keys lie as on a keyboard: black keys narrow, short and above the white ones.
    const int xs[12] = {3, 35, 53, 85, 103, 153, 185, 203, 235, 253, 285, 303};
    // Key k sits at xs[k % 12] + 350 per octave. Key 25 starts the third octave at 3 + 700 = 703.
    for (int k = 0; k < 25; ++k) {
        QPushButton* key = dlg->m_selectors[48 + k];
        QCOMPARE(key->text(), QString::number(k + 1));
        QCOMPARE(key->x(), k == 24 ? 703 : xs[k % 12] + 350 * (k / 12));
        // Black keys are the 32-wide ones, and they are 132 high against 208 for the white ones.
        const bool black = key->width() == 32;
        QCOMPARE(key->height(), black ? 132 : 208);
        if (black) {
            // A point near the top of a black key hits that key, not a white key under it, so the
            // black keys sit above the white ones.
            QCOMPARE(ui.widget_key->childAt(key->x() + 16, 20), key);
        }
    }
    // Pad 9 of bank 1 starts the second row of pads at y 57. Knob 8 is the eighth in a row of
    // 68-pixel steps.
    QCOMPARE(dlg->m_selectors[16 + 8]->geometry(), QRect(5, 57, 55, 44));
    QCOMPARE(dlg->m_selectors[7]->geometry(), QRect(5 + 68 * 7, 10, 44, 44));

    // Pad 20 (of bank 2): its record of the current preset, titled from 1.
    const Bytes image = presetsImage();
    // Switches to bank 2. Selector 16 + 19 then is pad 20, and its title counts from 1.
    click(ui.btn_switch);
    click(dlg->m_selectors[16 + 19]);
    QCOMPARE(shownGroups(), QStringList{"g_pad"});
    QCOMPARE(ui.g_pad->title(), QString("Pad[20]"));
    QCOMPARE(ui.sp_pad3->value(), int(presetOf(image.data(), kCurrent).pad[19].data1));
    QVERIFY(!dlg->m_selectors[16 + 19]->isEnabled());
    // Knob 1's selector is enabled again once pad 20 takes the selection.
    QVERIFY(dlg->m_selectors[0]->isEnabled());

    // Key 13, then the wheels and the pedal.
    click(dlg->m_selectors[48 + 12]);
    QCOMPARE(shownGroups(), QStringList{"g_mcp"});
    QCOMPARE(ui.g_mcp->title(), QString("MCP[13]"));
    QCOMPARE(ui.sp_mcpNote->value(), presetOf(image.data(), kCurrent).keys[12] & 0x7F);
    QVERIFY(dlg->m_selectors[16 + 19]->isEnabled());
    // The pitch, modulation and pedal buttons each show their own group and disable themselves
    // while selected.
    const struct {
        QPushButton* button;
        const char* group;
    } singles[] = {{ui.btn_pitch, "g_pitch"}, {ui.btn_mod, "g_mod"}, {ui.btn_pedal, "g_pedal"}};
    for (const auto& s : singles) {
        click(s.button);
        QCOMPARE(shownGroups(), QStringList{s.group});
        QVERIFY(!s.button->isEnabled());
    }
    // Knob 12 of bank 2.
    click(dlg->m_selectors[11]);
    QCOMPARE(shownGroups(), QStringList{"g_knob"});
    QCOMPARE(ui.g_knob->title(), QString("Knob[12]"));
    QCOMPARE(ui.sp_knob4->value(), int(presetOf(image.data(), kCurrent).knob[11].cc));
    QVERIFY(writesOf(device().requests()).isEmpty());

    // The field accessors follow the selection inside the current preset.
    const auto at = [&](const unsigned char* field) {
        // Turns a field pointer into an offset from the start of the preset mirror.
        return int(field - reinterpret_cast<const unsigned char*>(dlg->m_presets));
    };
    // key() points at the start of preset 3. The other accessors point at the selected knob 12 and
    // pad 20, and at the pitch, mod and pedal fields.
    QCOMPARE(at(dlg->key()), kBase);
    QCOMPARE(at(dlg->knob()), kBase + int(keo25ii::knobOffset(11)));
    QCOMPARE(at(dlg->pad()), kBase + int(keo25ii::padOffset(19)));
    QCOMPARE(at(dlg->pitch()), kBase + int(offsetof(t_preset, pitchChannel)));
    QCOMPARE(at(dlg->mod()), kBase + int(offsetof(t_preset, modChannel)));
    QCOMPARE(at(dlg->pedal()), kBase + int(offsetof(t_preset, pedalType)));
}

void TestKeo25II::bankButtonSwitchesHalves()
{
    auto dlg = open();
    const auto visibleSelectors = [&](int from, int to) {
        QList<int> out;
        for (int i = from; i < to; ++i)
            if (dlg->m_selectors[i]->isVisible())
                out << i;
        return out;
    };
    // Bank 1 shows knob selectors 0-7, and bank 2 shows 8-15.
    const QList<int> knobs1{0, 1, 2, 3, 4, 5, 6, 7};
    const QList<int> knobs2{8, 9, 10, 11, 12, 13, 14, 15};
    QCOMPARE(visibleSelectors(0, 16), knobs1);
    QCOMPARE(visibleSelectors(16, 48).size(), 16);
    QCOMPARE(visibleSelectors(16, 48).first(), 16);

    // Bank 2 shows pad selectors 32-47 in place of 16-31.
    click(dlg->ui.btn_switch);
    QCOMPARE(dlg->ui.btn_switch->text(), QString("2"));
    QCOMPARE(visibleSelectors(0, 16), knobs2);
    QCOMPARE(visibleSelectors(16, 48).first(), 32);
    QCOMPARE(visibleSelectors(16, 48).size(), 16);
    // The editor stays on knob 1, now hidden.
    QCOMPARE(dlg->ui.g_knob->title(), QString("Knob[1]"));
    QVERIFY(dlg->ui.g_knob->isVisible());

    // A second press returns to bank 1. Bank switching never writes.
    click(dlg->ui.btn_switch);
    QCOMPARE(dlg->ui.btn_switch->text(), QString("1"));
    QCOMPARE(visibleSelectors(0, 16), knobs1);
    QVERIFY(writesOf(device().requests()).isEmpty());
}

// The settings bars hold their row: every caption as wide as its text, nothing overlaps,
// and the bars and the calibration button stay inside the window, apart.
void TestKeo25II::settingsBarsFitTheirCaptions()
{
    auto dlg = open();
    const Ui_Keo25II& ui = dlg->ui;
    const QRect window(QPoint(0, 0), dlg->size());
    // Five settings groups, the calibration button and the body picture must stay within the
    // window and never overlap one another.
    const QList<QWidget*> bars{ui.groupBox, ui.groupBox_5, ui.groupBox_4, ui.groupBox_2, ui.groupBox_3,
                               ui.btn_jiaoyan, ui.m_body};
    for (QWidget* bar : bars) {
        QVERIFY2(window.contains(bar->geometry()), qPrintable(bar->objectName()));
        for (QWidget* other : bars) {
            if (other != bar)
                QVERIFY2(!bar->geometry().intersects(other->geometry()),
                         qPrintable(bar->objectName() + " / " + other->objectName()));
        }
        // Only direct children are checked, since those form the bar's row of captions and
        // controls.
        QList<QWidget*> row = bar->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
        // The body picture and the button have no row to check.
        if (bar == ui.m_body || bar == ui.btn_jiaoyan)
            continue;
        // Sorted by x, so each widget can be compared with its left neighbour.
        std::sort(row.begin(), row.end(), [](QWidget* a, QWidget* b) { return a->x() < b->x(); });
        for (int i = 0; i < row.size(); ++i) {
            QWidget* w = row[i];
            QVERIFY2(QRect(QPoint(0, 0), bar->size()).contains(w->geometry()), qPrintable(w->objectName()));
            // A caption narrower than its size hint would cut its text.
            if (auto* caption = qobject_cast<QLabel*>(w))
                QVERIFY2(caption->width() >= caption->sizeHint().width(), qPrintable(caption->text()));
            // Each widget starts right of where the previous one ends: no overlap, not even by a
            // pixel.
            if (i > 0)
                QVERIFY2(w->x() > row[i - 1]->geometry().right(), qPrintable(w->objectName()));
        }
    }
    QCOMPARE(ui.btn_jiaoyan->text(), QString("Pad Calibration Mode"));
}

void TestKeo25II::knobAndPadLabelsFollowTheType_data()
{
    QTest::addColumn<bool>("pad");
    QTest::addColumn<int>("type");
    // Knob: CC spin enabled, CC name shown, min label, max label.
    // Pad: data labels 1..3, name shown, channel enabled, message shown.
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<bool>("nameShown");
    QTest::addColumn<bool>("enabled");   // knob CC spin / pad channel and data 2, 3
    QTest::addColumn<bool>("message");

    // Knob rows: labels Min/Max or Left/Right, then whether the CC name shows, whether the CC spin
    // box is enabled, and no message box.
    QTest::newRow("knob CC") << false << 0 << QStringList{"Min", "Max"} << true << true << false;
    QTest::newRow("knob Aftertouch") << false << 1 << QStringList{"Min", "Max"} << false << false << false;
    QTest::newRow("knob Note") << false << 2 << QStringList{"Min", "Max"} << false << false << false;
    QTest::newRow("knob CW") << false << 3 << QStringList{"Left", "Right"} << true << true << false;
    QTest::newRow("pad Note") << true << 0 << QStringList{"Note", "MinVel", "MaxVel"} << true << true << false;
    QTest::newRow("pad CC Toggle") << true << 1 << QStringList{"CC", "Value1", "Value2"} << true << true << false;
    QTest::newRow("pad Momentary") << true << 2 << QStringList{"CC", "Up", "Down"} << true << true << false;
    QTest::newRow("pad Program") << true << 3 << QStringList{"LSB", "MSB", "Program"} << false << true << false;
    QTest::newRow("pad MCP") << true << 4 << QStringList{"Note", "MinVel", "MaxVel"} << true << false << false;
    QTest::newRow("pad Custom") << true << 5 << QStringList{"", "Sysex", ""} << true << true << true;
    QTest::newRow("pad Comb MCP") << true << 6 << QStringList{"", "Sysex", ""} << true << true << true;
}

void TestKeo25II::knobAndPadLabelsFollowTheType()
{
    QFETCH(bool, pad);
    QFETCH(int, type);
    QFETCH(QStringList, labels);
    QFETCH(bool, nameShown);
    QFETCH(bool, enabled);
    QFETCH(bool, message);

    // Knob 1 and pad 1 of the current preset start as "CC" (data 1: 36 + 2) and "Note".
    Bytes image = presetsImage();
    // Knob 1 starts as type 0 with CC 21, and pad 1 as type 0. The switch below is then a real
    // change.
    image[kBase + kKnobs + offsetof(t_knob, type)] = 0;
    image[kBase + kKnobs + offsetof(t_knob, cc)] = 21;
    image[kBase + kPads + offsetof(t_pad, type)] = 0;
    device().setMemory(5, 0, image);
    auto dlg = open();
    const Ui_Keo25II& ui = dlg->ui;
    if (!pad) {
        // Through another type first, so "CC" comes back to its labels and name.
        ui.cb_knob1->setCurrentIndex(type == 3 ? 1 : 3);
        // Setting an index that is already current emits nothing. Going through a different type
        // first makes the wanted type's handler run.
        ui.cb_knob1->setCurrentIndex(type);
        QCOMPARE(QStringList({ui.lbl_knob5->text(), ui.lbl_knob6->text()}), labels);
        QCOMPARE(ui.lbl_knobCC->isVisible(), nameShown);
        QCOMPARE(ui.sp_knob4->isEnabled() && ui.sp_knob4->isVisible(), enabled);
        // A type without a controller locks the CC field in its place, caption and all.
        QCOMPARE(ui.sp_knob4->isEnabled(), enabled);
        // The CC field and its caption stay visible even when disabled.
        QVERIFY(ui.sp_knob4->isVisible());
        QVERIFY(ui.lbl_knob4->isVisible());
        if (nameShown)
            QCOMPARE(ui.lbl_knobCC->text(), s_arrCcStr[21]);
        return;
    }
    // Pad 1 must be selected before the pad editor shows its type.
    click(dlg->m_selectors[16]);
    // Type 6 is reached from 3, and every other type from 6, so each selection is a change.
    ui.cb_pad1->setCurrentIndex(type == 6 ? 3 : 6);
    ui.cb_pad1->setCurrentIndex(type);
    // Custom types keep the last data labels as they were set by the type before.
    if (type == 4) {
        // MCP is entered once more from Note, the type whose labels its row expects.
        ui.cb_pad1->setCurrentIndex(0);
        ui.cb_pad1->setCurrentIndex(4);
    }
    QCOMPARE(QStringList({ui.lbl_pad3->text(), ui.lbl_pad4->text(), ui.lbl_pad5->text()}), labels);
    QCOMPARE(ui.txt_padSys->isVisible(), message);
    QCOMPARE(ui.cb_pad2->isEnabled(), enabled);
    QCOMPARE(ui.sp_pad4->isEnabled(), enabled);
    QVERIFY(ui.sp_pad3->isEnabled());
    if (!message) {
        QCOMPARE(ui.lbl_padCC->isVisible(), nameShown);
        if (nameShown) {
            const int data1 = presetOf(image.data(), kCurrent).pad[0].data1;
            // Note and MCP name data 1 as a note. The others name it as a controller. Here data 1
            // is 38.
            QCOMPARE(ui.lbl_padCC->text(), type == 0 || type == 4 ? s_arrOctaveStr[data1] : s_arrCcStr[data1]);
        }
    }
}

void TestKeo25II::poll_data()
{
    QTest::addColumn<int>("area");
    QTest::addColumn<int>("address");
    QTest::addColumn<int>("value");
    QTest::addColumn<Shown>("shown");

    const Bytes image = presetsImage();
    // 0xFE is the signed byte -2, which the octave spin box must show after a poll.
    QTest::newRow("keybed octave") << 5 << kBase + int(offsetof(t_preset, keybedOctave)) << 0xFE
                                   << Shown([](Keo25II& d) { return d.ui.m_sbKeybedOctave->value() == -2; });
    // 0xC1 sets bit 7 (MCP on) and note 0x41.
    QTest::newRow("key 1 MCP and note") << 5 << kBase + int(keo25ii::keyOffset(0)) << 0xC1 << Shown([](Keo25II& d) {
        return d.ui.tg_mcpEnable->isToggled() && d.ui.sp_mcpNote->value() == 0x41;
    });
    QTest::newRow("tempo") << 4 << int(offsetof(Global, tempo)) << 200 << Shown([](Keo25II& d) { return d.ui.m_sbTempo->value() == 200; });
    QTest::newRow("chord off") << 4 << int(offsetof(Global, chord)) << 255
                               << Shown([](Keo25II& d) { return d.ui.m_cbChord->currentText() == "OFF"; });
    QTest::newRow("chord Triad") << 4 << int(offsetof(Global, chord)) << 0
                                 << Shown([](Keo25II& d) { return d.ui.m_cbChord->currentText() == "Triad"; });
    // Byte 0 set to 7 makes the poll switch the list to preset 8 and refill every editor from
    // preset 8's mirror.
    QTest::newRow("device switches to preset 8") << 4 << int(offsetof(Global, preset)) << 7 << Shown([image](Keo25II& d) {
        const t_preset& c = presetOf(image.data(), 7);
        return d.ui.cb_preset->currentText() == "Presets 8" && d.ui.m_cbKeybedChan->currentIndex() == c.keybedChannel
            && d.ui.sp_knob4->value() == c.knob[0].cc && d.ui.sp_pad3->value() == c.pad[0].data1
            && d.ui.sp_mcpNote->value() == (c.keys[0] & 0x7F) && d.ui.sp_mod4->value() == c.modMax;
    });
}

void TestKeo25II::poll()
{
    QFETCH(int, area);
    QFETCH(int, address);
    QFETCH(int, value);
    QFETCH(Shown, shown);

    auto dlg = open();
    const std::size_t first = device().requestCount();
    // A single byte is changed behind the editor's back. Only a poll can bring it in.
    device().setMemory(area, quint32(address), {std::uint8_t(value)});
    // waitFor returns once the poll's closing 30-byte preset read has been made.
    QVERIFY(polls().waitFor(dlg.get()));
    QVERIFY(shown(*dlg));
    // Another poll finds nothing new.
    QVERIFY(polls().waitFor(dlg.get()));
    QVERIFY(shown(*dlg));

    // The polls read the global block and the 30 bytes of the preset it names, and wrote
    // nothing back.
    const auto requests = device().requestsSince(first);
    QVERIFY(writesOf(requests).isEmpty());
    // The 30 bytes read are the header of the preset the dialog is now on. This is address 7 *
    // 2504 in the preset-8 row.
    const quint32 header = quint32(dlg->currentPreset() * kPreset);
    int globals = 0, headers = 0;
    for (const auto& r : requests) {
        QCOMPARE(int(r.command), 0x23);
        // A poll request is one of two reads: the whole 20-byte global block, or the 30-byte
        // header. Anything else fails the count below.
        globals += r.type == 4 && r.address == 0 && r.length == 20;
        headers += r.type == 5 && r.address == header && r.length == 30;
    }
    QCOMPARE(globals + headers, int(requests.size()));
    // Two completed polls mean at least two of each read.
    QVERIFY(globals >= 2 && headers >= 2);
    QVERIFY(m_boxes->boxes.isEmpty());
}

void TestKeo25II::pollSkippedInsideATransfer()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("in.dedUD");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // A file of exactly one preset record, 2504 bytes, so the import accepts it.
    file.write(QByteArray(kPreset, '\x11'));
    file.close();

    auto dlg = open();
    // Poll ticks arrive while the 2,504 bytes go out in three packets.
    int ticks = 0;
    // A zero-interval timer fires a poll tick whenever the event loop runs during the import.
    QTimer ticker;
    // tick returns what it adds to the count. The test only needs the total to be above zero,
    // proving ticks arrived.
    connect(&ticker, &QTimer::timeout, [&] { ticks += DevicePoll::tick(dlg.get()); });
    ticker.start(0);
    // The next file dialog returns this path.
    m_boxes->fileAnswers << path;
    const std::size_t first = device().requestCount();
    click(dlg->ui.m_btnImportConfig);
    // The ticker stops before its lambda could outlive the dialog it captures.
    ticker.stop();
    QVERIFY(ticks > 0);
    const auto requests = device().requestsSince(first);
    // Every request during the transfer is a write (0x22). A poll's reads there would break this
    // check.
    QVERIFY(requests.size() >= 3);
    for (const auto& r : requests)
        QCOMPARE(int(r.command), 0x22);
    QCOMPARE(m_boxes->summary(), QStringList{"Alert/1/Hint/Import successfully!"});
    // Once the transfer is over, the poll runs again.
    QVERIFY(polls().waitFor(dlg.get()));
}

void TestKeo25II::reconnectReloads()
{
    auto dlg = open();
    // Disconnecting masks the editor.
    dlg->DisConnect();
    QVERIFY(dlg->isMasked());
    // While the device is away it changes: another preset, tempo, a knob CC.
    Bytes global = globalImage();
    global[offsetof(Global, preset)] = 6;
    global[offsetof(Global, tempo)] = 90;
    device().setMemory(4, 0, global);
    // Preset 7's knob 1 CC is set to 11.
    device().setMemory(5, keo25ii::presetAddress(6, keo25ii::knobOffset(0) + offsetof(t_knob, cc)), {11});
    const std::size_t first = device().requestCount();
    // Reconnecting reads the device again and shows its current preset, tempo and the changed knob
    // CC, without writing back.
    dlg->ReConnect();
    QVERIFY(!dlg->isMasked());
    QCOMPARE(dlg->ui.cb_preset->currentIndex(), 6);
    QCOMPARE(dlg->ui.sp_knob4->value(), 11);
    QCOMPARE(dlg->ui.m_sbTempo->value(), 90);
    QVERIFY(writesSince(first).isEmpty());
}

// A device that does not answer the first read: the editors wait (disabled, with a
// notice) instead of offering the zeros of the unread mirrors; the poll reads it later.
void TestKeo25II::unreadDeviceKeepsTheEditorsWaiting()
{
    // The first read command (0x23) gets no reply. Later reads are answered.
    device().setFault(DeviceEmulator::Fault::NoReply, 0x23, 1);
    auto dlg = open();
    QVERIFY(!dlg->isLoaded());
    QVERIFY(!dlg->ui.g_knob->isEnabled());
    QVERIFY(!dlg->ui.groupBox_3->isEnabled());
    // Selectors stay enabled while the editor groups and settings bars are disabled.
    QVERIFY(dlg->m_selectors[5]->isEnabled());
    // The notice is created by the dialog and looked up by name.
    auto* notice = dlg->findChild<QLabel*>("lbl_deviceNotRead");
    QVERIFY(notice && notice->isVisible());
    QVERIFY(writesOf(device().requests()).isEmpty());

    // A later poll succeeds, loads the device and enables the editors. Even then nothing is
    // written.
    QVERIFY(DevicePoll::waitUntil(dlg.get(), [&] { return dlg->isLoaded(); }));
    QVERIFY(dlg->ui.g_knob->isEnabled());
    QVERIFY(!notice->isVisible());
    QCOMPARE(dlg->ui.cb_preset->currentIndex(), kCurrent);
    QCOMPARE(dlg->ui.m_sbTempo->value(), 120);
    QVERIFY(writesOf(device().requests()).isEmpty());
}

void TestKeo25II::save()
{
    auto dlg = open();
    click(dlg->ui.btn_savePreset);
    // Save persists area 5 only. The global block is not saved.
    QCOMPARE(device().saveCount(5), 1);
    QCOMPARE(device().saveCount(4), 0);
    QCOMPARE(m_boxes->summary(), QStringList{"Alert/1/Hint/save successfully!"});

    m_boxes->boxes.clear();
    // With writes refused, save reports its failure in an error box.
    device().setFault(DeviceEmulator::Fault::NackCode, 0x22);
    click(dlg->ui.btn_savePreset);
    QCOMPARE(m_boxes->summary(), QStringList{"Alert/2/Error!/Fail to save!"});
}

void TestKeo25II::exportAndImport()
{
    QTemporaryDir dir;
    // The preset byte reads 9: export and import use the eighth preset.
    device().setMemory(4, 0, {9});
    // Byte 0 reads 9, past the last preset. The dialog uses the eighth preset, index 7.
    auto dlg = open();
    QCOMPARE(dlg->currentPreset(), 7);
    QCOMPARE(dlg->ui.cb_preset->currentIndex(), 7);

    const QString out = dir.filePath("preset.dedUD");
    m_boxes->fileAnswers << out;
    click(dlg->ui.m_btnExportConfig);
    QCOMPARE(m_boxes->summary(), QStringList{"Alert/1/Hint/Export successfully!"});
    QCOMPARE(m_boxes->fileDialogs.last().filter, QString("DEDUD File(*.dedUD)"));
    QFile exported(out);
    QVERIFY(exported.open(QIODevice::ReadOnly));
    const QByteArray saved = exported.readAll();
    // The exported file is preset 8's record, bytes 7 * 2504 to 8 * 2504 of the image.
    QCOMPARE(saved, toBytes(presetsImage(), 7 * kPreset, kPreset));
    exported.close();

    // Back in, changed: one transfer of the whole record to the eighth preset.
    QByteArray changed = saved;
    // Octave -3 as 0xFD at byte 1, and pad 1's data 1 set to 99.
    changed[int(offsetof(t_preset, keybedOctave))] = char(0xFD);            // -3
    changed[int(offsetof(t_preset, pad) + offsetof(t_pad, data1))] = 99;  // pad 1
    const QString in = dir.filePath("changed.dedUD");
    QFile file(in);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(changed);
    file.close();
    m_boxes->boxes.clear();
    m_boxes->fileAnswers << in;
    const std::size_t first = device().requestCount();
    click(dlg->ui.m_btnImportConfig);
    QCOMPARE(m_boxes->summary(), QStringList{"Alert/1/Hint/Import successfully!"});
    // joined() merges consecutive writes, so the packets must form one contiguous write of the
    // record at 17528.
    QCOMPARE(joined(writesSince(first)), (QList<Write>{{5, quint32(7 * kPreset), changed}}));
    QCOMPARE(toBytes(device().memory(5), 7 * kPreset, kPreset), changed);
    QCOMPARE(dlg->ui.m_sbKeybedOctave->value(), -3);
    QCOMPARE(dlg->ui.sp_pad3->value(), 99);
    // The global block keeps its 9 at byte 0 and the image's other 19 bytes. Import writes area 5
    // only.
    QCOMPARE(toBytes(device().memory(4)), toBytes(Bytes{9}) + toBytes(globalImage(), 1));

    // A device that refuses the write: "Import failure!", and the editors show what the
    // mirror now holds (the file's record), not the record they showed before.
    changed[int(offsetof(t_preset, keybedTranspose))] = char(0xF4);         // -12
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(changed);
    file.close();
    // Writes are refused for the second import. The mirror still takes the file's record, which is
    // why transpose -12 shows.
    device().setFault(DeviceEmulator::Fault::NackCode, 0x22);
    m_boxes->boxes.clear();
    m_boxes->fileAnswers << in;
    click(dlg->ui.m_btnImportConfig);
    QCOMPARE(m_boxes->summary(),
             (QStringList{"Alert/2/Hint/Failed to send data!", "Alert/2/Hint/Import failure!"}));
    QCOMPARE(dlg->ui.m_sbKeybedTranspose->value(), -12);
}

void TestKeo25II::importRefusesOtherSizes_data()
{
    QTest::addColumn<int>("size");
    // Only a file of exactly 2504 bytes is accepted. One byte more or less, empty, or all eight
    // presets are refused.
    QTest::newRow("one byte short") << kPreset - 1;
    QTest::newRow("one byte long") << kPreset + 1;
    QTest::newRow("empty") << 0;
    QTest::newRow("all presets") << kPresets;
}

void TestKeo25II::importRefusesOtherSizes()
{
    QFETCH(int, size);
    QTemporaryDir dir;
    const QString path = dir.filePath("bad.dedUD");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(size, '\x22'));
    file.close();

    auto dlg = open();
    m_boxes->fileAnswers << path;
    const std::size_t first = device().requestCount();
    click(dlg->ui.m_btnImportConfig);
    QCOMPARE(m_boxes->summary(), QStringList{"Alert/2/Hint/File format error!"});
    QVERIFY(writesSince(first).isEmpty());
    // A refused file leaves the preset mirror as it was read.
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(dlg->m_presets), kPresets), toBytes(presetsImage()));
}

void TestKeo25II::factoryReset()
{
    QFile image(imagePath());
    QVERIFY(image.open(QIODevice::ReadOnly));
    const QByteArray factory = image.readAll();
    image.close();
    // The shipped image covers all eight presets, 20,032 bytes.
    QCOMPARE(factory.size(), kPresets);

    auto dlg = open();
    const std::size_t first = device().requestCount();
    // The confirmation is answered yes, so the image is written and a reminder that it is not yet
    // saved follows.
    click(dlg->ui.btn_resetFactory);
    QCOMPARE(m_boxes->summary(),
             (QStringList{"Select//Revert to factory Settings?",
                          "Alert/1/Hint/Successful recovery. Click [Save All Config] to make it persistent"}));
    // Area 5 only, all 20,032 bytes from address 0; the global block untouched, nothing saved.
    QCOMPARE(joined(writesSince(first)), (QList<Write>{{5, 0, factory}}));
    // Area 5 now holds the factory bytes. The editors show preset 3 of that image.
    QCOMPARE(toBytes(device().memory(5)), factory);
    QCOMPARE(toBytes(device().memory(4)), toBytes(globalImage()));
    QCOMPARE(device().saveCount(5), 0);
    const t_preset& c = presetOf(reinterpret_cast<const std::uint8_t*>(factory.constData()), kCurrent);
    QCOMPARE(dlg->ui.m_cbKeybedChan->currentIndex(), int(c.keybedChannel));
    QCOMPARE(dlg->ui.sp_knob4->value(), int(c.knob[0].cc));

    // Declined: nothing.
    m_boxes->boxes.clear();
    // Answered no, the reset sends no request at all.
    m_boxes->answer = false;
    const std::size_t second = device().requestCount();
    click(dlg->ui.btn_resetFactory);
    QCOMPARE(m_boxes->summary(), QStringList{"Select//Revert to factory Settings?"});
    QCOMPARE(device().requestCount(), second);
}

void TestKeo25II::factoryResetWithoutImage()
{
    // Any leftover aside file is removed first, since QFile::rename does not replace an existing
    // target.
    const QString aside = imagePath() + ".aside";
    QFile::remove(aside);
    QVERIFY(QFile::rename(imagePath(), aside));
    auto dlg = open();
    const std::size_t first = device().requestCount();
    click(dlg->ui.btn_resetFactory);
    const QStringList boxes = m_boxes->summary();
    // The image is put back before the checks, because a failed QCOMPARE returns early and would
    // leave it missing for later tests.
    QVERIFY(QFile::rename(aside, imagePath()));
    QCOMPARE(boxes.size(), 3);
    QCOMPARE(boxes.first(), QString("Select//Revert to factory Settings?"));
    // The second box names the missing file.
    QVERIFY(boxes[1].startsWith("Message/") && boxes[1].contains("KEIB.bin"));
    QCOMPARE(boxes.last(), QString("Alert/2/Hint/Recovery failure! Configuration file loss"));
    QVERIFY(writesSince(first).isEmpty());
}

// A factory image that does not cover the eight presets would leave old presets behind
// its end and still pass for "factory": it is refused and nothing is written.
void TestKeo25II::factoryResetRefusesAShortImage()
{
    const QString aside = imagePath() + ".aside";
    QFile::remove(aside);
    QVERIFY(QFile::rename(imagePath(), aside));
    QFile shortImage(imagePath());
    QVERIFY(shortImage.open(QIODevice::WriteOnly));
    // One byte short of the eight presets.
    shortImage.write(QByteArray(kPresets - 1, '\x33'));
    shortImage.close();

    auto dlg = open();
    const std::size_t first = device().requestCount();
    click(dlg->ui.btn_resetFactory);
    const QStringList boxes = m_boxes->summary();
    // The short file is removed and the real image restored before the checks, for the same
    // early-return reason.
    QVERIFY(QFile::remove(imagePath()));
    QVERIFY(QFile::rename(aside, imagePath()));
    QCOMPARE(boxes, (QStringList{"Select//Revert to factory Settings?", "Alert/2/Hint/Recovery failure!"}));
    QVERIFY(writesSince(first).isEmpty());
    // The refused image leaves the preset mirror as it was read.
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(dlg->m_presets), kPresets), toBytes(presetsImage()));
}

void TestKeo25II::calibrationWindow()
{
    auto dlg = open();
    const std::size_t first = device().requestCount();
    // The calibration dialog runs modally: close it once it is up.
    QString shown;
    // The click blocks in the modal dialog's event loop. This timer, checking every 50 ms, closes
    // it once it is the active modal widget.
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
    // Returns only after the timer has closed the modal dialog.
    click(dlg->ui.btn_jiaoyan);
    QCOMPARE(shown, QString("ChangePadData"));
    // The "KEO25_II" layout: 16 pads of 10 bytes from address 8 of area 3.
    bool readCalibration = false;
    for (const auto& r : device().requestsSince(first))
        readCalibration |= r.command == 0x23 && r.type == 3 && r.address == 8 && r.length == 160;
    QVERIFY(readCalibration);
    QVERIFY(writesSince(first).isEmpty());
}

void TestKeo25II::monitorShowsDeviceMessages()
{
    auto dlg = open();
    // The bytes 0x90, 60, 100 show in hex as "90 3C 64", since 60 is 0x3C and 100 is 0x64.
    QVERIFY(InProcessDevice::sendFromDevice({0x90, 60, 100}));
    // Waits up to five seconds for the monitor to show the message.
    QTRY_VERIFY_WITH_TIMEOUT(dlg->ui.txtEdit_midiCodeView->toPlainText().contains("90 3C 64"), 5000);
    // The clear button empties the monitor.
    click(dlg->ui.btn_clearMidiCode);
    QCOMPARE(dlg->ui.txtEdit_midiCodeView->toPlainText(), QString());
}

// Creates the QApplication the dialogs need and runs every private slot as a test.
QTEST_MAIN(TestKeo25II)
#include "tst_keo25ii.moc"
