// The step sequencer window on a mirror of its own: layouts, presses, pages, the pad
// panel, pattern settings, device echoes, the file commands, and screenshots.
#include "DrumDialog.h"
#include "PatternFixture.h"
#include "StyleSheet.h"

#include "../app/AppTestSupport.h"
#include "../app/StuckFifo.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QWheelEvent>
#include <QtTest>

#include <algorithm>
#include <cstring>
#include <memory>

using namespace SeqPattern;

namespace {

// Holds the global block and eight pattern records that a DrumDialog reads and writes through raw
// pointers, all zeroed at construction. The window keeps usr.data() and &glob, so the vector must
// never be reassigned or resized while a window lives. Tests change single bytes through rec() and
// glob instead.
struct Mirror {
    keo37::t_glob glob{};
    std::vector<keo37::t_usr> usr = std::vector<keo37::t_usr>(8);

    // Records lie back to back, so record 3 starts 3 * kRecordSize bytes into the vector. Nothing
    // checks p; it must be 0 to 7.
    unsigned char* rec(int p) { return reinterpret_cast<unsigned char*>(usr.data()) + p * kRecordSize; }
    unsigned char* globBytes() { return reinterpret_cast<unsigned char*>(&glob); }
    // Makes p the current pattern and sets its mode byte in one call. The pattern byte keeps only
    // the last call: setPattern(0, …) then setPattern(4, …) leaves 4 current with both modes set.
    void setPattern(int p, int mode)
    {
        glob.pattern = static_cast<unsigned char>(p);
        glob.seqMode[p] = static_cast<unsigned char>(mode);
    }
};

// Every callback, logged as "name(args)".
QStringList* watch(DrumDialog& d, QStringList& log)
{
    // The built callbacks capture log by reference, so log must outlive every call the dialog
    // makes into them. name points at a string literal and so stays valid.
    const auto one = [&log](const char* name) {
        return [&log, name](int v) { log << QString("%1(%2)").arg(name).arg(v); };
    };
    const auto two = [&log](const char* name) {
        return [&log, name](int a, int b) { log << QString("%1(%2,%3)").arg(name).arg(a).arg(b); };
    };
    // Every callback is replaced, so any report the window makes lands in log in order. A test
    // expecting silence checks that log stays empty, and may still override single callbacks after
    // this call.
    d.cbSeqMode = one("cbSeqMode");
    d.cbSeqSwing = one("cbSeqSwing");
    d.cbSeqGate = one("cbSeqGate");
    d.cbSeqTempo = one("cbSeqTempo");
    d.cbSeqExtra = one("cbSeqExtra");
    d.cbSeqPattern = one("cbSeqPattern");
    d.cbDrumChannel = one("cbDrumChannel");
    d.cbDrumNote = one("cbDrumNote");
    d.cbDrumCell = two("cbDrumCell");
    d.cbSeqTime = one("cbSeqTime");
    d.cbImported = one("cbImported");
    d.cbKeyCell = two("cbKeyCell");
    d.cbClosed = [&log] { log << "cbClosed"; };
    d.cbNotePage = one("cbNotePage");
    d.cbDrumGroup = one("cbDrumGroup");
    // The list passed in is handed back; no caller here uses it.
    return &log;
}

// A field of /proc/self/status in KiB ("VmHWM", "VmRSS"); -1 where there is none.
qint64 statusKiB(const QByteArray& field)
{
    // Where /proc is absent the open fails and -1 comes back, which callers read as "cannot
    // measure".
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        // A line reads like "VmHWM:   12345 kB". The text after the colon is trimmed and split on
        // spaces, and its first word, 12345, is parsed.
        if (line.startsWith(field + ':'))
            return line.mid(field.size() + 1).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

// The peak resident memory (VmHWM) set back to the current one, where Linux allows it.
bool resetPeakMemory()
{
    QFile refs("/proc/self/clear_refs");
    // True only when the open, the one-byte write and the flush all succeed. On false the caller
    // measures growth from the old peak instead.
    return refs.open(QIODevice::WriteOnly) && refs.write("5") == 1 && refs.flush();
}

// The velocity the recorded take below strikes pad note 36 with on step `step`.
int takeVelocity(int step)
{
    // Values run from 1 to 127 and are never 0, so each of the 64 steps counts as active. Step 0
    // gives 1, step 1 gives 38, and step 4 gives 1 + 148 % 127 = 22.
    return 1 + (step * 37) % 127;
}

// A recorded take of exactly `size` bytes (at least 1,100), one track at 96 ticks a
// quarter: pad note 36 on channel 10 struck once on each of the 64 steps at
// takeVelocity(step) under the sustain pedal, then what a long performance adds (other
// keys, pedal and modulation wheel, much of it in running status), a text event filling
// the last bytes up to the size.
QByteArray recordedTake(qint64 size)
{
    // reserve keeps the multi-megabyte takes from regrowing the buffer while they are built.
    QByteArray smf = QByteArray::fromHex("4d546864000000060000000100604d54726b");
    smf.reserve(int(size));
    // The track length counts every byte after its own four. For a size of 1,100 the header is 18
    // bytes, so the length is 1100 - 18 - 4 = 1078, appended high byte first by the loop below.
    const quint32 length = quint32(size - smf.size() - 4);
    for (int shift : {24, 16, 8, 0})
        smf.append(char((length >> shift) & 0xFF));
    // Each step adds 16 bytes, 1,024 in all. Only the first event starts at delta 0; every later
    // step starts 12 ticks after the event before it.
    for (int step = 0; step < 64; ++step) {
        const char strike[] = {char(step == 0 ? 0 : 12), '\x99', 0x24, char(takeVelocity(step)),
                               0x00, '\xB0', 0x40, 0x7F,
                               0x0C, '\x89', 0x24, 0x40,
                               0x00, '\xB0', 0x40, 0x00};
        smf.append(strike, sizeof strike);
    }
    // Eight events in 28 bytes, four ticks on.
    const QByteArray unit = QByteArray::fromHex("01903c50" "004050" "01b0407f" "000120"
                                                "01803c40" "004040" "01b04000" "000100");
    const QByteArray end = QByteArray::fromHex("00ff2f00");
    // rest is what is left before the end marker. Four bytes of it are kept back for the text
    // event's header. Traced for 1,100: after the strikes smf holds 1,046 bytes, rest = 1100 -
    // 1046 - 4 = 50, units = (50 - 4) / 28 = 1, and smf grows to 1,074.
    const qint64 rest = size - smf.size() - end.size();
    for (qint64 units = (rest - 4) / unit.size(); units > 0; --units)
        smf.append(unit);
    // Continuing the trace, 1100 - 1074 - 4 - 4 = 18 text bytes, and 1074 + 4 + 18 + 4 = 1100. The
    // whole-unit division above leaves 0 to 27 bytes, so one length byte always fits; a size well
    // below 1,100 would make this negative.
    const int textLength = int(size - smf.size() - end.size()) - 4;   // 0 to 27: a one-byte length
    smf.append(QByteArray::fromHex("00ff01") + char(textLength) + QByteArray(textLength, 'x') + end);
    return smf;
}

// Renders the widget into a pixmap and samples its centre, so colour checks work whether or not
// the window is exposed.
QColor pixelOf(QWidget* widget)
{
    return widget->grab().toImage().pixelColor(widget->width() / 2, widget->height() / 2);
}

QString artifactsDir()
{
    // The directory comes from a build-time macro. mkpath creates it with its parents and also
    // succeeds when it exists; its result is not checked, so a failed save shows up in
    // screenshots.
    const QString dir = QStringLiteral(CORVANE_ARTIFACTS_DIR);
    QDir().mkpath(dir);
    return dir;
}

} // namespace

// QtTest runs the slots in declaration order and calls cleanupTestCase after the last one. Every
// slot builds its own windows except echoes, whose rows share one.
class TstDrumDialog : public QObject
{
    Q_OBJECT

private slots:
    void cellWidgets_data();
    void cellWidgets();
    void form();
    void drumLayout();
    void drumCellPress();
    void keyLayoutAndPages();
    void keyCellPress_data();
    void keyCellPress();
    void liveMask();
    void rowHeadings();
    void padPanel();
    void loadsReportNothing();
    void patternAndModeChange();
    void wheelAndClose();
    void echoes_data();
    void echoes();
    void importFile();
    void importFailures();
    void importRefusesBeforeReading_data();
    void importRefusesBeforeReading();
    void exportFile();
    void exportRefusesAFifo_data();
    void exportRefusesAFifo();
    void screenshots();
    void cleanupTestCase();

private:
    // The echo rows share one window: building its 109 x 64 grid is what takes long.
    struct EchoBench {
        Mirror m;
        DrumDialog d{nullptr, m.usr.data(), &m.glob};
        QStringList log;
    };
    // Created by the first echoes row and freed in cleanupTestCase.
    std::unique_ptr<EchoBench> m_echoBench;
};

void TstDrumDialog::cellWidgets_data()
{
    // Rows pair a grid row and a state with the centre colour expected. State 2 is drawn active, 1
    // empty and 0 hidden; only hidden cells paint white and ignore presses. Rows 7 and 8 show the
    // two stripe colours.
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("colour");
    QTest::addColumn<bool>("reacts");
    QTest::newRow("row 7 active") << 7 << 2 << "#e9ed41" << true;
    QTest::newRow("row 8 active") << 8 << 2 << "#422fef" << true;
    QTest::newRow("row 8 empty") << 8 << 1 << "#393844" << true;
    QTest::newRow("row 7 empty") << 7 << 1 << "#565642" << true;
    QTest::newRow("row 7 hidden") << 7 << 0 << "#ffffff" << false;
    QTest::newRow("row 8 hidden") << 8 << 0 << "#ffffff" << false;
}

void TstDrumDialog::cellWidgets()
{
    QFETCH(int, row);
    QFETCH(int, state);
    QFETCH(QString, colour);
    QFETCH(bool, reacts);
    QWidget parent;
    // The cell is built for step 3 of the given row. parent owns it and the label below, and
    // deletes both at the end of the slot.
    auto* cell = new DrumPushButton(&parent, row, 3);
    cell->resize(54, 26);
    // The stripe follows the grid row, not the place on screen.
    cell->move(0, 31 * (row + 1));
    QTest::mousePress(cell, Qt::LeftButton);   // no callback yet: nothing happens
    cell->setState(state);
    QCOMPARE(pixelOf(cell).name(), colour);
    int presses = 0;
    cell->m_onClick = [&presses] { ++presses; };
    // Every mouse button counts as a press, so a reacting cell counts 3.
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
        QTest::mousePress(cell, button);
    QCOMPARE(presses, reacts ? 3 : 0);

    auto* label = new ClickLabel(&parent);
    // As with the cell, a press before m_onClick is set must be tolerated; only the two later
    // presses count.
    QTest::mousePress(label, Qt::LeftButton);
    int labelPresses = 0;
    label->m_onClick = [&labelPresses] { ++labelPresses; };
    QTest::mousePress(label, Qt::RightButton);
    QTest::mousePress(label, Qt::MiddleButton);
    QCOMPARE(labelPresses, 2);
}

void TstDrumDialog::form()
{
    Mirror m;
    DrumDialog d(nullptr, m.usr.data(), &m.glob);
    Ui_DrumDialog& ui = d.form();
    QCOMPARE(d.styleSheet(), Theme::styleSheet(Theme::Sheet::MonitorText));
    // The 1000 x 1000 size fixes the geometry below. 1000 - 56 = 944 px lie beside the row
    // headings and 1000 - 225 = 775 px below the top panel.
    QCOMPARE(d.size(), QSize(1000, 1000));
    QCOMPARE(d.windowTitle(), QString("MidiKeyboard"));
    QCOMPARE(ui.seq_mode->itemText(0), QString("durm"));
    QCOMPARE(ui.page_h_2->text(), QString("17-18"));
    QCOMPARE(ui.page_v_5->text(), QString("E(7)-C(8)"));
    QCOMPARE(ui.seq_time->itemText(7), QString("1/32T"));
    QCOMPARE(ui.drum_ch->itemText(15), QString("Channel 16"));
    QCOMPARE(ui.drum_ch->count(), 16);
    QCOMPARE(ui.seq_drum_group->count(), 16);
    QCOMPARE(ui.seq_pattern->count(), 8);
    QCOMPARE(ui.drum_note_label->text(), QString("Undefine"));
    QCOMPARE(ui.seq_tempo->maximum(), 300);
    QCOMPARE(ui.seq_swing->minimum(), 50);
    QCOMPARE(ui.seq_gate->maximum(), 100);
    QCOMPARE(ui.drum_note->maximum(), 127);
    // The grid below the top panel: 16 steps and 25 rows a page.
    QCOMPARE(d.gridArea()->geometry(), QRect(56, 225, 944, 775));
    QCOMPARE(d.rowArea()->geometry(), QRect(0, 225, 56, 775));
    QCOMPARE(d.stepArea()->geometry(), QRect(56, 200, 944, 25));
    // 944 px over 16 steps gives a 59 px step pitch, so step 1 starts at x 59. 25 rows of 31 px
    // fill the 775 px.
    QCOMPARE(d.cell(0, 1)->geometry(), QRect(59, 0, 54, 26));
    QCOMPARE(d.stepLabel(63)->text(), QString("64"));
}

void TstDrumDialog::drumLayout()
{
    Mirror m;
    // Pattern 2 is current, so the byte written into pattern 0 must not show: cell (3,11) stays
    // empty.
    m.setPattern(2, SEQ_MODE_DRUM);
    m.rec(2)[drumStepOffset(3, 10)] = 127;
    m.rec(2)[drumStepOffset(15, 40)] = 5;
    m.rec(0)[drumStepOffset(3, 11)] = 127;   // another pattern
    DrumDialog d(nullptr, m.usr.data(), &m.glob);
    QStringList log;
    watch(d, log);
    d.show();
    // Laying out again after show must still report nothing.
    d.switchMode();

    // Only rows 0 to 15 are pads. Row 16 and below are hidden with state 0 and no label.
    QCOMPARE(d.rowLabel(0)->text(), QString("Pad 1"));
    QCOMPARE(d.rowLabel(15)->text(), QString("Pad 16"));
    QCOMPARE(d.rowLabel(16)->text(), QString());
    QCOMPARE(d.cell(3, 10)->state(), 2);
    QCOMPARE(d.cell(3, 11)->state(), 1);
    QCOMPARE(d.cell(15, 40)->state(), 2);
    QCOMPARE(d.cell(16, 0)->state(), 0);
    QVERIFY(d.cell(15, 0)->isVisible());
    QVERIFY(!d.cell(16, 0)->isVisible());
    QVERIFY(!d.form().group_note->isVisible());
    QVERIFY(d.form().g_changeGroup->isVisible());
    QVERIFY(!d.form().g_mask->isVisible());
    // Step dots: steps 0..15 and 32..47 hold active cells.
    QVERIFY(d.form().stepPageButton1->isEnabled());
    // Step 10 falls in the first step page. Step 40 falls in the third, since 40 / 16 = 2 counting
    // from 0, so pages two and four carry no dot.
    QVERIFY(!d.form().stepPageButton2->isEnabled());
    QVERIFY(d.form().stepPageButton3->isEnabled());
    QVERIFY(!d.form().stepPageButton4->isEnabled());
    // Laying out a drum pattern leaves the current preset's octave alone.
    QVERIFY2(log.isEmpty(), qPrintable(log.join(' ')));
}

void TstDrumDialog::drumCellPress()
{
    Mirror m;
    m.setPattern(2, SEQ_MODE_DRUM);
    m.glob.drumGroup = 1;
    DrumDialog d(nullptr, m.usr.data(), &m.glob);
    QStringList log;
    watch(d, log);
    // The owner makes the pressed pad the drum group.
    d.cbDrumCell = [&](int pad, int step) {
        log << QString("cbDrumCell(%1,%2)").arg(pad).arg(step);
        m.glob.drumGroup = static_cast<unsigned char>(pad);
    };
    d.show();
    QTest::mousePress(d.cell(3, 10), Qt::LeftButton);
    // A press on an empty drum cell writes 127 into the current pattern's record.
    QCOMPARE(int(m.rec(2)[drumStepOffset(3, 10)]), 127);
    QCOMPARE(d.cell(3, 10)->state(), 2);
    QCOMPARE(d.form().seq_drum_group->currentIndex(), 3);
    QCOMPARE(log, (QStringList{"cbDrumCell(3,10)", "cbDrumGroup(3)"}));
    QVERIFY(d.form().stepPageButton1->isEnabled());

    log.clear();
    QTest::mousePress(d.cell(3, 10), Qt::LeftButton);
    // A second press clears the byte, and the cell shows empty. Step page 1 loses its dot because
    // no other step in 0..15 is active. The group is already 3, so only cbDrumCell is reported.
    QCOMPARE(int(m.rec(2)[drumStepOffset(3, 10)]), 0);
    QCOMPARE(d.cell(3, 10)->state(), 1);
    QCOMPARE(log, QStringList{"cbDrumCell(3,10)"});
    QVERIFY(!d.form().stepPageButton1->isEnabled());
    // Only that byte of the mirror changed.
    Mirror zero;
    QCOMPARE(std::memcmp(m.usr.data(), zero.usr.data(), 8 * kRecordSize), 0);
}

void TstDrumDialog::keyLayoutAndPages()
{
    Mirror m;
    m.setPattern(0, SEQ_MODE_KEY);
    // Step 50 lies in step page 4, since 50 / 16 = 3 counting from 0. Row 108 lies in note page 5,
    // which the dot checks below rely on.
    m.rec(0)[keyCellAt(108, 50)] = 255;
    m.rec(0)[keyCellAt(30, 20)] = 0x80;   // end of a held note: shown empty
    DrumDialog d(nullptr, m.usr.data(), &m.glob);
    QStringList log;
    watch(d, log);
    d.show();
    Ui_DrumDialog& ui = d.form();
    QCOMPARE(d.rowLabel(0)->text(), QString("C (1)"));
    QCOMPARE(d.rowLabel(24)->text(), QString("C (-1)"));
    // The buttons of the page shown are disabled; both start on page 1.
    QVERIFY(!ui.page_v_1->isEnabled() && ui.page_v_2->isEnabled());
    QVERIFY(!ui.page_h_1->isEnabled() && ui.page_h_2->isEnabled());
    QVERIFY(ui.group_note->isVisible() && !ui.g_changeGroup->isVisible());
    QCOMPARE(d.cell(30, 20)->state(), 1);
    // The highest note of a page on top: row 24 (note 36) at grid row 0.
    QCOMPARE(d.cell(24, 0)->y(), 0);
    QCOMPARE(d.cell(0, 0)->y(), 24 * 31);
    // Dots: only note page 5 and step page 4 hold notes.
    QVERIFY(!ui.pageButton1->isEnabled() && ui.pageButton5->isEnabled());
    QVERIFY(!ui.stepPageButton1->isEnabled() && ui.stepPageButton4->isEnabled());

    // Note page index 4 scrolls to 4 pages * 25 rows * 31 px = 3100. The row headings scroll with
    // the grid.
    QTest::mouseClick(ui.page_v_5, Qt::LeftButton);
    QCOMPARE(log, QStringList{"cbNotePage(4)"});
    QCOMPARE(d.notePage(), 4);
    QCOMPARE(d.gridArea()->verticalScrollBar()->value(), 3100);
    QCOMPARE(d.rowArea()->verticalScrollBar()->value(), 3100);
    QVERIFY(!ui.page_v_5->isEnabled() && ui.page_v_1->isEnabled());
    // Page 5 holds notes 120 (top) down to 112; its other rows are blank.
    QCOMPARE(d.rowLabel(100)->text(), QString("C (8)"));
    QCOMPARE(d.rowLabel(108)->text(), QString("E (7)"));
    // Row 108 lands at grid row 100, the top of the fifth page.
    QCOMPARE(d.cell(108, 50)->y(), 100 * 31);
    QCOMPARE(d.cell(108, 50)->state(), 2);

    // Step page index 3 scrolls to 3 * 16 steps * 59 px = 2832, and the step headings follow.
    QTest::mouseClick(ui.page_h_4, Qt::LeftButton);
    QCOMPARE(d.stepPage(), 3);
    QCOMPARE(d.gridArea()->horizontalScrollBar()->value(), 2832);
    QCOMPARE(d.stepArea()->horizontalScrollBar()->value(), 2832);
    QCOMPARE(log.size(), 1);   // step pages report nothing

    // A later layout keeps both pages.
    d.switchMode();
    // switchMode leaves both scroll offsets where the page clicks put them.
    QCOMPARE(d.gridArea()->verticalScrollBar()->value(), 3100);
    QCOMPARE(d.gridArea()->horizontalScrollBar()->value(), 2832);
}

void TstDrumDialog::keyCellPress_data()
{
    // A press writes 255 where the byte is 0 or 0x80, both shown empty. Any other value, whether
    // shown active or imported, is cleared to 0.
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("after");
    QTest::newRow("empty") << 0 << 255;
    QTest::newRow("end of a held note") << 0x80 << 255;
    QTest::newRow("start of a held note") << 127 << 0;
    QTest::newRow("imported") << 0x85 << 0;
    QTest::newRow("one step") << 255 << 0;
}

void TstDrumDialog::keyCellPress()
{
    QFETCH(int, before);
    QFETCH(int, after);
    Mirror m;
    m.setPattern(5, SEQ_MODE_KEY);
    m.rec(5)[keyCellAt(48, 3)] = static_cast<unsigned char>(before);
    DrumDialog d(nullptr, m.usr.data(), &m.glob);
    QStringList log;
    watch(d, log);
    d.show();
    // Row 48 is on the second note page, so that page is opened first. Its click reports
    // cbNotePage, which the following clear removes from the log.
    QTest::mouseClick(d.form().page_v_2, Qt::LeftButton);
    log.clear();
    QTest::mousePress(d.cell(48, 3), Qt::LeftButton);
    QCOMPARE(int(m.rec(5)[keyCellAt(48, 3)]), after);
    QCOMPARE(d.cell(48, 3)->state(), after ? 2 : 1);
    QCOMPARE(log, QStringList{"cbKeyCell(48,3)"});
    // pageButton2's dot follows whether the page still holds a note after the press; this is the
    // only byte set in the record.
    QCOMPARE(d.form().pageButton2->isEnabled(), after != 0);
}

void TstDrumDialog::liveMask()
{
    Mirror m;
    m.setPattern(1, 3);   // any mode above 1 is live
    DrumDialog d(nullptr, m.usr.data(), &m.glob);
    QStringList log;
    watch(d, log);
    d.show();
    // Mode 3 shows the mask and hides the drum group switch.
    QVERIFY(d.form().g_mask->isVisible());
    QVERIFY(!d.form().g_changeGroup->isVisible());
    // The mask lies above the grid.
    QCOMPARE(d.childAt(500, 600), static_cast<QWidget*>(d.form().g_mask));
    const Mirror zero;
    // Calling the handler directly gets past the mask. This shows the cell itself ignores presses
    // in live mode: no byte changes and no report.
    d.cell(2, 2)->m_onClick();   // a press that reached a cell does nothing
    QCOMPARE(std::memcmp(m.usr.data(), zero.usr.data(), 8 * kRecordSize), 0);
    QVERIFY(log.isEmpty());
}

void TstDrumDialog::rowHeadings()
{
    Mirror m;
    m.setPattern(0, SEQ_MODE_DRUM);
    m.rec(0)[drumNoteOffset(2)] = 60;
    m.rec(0)[drumChannelOffset(2)] = 9;
    DrumDialog d(nullptr, m.usr.data(), &m.glob);
    QStringList log;
    watch(d, log);
    d.show();
    Ui_DrumDialog& ui = d.form();
    // Before any heading is pressed the pad panel is hidden, or at least not what sits at (500,
    // 410).
    QVERIFY(!ui.drum_group->isVisible() || d.childAt(500, 410) != ui.drum_group);
    // Row 20 is not a pad and a step heading never opens the panel, so the current pad stays 0.
    QTest::mousePress(d.rowLabel(20), Qt::LeftButton);
    QTest::mousePress(d.stepLabel(4), Qt::LeftButton);
    QCOMPARE(d.m_curDrumPad, 0);
    QTest::mousePress(d.rowLabel(2), Qt::LeftButton);
    QCOMPARE(d.m_curDrumPad, 2);
    QVERIFY(ui.drum_group->isVisible());
    QCOMPARE(d.childAt(500, 410), static_cast<QWidget*>(ui.drum_group));
    // The panel loads the pad's note and channel bytes. Note 60 is named "C (3)" and channel byte
    // 9 selects combo index 9.
    QCOMPARE(ui.drum_note->value(), 60);
    QCOMPARE(ui.drum_note_label->text(), QString("C (3)"));
    QCOMPARE(ui.drum_ch->currentIndex(), 9);
    QVERIFY2(log.isEmpty(), qPrintable(log.join(' ')));   // showing a pad reports nothing
    QTest::mouseClick(ui.drum_close, Qt::LeftButton);
    QVERIFY(!ui.drum_group->isVisible());

    // Key mode: headings do nothing.
    m.glob.seqMode[0] = SEQ_MODE_KEY;
    // After the switch to key mode, a heading press neither changes the current pad nor reopens
    // the panel.
    d.switchMode();
    QTest::mousePress(d.rowLabel(5), Qt::LeftButton);
    QCOMPARE(d.m_curDrumPad, 2);
    QVERIFY(!ui.drum_group->isVisible());
}

void TstDrumDialog::padPanel()
{
    Mirror m;
    m.setPattern(6, SEQ_MODE_DRUM);
    m.rec(6)[drumNoteOffset(4)] = 200;      // outside the note names
    m.rec(6)[drumChannelOffset(4)] = 20;    // outside the channel list
    DrumDialog d(nullptr, m.usr.data(), &m.glob);
    QStringList log;
    watch(d, log);
    d.show();
    Ui_DrumDialog& ui = d.form();
    QTest::mousePress(d.rowLabel(4), Qt::LeftButton);
    // A note byte past the name table shows "Undefine". A channel byte past the 16 entries leaves
    // the combo with no selection (-1).
    QCOMPARE(ui.drum_note_label->text(), QString("Undefine"));
    QCOMPARE(ui.drum_ch->currentIndex(), -1);
    // Showing values the panel cannot hold changes nothing.
    QCOMPARE(int(m.rec(6)[drumNoteOffset(4)]), 200);
    QCOMPARE(int(m.rec(6)[drumChannelOffset(4)]), 20);
    QVERIFY(log.isEmpty());

    // Each edit writes straight into the open pad's record byte. It reports the pad index, not the
    // value, so the log reads cbDrumNote(4) then cbDrumChannel(4).
    ui.drum_note->setValue(38);
    QCOMPARE(int(m.rec(6)[drumNoteOffset(4)]), 38);
    QCOMPARE(ui.drum_note_label->text(), QString("D (1)"));
    ui.drum_ch->setCurrentIndex(9);
    QCOMPARE(int(m.rec(6)[drumChannelOffset(4)]), 9);
    QCOMPARE(log, (QStringList{"cbDrumNote(4)", "cbDrumChannel(4)"}));
}

void TstDrumDialog::loadsReportNothing()
{
    // Values the widgets must limit (tempo 0, swing 200, drum group 40) are shown
    // limited but never reported back, so the owner writes nothing on a reload.
    Mirror m;
    m.setPattern(3, SEQ_MODE_DRUM);
    m.glob.seqSwing[3] = 60;
    m.glob.seqGate[3] = 50;
    keo37::writeU16(m.glob.seqTempo[3], 120);
    m.glob.seqTime[3] = 2;
    DrumDialog d(nullptr, m.usr.data(), &m.glob);
    QStringList log;
    watch(d, log);
    // The window is never shown; construction alone loads pattern 3's settings.
    QCOMPARE(d.form().seq_tempo->value(), 120);
    QCOMPARE(d.form().seq_pattern->currentIndex(), 3);

    m.glob.seqSwing[3] = 200;
    m.glob.seqGate[3] = 0;
    keo37::writeU16(m.glob.seqTempo[3], 0);
    m.glob.seqTime[3] = 9;
    m.glob.drumGroup = 40;
    m.glob.seqMode[3] = SEQ_MODE_KEY;
    const keo37::t_glob before = m.glob;
    // updateData reloads from the changed block: mode, tempo, swing, gate, time and group all move
    // at once.
    d.updateData();
    // Tempo 0 is raised to the spin box minimum of 30, and swing 200 is lowered to 75.
    QCOMPARE(d.form().seq_tempo->value(), 30);
    QCOMPARE(d.form().seq_swing->value(), 75);
    QCOMPARE(d.form().seq_mode->currentIndex(), 1);
    // isVisibleTo is used because the window itself is hidden; the key-mode panel is still marked
    // visible within it.
    QVERIFY(d.form().group_note->isVisibleTo(&d));
    QVERIFY2(log.isEmpty(), qPrintable(log.join(' ')));
    // Clamping in the widgets never writes back, so the whole global block is byte-for-byte
    // unchanged.
    QCOMPARE(std::memcmp(&m.glob, &before, sizeof before), 0);

    // A pattern byte above 7 addresses the last record.
    m.glob.pattern = 12;
    m.glob.seqMode[7] = SEQ_MODE_DRUM;
    m.rec(7)[drumStepOffset(0, 0)] = 9;
    d.updateData();
    QCOMPARE(d.cell(0, 0)->state(), 2);
    QCOMPARE(d.form().seq_pattern->currentIndex(), 7);
    QVERIFY(log.isEmpty());
}

void TstDrumDialog::patternAndModeChange()
{
    Mirror m;
    m.setPattern(0, SEQ_MODE_DRUM);
    m.setPattern(4, SEQ_MODE_KEY);
    m.glob.pattern = 0;
    m.glob.seqSwing[4] = 66;
    keo37::writeU16(m.glob.seqTempo[4], 250);
    m.rec(4)[keyCellAt(1, 1)] = 255;
    DrumDialog d(nullptr, m.usr.data(), &m.glob);
    QStringList log;
    watch(d, log);
    // The owner stores what the callbacks report.
    d.cbSeqPattern = [&](int p) {
        log << QString("cbSeqPattern(%1)").arg(p);
        m.glob.pattern = static_cast<unsigned char>(p);
    };
    d.cbSeqMode = [&](int mode) {
        log << QString("cbSeqMode(%1)").arg(mode);
        m.glob.seqMode[m.glob.pattern] = static_cast<unsigned char>(mode);
    };
    d.show();
    Ui_DrumDialog& ui = d.form();
    // Choosing pattern 4 reports only cbSeqPattern(4). The owner stores it, and the window then
    // reloads swing, tempo, mode and grid from pattern 4.
    ui.seq_pattern->setCurrentIndex(4);
    QCOMPARE(log, QStringList{"cbSeqPattern(4)"});
    QCOMPARE(ui.seq_swing->value(), 66);
    QCOMPARE(ui.seq_tempo->value(), 250);
    QCOMPARE(ui.seq_mode->currentIndex(), 1);
    QVERIFY(ui.group_note->isVisible());
    QCOMPARE(d.cell(1, 1)->state(), 2);

    log.clear();
    // Switching to drum mode reports cbSeqMode(0). The owner stores it for pattern 4, and the grid
    // is laid out again with pad headings.
    ui.seq_mode->setCurrentIndex(0);
    QCOMPARE(log, QStringList{"cbSeqMode(0)"});
    QVERIFY(ui.g_changeGroup->isVisible());
    QCOMPARE(d.rowLabel(0)->text(), QString("Pad 1"));

    log.clear();
    // These three edits are reported one by one, each with its new value, in the order made.
    ui.seq_gate->setValue(77);
    ui.seq_time->setCurrentIndex(5);
    ui.seq_drum_group->setCurrentIndex(12);
    QCOMPARE(log, (QStringList{"cbSeqGate(77)", "cbSeqTime(5)", "cbDrumGroup(12)"}));
    // The window itself stores nothing into the global block.
    QCOMPARE(int(m.glob.seqGate[4]), 0);

    // An owner that keeps the old pattern (it may not send): the window stays on it.
    d.cbSeqPattern = [&](int p) { log << QString("kept(%1)").arg(p); };
    ui.seq_pattern->setCurrentIndex(6);
    QCOMPARE(ui.seq_pattern->currentIndex(), 4);
}

void TstDrumDialog::wheelAndClose()
{
    Mirror m;
    m.setPattern(0, SEQ_MODE_KEY);
    DrumDialog d(nullptr, m.usr.data(), &m.glob);
    QStringList log;
    watch(d, log);
    d.show();
    // m_opened is set by hand so that close can be seen clearing it.
    d.m_opened = true;
    // The second step page scrolls to 16 * 59 = 944 px.
    QTest::mouseClick(d.form().page_h_2, Qt::LeftButton);
    for (QScrollArea* area : {d.gridArea(), d.rowArea(), d.stepArea()}) {
        const QPoint at(10, 10);
        // One downward notch (-120) reaches each viewport. The offsets after the loop stay at 0
        // and 944, so wheel turns scroll none of the three areas.
        QWheelEvent wheel(at, area->viewport()->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(area->viewport(), &wheel);
    }
    QCOMPARE(d.gridArea()->verticalScrollBar()->value(), 0);
    QCOMPARE(d.gridArea()->horizontalScrollBar()->value(), 944);

    // Closing hides the window, clears m_opened and reports cbClosed exactly once.
    d.close();
    QVERIFY(!d.isVisible());
    QVERIFY(!d.m_opened);
    QCOMPARE(log, QStringList{"cbClosed"});
    d.show();
    // Showing the window again keeps step page 1 and its offset.
    QCOMPARE(d.stepPage(), 1);
    QCOMPARE(d.gridArea()->horizontalScrollBar()->value(), 944);
}

void TstDrumDialog::echoes_data()
{
    // Each row gives the mode of pattern 1, the device text to echo, the record bytes of pattern 1
    // expected to change, and cells whose state is then checked.
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("changes");   // record offset:value of pattern 1
    QTest::addColumn<QString>("states");       // row,step=state after the echo
    // Formats one expected change; at(300, 127) gives "300:127 ". Rows concatenate these, and an
    // empty column expects the records untouched.
    const auto at = [](unsigned int offset, int value) {
        return QByteArray::number(offset) + ':' + QByteArray::number(value) + ' ';
    };
    // The rows with no expected change cover a changed first or last byte, eight bytes, two
    // messages in one text, the pad 16 row and empty text. The "not hex" row still writes, at step
    // 0 of pad 2.
    QTest::newRow("drum set") << 0 << "F0 35 73 64 02 05 01 00 F7 " << at(drumStepOffset(2, 5), 127) << "2,5=2";
    QTest::newRow("drum clear") << 0 << "F0 35 73 64 01 01 00 00 F7 " << at(drumStepOffset(1, 1), 0) << "1,1=1";
    QTest::newRow("drum clear all")
        << 0 << "F0 35 73 64 00 00 02 00 F7 " << at(drumStepOffset(1, 1), 0) + at(drumStepOffset(9, 60), 0)
        << "1,1=1 9,60=1";
    QTest::newRow("drum clear pad") << 0 << "F0 35 73 64 09 00 03 00 F7 " << at(drumStepOffset(9, 60), 0)
                                    << "9,60=1 1,1=2";
    QTest::newRow("key held note")
        << 1 << "F0 35 73 6B 04 07 0A 01 F7 "
        << at(keyCellAt(10, 4), 127) + at(keyCellAt(10, 5), 0) + at(keyCellAt(10, 6), 0) + at(keyCellAt(10, 7), 128)
        << "10,4=2 10,5=1 10,7=1";
    QTest::newRow("key one step") << 1 << "F0 35 73 6B 09 00 0A 01 F7 " << at(keyCellAt(10, 9), 255) << "10,9=2";
    QTest::newRow("key clear steps")
        << 1 << "F0 35 73 6B 02 05 00 03 F7 " << at(keyCellAt(20, 3), 0) + at(keyCellAt(100, 5), 0)
        << "20,3=1 100,5=1 100,6=2";
    QTest::newRow("key clear all")
        << 1 << "F0 35 73 6B 00 00 00 02 F7 "
        << at(keyCellAt(20, 3), 0) + at(keyCellAt(100, 5), 0) + at(keyCellAt(100, 6), 0)
        << "100,6=1";
    // A drum echo while the grid shows keys changes the pattern, not the key rows shown.
    QTest::newRow("drum echo in key mode") << 1 << "F0 35 73 64 02 05 01 00 F7 " << at(drumStepOffset(2, 5), 127)
                                           << "2,5=1";
    QTest::newRow("two echoes in one tick")
        << 0 << "F0 35 73 64 02 05 01 00 F7 F0 35 73 64 02 06 01 00 F7 " << QByteArray() << "2,5=1";
    QTest::newRow("other byte 1") << 0 << "F0 36 73 64 02 05 01 00 F7 " << QByteArray() << "2,5=1";
    QTest::newRow("other byte 8") << 0 << "F0 35 73 64 02 05 01 00 F6 " << QByteArray() << "2,5=1";
    QTest::newRow("eight bytes") << 0 << "F0 35 73 64 02 05 01 F7 " << QByteArray() << "2,5=1";
    QTest::newRow("not hex") << 0 << "F0 35 73 64 02 ZZ 01 00 F7 " << at(drumStepOffset(2, 0), 127) << "2,0=2";
    QTest::newRow("pad 16") << 0 << "F0 35 73 64 10 05 01 00 F7 " << QByteArray() << "2,5=1";
    QTest::newRow("empty") << 0 << "" << QByteArray() << "2,5=1";
}

void TstDrumDialog::echoes()
{
    QFETCH(int, mode);
    QFETCH(QString, text);
    QFETCH(QByteArray, changes);
    QFETCH(QString, states);
    // The first row builds and shows the shared window; later rows reuse it.
    if (!m_echoBench) {
        m_echoBench = std::make_unique<EchoBench>();
        watch(m_echoBench->d, m_echoBench->log);
        m_echoBench->d.show();
    }
    // The same pattern for every row, in place (the window holds the mirror's address),
    // then laid out again from it as after a reload.
    Mirror& m = m_echoBench->m;
    DrumDialog& d = m_echoBench->d;
    const QStringList& log = m_echoBench->log;
    // The reset happens in place because the window keeps these addresses; assigning a new vector
    // would leave it pointing at freed memory.
    std::memset(static_cast<void*>(m.usr.data()), 0, 8 * kRecordSize);
    m.glob = keo37::t_glob{};
    m.setPattern(1, mode);
    m.rec(1)[drumStepOffset(1, 1)] = 127;
    m.rec(1)[drumStepOffset(9, 60)] = 127;
    m.rec(1)[keyCellAt(20, 3)] = 255;
    m.rec(1)[keyCellAt(100, 5)] = 255;
    m.rec(1)[keyCellAt(100, 6)] = 255;
    // updateData lays out the grid again from the reset bytes, so every row starts from the same
    // cells.
    d.updateData();
    // The expected records are a copy. Each "offset:value" pair is applied to record 1, which
    // starts kRecordSize bytes in.
    std::vector<keo37::t_usr> expected = m.usr;
    unsigned char* rec = reinterpret_cast<unsigned char*>(expected.data()) + kRecordSize;
    for (const QByteArray& pair : changes.split(' ')) {
        if (!pair.isEmpty())
            rec[pair.split(':')[0].toUInt()] = static_cast<unsigned char>(pair.split(':')[1].toInt());
    }
    const keo37::t_glob glob = m.glob;
    // The echo may change pattern records but never the global block, which is compared byte for
    // byte below.
    d.updateMidi(text);
    QCOMPARE(std::memcmp(m.usr.data(), expected.data(), 8 * kRecordSize), 0);
    QCOMPARE(std::memcmp(&m.glob, &glob, sizeof glob), 0);
    for (const QString& item : states.split(' ')) {
        // An item such as "2,5=2" splits on commas and equals signs into row 2, step 5 and state
        // 2.
        const QStringList parts = item.split(QRegularExpression("[,=]"));
        QCOMPARE(d.cell(parts[0].toInt(), parts[1].toInt())->state(), parts[2].toInt());
    }
    QVERIFY2(log.isEmpty(), qPrintable(log.join(' ')));
}

void TstDrumDialog::cleanupTestCase()
{
    // Frees the shared window once every slot has run, so it is not torn down later with the test
    // object.
    m_echoBench.reset();
}

void TstDrumDialog::importFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("drums.mid");
    // makeFile builds a one-track file from the listed notes; the checks below name the pads,
    // velocities and channel it yields.
    smf::MidiFile file = makeFile({{{0, 36, 100, 9, 24}, {37, 38, 90, 9, 60}}});
    QVERIFY(file.write(path.toStdString()));

    Mirror m;
    m.setPattern(2, SEQ_MODE_DRUM);
    // Pads 0 and 1 hold notes 36 and 38, which is how the file's notes find their pad rows.
    m.rec(2)[drumNoteOffset(0)] = 36;
    m.rec(2)[drumNoteOffset(1)] = 38;
    m.rec(2)[drumStepOffset(5, 5)] = 127;   // cleared by the import
    DrumDialog d(nullptr, m.usr.data(), &m.glob);
    QStringList log;
    watch(d, log);
    d.show();
    BoxLog boxes;
    // BoxLog hands each file dialog the next queued answer and records every dialog and message
    // box shown.
    boxes.fileAnswers << path;
    QTest::mouseClick(d.form().importBut, Qt::LeftButton);
    QCOMPARE(boxes.fileDialogs.size(), 1);
    QCOMPARE(boxes.fileDialogs[0].caption, QString("Importing configuration"));
    QCOMPARE(boxes.fileDialogs[0].filter, QString("DEDUD File(*.mid)"));
    QVERIFY(!boxes.fileDialogs[0].save);
    // The import rewrites pattern 2 whole: imported notes land with their velocities, and the step
    // set earlier at (5,5) is cleared.
    QCOMPARE(int(m.rec(2)[drumStepOffset(0, 0)]), 100);
    QCOMPARE(int(m.rec(2)[drumStepOffset(1, 2)]), 90);
    QCOMPARE(int(m.rec(2)[drumChannelOffset(1)]), 9);
    QCOMPARE(int(m.rec(2)[drumStepOffset(5, 5)]), 0);
    QCOMPARE(d.cell(1, 2)->state(), 2);
    QCOMPARE(d.cell(5, 5)->state(), 1);
    // cbImported carries the mode the import ran in, 0 here.
    QCOMPARE(log, QStringList{"cbImported(0)"});
    QVERIFY(boxes.boxes.isEmpty());

    // Key mode, with a mode byte the owner stored as is.
    m.glob.seqMode[2] = SEQ_MODE_KEY;
    d.switchMode();
    log.clear();
    boxes.fileAnswers << path;
    // Calling importPattern directly skips the button but asks for a file the same way.
    d.importPattern();
    // In key mode a note lands on row note - 12. 228 is 100 + 128 and 218 is 90 + 128, the
    // velocities with the high bit set.
    QCOMPARE(int(m.rec(2)[keyCellAt(36 - 12, 0)]), 228);
    QCOMPARE(int(m.rec(2)[keyCellAt(38 - 12, 1)]), 218);
    QCOMPARE(d.cell(36 - 12, 0)->state(), 2);
    QVERIFY(d.form().pageButton1->isEnabled());
    QCOMPARE(log, QStringList{"cbImported(1)"});
}

void TstDrumDialog::importFailures()
{
    QTemporaryDir dir;
    smf::MidiFile file = makeFile({{{0, 36, 100, 9, 24}, {24, 36, 90, 9, 48}, {48, 36, 80, 9, 72}}});
    // fileBytes gives the encoded file; the cut copy below drops its last 8 bytes.
    std::string bytes = fileBytes(file);
    // A file cut in the middle of its track: the reader gets the first notes only.
    const QString cut = dir.filePath("cut.mid");
    {
        QFile out(cut);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(bytes.data(), int(bytes.size()) - 8);
    }
    const QString metaOnly = dir.filePath("meta.mid");
    // This file holds only a tempo event and no notes.
    smf::MidiFile meta;
    meta.addTempo(0, 0, 90.0);
    QVERIFY(meta.write(metaOnly.toStdString()));

    Mirror m;
    m.setPattern(0, SEQ_MODE_DRUM);
    m.rec(0)[drumNoteOffset(0)] = 36;
    m.rec(0)[drumStepOffset(0, 9)] = 127;
    const std::vector<keo37::t_usr> before = m.usr;
    DrumDialog d(nullptr, m.usr.data(), &m.glob);
    QStringList log;
    watch(d, log);
    BoxLog boxes;
    // Four imports take the answers in turn: the cut file, a cancel (empty path), the note-free
    // file and a path that does not exist.
    boxes.fileAnswers << cut << "" << metaOnly << dir.filePath("missing.mid");
    for (int i = 0; i < 4; ++i)
        d.importPattern();
    // None of the four wrote a byte or reported to the owner.
    QCOMPARE(std::memcmp(m.usr.data(), before.data(), 8 * kRecordSize), 0);
    QVERIFY2(log.isEmpty(), qPrintable(log.join(' ')));
    // The cut file and the missing one are reported; a cancel and a file without
    // notes are not.
    QCOMPARE(boxes.summary(), (QStringList{"Alert/2/Hint/File format error!", "Alert/2/Hint/File format error!"}));
}

void TstDrumDialog::importRefusesBeforeReading_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<qint64>("size");
    QTest::addColumn<bool>("imported");
    QTest::addColumn<qint64>("growthKiB");   // allowed growth of the peak memory
    const qint64 limit = DrumDialog::kImportLimit;
    // small is 64 MiB in KiB. The take that is read whole may grow the peak by 1536 << 10 KiB,
    // that is 1.5 GiB.
    const qint64 small = 64 * 1024;
    QTest::newRow("FIFO") << "fifo" << qint64(0) << false << small;
    QTest::newRow("folder") << "folder" << qint64(0) << false << small;
    QTest::newRow("sparse 256 MiB, no line break") << "sparse" << (qint64(256) << 20) << false << small;
    QTest::newRow("recorded take of 20 MB") << "take" << qint64(20000000) << false << small;
    // Some 3.6 million events held at once, about 110 bytes each: 400 MB, more under the
    // address sanitizer.
    QTest::newRow("recorded take of 12 MiB") << "take" << (qint64(12) << 20) << true << (qint64(1536) << 10);
    // The padded rows pin the limit exactly: a file of kImportLimit bytes is read, and one byte
    // more is refused.
    QTest::newRow("pattern file padded to one byte over the limit") << "padded" << limit + 1 << false << small;
    QTest::newRow("pattern file padded to the limit") << "padded" << limit << true << small;
}

// What the reader would block on, or could not hold in bounded memory, is refused
// unread; nothing changes and nothing is handed to the owner. A large file within the
// limit is a recorded take like any other.
void TstDrumDialog::importRefusesBeforeReading()
{
    QFETCH(QString, kind);
    QFETCH(qint64, size);
    QFETCH(bool, imported);
    QFETCH(qint64, growthKiB);
    QTemporaryDir dir;
    const QString path = dir.filePath("pattern.mid");
    std::unique_ptr<StuckFifo> fifo;
    if (kind == "fifo") {
        // The FIFO has no writer, so a read of it would wait forever.
        fifo.reset(new StuckFifo(path.toStdString()));
        QVERIFY(fifo->made());
    } else if (kind == "folder") {
        QVERIFY(QDir().mkdir(path));
    } else {
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        // For a take the resize below changes nothing, since the write already reached the size.
        if (kind == "take") {
            const QByteArray take = recordedTake(size);
            QCOMPARE(out.write(take), qint64(take.size()));
        } else if (kind == "padded") {
            smf::MidiFile file = makeFile({{{0, 36, 100, 9, 24}}});
            const std::string bytes = fileBytes(file);
            QCOMPARE(out.write(bytes.data(), qint64(bytes.size())), qint64(bytes.size()));
        }
        // Sparse: what the file holds beyond what was written is never on disk.
        if (!out.resize(std::max(size, out.size())))
            QSKIP("no sparse file of that size here");
        QCOMPARE(out.size(), size);
    }

    Mirror m;
    m.setPattern(0, SEQ_MODE_DRUM);
    m.rec(0)[drumNoteOffset(0)] = 36;
    m.rec(0)[drumStepOffset(0, 9)] = 127;
    const std::vector<keo37::t_usr> before = m.usr;
    DrumDialog d(nullptr, m.usr.data(), &m.glob);
    QStringList log;
    watch(d, log);
    BoxLog boxes;
    boxes.fileAnswers << path;
    // After a successful reset VmHWM equals the current VmRSS, so the current size is the
    // baseline. Otherwise growth is measured from the old peak.
    const bool peakReset = resetPeakMemory();
    const qint64 memoryBefore = statusKiB(peakReset ? "VmRSS" : "VmHWM");
    // A refusal comes at once; a take that is read whole takes its time.
    const std::chrono::milliseconds limit =
        imported && kind == "take" ? std::chrono::minutes(2) : std::chrono::seconds(1);
    const std::string blocked = blockedOn(fifo.get(), [&] { d.importPattern(); }, limit);
    // Growth is meaningless when the baseline was -1, hence the guard before checking it.
    const qint64 growth = statusKiB("VmHWM") - memoryBefore;

    QVERIFY2(blocked.empty(), blocked.c_str());
    if (memoryBefore >= 0)
        QVERIFY2(growth < growthKiB, qPrintable(QString("peak memory grew by %1 KiB").arg(growth)));
    if (imported) {
        QCOMPARE(log, QStringList{"cbImported(0)"});
        QVERIFY(boxes.boxes.isEmpty());
        // The whole pad-0 row of kSteps bytes is compared. A take gives takeVelocity for each
        // step; the padded file gives 100 at step 0 only, clearing the step 9 byte set earlier.
        QByteArray expected(kSteps, 0);
        if (kind == "take") {
            for (int step = 0; step < kSteps; ++step)
                expected[step] = char(takeVelocity(step));
        } else {
            expected[0] = 100;
        }
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(m.rec(0) + drumStepOffset(0, 0)), kSteps), expected);
        QCOMPARE(int(m.rec(0)[drumChannelOffset(0)]), 9);
        QCOMPARE(d.cell(0, 0)->state(), 2);
    } else {
        // A refusal shows exactly one format-error box and leaves the records byte for byte as
        // before.
        QCOMPARE(boxes.summary(), QStringList{"Alert/2/Hint/File format error!"});
        QVERIFY2(log.isEmpty(), qPrintable(log.join(' ')));
        QCOMPARE(std::memcmp(m.usr.data(), before.data(), 8 * kRecordSize), 0);
    }
}

void TstDrumDialog::exportFile()
{
    QTemporaryDir dir;
    Mirror m;
    m.setPattern(7, SEQ_MODE_DRUM);
    m.rec(7)[drumNoteOffset(0)] = 36;
    m.rec(7)[drumChannelOffset(0)] = 9;
    m.rec(7)[drumStepOffset(0, 0)] = 127;
    DrumDialog d(nullptr, m.usr.data(), &m.glob);
    BoxLog boxes;
    const QString path = dir.filePath("out.mid");
    // Three exports take the answers in turn: a writable path, a cancel, and a path inside a
    // folder that does not exist.
    boxes.fileAnswers << path << "" << dir.filePath("no/such/folder/out.mid");
    QTest::mouseClick(d.form().exportBut, Qt::LeftButton);
    QCOMPARE(boxes.fileDialogs[0].caption, QString("Exporting configuration"));
    QVERIFY(boxes.fileDialogs[0].save);
    QFile written(path);
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QByteArray bytes = written.readAll();
    // The written file starts with the 14 bytes checked here and holds the three-byte sequence
    // below.
    QVERIFY(bytes.startsWith(QByteArray("MThd\0\0\0\6\0\0\0\1\0\x60", 14)));
    QVERIFY(bytes.contains(QByteArray("\x99\x24\x7F", 3)));
    QVERIFY(boxes.boxes.isEmpty());

    // A cancel writes nothing and shows no box.
    d.exportPattern();   // cancelled: nothing
    QVERIFY(boxes.boxes.isEmpty());
    d.exportPattern();   // cannot be written: said so
    QCOMPARE(boxes.summary(), QStringList{"Alert/2/Hint/Export failure!"});
}

void TstDrumDialog::exportRefusesAFifo_data()
{
    QTest::addColumn<bool>("link");
    QTest::newRow("FIFO") << false;
    QTest::newRow("link to a FIFO") << true;
}

// A FIFO nobody reads: open(2) for writing would block the window until a reader came.
void TstDrumDialog::exportRefusesAFifo()
{
    QFETCH(bool, link);
    QTemporaryDir dir;
    StuckFifo fifo(dir.filePath("stuck").toStdString());
    QVERIFY(fifo.made());
    // The path is either the FIFO itself or a symbolic link to it, so a refusal has to look at the
    // link's target too.
    const QString path = link ? dir.filePath("pattern.mid") : QString::fromStdString(fifo.path());
    if (link)
        QVERIFY(QFile::link(QString::fromStdString(fifo.path()), path));
    Mirror m;
    m.setPattern(0, SEQ_MODE_DRUM);
    m.rec(0)[drumNoteOffset(0)] = 36;
    m.rec(0)[drumStepOffset(0, 0)] = 127;
    const std::vector<keo37::t_usr> before = m.usr;
    DrumDialog d(nullptr, m.usr.data(), &m.glob);
    QStringList log;
    watch(d, log);
    BoxLog boxes;
    boxes.fileAnswers << path;
    // The export must return without blocking, show one failure box, report nothing and leave the
    // records unchanged.
    const std::string blocked = blockedOn(&fifo, [&] { d.exportPattern(); });
    QVERIFY2(blocked.empty(), blocked.c_str());
    QCOMPARE(boxes.summary(), QStringList{"Alert/2/Hint/Export failure!"});
    QVERIFY2(log.isEmpty(), qPrintable(log.join(' ')));
    QCOMPARE(std::memcmp(m.usr.data(), before.data(), 8 * kRecordSize), 0);
}

void TstDrumDialog::screenshots()
{
    Mirror m;
    for (int pad = 0; pad < 16; ++pad) {
        m.rec(0)[drumNoteOffset(pad)] = static_cast<unsigned char>(36 + pad);
        // Pad p is hit from step p % 4 every 4 + p % 3 steps; pad 5, for example, hits 1, 7, 13
        // and so on.
        for (int step = pad % 4; step < 64; step += 4 + pad % 3)
            m.rec(0)[drumStepOffset(pad, step)] = 127;
    }
    for (int step = 0; step < 64; ++step)
        m.rec(1)[keyCellAt(24 - (step * 5) % 25, step)] = 255;
    m.setPattern(0, SEQ_MODE_DRUM);
    m.setPattern(1, SEQ_MODE_KEY);
    m.setPattern(2, SEQ_MODE_LIVE);
    for (int p = 0; p < 8; ++p) {
        keo37::writeU16(m.glob.seqTempo[p], 120);
        m.glob.seqGate[p] = 50;
        m.glob.seqSwing[p] = 50;
    }
    // The pattern byte is set before each window is built, so each opens on its own pattern: drum,
    // key, then live.
    for (int p : {0, 1, 2}) {
        m.glob.pattern = static_cast<unsigned char>(p);
        DrumDialog d(nullptr, m.usr.data(), &m.glob);
        d.show();
        if (p == 0)
            QTest::mousePress(d.rowLabel(2), Qt::LeftButton);   // the pad panel open
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        // Each image goes to the artifacts directory as stepseq-drum.png, stepseq-key.png or
        // stepseq-live.png; a failed save fails the slot.
        const QString name = QString("%1/stepseq-%2.png").arg(artifactsDir(), QStringList{"drum", "key", "live"}[p]);
        QVERIFY(d.grab().save(name));
    }
}

QTEST_MAIN(TstDrumDialog)
#include "tst_drumdialog.moc"
