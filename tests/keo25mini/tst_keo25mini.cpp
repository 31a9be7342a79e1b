// The small 25-key keyboard editor against an emulated "KEO25Mini": what it reads and
// shows, what each edit writes, the poll, the buttons, hostile device contents, factory
// reset and the German texts.
#include "Keo25MiniDlg.h"
#include "Keo25MiniMemory.h"

#include "DevicePoll.h"
#include "DialogTestSupport.h"
#include "GeneralFunctions.h"
#include "InProcessDevice.h"
#include "Startup.h"
#include "StuckFifo.h"
#include "SwitchButton.h"
#include "USBConnect.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTextEdit>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <memory>
#include <random>

namespace {

// Drives Keo25MiniDlg against an in-process emulated device, with a fresh emulator, connection and
// dialog for each test function. init seeds a known 16-byte global area and 93-byte user area,
// then clears the request log; cleanup tears down the dialog, link and emulator in that order and
// deletes any factory image. Each test takes a mark from requestCount(), acts on widgets, then
// reads since(mark) or writes(mark) to see which requests reached the emulator, and compares
// device memory and the m_glob/m_usr mirrors byte for byte. kBindings ties each editor to its
// area, offset and encoding, and shownValue turns device bytes into what that editor must display,
// so several tests sweep every editor from one table.
constexpr int kGlobal = 4;
constexpr int kUser = 5;
// Command bytes the emulator records for a memory read and a memory write; the tests tell reads
// from writes only by these values.
constexpr std::uint8_t kRead = 0x23;
constexpr std::uint8_t kWrite = 0x22;

// A device in a plain, valid state that differs from zeros and from the factory image.
Bytes deviceGlobal()
{
    // Bytes 11 and 15 have no editor in kBindings, so their distinct values reveal any refill or
    // write that touches bytes it should not. The tempo pair is little-endian: 0x8C | 0x00 << 8 =
    // 140.
    return {
        2,          // key curve "3"
        1,          // "Minor"
        4,          // scale root "E"
        1,          // chord "7th"
        3,          // arpeggiator "Excl"
        1,          // octave range "2"
        60,         // gate
        55,         // swing
        1,          // latch on
        5,          // "1/16T"
        0,          // sync off
        0xAB,       // not edited
        0x8C, 0x00, // tempo 140
        0,          // port "Pedal"
        0xCD,       // not edited
    };
}

Bytes deviceUser()
{
    // Built from the struct itself, so the bytes follow t_user's layout. The value-initialisation
    // u{} zeroes every field not set below, including the unused tail of the custom message.
    keo25mini::t_user u{};
    u.keybed_para = {3, 0xFE, 0x05, 10, 120};       // channel 4, octave -2, transpose 5, 10..120
    u.btn_para.type = 1;                            // "CC Toggle", channel 5, CC 20, 30, 40
    u.btn_para.channel = 4;
    u.btn_para.cc = 20;
    u.btn_para.value1 = 30;
    u.btn_para.value2 = 40;
    // A three-byte custom message; openingShowsEveryEditor expects it in the text box as "F0 07 F7
    // ".
    u.btn_para.sys.len = 3;
    u.btn_para.sys.data[0] = 0xF0;
    u.btn_para.sys.data[1] = 0x07;
    u.btn_para.sys.data[2] = 0xF7;
    u.encoder_para = {0, 3, 5, 74, 2, 125};         // CC, "Fast", channel 6, CC 74, 2..125
    u.pitch_para = {6, 2};                          // channel 7, "Fast"
    u.mod_para = {7, 3, 11, 1, 126};                // channel 8, "Fastest", CC 11, 1..126
    u.pedal_para = {1, 8, 66, 3, 124};              // "Expression", channel 9, CC 66, 3, 124
    // Copies the raw struct, so the area is exactly sizeof(t_user) bytes; opening() compares it
    // against the dialog's 93-byte read.
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(&u);
    return Bytes(bytes, bytes + sizeof(u));
}

QByteArray qbytes(const Bytes& b)
{
    // Wraps device bytes so QCOMPARE can match them against the mirrors, which the tests view as
    // QByteArray.
    return QByteArray(reinterpret_cast<const char*>(b.data()), int(b.size()));
}

// How an editor shows the byte(s) it edits.
enum class Enc { Index, OffList, Unsigned, Signed, Switch, Tempo };

// One row of kBindings: the widget's objectName, which area (kGlobal or kUser) holds its field,
// the byte offset in that area, and how the byte maps to the widget's value.
struct Binding {
    const char* widget;
    int area;
    unsigned int offset;
    Enc enc;
};

// Every editor of a device field, with the field it edits.
const Binding kBindings[] = {
    {"m_cbKeycurve", kGlobal, 0, Enc::Index},
    {"m_cbMajor", kGlobal, 1, Enc::Index},
    {"m_cbScale", kGlobal, 2, Enc::OffList},
    {"m_cbChord", kGlobal, 3, Enc::OffList},
    {"m_cbMode", kGlobal, 4, Enc::Index},
    {"m_cbOct", kGlobal, 5, Enc::Index},
    {"m_sbGate", kGlobal, 6, Enc::Unsigned},
    {"m_sbSwing", kGlobal, 7, Enc::Unsigned},
    {"m_scLatch", kGlobal, 8, Enc::Switch},
    {"m_cbTime", kGlobal, 9, Enc::Index},
    {"m_scSync", kGlobal, 10, Enc::Switch},
    {"m_sbTempo", kGlobal, 12, Enc::Tempo},
    {"m_cbInputmode", kGlobal, 14, Enc::Index},
    {"m_cbKeybedChan", kUser, 0, Enc::Index},
    {"m_sbKeybedOctave", kUser, 1, Enc::Signed},
    {"m_sbKeybedTranspose", kUser, 2, Enc::Signed},
    {"m_sbKeybedMin", kUser, 3, Enc::Unsigned},
    {"m_sbKeybedMax", kUser, 4, Enc::Unsigned},
    {"cb_sus1", kUser, 5, Enc::Index},
    {"cb_sus2", kUser, 6, Enc::Index},
    {"sp_sus3", kUser, 7, Enc::Unsigned},
    {"sp_sus4", kUser, 8, Enc::Unsigned},
    {"sp_sus5", kUser, 9, Enc::Unsigned},
    {"cb_knob1", kUser, 75, Enc::Index},
    {"cb_knob2", kUser, 76, Enc::Index},
    {"cb_knob3", kUser, 77, Enc::Index},
    {"sp_knob4", kUser, 78, Enc::Unsigned},
    {"sp_knob5", kUser, 79, Enc::Unsigned},
    {"sp_knob6", kUser, 80, Enc::Unsigned},
    {"m_cbMpPictchChan", kUser, 81, Enc::Index},
    {"m_cbPitchdet", kUser, 82, Enc::Index},
    {"m_cbMpModChan", kUser, 83, Enc::Index},
    {"m_cbModSpeed", kUser, 84, Enc::Index},
    {"m_sbMpModCC", kUser, 85, Enc::Unsigned},
    {"m_sbMpModMin", kUser, 86, Enc::Unsigned},
    {"m_sbMpModMax", kUser, 87, Enc::Unsigned},
    {"m_cbSustainType", kUser, 88, Enc::Index},
    {"m_cbSustainChan", kUser, 89, Enc::Index},
    {"m_sbSustainCc", kUser, 90, Enc::Unsigned},
    {"m_sbSustainUp", kUser, 91, Enc::Unsigned},
    {"m_sbSustainDown", kUser, 92, Enc::Unsigned},
};

// The value the editor shows for the device bytes (index, number or 0/1).
int shownValue(const Binding& b, const Bytes& area)
{
    // Reads the byte at the binding's offset; only the tempo case also reads the byte after it.
    const std::uint8_t v = area[b.offset];
    switch (b.enc) {
    case Enc::Index:
    case Enc::Unsigned:
        return v;
    case Enc::OffList:
        // OFF is stored as 255 and shown at index 0, and every other value moves up one place. For
        // example, scale root 4 ("E") shows index 5, and 0 ("C") shows index 1.
        return v == 255 ? 0 : v + 1;
    case Enc::Signed:
        // The byte is read as two's complement, so 0xFE shows -2 and 0x80 shows -128.
        return static_cast<std::int8_t>(v);
    case Enc::Switch:
        return v != 0 ? 1 : 0;
    case Enc::Tempo:
        // Little-endian pair: 0x8C,0x00 gives 140 and 0x2C,0x01 gives 300.
        return v | (area[b.offset + 1] << 8);
    }
    // Reached only for a value outside the enumerators listed above.
    return -1;
}

// Reads a widget the same way shownValue encodes a field: a combo's index, a spin box's value, or
// a switch as 0/1.
int widgetValue(QWidget* w)
{
    if (auto* cb = qobject_cast<QComboBox*>(w))
        return cb->currentIndex();
    if (auto* sb = qobject_cast<QSpinBox*>(w))
        return sb->value();
    if (auto* sw = qobject_cast<SwitchButton*>(w))
        return sw->isToggled() ? 1 : 0;
    // -1000 equals no shownValue result (those lie in -128..65535, or are -1), so an editor of an
    // unexpected kind fails its comparison.
    return -1000;
}

// A controller name inside a spin box: the whole name, or its start and an ellipsis
// where the label is too narrow; the whole name is the tool tip.
bool showsName(const QLabel* label, const QString& name)
{
    const QString text = label->text();
    // The tooltip must be exactly the name. With an empty name, this means an empty tooltip and an
    // empty text.
    if (label->toolTip() != name)
        return false;
    if (text == name)
        return true;
    // An elided text must end in U+2026, what comes before it must start the name, and the full
    // name must really be wider than the label. A needless ellipsis therefore fails, and so does
    // an elided empty name, whose width is 0.
    const QChar ellipsis(0x2026);
    return text.endsWith(ellipsis) && name.startsWith(text.left(text.size() - 1))
        && label->fontMetrics().horizontalAdvance(name) > label->width();
}

} // namespace

// Lets Bytes be a QTest data column; initTestCase also registers it at run time.
Q_DECLARE_METATYPE(Bytes)

class TestKeo25Mini : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void opening();
    void openingShowsEveryEditor();
    void failedFirstReadShowsZeros();
    void edits_data();
    void edits();
    void everyEditorWritesItsField_data();
    void everyEditorWritesItsField();
    void portModeDisablesPedal();
    void sustainPedalMode();
    void sustainPedalModeInMidiOut();
    void susTextWritesOnlyChangedRecords();
    void knobView();
    void susView_data();
    void susView();
    void pollRefreshesWithoutWriting();
    void pollSkipsFailedReads();
    void hostileContents_data();
    void hostileContents();
    void modulationCcAboveRange();
    void reconnectReloads();
    void saveConfig();
    void clearAndMonitor();
    void pageButtons();
    void writeFailureShowsOnce();
    void factoryReset_data();
    void factoryReset();
    void factoryResetDeclined();
    void factoryResetBadImage_data();
    void factoryResetBadImage();
    void factoryResetWriteFails();
    void factoryImageFifoIsNotOpened();
    void shippedFactoryImage();
    void germanFromLocale();

private:
    // Replaces any earlier dialog. The constructor's reads are the first requests after init
    // cleared the log.
    Keo25MiniDlg* open();
    DeviceEmulator& device() { return m_scope->device(); }
    // Requests recorded after the given mark, in order. Mark 0 means everything since init cleared
    // the log.
    std::vector<DeviceEmulator::Request> since(std::size_t mark) const
    {
        return m_scope->device().requestsSince(mark);
    }
    std::vector<DeviceEmulator::Request> writes(std::size_t mark) const;
    // Where the dialog looks for the factory image. putImage writes it and cleanup removes it
    // after every test.
    QString imagePath() const { return KOVA::GetAppDir() + "bin/KEMB.bin"; }
    void putImage(const QByteArray& bytes);
    // A poll ends with its read of the five keybed bytes.
    DevicePoll polls() const
    {
        // Opening and reconnecting read the user area as 93 bytes, so only a poll's 5-byte keybed
        // read matches. Waiting for it therefore waits for a whole poll.
        return DevicePoll(m_scope->device(), [](const auto& r) { return r.type == kUser && r.length == 5; });
    }

    // Reset in reverse order in cleanup: the dialog before the link it was given, and the link
    // before the emulator scope.
    std::unique_ptr<InProcessDevice::Scope> m_scope;
    std::unique_ptr<CUSBConnect> m_link;
    std::unique_ptr<Keo25MiniDlg> m_dlg;
};

void TestKeo25Mini::initTestCase()
{
    qRegisterMetaType<Bytes>();
    // The resource folder of this test program (bin/../Resources/) is its own.
    QVERIFY(QDir().mkpath(KOVA::GetAppDir() + "bin"));
}

void TestKeo25Mini::init()
{
    // A new emulator for each test function, so no memory, fault or request log carries over from
    // the previous test.
    m_scope.reset(new InProcessDevice::Scope("KEO25Mini_12"));
    // Both areas are seeded before connecting, so the dialog's first reads return these values.
    device().setMemory(kGlobal, 0, deviceGlobal());
    device().setMemory(kUser, 0, deviceUser());
    m_link.reset(new CUSBConnect());
    QVERIFY(InProcessDevice::connect(*m_link));
    // Drops the connection traffic, so since(0) starts with the dialog's own requests.
    device().clearRequests();
}

void TestKeo25Mini::cleanup()
{
    // The dialog goes first because it was built with a raw pointer to the link; then the link,
    // then the emulator behind it.
    m_dlg.reset();
    m_link.reset();
    m_scope.reset();
    // Removes any factory image so one test's file cannot serve the next; when there is no file,
    // the call does nothing.
    QFile::remove(imagePath());
}

Keo25MiniDlg* TestKeo25Mini::open()
{
    // Each call builds a new dialog on the shared link. Construction reads the global and user
    // areas, as checked in opening().
    m_dlg.reset(new Keo25MiniDlg(m_link.get(), nullptr, Qt::WindowFlags()));
    return m_dlg.get();
}

// Keeps only the write requests from since(mark), in order. Polls and reloads are reads, so this
// counts just the edits that reached the device.
std::vector<DeviceEmulator::Request> TestKeo25Mini::writes(std::size_t mark) const
{
    std::vector<DeviceEmulator::Request> out;
    for (const auto& r : since(mark)) {
        if (r.command == kWrite)
            out.push_back(r);
    }
    return out;
}

void TestKeo25Mini::putImage(const QByteArray& bytes)
{
    // Overwrites any existing image. A failed check returns from this helper only, but the test is
    // already marked as failed.
    QFile f(imagePath());
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), qint64(bytes.size()));
}

// ------------------------------------------------------------------ opening

void TestKeo25Mini::opening()
{
    // Construction makes exactly two requests, both reads from address 0: the global area (16
    // bytes) and then the user area (93 bytes). No write is made.
    Keo25MiniDlg* dlg = open();
    const auto reqs = since(0);
    QCOMPARE(int(reqs.size()), 2);
    QCOMPARE(reqs[0].command, kRead);
    QCOMPARE(int(reqs[0].type), kGlobal);
    QCOMPARE(reqs[0].address, 0u);
    QCOMPARE(reqs[0].length, 16u);
    QCOMPARE(reqs[1].command, kRead);
    QCOMPARE(int(reqs[1].type), kUser);
    QCOMPARE(reqs[1].address, 0u);
    QCOMPARE(reqs[1].length, 93u);

    // The mirrors hold the device bytes verbatim, including global bytes 11 and 15, which no
    // editor shows.
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(&dlg->m_glob), 16), qbytes(deviceGlobal()));
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(&dlg->m_usr), 93), qbytes(deviceUser()));

    // A fixed-size window: the minimum size equals the maximum.
    QCOMPARE(dlg->size(), QSize(1240, 641));
    QCOMPARE(dlg->minimumSize(), dlg->maximumSize());
    QVERIFY(dlg->ui.m_midiCodeView->isReadOnly());
    QCOMPARE(dlg->ui.m_midiCodeView->maximumBlockCount(), 100);
    // The first page is current and its page button, btn_keybed, is the disabled one. m_tabButtons
    // holds five buttons with btn_glob last.
    QCOMPARE(dlg->ui.m_tabAlone->currentIndex(), 0);
    QCOMPARE(dlg->m_tabButtons.size(), 5);
    QCOMPARE(dlg->m_tabButtons.at(4), dlg->ui.btn_glob);
    QVERIFY(!dlg->ui.btn_keybed->isEnabled());
    QVERIFY(dlg->ui.btn_knob->isEnabled() && dlg->ui.btn_glob->isEnabled());

    // Ranges: the modulation CC keeps the 0..99 default, the other CC editors go to 127.
    QCOMPARE(dlg->ui.m_sbMpModCC->maximum(), 99);
    for (QSpinBox* sb : {dlg->ui.sp_knob4, dlg->ui.m_sbSustainCc, dlg->ui.sp_sus3})
        QCOMPARE(sb->maximum(), 127);
    QCOMPARE(dlg->ui.m_sbKeybedOctave->minimum(), -3);
    QCOMPARE(dlg->ui.m_sbKeybedTranspose->minimum(), -12);
    QCOMPARE(dlg->ui.m_sbGate->minimum(), 20);
    QCOMPARE(dlg->ui.m_sbSwing->maximum(), 75);
    QCOMPARE(dlg->ui.m_sbTempo->maximum(), 300);

    // Six slots, no signals of its own.
    const QMetaObject* mo = dlg->metaObject();
    // Counts only the methods Keo25MiniDlg adds to its base class: six, from toggle(bool) first to
    // btnClick() last. Adding a slot or signal changes this count.
    QCOMPARE(mo->methodCount() - mo->methodOffset(), 6);
    QCOMPARE(QString(mo->method(mo->methodOffset()).methodSignature()), QString("toggle(bool)"));
    QCOMPARE(QString(mo->method(mo->methodOffset() + 5).methodSignature()), QString("btnClick()"));
}

void TestKeo25Mini::openingShowsEveryEditor()
{
    Keo25MiniDlg* dlg = open();
    const Bytes g = deviceGlobal();
    const Bytes u = deviceUser();
    // Each binding's widget is found by object name and must show shownValue of the seeded bytes.
    // A renamed widget fails with its name as the message.
    for (const Binding& b : kBindings) {
        QWidget* w = dlg->findChild<QWidget*>(b.widget);
        QVERIFY2(w, b.widget);
        QCOMPARE(widgetValue(w), shownValue(b, b.area == kGlobal ? g : u));
    }
    QCOMPARE(dlg->ui.m_cbScale->currentText(), QString("E"));
    QCOMPARE(dlg->ui.m_cbChord->currentText(), QString("7th"));
    QCOMPARE(dlg->ui.m_sbKeybedOctave->value(), -2);
    QCOMPARE(dlg->ui.m_sbTempo->value(), 140);
    // Each message byte is shown as two hex digits and a space, including after the last one.
    QCOMPARE(dlg->ui.txt_susSys->toPlainText(), QString("F0 07 F7 "));
    // s_arrCcStr is indexed by CC number: 74 for the encoder, 11 for modulation and 20 for the
    // button, as seeded in deviceUser.
    QVERIFY(showsName(dlg->ui.lbl_knobCC, s_arrCcStr[74]));
    QVERIFY(showsName(dlg->ui.m_sbMpModCCStr, s_arrCcStr[11]));
    QVERIFY(showsName(dlg->ui.lbl_susCC, s_arrCcStr[20]));
    // Port "Pedal": the pedal editors are live.
    QVERIFY(dlg->ui.m_sbSustainDown->isEnabled());
    // The pedal value labels keep the form's texts.
    QCOMPARE(dlg->ui.m_lblSutainUp->text(), QString("Up"));
    QCOMPARE(dlg->ui.m_lblSutainDown->text(), QString("Down"));
}

// A device that does not answer leaves the mirrors at zero (nothing unread enters them).
void TestKeo25Mini::failedFirstReadShowsZeros()
{
    // Every read is answered with a wrong address, so neither area gets filled.
    device().setFault(DeviceEmulator::Fault::WrongAddress, kRead);
    Keo25MiniDlg* dlg = open();
    const QByteArray zeros16(16, 0);
    const QByteArray zeros93(93, 0);
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(&dlg->m_glob), 16), zeros16);
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(&dlg->m_usr), 93), zeros93);
    // A zero scale byte is the root "C" at index 1; it is not OFF, which would need 255.
    QCOMPARE(dlg->ui.m_cbScale->currentIndex(), 1);   // byte 0 is "C"
    QVERIFY(writes(0).empty());
    // Unread, the editors wait; the monitor and the page buttons stay live.
    QVERIFY(!dlg->ui.m_sbGate->isEnabled() && !dlg->ui.m_btnSaveConfig->isEnabled());
    QVERIFY(!dlg->ui.m_btnResetFactory->isEnabled() && !dlg->ui.susPadalMod->isEnabled());
    QVERIFY(dlg->ui.m_btnClearMidiCode->isEnabled() && dlg->ui.btn_knob->isEnabled());
    // The SUS section shows what its mode "CC Single" shows.
    QVERIFY(dlg->ui.txt_susSys->isHidden() && dlg->ui.sp_sus5->isHidden() && !dlg->ui.cb_sus2->isHidden());
}

// ------------------------------------------------------------------ edits

void TestKeo25Mini::edits_data()
{
    // Each row gives an editor input and the exact write it must cause. OffList shifts by one with
    // OFF as 255, tempo is two little-endian bytes, and signed values go out as two's complement
    // (-3 is 0xFD, -12 is 0xF4).
    QTest::addColumn<QString>("widget");
    QTest::addColumn<int>("input");
    QTest::addColumn<int>("area");
    QTest::addColumn<int>("address");
    QTest::addColumn<Bytes>("bytes");

    QTest::newRow("scale OFF") << "m_cbScale" << 0 << kGlobal << 2 << Bytes{255};
    QTest::newRow("scale C") << "m_cbScale" << 1 << kGlobal << 2 << Bytes{0};
    QTest::newRow("scale B") << "m_cbScale" << 12 << kGlobal << 2 << Bytes{11};
    QTest::newRow("chord OFF") << "m_cbChord" << 0 << kGlobal << 3 << Bytes{255};
    QTest::newRow("chord Random") << "m_cbChord" << 4 << kGlobal << 3 << Bytes{3};
    // 300 = 0x012C, sent low byte first.
    QTest::newRow("tempo 300") << "m_sbTempo" << 300 << kGlobal << 12 << Bytes{0x2C, 0x01};
    QTest::newRow("tempo 30") << "m_sbTempo" << 30 << kGlobal << 12 << Bytes{30, 0};
    QTest::newRow("octave -3") << "m_sbKeybedOctave" << -3 << kUser << 1 << Bytes{0xFD};
    QTest::newRow("transpose -12") << "m_sbKeybedTranspose" << -12 << kUser << 2 << Bytes{0xF4};
    QTest::newRow("transpose 12") << "m_sbKeybedTranspose" << 12 << kUser << 2 << Bytes{12};
    QTest::newRow("port Midi Out") << "m_cbInputmode" << 1 << kGlobal << 14 << Bytes{1};
    QTest::newRow("knob CW") << "cb_knob1" << 2 << kUser << 75 << Bytes{2};
    QTest::newRow("SUS Custom") << "cb_sus1" << 4 << kUser << 5 << Bytes{4};
    QTest::newRow("pedal down 127") << "m_sbSustainDown" << 127 << kUser << 92 << Bytes{127};
    QTest::newRow("mod CC 99") << "m_sbMpModCC" << 99 << kUser << 85 << Bytes{99};
    QTest::newRow("channel 16") << "m_cbKeybedChan" << 15 << kUser << 0 << Bytes{15};
    QTest::newRow("gate 100") << "m_sbGate" << 100 << kGlobal << 6 << Bytes{100};
}

void TestKeo25Mini::edits()
{
    QFETCH(QString, widget);
    QFETCH(int, input);
    QFETCH(int, area);
    QFETCH(int, address);
    QFETCH(Bytes, bytes);

    Keo25MiniDlg* dlg = open();
    const std::size_t mark = device().requestCount();
    QWidget* w = dlg->findChild<QWidget*>(widget);
    QVERIFY(w);
    // Every row's input differs from the seeded value, so the setter emits its change signal and
    // the dialog writes once.
    if (auto* cb = qobject_cast<QComboBox*>(w))
        cb->setCurrentIndex(input);
    else if (auto* sb = qobject_cast<QSpinBox*>(w))
        sb->setValue(input);
    else
        QFAIL("unexpected widget kind");

    const auto reqs = since(mark);
    // Exactly one request: the edit is written and not read back.
    QCOMPARE(int(reqs.size()), 1);
    QCOMPARE(reqs[0].command, kWrite);
    QCOMPARE(int(reqs[0].type), area);
    QCOMPARE(int(reqs[0].address), address);
    QCOMPARE(reqs[0].data, bytes);
    // The device and the mirror hold the new bytes.
    const Bytes mem = device().memory(area);
    // Checks the device area and the matching mirror at the same address, so both agree after the
    // write.
    QCOMPARE(Bytes(mem.begin() + address, mem.begin() + address + int(bytes.size())), bytes);
    const unsigned char* mirror = area == kGlobal ? reinterpret_cast<const unsigned char*>(&dlg->m_glob)
                                                  : reinterpret_cast<const unsigned char*>(&dlg->m_usr);
    QCOMPARE(Bytes(mirror + address, mirror + address + bytes.size()), bytes);
}

void TestKeo25Mini::everyEditorWritesItsField_data()
{
    QTest::addColumn<int>("binding");
    // One row per binding, named after its widget, so a failure names the editor.
    for (int i = 0; i < int(sizeof(kBindings) / sizeof(kBindings[0])); ++i)
        QTest::newRow(kBindings[i].widget) << i;
}

// Each editor, changed from the device's value, writes its own field and nothing else.
void TestKeo25Mini::everyEditorWritesItsField()
{
    QFETCH(int, binding);
    const Binding& b = kBindings[binding];
    Keo25MiniDlg* dlg = open();
    // Shown so the mouse click on a SwitchButton lands on a visible widget.
    dlg->show();
    QWidget* w = dlg->findChild<QWidget*>(b.widget);
    QVERIFY(w);
    const Bytes before = device().memory(b.area);
    const std::size_t mark = device().requestCount();

    Bytes expected;
    if (auto* cb = qobject_cast<QComboBox*>(w)) {
        // The next index, wrapping to 0 at the end. For OffList, index 0 is expected as 255 and
        // any other index as index-1: chord index 2 (byte 1) moves to 3 and writes 2.
        const int next = (cb->currentIndex() + 1) % cb->count();
        cb->setCurrentIndex(next);
        expected = {b.enc == Enc::OffList ? std::uint8_t(next == 0 ? 255 : next - 1) : std::uint8_t(next)};
    } else if (auto* sb = qobject_cast<QSpinBox*>(w)) {
        // Steps up, or down when at the maximum, so the value changes and stays in range. For
        // example, octave -2 steps to -1 and is expected as 0xFF, and tempo 140 steps to 141,
        // expected as 0x8D,0x00.
        const int next = sb->value() < sb->maximum() ? sb->value() + 1 : sb->value() - 1;
        sb->setValue(next);
        if (b.enc == Enc::Tempo)
            expected = {std::uint8_t(next & 0xFF), std::uint8_t(next >> 8)};
        else
            expected = {std::uint8_t(next & 0xFF)};
    } else if (auto* sw = qobject_cast<SwitchButton*>(w)) {
        const bool was = sw->isToggled();
        QTest::mouseClick(sw, Qt::LeftButton);
        QCOMPARE(sw->isToggled(), !was);
        expected = {std::uint8_t(was ? 0 : 1)};
    }

    const auto reqs = since(mark);
    QCOMPARE(int(reqs.size()), 1);
    QCOMPARE(reqs[0].command, kWrite);
    QCOMPARE(int(reqs[0].type), b.area);
    QCOMPARE(reqs[0].address, b.offset);
    QCOMPARE(reqs[0].data, expected);

    // Puts the pre-edit bytes back at the written field, so the comparison catches any other byte
    // that changed.
    Bytes after = device().memory(b.area);
    for (std::size_t i = 0; i < expected.size(); ++i)
        after[b.offset + i] = before[b.offset + i];
    QCOMPARE(after, before);   // nothing else changed
}

void TestKeo25Mini::portModeDisablesPedal()
{
    Keo25MiniDlg* dlg = open();
    auto pedalOf = [](Keo25MiniDlg* d) {
        return QList<QWidget*>{d->ui.m_cbSustainType, d->ui.m_cbSustainChan, d->ui.m_sbSustainCc,
                               d->ui.m_sbSustainUp, d->ui.m_sbSustainDown};
    };
    QList<QWidget*> pedal = pedalOf(dlg);
    for (QWidget* w : pedal)
        QVERIFY(w->isEnabled());

    std::size_t mark = device().requestCount();
    // Index 1 is "Midi Out": the five pedal editors are disabled, but the sustain-mode button
    // stays usable.
    dlg->ui.m_cbInputmode->setCurrentIndex(1);
    for (QWidget* w : pedal)
        QVERIFY(!w->isEnabled());
    QVERIFY(dlg->ui.susPadalMod->isEnabled());
    QCOMPARE(int(writes(mark).size()), 1);
    QCOMPARE(writes(mark)[0].data, Bytes{1});

    mark = device().requestCount();
    dlg->ui.m_cbInputmode->setCurrentIndex(0);
    for (QWidget* w : pedal)
        QVERIFY(w->isEnabled());
    QCOMPARE(writes(mark)[0].data, Bytes{0});
    QCOMPARE(int(writes(mark)[0].address), 14);

    // A device already in "Midi Out" opens with the pedal editors disabled.
    m_dlg.reset();
    // The dialog was destroyed first, so the reopened one sees this port byte on its first read.
    device().setMemory(kGlobal, 14, {1});
    dlg = open();
    pedal = pedalOf(dlg);
    for (QWidget* w : pedal)
        QVERIFY(!w->isEnabled());
    QVERIFY(dlg->ui.susPadalMod->isEnabled());
    QCOMPARE(dlg->ui.m_cbInputmode->currentText(), QString("Midi Out"));
}

void TestKeo25Mini::sustainPedalMode()
{
    Keo25MiniDlg* dlg = open();
    const std::size_t mark = device().requestCount();
    // One click sends the whole five-byte pedal record at offset 88 in a single request: type 0,
    // channel 0, CC 64, up 0, down 127. The mem.end() comparison shows this record ends the user
    // area (88 + 5 = 93).
    QTest::mouseClick(dlg->ui.susPadalMod, Qt::LeftButton);

    const auto reqs = since(mark);
    QCOMPARE(int(reqs.size()), 1);
    QCOMPARE(reqs[0].command, kWrite);
    QCOMPARE(int(reqs[0].type), kUser);
    QCOMPARE(reqs[0].address, 88u);
    QCOMPARE(reqs[0].data, (Bytes{0, 0, 64, 0, 127}));
    const Bytes mem = device().memory(kUser);
    QCOMPARE(Bytes(mem.begin() + 88, mem.end()), (Bytes{0, 0, 64, 0, 127}));

    QCOMPARE(dlg->ui.m_cbSustainType->currentText(), QString("Switch"));
    QCOMPARE(dlg->ui.m_cbSustainChan->currentText(), QString("Channel 1"));
    QCOMPARE(dlg->ui.m_sbSustainCc->value(), 64);
    QCOMPARE(dlg->ui.m_sbSustainUp->value(), 0);
    QCOMPARE(dlg->ui.m_sbSustainDown->value(), 127);

    // Later edits write as usual.
    dlg->ui.m_sbSustainUp->setValue(5);
    // Counted from the same mark: the click's write, then this one at offset 91, the up value.
    QCOMPARE(int(writes(mark).size()), 2);
    QCOMPARE(writes(mark)[1].address, 91u);
}

void TestKeo25Mini::sustainPedalModeInMidiOut()
{
    device().setMemory(kGlobal, 14, {1});
    Keo25MiniDlg* dlg = open();
    QVERIFY(!dlg->ui.m_sbSustainCc->isEnabled());
    const std::size_t mark = device().requestCount();
    QTest::mouseClick(dlg->ui.susPadalMod, Qt::LeftButton);
    // In Midi Out the button still writes and refills the pedal editors, but leaves them disabled.
    QCOMPARE(int(writes(mark).size()), 1);
    QCOMPARE(writes(mark)[0].data, (Bytes{0, 0, 64, 0, 127}));
    QCOMPARE(dlg->ui.m_sbSustainCc->value(), 64);
    QVERIFY(!dlg->ui.m_sbSustainCc->isEnabled());
}

void TestKeo25Mini::susTextWritesOnlyChangedRecords()
{
    // 70 bytes from offset 5: mode 4 (Custom), four zero button bytes, a zero length at offset 10,
    // and 64 zero message bytes ending at offset 74.
    Bytes custom(70, 0);   // "Custom", empty message
    custom[0] = 4;
    device().setMemory(kUser, 5, custom);
    Keo25MiniDlg* dlg = open();
    dlg->show();
    // Page 4 is made current so the shown text box is visible before it takes keystrokes.
    dlg->ui.m_tabAlone->setCurrentIndex(4);
    QVERIFY(dlg->ui.txt_susSys->isVisible());
    dlg->ui.txt_susSys->setFocus();
    const std::size_t mark = device().requestCount();

    // F: pending; 0: F0 complete; blank: nothing; 7: pending; E: 7E complete.
    QTest::keyClicks(dlg->ui.txt_susSys, "F0 7E");
    // Two writes for five keystrokes. Each one sends the whole 65-byte record at offset 10 (the
    // length, then 64 data bytes), and only when a completed byte changes the message.
    const auto w = writes(mark);
    QCOMPARE(int(w.size()), 2);
    // The first record: length 1, data F0, and the rest zero.
    Bytes one(65, 0);
    one[0] = 1;
    one[1] = 0xF0;
    QCOMPARE(w[0].address, 10u);
    QCOMPARE(w[0].data, one);
    Bytes two = one;
    two[0] = 2;
    two[2] = 0x7E;
    QCOMPARE(w[1].data, two);

    // Same bytes, other spacing: nothing to write.
    const std::size_t mark2 = device().requestCount();
    // Lowercase and without spaces, the text parses to the same two bytes, so the record is
    // unchanged and is not rewritten.
    dlg->ui.txt_susSys->setPlainText("f07e");
    QVERIFY(writes(mark2).empty());
    const Bytes mem = device().memory(kUser);
    QCOMPARE(Bytes(mem.begin() + 10, mem.begin() + 75), two);
}

void TestKeo25Mini::knobView()
{
    Keo25MiniDlg* dlg = open();
    auto& u = dlg->ui;
    // Each mode change reshapes the knob section. Aftertouch hides the CC number and its name, CW
    // shows them and labels the range Left/Right, and CC labels it Min/Max again.
    u.cb_knob1->setCurrentIndex(1);   // Aftertouch
    QVERIFY(u.lbl_knob4->isHidden() && u.sp_knob4->isHidden() && u.lbl_knobCC->isHidden());
    QCOMPARE(u.lbl_knob5->text(), QString("Min"));
    u.cb_knob1->setCurrentIndex(2);   // CW
    QVERIFY(!u.lbl_knob4->isHidden() && !u.sp_knob4->isHidden() && !u.lbl_knobCC->isHidden());
    QCOMPARE(u.lbl_knob5->text(), QString("Left"));
    QCOMPARE(u.lbl_knob6->text(), QString("Right"));
    u.cb_knob1->setCurrentIndex(0);   // CC
    QCOMPARE(u.lbl_knob5->text(), QString("Min"));
    QCOMPARE(u.lbl_knob6->text(), QString("Max"));
    u.sp_knob4->setValue(7);
    // The name label follows the spin box: CC 7 shows s_arrCcStr[7].
    QVERIFY(showsName(u.lbl_knobCC, s_arrCcStr[7]));
}

void TestKeo25Mini::susView_data()
{
    // For each SUS mode, the row says whether the channel/CC/Value1 rows, the Value2 row, the
    // message box and the CC name show, and gives the three labels. Only Program relabels to
    // LSB/MSB/Program, and only Custom hides the channel rows.
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("channelRow");
    QTest::addColumn<bool>("value2Row");
    QTest::addColumn<bool>("sysex");
    QTest::addColumn<bool>("ccName");
    QTest::addColumn<QString>("labels");
    QTest::newRow("CC Single") << 0 << true << false << false << true << "CC/Value1/Value2";
    QTest::newRow("CC Toggle") << 1 << true << true << false << true << "CC/Value1/Value2";
    QTest::newRow("CC Push") << 2 << true << true << false << true << "CC/Value1/Value2";
    QTest::newRow("Program") << 3 << true << true << false << false << "LSB/MSB/Program";
    QTest::newRow("Custom") << 4 << false << false << true << true << "CC/Value1/Value2";
    QTest::newRow("no current item") << -1 << true << true << false << true << "CC/Value1/Value2";
}

void TestKeo25Mini::susView()
{
    QFETCH(int, mode);
    QFETCH(bool, channelRow);
    QFETCH(bool, value2Row);
    QFETCH(bool, sysex);
    QFETCH(bool, ccName);
    QFETCH(QString, labels);

    // Opened on another mode first, so that the change runs the relabelling.
    device().setMemory(kUser, 5, {std::uint8_t(mode < 0 ? 3 : mode == 1 ? 2 : 1)});
    Keo25MiniDlg* dlg = open();
    auto& u = dlg->ui;
    if (mode < 0) {
        // A mode byte beyond the list, read from the device, leaves the list without a
        // current item; the controller's name stands beside its number.
        device().setMemory(kUser, 5, {200});
        device().setMemory(kUser, 7, {7});
        // Disconnecting and reconnecting re-reads both areas. This is how a device byte beyond the
        // list reaches the combo.
        dlg->DisConnect();
        dlg->ReConnect();
        QCOMPARE(u.cb_sus1->currentIndex(), -1);
        QCOMPARE(u.sp_sus3->value(), 7);
        QVERIFY(showsName(u.lbl_susCC, "Channel Volume MSB"));
    } else {
        u.cb_sus1->setCurrentIndex(mode);
    }
    // Checked with isHidden rather than isVisible, because this dialog is never shown.
    for (QWidget* w : {static_cast<QWidget*>(u.lbl_sus2), static_cast<QWidget*>(u.cb_sus2),
                       static_cast<QWidget*>(u.lbl_sus3), static_cast<QWidget*>(u.sp_sus3),
                       static_cast<QWidget*>(u.lbl_sus4), static_cast<QWidget*>(u.sp_sus4)})
        QCOMPARE(!w->isHidden(), channelRow);
    QCOMPARE(!u.lbl_sus5->isHidden(), value2Row);
    QCOMPARE(!u.sp_sus5->isHidden(), value2Row);
    QCOMPARE(!u.lbl_susSys->isHidden(), sysex);
    QCOMPARE(!u.txt_susSys->isHidden(), sysex);
    QCOMPARE(!u.lbl_susCC->isHidden(), ccName);
    QCOMPARE(QStringList({u.lbl_sus3->text(), u.lbl_sus4->text(), u.lbl_sus5->text()}).join('/'), labels);
}

// ------------------------------------------------------------------ poll

void TestKeo25Mini::pollRefreshesWithoutWriting()
{
    Keo25MiniDlg* dlg = open();
    const std::size_t mark = device().requestCount();

    // The keyboard changes its octave and arpeggiator mode by itself.
    device().setMemory(kUser, 1, {0x02});
    device().setMemory(kGlobal, 4, {6});
    // Left to the dialog's own timer: the poll runs by itself.
    QTRY_COMPARE_WITH_TIMEOUT(dlg->ui.m_sbKeybedOctave->value(), 2, 10000);
    QCOMPARE(dlg->ui.m_cbMode->currentText(), QString("Repeat"));
    QCOMPARE(int(dlg->m_usr.keybed_para.octave), 2);
    QCOMPARE(int(dlg->m_glob.arpMode), 6);

    // The poll reads the 16 global bytes and the 5 keybed bytes, and writes nothing.
    bool sawGlobal = false;
    bool sawKeybed = false;
    // Every request after the mark must be a read at address 0, either 16 global bytes or 5 keybed
    // bytes; anything else fails.
    for (const auto& r : since(mark)) {
        QCOMPARE(r.command, kRead);
        QCOMPARE(r.address, 0u);
        if (r.type == kGlobal) {
            QCOMPARE(r.length, 16u);
            sawGlobal = true;
        } else {
            QCOMPARE(int(r.type), kUser);
            QCOMPARE(r.length, 5u);
            sawKeybed = true;
        }
    }
    QVERIFY(sawGlobal && sawKeybed);

    // A change past the keybed bytes is not polled.
    device().setMemory(kUser, 90, {99});
    // A full poll has run after the change, yet the sustain CC still shows the seeded 66, because
    // offset 90 lies outside the five polled bytes.
    QVERIFY(polls().waitFor(dlg));
    QCOMPARE(dlg->ui.m_sbSustainCc->value(), 66);
    QVERIFY(writes(mark).empty());
}

// A poll whose read fails changes nothing; the next good one catches up.
void TestKeo25Mini::pollSkipsFailedReads()
{
    Keo25MiniDlg* dlg = open();
    device().setMemory(kGlobal, 6, {99});
    // The next two reads fail, while the device's gate byte already differs from the mirror.
    device().setFault(DeviceEmulator::Fault::WrongAddress, kRead, 2);
    const std::size_t mark = device().requestCount();
    // Once both failed reads have been made, the mirror and the editor must still hold 60.
    QVERIFY(DevicePoll::waitUntil(dlg, [&] { return since(mark).size() >= 2; }));
    QCOMPARE(int(dlg->m_glob.gate), 60);
    QCOMPARE(dlg->ui.m_sbGate->value(), 60);
    // The next complete poll reads successfully and brings in 99.
    QVERIFY(polls().waitFor(dlg));
    QCOMPARE(dlg->ui.m_sbGate->value(), 99);
    QVERIFY(writes(mark).empty());
}

// ------------------------------------------------------------------ hostile device

void TestKeo25Mini::hostileContents_data()
{
    QTest::addColumn<Bytes>("global");
    QTest::addColumn<Bytes>("user");
    // Uniform fills: 0xFF hits the OFF code and indexes past every list, and 0x80 gives -128 in
    // the signed bytes.
    QTest::newRow("all FF") << Bytes(16, 0xFF) << Bytes(93, 0xFF);
    QTest::newRow("all 80") << Bytes(16, 0x80) << Bytes(93, 0x80);
    Bytes g(16, 0);
    g[6] = 0;          // gate below 20
    g[7] = 200;        // swing above 75
    g[12] = 0xFF;      // tempo 65535
    g[13] = 0xFF;
    g[2] = 12;         // scale root past "B"
    g[3] = 4;          // chord past "Random"
    g[4] = 7;          // mode past "Repeat"
    g[14] = 2;         // port past "Midi Out"
    Bytes u(93, 0);
    u[0] = 16;         // channel past 16
    u[1] = 0x7F;       // octave 127
    u[2] = 0x80;       // transpose -128
    u[5] = 5;          // "MCP" does not exist here
    u[10] = 200;       // custom message length past 64
    u[75] = 3;         // knob type past "CW"
    u[85] = 200;       // modulation CC past 127
    u[88] = 9;
    QTest::newRow("just past the ranges") << g << u;
    // A fixed seed of 25 makes the three random rows the same on every run; each byte keeps the
    // low 8 bits of a draw.
    std::mt19937 rng(25);
    for (int i = 0; i < 3; ++i) {
        Bytes rg(16);
        Bytes ru(93);
        for (auto& b : rg)
            b = std::uint8_t(rng());
        for (auto& b : ru)
            b = std::uint8_t(rng());
        QTest::newRow(qPrintable(QString("random %1").arg(i))) << rg << ru;
    }
}

// Whatever the device holds: nothing out of the tables is looked up, nothing is written
// back, the mirrors keep the device's bytes through fills and polls, and an edit writes
// just its own field.
void TestKeo25Mini::hostileContents()
{
    QFETCH(Bytes, global);
    QFETCH(Bytes, user);
    device().setMemory(kGlobal, 0, global);
    device().setMemory(kUser, 0, user);

    Keo25MiniDlg* dlg = open();
    dlg->show();
    // Combo boxes only. A value past the list must leave no current item (-1), not a clamped or
    // wrapped index. For example, scale byte 12 maps to index 13, one past the 13 items (OFF and
    // C..B), so -1.
    for (const Binding& b : kBindings) {
        auto* cb = dlg->findChild<QComboBox*>(b.widget);
        if (!cb)
            continue;
        const int want = shownValue(b, b.area == kGlobal ? global : user);
        QCOMPARE(cb->currentIndex(), want < cb->count() ? want : -1);
    }
    // A name from the table, none, or the form's own text where the type hides the name.
    for (QLabel* l : {dlg->ui.lbl_knobCC, dlg->ui.lbl_susCC, dlg->ui.m_sbMpModCCStr})
        QVERIFY2(l->text() == "Undefine" || showsName(l, l->toolTip()),
                 qPrintable(l->objectName() + ": " + l->text()));
    // Any tooltip must be empty or an entry of the table, so no name comes from outside it.
    for (QLabel* l : {dlg->ui.lbl_knobCC, dlg->ui.lbl_susCC, dlg->ui.m_sbMpModCCStr}) {
        QVERIFY(l->toolTip().isEmpty()
                || std::find(s_arrCcStr.begin(), s_arrCcStr.end(), l->toolTip()) != s_arrCcStr.end());
    }
    // A modulation CC past 127 has no name, so the label and its tooltip must be empty (see
    // showsName). Otherwise the label shows the table's name for the device's number, even above
    // the spin box's 99.
    if (user[85] > 127)
        QVERIFY(showsName(dlg->ui.m_sbMpModCCStr, QString()));
    else
        QVERIFY(showsName(dlg->ui.m_sbMpModCCStr, s_arrCcStr[user[85]]));
    // At most 64 bytes of three characters each, even when the stored length claims more, as the
    // 200 in one row does.
    QVERIFY(dlg->ui.txt_susSys->toPlainText().size() <= 64 * 3);

    // A poll that finds a change refills every page; still nothing goes back.
    device().setMemory(kUser, 3, {std::uint8_t(user[3] ^ 1)});
    QVERIFY(polls().waitFor(dlg, 2));
    QVERIFY(writes(0).empty());
    Bytes expectUser = user;
    expectUser[3] ^= 1;
    // The mirrors equal the device bytes exactly, invalid ones included, so filling the editors
    // clamps nothing back into them.
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(&dlg->m_glob), 16), qbytes(global));
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(&dlg->m_usr), 93), qbytes(expectUser));

    // Re-showing the device after a reconnect writes nothing either.
    dlg->DisConnect();
    dlg->ReConnect();
    QVERIFY(writes(0).empty());

    // One edit: one field.
    const std::size_t mark = device().requestCount();
    // Picks 2 unless the index is already 2, so the index changes in every row.
    dlg->ui.m_cbKeybedChan->setCurrentIndex(dlg->ui.m_cbKeybedChan->currentIndex() == 2 ? 3 : 2);
    const auto w = writes(mark);
    QCOMPARE(int(w.size()), 1);
    QCOMPARE(w[0].address, 0u);
    QCOMPARE(w[0].data.size(), std::size_t(1));
    // Every user byte except the channel still equals the device's earlier state.
    Bytes mem = device().memory(kUser);
    mem[0] = expectUser[0];
    QCOMPARE(mem, expectUser);
    QCOMPARE(device().memory(kGlobal), global);
}

// The device's modulation CC may be 100..127, which the 0..99 editor cannot show: the
// name is the device's, and the number stays in the device until the user edits it.
void TestKeo25Mini::modulationCcAboveRange()
{
    device().setMemory(kUser, 85, {110});
    Keo25MiniDlg* dlg = open();
    // The spin box clamps 110 to its maximum of 99, but the mirror and the name keep 110.
    QCOMPARE(dlg->ui.m_sbMpModCC->value(), 99);
    QVERIFY(showsName(dlg->ui.m_sbMpModCCStr, s_arrCcStr[110]));
    QCOMPARE(int(dlg->m_usr.mod_para.cc), 110);
    // Editing another field writes only that field. Offset 85 stays 110 because the clamped 99 is
    // never written.
    dlg->ui.m_sbMpModMin->setValue(5);
    QCOMPARE(int(device().memory(kUser)[85]), 110);
    QCOMPARE(int(writes(0).size()), 1);
}

// ------------------------------------------------------------------ connection, buttons

void TestKeo25Mini::reconnectReloads()
{
    Keo25MiniDlg* dlg = open();
    dlg->DisConnect();
    // DisConnect masks the dialog.
    QVERIFY(dlg->isMasked());
    const std::size_t mark = device().requestCount();
    // While away a tick of the poll timer reads nothing.
    DevicePoll::tick(dlg);
    QVERIFY(since(mark).empty());

    // Channel index 9 and octave 1. Reconnecting reads both full areas again (16, then 93 bytes),
    // so offset 90, outside the polled five, also shows.
    device().setMemory(kUser, 0, {9, 0x01});
    device().setMemory(kUser, 90, {33});
    device().setMemory(kGlobal, 1, {0});
    dlg->ReConnect();
    QVERIFY(!dlg->isMasked());
    const auto reqs = since(mark);
    QCOMPARE(int(reqs.size()), 2);
    QCOMPARE(reqs[0].length, 16u);
    QCOMPARE(reqs[1].length, 93u);
    QCOMPARE(dlg->ui.m_cbKeybedChan->currentIndex(), 9);
    QCOMPARE(dlg->ui.m_sbKeybedOctave->value(), 1);
    QCOMPARE(dlg->ui.m_sbSustainCc->value(), 33);
    QCOMPARE(dlg->ui.m_cbMajor->currentText(), QString("Major"));
    QVERIFY(writes(mark).empty());
}

void TestKeo25Mini::saveConfig()
{
    // Collects the message boxes raised while it lives; messages() gives each as kind/title/text.
    BoxLog boxes;
    Keo25MiniDlg* dlg = open();
    QTest::mouseClick(dlg->ui.m_btnSaveConfig, Qt::LeftButton);
    // A save persists the user area once.
    QCOMPARE(device().saveCount(kUser), 1);
    QCOMPARE(boxes.messages(), QStringList{"Message/Message/Save Config Succeed!"});

    boxes.boxes.clear();
    // Only the next write request gets a NACK, and the save fails on it with the write-failure
    // message.
    device().setFault(DeviceEmulator::Fault::NackCode, kWrite, 1);
    QTest::mouseClick(dlg->ui.m_btnSaveConfig, Qt::LeftButton);
    QCOMPARE(boxes.messages(), QStringList{"Message/Message/Write data failed !"});
}

void TestKeo25Mini::clearAndMonitor()
{
    Keo25MiniDlg* dlg = open();
    // Bytes sent from the device must appear in the monitor as spaced hex within 5 s.
    QVERIFY(InProcessDevice::sendFromDevice({0x90, 0x3C, 0x64}));
    QTRY_VERIFY_WITH_TIMEOUT(dlg->ui.m_midiCodeView->toPlainText().contains("90 3C 64"), 5000);
    QTest::mouseClick(dlg->ui.m_btnClearMidiCode, Qt::LeftButton);
    QVERIFY(dlg->ui.m_midiCodeView->toPlainText().isEmpty());
}

void TestKeo25Mini::pageButtons()
{
    Keo25MiniDlg* dlg = open();
    dlg->show();
    // Waits until the window is exposed, so mouse clicks on the buttons and the tab bar are
    // delivered.
    QVERIFY(QTest::qWaitForWindowExposed(dlg));
    auto& u = dlg->ui;

    QTest::mouseClick(u.btn_arp, Qt::LeftButton);
    QCOMPARE(u.m_tabAlone->currentIndex(), 2);
    QVERIFY(!u.btn_arp->isEnabled());
    QVERIFY(u.btn_keybed->isEnabled());

    QTest::mouseClick(u.btn_knob, Qt::LeftButton);
    QCOMPARE(u.m_tabAlone->currentIndex(), 1);
    QVERIFY(!u.btn_knob->isEnabled());
    QVERIFY(u.btn_arp->isEnabled());

    // A click on the tab bar marks that page's button.
    QTabBar* bar = u.m_tabAlone->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(4).center());
    QCOMPARE(u.m_tabAlone->currentIndex(), 4);
    QVERIFY(!u.btn_glob->isEnabled());
    QVERIFY(u.btn_knob->isEnabled());
    int disabled = 0;
    // Exactly one page button is disabled: the one for the current page.
    for (QPushButton* b : qAsConst(dlg->m_tabButtons))
        disabled += b->isEnabled() ? 0 : 1;
    QCOMPARE(disabled, 1);

    // Beside the tabs the bar reports -1: no change of the buttons.
    emit u.m_tabAlone->tabBarClicked(-1);
    QVERIFY(!u.btn_glob->isEnabled());
    QVERIFY(u.btn_keybed->isEnabled());
}

void TestKeo25Mini::writeFailureShowsOnce()
{
    BoxLog boxes;
    Keo25MiniDlg* dlg = open();
    // Only the next write fails.
    device().setFault(DeviceEmulator::Fault::NackCode, kWrite, 1);
    dlg->ui.m_sbGate->setValue(70);
    QCOMPARE(boxes.messages(), QStringList{"Message/Message/Write data failed !"});
    // The mirror keeps the edit; the next edit writes as usual.
    QCOMPARE(int(dlg->m_glob.gate), 70);
    // A second edit after the failure raises no new box and reaches the device.
    dlg->ui.m_sbGate->setValue(71);
    QCOMPARE(boxes.messages().size(), 1);
    QCOMPARE(int(device().memory(kGlobal)[6]), 71);
}

// ------------------------------------------------------------------ factory reset

Bytes factoryImage()
{
    // kImageSize bytes, the global area and then the user area, filled with (i*5+1)%100.
    // Neighbours never match and every value is below 100; for example, byte 6 (gate) is 31.
    Bytes image(keo25mini::kImageSize, 0);
    for (std::size_t i = 0; i < image.size(); ++i)
        image[i] = std::uint8_t((i * 5 + 1) % 100);
    // Scale root OFF (255) exercises the OFF mapping, and port "Pedal" (0) leaves the pedal
    // editors enabled after the reset.
    image[offsetof(keo25mini::t_global, scaleRoot)] = 255;   // OFF
    image[offsetof(keo25mini::t_global, imputMode)] = 0;
    // A custom message of 2 bytes.
    image[keo25mini::kGlobalSize + offsetof(keo25mini::t_user, btn_para) + offsetof(keo25mini::t_btn, sys)] = 2;
    return image;
}

void TestKeo25Mini::factoryReset_data()
{
    QTest::addColumn<Bytes>("file");
    QTest::newRow("exact") << factoryImage();
    Bytes longer = factoryImage();
    longer.push_back(0xEE);
    longer.push_back(0xEF);
    // 109 = 16 global + 93 user bytes. Extra trailing bytes are expected to be ignored.
    QTest::newRow("longer: the first 109 bytes") << longer;
}

void TestKeo25Mini::factoryReset()
{
    QFETCH(Bytes, file);
    putImage(qbytes(file));
    BoxLog boxes;
    Keo25MiniDlg* dlg = open();
    const std::size_t mark = device().requestCount();
    // With BoxLog's default answer the question is accepted.
    QTest::mouseClick(dlg->ui.m_btnResetFactory, Qt::LeftButton);
    QCOMPARE(boxes.messages().value(0), QString("Question/Revert Config Tip/Continue to Config to factory setting ?"));
    const Bytes image(file.begin(), file.begin() + 109);
    const auto w = writes(mark);
    // Two writes, both at address 0: the first 16 image bytes to the global area, and the other 93
    // to the user area.
    QCOMPARE(int(w.size()), 2);
    QCOMPARE(int(w[0].type), kGlobal);
    QCOMPARE(w[0].address, 0u);
    QCOMPARE(w[0].data, Bytes(image.begin(), image.begin() + 16));
    QCOMPARE(int(w[1].type), kUser);
    QCOMPARE(w[1].address, 0u);
    QCOMPARE(w[1].data, Bytes(image.begin() + 16, image.end()));
    QCOMPARE(device().memory(kGlobal), Bytes(image.begin(), image.begin() + 16));
    QCOMPARE(device().memory(kUser), Bytes(image.begin() + 16, image.end()));
    QCOMPARE(device().saveCount(kUser), 0);   // not persisted

    QCOMPARE(boxes.messages(), (QStringList{"Question/Revert Config Tip/Continue to Config to factory setting ?",
                                            "Message/Message/The configuration has been restored to factory "
                                            "Settings but has not been persisted. Click Save Config to persist"}));
    // The editors are refilled from the image: scale 255 shows OFF at index 0, keybed min is byte
    // 19 = 96, knob6 is byte 96 = 81, and gate is byte 6 = 31.
    QCOMPARE(dlg->ui.m_cbScale->currentIndex(), 0);
    QCOMPARE(dlg->ui.m_sbKeybedMin->value(), int(image[16 + 3]));
    QCOMPARE(dlg->ui.sp_knob6->value(), int(image[16 + 80]));
    QCOMPARE(dlg->ui.m_sbGate->value(), int(image[6]));
}

void TestKeo25Mini::factoryResetDeclined()
{
    putImage(qbytes(factoryImage()));
    BoxLog boxes;
    Keo25MiniDlg* dlg = open();
    const std::size_t mark = device().requestCount();
    // Answering no leaves the device untouched: nothing is written and the global area keeps its
    // seeded bytes.
    boxes.answer = false;
    QTest::mouseClick(dlg->ui.m_btnResetFactory, Qt::LeftButton);
    QVERIFY(writes(mark).empty());
    // The question, and nothing after it.
    QCOMPARE(boxes.messages(), QStringList{"Question/Revert Config Tip/Continue to Config to factory setting ?"});
    QCOMPARE(device().memory(kGlobal), deviceGlobal());
}

void TestKeo25Mini::factoryResetBadImage_data()
{
    QTest::addColumn<bool>("present");
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("message");
    // A missing file gives the open-failure message. Any file shorter than 109 bytes, even 108,
    // gives the recovery failure.
    QTest::newRow("missing") << false << 0
                             << "Open file 'KEMB.bin' failed, it may be occupied by other process";
    QTest::newRow("empty") << true << 0 << "Recovery failure!";
    QTest::newRow("global block only") << true << 16 << "Recovery failure!";
    QTest::newRow("one byte short") << true << 108 << "Recovery failure!";
}

// A missing or short image is reported and nothing reaches the device or the editors.
void TestKeo25Mini::factoryResetBadImage()
{
    QFETCH(bool, present);
    QFETCH(int, size);
    QFETCH(QString, message);
    if (present) {
        const Bytes image = factoryImage();
        putImage(qbytes(Bytes(image.begin(), image.begin() + size)));
    }
    BoxLog boxes;
    Keo25MiniDlg* dlg = open();
    const std::size_t mark = device().requestCount();
    QTest::mouseClick(dlg->ui.m_btnResetFactory, Qt::LeftButton);
    QCOMPARE(boxes.messages(), (QStringList{"Question/Revert Config Tip/Continue to Config to factory setting ?", "Message/Message/" + message}));
    // No request at all after the click, neither a read nor a write.
    QVERIFY(since(mark).empty());
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(&dlg->m_glob), 16), qbytes(deviceGlobal()));
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(&dlg->m_usr), 93), qbytes(deviceUser()));
    QCOMPARE(dlg->ui.m_sbGate->value(), 60);
}

// A FIFO in the image's place: open(2) would block the window until a writer came.
void TestKeo25Mini::factoryImageFifoIsNotOpened()
{
    QFile::remove(imagePath());
    StuckFifo fifo(imagePath().toStdString());
    QVERIFY(fifo.made());
    BoxLog boxes;
    Keo25MiniDlg* dlg = open();
    const std::size_t mark = device().requestCount();
    // blockedOn runs the click. An empty result means it returned without hanging on the pipe;
    // otherwise the text becomes the failure message.
    const std::string blocked = blockedOn(&fifo, [&] { QTest::mouseClick(dlg->ui.m_btnResetFactory, Qt::LeftButton); });
    QVERIFY2(blocked.empty(), blocked.c_str());
    QCOMPARE(boxes.messages(),
             (QStringList{"Question/Revert Config Tip/Continue to Config to factory setting ?",
                          "Message/Message/Open file 'KEMB.bin' failed, it may be occupied by other process"}));
    QVERIFY(writes(mark).empty());
    QCOMPARE(device().memory(kGlobal), deviceGlobal());
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(&dlg->m_usr), 93), qbytes(deviceUser()));
}

// A write that fails is reported, and the restore is not announced as done. The failure
// box runs an event loop between the two writes, where the poll may tick: it must not
// take the device's old keybed bytes into what the second write sends.
void TestKeo25Mini::factoryResetWriteFails()
{
    putImage(qbytes(factoryImage()));
    BoxLog boxes;
    // While a box is up, runs one poll tick and requires it to report more than zero. This proves
    // the poll really runs between the two writes.
    boxes.whileShown = [this]() { QVERIFY(DevicePoll::tick(m_dlg.get()) > 0); };
    Keo25MiniDlg* dlg = open();
    const std::size_t mark = device().requestCount();
    // Only the first write, the global block, fails.
    device().setFault(DeviceEmulator::Fault::NackCode, kWrite, 1);
    QTest::mouseClick(dlg->ui.m_btnResetFactory, Qt::LeftButton);
    QCOMPARE(boxes.messages(), (QStringList{"Question/Revert Config Tip/Continue to Config to factory setting ?", "Message/Message/Write data failed !",
                                            "Message/Message/Recovery failure!"}));
    const Bytes image = factoryImage();
    const auto w = writes(mark);
    // The user write carries the image, not keybed bytes a poll read back from the device, and the
    // editors show the image (gate 31).
    QCOMPARE(int(w.size()), 2);   // the second write still runs
    QCOMPARE(w[1].data, Bytes(image.begin() + 16, image.end()));
    QCOMPARE(device().memory(kUser), Bytes(image.begin() + 16, image.end()));
    QCOMPARE(dlg->ui.m_sbGate->value(), int(image[6]));
}

// The image that ships beside the program restores a working configuration.
void TestKeo25Mini::shippedFactoryImage()
{
    // The path comes from a build definition, and the file must be exactly 109 bytes.
    QFile shipped(CORVANE_SHIPPED_KEMB);
    QVERIFY2(shipped.open(QIODevice::ReadOnly), CORVANE_SHIPPED_KEMB);
    const QByteArray image = shipped.readAll();
    QCOMPARE(image.size(), 109);
    putImage(image);
    BoxLog boxes;
    Keo25MiniDlg* dlg = open();
    QTest::mouseClick(dlg->ui.m_btnResetFactory, Qt::LeftButton);
    QCOMPARE(boxes.messages().size(), 2);   // the question, then one message
    // The device's global area followed by its user area equals the file, byte for byte.
    QCOMPARE(qbytes(device().memory(kGlobal)) + qbytes(device().memory(kUser)), image);
    // Every list shows an item and every number is in its editor's range.
    for (const Binding& b : kBindings) {
        QWidget* w = dlg->findChild<QWidget*>(b.widget);
        const Bytes area = b.area == kGlobal ? device().memory(kGlobal) : device().memory(kUser);
        QCOMPARE(widgetValue(w), shownValue(b, area));
    }
    QCOMPARE(dlg->ui.m_sbSustainCc->value(), 64);
}

// ------------------------------------------------------------------ translation

// Run by its own test entry with LANG=de_DE.UTF-8: the start-up's catalogue choice.
void TestKeo25Mini::germanFromLocale()
{
    if (!qgetenv("LANG").startsWith("de"))
        QSKIP("runs with LANG=de_DE.UTF-8 (test tst_keo25mini_de)");
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    // Installs the catalogue for the system locale the way start-up does, before the dialog is
    // built, so its texts come out translated.
    QVERIFY(Startup::installTranslation(*app, QLocale::system()));
    Keo25MiniDlg* dlg = open();
    QCOMPARE(dlg->ui.m_btnClearMidiCode->text(), QString::fromUtf8("Löschen"));
    QCOMPARE(dlg->ui.m_btnSaveConfig->text(), QString("Konfiguration speichern"));
    QCOMPARE(dlg->ui.m_btnResetFactory->text(), QString("Werkseinstellungen werden wiederhergestellt"));
    // label_91 keeps "SUS" untranslated.
    QCOMPARE(dlg->ui.label_91->text(), QString("SUS"));
}

// QTEST_MAIN builds the application object and runs the private slots as tests; the .moc include
// supplies their meta-data.
QTEST_MAIN(TestKeo25Mini)
#include "tst_keo25mini.moc"
