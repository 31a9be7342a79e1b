#pragma once

#include "BaseProductView.h"
#include "ui_Keo25Mini.h"

#include <QList>

#include <cstddef>

class QPushButton;

// Editor of the small 25-key keyboards ("KEO25Mini", "PetiKey25", "QWMICRO25",
// "RO-STAGEKEY25-MINI").
//
// The device has no presets: a 16-byte global block (area 4) and one 93-byte user
// configuration (area 5), both at address 0. The dialog mirrors both, writes every edit
// at once at the field's offset, and re-reads the global block and the five keybed bytes
// once a second to follow what is changed on the keyboard itself.
class Keo25MiniDlg : public BaseProductView
{
    Q_OBJECT

public:
#pragma pack(push, 1)
    // Area 4, address = offset. Bytes 1..15 have the layout of bytes 5..19 of the
    // 25-key keyboard's global block, byte 0 that of its byte 2.
    struct t_global {
        unsigned char keyCurve;    // 0: 0..3
        unsigned char scaleType;   // 1: 0 Major, 1 Minor
        unsigned char scaleRoot;   // 2: 255 off, 0..11 C..B
        unsigned char chord;       // 3: 255 off, 0..3 Triad..Random
        unsigned char arpMode;     // 4: 0..6
        unsigned char arpOctave;   // 5: 0..3 for 1..4 octaves
        unsigned char gate;        // 6: 20..100
        unsigned char swing;       // 7: 50..75
        unsigned char latch;       // 8: on when not 0
        unsigned char arpTime;     // 9: 0..7, 1/4 .. 1/32T
        unsigned char sync;        // 10: on when not 0
        unsigned char reserved11;  // kept, never written by itself
        unsigned char tempo[2];    // 12: 30..300, little-endian, always written as a pair
        unsigned char imputMode;   // 14: 0 pedal, 1 MIDI out (pedal settings then unused)
        unsigned char reserved15;  // kept, never written by itself
    };

    struct t_keybed {
        unsigned char channel;     // 0..15
        unsigned char octave;      // -3..3, two's complement
        unsigned char transpose;   // -12..12, two's complement
        unsigned char minVel;
        unsigned char maxVel;
    };

    // The SUS button (the transport-button record of the 25-key keyboard without MCP).
    struct t_btn {
        unsigned char type;        // 0 CC Single, 1 CC Toggle, 2 CC Push, 3 Program, 4 Custom
        unsigned char channel;
        unsigned char cc;          // LSB for Program
        unsigned char value1;      // MSB for Program
        unsigned char value2;      // Program for Program; unused by CC Single
        t_sys sys;                 // used by Custom
    };

    struct t_encoder {
        unsigned char type;        // 0 CC, 1 Aftertouch, 2 CW
        unsigned char speed;       // 0 Lowest .. 4 Fastest
        unsigned char channel;
        unsigned char cc;          // unused by Aftertouch
        unsigned char min;         // "Left" for CW
        unsigned char max;         // "Right" for CW
    };

    struct t_pitch {
        unsigned char channel;
        unsigned char speed;       // 0 Slow .. 3 Fastest
    };

    struct t_mod {
        unsigned char channel;
        unsigned char speed;       // 0 Slow .. 3 Fastest
        unsigned char cc;          // 0..127 in the device, the editor offers 0..99
        unsigned char min;
        unsigned char max;
    };

    struct t_pedal {
        unsigned char type;        // 0 Switch, 1 Expression
        unsigned char channel;
        unsigned char cc;
        unsigned char up;
        unsigned char down;
    };

    // Area 5, address = offset.
    struct t_user {
        t_keybed keybed_para;      // 0
        t_btn btn_para;            // 5
        t_encoder encoder_para;    // 75
        t_pitch pitch_para;        // 81
        t_mod mod_para;            // 83
        t_pedal pedal_para;        // 88
    };
#pragma pack(pop)

    static constexpr unsigned int kGlobalSize = 16;
    static constexpr unsigned int kUserSize = 93;
    static constexpr unsigned int kKeybedSize = 5;
    static constexpr unsigned int kImageSize = kGlobalSize + kUserSize;   // bin/KEMB.bin

    Keo25MiniDlg(CUSBConnect* link, QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

public slots:
    // The form's handlers; the editing slots hand the sender to the editor core.
    void toggle(bool on);
    void tabAloneToggle(int index);
    void comBoxChange(int index);
    void spinBoxChange(int value);
    void txtChange();
    void btnClick();

protected:
    bool eventFilter(QObject* obj, QEvent* event) override;
    void fillView() override;

private:
    void initRange();
    void initView();
    void bindFields();
    void updateViews();
    void updateKnobView();
    void updateSusView();
    void sustainPedalDefaults();
    void resetFactory();

public:
    // Zeros until the device answers; a failed read keeps them so.
    t_global m_glob{};
    t_user m_usr{};
    Ui_Keo25Mini ui;
    QList<QPushButton*> m_tabButtons;

private:
    int m_globArea = 0;
    int m_userArea = 0;
};

static_assert(sizeof(Keo25MiniDlg::t_global) == 16, "global block is 16 bytes");
static_assert(offsetof(Keo25MiniDlg::t_global, scaleRoot) == 2, "scale root at 2");
static_assert(offsetof(Keo25MiniDlg::t_global, arpTime) == 9, "time division at 9");
static_assert(offsetof(Keo25MiniDlg::t_global, sync) == 10, "sync at 10");
static_assert(offsetof(Keo25MiniDlg::t_global, tempo) == 12, "tempo at 12");
static_assert(offsetof(Keo25MiniDlg::t_global, imputMode) == 14, "port mode at 14");
static_assert(sizeof(Keo25MiniDlg::t_keybed) == 5, "keybed part is 5 bytes");
static_assert(sizeof(Keo25MiniDlg::t_btn) == 70, "SUS button is 70 bytes");
static_assert(offsetof(Keo25MiniDlg::t_btn, sys) == 5, "custom message at 5 of the button");
static_assert(sizeof(Keo25MiniDlg::t_encoder) == 6, "knob is 6 bytes");
static_assert(sizeof(Keo25MiniDlg::t_pitch) == 2, "pitch bend is 2 bytes");
static_assert(sizeof(Keo25MiniDlg::t_mod) == 5, "modulation is 5 bytes");
static_assert(sizeof(Keo25MiniDlg::t_pedal) == 5, "pedal is 5 bytes");
static_assert(sizeof(Keo25MiniDlg::t_user) == 93, "user configuration is 93 bytes");
static_assert(offsetof(Keo25MiniDlg::t_user, btn_para) == 5, "SUS button at 5");
static_assert(offsetof(Keo25MiniDlg::t_user, encoder_para) == 75, "knob at 75");
static_assert(offsetof(Keo25MiniDlg::t_user, pitch_para) == 81, "pitch bend at 81");
static_assert(offsetof(Keo25MiniDlg::t_user, mod_para) == 83, "modulation at 83");
static_assert(offsetof(Keo25MiniDlg::t_user, pedal_para) == 88, "pedal at 88");
