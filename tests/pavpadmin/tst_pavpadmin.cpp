// The pocket pad editor (PavPadMin) and the mini pad editor (NivoPadMin) against the
// in-process emulator: what they read and show, the exact bytes each edit writes, the
// pad modes, custom messages, colours, hostile device bytes, the poll, preset files,
// factory reset, save, calibration and the model looks. Most cases run for both.
#include "NivoPadMin.h"
#include "PadMinMemory.h"
#include "PavPadMin.h"

#include "DeviceTables.h"
#include "DevicePoll.h"
#include "DialogTestSupport.h"
#include "GeneralFunctions.h"
#include "InProcessDevice.h"
#include "RecordFill.h"
#include "SwitchButton.h"
#include "USBConnect.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// Drives the two pad editor dialogs against an in-process device emulator and checks both what
// they show and the exact bytes they send. Each case builds a fresh emulator, link and dialog
// through start(). fillDevice seeds distinct values, and the dialog reads them while it is
// constructed. The test then changes widgets and compares the device's request log, folded into
// contiguous runs by writes(), with addresses worked out by hand. mirror() copies the dialog's own
// memory members so device and editor can be compared byte for byte, BoxLog answers dialogs and
// message boxes, and DevicePoll waits for the editor's periodic global read.
constexpr int kGlobal = 4;
// Area numbers under which the emulator keeps memory: kGlobal holds the global block, kUser all
// four presets back to back, as opening() checks by summing the chunk lengths to 4 × preset size.
constexpr int kUser = 5;
// Command bytes as they appear in the emulator's request log; writes() keeps only kWrite requests,
// and every request of the first load must be kRead.
constexpr std::uint8_t kRead = 0x23;
constexpr std::uint8_t kWrite = 0x22;

// What differs between the two devices, as the tests need it.
struct Family {
    const char* reply;          // name the emulated device answers
    const char* model;          // name the main window hands the dialog
    // Byte size of the global block, read whole as the first request at opening and matched by the
    // poll predicate in pollFollowsDevice.
    unsigned int global;
    // Byte size of one preset; export and import move exactly this many bytes, 2931 for the pocket
    // and 4723 for the mini, as the off-by-one rows of importRefusesOtherSizes show.
    unsigned int preset;
    // Byte size of one pad record; a preset starts with 112 of them, seven banks of 16, and record
    // = bank × 16 + pad index.
    unsigned int pad;
    unsigned int capacity;      // custom message data bytes
    // Offset within a preset of the first mode byte; pad index n uses offset + n, as modeAddress()
    // is checked in showsRecordOfBank.
    unsigned int mode;          // mode bytes in a preset
    // True for the mini: its bank for preset index p is global byte 8 + p, while the pocket keeps
    // the bank inside the preset.
    bool bankInGlobal;
    // Offset within a preset of the pad curve byte; edits and fillDevice address it from the start
    // of the preset.
    unsigned int curve;
    unsigned int aftertouch;
    // File extension used in the export filter and in the test's file names.
    const char* extension;
};

using PocketPreset = pavpadmin::t_preset;
using MiniPreset = nivopadmin::t_preset;
// Families are told apart by address, not by value: start() and the data functions compare with
// &kMini, so these objects themselves must be passed.
const Family kPocket = {"PAV-PAD Pocket_3", "PAV-PAD Pocket", pavpadmin::kGlobalSize, pavpadmin::kPresetSize,
                        sizeof(pavpadmin::t_pad), sizeof(pavpadmin::t_sys_pad::data),
                        offsetof(PocketPreset, padMode), false, offsetof(PocketPreset, padCurve),
                        offsetof(PocketPreset, aftertouch), "pvp"};
// The reply name differs from the model name the dialog receives; start() passes model unless a
// row gives another name.
const Family kMini = {"NIVOPAD MINI_2", "NIVOPAD MINI", nivopadmin::kGlobalSize, nivopadmin::kPresetSize,
                      sizeof(nivopadmin::t_pad), sizeof(nivopadmin::t_sys_pad::data),
                      offsetof(MiniPreset, padMode), true, offsetof(MiniPreset, padCurve),
                      offsetof(MiniPreset, aftertouch), "pvn"};

// Any name other than "mini", a misspelling included, yields the pocket family.
const Family& family(const QString& name)
{
    return name == "mini" ? kMini : kPocket;
}

// A contiguous write, chunks of one transfer joined, as "area address: bytes in hex".
QString write(int area, unsigned int address, const Bytes& bytes)
{
    // Example: write(5, 7217, {77}) gives "5 7217: 4d"; each byte is two lowercase hex digits with
    // a leading zero, so expected and logged runs compare as plain strings.
    QString s = QString("%1 %2:").arg(area).arg(address);
    for (std::uint8_t b : bytes)
        s += QString(" %1").arg(b, 2, 16, QChar('0'));
    return s;
}

// The whole expected log for an edit that must send exactly one contiguous write.
QStringList one(int area, unsigned int address, const Bytes& bytes)
{
    return {write(area, address, bytes)};
}

// A device that differs from zeros everywhere the editor looks: preset 3 ("Presets 3",
// index 2) is current, its pad bank is 3 ("4"); every pad record holds its own numbers.
void fillDevice(DeviceEmulator& device, const Family& f)
{
    // Both global blocks and both pad records start alike (PadMinMemory.h).
    Bytes global(f.global, 0);
    // Tempo spans bytes 0 and 1, low byte first, as the tempo 300 row expects 2C 01; 140 fits the
    // low byte, so the high byte stays 0.
    global[padmin::kTempo] = 140;
    global[padmin::kSwing] = 60;
    global[padmin::kTime] = 5;                            // 1/16T
    global[padmin::kSync] = 1;                            // on
    global[padmin::kLatch] = 0;                           // off
    global[offsetof(pavpadmin::t_global, reserved6)] = 0xA6;   // not used by the editor
    // Preset index 2 becomes current, so the dialog opens on "Presets 3" and addresses in the
    // tests start at 2 × preset size.
    global[padmin::kPresetByte] = 2;
    // All four presets in one buffer, written whole to kUser from address 0.
    Bytes presets(padmin::kPresetCount * f.preset, 0);
    for (unsigned int p = 0; p < unsigned(padmin::kPresetCount); ++p) {
        const unsigned int base = p * f.preset;
        for (unsigned int r = 0; r < unsigned(padmin::kRecordCount); ++r) {
            // Record r starts r × pad bytes into preset p; all 112 records of every preset are
            // filled, so a wrong bank or preset shows as a wrong number.
            std::uint8_t* rec = presets.data() + base + r * f.pad;
            // Note, CC Toggle, Momentary, Program; colour r, p, 200; then the message's length and bytes.
            setBytes(rec + padmin::kPadType, {int(r % 4), int(r % 16), int(r), int(10 + p), int(100 + p)});
            // Red, green, blue and LED level: record 48 of preset index 2 gets (48, 2, 200) and
            // LED 98, exactly what opening() expects.
            setBytes(rec + padmin::kPadRed, {int(r), int(p), 200, int(50 + r)});
            // Message length 2, then F0 and the record number; record 48 therefore shows as "F0 30
            // ", 48 being 0x30.
            setBytes(rec + padmin::kPadMessage, {2, 0xF0, int(r)});
        }
        // Curve equals the preset index, so opening shows curve index 2.
        presets[base + f.curve] = static_cast<std::uint8_t>(p);
        presets[base + f.aftertouch] = 0;
        // The bank of preset p is p + 1: preset index 2 opens on bank 3, shown as "4", and pad
        // button 1 shows record 3 × 16 = 48.
        if (!f.bankInGlobal)
            presets[base + offsetof(PocketPreset, padBank)] = static_cast<std::uint8_t>(p + 1);
        else
            global[offsetof(nivopadmin::t_global, padBank) + p] = static_cast<std::uint8_t>(p + 1);
    }
    // The mini pad keeps a misleading bank byte in its preset: it must not be used.
    if (f.bankInGlobal)
        presets[2 * f.preset + offsetof(MiniPreset, reserved)] = 6;
    // Seeded before the dialog exists, so its first load already sees these values.
    device.setMemory(kGlobal, 0, global);
    device.setMemory(kUser, 0, presets);
}

// Copies n bytes from offset at; at + n must not exceed b.size().
Bytes slice(const Bytes& b, unsigned int at, unsigned int n)
{
    return Bytes(b.begin() + at, b.begin() + at + n);
}

// A picture of the editor for a look by eye, when the run asks for one.
void keepGrab(QWidget* w, const QString& name)
{
    // Nothing is saved unless the variable names a directory; the directory is created if missing
    // and spaces in the case name become underscores.
    const QString out = qEnvironmentVariable("CORVANE_ARTIFACTS");
    if (out.isEmpty())
        return;
    QDir().mkpath(out);
    w->grab().save(out + "/tst_pavpadmin_" + QString(name).replace(' ', '_') + ".png");
}

// The same bytes as a QByteArray, for comparing with file contents.
QByteArray qbytes(const Bytes& b)
{
    return QByteArray(reinterpret_cast<const char*>(b.data()), int(b.size()));
}

} // namespace

// Lets Bytes serve as a QFETCH column type; initTestCase also registers it at run time.
Q_DECLARE_METATYPE(Bytes)

class TestPavPadMin : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void opening_data();
    void opening();
    void showsRecordOfBank_data();
    void showsRecordOfBank();
    void edits_data();
    void edits();
    void switchesWrite_data();
    void switchesWrite();
    void padModes_data();
    void padModes();
    void labelsByType_data();
    void labelsByType();
    void namesShownWhole_data();
    void namesShownWhole();
    void customMessage_data();
    void customMessage();
    void colour_data();
    void colour();
    void hostileBytes_data();
    void hostileBytes();
    void pollFollowsDevice_data();
    void pollFollowsDevice();
    void exportImport_data();
    void exportImport();
    void importRefusesOtherSizes_data();
    void importRefusesOtherSizes();
    void failedImportWrite();
    void factoryReset();
    void factoryResetWithoutImage();
    void shippedFactoryImage();
    void miniResetWritesNothing();
    void save_data();
    void save();
    void calibration_data();
    void calibration();
    void monitorAndClear_data();
    void monitorAndClear();
    void unreadDevice_data();
    void unreadDevice();
    void reconnectSelectsFirstPad();
    void reconnectReloadHoldsThePoll_data();
    void reconnectReloadHoldsThePoll();
    void modelLooks_data();
    void modelLooks();
    void textConversions();

private:
    // Builds a fresh emulator, link and dialog; model overrides the name passed to the dialog, as
    // modelLooks needs.
    void start(const Family& f, const QString& model = QString());
    PadMinView* dlg() const { return m_dlg.get(); }
    DeviceEmulator& device() const { return m_scope->device(); }
    // Write requests since a mark, with chunks at consecutive addresses of one area joined into
    // one string per run.
    QStringList writes(std::size_t mark) const;
    // Marks are counts of logged requests, so requestsSince(mark) yields only what later actions
    // sent.
    std::size_t mark() const { return device().requestCount(); }
    // The dialog's own copy of an area, taken from its members, for comparison with device memory.
    Bytes mirror(int area) const;
    // Clicks pad button pad and checks that it becomes current; the current button is disabled, so
    // selecting it again fails the first QVERIFY.
    void selectPad(int pad);
    // Reads the device again, as after a reconnection (pad button 1 selected).
    bool reload()
    {
        m_dlg->DisConnect();
        m_dlg->ReConnect();
        // Succeeds only if the data came back and the selection was reset to pad button 1.
        return m_dlg->isLoaded() && m_dlg->m_curPad == 0;
    }
    // Where the pocket dialog looks for its factory image; cleanup removes it after each case.
    QString imagePath() const { return KOVA::GetAppDir() + "bin/PVQB.bin"; }

    std::unique_ptr<InProcessDevice::Scope> m_scope;
    std::unique_ptr<CUSBConnect> m_link;
    std::unique_ptr<PadMinView> m_dlg;
};

void TestPavPadMin::initTestCase()
{
    // Must happen before any data function uses Bytes as a column.
    qRegisterMetaType<Bytes>();
    // The bin directory must exist before factory reset cases write an image into it.
    QVERIFY(QDir().mkpath(KOVA::GetAppDir() + "bin"));
}

void TestPavPadMin::cleanup()
{
    // Dialog before link and link before scope, so nothing outlives what it uses.
    m_dlg.reset();
    m_link.reset();
    m_scope.reset();
    // Otherwise an image left by one case would change the outcome of factoryResetWithoutImage and
    // later resets.
    QFile::remove(imagePath());
}

void TestPavPadMin::start(const Family& f, const QString& model)
{
    // The reply name decides which device the emulator presents.
    m_scope.reset(new InProcessDevice::Scope(f.reply));
    fillDevice(device(), f);
    m_link.reset(new CUSBConnect());
    QVERIFY(InProcessDevice::connect(*m_link));
    // Cleared after the link connects, so request 0 is the dialog's first read, which opening()
    // relies on.
    device().clearRequests();
    const QString name = model.isEmpty() ? QString(f.model) : model;
    // The dialog reads the device while it is constructed, so start() returns with everything
    // loaded and the reads already logged.
    if (&f == &kMini)
        m_dlg.reset(new NivoPadMin(m_link.get(), name));
    else
        m_dlg.reset(new PavPadMin(m_link.get(), name));
}

QStringList TestPavPadMin::writes(std::size_t from) const
{
    // One contiguous run: an area, a start address and every byte written from it.
    struct Run {
        int area;
        unsigned int address;
        Bytes bytes;
    };
    std::vector<Run> runs;
    for (const auto& r : device().requestsSince(from)) {
        // Only writes count; reads between chunks, such as a poll, neither appear nor break a run.
        if (r.command != kWrite)
            continue;
        // A request continues the last run only in the same area and at the address right after
        // its last byte: 50 bytes at 0 then 50 at 50 join, while a write at 49 starts a new run.
        if (!runs.empty() && runs.back().area == r.type
            && runs.back().address + runs.back().bytes.size() == r.address) {
            runs.back().bytes.insert(runs.back().bytes.end(), r.data.begin(), r.data.end());
            continue;
        }
        runs.push_back({r.type, r.address, r.data});
    }
    QStringList out;
    for (const Run& run : runs)
        out << write(run.area, run.address, run.bytes);
    return out;
}

Bytes TestPavPadMin::mirror(int area) const
{
    // The two dialogs keep members of different types, so each is cast separately; anything that
    // is not a PavPadMin is taken to be a NivoPadMin.
    if (auto* p = dynamic_cast<PavPadMin*>(m_dlg.get())) {
        const auto* b = area == kGlobal ? reinterpret_cast<const std::uint8_t*>(&p->m_global)
                                        : reinterpret_cast<const std::uint8_t*>(p->m_presets);
        // The member sizes set the length, so in opening() the result must match the device area
        // exactly.
        return Bytes(b, b + (area == kGlobal ? sizeof p->m_global : sizeof p->m_presets));
    }
    auto* n = static_cast<NivoPadMin*>(m_dlg.get());
    const auto* b = area == kGlobal ? reinterpret_cast<const std::uint8_t*>(&n->m_global)
                                    : reinterpret_cast<const std::uint8_t*>(n->m_presets);
    return Bytes(b, b + (area == kGlobal ? sizeof n->m_global : sizeof n->m_presets));
}

void TestPavPadMin::selectPad(int pad)
{
    QPushButton* b = dlg()->m_padButtons.at(pad);
    // Must be enabled beforehand; only the current pad button is disabled.
    QVERIFY(b->isEnabled());
    b->click();
    QCOMPARE(dlg()->m_curPad, pad);
    QVERIFY(!b->isEnabled());
}

// ------------------------------------------------------------------ opening and showing

void TestPavPadMin::opening_data()
{
    // Rows name the family; most cases reuse these two rows through opening_data().
    QTest::addColumn<QString>("which");
    QTest::newRow("pocket") << "pocket";
    QTest::newRow("mini") << "mini";
}

void TestPavPadMin::opening()
{
    QFETCH(QString, which);
    const Family& f = family(which);
    start(f);

    // The global block, then the whole preset area from 0 in chunks; nothing written.
    const auto reqs = device().requestsSince(0);
    // At least the global read and one preset chunk.
    QVERIFY(reqs.size() >= 2);
    QCOMPARE(reqs[0].command, kRead);
    QCOMPARE(int(reqs[0].type), kGlobal);
    QCOMPARE(reqs[0].address, 0u);
    QCOMPARE(reqs[0].length, f.global);
    // Each chunk must start where the last ended, so the preset area is read without gaps or
    // overlap.
    unsigned int next = 0;
    for (std::size_t i = 1; i < reqs.size(); ++i) {
        QCOMPARE(reqs[i].command, kRead);
        QCOMPARE(int(reqs[i].type), kUser);
        QCOMPARE(reqs[i].address, next);
        next += reqs[i].length;
    }
    // The chunks add up to four presets, the whole of kUser.
    QCOMPARE(next, 4 * f.preset);
    QVERIFY(writes(0).isEmpty());
    // The dialog's copy must equal the emulator's memory, byte for byte.
    QCOMPARE(mirror(kGlobal), device().memory(kGlobal));
    QCOMPARE(mirror(kUser), device().memory(kUser));

    // Fixed size: minimum equals maximum.
    QCOMPARE(dlg()->size(), QSize(1010, 650));
    QCOMPARE(dlg()->minimumSize(), dlg()->maximumSize());
    QCOMPARE(dlg()->ui.txtEdit_midiCodeView->maximumBlockCount(), 100);
    QVERIFY(dlg()->ui.txtEdit_midiCodeView->isReadOnly());
    // Spin box ranges: tempo 30 to 300, swing 50 to 75, data 3 up to 127, LED up to 255.
    QCOMPARE(dlg()->ui.glob_tempo->minimum(), 30);
    QCOMPARE(dlg()->ui.glob_tempo->maximum(), 300);
    QCOMPARE(dlg()->ui.glob_swing->minimum(), 50);
    QCOMPARE(dlg()->ui.glob_swing->maximum(), 75);
    QCOMPARE(dlg()->ui.pad_data3->maximum(), 127);
    QCOMPARE(dlg()->ui.pad_led->maximum(), 255);

    // The device's values: preset index 2, bank 3, pad button 1 shows record 48.
    QCOMPARE(dlg()->ui.preset->currentText(), QString("Presets 3"));
    QCOMPARE(dlg()->ui.glob_tempo->value(), 140);
    QCOMPARE(dlg()->ui.glob_swing->value(), 60);
    QCOMPARE(dlg()->ui.glob_time->currentText(), QString("1/16T"));
    QVERIFY(dlg()->ui.glob_sync->isToggled());
    QVERIFY(!dlg()->ui.glob_latch->isToggled());
    QVERIFY(!dlg()->ui.glob_af->isToggled());
    // Curve index 2 is the curve byte fillDevice wrote into preset index 2.
    QCOMPARE(dlg()->ui.glob_padcurve->currentIndex(), 2);
    // Bank byte 3 is shown as "4": the combo's text is one more than the stored value.
    QCOMPARE(dlg()->ui.glob_oct->currentText(), QString("4"));
    QCOMPARE(dlg()->m_curPad, 0);
    // Record 48 = bank 3 × 16 + pad index 0.
    QCOMPARE(dlg()->m_curRecord, 48);
    QCOMPARE(dlg()->ui.g_pad->title(), QString("PAD1"));
    QVERIFY(!dlg()->m_padButtons.at(0)->isEnabled());
    QVERIFY(dlg()->m_padButtons.at(1)->isEnabled());
    // Type 48 % 4 = 0 is Note; data 2 is 10 + 2, data 3 is 100 + 2, LED 50 + 48.
    QCOMPARE(dlg()->ui.pad_type_1->currentText(), QString("Note"));
    QCOMPARE(dlg()->ui.pad_data1->value(), 48);
    QCOMPARE(dlg()->ui.pad_data2->value(), 12);
    QCOMPARE(dlg()->ui.pad_data3->value(), 102);
    QCOMPARE(dlg()->ui.pad_led->value(), 98);
    QCOMPARE(dlg()->ui.pad_color->styleSheet(), QString("background-color:rgb(48,2,200);"));
    QCOMPARE(dlg()->ui.pad_sys->toPlainText(), QString("F0 30 "));
    // Mode byte 0 means Pad: the type list is shown and the control function list hidden.
    QCOMPARE(dlg()->ui.pad_mode->currentText(), QString("Pad"));
    QVERIFY(!dlg()->ui.pad_type_1->isHidden() && dlg()->ui.pad_type_2->isHidden());
    // For Note, the tooltip beside data 1 is the octave table's entry for the data 1 value.
    QCOMPARE(dlg()->ui.pad_cc->toolTip(), QString(s_arrOctaveStr[48]));
    QCOMPARE(QString(s_arrOctaveStr[48]), QString("C (3)"));
}

void TestPavPadMin::showsRecordOfBank_data()
{
    QTest::addColumn<QString>("which");
    QTest::addColumn<int>("bank");
    QTest::addColumn<int>("pad");
    QTest::addColumn<int>("record");
    // Record = bank × 16 + pad index: 6 × 16 + 3 = 99, 0 × 16 + 15 = 15, 2 × 16 + 15 = 47.
    QTest::newRow("pocket pad 4 bank 6") << "pocket" << 6 << 3 << 99;
    QTest::newRow("mini pad 4 bank 6") << "mini" << 6 << 3 << 99;
    QTest::newRow("pocket pad 16 bank 0") << "pocket" << 0 << 15 << 15;
    QTest::newRow("mini pad 16 bank 2") << "mini" << 2 << 15 << 47;
}

// Choosing a bank writes it and shows its records; the pad button stays selected.
void TestPavPadMin::showsRecordOfBank()
{
    QFETCH(QString, which);
    QFETCH(int, bank);
    QFETCH(int, pad);
    QFETCH(int, record);
    const Family& f = family(which);
    start(f);
    selectPad(pad);
    const std::size_t m = mark();
    // Setting the combo index stores that index as the bank byte.
    dlg()->ui.glob_oct->setCurrentIndex(bank);
    // Mini: global byte 8 + preset index 2; pocket: the bank byte of preset index 2, at 2928
    // within the preset.
    const QStringList bankWrite = f.bankInGlobal ? one(kGlobal, 8 + 2, {std::uint8_t(bank)})
                                                 : one(kUser, 2 * f.preset + 2928, {std::uint8_t(bank)});
    QCOMPARE(writes(m), bankWrite);
    QCOMPARE(dlg()->m_curPad, pad);
    QCOMPARE(dlg()->m_curRecord, record);
    QCOMPARE(dlg()->ui.pad_data1->value(), record);
    // Record start = preset start + record × pad size; mode byte = preset start + mode offset +
    // pad index.
    QCOMPARE(dlg()->recordAddress(), 2 * f.preset + unsigned(record) * f.pad);
    QCOMPARE(dlg()->modeAddress(), 2 * f.preset + f.mode + unsigned(pad));
}

// ------------------------------------------------------------------ edits

void TestPavPadMin::edits_data()
{
    QTest::addColumn<QString>("which");
    QTest::addColumn<QString>("widget");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("area");
    QTest::addColumn<int>("address");
    QTest::addColumn<Bytes>("bytes");

    // Preset index 2, bank 3, pad button 5: record 52.
    for (const Family* f : {&kPocket, &kMini}) {
        const QString w = f == &kMini ? "mini" : "pocket";
        // Start of record 52 in preset index 2: bank 3 × 16 + pad index 4.
        const int rec = int(2 * f->preset + 52 * f->pad);
        const int base = int(2 * f->preset);
        const auto row = [&](const char* name) -> QTestData& { return QTest::newRow(qPrintable(w + " " + name)) << w; };
        // Record offsets these rows use: 0 type, 1 channel, 2 to 4 data 1 to 3, 8 LED.
        row("type Program") << "pad_type_1" << 3 << kUser << rec << Bytes{3};
        row("type Custom") << "pad_type_1" << 4 << kUser << rec << Bytes{4};
        // Channel 16 is stored as 15.
        row("channel 16") << "pad_ch" << 15 << kUser << rec + 1 << Bytes{15};
        row("data 1") << "pad_data1" << 127 << kUser << rec + 2 << Bytes{127};
        row("data 2") << "pad_data2" << 99 << kUser << rec + 3 << Bytes{99};
        row("data 3") << "pad_data3" << 0 << kUser << rec + 4 << Bytes{0};
        row("led 255") << "pad_led" << 255 << kUser << rec + 8 << Bytes{255};
        // Control mode for pad index 4 is stored as 1 in mode byte 4.
        row("control") << "pad_mode" << 1 << kUser << base + int(f->mode) + 4 << Bytes{1};
        row("curve 4") << "glob_padcurve" << 3 << kUser << base + int(f->curve) << Bytes{3};
        // Global layout as these rows show it: tempo at 0 and 1, swing 2, time 3, current preset
        // 7.
        row("preset 1") << "preset" << 0 << kGlobal << 7 << Bytes{0};
        row("time 1/4") << "glob_time" << 0 << kGlobal << 3 << Bytes{0};
        // 300 = 0x012C, sent low byte first as 2C 01; 30 gives 1E 00.
        row("tempo 300") << "glob_tempo" << 300 << kGlobal << 0 << Bytes{0x2C, 0x01};
        row("tempo 30") << "glob_tempo" << 30 << kGlobal << 0 << Bytes{30, 0};
        row("swing 75") << "glob_swing" << 75 << kGlobal << 2 << Bytes{75};
        // Bank 7 is index 6 and stores 6, in the global block for the mini and in the preset for
        // the pocket.
        if (f->bankInGlobal)
            row("bank 7") << "glob_oct" << 6 << kGlobal << 10 << Bytes{6};
        else
            row("bank 7") << "glob_oct" << 6 << kUser << base + 2928 << Bytes{6};
    }
    // The examples worked out by hand.
    QTest::newRow("pocket data 2 at 7217") << "pocket" << "pad_data2" << 77 << kUser << 7217 << Bytes{77};
    // 2 × 4723 = 9446; record 52 of 42-byte records adds 2184; data 1 is + 2.
    QTest::newRow("mini data 1 at 9446 + 52 * 42 + 2") << "mini" << "pad_data1" << 1 << kUser << 9446 + 2184 + 2
                                                         << Bytes{1};
}

void TestPavPadMin::edits()
{
    QFETCH(QString, which);
    QFETCH(QString, widget);
    QFETCH(int, value);
    QFETCH(int, area);
    QFETCH(int, address);
    QFETCH(Bytes, bytes);
    start(family(which));
    // Pad index 4 shows record 52, the record edits_data computed its addresses for.
    selectPad(4);
    // The whole area before the edit, to prove that only the expected bytes change.
    const Bytes before = device().memory(area);
    const std::size_t m = mark();

    QWidget* w = dlg()->findChild<QWidget*>(widget);
    QVERIFY(w);
    // Each row's value differs from what is shown; an unchanged index or value emits no signal and
    // would write nothing.
    if (auto* cb = qobject_cast<QComboBox*>(w))
        cb->setCurrentIndex(value);
    else if (auto* sb = qobject_cast<QSpinBox*>(w))
        sb->setValue(value);
    else
        QFAIL("unexpected widget kind");

    // Exactly one run: the edit sends its bytes and nothing else.
    QCOMPARE(writes(m), one(area, unsigned(address), bytes));
    // Nothing else changed on the device; the mirror holds the same bytes.
    Bytes expected = before;
    std::copy(bytes.begin(), bytes.end(), expected.begin() + address);
    QCOMPARE(device().memory(area), expected);
    QCOMPARE(mirror(area), expected);
}

void TestPavPadMin::switchesWrite_data()
{
    QTest::addColumn<QString>("which");
    QTest::addColumn<QString>("widget");
    QTest::addColumn<int>("area");
    QTest::addColumn<int>("address");
    QTest::addColumn<int>("stored");   // the byte after the click
    for (const Family* f : {&kPocket, &kMini}) {
        const QString w = f == &kMini ? "mini" : "pocket";
        // fillDevice set sync on and latch off, so one click turns sync off and latch on;
        // aftertouch starts at 0 and turns on.
        QTest::newRow(qPrintable(w + " sync off")) << w << "glob_sync" << kGlobal << 4 << 0;
        QTest::newRow(qPrintable(w + " latch on")) << w << "glob_latch" << kGlobal << 5 << 1;
        QTest::newRow(qPrintable(w + " aftertouch on")) << w << "glob_af" << kUser << int(2 * f->preset + f->aftertouch)
                                                        << 1;
    }
}

void TestPavPadMin::switchesWrite()
{
    QFETCH(QString, which);
    QFETCH(QString, widget);
    QFETCH(int, area);
    QFETCH(int, address);
    QFETCH(int, stored);
    start(family(which));
    dlg()->show();
    auto* sw = dlg()->findChild<SwitchButton*>(widget);
    QVERIFY(sw);
    const std::size_t m = mark();
    // A real mouse click, so the switch's own click handling makes the write.
    QTest::mouseClick(sw, Qt::LeftButton);
    QCOMPARE(writes(m), one(area, unsigned(address), {std::uint8_t(stored)}));
}

// ------------------------------------------------------------------ pad modes

void TestPavPadMin::padModes_data()
{
    // The same two family rows as opening().
    opening_data();
}

// Mode bytes 0..8: "Pad", or "Control" with a function. A switch shows what is stored and
// never touches the pad record.
void TestPavPadMin::padModes()
{
    QFETCH(QString, which);
    const Family& f = family(which);
    // Address of pad index 0's mode byte in preset index 2; pad index n uses modes + n.
    const unsigned int modes = 2 * f.preset + f.mode;
    start(f);
    // Pad button 2 is in control mode "Latch", pad button 3 in "Note repeat".
    device().setMemory(kUser, modes + 1, {8, 1});
    QVERIFY(reload());
    // The 112 records before any mode change, to prove that mode edits leave them alone.
    const Bytes records = slice(device().memory(kUser), 2 * f.preset, 112 * f.pad);

    selectPad(1);
    QCOMPARE(dlg()->ui.pad_mode->currentText(), QString("Control"));
    QCOMPARE(dlg()->ui.pad_type_2->currentText(), QString("Latch"));
    QVERIFY(dlg()->ui.pad_type_1->isHidden() && !dlg()->ui.pad_type_2->isHidden());
    // In control mode every record field is disabled.
    for (QWidget* w : QList<QWidget*>{dlg()->ui.pad_ch, dlg()->ui.pad_data1, dlg()->ui.pad_data2,
                                      dlg()->ui.pad_data3, dlg()->ui.pad_color, dlg()->ui.pad_led, dlg()->ui.pad_sys})
        QVERIFY2(!w->isEnabled(), qPrintable(w->objectName()));
    // The fields still show the pad record.
    QCOMPARE(dlg()->ui.pad_data1->value(), 49);
    keepGrab(dlg(), QString(QTest::currentDataTag()) + " control");

    selectPad(2);
    QCOMPARE(dlg()->ui.pad_type_2->currentText(), QString("Note repeat"));

    // Pad button 1 is a pad; the control list last showed "Note repeat". Control stores 1
    // and shows "Note repeat"; then "Latch" stores 8.
    selectPad(1);
    selectPad(0);
    std::size_t m = mark();
    // Index 1 is Control; the stored byte is 1, the code of the first function.
    dlg()->ui.pad_mode->setCurrentIndex(1);
    QCOMPARE(writes(m), one(kUser, modes, {1}));
    QCOMPARE(dlg()->ui.pad_type_2->currentText(), QString("Note repeat"));
    QVERIFY(!dlg()->ui.pad_type_2->isHidden() && dlg()->ui.pad_type_1->isHidden());
    QVERIFY(!dlg()->ui.pad_data1->isEnabled());

    const struct {
        int index;
        std::uint8_t byte;
    } functions[] = {{7, 8}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 7}, {0, 1}};
    for (const auto& fn : functions) {
        m = mark();
        dlg()->ui.pad_type_2->setCurrentIndex(fn.index);
        QCOMPARE(writes(m), one(kUser, modes, {fn.byte}));
    }

    // Back to "Pad": mode 0, and the type list shows the record's own type, not the one
    // it showed last (Program, of pad button 4).
    dlg()->ui.pad_type_2->setCurrentIndex(7);
    selectPad(3);                        // record 51: type Program
    selectPad(0);
    m = mark();
    // Pad mode stores 0, and the type list reloads record 48's type, 48 % 4 = 0, Note.
    dlg()->ui.pad_mode->setCurrentIndex(0);
    QCOMPARE(writes(m), one(kUser, modes, {0}));
    QCOMPARE(dlg()->ui.pad_type_1->currentText(), QString("Note"));
    QVERIFY(dlg()->ui.pad_data1->isEnabled());
    // After all the mode changes the records are unchanged on both the device and the dialog's
    // copy.
    QCOMPARE(slice(device().memory(kUser), 2 * f.preset, 112 * f.pad), records);
    QCOMPARE(slice(mirror(kUser), 2 * f.preset, 112 * f.pad), records);
}

void TestPavPadMin::labelsByType_data()
{
    QTest::addColumn<QString>("which");
    QTest::addColumn<int>("type");
    QTest::addColumn<QStringList>("labels");   // lbl_pad3, lbl_pad4, lbl_pad5
    QTest::addColumn<bool>("name");            // pad_cc shown
    QTest::addColumn<QString>("nameText");
    QTest::addColumn<bool>("message");         // pad_sys shown
    // Data 1 of record 52 is 52, so the expected names are the table entries at 52.
    for (const QString w : {"pocket", "mini"}) {
        QTest::newRow(qPrintable(w + " Note")) << w << 0 << QStringList{"Note", "MinVel", "MaxVel"} << true
                                               << QString(s_arrOctaveStr[52]) << false;
        QTest::newRow(qPrintable(w + " CC Toggle")) << w << 1 << QStringList{"CC", "Value1", "Value2"} << true
                                                    << QString(s_arrCcStr[52]) << false;
        QTest::newRow(qPrintable(w + " Momentary")) << w << 2 << QStringList{"CC", "Up", "Down"} << true
                                                    << QString(s_arrCcStr[52]) << false;
        QTest::newRow(qPrintable(w + " Program")) << w << 3 << QStringList{"LSB", "MSB", "Program"} << false
                                                  << QString() << false;
        QTest::newRow(qPrintable(w + " Custom")) << w << 4 << QStringList{"", "Sysex", ""} << false
                                                 << QString() << true;
    }
}

void TestPavPadMin::labelsByType()
{
    QFETCH(QString, which);
    QFETCH(int, type);
    QFETCH(QStringList, labels);
    QFETCH(bool, name);
    QFETCH(QString, nameText);
    QFETCH(bool, message);
    start(family(which));
    selectPad(4);   // record 52
    // From Custom, so that every row changes the type.
    dlg()->ui.pad_type_1->setCurrentIndex(4);
    // For Custom, Note first and then Custom, so that the last call still changes the index.
    dlg()->ui.pad_type_1->setCurrentIndex(type == 4 ? 0 : type);
    if (type == 4)
        dlg()->ui.pad_type_1->setCurrentIndex(4);
    // The three data labels per type; Custom leaves two empty and names the middle one Sysex.
    QCOMPARE(QStringList({dlg()->ui.lbl_pad3->text(), dlg()->ui.lbl_pad4->text(), dlg()->ui.lbl_pad5->text()}),
             labels);
    QCOMPARE(dlg()->ui.pad_sys->isHidden(), !message);
    // For Custom the visibility of the name label is not checked.
    if (type != 4)
        QCOMPARE(dlg()->ui.pad_cc->isHidden(), !name);
    if (name)
        QCOMPARE(dlg()->ui.pad_cc->toolTip(), nameText);
    if (type == 4)
        keepGrab(dlg(), QTest::currentDataTag());
    // The name beside data 1 follows its edits.
    if (type == 0) {
        // 60 differs from 52, so the tooltip must follow the edit.
        dlg()->ui.pad_data1->setValue(60);
        QCOMPARE(dlg()->ui.pad_cc->toolTip(), QString(s_arrOctaveStr[60]));
    } else if (type == 1) {
        dlg()->ui.pad_data1->setValue(7);
        QCOMPARE(dlg()->ui.pad_cc->toolTip(), QString(s_arrCcStr[7]));
    }
}

void TestPavPadMin::namesShownWhole_data()
{
    opening_data();
}

// The name beside data 1 is the table's entry as it is, however narrow its label.
void TestPavPadMin::namesShownWhole()
{
    QFETCH(QString, which);
    start(family(which));
    selectPad(4);
    QLabel* name = dlg()->ui.pad_cc;
    dlg()->ui.pad_type_1->setCurrentIndex(1);   // CC Toggle
    dlg()->ui.pad_data1->setValue(121);
    // The entry is wider than the label, so an elided text would fail the next comparison.
    QVERIFY(name->fontMetrics().horizontalAdvance("Reset All Controllers") > name->width());
    QCOMPARE(name->text(), QString("Reset All Controllers"));
    dlg()->ui.pad_data1->setValue(13);
    QCOMPARE(name->text(), QString("Effect Control 2 MSB"));
    // Back to Note: the same data 1 value now names a note from the octave table.
    dlg()->ui.pad_type_1->setCurrentIndex(0);   // Note
    QCOMPARE(name->text(), QString(s_arrOctaveStr[13]));
}

// ------------------------------------------------------------------ custom messages and colours

void TestPavPadMin::customMessage_data()
{
    opening_data();
}

void TestPavPadMin::customMessage()
{
    QFETCH(QString, which);
    const Family& f = family(which);
    start(f);
    selectPad(4);
    // + 9 is the message length byte, after type, channel, three data bytes, three colour bytes
    // and LED.
    const unsigned int at = 2 * f.preset + 52 * f.pad + 9;
    dlg()->ui.pad_type_1->setCurrentIndex(4);
    QVERIFY(!dlg()->ui.pad_sys->isHidden());

    std::size_t m = mark();
    dlg()->ui.pad_sys->setPlainText("f0 7e 7f 06 01 f7");
    // The write covers the length byte and the whole data capacity, zero filled after the message.
    Bytes expected(1 + f.capacity, 0);
    const Bytes six = {6, 0xF0, 0x7E, 0x7F, 0x06, 0x01, 0xF7};
    std::copy(six.begin(), six.end(), expected.begin());
    QCOMPARE(writes(m), one(kUser, at, expected));
    QCOMPARE(slice(mirror(kUser), at, 1 + f.capacity), expected);

    // A blank more parses to the same bytes: nothing is sent.
    m = mark();
    // The trailing blank parses to the same bytes, so nothing is written.
    dlg()->ui.pad_sys->setPlainText("f0 7e 7f 06 01 f7 ");
    QVERIFY(writes(m).isEmpty());

    // More pairs than the record holds: the first capacity bytes, length = capacity.
    QString many;
    // 40 pairs, 10 to 37 in hex, more than either capacity: 16 for the pocket, 32 for the mini.
    for (int i = 0; i < 40; ++i)
        many += QString("%1 ").arg(i + 0x10, 2, 16);
    m = mark();
    dlg()->ui.pad_sys->setPlainText(many);
    Bytes full(1 + f.capacity);
    // Length capped at the capacity; the data are the first capacity values in order.
    full[0] = std::uint8_t(f.capacity);
    for (unsigned int i = 0; i < f.capacity; ++i)
        full[1 + i] = std::uint8_t(i + 0x10);
    QCOMPARE(writes(m), one(kUser, at, full));

    // A length byte past the capacity from the device shows capacity bytes.
    Bytes record(1 + f.capacity, 0xAB);
    // A length of 40 exceeds both capacities; the display must still stop after capacity bytes.
    record[0] = 40;
    device().setMemory(kUser, at, record);
    QVERIFY(reload());
    // reload selected pad button 1, so pad index 4 is selected again.
    selectPad(4);
    QCOMPARE(dlg()->ui.pad_sys->toPlainText(), QString("AB ").repeated(int(f.capacity)));
}

void TestPavPadMin::colour_data()
{
    opening_data();
}

void TestPavPadMin::colour()
{
    QFETCH(QString, which);
    const Family& f = family(which);
    start(f);
    selectPad(4);
    // BoxLog answers the colour dialog with the queued picks, in order.
    BoxLog boxes;
    boxes.picks = {QColor(1, 2, 3), QColor(250, 128, 0)};
    const std::size_t m = mark();
    QTest::mouseClick(dlg()->ui.pad_color, Qt::LeftButton);
    // + 5 is the red byte; green and blue follow.
    const unsigned int at = 2 * f.preset + 52 * f.pad + 5;
    // Each pick is its own three-byte write at the same address, and the button shows the last
    // one.
    const QStringList expected = {write(kUser, at, {1, 2, 3}), write(kUser, at, {250, 128, 0})};
    QCOMPARE(writes(m), expected);
    QCOMPARE(dlg()->ui.pad_color->styleSheet(), QString("background-color:rgb(250,128,0);"));
    QCOMPARE(slice(mirror(kUser), at, 3), (Bytes{250, 128, 0}));
}

// ------------------------------------------------------------------ hostile device bytes

void TestPavPadMin::hostileBytes_data()
{
    opening_data();
}

// Preset 9, bank 200, pad type 77, channel 40, mode 200 and tempo 0 from the device: the
// editor edits preset 4, bank 7, and never addresses past the area.
void TestPavPadMin::hostileBytes()
{
    QFETCH(QString, which);
    const Family& f = family(which);
    start(f);
    // Tempo 0, below the 30 minimum.
    device().setMemory(kGlobal, 0, {0, 0});
    // Preset byte 9, beyond the four presets; the editor falls back to index 3.
    device().setMemory(kGlobal, 7, {9});
    const unsigned int p3 = 3 * f.preset;
    if (f.bankInGlobal)
        device().setMemory(kGlobal, 8 + 3, {200});
    else
        device().setMemory(kUser, p3 + offsetof(PocketPreset, padBank), {200});
    // 6 × 16 + 15 = 111, the last record of the preset.
    const unsigned int rec = p3 + 111 * f.pad;   // pad button 16 of bank 7
    device().setMemory(kUser, rec, {77, 40});
    // Mode 200 for pad index 15, not a known function.
    device().setMemory(kUser, p3 + f.mode + 15, {200});
    QVERIFY(reload());

    QCOMPARE(dlg()->currentPreset(), 3);
    QCOMPARE(dlg()->padBank(), 6);
    QCOMPARE(dlg()->ui.preset->currentText(), QString("Presets 4"));
    QCOMPARE(dlg()->ui.glob_oct->currentText(), QString("7"));
    selectPad(15);
    QCOMPARE(dlg()->m_curRecord, 111);
    // The mode bytes, bank, curve and aftertouch (19 bytes) follow the last record.
    QCOMPARE(dlg()->recordAddress() + f.pad, 4 * f.preset - 19);
    QCOMPARE(dlg()->ui.pad_mode->currentText(), QString("Control"));
    // Unknown mode byte: Control is shown with no function selected.
    QCOMPARE(dlg()->ui.pad_type_2->currentIndex(), -1);

    // Mode back to pad: the unknown type selects nothing and nothing breaks.
    std::size_t m = mark();
    dlg()->ui.pad_mode->setCurrentIndex(0);
    QCOMPARE(writes(m), one(kUser, p3 + f.mode + 15, {0}));
    // Type 77 matches no entry: nothing is selected and the message field stays hidden.
    QCOMPARE(dlg()->ui.pad_type_1->currentIndex(), -1);
    QVERIFY(dlg()->ui.pad_sys->isHidden());

    // Edits land in the last record of the last preset.
    m = mark();
    dlg()->ui.pad_led->setValue(7);
    QCOMPARE(writes(m), one(kUser, rec + 8, {7}));
    m = mark();
    dlg()->ui.pad_type_1->setCurrentIndex(1);
    QCOMPARE(writes(m), one(kUser, rec, {1}));
    // The area has not grown: no write landed beyond it.
    QCOMPARE(int(device().memory(kUser).size()), int(4 * f.preset));

    // Export concerns preset 4 as well.
    BoxLog boxes;
    QTemporaryDir dir;
    // BoxLog answers the save dialog with this path.
    boxes.fileAnswers << dir.filePath("last." + QString(f.extension));
    QTest::mouseClick(dlg()->ui.btn_export, Qt::LeftButton);
    QFile file(dir.filePath("last." + QString(f.extension)));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), qbytes(slice(device().memory(kUser), p3, f.preset)));
}

// ------------------------------------------------------------------ poll

void TestPavPadMin::pollFollowsDevice_data()
{
    opening_data();
}

void TestPavPadMin::pollFollowsDevice()
{
    QFETCH(QString, which);
    const Family& f = family(which);
    start(f);
    selectPad(2);
    // Waits for a full-length global read, which is the editor's poll.
    DevicePoll polls(device(), [&f](const DeviceEmulator::Request& r) { return r.type == kGlobal && r.length == f.global; });
    // The device switches to preset index 1 and tempo 96 by itself.
    device().setMemory(kGlobal, 0, {96, 0});
    device().setMemory(kGlobal, 7, {1});
    const std::size_t m = mark();
    QVERIFY(polls.waitFor(dlg()));
    QCOMPARE(dlg()->ui.glob_tempo->value(), 96);
    QCOMPARE(dlg()->ui.preset->currentText(), QString("Presets 2"));
    // Preset index 1's bank is 2, shown as "3"; record 2 × 16 + pad index 2 = 34; data 3 = 100 +
    // 1.
    QCOMPARE(dlg()->ui.glob_oct->currentText(), QString("3"));   // bank of preset index 1
    QCOMPARE(dlg()->m_curRecord, 2 + 32);
    QCOMPARE(dlg()->ui.pad_data3->value(), 101);
    // The poll only reads: taking over the device's values writes nothing back.
    QVERIFY(writes(m).isEmpty());
    QCOMPARE(mirror(kGlobal), device().memory(kGlobal));

    if (f.bankInGlobal) {
        // A bank changed on the device is taken over within a poll.
        device().setMemory(kGlobal, 9, {5});
        QVERIFY(polls.waitFor(dlg()));
        QCOMPARE(dlg()->ui.glob_oct->currentText(), QString("6"));
        QCOMPARE(dlg()->m_curRecord, 2 + 80);
    }
}

// ------------------------------------------------------------------ files

void TestPavPadMin::exportImport_data()
{
    opening_data();
}

void TestPavPadMin::exportImport()
{
    QFETCH(QString, which);
    const Family& f = family(which);
    start(f);
    BoxLog boxes;
    QTemporaryDir dir;
    const QString path = dir.filePath("preset." + QString(f.extension));

    // The next file dialog answers with path.
    boxes.fileAnswers << path;
    std::size_t m = mark();
    QTest::mouseClick(dlg()->ui.btn_export, Qt::LeftButton);
    // Export writes nothing to the device.
    QVERIFY(writes(m).isEmpty());
    QCOMPARE(boxes.fileDialogs.size(), 1);
    QCOMPARE(boxes.fileDialogs[0].filter, QString("PVP File(*.%1)").arg(f.extension));
    QCOMPARE(boxes.messages(), QStringList{"Alert/1/Hint/Export successfully!"});
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray exported = file.readAll();
    file.close();
    QCOMPARE(exported.size(), int(f.preset));
    // The file is exactly the current preset, index 2, as on the device.
    QCOMPARE(exported, qbytes(slice(device().memory(kUser), 2 * f.preset, f.preset)));

    // Import into preset index 0: written whole at 0, shown at once.
    QByteArray changed = exported;
    // Offset 2 of record 0 is data 1; 33 differs from the 0 that fillDevice wrote there.
    changed[2] = char(33);           // record 0, data 1
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(changed);
    file.close();
    dlg()->ui.preset->setCurrentIndex(0);
    // Preset index 0 and bank 0, so record 0 is shown, with data 1 = 0.
    dlg()->ui.glob_oct->setCurrentIndex(0);
    QCOMPARE(dlg()->ui.pad_data1->value(), 0);
    boxes.boxes.clear();
    boxes.fileAnswers << path;
    m = mark();
    QTest::mouseClick(dlg()->ui.btn_import, Qt::LeftButton);
    QCOMPARE(boxes.messages(), QStringList{"Alert/1/Hint/Import successfully!"});
    const Bytes bytes(changed.begin(), changed.end());
    // The whole preset goes into preset index 0, from address 0, as one contiguous run.
    QCOMPARE(writes(m), one(kUser, 0, bytes));
    QCOMPARE(slice(device().memory(kUser), 0, f.preset), bytes);
    // The imported preset carries its own bank (pocket) or keeps the global one (mini).
    if (!f.bankInGlobal)
        QCOMPARE(dlg()->m_curRecord, 3 * 16);
    else
        QCOMPARE(dlg()->m_curRecord, 0);
    // Record 0 now holds the imported data 1, 33.
    if (f.bankInGlobal)
        QCOMPARE(dlg()->ui.pad_data1->value(), 33);
}

void TestPavPadMin::importRefusesOtherSizes_data()
{
    QTest::addColumn<QString>("which");
    QTest::addColumn<int>("size");
    // One byte below and one above the pocket preset size, the mini's size, and empty: all are
    // refused.
    QTest::newRow("pocket 2930") << "pocket" << 2930;
    QTest::newRow("pocket 2932") << "pocket" << 2932;
    QTest::newRow("pocket a mini preset") << "pocket" << int(nivopadmin::kPresetSize);
    QTest::newRow("pocket empty") << "pocket" << 0;
    QTest::newRow("mini 4722") << "mini" << 4722;
    QTest::newRow("mini 4724") << "mini" << 4724;
    QTest::newRow("mini a pocket preset") << "mini" << int(pavpadmin::kPresetSize);
}

void TestPavPadMin::importRefusesOtherSizes()
{
    QFETCH(QString, which);
    QFETCH(int, size);
    const Family& f = family(which);
    start(f);
    BoxLog boxes;
    QTemporaryDir dir;
    const QString path = dir.filePath("other.bin");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The content does not matter; only the size decides.
    file.write(QByteArray(size, char(0x55)));
    file.close();
    const Bytes before = mirror(kUser);
    boxes.fileAnswers << path;
    const std::size_t m = mark();
    QTest::mouseClick(dlg()->ui.btn_import, Qt::LeftButton);
    QCOMPARE(boxes.messages(), QStringList{"Alert/2/Hint/File format error!"});
    QVERIFY(writes(m).isEmpty());
    // The editor's copy is unchanged.
    QCOMPARE(mirror(kUser), before);
}

// The device refuses the write: the user hears of it, and the import is not called a success.
void TestPavPadMin::failedImportWrite()
{
    start(kPocket);
    BoxLog boxes;
    QTemporaryDir dir;
    const QString path = dir.filePath("p.pvp");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(int(pavpadmin::kPresetSize), char(1)));
    file.close();
    // NackCode on write commands makes the device refuse the import's write.
    device().setFault(DeviceEmulator::Fault::NackCode, kWrite);
    boxes.fileAnswers << path;
    QTest::mouseClick(dlg()->ui.btn_import, Qt::LeftButton);
    // Two boxes, the send failure and then the import failure, and no success message.
    QCOMPARE(boxes.messages(), (QStringList{"Alert/2/Hint/Failed to send data!", "Alert/2/Hint/Import failure!"}));
}

// ------------------------------------------------------------------ factory reset

void TestPavPadMin::factoryReset()
{
    // An image of its own: every byte tells its offset.
    QByteArray image(int(pavpadmin::kPresetsSize), 0);
    // i × 7 + 3, cut to a byte, gives varied values across the whole image.
    for (int i = 0; i < image.size(); ++i)
        image[i] = char(i * 7 + 3);
    // Sets the bank byte of preset index 2, the preset shown, to the known value 1.
    image[int(pavpadmin::kPresetSize * 2 + offsetof(PocketPreset, padBank))] = 1;   // bank of preset index 2
    {
        QFile f(imagePath());
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The image must be in place before start(), because cleanup removed any earlier one.
        QCOMPARE(f.write(image), qint64(image.size()));
    }
    start(kPocket);
    BoxLog boxes;
    // The global copy and preset name before the reset, to show that they are kept.
    const Bytes global = mirror(kGlobal);
    const QString preset = dlg()->ui.preset->currentText();
    const std::size_t m = mark();
    QTest::mouseClick(dlg()->ui.btn_reset, Qt::LeftButton);
    const Bytes bytes(image.begin(), image.end());
    // The whole image to kUser from 0, then an 8-byte default global block: tempo 120 (0x78),
    // swing 50 (0x32), time byte 4, and preset byte 0.
    const QStringList expected = {write(kUser, 0, bytes),
                                  write(kGlobal, 0, {0x78, 0x00, 0x32, 0x04, 0x00, 0x00, 0x00, 0x00})};
    QCOMPARE(writes(m), expected);
    // A confirmation question, then a success message.
    QCOMPARE(boxes.messages(), (QStringList{"Select//Revert to factory Settings?",
                                       "Alert/1/Hint/Successful recovery. Click [Save All Config] to make it persistent"}));
    QCOMPARE(mirror(kUser), bytes);
    // The default global block goes to the device only; the mirror keeps the device's
    // block as last read, and the editors show the restored records of that preset.
    QCOMPARE(mirror(kGlobal), global);
    QCOMPARE(dlg()->ui.preset->currentText(), preset);
    QVERIFY(preset != QLatin1String("Presets 1"));

    // The next poll takes the default global block over: preset 1, tempo 120.
    DevicePoll polls(device(), [](const DeviceEmulator::Request& r) { return r.type == kGlobal && r.length == 8; });
    QVERIFY(polls.waitFor(dlg()));
    QCOMPARE(dlg()->ui.preset->currentText(), QString("Presets 1"));
    QCOMPARE(dlg()->ui.glob_tempo->value(), 120);
    // Time byte 4 is shown as 1/16, and preset byte 0 as "Presets 1".
    QCOMPARE(dlg()->ui.glob_time->currentText(), QString("1/16"));
    QCOMPARE(mirror(kGlobal), (Bytes{0x78, 0x00, 0x32, 0x04, 0x00, 0x00, 0x00, 0x00}));

    // Declined: nothing happens.
    boxes.answer = false;
    const std::size_t again = mark();
    QTest::mouseClick(dlg()->ui.btn_reset, Qt::LeftButton);
    QVERIFY(writes(again).isEmpty());
}

void TestPavPadMin::factoryResetWithoutImage()
{
    start(kPocket);
    BoxLog boxes;
    // cleanup removed any image, so the reset finds none.
    const Bytes before = mirror(kUser);
    const std::size_t m = mark();
    QTest::mouseClick(dlg()->ui.btn_reset, Qt::LeftButton);
    QVERIFY(writes(m).isEmpty());
    QVERIFY2(boxes.messages().contains("Alert/2/Hint/Recovery failure! Configuration file loss"), qPrintable(boxes.messages().join("; ")));
    QCOMPARE(mirror(kUser), before);

    // A short image restores nothing either.
    QFile f(imagePath());
    QVERIFY(f.open(QIODevice::WriteOnly));
    // 11723 bytes, one short of the 11724 the shipped image holds.
    f.write(QByteArray(11723, char(9)));
    f.close();
    boxes.boxes.clear();
    QTest::mouseClick(dlg()->ui.btn_reset, Qt::LeftButton);
    // m is still the mark from before the first click, so neither attempt may have written.
    QVERIFY(writes(m).isEmpty());
    QCOMPARE(boxes.messages().last(), QString("Alert/2/Hint/Recovery failure!"));
    QCOMPARE(mirror(kUser), before);
}

// The image that ships beside the program fills the whole preset area.
void TestPavPadMin::shippedFactoryImage()
{
    // The image's path comes from the CORVANE_SHIPPED_PVQB macro.
    QFile shipped(CORVANE_SHIPPED_PVQB);
    QVERIFY(shipped.open(QIODevice::ReadOnly));
    const QByteArray image = shipped.readAll();
    // 11724 = 4 × 2931, the whole pocket preset area.
    QCOMPARE(image.size(), 11724);
    QFile::remove(imagePath());
    // Copied to the place where the dialog looks for it.
    QVERIFY(QFile::copy(CORVANE_SHIPPED_PVQB, imagePath()));
    start(kPocket);
    BoxLog boxes;
    QTest::mouseClick(dlg()->ui.btn_reset, Qt::LeftButton);
    QCOMPARE(qbytes(device().memory(kUser)), image);
    QCOMPARE(device().memory(kGlobal), (Bytes{0x78, 0x00, 0x32, 0x04, 0x00, 0x00, 0x00, 0x00}));
}

void TestPavPadMin::miniResetWritesNothing()
{
    start(kMini);
    BoxLog boxes;
    const Bytes global = mirror(kGlobal);
    const Bytes presets = mirror(kUser);
    const std::size_t m = mark();
    // Shown, so the clicks reach a visible but disabled button; neither the mouse click nor
    // click() may do anything.
    dlg()->show();
    QTest::mouseClick(dlg()->ui.btn_reset, Qt::LeftButton);
    dlg()->ui.btn_reset->click();
    // No request at all, not even a read.
    QVERIFY(device().requestsSince(m).empty());
    QVERIFY(boxes.messages().isEmpty());
    QCOMPARE(mirror(kGlobal), global);
    QCOMPARE(mirror(kUser), presets);
    QVERIFY(!dlg()->ui.btn_reset->isEnabled());
    // The disabled button still carries a tooltip.
    QVERIFY(!dlg()->ui.btn_reset->toolTip().isEmpty());
}

// ------------------------------------------------------------------ save, calibration, monitor

void TestPavPadMin::save_data()
{
    opening_data();
}

void TestPavPadMin::save()
{
    QFETCH(QString, which);
    start(family(which));
    BoxLog boxes;
    QTest::mouseClick(dlg()->ui.btn_save, Qt::LeftButton);
    // One save command for the user area.
    QCOMPARE(device().saveCount(kUser), 1);
    QCOMPARE(boxes.messages(), QStringList{"Alert/1/Hint/Save successfully!"});

    // With writes refused, the save reports failure.
    device().setFault(DeviceEmulator::Fault::NackCode, kWrite);
    boxes.boxes.clear();
    QTest::mouseClick(dlg()->ui.btn_save, Qt::LeftButton);
    QCOMPARE(boxes.messages(), QStringList{"Alert/2/Error!/Fail to save!"});
}

void TestPavPadMin::calibration_data()
{
    opening_data();
}

// "Pad Calibration Mode" opens the 16-pad calibration window of the pocket pads.
void TestPavPadMin::calibration()
{
    QFETCH(QString, which);
    start(family(which));
    const std::size_t m = mark();
    QString shown;
    QTimer closer;
    // The calibration window is modal and holds the click until it is closed; the timer finds it
    // by object name and closes it.
    connect(&closer, &QTimer::timeout, [&shown, &closer] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal->objectName() == "ChangePadData") {
            shown = modal->objectName();
            closer.stop();
            modal->close();
        }
    });
    // Checks every 50 ms.
    closer.start(50);
    QTest::mouseClick(dlg()->ui.btn_jiaoyan, Qt::LeftButton);
    QCOMPARE(shown, QString("ChangePadData"));
    bool read = false;
    for (const auto& r : device().requestsSince(m))
        read |= r.command == kRead && r.type == 3 && r.address == 0 && r.length == 160;
    QVERIFY(read);
    // Opening calibration writes nothing.
    QVERIFY(writes(m).isEmpty());
}

void TestPavPadMin::monitorAndClear_data()
{
    opening_data();
}

void TestPavPadMin::monitorAndClear()
{
    QFETCH(QString, which);
    start(family(which));
    // The emulator sends the note-on bytes 90 3C 64 to the host.
    QVERIFY(InProcessDevice::sendFromDevice({0x90, 0x3C, 0x64}));
    // Arrival is asynchronous; waits up to 3 seconds.
    QVERIFY(QTest::qWaitFor([this] { return !dlg()->ui.txtEdit_midiCodeView->toPlainText().isEmpty(); }, 3000));
    QVERIFY(dlg()->ui.txtEdit_midiCodeView->toPlainText().contains("90 3C 64"));
    QTest::mouseClick(dlg()->ui.btn_clearMidiCode, Qt::LeftButton);
    QVERIFY(dlg()->ui.txtEdit_midiCodeView->toPlainText().isEmpty());
}

// ------------------------------------------------------------------ connection states

void TestPavPadMin::unreadDevice_data()
{
    opening_data();
}

// A device that does not answer: zeros on show, editors disabled, nothing written; the
// poll reads it once it answers.
void TestPavPadMin::unreadDevice()
{
    QFETCH(QString, which);
    const Family& f = family(which);
    m_scope.reset(new InProcessDevice::Scope(f.reply));
    fillDevice(device(), f);
    m_link.reset(new CUSBConnect());
    QVERIFY(InProcessDevice::connect(*m_link));
    // A WrongAddress fault on reads keeps the first load from succeeding.
    device().setFault(DeviceEmulator::Fault::WrongAddress, kRead, 1);
    if (&f == &kMini)
        m_dlg.reset(new NivoPadMin(m_link.get(), f.model));
    else
        m_dlg.reset(new PavPadMin(m_link.get(), f.model));
    // Not loaded: the copy is all zeros, the edit groups are disabled, and only the clear button
    // stays usable.
    QVERIFY(!dlg()->isLoaded());
    QCOMPARE(mirror(kGlobal), Bytes(f.global, 0));
    for (QWidget* w : QList<QWidget*>{dlg()->ui.g_pad, dlg()->ui.groupBox_3, dlg()->ui.g_pad_2, dlg()->ui.widget})
        QVERIFY(!w->isEnabled());
    QVERIFY(dlg()->ui.btn_clearMidiCode->isEnabled());
    QVERIFY(writes(0).isEmpty());

    // The poll keeps trying; once reads succeed, the whole device is loaded.
    QVERIFY(DevicePoll::waitUntil(dlg(), [this] { return dlg()->isLoaded(); }));
    QVERIFY(dlg()->ui.g_pad->isEnabled());
    QCOMPARE(dlg()->ui.glob_tempo->value(), 140);
    QCOMPARE(mirror(kUser), device().memory(kUser));
    // Loading after a failed start writes nothing.
    QVERIFY(writes(0).isEmpty());
}

void TestPavPadMin::reconnectSelectsFirstPad()
{
    start(kMini);
    // Pad index 9 is selected before the reconnection.
    selectPad(9);
    // Data 1 of record 48 changes on the device, so 77 shows only if ReConnect reads again.
    device().setMemory(kUser, 2 * kMini.preset + 48 * kMini.pad + 2, {77});
    dlg()->DisConnect();
    // DisConnect masks the dialog; ReConnect removes the mask.
    QVERIFY(dlg()->isMasked());
    dlg()->ReConnect();
    QVERIFY(!dlg()->isMasked());
    QCOMPARE(dlg()->m_curPad, 0);
    QCOMPARE(dlg()->ui.pad_data1->value(), 77);
    QVERIFY(!dlg()->m_padButtons.at(0)->isEnabled());
}

void TestPavPadMin::reconnectReloadHoldsThePoll_data()
{
    opening_data();
}

// The poll ticks whenever the link lets events run between the chunks of the reload;
// none of them may read the global block once the preset reads have begun.
void TestPavPadMin::reconnectReloadHoldsThePoll()
{
    QFETCH(QString, which);
    start(family(which));
    QTimer ticker;
    int ticks = 0;
    // A zero-interval timer fires whenever the link lets events run during ReConnect's chunked
    // reads; tick returns how many polls ran.
    connect(&ticker, &QTimer::timeout, [&] { ticks += DevicePoll::tick(dlg()); });
    dlg()->DisConnect();
    const std::size_t mark = device().requestCount();
    ticker.start(0);
    dlg()->ReConnect();
    ticker.stop();
    // At least one tick, or the case proves nothing.
    QVERIFY(ticks > 0);

    bool presetsBegun = false;
    int presetReads = 0;
    for (const auto& r : device().requestsSince(mark)) {
        if (r.command != 0x23)
            continue;
        if (r.type == kUser) {
            presetsBegun = true;
            ++presetReads;
        }
        // Once a preset read is logged, no global read may follow.
        QVERIFY2(!(presetsBegun && r.type == kGlobal), "a global read between the preset chunks");
    }
    // More than one preset read: the reload really is chunked.
    QVERIFY(presetReads > 1);
    QCOMPARE(mirror(kUser), device().memory(kUser));
}

// ------------------------------------------------------------------ looks

void TestPavPadMin::modelLooks_data()
{
    QTest::addColumn<QString>("which");
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("picture");
    // Each row: family, model name given to the dialog, expected title and picture resource.
    QTest::newRow("PAV-PAD Pocket") << "pocket" << "PAV-PAD Pocket" << "PAV-PAD Pocket"
                                    << ":/Resources/Pic/pavpad-pocket.png";
    QTest::newRow("RO-STAGEPAD-MINI") << "pocket" << "RO-STAGEPAD-MINI" << "RO-STAGEPAD-MINI"
                                      << ":/Resources/Pic/RO-STAGEPAD-MINI.png";
    QTest::newRow("NIVOPAD MINI") << "mini" << "NIVOPAD MINI" << "NIVOPAD MINI" << ":/Resources/Pic/NIVOPADMINI.png";
    // A model name spelled differently gets the pocket picture and keeps the form's own title.
    QTest::newRow("other spelling keeps the form") << "pocket" << "pav-pad pocket" << "Pav-Pad"
                                                   << ":/Resources/Pic/pavpad-pocket.png";
}

void TestPavPadMin::modelLooks()
{
    QFETCH(QString, which);
    QFETCH(QString, model);
    QFETCH(QString, title);
    QFETCH(QString, picture);
    start(family(which), model);
    QCOMPARE(dlg()->windowTitle(), title);
    // The last picture rule of the body is the model's.
    const QString sheet = dlg()->ui.m_body->styleSheet();
    // The last border-image rule is the one that applies, so it must be the model's.
    const int last = sheet.lastIndexOf("border-image:url(");
    QVERIFY(last >= 0);
    // 17 is the length of "border-image:url(", so mid starts at the resource path.
    QCOMPARE(sheet.mid(last + 17, picture.size()), picture);
    QVERIFY(QFile::exists(picture));

    // The picture is drawn: the body is not one flat colour.
    dlg()->show();
    QVERIFY(QTest::qWaitForWindowExposed(dlg()));
    const QImage body = dlg()->ui.m_body->grab().toImage();
    QSet<QRgb> colours;
    // Samples every ninth pixel; more than 50 distinct colours means a picture, not a flat fill.
    for (int y = 0; y < body.height(); y += 9)
        for (int x = 0; x < body.width(); x += 9)
            colours.insert(body.pixel(x, y));
    QVERIFY2(colours.size() > 50, qPrintable(QString::number(colours.size())));
    keepGrab(dlg(), QTest::currentDataTag());
}

// The pad records' text forms with their capacities.
void TestPavPadMin::textConversions()
{
    PavPadMin::t_sys_pad pocket{};
    // A len of 20 exceeds the pocket's 16 data bytes; MCTQP prints only 16.
    pocket.len = 20;
    for (int i = 0; i < 16; ++i)
        pocket.data[i] = std::uint8_t(i);
    QCOMPARE(PavPadMin::MCTQP(pocket), QString("00 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F "));
    // From "F-07 1", QTMCP keeps one byte, 0x07, sets len to 1 and zeroes the next byte.
    PavPadMin::QTMCP("F-07 1", &pocket);
    QCOMPARE(int(pocket.len), 1);
    QCOMPARE(int(pocket.data[0]), 7);
    QCOMPARE(int(pocket.data[1]), 0);

    NivoPadMin::t_sys_pad mini{};
    // 40 pairs of 7F; the mini keeps 32, its capacity.
    NivoPadMin::QTMCP(QString("7F").repeated(40), &mini);
    QCOMPARE(int(mini.len), 32);
    QCOMPARE(NivoPadMin::MCTQP(mini), QString("7F ").repeated(32));
}

QTEST_MAIN(TestPavPadMin)
#include "tst_pavpadmin.moc"
