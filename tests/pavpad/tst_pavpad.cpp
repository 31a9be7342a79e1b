// The 16-pad controller editor against an emulated "TRP16": what it reads and shows, the
// bytes each edit writes, pad pages and banks, the device poll, the colour picker, save,
// preset files, factory reset, calibration, hostile device contents and nested transfers.
#include "PavPad.h"
#include "PavPadMemory.h"

#include "AlertDialogs.h"
#include "ChangePadData.h"
#include "DevicePoll.h"
#include "DialogTestSupport.h"
#include "GeneralFunctions.h"
#include "DeviceTables.h"
#include "InProcessDevice.h"
#include "RecordFill.h"
#include "StyleSheet.h"
#include "SwitchButton.h"
#include "USBConnect.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>
#include <QtTest>

#include <cstddef>
#include <cstring>
#include <functional>
#include <memory>

namespace {

// Size in bytes of one preset. It is the stride between presets in area 5 and the only size an
// imported preset file may have; the rows of importRefusesOtherSizes put it at 3539.
constexpr int kPreset = int(pavpad::kPresetSize);
// Bytes of all presets together: the length of area 5 that the dialog reads on opening and
// rewrites on factory reset. Eight presets of 3539 bytes make 28,312 bytes, which take 28 chunks
// of 1,024.
constexpr int kPresets = int(pavpad::kPresetsSize);
// Zero-based, as held in byte 10 of the global block; the preset box lists it as "Presets 3".
constexpr int kCurrent = 2;   // the current preset of the test image

// Global block of the test image: tempo 140, swing 60, "1/16T", sync on, latch off,
// page 4 (index 3), transpose -5, pad curve "3", aftertouch on, preset 3, pad bank off.
Bytes globalImage()
{
    // Tempo is two bytes, low byte first: 0x8C, 0x00 is 140, and the tempo edit of 300 writes
    // 0x2C, 0x01. The transpose byte is signed, so 0xFB reads as -5.
    return {0x8C, 0x00, 60, 5, 1, 0, 3, 0xFB, 2, 1, kCurrent, 0};
}
// The record on show is 16 times the page index, plus the transpose, plus the pad selector's
// index. Here that is 16 * 3 - 5 = 43 for selector 1, 44 for selector 2 and so on up to 58 for
// selector 16; with the pad bank on it is 112 plus the selector instead.
constexpr int kShownRecord = 16 * 3 - 5;   // pad 1 on page 4, transpose -5

// Eight presets whose fields differ from preset to preset and from record to record.
Bytes presetsImage()
{
    // Zero-initialised so that fields not set below, and any padding between them, hold zeros and
    // compare equal in every run.
    pavpad::t_preset presets[pavpad::kPresetCount] = {};
    for (int p = 0; p < pavpad::kPresetCount; ++p) {
        pavpad::t_preset& c = presets[p];
        for (int i = 0; i < pavpad::kButtonCount; ++i) {
            pavpad::t_btn& r = c.btn[i];
            // For preset 2, button 0 gets mode (0 + 2) % 4 = 2, channel 5 and data 42, 10 and 90.
            setFields(r, {(i + p) % 4, (i + p + 3) % 16, 40 + i + p, 10 + i, 90 + i});   // never Custom or Note here
            // Three message bytes with the middle one varying per button and preset, so button 0
            // of preset 2 shows as "F0 12 F7 ".
            setMessage(r.sys, {0xF0, 0x10 + i + p, 0xF7});
            // LED values 200 to 204 for the five buttons; the tests read the LED mode back at
            // field 22 of a button record.
            r.led = std::uint8_t(200 + i);
        }
        // Even knobs get type 3 (CW) and odd knobs type 0 (CC), so knob 1 opens as CW with the
        // captions Left and Right. The other fields are speed (k + p) % 5, channel (k + p) % 16,
        // CC 20 + k + p, min k and max 127 - k.
        for (int k = 0; k < pavpad::kKnobCount; ++k)   // CC or CW
            setFields(c.knob[k], {k % 2 ? 0 : 3, (k + p) % 5, (k + p) % 16, 20 + k + p, k, 127 - k});
        // Data 1 is the record number below 128, so the pad editor's first value tells which
        // record is on show; for example, record 115 shows 115.
        for (int i = 0; i < pavpad::kRecordCount; ++i) {   // Note, CC Toggle, Momentary
            pavpad::t_pad& r = c.pad[i];
            // Field order is type, channel, data 1 to 3, red, green, blue, LED, with the message
            // at field 9. Record 43 of preset 2 thus has type 1, colour 86, 60, 212 and LED 52.
            setFields(r, {i % 3, (i + p) % 16, i % 128, 1 + p, 100 + p, i * 2, p * 30, 255 - i, 50 + p});
            // Record 43 of preset 2 gets 0x92, 0x2B, which the opening test expects to read as "92
            // 2B ".
            setMessage(r.sys, {0x90 + p, i});
        }
    }
    // The array is copied out raw, so the image is the in-memory layout of t_preset, padding
    // included; the dialog's mirror m_presets is compared with the device against this same layout
    // by memcmp.
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(presets);
    return Bytes(bytes, bytes + sizeof(presets));
}

// Builds the 17-byte message record a write carries: a length byte, the data, then zeros up to 16
// data bytes. For example, message({}) is length 0 and sixteen zeros, and message({0xF7}) is 0x01,
// 0xF7 and fifteen zeros.
QByteArray message(std::initializer_list<int> data)
{
    QByteArray b(17, 0);
    b[0] = char(data.size());
    int i = 1;
    for (int v : data)
        b[i++] = char(v);
    return b;
}

// Absolute address in area 5 of one knob field: preset times the preset size, plus the knob
// record's offset, plus the field index. knobAt(2, 1) is the speed of knob 3 in the current
// preset.
quint32 knobAt(int knob, int field, int preset = kCurrent)
{
    return quint32(preset * kPreset + pavpad::knobOffset(knob) + field);
}

// Same scheme for pad records 0 to 127; padAt(43, 9) is the message of the record shown for pad
// selector 1 on opening.
quint32 padAt(int record, int field, int preset = kCurrent)
{
    return quint32(preset * kPreset + pavpad::padOffset(record) + field);
}

// Same scheme for the five button records; field 5 is the message and field 22 the LED mode.
quint32 buttonAt(int button, int field, int preset = kCurrent)
{
    return quint32(preset * kPreset + pavpad::buttonOffset(button) + field);
}

using Action = std::function<void(PavPad&)>;

// Fails when the box already shows the index, since setting it again signals no change and the row
// would wait for a write that cannot come. QVERIFY returns only from this helper, but the failure
// is still recorded for the running test.
void setIndex(QComboBox* box, int index)
{
    QVERIFY(box->currentIndex() != index);
    box->setCurrentIndex(index);
}

// Same guard for spin boxes: the value must differ, so the edit is signalled and written.
void setValue(QSpinBox* box, int value)
{
    QVERIFY(box->value() != value);
    box->setValue(value);
}

} // namespace

// Registers the row types so that QTest::addColumn and QFETCH can carry them through QVariant.
Q_DECLARE_METATYPE(Action)
Q_DECLARE_METATYPE(Write)

class TestPavPad : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    // Checks the opening read sequence, every editor's shown value against the image, and that
    // opening writes nothing.
    void openingReadsAndFillsEveryEditor();
    void edits_data();
    // Each row performs one edit and lists the exact writes it must cause, no more.
    void edits();
    void selectorsPickRecords();
    void octavePage_data();
    void octavePage();
    void padBank();
    void knobBank();
    void knobLabels_data();
    void knobLabels();
    void padLabels_data();
    void padLabels();
    void buttonLabels_data();
    void buttonLabels();
    void buttonWithoutMode_data();
    void buttonWithoutMode();
    void customMessageText();
    void deviceChanges_data();
    void deviceChanges();
    void colourGoesToThePadItWasPickedFor();
    void save();
    void exportAndImport_data();
    void exportAndImport();
    void importRefusesOtherSizes_data();
    void importRefusesOtherSizes();
    void refusedChunkFailsTheImport_data();
    void refusedChunkFailsTheImport();
    void factoryReset();
    void factoryResetWithAFailedWrite_data();
    void factoryResetWithAFailedWrite();
    void calibrationWindow();
    void hostile_data();
    // Out-of-range page, transpose, preset and bank bytes from the device, through opening, poll
    // and reload.
    void hostile();
    void noPollInsideAReload();
    void noPollInsideFactoryReset();
    void reconnectKeepsKnobAndButton();
    void failedFirstReadDisablesEditors();
    void modelPicture_data();
    void modelPicture();
    void formOnABareDialog();
    void monitorAndClear();

private:
    std::unique_ptr<PavPad> open(const QString& model = "TRP16");
    DeviceEmulator& device() { return m_scope->device(); }
    // Writes decoded from the emulator's request log from index first on. Tests take the count
    // right before an action so that the opening reads are not counted.
    QList<Write> writesSince(std::size_t first) { return writesOf(device().requestsSince(first)); }
    // A poll reads the 12-byte global block, which no other step of the dialog reads alone.
    DevicePoll polls() { return DevicePoll(device(), [](const auto& r) { return r.type == 4 && r.length == 12; }); }

    // One emulated TRP16 per test, created afresh in init.
    std::unique_ptr<InProcessDevice::Scope> m_scope;
    // The USB connection the dialog talks through, connected to that emulated device.
    std::unique_ptr<CUSBConnect> m_link;
    // Records every alert, question, file dialog and colour picker the dialog raises, and answers
    // them from picks, fileAnswers and answer.
    std::unique_ptr<BoxLog> m_boxes;
};

void TestPavPad::initTestCase()
{
    // factoryReset later reads the factory image from bin/PVB.bin under the application directory
    // and expects it to cover all presets.
    QVERIFY2(placeShippedImage(CORVANE_SHIPPED_PVB), CORVANE_SHIPPED_PVB);
}

void TestPavPad::init()
{
    // Every test starts from the same device contents: the global block in area 4 and the eight
    // presets in area 5.
    m_scope.reset(new InProcessDevice::Scope("TRP16_1"));
    device().setMemory(4, 0, globalImage());
    device().setMemory(5, 0, presetsImage());
    m_link.reset(new CUSBConnect());
    QVERIFY(InProcessDevice::connect(*m_link));
    // The connect handshake is dropped from the log, so a test counts only the dialog's own
    // traffic.
    device().clearRequests();
    m_boxes.reset(new BoxLog());
    // Empty export and import folders, so no folder remembered from an earlier test carries into
    // this one.
    KOVA::writeConfig("/Config/EXPORT_DIR", QString());
    KOVA::writeConfig("/Config/IMPORT_DIR", QString());
}

void TestPavPad::cleanup()
{
    // Torn down in reverse order of creation, the connection before the device scope it is
    // connected to.
    m_boxes.reset();
    m_link.reset();
    m_scope.reset();
}

std::unique_ptr<PavPad> TestPavPad::open(const QString& model)
{
    std::unique_ptr<PavPad> dlg(new PavPad(m_link.get(), model));
    // Shown so that isVisible reflects the dialog's own show and hide choices; a hidden top-level
    // window would report every child as invisible.
    dlg->show();
    return dlg;
}

void TestPavPad::openingReadsAndFillsEveryEditor()
{
    auto dlg = open();
    // The opening reads are already done when open() returns.
    const auto requests = device().requests();

    // Area 4 (12 bytes), then area 5 (28,312 bytes in reads of at most 1,009), nothing else.
    QVERIFY(requests.size() >= 2);
    // 0x23 is the read command; every opening request is one.
    QCOMPARE(int(requests[0].command), 0x23);
    QCOMPARE(int(requests[0].type), 4);
    QCOMPARE(requests[0].address, 0u);
    QCOMPARE(requests[0].length, 12u);
    quint32 next = 0;
    for (std::size_t i = 1; i < requests.size(); ++i) {
        QCOMPARE(int(requests[i].command), 0x23);
        QCOMPARE(int(requests[i].type), 5);
        // Preset reads are contiguous from address 0, with no gap or overlap, and their lengths
        // add up to the whole area.
        QCOMPARE(requests[i].address, next);
        next += requests[i].length;
    }
    QCOMPARE(next, quint32(kPresets));
    QCOMPARE(dlg->windowTitle(), QString("TRP16"));
    // The dialog's own size, one pixel narrower than the form's 1237 in formOnABareDialog.
    QCOMPARE(dlg->size(), QSize(1236, 722));
    QVERIFY(dlg->ui.g_pad->isEnabled());

    const Ui_PavPad& ui = dlg->ui;
    QCOMPARE(ui.m_sbTempo->value(), 140);
    QCOMPARE(ui.m_sbSwing->value(), 60);
    QCOMPARE(ui.m_cbTime->currentText(), QString("1/16T"));
    QVERIFY(ui.m_scSync->isToggled());
    QVERIFY(!ui.m_scLatch->isToggled());
    // Page index 3 shows as "4".
    QCOMPARE(ui.m_cbOct->currentText(), QString("4"));
    QCOMPARE(ui.m_sbKeybedTranspose->value(), -5);
    // Enabled because page index 3 lies between 1 and 5; on the first and last pages the transpose
    // editor is off.
    QVERIFY(ui.m_sbKeybedTranspose->isEnabled());
    QCOMPARE(ui.m_cbPadcurve->currentText(), QString("3"));
    QVERIFY(ui.m_sbPadaft->isToggled());
    QCOMPARE(ui.cb_preset->currentText(), QString("Presets 3"));

    const Bytes image = presetsImage();
    const std::uint8_t* k = image.data() + knobAt(0, 0);
    QCOMPARE(ui.g_knob->title(), QString("Knob1"));
    // Knob 1 has an even index, so its type byte is 3.
    QCOMPARE(ui.cb_knob1->currentText(), QString("CW"));
    QCOMPARE(ui.cb_knob2->currentIndex(), int(k[1]));
    QCOMPARE(ui.cb_knob3->currentIndex(), int(k[2]));
    QCOMPARE(ui.sp_knob4->value(), int(k[3]));
    // The CC number is named from the s_arrCcStr table.
    QCOMPARE(ui.lbl_knobCC->text(), s_arrCcStr[k[3]]);
    QCOMPARE(ui.sp_knob5->value(), int(k[4]));
    QCOMPARE(ui.sp_knob6->value(), int(k[5]));
    QCOMPARE(ui.lbl_knob5->text(), QString("Left"));

    QCOMPARE(dlg->m_curRecord, kShownRecord);
    const std::uint8_t* p = image.data() + padAt(kShownRecord, 0);
    QCOMPARE(ui.g_pad->title(), QString("PAD1"));
    QCOMPARE(ui.cb_pad1->currentIndex(), int(p[0]));
    QCOMPARE(ui.cb_pad2->currentIndex(), int(p[1]));
    QCOMPARE(ui.sp_pad3->value(), int(p[2]));
    QCOMPARE(ui.sp_pad4->value(), int(p[3]));
    QCOMPARE(ui.sp_pad5->value(), int(p[4]));
    // The LED editor reads field 8; fields 5 to 7 are the colour, shown as the colour button's
    // background.
    QCOMPARE(ui.sp_pad7->value(), int(p[8]));
    QCOMPARE(ui.btn_pad6->styleSheet(), QString("background-color:rgb(%1,%2,%3);").arg(p[5]).arg(p[6]).arg(p[7]));
    // Message bytes show as upper-case hex pairs, each followed by a space.
    QCOMPARE(ui.txt_padSys->toPlainText(), QString("92 2B "));

    const std::uint8_t* b = image.data() + buttonAt(0, 0);
    QCOMPARE(ui.g_button->title(), QString("[ < ]"));
    QCOMPARE(ui.cb_track1->currentIndex(), int(b[0]));
    QCOMPARE(ui.cb_track2->currentIndex(), int(b[1]));
    QCOMPARE(ui.sp_track3->value(), int(b[2]));
    QCOMPARE(ui.sp_track4->value(), int(b[3]));
    QCOMPARE(ui.sp_track5->value(), int(b[4]));
    QCOMPARE(ui.cb_TrackLedMode->value(), int(b[22]));
    QCOMPARE(ui.txt_trackSys->toPlainText(), QString("F0 12 F7 "));

    // The selectors over the picture, the first of each group selected.
    QCOMPARE(dlg->m_knobButtons.size(), 16);
    QCOMPARE(dlg->m_padButtons.size(), 16);
    QCOMPARE(dlg->m_btnButtons.size(), 5);
    // The selected selector is the disabled one, so the first of each group is disabled and the
    // others enabled.
    QVERIFY(!dlg->m_knobButtons[0]->isEnabled() && dlg->m_knobButtons[1]->isEnabled());
    QVERIFY(!dlg->m_padButtons[0]->isEnabled() && dlg->m_padButtons[15]->isEnabled());
    QVERIFY(!dlg->m_btnButtons[0]->isEnabled() && dlg->m_btnButtons[4]->isEnabled());
    // Only the first eight knobs are shown until the knob bank is switched.
    QVERIFY(dlg->m_knobButtons[7]->isVisible() && !dlg->m_knobButtons[8]->isVisible());
    // Pad 1 sits at the bottom left and pad 16 at the top right.
    QCOMPARE(dlg->m_padButtons[0]->geometry(), QRect(1, 334, 96, 96));
    QCOMPARE(dlg->m_padButtons[15]->geometry(), QRect(334, 1, 96, 96));
    QCOMPARE(dlg->m_knobButtons[9]->geometry(), QRect(101, 331, 58, 58));
    QCOMPARE(dlg->m_btnButtons[4]->geometry(), QRect(1, 177, 40, 32));
    QVERIFY(!ui.btn_pad_shift->isVisible());

    // Opening writes nothing, and neither does the next poll.
    QVERIFY(polls().waitFor(dlg.get()));
    QVERIFY(writesOf(device().requests()).isEmpty());
    QVERIFY(m_boxes->messages().isEmpty());
}

void TestPavPad::edits_data()
{
    QTest::addColumn<Action>("action");
    QTest::addColumn<QList<Write>>("writes");

    // Each row clicks a selector other than the first (knob 3, pad 6 or button 4), so a write that
    // went to the first record would show up as a wrong address.
    const auto knob3 = [](PavPad& d) { QTest::mouseClick(d.m_knobButtons[2], Qt::LeftButton); };
    const auto pad6 = [](PavPad& d) { QTest::mouseClick(d.m_padButtons[5], Qt::LeftButton); };
    const auto button4 = [](PavPad& d) { QTest::mouseClick(d.m_btnButtons[3], Qt::LeftButton); };
    // Pad selector 6 on page 4 with transpose -5: record 43 + 5 = 48.
    const int r = kShownRecord + 5;

    QTest::newRow("knob type") << Action([=](PavPad& d) { knob3(d); setIndex(d.ui.cb_knob1, 2); })
                               << QList<Write>{{5, knobAt(2, 0), bytes({2})}};
    QTest::newRow("knob speed") << Action([=](PavPad& d) { knob3(d); setIndex(d.ui.cb_knob2, 0); })
                                << QList<Write>{{5, knobAt(2, 1), bytes({0})}};
    QTest::newRow("knob channel") << Action([=](PavPad& d) { knob3(d); setIndex(d.ui.cb_knob3, 15); })
                                  << QList<Write>{{5, knobAt(2, 2), bytes({15})}};
    QTest::newRow("knob cc") << Action([=](PavPad& d) { knob3(d); setValue(d.ui.sp_knob4, 127); })
                             << QList<Write>{{5, knobAt(2, 3), bytes({127})}};
    QTest::newRow("knob min") << Action([=](PavPad& d) { knob3(d); setValue(d.ui.sp_knob5, 9); })
                              << QList<Write>{{5, knobAt(2, 4), bytes({9})}};
    QTest::newRow("knob max") << Action([=](PavPad& d) { knob3(d); setValue(d.ui.sp_knob6, 0); })
                              << QList<Write>{{5, knobAt(2, 5), bytes({0})}};

    QTest::newRow("pad type") << Action([=](PavPad& d) { pad6(d); setIndex(d.ui.cb_pad1, 3); })
                              << QList<Write>{{5, padAt(r, 0), bytes({3})}};
    QTest::newRow("pad channel") << Action([=](PavPad& d) { pad6(d); setIndex(d.ui.cb_pad2, 0); })
                                 << QList<Write>{{5, padAt(r, 1), bytes({0})}};
    QTest::newRow("pad data 1") << Action([=](PavPad& d) { pad6(d); setValue(d.ui.sp_pad3, 64); })
                                << QList<Write>{{5, padAt(r, 2), bytes({64})}};
    QTest::newRow("pad data 2") << Action([=](PavPad& d) { pad6(d); setValue(d.ui.sp_pad4, 127); })
                                << QList<Write>{{5, padAt(r, 3), bytes({127})}};
    QTest::newRow("pad data 3") << Action([=](PavPad& d) { pad6(d); setValue(d.ui.sp_pad5, 0); })
                                << QList<Write>{{5, padAt(r, 4), bytes({0})}};
    QTest::newRow("pad led") << Action([=](PavPad& d) { pad6(d); setValue(d.ui.sp_pad7, 255); })
                             << QList<Write>{{5, padAt(r, 8), bytes({255})}};
    // The picker yields the two colours set in edits(). Each is written in turn to the three
    // colour bytes, and the last is what the device keeps.
    QTest::newRow("pad colour") << Action([=](PavPad& d) { pad6(d); QTest::mouseClick(d.ui.btn_pad6, Qt::LeftButton); })
                                << QList<Write>{{5, padAt(r, 5), bytes({10, 20, 30})},
                                                {5, padAt(r, 5), bytes({250, 0, 128})}};
    QTest::newRow("pad message")
        << Action([=](PavPad& d) { pad6(d); d.ui.txt_padSys->setPlainText("f0 7e 7f 06 01 f7"); })
        << QList<Write>{{5, padAt(r, 9), message({0xF0, 0x7E, 0x7F, 0x06, 0x01, 0xF7})}};
    // Forty digits make twenty bytes, of which only the first sixteen fit the message record.
    QTest::newRow("pad message of 40 digits")
        << Action([=](PavPad& d) { pad6(d); d.ui.txt_padSys->setPlainText(QString(40, '1')); })
        << QList<Write>{{5, padAt(r, 9), message({0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11,
                                                  0x11, 0x11, 0x11, 0x11, 0x11, 0x11})}};

    // Mode 5 is Note in the button mode list.
    QTest::newRow("button mode") << Action([=](PavPad& d) { button4(d); setIndex(d.ui.cb_track1, 5); })
                                 << QList<Write>{{5, buttonAt(3, 0), bytes({5})}};
    QTest::newRow("button channel") << Action([=](PavPad& d) { button4(d); setIndex(d.ui.cb_track2, 1); })
                                    << QList<Write>{{5, buttonAt(3, 1), bytes({1})}};
    QTest::newRow("button data 1") << Action([=](PavPad& d) { button4(d); setValue(d.ui.sp_track3, 1); })
                                   << QList<Write>{{5, buttonAt(3, 2), bytes({1})}};
    QTest::newRow("button data 2") << Action([=](PavPad& d) { button4(d); setValue(d.ui.sp_track4, 2); })
                                   << QList<Write>{{5, buttonAt(3, 3), bytes({2})}};
    QTest::newRow("button data 3") << Action([=](PavPad& d) { button4(d); setValue(d.ui.sp_track5, 3); })
                                   << QList<Write>{{5, buttonAt(3, 4), bytes({3})}};
    QTest::newRow("button led") << Action([=](PavPad& d) { button4(d); setValue(d.ui.cb_TrackLedMode, 7); })
                                << QList<Write>{{5, buttonAt(3, 22), bytes({7})}};
    // Mode 4 (Custom) comes first, as only Custom shows the message box; its mode write precedes
    // the message write at field 5.
    QTest::newRow("button message") << Action([=](PavPad& d) {
        button4(d);
        setIndex(d.ui.cb_track1, 4);
        d.ui.txt_trackSys->setPlainText("F0 41 F7");
    }) << QList<Write>{{5, buttonAt(3, 0), bytes({4})}, {5, buttonAt(3, 5), message({0xF0, 0x41, 0xF7})}};

    // 300 is 0x012C, written low byte first.
    QTest::newRow("tempo") << Action([](PavPad& d) { setValue(d.ui.m_sbTempo, 300); })
                           << QList<Write>{{4, 0, bytes({0x2C, 0x01})}};
    QTest::newRow("swing") << Action([](PavPad& d) { setValue(d.ui.m_sbSwing, 75); })
                           << QList<Write>{{4, 2, bytes({75})}};
    QTest::newRow("time") << Action([](PavPad& d) { setIndex(d.ui.m_cbTime, 7); }) << QList<Write>{{4, 3, bytes({7})}};
    // Sync opens on, so one click writes 0; latch opens off, so its click writes 1.
    QTest::newRow("sync") << Action([](PavPad& d) { QTest::mouseClick(d.ui.m_scSync, Qt::LeftButton); })
                          << QList<Write>{{4, 4, bytes({0})}};
    QTest::newRow("latch") << Action([](PavPad& d) { QTest::mouseClick(d.ui.m_scLatch, Qt::LeftButton); })
                           << QList<Write>{{4, 5, bytes({1})}};
    QTest::newRow("octave page") << Action([](PavPad& d) { setIndex(d.ui.m_cbOct, 1); })
                                 << QList<Write>{{4, 6, bytes({1})}};
    // -16 goes out as its two's complement 0xF0.
    QTest::newRow("transpose") << Action([](PavPad& d) { setValue(d.ui.m_sbKeybedTranspose, -16); })
                               << QList<Write>{{4, 7, bytes({0xF0})}};
    QTest::newRow("pad curve") << Action([](PavPad& d) { setIndex(d.ui.m_cbPadcurve, 0); })
                               << QList<Write>{{4, 8, bytes({0})}};
    // Aftertouch opens on, so the click writes 0.
    QTest::newRow("pad aftertouch") << Action([](PavPad& d) { QTest::mouseClick(d.ui.m_sbPadaft, Qt::LeftButton); })
                                    << QList<Write>{{4, 9, bytes({0})}};
    QTest::newRow("preset") << Action([](PavPad& d) { setIndex(d.ui.cb_preset, 7); })
                            << QList<Write>{{4, 10, bytes({7})}};
    // The bank opens off; the click writes 1 at byte 11.
    QTest::newRow("pad bank") << Action([](PavPad& d) { QTest::mouseClick(d.ui.btn_pad_bank, Qt::LeftButton); })
                              << QList<Write>{{4, 11, bytes({1})}};
}

void TestPavPad::edits()
{
    QFETCH(Action, action);
    QFETCH(QList<Write>, writes);
    // Set before opening; only the pad colour row raises the picker.
    m_boxes->picks = {QColor(10, 20, 30), QColor(250, 0, 128)};
    auto dlg = open();
    // Taken after open() so the opening reads are left out.
    const std::size_t first = device().requestCount();
    action(*dlg);
    QCOMPARE(writesSince(first), writes);
    QVERIFY(m_boxes->messages().isEmpty());
    // The device holds what was written last, and the mirror agrees with it.
    const Write& last = writes.last();
    QCOMPARE(toBytes(device().memory(last.area), last.address, std::size_t(last.bytes.size())), last.bytes);
    // Both whole mirrors must match, so an edit that reached the device but not the mirror, or the
    // mirror but not the device, fails here.
    QVERIFY(std::memcmp(&dlg->m_global, device().memory(4).data(), 12) == 0);
    QVERIFY(std::memcmp(dlg->m_presets, device().memory(5).data(), kPresets) == 0);
}

void TestPavPad::selectorsPickRecords()
{
    auto dlg = open();
    const Bytes image = presetsImage();
    // Pad selector 15 on page 4 with transpose -5 is record 43 + 14 = 57.
    QTest::mouseClick(dlg->m_padButtons[14], Qt::LeftButton);
    QCOMPARE(dlg->ui.g_pad->title(), QString("PAD15"));
    QCOMPARE(dlg->m_curRecord, kShownRecord + 14);
    QCOMPARE(dlg->ui.sp_pad3->value(), int(image[padAt(kShownRecord + 14, 2)]));
    QVERIFY(!dlg->m_padButtons[14]->isEnabled() && dlg->m_padButtons[0]->isEnabled());

    QTest::mouseClick(dlg->m_knobButtons[7], Qt::LeftButton);
    QCOMPARE(dlg->ui.g_knob->title(), QString("Knob8"));
    QCOMPARE(dlg->ui.sp_knob4->value(), int(image[knobAt(7, 3)]));

    QTest::mouseClick(dlg->m_btnButtons[4], Qt::LeftButton);
    QCOMPARE(dlg->ui.g_button->title(), QString("[ O ]"));
    QCOMPARE(dlg->ui.cb_TrackLedMode->value(), int(image[buttonAt(4, 22)]));

    // Another preset: every editor shows its records.
    dlg->ui.cb_preset->setCurrentIndex(6);
    // The selectors keep pad 15, knob 8 and button 5; only the preset part of each address
    // changes.
    QCOMPARE(dlg->ui.sp_pad4->value(), int(image[padAt(kShownRecord + 14, 3, 6)]));
    QCOMPARE(dlg->ui.cb_knob2->currentIndex(), int(image[knobAt(7, 1, 6)]));
    QCOMPARE(dlg->ui.cb_track2->currentIndex(), int(image[buttonAt(4, 1, 6)]));
}

void TestPavPad::octavePage_data()
{
    QTest::addColumn<int>("transpose");
    QTest::addColumn<int>("page");
    QTest::addColumn<QList<Write>>("writes");
    QTest::addColumn<bool>("transposeEnabled");

    QTest::newRow("page 4 -7 to page 1") << -7 << 0 << QList<Write>{{4, 6, bytes({0})}, {4, 7, bytes({0})}} << false;
    QTest::newRow("page 4 +5 to page 7") << 5 << 6 << QList<Write>{{4, 6, bytes({6})}, {4, 7, bytes({0})}} << false;
    QTest::newRow("page 4 +5 to page 1 keeps it") << 5 << 0 << QList<Write>{{4, 6, bytes({0})}} << false;
    QTest::newRow("page 4 -5 to page 7 keeps it") << -5 << 6 << QList<Write>{{4, 6, bytes({6})}} << false;
    QTest::newRow("page 4 -7 to page 2") << -7 << 1 << QList<Write>{{4, 6, bytes({1})}} << true;
}

void TestPavPad::octavePage()
{
    QFETCH(int, transpose);
    QFETCH(int, page);
    QFETCH(QList<Write>, writes);
    QFETCH(bool, transposeEnabled);
    // Only the transpose byte differs from the test image; the page index stays 3.
    device().setMemory(4, 7, {std::uint8_t(transpose)});
    auto dlg = open();
    // Pad selector 3, so the record is 2 + 16 * page + transpose.
    QTest::mouseClick(dlg->m_padButtons[2], Qt::LeftButton);
    const std::size_t first = device().requestCount();
    // The page goes to byte 6. The transpose is also reset to 0 at byte 7 only when it is negative
    // on page 1 or positive on page 7, as the rows show.
    dlg->ui.m_cbOct->setCurrentIndex(page);
    QCOMPARE(writesSince(first), writes);

    // Two writes mean the transpose was reset; otherwise it is kept, even on a page where its
    // editor is disabled.
    const int kept = writes.size() == 2 ? 0 : transpose;
    QCOMPARE(dlg->ui.m_sbKeybedTranspose->value(), kept);
    QCOMPARE(dlg->ui.m_sbKeybedTranspose->isEnabled(), transposeEnabled);
    // Example: page index 1 with -7 gives 2 + 16 - 7 = 11; page index 6 after a reset gives 98.
    QCOMPARE(dlg->m_curRecord, 2 + 16 * page + kept);
    // Data 1 of a test record equals its number mod 128.
    QCOMPARE(dlg->ui.sp_pad3->value(), (2 + 16 * page + kept) % 128);

    // The device now plays what the editor shows: the next poll changes nothing.
    const std::size_t beforePoll = device().requestCount();
    QVERIFY(polls().waitFor(dlg.get()));
    QVERIFY(writesSince(beforePoll).isEmpty());
    QCOMPARE(dlg->m_curRecord, 2 + 16 * page + kept);
}

void TestPavPad::padBank()
{
    auto dlg = open();
    QTest::mouseClick(dlg->m_padButtons[3], Qt::LeftButton);
    const std::size_t first = device().requestCount();
    QTest::mouseClick(dlg->ui.btn_pad_bank, Qt::LeftButton);
    // Bank records are 112 to 127, so selector 4 shows 115.
    QCOMPARE(dlg->m_curRecord, 112 + 3);
    QCOMPARE(dlg->ui.sp_pad3->value(), 115);
    QCOMPARE(dlg->ui.g_pad->title(), QString("PAD4"));
    // A red background marks the bank; with it off the pad area turns green again, as the end of
    // the test checks.
    QCOMPARE(dlg->ui.w_pad->styleSheet(), QString("QPushButton{background-color:rgba(140, 53, 53, 100);} "));
    QCOMPARE(dlg->ui.btn_pad_bank->styleSheet(), QString("QPushButton{background-color:rgba(140, 53, 53, 100);}"));

    // An edit on the bank page reaches records 112..127.
    dlg->ui.sp_pad4->setValue(77);
    // The second click turns the bank off, writing 0 at byte 11, and the editor returns to the
    // page's record 43 + 3.
    QTest::mouseClick(dlg->ui.btn_pad_bank, Qt::LeftButton);
    QCOMPARE(writesSince(first), (QList<Write>{{4, 11, bytes({1})}, {5, padAt(115, 3), bytes({77})},
                                               {4, 11, bytes({0})}}));
    QCOMPARE(dlg->m_curRecord, kShownRecord + 3);
    QCOMPARE(dlg->ui.w_pad->styleSheet(), QString("QPushButton{background-color:rgba(53, 103, 53, 100);} "));
}

void TestPavPad::knobBank()
{
    auto dlg = open();
    QTest::mouseClick(dlg->m_knobButtons[3], Qt::LeftButton);
    const std::size_t first = device().requestCount();
    // The knob bank lives in the editor only: the click writes nothing and swaps knobs 1 to 8 for
    // 9 to 16.
    QTest::mouseClick(dlg->ui.btn_knob_bank, Qt::LeftButton);
    QVERIFY(writesSince(first).isEmpty());
    for (int k = 0; k < 16; ++k)
        QCOMPARE(dlg->m_knobButtons[k]->isVisible(), k >= 8);
    // The editor keeps the knob it showed.
    QCOMPARE(dlg->ui.g_knob->title(), QString("Knob4"));
    QCOMPARE(dlg->ui.w_knob->styleSheet(), QString("QPushButton{background-color:rgba(140, 53, 53, 100);}"));

    // Selector 9 is knob record 8, titled as the first knob of bank 2.
    QTest::mouseClick(dlg->m_knobButtons[8], Qt::LeftButton);
    QCOMPARE(dlg->ui.g_knob->title(), QString("Knob1 - [2]"));
    dlg->ui.sp_knob5->setValue(99);
    // The min field of knob record 8 in the current preset; nothing else has been written since
    // the bank click.
    QCOMPARE(writesSince(first), (QList<Write>{{5, knobAt(8, 4), bytes({99})}}));

    QTest::mouseClick(dlg->ui.btn_knob_bank, Qt::LeftButton);
    QVERIFY(dlg->m_knobButtons[0]->isVisible() && !dlg->m_knobButtons[8]->isVisible());
    QCOMPARE(dlg->ui.btn_knob_bank->styleSheet(), QString("QPushButton{background-color:rgba(53, 103, 53, 100);} "));
}

void TestPavPad::knobLabels_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("ccEnabled");
    QTest::addColumn<bool>("nameShown");
    QTest::addColumn<QString>("min");
    QTest::addColumn<QString>("max");
    QTest::newRow("CC") << 0 << true << true << "Min" << "Max";
    QTest::newRow("Aftertouch") << 1 << false << false << "Min" << "Max";
    QTest::newRow("Note") << 2 << false << false << "Min" << "Max";
    QTest::newRow("CW") << 3 << true << true << "Left" << "Right";
}

void TestPavPad::knobLabels()
{
    QFETCH(int, type);
    QFETCH(bool, ccEnabled);
    QFETCH(bool, nameShown);
    QFETCH(QString, min);
    QFETCH(QString, max);
    auto dlg = open();
    const Ui_PavPad& ui = dlg->ui;
    // From CW (knob 1) through the type: the captions follow both ways.
    ui.cb_knob1->setCurrentIndex(type);
    // The CC box stays visible for every type but is editable only for CC and CW, and its name
    // label shows only with those.
    QCOMPARE(ui.sp_knob4->isEnabled(), ccEnabled);
    QVERIFY(ui.sp_knob4->isVisible());
    QCOMPARE(ui.lbl_knobCC->isVisible(), nameShown);
    QCOMPARE(ui.lbl_knob5->text(), min);
    QCOMPARE(ui.lbl_knob6->text(), max);
    if (nameShown) {
        // The name label follows later edits of the CC number.
        ui.sp_knob4->setValue(7);
        QCOMPARE(ui.lbl_knobCC->text(), s_arrCcStr[7]);
    }
}

void TestPavPad::padLabels_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QStringList>("captions");   // lbl_pad3, lbl_pad4, lbl_pad5
    QTest::addColumn<QString>("name");           // lbl_padCC for data 1 = 60; empty: hidden
    QTest::addColumn<bool>("valuesEnabled");     // channel, data 2, data 3
    QTest::addColumn<bool>("message");
    QTest::newRow("Note") << 0 << QStringList{"Note", "MinVel", "MaxVel"} << s_arrOctaveStr[60] << true << false;
    QTest::newRow("CC Toggle") << 1 << QStringList{"CC", "Value1", "Value2"} << s_arrCcStr[60] << true << false;
    QTest::newRow("Momentary") << 2 << QStringList{"CC", "Up", "Down"} << s_arrCcStr[60] << true << false;
    QTest::newRow("Program") << 3 << QStringList{"LSB", "MSB", "Program"} << QString() << true << false;
    // MCP keeps the captions of data 2 and 3 (those of "Program" before it).
    QTest::newRow("MCP") << 4 << QStringList{"Note", "MSB", "Program"} << s_arrOctaveStr[60] << false << false;
    QTest::newRow("Custom") << 5 << QStringList{"", "Sysex", ""} << QString() << true << true;
    QTest::newRow("Comb MCP") << 6 << QStringList{"", "Sysex", ""} << QString() << true << true;
}

void TestPavPad::padLabels()
{
    QFETCH(int, type);
    QFETCH(QStringList, captions);
    QFETCH(QString, name);
    QFETCH(bool, valuesEnabled);
    QFETCH(bool, message);
    auto dlg = open();
    const Ui_PavPad& ui = dlg->ui;
    // Data 1 set to 60 so the expected name comes from the note or CC table at 60.
    ui.sp_pad3->setValue(60);
    ui.cb_pad1->setCurrentIndex(3);   // Program first, for the captions MCP keeps
    // Record 43 opens as type 1; the detour through 3 makes the captions each row sees start from
    // Program's.
    ui.cb_pad1->setCurrentIndex(type);
    QCOMPARE((QStringList{ui.lbl_pad3->text(), ui.lbl_pad4->text(), ui.lbl_pad5->text()}), captions);
    // Types with a message box are not checked for the name label.
    if (!name.isEmpty()) {
        QVERIFY(ui.lbl_padCC->isVisible());
        QCOMPARE(ui.lbl_padCC->text(), name);
    } else if (!message) {
        QVERIFY(!ui.lbl_padCC->isVisible());
    }
    QCOMPARE(ui.cb_pad2->isEnabled(), valuesEnabled);
    QCOMPARE(ui.sp_pad4->isEnabled(), valuesEnabled);
    QCOMPARE(ui.sp_pad5->isEnabled(), valuesEnabled);
    QCOMPARE(ui.txt_padSys->isVisible(), message);
}

void TestPavPad::buttonLabels_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("captions");   // lbl_track3, 4, 5
    QTest::addColumn<QString>("name");           // lbl_trackCC for data 1 = 60; empty: hidden
    QTest::addColumn<QList<bool>>("enabled");    // cb_track2, sp_track4, sp_track5
    QTest::newRow("CC Single") << 0 << QStringList{"CC", "Value1", "Value2"} << s_arrCcStr[60]
                               << QList<bool>{true, true, false};
    QTest::newRow("CC Toggle") << 1 << QStringList{"CC", "Value1", "Value2"} << s_arrCcStr[60]
                               << QList<bool>{true, true, true};
    QTest::newRow("CC Push") << 2 << QStringList{"CC", "Value1", "Value2"} << s_arrCcStr[60]
                             << QList<bool>{true, true, true};
    QTest::newRow("Program") << 3 << QStringList{"LSB", "MSB", "Program"} << QString()
                             << QList<bool>{true, true, true};
    QTest::newRow("Custom") << 4 << QStringList{"CC", "Value1", "Value2"} << QString()
                            << QList<bool>{false, false, false};
    QTest::newRow("Note") << 5 << QStringList{"Note", "Value1", "Value2"} << s_arrOctaveStr[60]
                          << QList<bool>{false, false, false};
}

void TestPavPad::buttonLabels()
{
    QFETCH(int, mode);
    QFETCH(QStringList, captions);
    QFETCH(QString, name);
    QFETCH(QList<bool>, enabled);
    auto dlg = open();
    const Ui_PavPad& ui = dlg->ui;
    // Button 1 of preset 2 opens in mode 2. Setting 1 first ensures a change is signalled before
    // each row's mode, whatever it was.
    ui.cb_track1->setCurrentIndex(1);
    ui.sp_track3->setValue(60);
    ui.cb_track1->setCurrentIndex(mode);
    // Mode 4, Custom, swaps data 1 and its caption for the message box and its label.
    const bool custom = mode == 4;
    QCOMPARE((QStringList{ui.lbl_track3->text(), ui.lbl_track4->text(), ui.lbl_track5->text()}), captions);
    QCOMPARE((QList<bool>{ui.cb_track2->isEnabled(), ui.sp_track4->isEnabled(), ui.sp_track5->isEnabled()}), enabled);
    QCOMPARE(ui.txt_trackSys->isVisible(), custom);
    QCOMPARE(ui.lbl_trackSys->isVisible(), custom);
    QCOMPARE(ui.lbl_track2->isVisible(), !custom);
    QCOMPARE(ui.sp_track3->isVisible(), !custom);
    if (!name.isEmpty())
        QCOMPARE(ui.lbl_trackCC->text(), name);
    else if (!custom)
        QVERIFY(!ui.lbl_trackCC->isVisible());
}

void TestPavPad::buttonWithoutMode_data()
{
    QTest::addColumn<int>("before");             // the mode shown before the list lost its item
    QTest::addColumn<QStringList>("captions");   // lbl_track3, 4, 5: as that mode left them
    QTest::newRow("after Program") << 3 << QStringList{"LSB", "MSB", "Program"};
    QTest::newRow("after Custom") << 4 << QStringList{"CC", "Value1", "Value2"};
    QTest::newRow("after Note") << 5 << QStringList{"Note", "Value1", "Value2"};
}

// A mode byte beyond the list leaves the mode list without a current item: every row is
// in use, the captions stay, and data 1 is named as a controller and follows its edits.
void TestPavPad::buttonWithoutMode()
{
    QFETCH(int, before);
    QFETCH(QStringList, captions);
    auto dlg = open();
    const Ui_PavPad& ui = dlg->ui;
    ui.cb_track1->setCurrentIndex(1);
    // The mode shown before the bad byte, so the test can check that the captions are left as that
    // mode set them.
    ui.cb_track1->setCurrentIndex(before);
    // Mode 200, channel 3 and data 1 of 33 for button 0 of the current preset, put straight into
    // the device.
    device().setMemory(5, buttonAt(0, 0), {200, 3, 33});
    const std::size_t first = device().requestCount();
    // A reconnect reads everything again, so the new bytes reach the editor without a poll.
    dlg->DisConnect();
    dlg->ReConnect();
    QCOMPARE(ui.cb_track1->currentIndex(), -1);
    QCOMPARE(ui.sp_track3->value(), 33);
    // Showing the bad mode writes nothing back.
    QVERIFY(writesSince(first).isEmpty());

    QCOMPARE((QStringList{ui.lbl_track3->text(), ui.lbl_track4->text(), ui.lbl_track5->text()}), captions);
    QVERIFY(ui.lbl_trackCC->isVisible());
    QCOMPARE(ui.lbl_trackCC->text(), s_arrCcStr[33]);
    QCOMPARE((QList<bool>{ui.cb_track2->isEnabled(), ui.sp_track4->isEnabled(), ui.sp_track5->isEnabled()}),
             (QList<bool>{true, true, true}));
    for (QWidget* w : QList<QWidget*>{ui.lbl_track2, ui.cb_track2, ui.lbl_track3, ui.sp_track3, ui.lbl_track4,
                                      ui.lbl_track5})
        QVERIFY2(w->isVisible(), qPrintable(w->objectName()));
    QVERIFY(!ui.txt_trackSys->isVisible());
    QVERIFY(!ui.lbl_trackSys->isVisible());

    // An edit of data 1 writes only its own byte; the out-of-range mode byte is not rewritten.
    ui.sp_track3->setValue(34);
    QCOMPARE(writesSince(first), (QList<Write>{{5, buttonAt(0, 2), bytes({34})}}));
    QCOMPARE(ui.lbl_trackCC->text(), s_arrCcStr[34]);
}

void TestPavPad::customMessageText()
{
    auto dlg = open();
    const std::size_t first = device().requestCount();
    // A lone digit after a complete message changes nothing, so nothing is written.
    dlg->ui.txt_padSys->setPlainText("92 2B 4");
    QVERIFY(writesSince(first).isEmpty());
    // The text stays as typed, not reformatted.
    QCOMPARE(dlg->ui.txt_padSys->toPlainText(), QString("92 2B 4"));
    // "F-07": the minus drops the pending F.
    dlg->ui.txt_padSys->setPlainText("F-07");
    // Clearing the button's message writes length 0 and sixteen zeros, once.
    dlg->ui.txt_trackSys->setPlainText("");
    // A lone space parses to the same empty message, so this second change writes nothing more.
    dlg->ui.txt_trackSys->setPlainText(" ");
    // "F-07" gives the single byte 0x07, a length of 1 and fifteen zeros; the cleared button
    // message goes out once.
    QCOMPARE(writesSince(first), (QList<Write>{{5, padAt(kShownRecord, 9), message({0x07})},
                                               {5, buttonAt(0, 5), message({})}}));
    // The mirror holds the parsed bytes, and MCTQP formats them back as upper-case pairs with
    // trailing spaces.
    QCOMPARE(PavPad::MCTQP(dlg->m_presets[kCurrent].pad[kShownRecord].sys), QString("07 "));

    // A length byte above 16 shows the 16 bytes of the record.
    PavPad::t_sys_pad sys{};
    sys.len = 0xFF;
    for (int i = 0; i < 16; ++i)
        sys.data[i] = std::uint8_t(i);
    QCOMPARE(PavPad::MCTQP(sys), QString("00 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F "));
    // Digits pair up across spaces: "1 2 3" gives 0x12, the lone 3 is dropped, and the bytes after
    // the message are cleared, so data[15], which was 15, becomes 0.
    PavPad::QTMCP("1 2 3", &sys);
    QCOMPARE(int(sys.len), 1);
    QCOMPARE(int(sys.data[0]), 0x12);
    QCOMPARE(int(sys.data[15]), 0);
}

void TestPavPad::deviceChanges_data()
{
    QTest::addColumn<int>("address");
    QTest::addColumn<Bytes>("value");
    QTest::addColumn<int>("record");      // pad record shown for pad selector 1
    QTest::addColumn<int>("preset");

    // Two bytes from address 6, page index then transpose: page 0 with transpose 5 puts selector 1
    // on record 5.
    QTest::newRow("page 1, transpose 5") << 6 << Bytes{0, 5} << 5 << kCurrent;
    // Page index 6 and transpose -16: 96 - 16 = 80.
    QTest::newRow("page 7, transpose -16") << 6 << Bytes{6, 0xF0} << 80 << kCurrent;
    // Page index 1 and no transpose: record 16.
    QTest::newRow("page 2, transpose 0") << 6 << Bytes{1, 0} << 16 << kCurrent;
    // A nonzero byte 11 selects bank record 112, whatever the page.
    QTest::newRow("pad bank on") << 11 << Bytes{1} << 112 << kCurrent;
    // Byte 10 = 7 changes the preset, while the record stays 43.
    QTest::newRow("preset 8") << 10 << Bytes{7} << kShownRecord << 7;
    // Tempo only: neither record nor preset moves.
    QTest::newRow("tempo 300") << 0 << Bytes{0x2C, 0x01} << kShownRecord << kCurrent;
}

void TestPavPad::deviceChanges()
{
    QFETCH(int, address);
    QFETCH(Bytes, value);
    QFETCH(int, record);
    QFETCH(int, preset);
    auto dlg = open();
    device().setMemory(4, quint32(address), value);
    // The whole block after the change, for comparing the mirror once the poll has run.
    const Bytes global = device().memory(4);
    QVERIFY(polls().waitFor(dlg.get()));

    // Shown as the device has it; the mirror is the device's block, byte for byte.
    QVERIFY(std::memcmp(&dlg->m_global, global.data(), 12) == 0);
    QCOMPARE(dlg->m_curRecord, record);
    QCOMPARE(dlg->ui.cb_preset->currentIndex(), preset);
    const Bytes image = presetsImage();
    QCOMPARE(dlg->ui.sp_pad7->value(), int(image[padAt(record, 8, preset)]));
    QCOMPARE(dlg->ui.sp_pad3->value(), int(image[padAt(record, 2, preset)]));
    QCOMPARE(dlg->ui.cb_knob2->currentIndex(), int(image[knobAt(0, 1, preset)]));
    QCOMPARE(dlg->ui.m_sbTempo->value(), global[0] | global[1] << 8);
    QCOMPARE(dlg->ui.m_cbOct->currentIndex(), int(global[6]));
    QCOMPARE(dlg->ui.m_sbKeybedTranspose->value(), int(std::int8_t(global[7])));
    // The transpose editor is enabled only for page indices 1 to 5.
    QCOMPARE(dlg->ui.m_sbKeybedTranspose->isEnabled(), global[6] > 0 && global[6] < 6);

    // A later poll finds nothing new: what the user is typing stays.
    dlg->ui.txt_padSys->setPlainText("F0 7");
    // Two polls with an incomplete pair typed; neither may rewrite the text box.
    QVERIFY(polls().waitFor(dlg.get(), 2));
    QCOMPARE(dlg->ui.txt_padSys->toPlainText(), QString("F0 7"));
    // "F0" may go out once as a complete one-byte message; no global write may follow from the
    // polls.
    QVERIFY(writesOf(device().requests()).size() <= 1);   // at most the typed message
    for (const Write& w : writesOf(device().requests()))
        QCOMPARE(w.area, 5);
    QVERIFY(m_boxes->messages().isEmpty());
}

void TestPavPad::colourGoesToThePadItWasPickedFor()
{
    auto dlg = open();
    QTest::mouseClick(dlg->m_padButtons[1], Qt::LeftButton);
    // Pad selector 2 on page 4 with transpose -5: record 44.
    const int record = kShownRecord + 1;
    const Bytes image = presetsImage();
    // While the picker is open the device turns to another page and preset.
    m_boxes->picks = {QColor(1, 2, 3), QColor(4, 5, 6)};
    m_boxes->whilePicking = [&] {
        // From byte 6: page index 1, transpose 0, pad curve 2, aftertouch 1, preset index 5.
        // Selector 2 then shows record 16 + 0 + 1 = 17 of preset 6.
        device().setMemory(4, 6, {1, 0, 2, 1, 5});
        QVERIFY(polls().waitFor(dlg.get()));
        QCOMPARE(dlg->m_curRecord, 17);
    };
    const std::size_t first = device().requestCount();
    QTest::mouseClick(dlg->ui.btn_pad6, Qt::LeftButton);
    // The picker opens on record 44's colour in preset 2.
    QCOMPARE(m_boxes->pickerStarts,
             QList<QColor>{QColor(image[padAt(record, 5)], image[padAt(record, 6)], image[padAt(record, 7)])});
    // Both picks go to record 44 of preset 2, the record and preset the picker was opened for, not
    // to the pad now on show.
    QCOMPARE(writesSince(first), (QList<Write>{{5, padAt(record, 5), bytes({1, 2, 3})},
                                               {5, padAt(record, 5), bytes({4, 5, 6})}}));
    // The pad on show keeps its own colour.
    QCOMPARE(dlg->ui.btn_pad6->styleSheet(), QString("background-color:rgb(%1,%2,%3);")
                                                 .arg(image[padAt(17, 5, 5)])
                                                 .arg(image[padAt(17, 6, 5)])
                                                 .arg(image[padAt(17, 7, 5)]));

    // Without a change meanwhile the button shows each colour as it is picked.
    m_boxes->whilePicking = nullptr;
    m_boxes->picks = {QColor(200, 100, 0)};
    // Now record 17 of preset index 5 is on show and receives the pick.
    QTest::mouseClick(dlg->ui.btn_pad6, Qt::LeftButton);
    QCOMPARE(dlg->ui.btn_pad6->styleSheet(), QString("background-color:rgb(200,100,0);"));
    QCOMPARE(device().memory(5)[padAt(17, 5, 5)], std::uint8_t(200));
}

void TestPavPad::save()
{
    auto dlg = open();
    QTest::mouseClick(dlg->ui.btn_savePreset, Qt::LeftButton);
    // One save of area 5 reaches the device.
    QCOMPARE(device().saveCount(5), 1);
    QCOMPARE(m_boxes->messages(), QStringList{"Alert/1/Hint/Save successfully!"});

    m_boxes->boxes.clear();
    // With command 0x22 refused, the same click reports failure.
    device().setFault(DeviceEmulator::Fault::NackCode, 0x22, 1);
    QTest::mouseClick(dlg->ui.btn_savePreset, Qt::LeftButton);
    QCOMPARE(m_boxes->messages(), QStringList{"Alert/2/Error!/Fail to save!"});
}

void TestPavPad::exportAndImport_data()
{
    QTest::addColumn<bool>("refusesChecksum");
    QTest::newRow("device answers every command") << false;
    // The import sends nothing but its chunks: a device that knows no checksum command
    // takes it as well.
    QTest::newRow("device refuses the checksum command") << true;
}

void TestPavPad::exportAndImport()
{
    QFETCH(bool, refusesChecksum);
    // Command 0x24 is refused for the whole test; neither export nor import may depend on it.
    if (refusesChecksum)
        device().setFault(DeviceEmulator::Fault::NackCode, 0x24);
    QTemporaryDir dir;
    // QTemporaryDir removes the file when it goes out of scope.
    const QString path = dir.filePath("preset.pvc");
    auto dlg = open();

    // Answer to the save dialog.
    m_boxes->fileAnswers << path;
    QTest::mouseClick(dlg->ui.m_btnExportConfig, Qt::LeftButton);
    QCOMPARE(m_boxes->fileDialogs.size(), 1);
    QVERIFY(m_boxes->fileDialogs[0].save);
    QCOMPARE(m_boxes->fileDialogs[0].filter, QString("PVC File(*.pvc)"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QByteArray preset = file.readAll();
    file.close();
    // An export holds one preset only, the current one, 3539 bytes.
    QCOMPARE(preset.size(), kPreset);
    QCOMPARE(preset, toBytes(presetsImage(), kCurrent * kPreset, kPreset));
    QCOMPARE(m_boxes->messages(), QStringList{"Alert/1/Hint/Export successfully!"});

    // Back in, changed: the whole preset is written to the current preset's place.
    preset[int(pavpad::padOffset(kShownRecord) + offsetof(pavpad::t_pad, data2))] = char(111);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(preset);
    file.close();
    m_boxes->boxes.clear();
    // Answer to the open dialog.
    m_boxes->fileAnswers << path;
    const std::size_t first = device().requestCount();
    QTest::mouseClick(dlg->ui.m_btnImportConfig, Qt::LeftButton);
    QCOMPARE(m_boxes->fileDialogs[1].filter, QString("PVC File(*.pvc)"));
    // 3539 bytes go as three chunks of 1,024 and one of 467, all inside preset 2's place.
    QCOMPARE(writesSince(first), (QList<Write>{{5, quint32(kCurrent * kPreset), preset.left(1024)},
                                               {5, quint32(kCurrent * kPreset + 1024), preset.mid(1024, 1024)},
                                               {5, quint32(kCurrent * kPreset + 2048), preset.mid(2048, 1024)},
                                               {5, quint32(kCurrent * kPreset + 3072), preset.mid(3072)}}));
    for (const auto& r : device().requestsSince(first))
        QVERIFY2(r.command != 0x24, "a checksum request during the import");
    QCOMPARE(m_boxes->messages(), QStringList{"Alert/1/Hint/Import successfully!"});
    QCOMPARE(dlg->ui.sp_pad4->value(), 111);
}

void TestPavPad::refusedChunkFailsTheImport_data()
{
    QTest::addColumn<bool>("doubled");
    QTest::newRow("every reply once") << false;
    // Each acknowledge comes twice, the copy a period later: a chunk can take the copy of
    // the one before, whatever the device answered it.
    QTest::newRow("every acknowledge twice") << true;
}

void TestPavPad::refusedChunkFailsTheImport()
{
    QFETCH(bool, doubled);
    QTemporaryDir dir;
    const QString path = dir.filePath("in.pvc");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // A file of the right size, filled with 0x5A.
    file.write(QByteArray(kPreset, char(0x5A)));
    file.close();
    auto dlg = open();
    // The opening read needs the full area, so the area is shortened only after it.
    QVERIFY(dlg->isLoaded());

    // The device's preset area ends 3,072 bytes into the current preset: it refuses the
    // fourth chunk of the import (code 1).
    const std::size_t end = std::size_t(kCurrent * kPreset + 3072);
    device().setAreaSize(5, end);
    if (doubled)
        device().setFault(DeviceEmulator::Fault::Doubled, 0x22);
    m_boxes->fileAnswers << path;
    const std::size_t first = device().requestCount();
    QTest::mouseClick(dlg->ui.m_btnImportConfig, Qt::LeftButton);
    QCOMPARE(m_boxes->messages(), (QStringList{"Alert/2/Hint/Failed to send data!", "Alert/2/Hint/Import failure!"}));
    // The refused fourth chunk is still sent, and nothing follows it.
    QCOMPARE(writesSince(first).size(), 4);
    const Bytes memory = device().memory(5);
    // The refused write does not grow the area.
    QCOMPARE(memory.size(), end);
    // The three accepted chunks are on the device.
    QCOMPARE(toBytes(memory, kCurrent * kPreset, 3072), QByteArray(3072, char(0x5A)));
}

void TestPavPad::importRefusesOtherSizes_data()
{
    QTest::addColumn<int>("size");
    // One byte short, one byte long, empty, and a whole set of presets: only exactly one preset is
    // taken.
    QTest::newRow("3538") << kPreset - 1;
    QTest::newRow("3540") << kPreset + 1;
    QTest::newRow("empty") << 0;
    QTest::newRow("all presets") << kPresets;
}

void TestPavPad::importRefusesOtherSizes()
{
    QFETCH(int, size);
    QTemporaryDir dir;
    const QString path = dir.filePath("wrong.pvc");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(size, char(0x33)));
    file.close();
    auto dlg = open();
    const std::size_t first = device().requestCount();
    m_boxes->fileAnswers << path;
    QTest::mouseClick(dlg->ui.m_btnImportConfig, Qt::LeftButton);
    // A wrong size is refused before any write.
    QVERIFY(writesSince(first).isEmpty());
    QCOMPARE(m_boxes->messages(), QStringList{"Alert/2/Hint/File format error!"});
    // The mirror keeps all presets as read.
    QCOMPARE(toBytes(Bytes(reinterpret_cast<const std::uint8_t*>(dlg->m_presets),
                           reinterpret_cast<const std::uint8_t*>(dlg->m_presets) + kPresets),
                     0, kPresets),
             toBytes(presetsImage(), 0, kPresets));
}

void TestPavPad::factoryReset()
{
    QFile image(KOVA::GetAppDir() + "bin/PVB.bin");
    QVERIFY(image.open(QIODevice::ReadOnly));
    const QByteArray factory = image.readAll();
    image.close();
    // The factory image covers all eight presets.
    QCOMPARE(factory.size(), kPresets);

    auto dlg = open();
    const std::size_t first = device().requestCount();
    QTest::mouseClick(dlg->ui.btn_resetFactory, Qt::LeftButton);
    const QList<Write> writes = writesSince(first);
    QByteArray presets;
    quint32 next = 0;
    // All writes but the last are the presets, contiguous from address 0.
    for (int i = 0; i < writes.size() - 1; ++i) {
        QCOMPARE(writes[i].area, 5);
        QCOMPARE(writes[i].address, next);
        next += quint32(writes[i].bytes.size());
        presets += writes[i].bytes;
    }
    QCOMPARE(presets, factory);
    // The last write is the default global block, to area 4 at address 0.
    QCOMPARE(writes.last(), (Write{4, 0, bytes({0x78, 0x00, 0x32, 0x04, 0x00, 0x00, 0x02, 0x00, 0x01, 0x01, 0x00, 0x00})}));
    QCOMPARE(m_boxes->messages(), (QStringList{"Select//Revert to factory Settings?",
                                          "Alert/1/Hint/Successful recovery. Click [Save All Config] to make it persistent"}));
    // The default global block goes to the device only: the mirror keeps the device's block
    // as last read, and the editors show the restored records of that preset and page.
    const auto* global = reinterpret_cast<const std::uint8_t*>(&dlg->m_global);
    // The mirror holds the test image's block until a poll.
    QCOMPARE(toBytes(Bytes(global, global + sizeof dlg->m_global)), toBytes(globalImage()));
    QCOMPARE(dlg->ui.cb_preset->currentIndex(), kCurrent);
    QCOMPARE(dlg->m_curRecord, kShownRecord);
    // The factory data 1 of record 43 in preset 2.
    QCOMPARE(dlg->ui.sp_pad3->value(),
             int(reinterpret_cast<const pavpad::t_preset*>(factory.constData())[kCurrent].pad[kShownRecord].data1));
    // The poll takes the device's new global block over.
    QVERIFY(polls().waitFor(dlg.get()));
    // The editors show the factory preset 1 on page 3.
    QCOMPARE(dlg->ui.cb_preset->currentIndex(), 0);
    // 32 = 16 * 2 for pad selector 1 once the poll has taken the new block.
    QCOMPARE(dlg->m_curRecord, 32);
    QCOMPARE(dlg->ui.sp_pad3->value(), int(reinterpret_cast<const pavpad::t_preset*>(factory.constData())->pad[32].data1));

    // Declined: nothing happens.
    m_boxes->answer = false;
    m_boxes->boxes.clear();
    const std::size_t second = device().requestCount();
    QTest::mouseClick(dlg->ui.btn_resetFactory, Qt::LeftButton);
    QVERIFY(writesSince(second).isEmpty());
    QCOMPARE(m_boxes->messages(), QStringList{"Select//Revert to factory Settings?"});
}

void TestPavPad::factoryResetWithAFailedWrite_data()
{
    QTest::addColumn<int>("refused");   // the write refused: 0 .. 27 the chunks of the presets, 28 the global block
    QTest::addColumn<int>("presetChunks");   // sent, the refused one included
    QTest::newRow("third chunk of the presets") << 2 << 3;
    QTest::newRow("global block") << 28 << 28;
}

// The default global block is written whether or not the presets were, and the restore
// fails when either write did.
void TestPavPad::factoryResetWithAFailedWrite()
{
    QFETCH(int, refused);
    QFETCH(int, presetChunks);
    const Write defaultGlobal{4, 0, bytes({0x78, 0x00, 0x32, 0x04, 0x00, 0x00, 0x02, 0x00, 0x01, 0x01, 0x00, 0x00})};
    auto dlg = open();
    const std::size_t first = device().requestCount();
    // Per the row comment, refused counts the writes from 0: 0 to 27 are preset chunks and 28 is
    // the global block.
    device().setFault(DeviceEmulator::Fault::NackCode, 0x22, 1, refused);
    QTest::mouseClick(dlg->ui.btn_resetFactory, Qt::LeftButton);
    const QList<Write> writes = writesSince(first);
    // Writes stop at the refused chunk, yet the global block still follows: a refused third chunk
    // gives 3 + 1 writes, a refused global block 28 + 1.
    QCOMPARE(writes.size(), presetChunks + 1);
    for (int i = 0; i < presetChunks; ++i) {
        QCOMPARE(writes[i].area, 5);
        QCOMPARE(writes[i].address, quint32(i * 1024));
    }
    QCOMPARE(writes.last(), defaultGlobal);
    QCOMPARE(m_boxes->messages(), (QStringList{"Select//Revert to factory Settings?", "Alert/2/Hint/Failed to send data!",
                                          "Alert/2/Hint/Recovery failure!"}));
}

void TestPavPad::calibrationWindow()
{
    auto dlg = open();
    const std::size_t first = device().requestCount();
    QString shown;
    int pads = 0;
    int ticked = -1;
    // The click returns only once the calibration window has closed, so a timer running inside its
    // event loop inspects and closes it.
    QTimer closer;
    connect(&closer, &QTimer::timeout, [&] {
        auto* modal = qobject_cast<ChangePadData*>(QApplication::activeModalWidget());
        if (modal) {
            shown = modal->objectName();
            pads = modal->padCount();
            // The editor's poll stays off while the calibration window talks to the device.
            ticked = DevicePoll::tick(dlg.get());
            closer.stop();
            modal->close();
        }
    });
    closer.start(50);
    QTest::mouseClick(dlg->ui.btn_jiaoyan, Qt::LeftButton);
    QCOMPARE(shown, QString("ChangePadData"));
    QCOMPARE(pads, 16);
    QCOMPARE(ticked, 1);
    bool readCalibration = false;
    for (const auto& r : device().requestsSince(first)) {
        // The calibration window reads area 3.
        readCalibration |= r.command == 0x23 && r.type == 3;
        QVERIFY2(r.type != 4, "the poll ran inside the calibration window");
    }
    QVERIFY(readCalibration);
    QVERIFY(writesSince(first).isEmpty());
}

void TestPavPad::hostile_data()
{
    QTest::addColumn<Bytes>("global");   // octave page, transpose, preset, pad bank
    QTest::addColumn<int>("record");     // shown for pad selector 16
    QTest::addColumn<int>("preset");

    // Page byte 7 is taken as page index 6: 96 + 15 for selector 16.
    QTest::newRow("page 7") << Bytes{7, 0, kCurrent, 0} << 96 + 15 << kCurrent;
    // Any page above 6 likewise; the transpose does not count on the last page.
    QTest::newRow("page 255, transpose 16") << Bytes{255, 16, kCurrent, 0} << 96 + 15 << kCurrent;
    // Transpose 100 on page index 3 counts as +16: 48 + 16 + 15 = 79.
    QTest::newRow("transpose 100") << Bytes{3, 100, kCurrent, 0} << 48 + 16 + 15 << kCurrent;
    // -128 counts as -16: 48 - 16 + 15 = 47.
    QTest::newRow("transpose -128") << Bytes{3, 0x80, kCurrent, 0} << 48 - 16 + 15 << kCurrent;
    // The transpose does not apply on the first page, so the record is 15, not -1.
    QTest::newRow("page 1, transpose -16") << Bytes{0, 0xF0, kCurrent, 0} << 15 << kCurrent;
    QTest::newRow("page 7, transpose 16") << Bytes{6, 16, kCurrent, 0} << 96 + 15 << kCurrent;
    QTest::newRow("page 200, transpose 127") << Bytes{200, 127, kCurrent, 0} << 96 + 15 << kCurrent;
    // Preset byte 8 lies past the last index and shows as index 7, "Presets 8".
    QTest::newRow("preset 8") << Bytes{3, 0xFB, 8, 0} << kShownRecord + 15 << 7;
    // A bank byte of 200 turns the bank on: record 112 + 15 = 127.
    QTest::newRow("preset 255, bank 200") << Bytes{3, 0xFB, 255, 200} << 127 << 7;
}

void TestPavPad::hostile()
{
    QFETCH(Bytes, global);
    QFETCH(int, record);
    QFETCH(int, preset);
    // Writes the row's page and transpose at bytes 6 and 7, and its preset and bank at 10 and 11.
    const auto poke = [&] {
        device().setMemory(4, 6, {global[0], global[1]});
        device().setMemory(4, 10, {global[2], global[3]});
    };
    // While opening, through a reload and through the poll.
    poke();
    auto dlg = open();
    QTest::mouseClick(dlg->m_padButtons[15], Qt::LeftButton);
    QCOMPARE(dlg->m_curRecord, record);
    // Back to the test image: record 43 + 15 = 58.
    device().setMemory(4, 0, globalImage());
    QVERIFY(polls().waitFor(dlg.get()));
    QCOMPARE(dlg->m_curRecord, kShownRecord + 15);
    // Then the bad bytes again, this time arriving through the poll.
    poke();
    QVERIFY(polls().waitFor(dlg.get()));
    QCOMPARE(dlg->m_curRecord, record);
    // And a third time through a full reload.
    dlg->DisConnect();
    dlg->ReConnect();
    QTest::mouseClick(dlg->m_padButtons[15], Qt::LeftButton);
    QCOMPARE(dlg->m_curRecord, record);
    QCOMPARE(dlg->currentPreset(), preset);
    QCOMPARE(dlg->ui.cb_preset->currentIndex(), preset);

    // Nothing was written; the mirror keeps the device's bytes.
    QVERIFY(writesOf(device().requests()).isEmpty());
    QVERIFY(std::memcmp(&dlg->m_global, device().memory(4).data(), 12) == 0);
    const Bytes image = presetsImage();
    QCOMPARE(dlg->ui.sp_pad3->value(), int(image[padAt(record, 2, preset)]));

    // Every request stays inside its area; edits reach the record and preset on show.
    const std::size_t first = device().requestCount();
    dlg->ui.sp_pad5->setValue(1);
    dlg->ui.sp_knob6->setValue(3);
    dlg->ui.txt_trackSys->setPlainText("F7");
    QCOMPARE(writesSince(first), (QList<Write>{{5, padAt(record, 4, preset), bytes({1})},
                                               {5, knobAt(0, 5, preset), bytes({3})},
                                               {5, buttonAt(0, 5, preset), message({0xF7})}}));
    // Area 4 is 12 bytes; area 5 is all presets.
    for (const auto& r : device().requests())
        QVERIFY(r.address + r.length <= (r.type == 4 ? 12u : quint32(kPresets)));
    QVERIFY(m_boxes->messages().isEmpty());
}

// A poll tick that falls between the chunks of a longer transfer would put its read in
// the middle of it.
void TestPavPad::noPollInsideAReload()
{
    auto dlg = open();
    int ticks = 0;
    QTimer ticker;
    // Interval 0 fires whenever the event loop gets control, which the reload gives it between its
    // requests.
    ticker.setInterval(0);
    connect(&ticker, &QTimer::timeout, [&] { ticks += DevicePoll::tick(dlg.get()); });
    const std::size_t first = device().requestCount();
    ticker.start();
    dlg->DisConnect();
    dlg->ReConnect();
    ticker.stop();
    // Ticks did arrive during the reload, so the checks below say something.
    QVERIFY(ticks > 10);
    const auto requests = device().requestsSince(first);
    // One read of the global block, then the presets in one run, and nothing between.
    QVERIFY(!requests.empty());
    QCOMPARE(int(requests[0].type), 4);
    quint32 next = 0;
    std::size_t i = 1;
    // Stops at the end of area 5; any later requests are not checked.
    for (; i < requests.size() && next < quint32(kPresets); ++i) {
        QCOMPARE(int(requests[i].type), 5);
        QCOMPARE(requests[i].address, next);
        next += requests[i].length;
    }
    QCOMPARE(next, quint32(kPresets));
}

void TestPavPad::noPollInsideFactoryReset()
{
    auto dlg = open();
    int ticks = 0;
    QTimer ticker;
    ticker.setInterval(0);
    connect(&ticker, &QTimer::timeout, [&] { ticks += DevicePoll::tick(dlg.get()); });
    const std::size_t first = device().requestCount();
    ticker.start();
    QTest::mouseClick(dlg->ui.btn_resetFactory, Qt::LeftButton);
    ticker.stop();
    QVERIFY(ticks > 10);
    // The presets in chunks of 1,024 bytes, then the default global block, and nothing between.
    const auto requests = device().requestsSince(first);
    // (28,312 + 1,023) / 1,024 = 28 preset chunks plus one global write: 29 requests, all writes.
    QCOMPARE(int(requests.size()), (kPresets + 1023) / 1024 + 1);
    for (const auto& r : requests)
        QVERIFY2(r.command == 0x22, "a read between the writes of the factory reset");
    const QList<Write> writes = writesSince(first);
    QCOMPARE(writes.size(), int(requests.size()));
    QCOMPARE(writes.first().area, 5);
    QCOMPARE(writes.last().area, 4);
    QCOMPARE(m_boxes->messages().last(),
             QStringLiteral("Alert/1/Hint/Successful recovery. Click [Save All Config] to make it persistent"));
}

void TestPavPad::reconnectKeepsKnobAndButton()
{
    auto dlg = open();
    QTest::mouseClick(dlg->m_knobButtons[5], Qt::LeftButton);
    QTest::mouseClick(dlg->m_padButtons[9], Qt::LeftButton);
    QTest::mouseClick(dlg->m_btnButtons[2], Qt::LeftButton);
    // Changed behind the dialog's back; the reconnect must show it.
    device().setMemory(5, padAt(kShownRecord, 2), {99});
    const std::size_t first = device().requestCount();
    dlg->DisConnect();
    // While disconnected the dialog is masked and sends nothing.
    QVERIFY(dlg->isMasked());
    QCOMPARE(device().requestCount(), first);
    dlg->ReConnect();
    QVERIFY(!dlg->isMasked());
    // The pad selection returns to pad 1, while knob 6 and button 3 stay selected.
    QCOMPARE(dlg->m_curPad, 0);
    QCOMPARE(dlg->m_curKnob, 5);
    QCOMPARE(dlg->m_curButton, 2);
    // 99 is the new data 1 of record 43, read on reconnect.
    QCOMPARE(dlg->ui.sp_pad3->value(), 99);
    QCOMPARE(dlg->ui.g_pad->title(), QString("PAD1"));
    QVERIFY(writesSince(first).isEmpty());
}

void TestPavPad::failedFirstReadDisablesEditors()
{
    // Reads (command 0x23) go unanswered as the fault sets, so the opening load fails.
    device().setFault(DeviceEmulator::Fault::NoReply, 0x23, 1, 3);
    auto dlg = open();
    QVERIFY(!dlg->isLoaded());
    for (QWidget* w : QList<QWidget*>{dlg->ui.g_pad, dlg->ui.g_knob, dlg->ui.g_button, dlg->ui.groupBox_3})
        QVERIFY(!w->isEnabled());
    // Nothing was loaded, so the editors hold their zero defaults.
    QCOMPARE(dlg->ui.sp_pad3->value(), 0);
    // The pad bank of a device not read is not toggled into it.
    QTest::mouseClick(dlg->ui.btn_pad_bank, Qt::LeftButton);
    QCOMPARE(int(dlg->m_global.padBank), 0);
    // The poll reads the device again and takes it.
    QVERIFY(DevicePoll::waitUntil(dlg.get(), [&] { return dlg->isLoaded(); }, 20000));
    QCOMPARE(dlg->ui.m_sbTempo->value(), 140);
    QVERIFY(dlg->ui.g_pad->isEnabled());
    QVERIFY(writesOf(device().requests()).isEmpty());
}

void TestPavPad::modelPicture_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<bool>("ownPicture");
    // Matching ignores case but not extra words.
    QTest::newRow("NIVOPAD PRO") << "NIVOPAD PRO" << true;
    QTest::newRow("nivopad pro") << "nivopad pro" << true;
    QTest::newRow("longer name") << "NIVOPAD PRO 2" << false;
    QTest::newRow("Pav-Pad") << "Pav-Pad" << false;
}

void TestPavPad::modelPicture()
{
    QFETCH(QString, model);
    QFETCH(bool, ownPicture);
    auto dlg = open(model);
    QCOMPARE(dlg->windowTitle(), model);
    QCOMPARE(dlg->ui.m_body->styleSheet().contains("NIVOPAD PRO.png"), ownPicture);
    // The base picture is in the sheet for every model.
    QVERIFY(dlg->ui.m_body->styleSheet().contains("PavPad.png"));
}

// The form alone: the window sheet is the dialog theme of the table, and the form sets
// no ranges (the dialog does).
void TestPavPad::formOnABareDialog()
{
    QDialog bare;
    Ui_PavPad form;
    form.setupUi(&bare);
    QCOMPARE(bare.objectName(), QString("PavPad"));
    // One pixel wider than the dialog's 1236, so the dialog sets its own size.
    QCOMPARE(bare.size(), QSize(1237, 722));
    QCOMPARE(bare.windowTitle(), QString("Pav-Pad"));
    QCOMPARE(bare.styleSheet(), Theme::styleSheet(Theme::Sheet::MonitorTextOnly));
    int named = 0;
    for (const QWidget* w : bare.findChildren<QWidget*>())
        named += !w->objectName().isEmpty() && !w->objectName().startsWith("qt_");
    // Named widgets, leaving out those Qt names itself with the prefix qt_.
    QCOMPARE(named, 82);
    QCOMPARE(form.cb_pad1->count(), 7);
    QCOMPARE(form.cb_preset->itemText(7), QString("Presets 8"));
    QCOMPARE(form.m_cbTime->itemText(5), QString("1/16T"));
    // The form caps the LED at 99; the pad LED edit to 255 works only because the dialog widens
    // the range.
    QCOMPARE(form.sp_pad7->maximum(), 99);
    QCOMPARE(form.label_87->text(), QString("Midi Code "));
    QCOMPARE(form.btn_savePreset->text(), QString("Save "));
    QCOMPARE(form.label_9->text(), QString("Octive"));
    QCOMPARE(form.txt_padSys->geometry(), QRect(60, 80, 301, 71));
    QCOMPARE(form.m_body->styleSheet().section(QLatin1Char('\n'), 0, 0),
             QString::fromUtf8("#m_body{border-image:url(:/Resources/Pic/PavPad.png)\xef\xbc\x9b}"));
}

void TestPavPad::monitorAndClear()
{
    auto dlg = open();
    QVERIFY(dlg->ui.txtEdit_midiCodeView->isReadOnly());
    // A note-on from the device: 0x90, 60, 100, shown as hex "90 3C 64".
    QVERIFY(InProcessDevice::sendFromDevice({0x90, 60, 100}));
    // QTRY_VERIFY runs the event loop until the message has arrived, up to its default timeout.
    QTRY_VERIFY(!dlg->ui.txtEdit_midiCodeView->toPlainText().isEmpty());
    QVERIFY(dlg->ui.txtEdit_midiCodeView->toPlainText().contains("90 3C 64"));
    // Clearing empties the monitor at once.
    QTest::mouseClick(dlg->ui.btn_clearMidiCode, Qt::LeftButton);
    QVERIFY(dlg->ui.txtEdit_midiCodeView->toPlainText().isEmpty());
}

QTEST_MAIN(TestPavPad)
#include "tst_pavpad.moc"
