// The 25-key keyboard editor against an emulated "KEO25": loading, every edit with the
// bytes it writes, the device poll, save, preset files, factory reset, hostile contents.
#include "DevicePoll.h"
#include "DialogTestSupport.h"
#include "GeneralFunctions.h"
#include "InProcessDevice.h"
#include "RecordFill.h"
#include "Keo25Dlg.h"
#include "Keo25Memory.h"
#include "StuckFifo.h"
#include "SwitchButton.h"
#include "USBConnect.h"

#include <QColorDialog>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

#include <array>
#include <cstddef>
#include <functional>
#include <memory>

namespace {

using keo25::t_knob;
using keo25::t_pad;
using keo25::t_ppr;
using keo25::t_preset;
using Presets = std::array<t_preset, keo25::kPresetCount>;
// The edit tables below keep the device addresses as numbers: they are what the device
// receives, checked against the layout, not derived from it.
constexpr int kPreset = int(keo25::kPresetSize);
// Size of the whole area-5 image: eight presets of kPreset bytes each, 8 × 474 = 3,792 as the
// opening test counts it.
constexpr int kPresets = int(keo25::kPresetsSize);
// Byte 0 of globalImage, so the dialog opens on preset 2 and every edit row below addresses preset
// 2's block, starting at 2 × 474 = 948.
constexpr int kCurrent = 2;            // the current preset of the test image
// Settings key for the folder the export dialog remembers; init clears it so every test starts
// with no remembered folder.
const char* const kExportKey = "/Config/KEO25_EXPORT_DIR";

// Global block of the test image; every byte in its editor's range.
Bytes globalImage()
{
    // Tempo is the little-endian pair at bytes 16 and 17: 0x78, 0x00 gives 120. Other bytes feed
    // the opening test's expectations, such as scale 4 shown as "E" and octave 2 shown as "3".
    return {kCurrent, 1, 2, 48, 1, 1, 4, 1, 3, 2, 60, 55, 1, 5, 0, 0xA5, 0x78, 0x00, 1, 0x5A};
}

// Eight presets whose fields differ from preset to preset and from control to control.
Presets presetRecords()
{
    // Value-initialised, so every byte that the loops below do not set, such as the unused tail of
    // each custom message, is zero and compares equal byte for byte.
    Presets presets{};
    for (int p = 0; p < keo25::kPresetCount; ++p) {
        t_preset& c = presets[p];
        // Keys and keybed fields come from setKeyboardPattern; the opening and edit tests read the
        // results back through the preset records rather than restating them.
        setKeyboardPattern(c, p);
        for (int i = 0; i < keo25::kTransportCount; ++i) {
            t_ppr& r = c.ppr[i];
            // The first value, (i + p) % 6, gives preset 2 the values 2, 3 and 4 on its three
            // transport buttons, which the opening test shows as "CC Push", "Program" and
            // "Custom".
            setFields(r, {(i + p) % 6, (i + p + 5) % 16, 100 + i + p, 10 + i, 20 + i});
            // A message of 3 + i bytes: 0xF0, then 1 + i body bytes, then 0xF7 at index 2 + i, so
            // button 0 holds three bytes and button 2 holds five.
            r.sys.len = std::uint8_t(3 + i);
            r.sys.data[0] = 0xF0;
            for (int j = 1; j < 2 + i; ++j)
                r.sys.data[j] = std::uint8_t(0x10 + i + p + j);
            r.sys.data[2 + i] = 0xF7;
        }
        for (int i = 0; i < keo25::kKnobCount; ++i)
            setKnobPattern(c.knob[i], i, p);
        for (int i = 0; i < keo25::kPadCount; ++i)
            setFields(c.pad[i], {(i + p) % 5, (i * 3 + p) % 16, 36 + i + p, i + 1, 100 + i, i * 16, p * 30, 255 - i});
    }
    // The same records serve as device memory through presetsImage and as expectations, so each
    // test compares against what the emulator was loaded with.
    return presets;
}

// The raw bytes of the eight records, sizeof(Presets) long; tests put this into area 5 and compare
// it with the dialog's m_presets mirror.
Bytes presetsImage()
{
    const Presets presets = presetRecords();
    // Relies on the record array having no bytes between records, so that preset p starts at p ×
    // kPreset exactly as the device addresses it.
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(presets.data());
    return Bytes(bytes, bytes + sizeof(presets));
}

// A preset as it lies in a preset file or image.
const t_preset& presetIn(const QByteArray& bytes, int preset = 0)
{
    // Precondition: the byte array must hold at least preset + 1 whole records, because nothing
    // checks its size before the cast.
    return reinterpret_cast<const t_preset*>(bytes.constData())[preset];
}

// Area-5 address of a field of a preset.
int at(int preset, std::size_t offset)
{
    // Adds a field offset to the preset's start. For example, at(5, 0) is 5 × 474 = 2370.
    return int(keo25::presetAddress(preset, offset));
}

using Action = std::function<void(Keo25Dlg&)>;

} // namespace

// Registered so that whole edits and expected writes can travel as QTest data columns in
// edits_data and colourGoesToTheCurrentPreset_data.
Q_DECLARE_METATYPE(Action)
Q_DECLARE_METATYPE(Write)

class TestKeo25Dlg : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void openingReadsAndFillsEveryEditor();
    void edits_data();
    void edits();
    void presetListLoadsThePresetItEdits();
    void transportWithoutType();
    void typingACustomMessage();
    void keyOnOff();
    void writeFailureShowsOneBoxPerEdit();
    void poll_data();
    void poll();
    void reconnectShowsTheDevice();
    void save();
    void exportAndImport();
    void importShortFile();
    void factoryReset();
    void factoryResetDeclinedOrShortImage();
    void fifoIsRefusedUnopened_data();
    void fifoIsRefusedUnopened();
    void hostile_data();
    void hostile();
    void hostilePresetByte();
    void failedFirstReadShowsNothing();
    void pictureButtonsSelectPages();
    void calibrationButtonFollowsPreset();
    void calibrationWindowForKeo25();
    void oneColourDialogAtATime();
    void colourGoesToTheCurrentPreset_data();
    void colourGoesToTheCurrentPreset();
    void monitorShowsDeviceMessages();

private:
    // Builds the dialog on the connected link and shows it. Showing it matters because several
    // checks ask isVisible, which stays false for a hidden top-level window.
    std::unique_ptr<Keo25Dlg> open();
    DeviceEmulator& device() { return m_scope->device(); }
    // Keeps only the writes among the requests logged since index first; callers take first from
    // requestCount just before the step they measure.
    QList<Write> writesSince(std::size_t first) { return writesOf(device().requestsSince(first)); }
    // A poll ends with its read of the current preset's 30 keybed bytes.
    DevicePoll polls() { return DevicePoll(device(), [](const auto& r) { return r.type == 5 && r.length == 30; }); }

    // Destroys in dependency order: the dialog holds a raw pointer to m_link, and the link talks
    // to the device that m_scope owns.
    void teardown();

    // Owns the in-process emulated device for one test; all memory, fault and request-log calls go
    // through it.
    std::unique_ptr<InProcessDevice::Scope> m_scope;
    std::unique_ptr<CUSBConnect> m_link;
    // Records every message box and file dialog the dialog raises, answers questions from answer
    // and supplies file names from fileAnswers.
    std::unique_ptr<BoxLog> m_boxes;
    // The edit rows share one dialog (building one is most of a row's time): each row
    // puts the device back as it was and reloads the dialog from it.
    std::unique_ptr<Keo25Dlg> m_editDlg;
};

void TestKeo25Dlg::initTestCase()
{
    // The factory-reset tests read bin/KEB.bin under the application directory, so the run stops
    // here unless placeShippedImage succeeds; the failure text is the macro's path.
    QVERIFY2(placeShippedImage(CORVANE_SHIPPED_KEB), CORVANE_SHIPPED_KEB);
}

void TestKeo25Dlg::init()
{
    // Fast path only for a second or later edits row whose predecessor passed; cleanup kept its
    // dialog and device alive.
    if (m_editDlg && QTest::currentTestFunction() == QLatin1String("edits")) {
        // Restores both areas that the previous row's edit changed, so the reload that follows
        // fills the dialog from the pristine images.
        device().setMemory(4, 0, globalImage());
        device().setMemory(5, 0, presetsImage());
        // The old log is destroyed before the new one is built, so two logs never exist at once.
        m_boxes.reset();
        m_boxes.reset(new BoxLog());
        KOVA::writeConfig(kExportKey, QString());
        // Away and back, as on a replug: the dialog reads the device again.
        m_editDlg->DisConnect();
        m_editDlg->ReConnect();
        // Drops the reload's reads, so that edits can require no writes since index 0.
        device().clearRequests();
        return;
    }
    // Every other test, and the first edits row, starts from a new device, link and log rather
    // than from state left by the previous test.
    teardown();
    m_scope.reset(new InProcessDevice::Scope("KEO25_1"));
    device().setMemory(4, 0, globalImage());
    device().setMemory(5, 0, presetsImage());
    m_link.reset(new CUSBConnect());
    // The link must be connected before open() builds a dialog on it; the opening reads depend on
    // it.
    QVERIFY(InProcessDevice::connect(*m_link));
    // Clears whatever connecting logged, so that the first request seen by
    // openingReadsAndFillsEveryEditor is the dialog's own read of area 4.
    device().clearRequests();
    m_boxes.reset(new BoxLog());
    KOVA::writeConfig(kExportKey, QString());
}

void TestKeo25Dlg::cleanup()
{
    // An edit row that passed leaves its dialog and device to the next row.
    if (QTest::currentTestFunction() == QLatin1String("edits") && !QTest::currentTestFailed())
        return;
    // A failed edit row also tears down, so the next row's init finds no dialog and builds
    // everything afresh.
    teardown();
}

void TestKeo25Dlg::cleanupTestCase()
{
    // Tears down anything an edits row left alive after the last row.
    teardown();
}

void TestKeo25Dlg::teardown()
{
    m_editDlg.reset();
    m_boxes.reset();
    m_link.reset();
    m_scope.reset();
}

std::unique_ptr<Keo25Dlg> TestKeo25Dlg::open()
{
    // The dialog reads the device during construction, so each test sets device memory and faults
    // before calling open().
    std::unique_ptr<Keo25Dlg> dlg(new Keo25Dlg(m_link.get()));
    dlg->show();
    return dlg;
}

void TestKeo25Dlg::openingReadsAndFillsEveryEditor()
{
    auto dlg = open();
    const auto requests = device().requests();

    // Area 4 (20 bytes), then area 5 (3,792 bytes in reads of at most 1,009), nothing else.
    QVERIFY(requests.size() >= 5);
    // Reads go out as command 0x23, and the first one takes the whole 20-byte global block from
    // address 0 of area 4.
    QCOMPARE(int(requests[0].command), 0x23);
    QCOMPARE(int(requests[0].type), 4);
    QCOMPARE(requests[0].address, 0u);
    QCOMPARE(requests[0].length, 20u);
    quint32 next = 0;
    std::size_t i = 1;
    // Each area-5 read must start where the previous one ended; the loop stops once the running
    // total reaches 3,792, whatever the chunk sizes.
    for (; i < requests.size() && next < quint32(kPresets); ++i) {
        QCOMPARE(int(requests[i].command), 0x23);
        QCOMPARE(int(requests[i].type), 5);
        QCOMPARE(requests[i].address, next);
        next += requests[i].length;
    }
    // Equality rather than a lower bound: a read running past the last preset would push the total
    // above kPresets.
    QCOMPARE(next, quint32(kPresets));
    QVERIFY(writesOf(requests).isEmpty());
    // Opening only reads; nothing is stored to the device's persistent memory.
    QCOMPARE(device().saveCount(5), 0);

    const Ui_Keo25& ui = dlg->ui;
    QCOMPARE(dlg->size(), QSize(1370, 780));
    // Global block.
    QCOMPARE(ui.m_cbPreset->currentIndex(), kCurrent);
    QCOMPARE(ui.m_cbPadcurve->currentIndex(), 1);
    QCOMPARE(ui.m_cbKeycurve->currentIndex(), 2);
    QCOMPARE(ui.m_sbPitchdet->value(), 48);
    QVERIFY(ui.m_sbPadaft->isToggled());
    QCOMPARE(ui.m_cbMajor->currentText(), QString("Minor"));
    QCOMPARE(ui.m_cbScale->currentText(), QString("E"));
    QCOMPARE(ui.m_cbChord->currentText(), QString("7th"));
    QCOMPARE(ui.m_cbMode->currentText(), QString("Excl"));
    QCOMPARE(ui.m_cbOct->currentText(), QString("3"));
    QCOMPARE(ui.m_sbGate->value(), 60);
    QCOMPARE(ui.m_sbSwing->value(), 55);
    QVERIFY(ui.m_scLatch->isToggled());
    QCOMPARE(ui.m_cbTime->currentText(), QString("1/16T"));
    QVERIFY(!ui.m_scSync->isToggled());
    QCOMPARE(ui.m_sbTempo->value(), 120);
    QCOMPARE(ui.m_cbInputmode->currentText(), QString("Midi Out"));

    // The current preset, every group.
    const Presets presets = presetRecords();
    const t_preset& c = presets[kCurrent];
    QCOMPARE(ui.m_cbKeybedChan->currentIndex(), int(c.keybedChannel));
    // The octave byte is signed, so a stored 0xFE must show as −2, as the poll test later relies
    // on.
    QCOMPARE(ui.m_sbKeybedOctave->value(), int(std::int8_t(c.keybedOctave)));
    QCOMPARE(ui.m_sbKeybedTranspose->value(), -3);
    QCOMPARE(ui.m_sbKeybedMin->value(), int(c.keybedMinVel));
    QCOMPARE(ui.m_sbKeybedMax->value(), int(c.keybedMaxVel));
    QCOMPARE(ui.m_cbMpPictchChan->currentIndex(), int(c.pitchChannel));
    QCOMPARE(ui.m_cbMpModChan->currentIndex(), int(c.modChannel));
    QCOMPARE(ui.m_sbMpModCC->value(), int(c.modCC));
    // The label beside the modulation CC shows the controller's name from s_arrCcStr, indexed by
    // the stored CC number.
    QCOMPARE(ui.m_sbMpModCCStr->text(), s_arrCcStr[c.modCC]);
    QCOMPARE(ui.m_sbMpModMin->value(), int(c.modMin));
    QCOMPARE(ui.m_sbMpModMax->value(), int(c.modMax));
    QCOMPARE(ui.m_cbSustainType->currentIndex(), int(c.pedalType));
    QCOMPARE(ui.m_cbSustainChan->currentIndex(), int(c.pedalChannel));
    QCOMPARE(ui.m_sbSustainCc->value(), int(c.pedalCC));
    QCOMPARE(ui.m_sbSustainUp->value(), int(c.pedalUp));
    QCOMPARE(ui.m_sbSustainDown->value(), int(c.pedalDown));

    QCOMPARE(dlg->m_keypadEntries.size(), 25);
    for (int k = 0; k < 25; ++k) {
        const auto& e = dlg->m_keypadEntries[k];
        // Bit 7 of a key byte is its on flag and the low seven bits are its note, so 0xBC is on
        // with note 60.
        const bool on = c.keys[k] & 0x80;
        QCOMPARE(e.sbNote->value(), c.keys[k] & 0x7F);
        QCOMPARE(e.btnOn->text(), QString(on ? "ON" : "OFF"));
        // A key that is off has its note box disabled, not hidden.
        QCOMPARE(e.sbNote->isEnabled(), on);
        QCOMPARE(e.lblNote->text(), s_arrOctaveStr[c.keys[k] & 0x7F]);
    }
    QCOMPARE(dlg->m_pprEntries.size(), 3);
    for (int i = 0; i < 3; ++i) {
        const auto& e = dlg->m_pprEntries[i];
        const t_ppr& r = c.ppr[i];
        QCOMPARE(e.cbType->currentIndex(), int(r.type));
        QCOMPARE(e.cbChannel->currentIndex(), int(r.channel));
        QCOMPARE(e.sbCc->value(), int(r.cc));
        QCOMPARE(e.sbValue1->value(), int(r.value1));
        QCOMPARE(e.sbValue2->value(), int(r.value2));
        QString text;
        for (int j = 0; j < r.sys.len; ++j)
            text += QString::asprintf("%02X ", r.sys.data[j]);
        QCOMPARE(e.txtSysEx->toPlainText(), text);
    }
    // Preset 2: PLAY "CC Push", STOP "Program" (name hidden), REC "Custom" (text box only).
    QVERIFY(dlg->m_pprEntries[0].lblName->isVisible());
    QVERIFY(!dlg->m_pprEntries[0].txtSysEx->isVisible());
    QCOMPARE(dlg->m_pprEntries[1].lblCc->text(), QString("LSB"));
    QVERIFY(!dlg->m_pprEntries[1].lblName->isVisible());
    // For "Custom" only the text box remains; the channel box is hidden within the transport page.
    QVERIFY(!dlg->m_pprEntries[2].cbChannel->isVisibleTo(ui.m_ppr));
    QVERIFY(dlg->m_pprEntries[2].txtSysEx->isVisibleTo(ui.m_ppr));

    QCOMPARE(dlg->m_knobEntries.size(), 16);
    for (int i = 0; i < 16; ++i) {
        const auto& e = dlg->m_knobEntries[i];
        const t_knob& k = c.knob[i];
        QCOMPARE(e.cbType->currentIndex(), int(k.type));
        QCOMPARE(e.cbSpeed->currentIndex(), int(k.speed));
        QCOMPARE(e.cbChannel->currentIndex(), int(k.channel));
        QCOMPARE(e.sbCc->value(), int(k.cc));
        QCOMPARE(e.sbMin->value(), int(k.min));
        QCOMPARE(e.sbMax->value(), int(k.max));
        // The CC box appears only for knob types 0 and 3, and type 3 renames the minimum "Left".
        QCOMPARE(e.sbCc->isVisibleTo(e.sbCc->parentWidget()), k.type == 0 || k.type == 3);
        QCOMPARE(e.lblMin->text(), QString(k.type == 3 ? "Left" : "Min"));
    }
    QCOMPARE(dlg->m_podEntries.size(), 16);
    for (int i = 0; i < 16; ++i) {
        const auto& e = dlg->m_podEntries[i];
        const t_pad& d = c.pad[i];
        QCOMPARE(e.cbType->currentIndex(), int(d.type));
        QCOMPARE(e.cbChannel->currentIndex(), int(d.channel));
        QCOMPARE(e.sbData1->value(), int(d.data1));
        QCOMPARE(e.sbData2->value(), int(d.data2));
        QCOMPARE(e.sbData3->value(), int(d.data3));
        QCOMPARE(e.btnColor->styleSheet(),
                 QString("QPushButton{background-color:rgb(%1,%2,%3)}").arg(d.red).arg(d.green).arg(d.blue));
        // Indexed by pad type 0 to 4; presetRecords keeps every type in this range.
        static const char* const labels[5] = {"Note", "CC", "CC", "LSB", "Note"};
        QCOMPARE(e.lblData1->text(), QString(labels[d.type]));
        // Only type 4 hides the pad's channel box.
        QCOMPARE(e.cbChannel->isVisibleTo(e.cbChannel->parentWidget()), d.type != 4);
    }

    // Page 10 shown, the first pad buttons framed, monitor read-only and bounded.
    QCOMPARE(ui.m_tabAlone->currentIndex(), 10);
    // Twenty-two picture buttons; pictureButtonsSelectPages below shows indices 0–3, 8–11 and
    // 12–15 as groups that are framed together.
    QCOMPARE(dlg->m_pictureButtons.size(), 22);
    QCOMPARE(dlg->m_pictureButtons[0]->styleSheet(), dlg->m_styleBankA);
    QVERIFY(ui.m_midiCodeView->isReadOnly());
    QCOMPARE(ui.m_midiCodeView->maximumBlockCount(), 100);
    // The modulation CC box stops at 99, which is why the hostile test expects a stored 110 or 200
    // to show as 99.
    QCOMPARE(ui.m_sbMpModCC->maximum(), 99);
}

void TestKeo25Dlg::edits_data()
{
    QTest::addColumn<Action>("edit");
    QTest::addColumn<Write>("expected");

    // 2 × 474. Every preset-field address below is base plus the field's offset within a preset.
    const quint32 base = kCurrent * kPreset;   // 948
    // Keys.
    QTest::newRow("key 1 note") << Action([](Keo25Dlg& d) { d.m_keypadEntries[0].sbNote->setValue(64); })
                                << Write{5, base + 5, bytes({64})};   // key 1 of preset 2 is off
    QTest::newRow("key 2 off") << Action([](Keo25Dlg& d) { QTest::mouseClick(d.m_keypadEntries[1].btnOn, Qt::LeftButton); })
                              << Write{5, base + 6, bytes({39})};
    // Keybed.
    QTest::newRow("keybed channel") << Action([](Keo25Dlg& d) { d.ui.m_cbKeybedChan->setCurrentIndex(15); })
                                    << Write{5, base + 0, bytes({15})};
    QTest::newRow("octave -3") << Action([](Keo25Dlg& d) { d.ui.m_sbKeybedOctave->setValue(-3); })
                               << Write{5, base + 1, bytes({0xFD})};
    QTest::newRow("transpose -12") << Action([](Keo25Dlg& d) { d.ui.m_sbKeybedTranspose->setValue(-12); })
                                   << Write{5, base + 2, bytes({0xF4})};
    QTest::newRow("min velocity") << Action([](Keo25Dlg& d) { d.ui.m_sbKeybedMin->setValue(1); })
                                  << Write{5, base + 3, bytes({1})};
    QTest::newRow("max velocity") << Action([](Keo25Dlg& d) { d.ui.m_sbKeybedMax->setValue(127); })
                                  << Write{5, base + 4, bytes({127})};
    // Knobs.
    QTest::newRow("knob 1 type") << Action([](Keo25Dlg& d) { d.m_knobEntries[0].cbType->setCurrentIndex(3); })
                                 << Write{5, base + 240, bytes({3})};
    QTest::newRow("knob 5 speed") << Action([](Keo25Dlg& d) { d.m_knobEntries[4].cbSpeed->setCurrentIndex(0); })
                                  << Write{5, base + 240 + 24 + 1, bytes({0})};
    QTest::newRow("knob 9 channel") << Action([](Keo25Dlg& d) { d.m_knobEntries[8].cbChannel->setCurrentIndex(0); })
                                    << Write{5, base + 240 + 48 + 2, bytes({0})};
    QTest::newRow("knob 12 cc") << Action([](Keo25Dlg& d) { d.m_knobEntries[11].sbCc->setValue(74); })
                                << Write{5, base + 240 + 66 + 3, bytes({74})};
    QTest::newRow("knob 15 min") << Action([](Keo25Dlg& d) { d.m_knobEntries[14].sbMin->setValue(100); })
                                 << Write{5, base + 240 + 84 + 4, bytes({100})};
    QTest::newRow("knob 16 max") << Action([](Keo25Dlg& d) { d.m_knobEntries[15].sbMax->setValue(5); })
                                 << Write{5, base + 240 + 90 + 5, bytes({5})};
    // Pads, colour included.
    QTest::newRow("pad 3 momentary") << Action([](Keo25Dlg& d) { d.m_podEntries[2].cbType->setCurrentIndex(2); })
                                     << Write{5, base + 336 + 16, bytes({2})};
    QTest::newRow("pad 4 channel") << Action([](Keo25Dlg& d) { d.m_podEntries[3].cbChannel->setCurrentIndex(9); })
                                   << Write{5, base + 336 + 24 + 1, bytes({9})};
    QTest::newRow("pad 6 data1") << Action([](Keo25Dlg& d) { d.m_podEntries[5].sbData1->setValue(60); })
                                 << Write{5, base + 336 + 40 + 2, bytes({60})};
    QTest::newRow("pad 7 data2") << Action([](Keo25Dlg& d) { d.m_podEntries[6].sbData2->setValue(99); })
                                 << Write{5, base + 336 + 48 + 3, bytes({99})};
    QTest::newRow("pad 8 data3") << Action([](Keo25Dlg& d) { d.m_podEntries[7].sbData3->setValue(7); })
                                 << Write{5, base + 336 + 56 + 4, bytes({7})};
    QTest::newRow("pad 16 colour") << Action([](Keo25Dlg& d) {
        // Opening the colour dialog and picking a colour is two steps. The row must see the dialog
        // exist, then set a colour that becomes one three-byte write.
        QTest::mouseClick(d.m_podEntries[15].btnColor, Qt::LeftButton);
        QVERIFY(d.m_colorDialog);
        d.m_colorDialog->setCurrentColor(QColor(10, 20, 30));
    }) << Write{5, base + 461, bytes({10, 20, 30})};
    // Transport buttons, custom message included.
    QTest::newRow("play type") << Action([](Keo25Dlg& d) { d.m_pprEntries[0].cbType->setCurrentIndex(5); })
                               << Write{5, base + 30, bytes({5})};
    QTest::newRow("play channel") << Action([](Keo25Dlg& d) { d.m_pprEntries[0].cbChannel->setCurrentIndex(0); })
                                  << Write{5, base + 31, bytes({0})};
    QTest::newRow("stop lsb") << Action([](Keo25Dlg& d) { d.m_pprEntries[1].sbCc->setValue(5); })
                              << Write{5, base + 100 + 2, bytes({5})};
    QTest::newRow("stop msb") << Action([](Keo25Dlg& d) { d.m_pprEntries[1].sbValue1->setValue(6); })
                              << Write{5, base + 100 + 3, bytes({6})};
    QTest::newRow("stop program") << Action([](Keo25Dlg& d) { d.m_pprEntries[1].sbValue2->setValue(7); })
                                  << Write{5, base + 100 + 4, bytes({7})};
    // The message field is 65 bytes: a length byte and 64 data bytes. The write always covers the
    // whole field, so 60 trailing zeros are part of the expected bytes.
    QByteArray sys(65, 0);
    sys[0] = 4;
    sys[1] = char(0xF0);
    sys[2] = 0x7E;
    sys[3] = 0x7F;
    sys[4] = char(0xF7);
    // Parsing ignores case and line breaks: "f0 7e\n7f F7" becomes the four bytes F0 7E 7F F7.
    QTest::newRow("rec custom message") << Action([](Keo25Dlg& d) { d.m_pprEntries[2].txtSysEx->setPlainText("f0 7e\n7f F7"); })
                                        << Write{5, base + 170 + 5, sys};
    // Strips and pedal.
    QTest::newRow("pitch channel") << Action([](Keo25Dlg& d) { d.ui.m_cbMpPictchChan->setCurrentIndex(11); })
                                   << Write{5, base + 464, bytes({11})};
    QTest::newRow("mod channel") << Action([](Keo25Dlg& d) { d.ui.m_cbMpModChan->setCurrentIndex(12); })
                                 << Write{5, base + 465, bytes({12})};
    QTest::newRow("mod cc") << Action([](Keo25Dlg& d) { d.ui.m_sbMpModCC->setValue(74); })
                            << Write{5, base + 466, bytes({74})};
    QTest::newRow("mod min") << Action([](Keo25Dlg& d) { d.ui.m_sbMpModMin->setValue(20); })
                             << Write{5, base + 467, bytes({20})};
    QTest::newRow("mod max") << Action([](Keo25Dlg& d) { d.ui.m_sbMpModMax->setValue(100); })
                             << Write{5, base + 468, bytes({100})};
    QTest::newRow("pedal type") << Action([](Keo25Dlg& d) { d.ui.m_cbSustainType->setCurrentIndex(1); })
                                << Write{5, base + 469, bytes({1})};
    QTest::newRow("pedal channel") << Action([](Keo25Dlg& d) { d.ui.m_cbSustainChan->setCurrentIndex(0); })
                                   << Write{5, base + 470, bytes({0})};
    QTest::newRow("pedal cc") << Action([](Keo25Dlg& d) { d.ui.m_sbSustainCc->setValue(11); })
                              << Write{5, base + 471, bytes({11})};
    QTest::newRow("pedal up") << Action([](Keo25Dlg& d) { d.ui.m_sbSustainUp->setValue(9); })
                              << Write{5, base + 472, bytes({9})};
    QTest::newRow("pedal down") << Action([](Keo25Dlg& d) { d.ui.m_sbSustainDown->setValue(99); })
                                << Write{5, base + 473, bytes({99})};
    // Arpeggiator.
    QTest::newRow("arp mode") << Action([](Keo25Dlg& d) { d.ui.m_cbMode->setCurrentIndex(6); })
                              << Write{4, 8, bytes({6})};
    QTest::newRow("arp octave") << Action([](Keo25Dlg& d) { d.ui.m_cbOct->setCurrentIndex(0); })
                                << Write{4, 9, bytes({0})};
    QTest::newRow("gate") << Action([](Keo25Dlg& d) { d.ui.m_sbGate->setValue(100); })
                          << Write{4, 10, bytes({100})};
    QTest::newRow("swing") << Action([](Keo25Dlg& d) { d.ui.m_sbSwing->setValue(75); })
                           << Write{4, 11, bytes({75})};
    QTest::newRow("latch off") << Action([](Keo25Dlg& d) { QTest::mouseClick(d.ui.m_scLatch, Qt::LeftButton); })
                               << Write{4, 12, bytes({0})};
    QTest::newRow("time 1/32T") << Action([](Keo25Dlg& d) { d.ui.m_cbTime->setCurrentIndex(7); })
                                << Write{4, 13, bytes({7})};
    QTest::newRow("sync on") << Action([](Keo25Dlg& d) { QTest::mouseClick(d.ui.m_scSync, Qt::LeftButton); })
                             << Write{4, 14, bytes({1})};
    QTest::newRow("tempo 300") << Action([](Keo25Dlg& d) { d.ui.m_sbTempo->setValue(300); })
                               << Write{4, 16, bytes({0x2C, 0x01})};
    // Chords and scales.
    QTest::newRow("scale OFF") << Action([](Keo25Dlg& d) { d.ui.m_cbScale->setCurrentIndex(0); })
                               << Write{4, 6, bytes({255})};
    QTest::newRow("scale C") << Action([](Keo25Dlg& d) { d.ui.m_cbScale->setCurrentIndex(1); })
                             << Write{4, 6, bytes({0})};
    QTest::newRow("scale B") << Action([](Keo25Dlg& d) { d.ui.m_cbScale->setCurrentIndex(12); })
                             << Write{4, 6, bytes({11})};
    QTest::newRow("chord Random") << Action([](Keo25Dlg& d) { d.ui.m_cbChord->setCurrentIndex(4); })
                                  << Write{4, 7, bytes({3})};
    QTest::newRow("chord OFF") << Action([](Keo25Dlg& d) { d.ui.m_cbChord->setCurrentIndex(0); })
                               << Write{4, 7, bytes({255})};
    QTest::newRow("scale type") << Action([](Keo25Dlg& d) { d.ui.m_cbMajor->setCurrentIndex(0); })
                                << Write{4, 5, bytes({0})};
    // Global settings.
    QTest::newRow("pad curve") << Action([](Keo25Dlg& d) { d.ui.m_cbPadcurve->setCurrentIndex(3); })
                               << Write{4, 1, bytes({3})};
    QTest::newRow("key curve") << Action([](Keo25Dlg& d) { d.ui.m_cbKeycurve->setCurrentIndex(0); })
                               << Write{4, 2, bytes({0})};
    QTest::newRow("pitch step") << Action([](Keo25Dlg& d) { d.ui.m_sbPitchdet->setValue(200); })
                                << Write{4, 3, bytes({200})};
    QTest::newRow("pad aftertouch off") << Action([](Keo25Dlg& d) { QTest::mouseClick(d.ui.m_sbPadaft, Qt::LeftButton); })
                                        << Write{4, 4, bytes({0})};
    QTest::newRow("port") << Action([](Keo25Dlg& d) { d.ui.m_cbInputmode->setCurrentIndex(0); })
                          << Write{4, 18, bytes({0})};
    // Presets.
    QTest::newRow("preset 6") << Action([](Keo25Dlg& d) { d.ui.m_cbPreset->setCurrentIndex(5); })
                              << Write{4, 0, bytes({5})};
}

void TestKeo25Dlg::edits()
{
    QFETCH(Action, edit);
    QFETCH(Write, expected);

    // Built once and then reused by later rows through the init and cleanup fast paths.
    if (!m_editDlg)
        m_editDlg = open();
    Keo25Dlg* dlg = m_editDlg.get();
    // As a new dialog would be: the mirror holds the device's images, nothing is written.
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(&dlg->m_global), int(sizeof dlg->m_global)),
             toBytes(globalImage()));
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(dlg->m_presets), int(sizeof dlg->m_presets)),
             toBytes(presetsImage()));
    QVERIFY(writesSince(0).isEmpty());
    const std::size_t first = device().requestCount();
    // The edit runs synchronously through the widget's signal, so its write is already logged when
    // this call returns.
    edit(*dlg);
    const QList<Write> writes = writesSince(first);
    // Exactly one write: an edit must not also rewrite neighbouring fields or the whole preset.
    QCOMPARE(writes.size(), 1);
    QCOMPARE(writes[0], expected);
    QVERIFY(m_boxes->messages().isEmpty());

    // The device now holds the bytes, and the mirror agrees with it.
    const Bytes memory = device().memory(expected.area);
    QCOMPARE(toBytes(memory, expected.address, std::size_t(expected.bytes.size())), expected.bytes);
    // The write address is also the offset into the matching mirror: m_global for area 4, the
    // m_presets array for area 5.
    const auto* mirror = expected.area == 4 ? reinterpret_cast<const char*>(&dlg->m_global)
                                            : reinterpret_cast<const char*>(dlg->m_presets);
    QCOMPARE(QByteArray(mirror + expected.address, expected.bytes.size()), expected.bytes);
}

void TestKeo25Dlg::presetListLoadsThePresetItEdits()
{
    auto dlg = open();
    // Pad 1 of preset 2 has type 2, whose second data box is captioned "Up".
    QCOMPARE(dlg->m_podEntries[0].lblData2->text(), QString("Up"));
    dlg->ui.m_cbPreset->setCurrentIndex(5);
    const t_preset c = presetRecords()[5];
    QCOMPARE(dlg->m_podEntries[0].sbData1->value(), int(c.pad[0].data1));
    QCOMPARE(dlg->m_knobEntries[3].sbCc->value(), int(c.knob[3].cc));
    QCOMPARE(dlg->ui.m_sbKeybedMax->value(), int(c.keybedMaxVel));
    QCOMPARE(dlg->m_pprEntries[0].cbType->currentIndex(), int(c.ppr[0].type));

    const std::size_t first = device().requestCount();
    dlg->m_podEntries[0].sbData2->setValue(77);
    // Edits now address preset 5: 5 × 474 + 336 + 3 = 2709, the data2 byte of pad 1.
    QCOMPARE(writesSince(first), (QList<Write>{{5, 5 * kPreset + 336 + 3, bytes({77})}}));
    // The labels follow the loaded types: pad 1 is "Momentary" in preset 2, "Note" in 5.
    QCOMPARE(dlg->m_podEntries[0].lblData2->text(), QString("MinVel"));
}

// A type byte beyond the list leaves the type list without a current item: the button's
// rows are captioned as a controller's and the name beside them is its controller's.
void TestKeo25Dlg::transportWithoutType()
{
    Bytes image = presetsImage();
    // Puts type 200, beyond the type list, on STOP of preset 5, with CC 7 so the name label has a
    // controller to show.
    image[std::size_t(at(5, keo25::pprOffset(1) + offsetof(t_ppr, type)))] = 200;
    image[std::size_t(at(5, keo25::pprOffset(1) + offsetof(t_ppr, cc)))] = 7;
    device().setMemory(5, 0, image);
    auto dlg = open();
    const Keo25Dlg::PPREntry& e = dlg->m_pprEntries[1];
    // STOP is "Program" in preset 2.
    QCOMPARE(e.lblCc->text(), QString("LSB"));
    QVERIFY(!e.lblName->isVisibleTo(dlg->ui.m_ppr));

    dlg->ui.m_cbPreset->setCurrentIndex(5);
    // Index −1: the out-of-range byte selects nothing, and nothing is written back.
    QCOMPARE(e.cbType->currentIndex(), -1);
    QCOMPARE(e.sbCc->value(), 7);
    QCOMPARE((QStringList{e.lblCc->text(), e.lblValue1->text(), e.lblValue2->text()}),
             (QStringList{"CC", "Value1", "Value2"}));
    QVERIFY(e.lblName->isVisibleTo(dlg->ui.m_ppr));
    // The controller name for CC 7.
    QCOMPARE(e.lblName->text(), QString("Channel Volume MSB"));
    for (QWidget* w : {static_cast<QWidget*>(e.lblChannel), static_cast<QWidget*>(e.cbChannel),
                       static_cast<QWidget*>(e.sbCc), static_cast<QWidget*>(e.lblValue1),
                       static_cast<QWidget*>(e.sbValue1), static_cast<QWidget*>(e.lblValue2),
                       static_cast<QWidget*>(e.sbValue2)})
        QVERIFY2(w->isVisibleTo(dlg->ui.m_ppr), qPrintable(w->objectName()));
    QVERIFY(!e.lblSysEx->isVisibleTo(dlg->ui.m_ppr));
    QVERIFY(!e.txtSysEx->isVisibleTo(dlg->ui.m_ppr));
}

void TestKeo25Dlg::typingACustomMessage()
{
    // STOP of preset 0 holds an empty message after this reset; typing "F0 7E" writes the
    // record after the 0 (one byte) and after the E (two bytes), nothing for the blanks.
    Bytes image = presetsImage();
    // Clears STOP's whole 65-byte message field in preset 0, offsets 105 to 169, so its length
    // byte is 0.
    std::fill(image.begin() + 100 + 5, image.begin() + 170, 0);
    // Type byte of preset 0's STOP; 4 shows the text box.
    image[100] = 4;   // "Custom"
    device().setMemory(5, 0, image);
    // Only byte 0 of area 4, the current preset, is set, making preset 0 current.
    device().setMemory(4, 0, {0});

    auto dlg = open();
    QTextEdit* text = dlg->m_pprEntries[1].txtSysEx;
    QCOMPARE(text->toPlainText(), QString());
    QVERIFY(text->isVisibleTo(dlg->ui.m_ppr));
    const std::size_t first = device().requestCount();
    text->setFocus();
    QTest::keyClicks(text, "F0 7E ");
    const QList<Write> writes = writesSince(first);
    QCOMPARE(writes.size(), 2);
    QCOMPARE(writes[0].address, quint32(100 + 5));
    // After "F0" the length byte is 1, followed by F0 and zeros.
    QCOMPARE(writes[0].bytes.left(3), bytes({1, 0xF0, 0}));
    QCOMPARE(writes[1].bytes.left(4), bytes({2, 0xF0, 0x7E, 0}));
    // Each keystroke write still carries the whole 65-byte field.
    QCOMPARE(writes[1].bytes.size(), 65);

    // The same bytes with other spacing write nothing.
    const std::size_t second = device().requestCount();
    // Same bytes, same record, so no write.
    text->setPlainText("F07E");
    QVERIFY(writesSince(second).isEmpty());
}

void TestKeo25Dlg::keyOnOff()
{
    // Key 1 of preset 0 switched on from 0x3C writes 0xBC; its note then 64 writes 0xC0.
    Bytes image = presetsImage();
    // Offset 5 is key 1 of preset 0: note 60 with bit 7 clear, that is, off.
    image[5] = 0x3C;
    device().setMemory(5, 0, image);
    device().setMemory(4, 0, {0});
    auto dlg = open();
    const auto& key = dlg->m_keypadEntries[0];
    QCOMPARE(key.btnOn->text(), QString("OFF"));
    QVERIFY(!key.sbNote->isEnabled());
    QCOMPARE(key.btnOn->styleSheet(), dlg->m_styleKeyOff);

    const std::size_t first = device().requestCount();
    QTest::mouseClick(key.btnOn, Qt::LeftButton);
    QCOMPARE(key.btnOn->text(), QString("ON"));
    QVERIFY(key.sbNote->isEnabled());
    QCOMPARE(key.btnOn->styleSheet(), dlg->m_styleKeyOn);
    QCOMPARE(key.lblNote->text(), s_arrOctaveStr[60]);
    key.sbNote->setValue(64);
    QCOMPARE(key.lblNote->text(), s_arrOctaveStr[64]);
    // Both writes hit the one key byte: 0x3C | 0x80 = 0xBC when switched on, then 0x80 | 64 = 0xC0
    // for the new note.
    QCOMPARE(writesSince(first), (QList<Write>{{5, 5, bytes({0xBC})}, {5, 5, bytes({0xC0})}}));
}

void TestKeo25Dlg::writeFailureShowsOneBoxPerEdit()
{
    auto dlg = open();
    // Writes go out as command 0x22 (save's test uses the same fault), so every write after this
    // is refused.
    device().setFault(DeviceEmulator::Fault::NackCode, 0x22);
    dlg->ui.m_sbGate->setValue(21);
    dlg->m_knobEntries[0].sbMax->setValue(3);
    // Two edits give two identical boxes, one for each failed write.
    QCOMPARE(m_boxes->messages(), (QStringList{"Message/Message/Write data failed !", "Message/Message/Write data failed !"}));
    // No retry, no rollback: the mirror keeps the new value.
    QCOMPARE(int(dlg->m_global.gate), 21);
    QCOMPARE(int(dlg->m_presets[kCurrent].knob[0].max), 3);
}

void TestKeo25Dlg::poll_data()
{
    QTest::addColumn<int>("area");
    QTest::addColumn<int>("address");
    QTest::addColumn<int>("value");

    // 0xFE is −2 as a signed byte, which the octave box must show.
    QTest::newRow("octave of the current preset") << 5 << at(kCurrent, offsetof(t_preset, keybedOctave)) << 0xFE;
    // Key 25 becomes 0x80: on, with note 0.
    QTest::newRow("key of the current preset") << 5 << at(kCurrent, keo25::keyOffset(24)) << 0x80;
    // Index 3 is shown as "4"; the editors must also reload preset 3's pads.
    QTest::newRow("device switches to preset 3") << 4 << int(offsetof(keo25::t_global, preset)) << 3;
    // Only the low tempo byte changes; the image's high byte is already 0, so the result is 200.
    QTest::newRow("tempo") << 4 << int(offsetof(keo25::t_global, tempo)) << 200;
    QTest::newRow("scale off") << 4 << int(offsetof(keo25::t_global, scaleRoot)) << 255;
}

void TestKeo25Dlg::poll()
{
    QFETCH(int, area);
    QFETCH(int, address);
    QFETCH(int, value);

    auto dlg = open();
    const std::size_t first = device().requestCount();
    // Changed after opening, so only a poll can bring the change to the widgets.
    device().setMemory(area, quint32(address), {std::uint8_t(value)});

    std::function<bool()> shown;
    if (area == 5 && address == at(kCurrent, offsetof(t_preset, keybedOctave))) {
        shown = [&] { return dlg->ui.m_sbKeybedOctave->value() == -2; };
    } else if (area == 5) {
        shown = [&] { return dlg->m_keypadEntries[24].btnOn->text() == "ON" && dlg->m_keypadEntries[24].sbNote->value() == 0; };
    } else if (address == offsetof(keo25::t_global, preset)) {
        shown = [&] {
            return dlg->ui.m_cbPreset->currentText() == "4"
                && dlg->m_podEntries[0].sbData1->value() == presetRecords()[3].pad[0].data1;
        };
    } else if (address == offsetof(keo25::t_global, tempo)) {
        shown = [&] { return dlg->ui.m_sbTempo->value() == 200; };
    } else {
        shown = [&] { return dlg->ui.m_cbScale->currentText() == "OFF"; };
    }
    QVERIFY(polls().waitFor(dlg.get()));
    QVERIFY(shown());
    // Another poll finds nothing new.
    QVERIFY(polls().waitFor(dlg.get()));
    QVERIFY(shown());

    // The poll read the global block and the 30 keybed bytes of the current preset, and
    // wrote nothing back.
    const auto requests = device().requestsSince(first);
    QVERIFY(writesOf(requests).isEmpty());
    // For the preset-3 row this is preset 3's keybed, because the poll follows the device's
    // current preset.
    const quint32 keybed = keo25::presetAddress(dlg->currentPreset(), 0);
    bool sawGlobal = false, sawKeybed = false;
    for (const auto& r : requests) {
        QCOMPARE(int(r.command), 0x23);
        sawGlobal |= r.type == 4 && r.address == 0 && r.length == keo25::kGlobalSize;
        sawKeybed |= r.type == 5 && r.address == keybed && r.length == keo25::kPollKeybedSize;
    }
    QVERIFY(sawGlobal);
    QVERIFY(sawKeybed);
    QVERIFY(m_boxes->messages().isEmpty());
}

void TestKeo25Dlg::reconnectShowsTheDevice()
{
    auto dlg = open();
    dlg->DisConnect();
    // While disconnected the dialog is masked, as isMasked reports.
    QVERIFY(dlg->isMasked());
    // While the device is away it is changed: another preset, tempo, a pad note.
    Bytes global = globalImage();
    global[offsetof(keo25::t_global, preset)] = 6;
    // Tempo 90 fits in the low byte; the image's high byte is 0.
    global[offsetof(keo25::t_global, tempo)] = 90;
    device().setMemory(4, 0, global);
    // Pad 1's data1 in preset 6, the preset that becomes current on reconnection.
    device().setMemory(5, quint32(at(6, keo25::padOffset(0) + offsetof(t_pad, data1))), {11});
    const std::size_t first = device().requestCount();
    dlg->ReConnect();
    QVERIFY(!dlg->isMasked());
    QCOMPARE(dlg->ui.m_cbPreset->currentIndex(), 6);
    QCOMPARE(dlg->m_podEntries[0].sbData1->value(), 11);
    QCOMPARE(dlg->ui.m_sbTempo->value(), 90);
    QVERIFY(writesSince(first).isEmpty());
}

void TestKeo25Dlg::save()
{
    auto dlg = open();
    QTest::mouseClick(dlg->ui.m_btnSaveConfig, Qt::LeftButton);
    // Saving asks the device to store area 5 once; area 4 is not stored.
    QCOMPARE(device().saveCount(5), 1);
    QCOMPARE(device().saveCount(4), 0);
    QCOMPARE(m_boxes->messages(), QStringList{"Message/Message/Save Config Succeed!"});

    // Clears the boxes so the next check sees only the failure box.
    m_boxes->boxes.clear();
    device().setFault(DeviceEmulator::Fault::NackCode, 0x22);
    QTest::mouseClick(dlg->ui.m_btnSaveConfig, Qt::LeftButton);
    QCOMPARE(m_boxes->messages(), QStringList{"Message/Message/Write data failed !"});
}

void TestKeo25Dlg::exportAndImport()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("preset.kec");
    auto dlg = open();

    m_boxes->fileAnswers << path;
    QTest::mouseClick(dlg->ui.m_btnExportConfig, Qt::LeftButton);
    QCOMPARE(m_boxes->fileDialogs.size(), 1);
    QVERIFY(m_boxes->fileDialogs[0].save);
    QCOMPARE(m_boxes->fileDialogs[0].filter, QString("KEC Files(*.kec)"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // An export is exactly the current preset's 474 bytes, taken from offset 948 of the image.
    QCOMPARE(file.readAll(), toBytes(presetsImage(), kCurrent * kPreset, kPreset));
    file.close();
    QCOMPARE(m_boxes->messages(), QStringList{"Message/Message/Export success!"});
    // The folder of the chosen file is remembered for later file dialogs.
    QCOMPARE(QDir(KOVA::readConfig(kExportKey)), QDir(dir.path()));

    // Import the preset file of another preset into the current one.
    const QByteArray other = toBytes(presetsImage(), 6 * kPreset, kPreset);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(other);
    file.close();
    m_boxes->boxes.clear();
    m_boxes->fileAnswers << path;
    const std::size_t first = device().requestCount();
    QTest::mouseClick(dlg->ui.m_btnImportConfig, Qt::LeftButton);
    QVERIFY(!m_boxes->fileDialogs.last().save);
    // Import opens in the folder remembered from the export.
    QCOMPARE(m_boxes->fileDialogs.last().dir, KOVA::readConfig(kExportKey));
    QList<Write> writes = writesSince(first);
    QByteArray written;
    for (const Write& w : writes) {
        QCOMPARE(w.area, 5);
        // Writes may come in chunks, but they must run contiguously from the current preset's
        // start and together cover exactly the file.
        QCOMPARE(w.address, quint32(kCurrent * kPreset + written.size()));
        written += w.bytes;
    }
    QCOMPARE(written, other);
    QCOMPARE(toBytes(device().memory(5), kCurrent * kPreset, kPreset), other);
    QCOMPARE(m_boxes->messages(), QStringList{"Message/Message/Import success!"});
    // After import the editors show the imported preset.
    QCOMPARE(dlg->m_podEntries[2].sbData1->value(), int(presetIn(other).pad[2].data1));

    // Cancelled dialogs change nothing.
    m_boxes->boxes.clear();
    const std::size_t second = device().requestCount();
    // No file answer is queued any more, so both dialogs come back cancelled.
    QTest::mouseClick(dlg->ui.m_btnImportConfig, Qt::LeftButton);
    QTest::mouseClick(dlg->ui.m_btnExportConfig, Qt::LeftButton);
    QVERIFY(writesSince(second).isEmpty());
    QVERIFY(m_boxes->messages().isEmpty());
}

void TestKeo25Dlg::importShortFile()
{
    // Only a file of exactly one preset is taken; any other size changes nothing and
    // writes nothing. A failed write is not reported as an import.
    QTemporaryDir dir;
    auto dlg = open();
    const QByteArray before = toBytes(presetsImage(), kCurrent * kPreset, kPreset);
    // Sizes of 0, 100, 473 and 475 bytes; only 474 is accepted.
    for (int size : {0, 100, int(kPreset) - 1, int(kPreset) + 1}) {
        const QString path = dir.filePath(QString("size%1.kec").arg(size));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(size, char(0x01)));
        file.close();

        m_boxes->boxes.clear();
        m_boxes->fileAnswers << path;
        const std::size_t first = device().requestCount();
        QTest::mouseClick(dlg->ui.m_btnImportConfig, Qt::LeftButton);
        QVERIFY2(writesSince(first).isEmpty(), qPrintable(path));
        QCOMPARE(m_boxes->messages(), QStringList{"Message/Message/Import failure!"});
        // The mirror of the current preset is unchanged as well as the device.
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(&dlg->m_presets[kCurrent]), kPreset), before);
    }

    const QString path = dir.filePath("whole.kec");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(kPreset, char(0x01)));
    file.close();
    m_boxes->boxes.clear();
    m_boxes->fileAnswers << path;
    // A file of the right size, but every write is refused: a failure box for the write, then
    // "Import failure!" rather than success.
    device().setFault(DeviceEmulator::Fault::NackCode, 0x22);
    QTest::mouseClick(dlg->ui.m_btnImportConfig, Qt::LeftButton);
    QCOMPARE(m_boxes->messages(), (QStringList{"Message/Message/Write data failed !", "Message/Message/Import failure!"}));
}

void TestKeo25Dlg::factoryReset()
{
    QFile image(KOVA::GetAppDir() + "bin/KEB.bin");
    QVERIFY2(image.open(QIODevice::ReadOnly), qPrintable(image.fileName()));
    const QByteArray keb = image.readAll();
    // The factory image must be exactly the size of area 5; the short-image test depends on this.
    QCOMPARE(keb.size(), kPresets);

    auto dlg = open();
    const std::size_t first = device().requestCount();
    QTest::mouseClick(dlg->ui.m_btnResetFactory, Qt::LeftButton);
    QByteArray written;
    for (const Write& w : writesSince(first)) {
        QCOMPARE(w.area, 5);
        // The reset writes area 5 from address 0 onwards without gaps, so concatenating the writes
        // rebuilds the image.
        QCOMPARE(w.address, quint32(written.size()));
        written += w.bytes;
    }
    QCOMPARE(written, keb);
    QCOMPARE(toBytes(device().memory(5)), keb);
    QCOMPARE(toBytes(device().memory(4)), toBytes(globalImage()));   // the global block stays
    QCOMPARE(m_boxes->messages(),
             (QStringList{"Question/Revert Config Tip/Continue to Config to factory setting ?",
                          "Message/Message/The configuration has been restored to factory Settings but has not been "
                          "persisted. Click Save Config to persist"}));
    // The editors reload from the restored image, still at the current preset.
    QCOMPARE(dlg->m_podEntries[0].sbData1->value(), int(presetIn(keb, kCurrent).pad[0].data1));
    // The reset is not stored, as the second box tells the user.
    QCOMPARE(device().saveCount(5), 0);
}

void TestKeo25Dlg::factoryResetDeclinedOrShortImage()
{
    auto dlg = open();
    // Declining the question must stop the reset before any write.
    m_boxes->answer = false;
    const std::size_t first = device().requestCount();
    QTest::mouseClick(dlg->ui.m_btnResetFactory, Qt::LeftButton);
    QVERIFY(writesSince(first).isEmpty());
    QCOMPARE(m_boxes->messages().size(), 1);

    // A damaged (short) image restores nothing and says so.
    const QString path = KOVA::GetAppDir() + "bin/KEB.bin";
    const QString backup = path + ".keep";
    // QFile::rename does not overwrite, so any leftover backup is removed first.
    QFile::remove(backup);
    QVERIFY(QFile::rename(path, backup));
    {
        QFile shortImage(path);
        QVERIFY(shortImage.open(QIODevice::WriteOnly));
        // A 1,000-byte image, shorter than the 3,792 bytes required.
        shortImage.write(QByteArray(1000, char(0x22)));
    }
    m_boxes->answer = true;
    m_boxes->boxes.clear();
    QTest::mouseClick(dlg->ui.m_btnResetFactory, Qt::LeftButton);
    // The real image is put back right after the click, before any check can return early.
    QFile::remove(path);
    QVERIFY(QFile::rename(backup, path));
    QVERIFY(writesSince(first).isEmpty());
    // Last box only: the question comes first.
    QCOMPARE(m_boxes->messages().last(), QString("Message/Message/Recovery failure!"));
    QCOMPARE(toBytes(device().memory(5)), toBytes(presetsImage()));
    QCOMPARE(dlg->m_presets[0].pad[0].data1, presetRecords()[0].pad[0].data1);
}

void TestKeo25Dlg::fifoIsRefusedUnopened_data()
{
    QTest::addColumn<bool>("factory");
    QTest::addColumn<QStringList>("boxes");
    // %1 is the file name shown in the box.
    const QString openFailed = "Message/Message/Open file '%1' failed, it may be occupied by other process";
    QTest::newRow("preset import") << false << QStringList{openFailed.arg("stuck.kec")};
    QTest::newRow("factory image")
        << true << QStringList{"Question/Revert Config Tip/Continue to Config to factory setting ?",
                               openFailed.arg("KEB.bin")};
}

// A FIFO nobody writes to: open(2) would block the window until a writer came.
void TestKeo25Dlg::fifoIsRefusedUnopened()
{
    QFETCH(bool, factory);
    QFETCH(QStringList, boxes);
    QTemporaryDir dir;
    // The shipped image steps aside for the FIFO and comes back whatever happens.
    struct Aside {
        QString path;
        ~Aside()
        {
            if (!path.isEmpty())
                QFile::rename(path + ".keep", path);
        }
    } image;
    QString path = dir.filePath("stuck.kec");
    // For the factory row the FIFO takes the place of the factory image itself.
    if (factory) {
        path = KOVA::GetAppDir() + "bin/KEB.bin";
        QFile::remove(path + ".keep");
        QVERIFY(QFile::rename(path, path + ".keep"));
        image.path = path;
    }
    StuckFifo fifo(path.toStdString());
    QVERIFY(fifo.made());
    auto dlg = open();
    const std::size_t first = device().requestCount();
    m_boxes->fileAnswers << path;
    // blockedOn runs the click and returns a non-empty description if it ended up blocked on the
    // FIFO.
    const std::string blocked = blockedOn(&fifo, [&] {
        QTest::mouseClick(factory ? dlg->ui.m_btnResetFactory : dlg->ui.m_btnImportConfig, Qt::LeftButton);
    });
    QVERIFY2(blocked.empty(), blocked.c_str());
    // The import row gets only the open failure; the factory row is asked the question first,
    // which is answered yes by default.
    QCOMPARE(m_boxes->messages(), boxes);
    QVERIFY(writesSince(first).isEmpty());
    QCOMPARE(toBytes(device().memory(5)), toBytes(presetsImage()));
    // Neither the device nor the mirror changed.
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(dlg->m_presets), int(kPresets)), toBytes(presetsImage()));
}

void TestKeo25Dlg::hostile_data()
{
    QTest::addColumn<int>("area");
    QTest::addColumn<int>("address");
    QTest::addColumn<QByteArray>("value");

    // c gives a field address in the current preset; g gives a global-block offset.
    const auto c = [](std::size_t offset) { return at(kCurrent, offset); };
    const auto g = [](std::size_t offset) { return int(offset); };
    using G = keo25::t_global;
    // Values outside what each editor accepts: 110 and 200 exceed the CC box's maximum, and 200
    // also exceeds the 128-entry CC name range.
    QTest::newRow("modulation cc 110") << 5 << c(offsetof(t_preset, modCC)) << bytes({110});
    QTest::newRow("modulation cc 200") << 5 << c(offsetof(t_preset, modCC)) << bytes({200});
    QTest::newRow("velocity 200") << 5 << c(offsetof(t_preset, keybedMaxVel)) << bytes({200});
    QTest::newRow("octave 9") << 5 << c(offsetof(t_preset, keybedOctave)) << bytes({9});
    QTest::newRow("keybed channel 40") << 5 << c(offsetof(t_preset, keybedChannel)) << bytes({40});
    QTest::newRow("pad type 9") << 5 << c(keo25::padOffset(0)) << bytes({9});
    QTest::newRow("pad data 255") << 5 << c(keo25::padOffset(0) + offsetof(t_pad, data2)) << bytes({255});
    QTest::newRow("knob speed 77") << 5 << c(keo25::knobOffset(0) + offsetof(t_knob, speed)) << bytes({77});
    QTest::newRow("transport type 200") << 5 << c(keo25::pprOffset(0)) << bytes({200});
    // A message length byte of 200, far beyond the 64 data bytes.
    QTest::newRow("custom message length 200") << 5 << c(keo25::pprOffset(2) + offsetof(t_ppr, sys)) << bytes({200});
    QTest::newRow("pedal type 5") << 5 << c(offsetof(t_preset, pedalType)) << bytes({5});
    // 1000 is 0x03E8, stored low byte first.
    QTest::newRow("tempo 1000") << 4 << g(offsetof(G, tempo)) << bytes({0xE8, 0x03});
    QTest::newRow("tempo 0") << 4 << g(offsetof(G, tempo)) << bytes({0, 0});
    QTest::newRow("gate 5") << 4 << g(offsetof(G, gate)) << bytes({5});
    QTest::newRow("pitch step 0") << 4 << g(offsetof(G, pitchStep)) << bytes({0});
    QTest::newRow("scale root 100") << 4 << g(offsetof(G, scaleRoot)) << bytes({100});
    QTest::newRow("chord 254") << 4 << g(offsetof(G, chord)) << bytes({254});
    QTest::newRow("arp mode 7") << 4 << g(offsetof(G, arpMode)) << bytes({7});
    QTest::newRow("port 2") << 4 << g(offsetof(G, port)) << bytes({2});
}

void TestKeo25Dlg::hostile()
{
    QFETCH(int, area);
    QFETCH(int, address);
    QFETCH(QByteArray, value);

    // Once while opening (no handler is connected yet), then through reloads while the
    // handlers are connected: after a reconnection and, for the global block, the poll.
    device().setMemory(area, quint32(address), Bytes(value.begin(), value.end()));
    auto dlg = open();
    // Good images first, so the next reconnection reloads clean values with handlers connected,
    // and the hostile value then arrives as a change.
    device().setMemory(4, 0, globalImage());
    device().setMemory(5, 0, presetsImage());
    dlg->DisConnect();
    dlg->ReConnect();
    device().setMemory(area, quint32(address), Bytes(value.begin(), value.end()));
    dlg->DisConnect();
    dlg->ReConnect();
    // Global values also arrive through the poll: the good block is polled in, then the hostile
    // byte is restored for the final poll.
    if (area == 4) {
        device().setMemory(4, 0, globalImage());
        QVERIFY(polls().waitFor(dlg.get()));
        device().setMemory(area, quint32(address), Bytes(value.begin(), value.end()));
    }
    // Snapshot before the last poll, so any write during it would show as a difference.
    const Bytes before4 = device().memory(4);
    const Bytes before5 = device().memory(5);

    // The widgets show what they can; nothing is written by the fills nor by the poll.
    QVERIFY(polls().waitFor(dlg.get()));
    // The whole request log since init: no fill, reconnection or poll wrote anything.
    QVERIFY(writesOf(device().requests()).isEmpty());
    QVERIFY(device().memory(4) == before4);
    QVERIFY(device().memory(5) == before5);
    QVERIFY(m_boxes->messages().isEmpty());
    // The mirror keeps the device's value.
    const auto* mirror = area == 4 ? reinterpret_cast<const char*>(&dlg->m_global)
                                   : reinterpret_cast<const char*>(dlg->m_presets);
    // The mirror still holds the hostile value; the widget's clamped value is not written back
    // into it.
    QCOMPARE(QByteArray(mirror + address, value.size()), value);

    // An edit of another field writes just that field.
    const std::size_t first = device().requestCount();
    // Knob 8's minimum sits at 240 + 7 × 6 + 4 = 286 of the preset.
    dlg->m_knobEntries[7].sbMin->setValue(42);
    QCOMPARE(writesSince(first), (QList<Write>{{5, quint32(kCurrent * kPreset + 240 + 42 + 4), bytes({42})}}));

    if (area == 5 && address == at(kCurrent, offsetof(t_preset, modCC))) {
        const int cc = std::uint8_t(value[0]);
        // Both 110 and 200 show as 99, the box's maximum; the name label uses the stored value,
        // and an empty text stands for 200, which has no name.
        QCOMPARE(dlg->ui.m_sbMpModCC->value(), 99);
        QCOMPARE(dlg->ui.m_sbMpModCCStr->text(), cc < 128 ? s_arrCcStr[cc] : QString());
    }
}

void TestKeo25Dlg::hostilePresetByte()
{
    // A current-preset byte of 9 counts as 7: the editors show preset 7, the poll reads
    // its keybed bytes, edits and export address it, and byte 9 is never written back.
    Bytes global = globalImage();
    // Preset byte 9 is past the eight presets numbered 0 to 7.
    global[offsetof(keo25::t_global, preset)] = 9;
    device().setMemory(4, 0, global);
    QTemporaryDir dir;
    auto dlg = open();
    QCOMPARE(dlg->currentPreset(), 7);
    QCOMPARE(dlg->ui.m_cbPreset->currentIndex(), 7);
    QCOMPARE(dlg->m_podEntries[5].sbData1->value(), int(presetRecords()[7].pad[5].data1));
    // The calibration button is disabled in preset 7, as in other presets except 0 (see
    // calibrationButtonFollowsPreset).
    QVERIFY(!dlg->ui.btn_jiaoyan->isEnabled());

    QVERIFY(polls().waitFor(dlg.get()));
    const auto requests = device().requests();
    QVERIFY(writesOf(requests).isEmpty());
    bool sawKeybed = false;
    for (const auto& r : requests) {
        // No read reaches past its area, despite the preset byte 9.
        QVERIFY(r.address + r.length <= (r.type == 4 ? keo25::kGlobalSize : keo25::kPresetsSize));
        sawKeybed |= r.type == 5 && r.address == keo25::presetAddress(7, 0) && r.length == keo25::kPollKeybedSize;
    }
    QVERIFY(sawKeybed);
    // The device keeps 9; the dialog's clamping to 7 stays within the dialog.
    QCOMPARE(int(device().memory(4)[offsetof(keo25::t_global, preset)]), 9);

    const std::size_t first = device().requestCount();
    dlg->m_podEntries[15].sbData3->setValue(3);
    // Pad 16's data3 in preset 7: 7 × 474 + 336 + 120 + 4 = 3778.
    QCOMPARE(writesSince(first), (QList<Write>{{5, quint32(7 * kPreset + 336 + 120 + 4), bytes({3})}}));

    m_boxes->fileAnswers << dir.filePath("p.kec");
    QTest::mouseClick(dlg->ui.m_btnExportConfig, Qt::LeftButton);
    QFile file(dir.filePath("p.kec"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.size(), qint64(kPreset));
    // Up to the pads, which the edit above changed.
    const int pads = int(offsetof(t_preset, pad));
    // Compares only the bytes before the pads; the pads include the data3 byte edited above.
    QCOMPARE(file.read(pads), toBytes(presetsImage(), 7 * kPreset, pads));
}

void TestKeo25Dlg::failedFirstReadShowsNothing()
{
    // The device does not answer the first reads: no editor is filled from memory that
    // no read has written, nothing is written; once it answers, the poll loads it.
    device().setFault(DeviceEmulator::Fault::NoReply, 0x23, 1);
    auto dlg = open();
    // Editors keep their unfilled values instead of showing the image's tempo of 120.
    QCOMPARE(dlg->ui.m_sbTempo->value(), 30);
    QCOMPARE(dlg->m_podEntries[0].sbData1->value(), 0);
    QCOMPARE(dlg->m_pprEntries[0].txtSysEx->toPlainText(), QString());
    QVERIFY(writesOf(device().requests()).isEmpty());

    // A later poll gets replies; the wait ends once tempo 120 appears.
    QVERIFY(DevicePoll::waitUntil(dlg.get(), [&] { return dlg->ui.m_sbTempo->value() == 120; }));
    QCOMPARE(dlg->ui.m_cbPreset->currentIndex(), kCurrent);
    QCOMPARE(dlg->m_podEntries[0].sbData1->value(), int(presetRecords()[kCurrent].pad[0].data1));
    QVERIFY(writesOf(device().requests()).isEmpty());
}

void TestKeo25Dlg::pictureButtonsSelectPages()
{
    auto dlg = open();
    auto& ui = dlg->ui;
    const auto& b = dlg->m_pictureButtons;

    // The first press opens page 5 and frames buttons 8 to 11 with the bank-A style.
    QTest::mousePress(ui.m_btnKnob_2, Qt::LeftButton);
    QCOMPARE(ui.m_tabAlone->currentIndex(), 5);
    for (int i = 8; i < 12; ++i)
        QCOMPARE(b[i]->styleSheet(), dlg->m_styleBankA);
    QCOMPARE(b[0]->styleSheet(), QString());
    // Pressing the same group again switches to page 7, its bank B, and restyles the group.
    QTest::mousePress(ui.m_btnKnob_2, Qt::LeftButton);
    QCOMPARE(ui.m_tabAlone->currentIndex(), 7);
    for (int i = 8; i < 12; ++i)
        QCOMPARE(b[i]->styleSheet(), dlg->m_styleBankB);

    QTest::mousePress(ui.m_btnPod_7, Qt::LeftButton);
    QCOMPARE(ui.m_tabAlone->currentIndex(), 1);
    QTest::mousePress(ui.m_btnMps_1, Qt::LeftButton);
    QCOMPARE(ui.m_tabAlone->currentIndex(), 9);
    QTest::mousePress(ui.m_btnRec, Qt::LeftButton);
    QCOMPARE(ui.m_tabAlone->currentIndex(), 10);
    QTest::mousePress(ui.m_btnKeybed, Qt::LeftButton);
    QCOMPARE(ui.m_tabAlone->currentIndex(), 4);
    QCOMPARE(ui.m_btnKeybed->styleSheet(), dlg->m_styleBankA);

    // Hover over another group frames it white and leaving removes the frame; the
    // selected group and the keybed (when not selected) do not react.
    QEvent enter(QEvent::HoverEnter), leave(QEvent::HoverLeave);
    QCoreApplication::sendEvent(ui.m_btnPod_1, &enter);
    for (int i = 0; i < 4; ++i)
        QCOMPARE(b[i]->styleSheet(), dlg->m_styleHover);
    QCoreApplication::sendEvent(ui.m_btnPod_1, &leave);
    QCOMPARE(b[0]->styleSheet(), QString());
    QCoreApplication::sendEvent(ui.m_btnKeybed, &enter);   // selected: unchanged
    QCOMPARE(ui.m_btnKeybed->styleSheet(), dlg->m_styleBankA);
    QTest::mousePress(ui.m_btnPod_1, Qt::LeftButton);
    QCOMPARE(ui.m_tabAlone->currentIndex(), 0);
    QCoreApplication::sendEvent(ui.m_btnKeybed, &enter);   // not selected: no frame either
    QCOMPARE(ui.m_btnKeybed->styleSheet(), QString());

    // A click on a tab frames the group of the page.
    dlg->tabAloneToggle(8);
    for (int i = 12; i < 16; ++i)
        QCOMPARE(b[i]->styleSheet(), dlg->m_styleBankB);
    QCOMPARE(ui.m_btnKeybed->styleSheet(), QString());
    // −1, no page, clears every frame.
    dlg->tabAloneToggle(-1);
    for (QPushButton* button : b)
        QCOMPARE(button->styleSheet(), QString());
}

void TestKeo25Dlg::calibrationButtonFollowsPreset()
{
    auto dlg = open();
    // The dialog opens in preset 2.
    QVERIFY(!dlg->ui.btn_jiaoyan->isEnabled());
    dlg->ui.m_cbPreset->setCurrentIndex(0);
    QVERIFY(dlg->ui.btn_jiaoyan->isEnabled());
    dlg->ui.m_cbPreset->setCurrentIndex(1);
    QVERIFY(!dlg->ui.btn_jiaoyan->isEnabled());
}

void TestKeo25Dlg::calibrationWindowForKeo25()
{
    // The calibration id "KEO25": eight pads, values from address 8 of area 3.
    device().setMemory(4, 0, {0});
    auto dlg = open();
    QVERIFY(dlg->ui.btn_jiaoyan->isEnabled());
    const std::size_t first = device().requestCount();
    // The calibration dialog runs modally: close it once it is up.
    QString shown;
    // mouseClick does not return while the modal dialog runs, so a timer checks every 50 ms for it
    // and closes it.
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
    const auto requests = device().requestsSince(first);
    bool readCalibration = false;
    for (const auto& r : requests)
        readCalibration |= r.command == 0x23 && r.type == 3 && r.address == 8 && r.length == 80;
    QVERIFY(readCalibration);
    // Opening and closing calibration writes nothing.
    QVERIFY(writesOf(requests).isEmpty());
}

void TestKeo25Dlg::oneColourDialogAtATime()
{
    // An older colour dialog left open would paint the pad of the last click: opening
    // one closes the other, and the open one edits its own pad.
    auto dlg = open();
    QTest::mouseClick(dlg->m_podEntries[0].btnColor, Qt::LeftButton);
    // QPointer becomes null if the first dialog is deleted, so the checks accept a first dialog
    // that was either closed or deleted.
    QPointer<QColorDialog> first = dlg->m_colorDialog;
    QVERIFY(first && first->isVisible());
    const t_pad pad = presetRecords()[kCurrent].pad[0];
    // The dialog opens on the pad's stored colour.
    QCOMPARE(first->currentColor(), QColor(pad.red, pad.green, pad.blue));
    QTest::mouseClick(dlg->m_podEntries[1].btnColor, Qt::LeftButton);
    QVERIFY(dlg->m_colorDialog != first);
    QVERIFY(!first || !first->isVisible());
    // Discounting the first dialog if it still exists, exactly one colour dialog remains.
    QCOMPARE(dlg->findChildren<QColorDialog*>().size() - (first ? 1 : 0), 1);

    const std::size_t before = device().requestCount();
    dlg->m_colorDialog->setCurrentColor(QColor(1, 2, 3));
    // Pad 2's colour: 948 + 336 + 8 + 5 = 1297, so the second click's pad is edited, not the
    // first.
    QCOMPARE(writesSince(before), (QList<Write>{{5, quint32(kCurrent * kPreset + 336 + 8 + 5), bytes({1, 2, 3})}}));
    QCOMPARE(dlg->m_podEntries[1].btnColor->styleSheet(), QString("QPushButton{background-color:rgb(1,2,3)}"));

    // The palette lookup that nothing calls.
    const unsigned char green[3] = {0, 255, 0}, other[3] = {1, 2, 3};
    QCOMPARE(dlg->colorToEnum(green), 2);
    QCOMPARE(dlg->colorToEnum(other), 3);
}

void TestKeo25Dlg::colourGoesToTheCurrentPreset_data()
{
    QTest::addColumn<Action>("changePreset");
    QTest::addColumn<int>("current");

    QTest::newRow("preset chosen in the list") << Action([](Keo25Dlg& d) { d.ui.m_cbPreset->setCurrentIndex(5); })
                                               << 5;
    // Captures this so that the row can reach the test's device when it runs.
    QTest::newRow("preset changed on the device") << Action([this](Keo25Dlg& d) {
        device().setMemory(4, offsetof(keo25::t_global, preset), {3});
        // A device-side preset change reaches the dialog only through a poll, so the row waits for
        // one.
        QVERIFY(polls().waitFor(&d));
    }) << 3;
}

void TestKeo25Dlg::colourGoesToTheCurrentPreset()
{
    // The colour dialog stays open while the preset changes: what it reports goes to pad 4
    // of the preset current when the colour is picked, and that pad's button shows it; the
    // preset the dialog was opened in keeps its colour.
    QFETCH(Action, changePreset);
    QFETCH(int, current);

    auto dlg = open();
    QTest::mouseClick(dlg->m_podEntries[3].btnColor, Qt::LeftButton);
    QVERIFY(dlg->m_colorDialog && dlg->m_colorDialog->isVisible());
    changePreset(*dlg);
    // The mirror's preset byte and the list both follow the change.
    QCOMPARE(int(dlg->m_global.preset), current);
    QCOMPARE(dlg->ui.m_cbPreset->currentIndex(), current);
    QVERIFY(dlg->m_colorDialog && dlg->m_colorDialog->isVisible());

    const std::size_t before = device().requestCount();
    dlg->m_colorDialog->setCurrentColor(QColor(40, 50, 60));
    QCOMPARE(writesSince(before),
             (QList<Write>{{5, quint32(current * kPreset + 336 + 3 * 8 + 5), bytes({40, 50, 60})}}));
    const t_pad& edited = dlg->m_presets[current].pad[3];
    QCOMPARE(QColor(edited.red, edited.green, edited.blue), QColor(40, 50, 60));
    QCOMPARE(dlg->m_podEntries[3].btnColor->styleSheet(), QString("QPushButton{background-color:rgb(40,50,60)}"));

    // The preset that was current when the dialog opened must keep its original colour of (48, 60,
    // 252) in the mirror and on the device.
    const t_pad opened = presetRecords()[kCurrent].pad[3];
    const t_pad& kept = dlg->m_presets[kCurrent].pad[3];
    QCOMPARE(QColor(kept.red, kept.green, kept.blue), QColor(opened.red, opened.green, opened.blue));
    QCOMPARE(toBytes(device().memory(5), std::size_t(kCurrent * kPreset + 336 + 3 * 8 + 5), 3),
             bytes({opened.red, opened.green, opened.blue}));
}

void TestKeo25Dlg::monitorShowsDeviceMessages()
{
    auto dlg = open();
    // Note-on, channel 1, note 60, velocity 100, sent from the device side.
    QVERIFY(InProcessDevice::sendFromDevice({0x90, 60, 100}));
    // Delivery is asynchronous, so the check retries for up to five seconds; the monitor shows the
    // bytes as hex, 60 as 3C and 100 as 64.
    QTRY_VERIFY_WITH_TIMEOUT(dlg->ui.m_midiCodeView->toPlainText().contains("90 3C 64"), 5000);
    QTest::mouseClick(dlg->ui.m_btnClearMidiCode, Qt::LeftButton);
    // The clear button empties the monitor.
    QCOMPARE(dlg->ui.m_midiCodeView->toPlainText(), QString());
}

QTEST_MAIN(TestKeo25Dlg)
#include "tst_keo25dlg.moc"
