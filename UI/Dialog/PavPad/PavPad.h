#pragma once

#include "BaseProductView.h"
#include "PavPadMemory.h"
#include "ui_PavPad.h"

#include <QList>
#include <QString>

#include <cstddef>

class QPushButton;

// Editor of the 16-pad controllers ("Pav-Pad", "TRP16", "BRIOPAD", "RO-STAGEPAD16",
// "NIVOPAD PRO"): 16 pads in a strip of 112 records plus a bank of 16, 16 knobs in two
// banks of eight, five transport buttons, note repeat and tempo.
//
// The dialog mirrors the 12-byte global block (area 4) and eight 3,539-byte presets
// (area 5). One knob, one pad record and one transport button of the current preset
// are on show at a time, picked with the selector buttons over the device picture.
// Every edit is written at once, just the changed bytes, at their address.
class PavPad : public BaseProductView
{
    Q_OBJECT

public:
    // The records of the device memory (PavPadMemory.h).
    using t_global = pavpad::t_global;   // area 4, address = offset
    using t_sys_pad = pavpad::t_sys_pad;
    using t_btn = pavpad::t_btn;         // transport button
    using t_knob = pavpad::t_knob;
    using t_pad = pavpad::t_pad;
    using t_preset = pavpad::t_preset;   // area 5 holds eight; preset p starts at p * 3539

    static constexpr int kPresetCount = pavpad::kPresetCount;
    static constexpr int kKnobCount = pavpad::kKnobCount;
    static constexpr int kPadCount = 16;          // selectors
    static constexpr int kButtonCount = pavpad::kButtonCount;
    static constexpr int kRecordCount = pavpad::kRecordCount;
    static constexpr int kStripRecords = pavpad::kStripRecords;   // reached through octave page and transpose
    static constexpr int kLastPage = 6;
    static constexpr int kMaxTranspose = 16;
    static constexpr unsigned int kGlobalSize = pavpad::kGlobalSize;
    static constexpr unsigned int kPresetSize = pavpad::kPresetSize;
    static constexpr unsigned int kPresetsSize = pavpad::kPresetsSize;

    PavPad(CUSBConnect* link, QString model, QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~PavPad() override;

    // Reads both areas again; the pad selector returns to pad 1.
    void loadData();
    void ConnectStateChange() override;

    // Relabelling of the three editors by the type they show, and the bank display.
    void knobTypeChange();
    void padTypeChange();
    void btnTypeChange();
    void switchPadAndKnob();

    // Records of the current preset on show.
    t_knob* knob();
    t_pad* pad();
    t_btn* btn();

    // Custom message <-> hex text ("F0 7E 7F F7 "), 16 bytes at most.
    static QString MCTQP(const t_sys_pad& sys);
    static void QTMCP(const QString& text, t_sys_pad* sys);

    // The preset the device plays, 0..7 (a larger byte counts as 7).
    int currentPreset() const;
    // The octave page and transpose the editor works with: the device's page up to 6,
    // its transpose within -16..16 and within what the page allows (not below 0 on
    // page 0, not above 0 on page 6).
    static int pageOf(unsigned char octave);
    static int allowedTranspose(int page, int transpose);
    // Pad record of selector `pad`: 112 + pad on the bank page, otherwise
    // pad + 16 * page + transpose; always 0..127.
    static int shownRecord(int pad, unsigned char octave, unsigned char transpose, unsigned char padBank);
    // Address in area 5 of a byte of a record.
    static unsigned int knobAddress(int preset, int knob, std::size_t field);
    static unsigned int padAddress(int preset, int record, std::size_t field);
    static unsigned int buttonAddress(int preset, int button, std::size_t field);

    t_global m_global;
    t_preset m_presets[kPresetCount];
    int m_curKnob = 0;
    int m_curPad = 0;
    int m_curRecord = 0;
    int m_curButton = 0;
    bool m_knobBank = false;
    Ui_PavPad ui;
    QList<QPushButton*> m_knobButtons;
    QList<QPushButton*> m_padButtons;
    QList<QPushButton*> m_btnButtons;

protected:
    void fillView() override;

private:
    void initView();
    void createSelectors();
    void initRanges();
    void bindFields();
    void connectCommands();
    void octaveChanged();
    void togglePadBank();
    void pickPadColor();
    void importPreset();
    void resetFactory();
    void showColor();

    int m_globalArea = -1;
    int m_presetArea = -1;
};

static_assert(sizeof(PavPad::m_presets) == pavpad::kPresetsSize, "the mirror holds the eight presets");
