#pragma once

#include "Keo37Memory.h"
#include "SeqCells.h"
#include "SeqPattern.h"
#include "ui_DrumDialog.h"

#include <QDialog>
#include <QList>
#include <QScopedValueRollback>
#include <QString>

#include <functional>

class QScrollArea;

// The step sequencer of the 37-key keyboards: a grid of 109 rows by 64 steps over the
// pattern that record p of the owner's presets carries (p = global byte 29), in drum
// (16 pad rows), key (109 note rows, notes 12 to 120, in five pages of 25) or live mode
// (recorded slots, not shown: the grid is masked). Edits go straight into the owner's
// mirror; the owner hears of each through the callbacks below and writes the device.
// The window never talks to the device and never stores into the global block itself.
class DrumDialog : public QDialog
{
    Q_OBJECT

public:
    DrumDialog(QWidget* parent, keo37::t_usr* usr, keo37::t_glob* glob);
    ~DrumDialog() override;

    int m_curDrumPad = 0;

    // Set by the owner; each is called only when set.
    std::function<void(int)> cbSeqMode;
    std::function<void(int)> cbSeqSwing;
    std::function<void(int)> cbSeqGate;
    std::function<void(int)> cbSeqTempo;
    std::function<void(int)> cbSeqExtra;      // never fired
    std::function<void(int)> cbSeqPattern;
    std::function<void(int)> cbDrumChannel;   // pad
    std::function<void(int)> cbDrumNote;      // pad
    std::function<void(int, int)> cbDrumCell; // pad, step
    std::function<void(int)> cbSeqTime;
    std::function<void(int)> cbImported;      // mode byte of the imported pattern
    std::function<void(int, int)> cbKeyCell;  // row, step
    std::function<void()> cbClosed;
    std::function<void(int)> cbNotePage;      // page 0..4, on a note-page button only
    std::function<void(int)> cbDrumGroup;

    // Lays the grid out for the current pattern's mode.
    void switchMode();
    // After the owner took over a changed global block from the device.
    void updateData();
    // Applies the keyboard's sequencer echo in one monitor tick's SysEx text
    // ("F0 35 73 64 02 05 01 00 F7 "); anything else is ignored. Writes nothing.
    void updateMidi(QString text);

    // The page dots: which note pages and step pages hold active cells.
    void updatePageButton();
    void updateStepPageButton();

    // The pattern file commands behind "Import" and "Export".
    void importPattern();
    void exportPattern();
    // The largest file the import reads. The bound keeps the reader's memory bounded: it
    // holds every event of a file at once, about 100 bytes an event, so 16 MiB of note
    // events in running status (3 bytes each) take some 600 MB, of the densest 2-byte
    // events some 900 MB. Every recorded performance a user would take a pattern from,
    // hours of notes with pedal and controller data, fits.
    static constexpr qint64 kImportLimit = 16 * 1024 * 1024;

    bool m_opened = false;   // set by the owner after show(), cleared on close

    // For the owner's tests and screenshots.
    Ui_DrumDialog& form() { return ui; }
    DrumPushButton* cell(int row, int step) const { return m_cells[row][step]; }
    ClickLabel* rowLabel(int row) const { return m_rowLabels[row]; }
    ClickLabel* stepLabel(int step) const { return m_stepLabels[step]; }
    int notePage() const { return m_notePage; }
    int stepPage() const { return m_stepPage; }
    QScrollArea* gridArea() const { return m_gridArea; }
    QScrollArea* rowArea() const { return m_rowArea; }
    QScrollArea* stepArea() const { return m_stepArea; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void initView();
    void initData();
    void setDrumData();
    void selectNotePage(int page);
    void selectStepPage(int page);
    void cellPressed(int row, int step);
    void rowLabelPressed(int row);
    void patternChanged(int pattern);
    void loadPatternSettings(int pattern);
    unsigned char* record() const;
    unsigned char* glob() const { return reinterpret_cast<unsigned char*>(m_globData); }
    SeqPattern::Mode mode() const;
    void showCellState(int row, int step);

    QList<ClickLabel*> m_rowLabels;
    QList<ClickLabel*> m_stepLabels;
    QList<QList<DrumPushButton*> > m_cells;   // [row][step]
    keo37::t_usr* m_usrData;
    keo37::t_glob* m_globData;
    Ui_DrumDialog ui;
    int m_notePage = 0;
    int m_stepPage = 0;
    int m_gridWidth = 1000;
    int m_gridHeight = 800;
    QScrollArea* m_rowArea = nullptr;
    QScrollArea* m_gridArea = nullptr;
    QScrollArea* m_stepArea = nullptr;
    int m_cellWidth = 0;
    int m_cellHGap = 0;
    int m_cellHeight = 0;
    int m_cellVGap = 0;
    QString m_noteNames[128];
    // Set while the widgets are loaded from the mirror: their change signals then
    // report nothing, so a value a widget had to limit is never written back.
    bool m_filling = false;
    // Sets m_filling for its lifetime; a nested load leaves it as it found it.
    class FillGuard
    {
    public:
        explicit FillGuard(bool& filling) : m_rollback(filling, true) {}

    private:
        QScopedValueRollback<bool> m_rollback;
    };
};
