// The 37-key editor's side of the step sequencer against an emulated "KEO-37 Pro": what
// each change in the sequencer writes to the device, opening and closing, the note
// pages and the octave, the import's block write and save, polls and echoes.
#include "DevicePoll.h"
#include "DrumDialog.h"
#include "InProcessDevice.h"
#include "Keo37.h"
#include "PatternFixture.h"
#include "USBConnect.h"

#include "../app/DialogTestSupport.h"

#include <QFile>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

#include <cstddef>
#include <memory>

using namespace SeqPattern;

namespace {

// The editor on an emulated keyboard whose global block is `glob` and whose records are
// zeros but for what `records` sets.
class Bench
{
public:
    // `unreadFor`: the first that many read requests get no reply, so the opening read fails.
    explicit Bench(const keo37::t_glob& glob, const std::function<void(keo37::t_usr*)>& records = {},
                   int unreadFor = 0)
        : m_scope("KEO-37 Pro_1")
    {
        // The global block goes into area 4 from address 0 byte for byte, so the device starts
        // with exactly what globWith built.
        const auto* g = reinterpret_cast<const std::uint8_t*>(&glob);
        device().setMemory(4, 0, Bytes(g, g + sizeof glob));
        // Without a callback area 5 stays as the emulator holds it. With one, all eight records
        // are zeroed, edited and laid end to end from address 0, so record n starts at n ×
        // kRecordSize.
        if (records) {
            std::vector<keo37::t_usr> usr(8);
            records(usr.data());
            const auto* u = reinterpret_cast<const std::uint8_t*>(usr.data());
            device().setMemory(5, 0, Bytes(u, u + 8 * kRecordSize));
        }
        if (!InProcessDevice::connect(m_link))
            qFatal("no emulated device");
        // The fault is set only after the link connects, so connecting succeeds. It is the
        // editor's opening read, made in the Keo37 constructor below, that goes unanswered.
        if (unreadFor > 0)
            device().setFault(DeviceEmulator::Fault::NoReply, 0x23, unreadFor);
        dialog = std::make_unique<Keo37>(&m_link, "KEO-37 Pro");
        dialog->show();
        // The mark is taken after construction, so the opening read's requests never show up in
        // writes().
        m_mark = device().requestCount();
    }
    // The editor goes first, while its link and device are still there to hear it.
    ~Bench() { dialog.reset(); }

    DeviceEmulator& device() { return m_scope.device(); }
    DrumDialog& sequencer() { return *dialog->m_drumDialog; }
    // The first click creates m_drumDialog; openAndClose shows that a later click reuses the same
    // window.
    void open() { QTest::mouseClick(dialog->ui.btn_seq, Qt::LeftButton); }

    // Writes (with data) since the last call.
    QList<Write> writes()
    {
        // Only requests after the mark are taken, and writesOf keeps the writes among them. Moving
        // the mark reports each change once, so a bare bench.writes() just throws away what came
        // before, such as the opening's byte 98.
        const QList<Write> out = writesOf(device().requestsSince(m_mark));
        m_mark = device().requestCount();
        return out;
    }

    // It is declared before m_scope and m_link, so by member order it would be destroyed after
    // them; the destructor resets it first.
    std::unique_ptr<Keo37> dialog;

private:
    InProcessDevice::Scope m_scope;
    CUSBConnect m_link;
    std::size_t m_mark = 0;
};

// Everything not set here is zero, seqOpen included, and so are the other patterns' modes. Tempo
// 120, gate 50 and swing 55 go to all eight patterns, so a test can tell an untouched value from a
// written one.
keo37::t_glob globWith(int pattern, int mode, int preset = 0)
{
    keo37::t_glob g{};
    g.preset = static_cast<unsigned char>(preset);
    g.pattern = static_cast<unsigned char>(pattern);
    g.seqMode[pattern] = static_cast<unsigned char>(mode);
    for (int p = 0; p < 8; ++p) {
        // The tempo is two bytes wide, hence writeU16, where gate and swing take one byte each.
        keo37::writeU16(g.seqTempo[p], 120);
        g.seqGate[p] = 50;
        g.seqSwing[p] = 55;
    }
    return g;
}

// Area-5 addresses below are built from it: record n begins at n × kRecord.
constexpr unsigned int kRecord = keo37::kRecordSize;

} // namespace

using WriteList = QList<Write>;
// Lets Write, and so WriteList, be used as a column type in the _data tables.
Q_DECLARE_METATYPE(Write)

class TstSeqBridge : public QObject
{
    Q_OBJECT

private slots:
    void openAndClose();
    void drumCellWrites();
    void keyCellWrites();
    void settingWrites_data();
    void settingWrites();
    void padPanelWrites();
    void notePagesSetTheOctave();
    void importWritesAndSaves();
    void importWriteFailureSavesNothing();
    void sendingOff();
    void pollReloadsWithoutWriting();
    void echoFromTheDevice();
    void unreadDeviceIsNotWrittenFromThePicture();
    void sequencerOfAnUnreadDeviceWritesNothing();
    void reloadRefreshesTheOpenSequencer();
    void sequencerClosesOnce_data();
    void sequencerClosesOnce();
    void closedWhileDisconnected_data();
    void closedWhileDisconnected();
    void patternFileWithoutFinalEndOfTrack_data();
    void patternFileWithoutFinalEndOfTrack();
    void drumEchoUpdatesTheStepDots();
};

// A drum pattern leaves the octave alone: the editor shows preset 1's octave 1 before and after
// opening, and opening writes nothing but byte 98.
void TstSeqBridge::openAndClose()
{
    // A drum pattern while preset 1 plays octave +1: opening does not touch the octave.
    Bench bench(globWith(2, SEQ_MODE_DRUM, 1), [](keo37::t_usr* usr) { usr[1].octave = 1; });
    QCOMPARE(bench.dialog->ui.glob_oct->value(), 1);
    bench.open();
    QVERIFY(bench.sequencer().isVisible());
    QVERIFY(bench.sequencer().m_opened);
    QCOMPARE(bench.sequencer().parent(), static_cast<QObject*>(bench.dialog.get()));
    QList<Write> writes = bench.writes();
    // The one write is area 4, byte 98 = 1. The mirror's seqOpen follows it, as
    // closedWhileDisconnected checks.
    QCOMPARE(writes, (WriteList{{4, 98, bytes({1})}}));
    QCOMPARE(bench.dialog->ui.glob_oct->value(), 1);

    DrumDialog* first = bench.dialog->m_drumDialog;
    bench.open();   // again: the same window, laid out again, byte 98 written again
    QCOMPARE(bench.dialog->m_drumDialog, first);
    writes = bench.writes();
    QCOMPARE(writes, (WriteList{{4, 98, bytes({1})}}));

    // Closing writes byte 98 = 0, and the emulator's global block keeps it.
    bench.sequencer().close();
    QVERIFY(!bench.sequencer().isVisible());
    QVERIFY(!bench.sequencer().m_opened);
    writes = bench.writes();
    QCOMPARE(writes, (WriteList{{4, 98, bytes({0})}}));
    QCOMPARE(bench.device().memory(4)[98], std::uint8_t(0));
}

void TstSeqBridge::drumCellWrites()
{
    Bench bench(globWith(2, SEQ_MODE_DRUM));
    bench.open();
    bench.writes();
    // Cell (5, 10) is pad 5, step 10 of pattern 2. 40862 = 2 × kRecord + 2691 + 5 × 66 + 1 + 10
    // with kRecord at 18915, the pad layout that padPanelWrites spells out. 127 is what a pressed
    // drum cell stores.
    QTest::mousePress(bench.sequencer().cell(5, 10), Qt::LeftButton);
    // The step, then the drum group from the cell, then again from the group box
    // following it.
    const QList<Write> writes = bench.writes();
    // Both writes of byte 99 carry 5, the pressed pad, and the comparison pins the pair.
    QCOMPARE(writes, (WriteList{{5, 40862, bytes({127})}, {4, 99, bytes({5})}, {4, 99, bytes({5})}}));
    QCOMPARE(bench.device().memory(5)[40862], std::uint8_t(127));
    QCOMPARE(bench.sequencer().form().seq_drum_group->currentIndex(), 5);
}

void TstSeqBridge::keyCellWrites()
{
    Bench bench(globWith(0, SEQ_MODE_KEY));
    bench.open();
    bench.writes();
    // Row 48, step 3 of pattern 0. The key grid runs step by step with 109 rows each, so 4122 =
    // 3747 + 3 × 109 + 48. A pressed key cell stores 255, that is 128 + velocity 127, the
    // single-step form tst_seqpattern uses.
    QTest::mousePress(bench.sequencer().cell(48, 3), Qt::LeftButton);
    const QList<Write> writes = bench.writes();
    QCOMPARE(writes, (WriteList{{5, 4122, bytes({255})}}));
}

void TstSeqBridge::settingWrites_data()
{
    QTest::addColumn<QString>("widget");
    QTest::addColumn<int>("value");
    QTest::addColumn<WriteList>("expected");
    // The rows run on pattern 7, so each address is that pattern's entry. The tempo goes low byte
    // first: 140 = 0x008C is written 8C 00.
    QTest::newRow("tempo") << "seq_tempo" << 140 << WriteList{{4, 60, bytes({0x8C, 0x00})}};
    // 300 = 0x012C, written 2C 01, which shows both bytes of the tempo are sent and not just the
    // low one.
    QTest::newRow("tempo 300") << "seq_tempo" << 300 << WriteList{{4, 60, bytes({0x2C, 0x01})}};
    QTest::newRow("swing") << "seq_swing" << 70 << WriteList{{4, 77, bytes({70})}};
    QTest::newRow("gate") << "seq_gate" << 99 << WriteList{{4, 69, bytes({99})}};
    QTest::newRow("time") << "seq_time" << 6 << WriteList{{4, 85, bytes({6})}};
    QTest::newRow("mode") << "seq_mode" << 1 << WriteList{{4, 37, bytes({1})}};
    QTest::newRow("drum group") << "seq_drum_group" << 15 << WriteList{{4, 99, bytes({15})}};
    QTest::newRow("pattern") << "seq_pattern" << 3 << WriteList{{4, 29, bytes({3})}};
}

void TstSeqBridge::settingWrites()
{
    QFETCH(QString, widget);
    QFETCH(int, value);
    QFETCH(WriteList, expected);
    Bench bench(globWith(7, SEQ_MODE_DRUM));
    bench.open();
    bench.writes();
    QObject* w = bench.sequencer().findChild<QObject*>(widget);
    QVERIFY(w);
    // A spin box gets the value. Any other widget found here is one of the combo boxes and gets it
    // as an index.
    if (auto* spin = qobject_cast<QSpinBox*>(w))
        spin->setValue(value);
    else
        qobject_cast<QComboBox*>(w)->setCurrentIndex(value);
    const QList<Write> writes = bench.writes();
    QCOMPARE(writes, expected);
    // Each write must also land in the editor's m_global. The device block, sizeof t_glob long as
    // pollReloadsWithoutWriting checks, is compared byte for byte with the mirror.
    const Bytes global = bench.device().memory(4);
    const auto* mirror = reinterpret_cast<const std::uint8_t*>(&bench.dialog->m_global);
    QVERIFY(std::equal(global.begin(), global.end(), mirror));
}

void TstSeqBridge::padPanelWrites()
{
    Bench bench(globWith(2, SEQ_MODE_DRUM));
    bench.open();
    bench.writes();
    // Clicking row 3's label selects pad 3 for the pad panel and writes nothing.
    QTest::mousePress(bench.sequencer().rowLabel(3), Qt::LeftButton);
    QVERIFY(bench.writes().empty());
    Ui_DrumDialog& ui = bench.sequencer().form();
    ui.drum_note->setValue(38);
    ui.drum_ch->setCurrentIndex(9);
    // Pad 3 of pattern 2: each pad takes 66 bytes from offset 2691, with the note first and the
    // channel at +65.
    const unsigned int pad = 2 * kRecord + 2691 + 3 * 66;
    const QList<Write> writes = bench.writes();
    QCOMPARE(writes, (WriteList{{5, pad, bytes({38})}, {5, pad + 65, bytes({9})}}));
}

void TstSeqBridge::notePagesSetTheOctave()
{
    // Preset 1 with pattern 3 in key mode. The page writes below go to 18916 = kRecord + 1, byte 1
    // of record 1, which is preset 1's octave and not pattern 3's record.
    Bench bench(globWith(3, SEQ_MODE_KEY, 1));
    bench.open();
    QVERIFY(bench.writes().size() == 1);   // byte 98
    Ui_DrumDialog& ui = bench.sequencer().form();
    QTest::mouseClick(ui.page_v_2, Qt::LeftButton);
    QTest::mouseClick(ui.page_v_1, Qt::LeftButton);
    QList<Write> writes = bench.writes();
    // Page 2 writes 0xFF (−1), then page 1 writes 0xFD (−3). The byte is read as signed, so
    // glob_oct shows −3 while the preset mirror holds 0xFD.
    QCOMPARE(writes, (WriteList{{5, 18916, bytes({0xFF})}, {5, 18916, bytes({0xFD})}}));
    QCOMPARE(bench.dialog->ui.glob_oct->value(), -3);
    QCOMPARE(int(bench.dialog->m_presets[1].octave), 0xFD);

    QTest::mouseClick(ui.page_v_5, Qt::LeftButton);
    writes = bench.writes();
    QCOMPARE(writes, (WriteList{{5, 18916, bytes({3})}}));
    QTest::mouseClick(ui.page_v_3, Qt::LeftButton);
    QTest::mouseClick(ui.page_v_3, Qt::LeftButton);   // disabled now: nothing more
    writes = bench.writes();
    // Page 3 writes octave 0, and the second click on the now disabled button adds nothing.
    QCOMPARE(writes, (WriteList{{5, 18916, bytes({0})}}));
}

void TstSeqBridge::importWritesAndSaves()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("keys.mid");
    // Key 60 at tick 0 with velocity 100 and off at 96, then key 62 at 96 with velocity 90 and off
    // at 192: steps 0 and 1 at 96 ticks a step.
    smf::MidiFile file = makeFile({{{0, 60, 100, 0, 96}, {96, 62, 90, 0, 192}}});
    QVERIFY(file.write(path.toStdString()));

    Bench bench(globWith(4, SEQ_MODE_KEY));
    bench.open();
    bench.writes();
    BoxLog boxes;
    // BoxLog answers the import's file dialog with this path and records each message box shown.
    boxes.fileAnswers << path;
    QTest::mouseClick(bench.sequencer().form().importBut, Qt::LeftButton);
    // One write of the key grid, which the link sends in chunks of up to 1,024 bytes.
    const QList<Write> writes = bench.writes();
    QVERIFY(!writes.empty());
    // joined merges the link's chunks back into contiguous writes, so a single entry means a
    // single block write.
    const QList<Write> whole = joined(writes);
    QCOMPARE(whole.size(), 1);
    QCOMPARE(whole[0].area, 5);
    // Pattern 4's key block starts at record 4 plus 3747. 3747 is 2691 + 16 × 66, just past the
    // drum block.
    QCOMPARE(whole[0].address, 4 * kRecord + 3747);
    const QByteArray& grid = whole[0].bytes;
    // 6976 = 109 rows × 64 steps.
    QCOMPARE(grid.size(), 6976);
    // keyCellAt gives a record offset, so kKeyBlock is subtracted to index the block. 228 = 128 +
    // 100 and 218 = 128 + 90 are single-step cells in rows 48 and 50, keys 60 and 62 less 12.
    QCOMPARE(std::uint8_t(grid[int(keyCellAt(48, 0) - kKeyBlock)]), std::uint8_t(228));
    QCOMPARE(std::uint8_t(grid[int(keyCellAt(50, 1) - kKeyBlock)]), std::uint8_t(218));
    QCOMPARE(grid.count('\0'), 6976 - 2);
    // After the write comes exactly one save of area 5, then the success alert.
    QCOMPARE(bench.device().saveCount(5), 1);
    QCOMPARE(boxes.summary(), QStringList{"Alert/1/Hint/save successfully!"});
    // State 2 marks a set cell, state 1 an unset one, here and in the tests below.
    QCOMPARE(bench.sequencer().cell(48, 0)->state(), 2);
}

void TstSeqBridge::importWriteFailureSavesNothing()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("drums.mid");
    smf::MidiFile file = makeFile({{{0, 0, 100, 0, 24}}});
    QVERIFY(file.write(path.toStdString()));

    Bench bench(globWith(1, SEQ_MODE_DRUM));
    bench.open();
    bench.writes();
    BoxLog boxes;
    boxes.fileAnswers << path;
    // The next 0x22 request gets a negative code once. The failure alert and the missing save show
    // that the import's write was refused and nothing was saved after it.
    bench.device().setFault(DeviceEmulator::Fault::NackCode, 0x22, 1);
    bench.sequencer().importPattern();
    QCOMPARE(bench.device().saveCount(5), 0);
    QCOMPARE(boxes.summary(), QStringList{"Alert/2/Hint/Failed to send data!"});
}

void TstSeqBridge::sendingOff()
{
    Bench bench(globWith(2, SEQ_MODE_DRUM));
    bench.open();
    bench.writes();
    bench.dialog->m_sendEnabled = false;
    QTest::mousePress(bench.sequencer().cell(4, 4), Qt::LeftButton);
    bench.sequencer().form().seq_gate->setValue(90);
    bench.dialog->m_sendEnabled = true;
    // With m_sendEnabled off nothing reaches the device. The pressed step still lands in the
    // preset mirror, while the global mirror's gate keeps 50 instead of 90.
    QVERIFY(bench.writes().empty());
    QCOMPARE(int(bench.dialog->m_presets[2].drumPads[4].steps[4]), 127);
    QCOMPARE(int(bench.dialog->m_global.seqGate[2]), 50);
}

void TstSeqBridge::pollReloadsWithoutWriting()
{
    // Preset 1 plays octave 2, and record 5 holds one key cell at step 7, row 30, for pattern 5 to
    // show once it is in key mode.
    Bench bench(globWith(2, SEQ_MODE_DRUM, 1), [](keo37::t_usr* usr) {
        usr[1].octave = 2;
        usr[5].keyGrid[7][30] = 255;
    });
    bench.open();
    // The window exists but is closed when the poll comes; its pattern, tempo, gate and grid are
    // still checked below.
    bench.sequencer().close();
    bench.writes();
    // The keyboard moves to pattern 5 in key mode, with a tempo and a gate the spin
    // boxes cannot show.
    Bytes global = bench.device().memory(4);
    QCOMPARE(global.size(), sizeof(keo37::t_glob));
    // This edits a copy of the device's global block. setMemory puts it back in the emulator, so
    // no editor request carries it.
    auto* moved = reinterpret_cast<keo37::t_glob*>(global.data());
    moved->pattern = 5;
    moved->seqMode[5] = SEQ_MODE_KEY;
    keo37::writeU16(moved->seqTempo[5], 0);
    moved->seqGate[5] = 5;
    bench.device().setMemory(4, 0, global);
    // DevicePoll returns once the editor sends a request of type 4.
    DevicePoll poll(bench.device(), [](const DeviceEmulator::Request& r) { return r.type == 4; });
    QVERIFY(poll.waitFor(bench.dialog.get()));
    DrumDialog& seq = bench.sequencer();
    QTRY_COMPARE(seq.form().seq_pattern->currentIndex(), 5);
    // Tempo 0 and gate 5 show as 30 and 20. No write follows, so the shown values never reach the
    // device.
    QCOMPARE(seq.form().seq_tempo->value(), 30);
    QCOMPARE(seq.form().seq_gate->value(), 20);
    QCOMPARE(seq.cell(30, 7)->state(), 2);
    // A second poll of the unchanged block must not write either. The octave stays 2 although the
    // pattern is now in key mode.
    QVERIFY(poll.waitFor(bench.dialog.get()));   // a later poll of the same block
    const QList<Write> writes = bench.writes();
    QCOMPARE(writes, WriteList());
    QCOMPARE(bench.dialog->ui.glob_oct->value(), 2);
    // The device block is still exactly what was set, tempo 0 and gate 5 included.
    QCOMPARE(bench.device().memory(4), global);
}

void TstSeqBridge::echoFromTheDevice()
{
    Bench bench(globWith(3, SEQ_MODE_DRUM));
    bench.open();
    bench.writes();
    // With byte 3 = 0x64, pad 2, step 5 and op 1, as in the drum rows of tst_seqpattern's echoes,
    // this echo sets pad 2, step 5 of pattern 3 to 127. Applying it sends nothing back.
    QVERIFY(InProcessDevice::sendFromDevice({0xF0, 0x35, 0x73, 0x64, 0x02, 0x05, 0x01, 0x00, 0xF7}));
    QTRY_COMPARE(bench.sequencer().cell(2, 5)->state(), 2);
    QCOMPARE(int(bench.dialog->m_presets[3].drumPads[2].steps[5]), 127);
    QVERIFY(bench.writes().empty());

    // With the window closed the echo is not applied.
    bench.sequencer().close();
    bench.writes();
    // The same kind of echo for step 6, after the window closed.
    QVERIFY(InProcessDevice::sendFromDevice({0xF0, 0x35, 0x73, 0x64, 0x02, 0x06, 0x01, 0x00, 0xF7}));
    // The monitor tick that shows the message is the one that hands it on.
    QTRY_VERIFY(bench.dialog->ui.txtEdit_midiCodeView->toPlainText().contains("F0 35 73 64 02 06 01 00 F7"));
    // The message reached the monitor, so it was handed on; steps[6] still 0 shows the closed
    // window did not apply it.
    QCOMPARE(int(bench.dialog->m_presets[3].drumPads[2].steps[6]), 0);
}

void TstSeqBridge::unreadDeviceIsNotWrittenFromThePicture()
{
    // The opening read fails: nothing on the picture writes from the zero mirror.
    Bench bench(globWith(3, SEQ_MODE_DRUM), {}, 1);
    QVERIFY(!bench.dialog->isLoaded());
    Ui_Keo37& ui = bench.dialog->ui;
    // Each of these buttons stays disabled, and clicking it does nothing.
    for (QPushButton* b : {ui.btn_seq, ui.btn_pad_switch, ui.btn_knob_switch, ui.btn_fader_switch}) {
        QVERIFY2(!b->isEnabled(), qPrintable(b->objectName()));
        QTest::mouseClick(b, Qt::LeftButton);
    }
    // No sequencer window was ever created, since btn_seq never responded.
    QVERIFY(bench.dialog->m_drumDialog == nullptr);
    const QList<Write> writes = bench.writes();
    QCOMPARE(writes, WriteList());
}

void TstSeqBridge::sequencerOfAnUnreadDeviceWritesNothing()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("drums.mid");
    smf::MidiFile file = makeFile({{{0, 0, 100, 0, 24}}});
    QVERIFY(file.write(path.toStdString()));

    // Open on a read device; the device comes back and cannot be read again.
    Bench bench(globWith(2, SEQ_MODE_DRUM));
    bench.open();
    bench.writes();
    // DisConnect then ReConnect reloads. The one unanswered read leaves the editor unloaded, with
    // its sequencer still there but disabled.
    bench.dialog->DisConnect();
    bench.device().setFault(DeviceEmulator::Fault::NoReply, 0x23, 1);
    bench.dialog->ReConnect();
    QVERIFY(!bench.dialog->isLoaded());
    DrumDialog& seq = bench.sequencer();
    QVERIFY(!seq.isEnabled());
    QVERIFY(!bench.dialog->ui.btn_seq->isEnabled());

    // Whatever still reaches the window's handlers refuses to write.
    BoxLog boxes;
    boxes.fileAnswers << path;
    // The handlers are called directly because the disabled widgets take no input. Even close,
    // which otherwise writes byte 98 = 0, must write nothing here.
    seq.cbDrumCell(5, 10);
    seq.form().seq_gate->setValue(90);
    seq.form().seq_tempo->setValue(200);
    seq.form().seq_pattern->setCurrentIndex(0);
    seq.importPattern();
    seq.close();
    const QList<Write> writes = bench.writes();
    QCOMPARE(writes, WriteList());
    QCOMPARE(bench.device().saveCount(5), 0);
    // A failure alert may appear; only the success alert is ruled out.
    QVERIFY2(!boxes.summary().contains("Alert/1/Hint/save successfully!"), qPrintable(boxes.summary().join(' ')));
}

void TstSeqBridge::reloadRefreshesTheOpenSequencer()
{
    Bench bench(globWith(2, SEQ_MODE_DRUM));
    bench.open();
    DrumDialog& seq = bench.sequencer();
    QCOMPARE(seq.cell(4, 9)->state(), 1);
    // Meanwhile the keyboard set pad 4, step 9 of pattern 2; the link comes back.
    const unsigned int step = 2 * kRecord + 2691 + 4 * 66 + 1 + 9;
    // The emulator's area 5 changes with no editor request, as from the keyboard. userAddress
    // reaches the same address as step above.
    bench.device().setMemory(5, keo37::userAddress(2, keo37::drumPadOffset(4) + offsetof(keo37::t_drum_pad, steps) + 9),
                             {100});
    bench.dialog->DisConnect();
    // The reconnect reloads the records, so the preset mirror and the open window's cell both show
    // velocity 100. The first step page, now holding a step, gets its button enabled.
    bench.dialog->ReConnect();
    QCOMPARE(int(bench.dialog->m_presets[2].drumPads[4].steps[9]), 100);
    QCOMPARE(seq.cell(4, 9)->state(), 2);
    QVERIFY(seq.form().stepPageButton1->isEnabled());
    bench.writes();
    // The cell shows the step as set; pressing it clears it, as it looks.
    QTest::mousePress(seq.cell(4, 9), Qt::LeftButton);
    const QList<Write> writes = bench.writes();
    // Pressing the set cell writes 0, and the group byte follows twice as in drumCellWrites.
    QCOMPARE(writes, (WriteList{{5, step, bytes({0})}, {4, 99, bytes({4})}, {4, 99, bytes({4})}}));
    QCOMPARE(seq.cell(4, 9)->state(), 1);
}

void TstSeqBridge::sequencerClosesOnce_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("the sequencer's own close") << "sequencer";
    QTest::newRow("the editor closes") << "editor";
    QTest::newRow("the editor is destroyed") << "destroyed";
    QTest::newRow("the sequencer, then the editor") << "both";
}

void TstSeqBridge::sequencerClosesOnce()
{
    QFETCH(QString, how);
    Bench bench(globWith(1, SEQ_MODE_KEY));
    bench.open();
    bench.writes();
    // A QPointer, because in the "destroyed" row the sequencer goes with the editor, its parent.
    QPointer<DrumDialog> seq = bench.dialog->m_drumDialog;
    if (how == "sequencer" || how == "both")
        seq->close();
    if (how == "editor" || how == "both")
        bench.dialog->close();
    if (how == "destroyed")
        bench.dialog.reset();
    else
        QVERIFY(!seq->m_opened);
    // In the "destroyed" row this does nothing more. In the others it destroys an editor whose
    // sequencer is already closed, which must not write byte 98 again.
    bench.dialog.reset();
    // Byte 98 back to 0, once.
    const QList<Write> writes = bench.writes();
    // Each row gives exactly one write of 98 = 0, even "both", where the sequencer and the editor
    // each close.
    QCOMPARE(writes, (WriteList{{4, 98, bytes({0})}}));
    QCOMPARE(bench.device().memory(4)[98], std::uint8_t(0));
}

void TstSeqBridge::closedWhileDisconnected_data()
{
    QTest::addColumn<bool>("unplugged");
    QTest::newRow("masked, link still open") << false;
    QTest::newRow("device unplugged") << true;
}

// Closing the sequencer while the editor is away from its device marks it closed in the
// mirror and writes byte 98 = 0 as ever; a device that is gone refuses the write, and the
// user is told.
void TstSeqBridge::closedWhileDisconnected()
{
    QFETCH(bool, unplugged);
    Bench bench(globWith(1, SEQ_MODE_KEY));
    bench.open();
    bench.writes();
    QCOMPARE(int(bench.dialog->m_global.seqOpen), 1);
    // Unplugging comes before DisConnect, so the close below meets a link with no device behind
    // it.
    if (unplugged)
        InProcessDevice::unplug();
    bench.dialog->DisConnect();

    BoxLog boxes;
    bench.sequencer().close();
    QVERIFY(!bench.sequencer().m_opened);
    // The mirror's seqOpen drops to 0 in both rows, whatever became of the write.
    QCOMPARE(int(bench.dialog->m_global.seqOpen), 0);
    if (unplugged) {
        QCOMPARE(boxes.summary(), QStringList{"Alert/2/Hint/Failed to send data!"});
        QCOMPARE(bench.writes(), WriteList());
        // Nothing reaches the device, which keeps 1, and the user gets the failure alert.
        QCOMPARE(bench.device().memory(4)[98], std::uint8_t(1));
    } else {
        // With the link merely masked, the write still goes out and no box appears.
        QCOMPARE(bench.writes(), (WriteList{{4, 98, bytes({0})}}));
        QCOMPARE(bench.device().memory(4)[98], std::uint8_t(0));
        QVERIFY(boxes.boxes.isEmpty());
    }
}

void TstSeqBridge::patternFileWithoutFinalEndOfTrack_data()
{
    QTest::addColumn<int>("cut");          // bytes taken off the end of the file
    QTest::addColumn<bool>("fixLength");   // the track's chunk length says so
    QTest::addColumn<bool>("imported");
    QTest::newRow("whole file") << 0 << false << true;
    QTest::newRow("only the end-of-track missing") << 4 << true << true;
    // The same cut, but the chunk length still counts the four missing bytes. The track then runs
    // past the file's end and the import reports a format error.
    QTest::newRow("cut after an event, chunk longer") << 4 << false << false;
    // Cutting six bytes also takes part of the last note-off, even with the length matched.
    QTest::newRow("cut inside an event") << 6 << true << false;
}

void TstSeqBridge::patternFileWithoutFinalEndOfTrack()
{
    QFETCH(int, cut);
    QFETCH(bool, fixLength);
    QFETCH(bool, imported);
    // Channel-9 notes: key 36 at tick 0 (step 0) and key 38 at tick 48 (step 2, at 24 ticks a
    // step).
    smf::MidiFile file = makeFile({{{0, 36, 100, 9, 24}, {48, 38, 90, 9, 72}}});
    std::string bytes = fileBytes(file);
    // The file as written ends with the end-of-track event, delta 0 then FF 2F 00. These are the
    // four bytes a cut of 4 removes.
    QCOMPARE(bytes.substr(bytes.size() - 4), std::string("\x00\xFF\x2F\x00", 4));
    bytes.resize(bytes.size() - std::size_t(cut));
    if (fixLength) {
        // The only track's chunk length, big-endian at byte 18.
        const std::uint32_t length = std::uint32_t(bytes.size() - 22);
        for (int i = 0; i < 4; ++i)
            bytes[std::size_t(18 + i)] = char((length >> (24 - 8 * i)) & 0xFF);
    }
    QTemporaryDir dir;
    const QString path = dir.filePath("pattern.mid");
    QFile out(path);
    QVERIFY(out.open(QIODevice::WriteOnly));
    QCOMPARE(out.write(bytes.data(), qint64(bytes.size())), qint64(bytes.size()));
    out.close();

    // Pads 0 and 1 play keys 36 and 38, so both notes in the file find a pad.
    Bench bench(globWith(1, SEQ_MODE_DRUM), [](keo37::t_usr* usr) {
        usr[1].drumPads[0].note = 36;
        usr[1].drumPads[1].note = 38;
    });
    bench.open();
    bench.writes();
    BoxLog boxes;
    boxes.fileAnswers << path;
    bench.sequencer().importPattern();
    const QList<Write> writes = bench.writes();
    if (!imported) {
        QCOMPARE(writes, WriteList());
        QCOMPARE(bench.device().saveCount(5), 0);
        QCOMPARE(boxes.summary(), QStringList{"Alert/2/Hint/File format error!"});
        return;
    }
    // The drum block of pattern 1 in the link's chunks: pad 1 at step 0, pad 2 at step 2.
    const QList<Write> whole = joined(writes);
    QCOMPARE(whole.size(), 1);
    QCOMPARE(whole[0].area, 5);
    // Pattern 1's drum block, 1056 bytes: 16 pads of 66 from record 1 plus 2691.
    QCOMPARE(whole[0].address, kRecord + 2691);
    Bytes expected(1056, 0);
    for (int pad = 0; pad < 16; ++pad)
        expected[std::size_t(pad * 66)] = std::uint8_t(pad == 0 ? 36 : pad == 1 ? 38 : 0);
    // Pad 0 gets step 0 at velocity 100, pad 1 gets step 2 at velocity 90, and both get channel 9
    // at +65.
    expected[0 * 66 + 1 + 0] = 100;
    expected[0 * 66 + 65] = 9;
    expected[1 * 66 + 1 + 2] = 90;
    expected[1 * 66 + 65] = 9;
    QCOMPARE(whole[0].bytes, toBytes(expected));
    QCOMPARE(bench.device().saveCount(5), 1);
    QCOMPARE(boxes.summary(), QStringList{"Alert/1/Hint/save successfully!"});
}

void TstSeqBridge::drumEchoUpdatesTheStepDots()
{
    Bench bench(globWith(3, SEQ_MODE_DRUM));
    bench.open();
    bench.writes();
    Ui_DrumDialog& ui = bench.sequencer().form();
    // No step is set on the third page yet, so its button is disabled.
    QVERIFY(!ui.stepPageButton3->isEnabled());
    // Pad 2, step 40 set on the keyboard: the third step page now holds a step.
    QVERIFY(InProcessDevice::sendFromDevice({0xF0, 0x35, 0x73, 0x64, 0x02, 40, 0x01, 0x00, 0xF7}));
    QTRY_COMPARE(bench.sequencer().cell(2, 40)->state(), 2);
    QVERIFY(ui.stepPageButton3->isEnabled());
    // Op 0 clears the step again. No other step on that page is set, so its button is disabled
    // again.
    QVERIFY(InProcessDevice::sendFromDevice({0xF0, 0x35, 0x73, 0x64, 0x02, 40, 0x00, 0x00, 0xF7}));
    QTRY_COMPARE(bench.sequencer().cell(2, 40)->state(), 1);
    QVERIFY(!ui.stepPageButton3->isEnabled());
    QVERIFY(bench.writes().empty());
}

QTEST_MAIN(TstSeqBridge)
#include "tst_seqbridge.moc"
