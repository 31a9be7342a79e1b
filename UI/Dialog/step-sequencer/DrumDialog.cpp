/*
 * Builds the step-sequencer window and keeps it in line with the current pattern record in the
 * owner's user block. The constructor fills the note names and fits the captions, then lays out
 * the heading and cell widgets and loads the settings, all under the fill guard. Cell presses and
 * the pad editor write bytes of the record directly, then call the matching owner callback if one
 * is set; pattern settings go only to the callbacks. switchMode places and colours the cells for
 * the pattern's mode byte, and the page buttons move three frameless scroll areas together.
 * updateMidi, import and export go through SeqPattern, then redraw what they changed.
 */
#include "DrumDialog.h"

#include "ControlGroups.h"

#include "AlertDialogs.h"
#include "GeneralFunctions.h"
#include "MidiFile.h"
#include "TextFit.h"

#include <QCloseEvent>
#include <QDebug>
#include <QFileInfo>
#include <QScrollArea>
#include <QScrollBar>
#include <QStringList>

#include <algorithm>

using namespace SeqPattern;

namespace {

// The row headings are this wide and the step headings this tall; the grid region starts at these
// offsets.
constexpr int kHeadingWidth = 56;
constexpr int kHeadingHeight = 25;
// The form's controls take this many pixels at the top; the step headings start right below them.
constexpr int kTopPanel = 200;
// One viewport holds 25 rows by 16 steps; kNotePages and kStepPages size the scrolled widgets to
// that many viewports.
constexpr int kRowsPerPage = 25;
constexpr int kStepsPerPage = 16;
constexpr int kNotePages = 5;
constexpr int kStepPages = 4;

// One filter serves both the open and the save dialog, so import and export offer the same files.
const char* const kPatternFilter = "DEDUD File(*.mid)";

// Cell states of DrumPushButton.
constexpr int kHidden = 0;
// Cells in state kHidden ignore presses in DrumPushButton, which is how drum mode disables the
// rows past the pads; a press toggles between kEmpty and kActive.
constexpr int kEmpty = 1;
constexpr int kActive = 2;

} // namespace

DrumDialog::DrumDialog(QWidget* parent, keo37::t_usr* usr, keo37::t_glob* glob)
    : QDialog(parent), m_usrData(usr), m_globData(glob)
{
    // "C (-2)" for note 0 up to "G (8)" for note 127; note 60 is "C (3)".
    static const char* const pitch[12] = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
    // The octave is i / 12 - 2: note 61 gives pitch[1] and 5 - 2 = 3, so "C# (3)".
    for (int i = 0; i < 128; ++i)
        m_noteNames[i] = QString("%1 (%2)").arg(pitch[i % 12]).arg(i / 12 - 2);

    // The fitting below and initView both use the form's widgets, which exist only after setupUi.
    ui.setupUi(this);
    // 200 of top panel, 25 of step headings and 775 of one note page make the height of 1000; 56
    // of row headings and 944 of one step page make the width.
    setFixedSize(1000, 1000);
    // Translated captions and list items may need more than the form's widths.
    const QList<QWidget*> texts = {ui.importBut, ui.exportBut, ui.label, ui.label_2, ui.label_3,
                                   ui.label_4, ui.label_6, ui.label_9, ui.label_10, ui.label_7,
                                   ui.label_8, ui.seq_mode, ui.seq_time, ui.seq_pattern, ui.drum_ch};
    for (QWidget* w : texts)
        fitRow({w}, roomRight(w), RowOverflow::Cut);

    // The callbacks are empty while the window is built; nothing is reported anyway.
    const FillGuard filling(m_filling);
    // initView's connections are already live when initData sets the widgets; the guard held here
    // keeps their signals from reporting or writing.
    initView();
    initData();
}

DrumDialog::~DrumDialog() = default;

// Recomputed on each call from the global pattern byte, so a change of pattern is seen at once.
unsigned char* DrumDialog::record() const
{
    return patternRecord(reinterpret_cast<unsigned char*>(m_usrData), glob());
}

SeqPattern::Mode DrumDialog::mode() const
{
    // Any mode byte other than the drum or key value reads as live mode.
    return modeOf(modeByte(glob()));
}

void DrumDialog::initView()
{
    // The dots depend only on the record, so they can be set before the grid exists.
    updatePageButton();
    updateStepPageButton();

    // The close button only hides the pad editor; its note and channel were already written as
    // they changed.
    connect(ui.drum_close, &QPushButton::clicked, ui.drum_group, &QWidget::hide);
    ui.drum_note->setRange(0, 127);
    // Writes the note of the pad being edited straight into the record, updates the label, then
    // tells the owner which pad changed.
    connectSpinEdits(ui.drum_note, this, [this](int note) {
        if (m_filling)
            return;
        record()[drumNoteOffset(m_curDrumPad)] = static_cast<unsigned char>(note);
        ui.drum_note_label->setText(m_noteNames[note]);
        if (cbDrumNote)
            cbDrumNote(m_curDrumPad);
    });
    connect(ui.drum_ch, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this](int channel) {
        // A cleared combo reports index -1, which is never written as a channel.
        if (m_filling || channel < 0)
            return;
        record()[drumChannelOffset(m_curDrumPad)] = static_cast<unsigned char>(channel);
        if (cbDrumChannel)
            cbDrumChannel(m_curDrumPad);
    });
    connect(ui.importBut, &QPushButton::clicked, this, &DrumDialog::importPattern);
    connect(ui.exportBut, &QPushButton::clicked, this, &DrumDialog::exportPattern);
    // Without an owner callback the change is dropped and the grid is not laid out again:
    // switchMode reads the mode from the global block, which only the owner stores into.
    connect(ui.seq_mode, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this](int mode) {
        if (m_filling || mode < 0 || !cbSeqMode)
            return;
        cbSeqMode(mode);
        switchMode();
    });
    ui.seq_swing->setRange(50, 75);
    ui.seq_gate->setRange(20, 100);
    ui.seq_tempo->setRange(30, 300);
    // Reports a user's change of a pattern setting; loads from the mirror report nothing.
    const auto report = [this](std::function<void(int)>& callback) {
        // The inner lambda holds a reference to the member std::function, so a callback the owner
        // sets after construction is the one called.
        return [this, &callback](int value) {
            if (!m_filling && value >= 0 && callback)
                callback(value);
        };
    };
    connectSpinEdits(ui.seq_swing, this, report(cbSeqSwing));
    connectSpinEdits(ui.seq_gate, this, report(cbSeqGate));
    connectSpinEdits(ui.seq_tempo, this, report(cbSeqTempo));
    connect(ui.seq_time, QOverload<int>::of(&QComboBox::currentIndexChanged), this, report(cbSeqTime));
    connect(ui.seq_drum_group, QOverload<int>::of(&QComboBox::currentIndexChanged), this, report(cbDrumGroup));
    // A pattern change needs its settings reloaded and the grid laid out again, so it has its own
    // handler rather than a plain report.
    connect(ui.seq_pattern, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &DrumDialog::patternChanged);

    // 16 steps and 25 rows fill one page of the grid region below the top panel.
    m_cellHGap = 5;
    m_cellVGap = 5;
    // With the default 1000 by 800 region: (1000 - 56 - 16 * 5) / 16 = 54 wide and (800 - 25 - 25
    // * 5) / 25 = 26 high, giving pitches of 59 and 31. One page is then 16 * 59 = 944 by 25 * 31
    // = 775, exactly pageWidth and pageHeight.
    m_cellWidth = static_cast<int>((m_gridWidth - kHeadingWidth - kStepsPerPage * m_cellHGap) * 0.0625);
    m_cellHeight = static_cast<int>((m_gridHeight - kHeadingHeight - kRowsPerPage * m_cellVGap) / 25.0);
    const int rowPitch = m_cellHeight + m_cellVGap;
    const int stepPitch = m_cellWidth + m_cellHGap;
    const int pageHeight = m_gridHeight - kHeadingHeight;
    const int pageWidth = m_gridWidth - kHeadingWidth;

    auto* rows = new QWidget;
    // Every key row gets a label, including those past the pads; switchMode sets their text for
    // each mode.
    for (int i = 0; i < keo37::kKeyRows; ++i) {
        auto* label = new ClickLabel(rows);
        label->setAlignment(Qt::AlignCenter);
        label->setGeometry(0, i * rowPitch, kHeadingWidth, m_cellHeight);
        // The captured index is a record row. rowLabelPressed acts only in drum mode, where the
        // row index is the pad.
        label->m_onClick = [this, i] { rowLabelPressed(i); };
        m_rowLabels.append(label);
    }
    // The column is five pages tall so that selectNotePage can scroll it to any page, level with
    // the grid.
    rows->resize(kHeadingWidth, kNotePages * pageHeight);
    m_rowArea = new QScrollArea(this);
    m_rowArea->setWidget(rows);
    m_rowArea->setGeometry(0, kTopPanel + kHeadingHeight, kHeadingWidth, pageHeight);

    auto* steps = new QWidget;
    for (int j = 0; j < kSteps; ++j) {
        auto* label = new ClickLabel(steps);
        label->setAlignment(Qt::AlignCenter);
        label->setGeometry(j * stepPitch, 0, m_cellWidth, kHeadingHeight);
        label->setText(QString::number(j + 1));
        m_stepLabels.append(label);
    }
    steps->resize(kStepPages * pageWidth, kHeadingHeight);
    m_stepArea = new QScrollArea(this);
    m_stepArea->setWidget(steps);
    m_stepArea->setGeometry(kHeadingWidth, kTopPanel, pageWidth, kHeadingHeight);

    auto* grid = new QWidget;
    for (int r = 0; r < keo37::kKeyRows; ++r) {
        QList<DrumPushButton*> line;
        for (int s = 0; s < kSteps; ++s) {
            // Each cell keeps its record row and step. switchMode only moves it on screen, so a
            // press always names record coordinates.
            auto* cell = new DrumPushButton(grid, r, s);
            cell->setGeometry(s * stepPitch, r * rowPitch, m_cellWidth, m_cellHeight);
            cell->setState(kEmpty);
            cell->m_onClick = [this, r, s] { cellPressed(r, s); };
            line.append(cell);
        }
        m_cells.append(line);
    }
    grid->resize(kStepPages * pageWidth, kNotePages * pageHeight);
    m_gridArea = new QScrollArea(this);
    m_gridArea->setWidget(grid);
    m_gridArea->setGeometry(kHeadingWidth, kTopPanel + kHeadingHeight, pageWidth, pageHeight);

    // The pages are the only way to move: no scroll bars, no wheel, and no frame, so a
    // page is exactly one viewport and headings and cells stay aligned.
    for (QScrollArea* area : {m_rowArea, m_stepArea, m_gridArea}) {
        area->setFrameShape(QFrame::NoFrame);
        area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // The viewport receives the wheel events, so the filter goes there; see eventFilter.
        area->viewport()->installEventFilter(this);
    }

    const QList<QPushButton*> notePages = {ui.page_v_1, ui.page_v_2, ui.page_v_3, ui.page_v_4, ui.page_v_5};
    for (int k = 0; k < notePages.size(); ++k)
        connect(notePages[k], &QPushButton::clicked, this, [this, k] { selectNotePage(k); });
    const QList<QPushButton*> stepPages = {ui.page_h_1, ui.page_h_2, ui.page_h_3, ui.page_h_4};
    for (int k = 0; k < stepPages.size(); ++k)
        connect(stepPages[k], &QPushButton::clicked, this, [this, k] { selectStepPage(k); });
    // Start on the first note page and the first step page. The button of the page shown is the
    // disabled one.
    for (QPushButton* button : notePages + stepPages)
        button->setEnabled(button != ui.page_v_1 && button != ui.page_h_1);

    // Lays out and colours the cells for the stored mode before initData loads the settings.
    switchMode();
}

void DrumDialog::initData()
{
    const FillGuard filling(m_filling);
    // currentPattern clamps the byte, so the combo and record() name the same pattern.
    const int p = currentPattern(glob());
    loadPatternSettings(p);
    ui.seq_pattern->setCurrentIndex(p);
    // A drum-group byte outside the pads clears the combo's selection (index -1) rather than
    // choosing a pad.
    ui.seq_drum_group->setCurrentIndex(m_globData->drumGroup < kDrumPads ? m_globData->drumGroup : -1);
}

void DrumDialog::loadPatternSettings(int p)
{
    // Takes its own guard because patternChanged calls it outside initData; nested inside
    // initData, the rollback leaves the flag set.
    const FillGuard filling(m_filling);
    // An out-of-range byte shows as no selection; the change signal this emits is ignored under
    // the guard.
    ui.seq_mode->setCurrentIndex(m_globData->seqMode[p] <= SEQ_MODE_LIVE ? m_globData->seqMode[p] : -1);
    ui.seq_swing->setValue(m_globData->seqSwing[p]);
    ui.seq_gate->setValue(m_globData->seqGate[p]);
    // The tempo is a two-byte field read through readU16; the spin box clamps it to 30..300.
    ui.seq_tempo->setValue(keo37::readU16(m_globData->seqTempo[p]));
    ui.seq_time->setCurrentIndex(m_globData->seqTime[p] < 8 ? m_globData->seqTime[p] : -1);
}

void DrumDialog::patternChanged(int pattern)
{
    // Loads from the mirror emit this signal too and are ignored here, as is a cleared combo.
    if (m_filling || pattern < 0 || !cbSeqPattern)
        return;
    cbSeqPattern(pattern);
    // Show the pattern the owner took: the combo too, in case it kept the old one.
    const int p = currentPattern(glob());
    {
        // Scoped so the guard ends before loadPatternSettings, which takes its own.
        const FillGuard filling(m_filling);
        ui.seq_pattern->setCurrentIndex(p);
    }
    loadPatternSettings(p);
    // The new pattern may have another mode, so the grid is laid out again.
    switchMode();
}

void DrumDialog::showCellState(int row, int step)
{
    // A drum step counts as active on any nonzero velocity; a key cell counts as keyCellActive
    // judges it.
    const unsigned char* rec = record();
    bool active = false;
    if (mode() == SEQ_MODE_DRUM)
        active = rec[drumStepOffset(row, step)] != 0;
    else
        active = keyCellActive(rec[keyCellAt(row, step)]);
    m_cells[row][step]->setState(active ? kActive : kEmpty);
}

void DrumDialog::switchMode()
{
    const int rowPitch = m_cellHeight + m_cellVGap;
    const int stepPitch = m_cellWidth + m_cellHGap;
    switch (mode()) {
    case SEQ_MODE_DRUM:
        // The note-page dots are left alone here; only the step dots depend on drum steps.
        updateStepPageButton();
        // The note page only chooses which notes key mode shows; it is reset here
        // without telling the owner, so laying out a drum pattern never touches the
        // current preset's octave.
        m_notePage = 0;
        // Both areas go back to the top so the pad rows, which start at row 0, are in view.
        m_rowArea->verticalScrollBar()->setValue(0);
        m_gridArea->verticalScrollBar()->setValue(0);
        ui.page_v_1->setEnabled(false);
        for (QPushButton* button : {ui.page_v_2, ui.page_v_3, ui.page_v_4, ui.page_v_5})
            button->setEnabled(true);
        ui.group_note->hide();
        ui.g_changeGroup->show();
        ui.g_mask->hide();
        // Cells return to their record positions, which key mode may have changed. Rows past the
        // pads are hidden and set to kHidden so they take no presses.
        for (int r = 0; r < keo37::kKeyRows; ++r) {
            m_rowLabels[r]->setText(r < kDrumPads ? tr("Pad %1").arg(r + 1) : QString());
            for (int s = 0; s < kSteps; ++s) {
                DrumPushButton* cell = m_cells[r][s];
                cell->move(s * stepPitch, r * rowPitch);
                if (r < kDrumPads) {
                    cell->show();
                    showCellState(r, s);
                } else {
                    cell->hide();
                    cell->setState(kHidden);
                }
            }
        }
        break;
    case SEQ_MODE_KEY:
        updatePageButton();
        updateStepPageButton();
        ui.group_note->show();
        ui.g_mask->hide();
        ui.g_changeGroup->hide();
        // Each page of 25 rows shows its highest note on top.
        for (int r = 0; r < keo37::kKeyRows; ++r) {
            // For r = 3: first = 0 and last = 24, so the cell goes to row 21. The label at row 3
            // names note 21 + kKeyLowNote, the note of the cell placed beside it. On a short last
            // page, last is clamped to the final row.
            const int first = r / kRowsPerPage * kRowsPerPage;
            const int last = std::min(first + kRowsPerPage - 1, keo37::kKeyRows - 1);
            const int gridRow = first + last - r;
            m_rowLabels[r]->setText(m_noteNames[first + last - r + kKeyLowNote]);
            // The note page and scroll positions are kept, so key mode comes back on the page the
            // user left.
            for (int s = 0; s < kSteps; ++s) {
                DrumPushButton* cell = m_cells[r][s];
                cell->move(s * stepPitch, gridRow * rowPitch);
                cell->show();
                showCellState(r, s);
            }
        }
        break;
    // Live mode leaves cells and labels as they were and covers them with the mask, raised above
    // the grid areas.
    case SEQ_MODE_LIVE:
        ui.g_changeGroup->hide();
        ui.g_mask->raise();
        ui.g_mask->show();
        break;
    }
}

// switchMode refreshes the note dots only in key mode; the explicit calls refresh them in drum and
// live mode too. updateStepPageButton still returns early in live mode.
void DrumDialog::updateData()
{
    initData();
    switchMode();
    updatePageButton();
    updateStepPageButton();
}

// With the default size, page 2 scrolls the headings and the grid to 2 * 775 = 1550, the top of
// rows 50 to 74.
void DrumDialog::selectNotePage(int page)
{
    m_notePage = page;
    if (cbNotePage)
        cbNotePage(page);
    const int pageHeight = m_gridHeight - kHeadingHeight;
    m_rowArea->verticalScrollBar()->setValue(pageHeight * page);
    m_gridArea->verticalScrollBar()->setValue(pageHeight * page);
    const QList<QPushButton*> buttons = {ui.page_v_1, ui.page_v_2, ui.page_v_3, ui.page_v_4, ui.page_v_5};
    for (int k = 0; k < buttons.size(); ++k)
        buttons[k]->setEnabled(k != page);
}

// Step pages are not reported to the owner. Page 1 scrolls to 944, showing steps 16 to 31,
// labelled 17 to 32.
void DrumDialog::selectStepPage(int page)
{
    m_stepPage = page;
    const int pageWidth = m_gridWidth - kHeadingWidth;
    m_stepArea->horizontalScrollBar()->setValue(pageWidth * page);
    m_gridArea->horizontalScrollBar()->setValue(pageWidth * page);
    const QList<QPushButton*> buttons = {ui.page_h_1, ui.page_h_2, ui.page_h_3, ui.page_h_4};
    for (int k = 0; k < buttons.size(); ++k)
        buttons[k]->setEnabled(k != page);
}

// A note-page dot is enabled when any key cell in its 25 rows is active, whatever the mode. The
// last page can be short, so end is clamped to kKeyRows, and each scan stops at the first active
// cell.
void DrumDialog::updatePageButton()
{
    const unsigned char* rec = record();
    const QList<QPushButton*> dots = {ui.pageButton1, ui.pageButton2, ui.pageButton3, ui.pageButton4,
                                      ui.pageButton5};
    for (int k = 0; k < dots.size(); ++k) {
        bool any = false;
        const int end = std::min((k + 1) * kRowsPerPage, keo37::kKeyRows);
        for (int r = k * kRowsPerPage; r < end && !any; ++r)
            for (int s = 0; s < kSteps && !any; ++s)
                any = keyCellActive(rec[keyCellAt(r, s)]);
        dots[k]->setEnabled(any);
    }
}

// Live mode returns at once and leaves the dots as they were. Otherwise dot k covers steps 16k to
// 16k + 15 and lights on any nonzero drum velocity or active key cell among them.
void DrumDialog::updateStepPageButton()
{
    const Mode current = mode();
    if (current == SEQ_MODE_LIVE)
        return;
    const unsigned char* rec = record();
    const QList<QPushButton*> dots = {ui.stepPageButton1, ui.stepPageButton2, ui.stepPageButton3,
                                      ui.stepPageButton4};
    for (int k = 0; k < dots.size(); ++k) {
        bool any = false;
        for (int s = k * kStepsPerPage; s < (k + 1) * kStepsPerPage && !any; ++s) {
            if (current == SEQ_MODE_DRUM) {
                for (int pad = 0; pad < kDrumPads && !any; ++pad)
                    any = rec[drumStepOffset(pad, s)] != 0;
            } else {
                for (int r = 0; r < keo37::kKeyRows && !any; ++r)
                    any = keyCellActive(rec[keyCellAt(r, s)]);
            }
        }
        dots[k]->setEnabled(any);
    }
}

// Only cells not in kHidden state call this, always with record coordinates.
void DrumDialog::cellPressed(int row, int step)
{
    unsigned char* rec = record();
    switch (mode()) {
    case SEQ_MODE_DRUM: {
        unsigned char& velocity = rec[drumStepOffset(row, step)];
        // Toggles between off and full velocity: any nonzero velocity, such as 64 from an import,
        // turns the step off.
        velocity = velocity == 0 ? 127 : 0;
        m_cells[row][step]->setState(velocity ? kActive : kEmpty);
        if (cbDrumCell)
            cbDrumCell(row, step);
        // The owner made this pad the drum group; follow it (a byte the device gave
        // outside the 16 pads names none, and is left alone).
        if (m_globData->drumGroup < kDrumPads)
            ui.seq_drum_group->setCurrentIndex(m_globData->drumGroup);
        // Only the step dots: drum steps have no bearing on the note-page dots.
        updateStepPageButton();
        break;
    }
    case SEQ_MODE_KEY: {
        unsigned char& cell = rec[keyCellAt(row, step)];
        // An active key cell clears to 0 and any inactive one becomes 255, the value applyEcho
        // sets for a single-step note.
        cell = keyCellActive(cell) ? 0 : 255;
        m_cells[row][step]->setState(cell ? kActive : kEmpty);
        // The cell lies in one note page and one step page, so both rows of dots can change.
        updatePageButton();
        updateStepPageButton();
        if (cbKeyCell)
            cbKeyCell(row, step);
        break;
    }
    case SEQ_MODE_LIVE:
        break;
    }
}

void DrumDialog::rowLabelPressed(int row)
{
    // Pads exist only in drum mode; the labels of rows past the pads are empty and do nothing.
    if (mode() != SEQ_MODE_DRUM || row >= kDrumPads)
        return;
    m_curDrumPad = row;
    // The pad's note and channel are loaded before the editor shows, under the guard, so showing
    // them writes nothing.
    setDrumData();
    ui.drum_group->show();
    ui.drum_group->raise();
}

void DrumDialog::setDrumData()
{
    const unsigned char* rec = record();
    const int note = rec[drumNoteOffset(m_curDrumPad)];
    const int channel = rec[drumChannelOffset(m_curDrumPad)];
    const FillGuard filling(m_filling);
    // A note byte of 128 or more names no note. The spin box then clamps it to 127, and the guard
    // keeps that value out of the record.
    ui.drum_note_label->setText(note < 128 ? m_noteNames[note] : tr("Undefine"));
    ui.drum_note->setValue(note);
    // Channels 0 to 15 select an item; any other byte clears the selection.
    ui.drum_ch->setCurrentIndex(channel < 16 ? channel : -1);
}

void DrumDialog::updateMidi(QString text)
{
    if (text.isEmpty())
        return;
    // The text ends in a space, so the split leaves an empty last piece; removeLast drops it, and
    // exactly nine pieces must remain.
    QStringList pieces = text.split(' ', Qt::KeepEmptyParts);
    pieces.removeLast();
    if (pieces.size() != 9)
        return;
    int bytes[9];
    for (int i = 0; i < 9; ++i) {
        bool ok = false;
        // A piece that is not hex reads as 0. As a frame byte it fails the check below; as an
        // argument it becomes a zero.
        bytes[i] = pieces[i].toInt(&ok, 16);
        if (!ok)
            bytes[i] = 0;
    }
    // Only a message with these three leading bytes and the closing F7 is taken. Byte 3 is the
    // echo kind and bytes 4 to 7 its four arguments.
    if (bytes[0] != 0xF0 || bytes[1] != 0x35 || bytes[2] != 0x73 || bytes[8] != 0xF7)
        return;
    Echo echo;
    echo.kind = static_cast<unsigned char>(bytes[3]);
    for (int i = 0; i < 4; ++i)
        echo.arg[i] = bytes[4 + i];
    // applyEcho changes the record and returns the rows it touched, which bound the redraw below.
    const EchoEffect effect = applyEcho(echo, record());
    // The grid shows what the echo changed when it shows that part of the pattern;
    // otherwise the next layout of the mode shows it.
    const Mode current = mode();
    if ((effect.kind == SEQ_ECHO_DRUM && current == SEQ_MODE_DRUM)
        || (effect.kind == SEQ_ECHO_KEY && current == SEQ_MODE_KEY)) {
        for (int r = effect.firstRow; r <= effect.lastRow; ++r)
            for (int s = 0; s < kSteps; ++s)
                showCellState(r, s);
    }
    // The dots follow every echo, as they follow the user's own presses.
    if (echo.kind == SEQ_ECHO_KEY)
        updatePageButton();
    if (echo.kind == SEQ_ECHO_KEY || echo.kind == SEQ_ECHO_DRUM)
        updateStepPageButton();
}

void DrumDialog::importPattern()
{
    const QString path = KOVA::GetOpenFileName(this, tr("Importing configuration"),
                                               KOVA::readConfig("/Config/IMPORT_DIR"), kPatternFilter);
    // An empty path means the dialog was cancelled.
    if (path.isEmpty())
        return;
    // Decided before the reader opens the file: open(2) of a FIFO would block the window,
    // and the reader holds all of a file in memory, events at many times their size.
    const QFileInfo info(path);
    if (!info.isFile() || info.size() > kImportLimit) {
        qWarning() << "pattern import: refused" << path
                   << (info.isFile() ? QString("of %1 bytes").arg(info.size()) : QString("not a regular file"));
        KOVA::AlertMsg(ALERT_ERR, tr("File format error!"), tr("Hint"));
        return;
    }
    smf::MidiFile file;
    // A file read only in part would replace the pattern with a fragment, and the
    // owner saves what an import leaves: import only what was read whole. Many programs
    // leave out the last track's end-of-track; such a file has been read whole.
    if (!file.read(path.toLocal8Bit().toStdString()) && !file.endOfTrackMissing()) {
        qWarning() << "pattern import: cannot read" << path;
        KOVA::AlertMsg(ALERT_ERR, tr("File format error!"), tr("Hint"));
        return;
    }
    // linkNotePairs gives each note-on the duration that importLive reads through getTickDuration.
    file.doTimeAnalysis();
    file.linkNotePairs();
    // The stored mode of the current pattern decides how the file is read; the file does not
    // choose it.
    const int stored = modeByte(glob());
    // Returns false only when no track holds a note-on; the record is then untouched and nothing
    // is reported.
    if (!SeqPattern::importPattern(file, record(), stored))
        return;
    switch (modeOf(stored)) {
    case SEQ_MODE_DRUM:
        updateStepPageButton();
        break;
    case SEQ_MODE_KEY:
        updatePageButton();
        updateStepPageButton();
        break;
    case SEQ_MODE_LIVE:
        break;
    }
    // The owner hears of the import after the dots are current; switchMode then redraws the cells
    // from the new record.
    if (cbImported)
        cbImported(stored);
    switchMode();
}

void DrumDialog::exportPattern()
{
    // Writes the current pattern in its stored mode. A cancelled dialog writes nothing; a failed
    // write only warns.
    const QString path = KOVA::GetSaveFileName(this, tr("Exporting configuration"),
                                               KOVA::readConfig("/Config/EXPORT_DIR"), kPatternFilter);
    if (path.isEmpty())
        return;
    smf::MidiFile file;
    SeqPattern::exportPattern(record(), modeByte(glob()), file);
    if (!file.write(path.toLocal8Bit().toStdString())) {
        qWarning() << "pattern export: cannot write" << path;
        KOVA::AlertMsg(ALERT_ERR, tr("Export failure!"), tr("Hint"));
    }
}

bool DrumDialog::eventFilter(QObject* watched, QEvent* event)
{
    // Swallows wheel events on the three viewports, so only the page buttons scroll and the
    // headings cannot drift from the grid.
    if (event->type() == QEvent::Wheel)
        return true;
    return QDialog::eventFilter(watched, event);
}

void DrumDialog::closeEvent(QCloseEvent* event)
{
    // The close is refused and the window only hidden, so the same dialog and its layout are
    // reused when shown again.
    hide();
    m_opened = false;
    event->ignore();
    if (cbClosed)
        cbClosed();
}
