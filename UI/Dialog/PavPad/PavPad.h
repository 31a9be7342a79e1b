#pragma once

#include "BaseProductView.h"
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
#pragma pack(push, 1)
    // Area 4, address = offset.
    struct t_global {
        unsigned char tempo[2];      // 0: 30..300, little-endian, always written as a pair
        unsigned char swing;         // 2: 50..75
        unsigned char time;          // 3: 0..7, 1/4 .. 1/32T
        unsigned char sync;          // 4: on when not 0
        unsigned char latch;         // 5: on when not 0
        unsigned char octave;        // 6: pad page 0..6
        unsigned char transpose;     // 7: -16..16 pad records, two's complement
        unsigned char padCurve;      // 8: 0..3
        unsigned char padAftertouch; // 9: on when not 0
        unsigned char preset;        // 10: current preset 0..7
        unsigned char padBank;       // 11: not 0: the pads reach records 112..127
    };

    // Custom MIDI message of a pad or a transport button: length 0..16, then the bytes.
    struct t_sys_pad {
        unsigned char len;
        unsigned char data[16];
    };

    // Transport button.
    struct t_btn {
        unsigned char mode;      // 0 CC Single, 1 CC Toggle, 2 CC Push, 3 Program, 4 Custom, 5 Note
        unsigned char channel;   // 0..15
        unsigned char data1;     // CC / LSB / note
        unsigned char data2;     // Value1 / MSB
        unsigned char data3;     // Value2 / Program
        t_sys_pad sys;           // sent in mode Custom
        unsigned char led;       // 0..255
    };

    struct t_knob {
        unsigned char type;      // 0 CC, 1 Aftertouch, 2 Note, 3 CW
        unsigned char speed;     // 0 Lowest .. 4 Fastest
        unsigned char channel;
        unsigned char cc;
        unsigned char min;       // "Left" for CW
        unsigned char max;       // "Right" for CW
    };

    struct t_pad {
        unsigned char type;      // 0 Note, 1 CC Toggle, 2 Momentary, 3 Program, 4 MCP, 5 Custom, 6 Comb MCP
        unsigned char channel;
        unsigned char data1;     // note / CC / LSB
        unsigned char data2;     // MinVel / Value1 / Up / MSB
        unsigned char data3;     // MaxVel / Value2 / Down / Program
        unsigned char red;       // the colour is always written as three bytes
        unsigned char green;
        unsigned char blue;
        unsigned char led;       // 0..255
        t_sys_pad sys;           // sent by Custom and Comb MCP
    };

    // Area 5 holds eight of these back to back; preset p starts at p * 3539.
    struct t_preset {
        t_btn btn[5];            // 0: < > |> || O
        t_knob knob[16];         // 115: two banks of eight
        t_pad pad[128];          // 211: strip 0..111, bank page 112..127
    };
#pragma pack(pop)

    static constexpr int kPresetCount = 8;
    static constexpr int kKnobCount = 16;
    static constexpr int kPadCount = 16;          // selectors
    static constexpr int kButtonCount = 5;
    static constexpr int kRecordCount = 128;
    static constexpr int kStripRecords = 112;     // reached through octave page and transpose
    static constexpr int kLastPage = 6;
    static constexpr int kMaxTranspose = 16;
    static constexpr unsigned int kGlobalSize = 12;
    static constexpr unsigned int kPresetSize = 3539;
    static constexpr unsigned int kPresetsSize = kPresetCount * kPresetSize;   // 28312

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
    void save();
    void importPreset();
    void resetFactory();
    void showColor();

    int m_globalArea = -1;
    int m_presetArea = -1;
};

static_assert(sizeof(PavPad::t_global) == 12, "global block is 12 bytes");
static_assert(offsetof(PavPad::t_global, octave) == 6, "octave page at 6");
static_assert(offsetof(PavPad::t_global, transpose) == 7, "transpose at 7");
static_assert(offsetof(PavPad::t_global, preset) == 10, "current preset at 10");
static_assert(offsetof(PavPad::t_global, padBank) == 11, "pad bank at 11");
static_assert(sizeof(PavPad::t_sys_pad) == 17, "custom message is 17 bytes");
static_assert(sizeof(PavPad::t_btn) == 23, "transport button is 23 bytes");
static_assert(offsetof(PavPad::t_btn, sys) == 5, "button message at 5");
static_assert(offsetof(PavPad::t_btn, led) == 22, "button LED at 22");
static_assert(sizeof(PavPad::t_knob) == 6, "knob is 6 bytes");
static_assert(sizeof(PavPad::t_pad) == 26, "pad is 26 bytes");
static_assert(offsetof(PavPad::t_pad, red) == 5, "pad colour at 5");
static_assert(offsetof(PavPad::t_pad, led) == 8, "pad LED at 8");
static_assert(offsetof(PavPad::t_pad, sys) == 9, "pad message at 9");
static_assert(offsetof(PavPad::t_preset, knob) == 115, "knobs at 115");
static_assert(offsetof(PavPad::t_preset, pad) == 211, "pads at 211");
static_assert(sizeof(PavPad::t_preset) == 3539, "preset is 3539 bytes");
static_assert(sizeof(PavPad::m_presets) == 28312, "eight presets are 28312 bytes");
