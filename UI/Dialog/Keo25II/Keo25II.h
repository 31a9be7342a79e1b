#pragma once

#include "BaseProductView.h"
#include "ui_Keo25II.h"

#include <QList>

#include <cstddef>

class QPushButton;

// The editor group a selector button shows.
enum ViweType { VT_KNOB = 0, VT_PAD, VT_MOD, VT_PITCH, VT_PEDAL, VT_MCP };

// Editor of the second-generation 25-key keyboards ("KEO25II", "TRK25Pro", "RO-STAGEKEY25"):
// 25 keys with an MCP note each, 16 knobs and 32 colour pads in two banks, pitch bend,
// modulation and one pedal input.
//
// The dialog mirrors the 20-byte global block (area 4) and eight 2,504-byte presets
// (area 5) and writes every edit at once, just the changed bytes. The picture of the
// keyboard carries one selector button per control; the editor group of the selected
// control is the only one on show. Once a second the global block and the keybed and
// key bytes of the current preset are read again to follow the keyboard's own changes.
class Keo25II : public BaseProductView
{
    Q_OBJECT

public:
#pragma pack(push, 1)
    // Area 4, address = offset (the layout of the first 25-key keyboard's block).
    struct t_global {
        unsigned char preset;        // 0: current preset, 0..7 (a larger value counts as 7)
        unsigned char padCurve;      // 1: 0..3
        unsigned char keyCurve;      // 2: 0..3
        unsigned char pitchStep;     // 3: 1..255
        unsigned char padAftertouch; // 4: on when not 0
        unsigned char scaleType;     // 5: 0 Major, 1 Minor
        unsigned char scaleRoot;     // 6: 255 off, 0..11 C..B
        unsigned char chord;         // 7: 255 off, 0..3 Triad..Random
        unsigned char arpMode;       // 8: 0..6
        unsigned char arpOctave;     // 9: 0..3 for 1..4 octaves
        unsigned char gate;          // 10: 20..100
        unsigned char swing;         // 11: 50..75
        unsigned char latch;         // 12: on when not 0
        unsigned char arpTime;       // 13: 0..7, 1/4 .. 1/32T
        unsigned char sync;          // 14: on when not 0
        unsigned char reserved15;    // never written
        unsigned char tempo[2];      // 16: 30..300, little-endian, always written as a pair
        unsigned char port;          // 18: 0 pedal, 1 MIDI out
        unsigned char reserved19;    // never written
    };

    struct t_knob {
        unsigned char type;     // 0 CC, 1 Aftertouch, 2 Note, 3 CW
        unsigned char speed;    // 0 Lowest .. 4 Fastest
        unsigned char channel;
        unsigned char cc;       // unused by Aftertouch and Note
        unsigned char min;      // "Left" for CW
        unsigned char max;      // "Right" for CW
    };

    struct t_pad {
        unsigned char type;     // 0 Note, 1 CC Toggle, 2 Momentary, 3 Program, 4 MCP, 5 Custom, 6 Comb MCP
        unsigned char channel;  // unused by MCP
        unsigned char data1;    // note / CC / LSB
        unsigned char data2;    // MinVel / Value1 / Up / MSB
        unsigned char data3;    // MaxVel / Value2 / Down / Program
        unsigned char red;      // the colour is always written as three bytes
        unsigned char green;
        unsigned char blue;
        unsigned char led;      // 0..255
        t_sys sys;              // Custom and Comb MCP; written whole, 65 bytes
    };

    // Area 5 holds eight of these back to back; preset p starts at p * 2504.
    struct t_preset {
        unsigned char keybedChannel;   // 0
        unsigned char keybedOctave;    // 1: -3..3, two's complement
        unsigned char keybedTranspose; // 2: -12..12, two's complement
        unsigned char keybedMinVel;    // 3
        unsigned char keybedMaxVel;    // 4
        unsigned char keys[25];        // 5: bit 7 MCP on, bits 0-6 MCP note
        t_knob knob[16];               // 30
        t_pad pad[32];                 // 126
        unsigned char pitchChannel;    // 2494
        unsigned char modChannel;      // 2495
        unsigned char modCC;           // 2496
        unsigned char modMin;          // 2497
        unsigned char modMax;          // 2498
        unsigned char pedalType;       // 2499: 0 Sustain, 1 Expression
        unsigned char pedalChannel;    // 2500
        unsigned char pedalCC;         // 2501
        unsigned char pedalUp;         // 2502
        unsigned char pedalDown;       // 2503
    };
#pragma pack(pop)

    static constexpr int kPresetCount = 8;
    static constexpr unsigned int kGlobalSize = 20;
    static constexpr unsigned int kPresetSize = 2504;
    static constexpr unsigned int kPresetsSize = kPresetCount * kPresetSize;   // 20,032
    static constexpr unsigned int kPollHeaderSize = 30;   // keybed bytes and the 25 key bytes

    Keo25II(CUSBConnect* usb, QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~Keo25II() override;

    void ConnectStateChange() override;

    // Fields of the current preset, inside m_presets (the device address of a byte is
    // its distance from the start of m_presets).
    unsigned char* key();
    unsigned char* knob();
    unsigned char* pad();
    unsigned char* pitch();
    unsigned char* mod();
    unsigned char* pedal();

    // The preset the device plays with, 0..7 (a larger byte counts as 7).
    int currentPreset() const;

    void viewShowHide(QPushButton* button, ViweType type);
    void switchPadAndKnob();
    void knobTypeChange();
    void padTypeChange();

protected:
    void fillView() override;

private:
    void initView();
    void createSelectors();
    void initRange();
    void fitBars();
    void bindFields();
    void connectEdits();
    unsigned int presetBase() const;
    unsigned int addressOf(const unsigned char* field) const;
    void showPadColour();
    void pickPadColour();
    void toggleMcp(bool on);
    void exportConfig();
    void importConfig();
    void resetFactory();

public:
    // Zeros until the device answers; a failed read keeps them so.
    t_preset m_presets[kPresetCount] = {};
    t_global m_global = {};
    int m_curKnob = 0;
    int m_curPad = 0;
    int m_curKey = 0;
    Ui_Keo25II ui;
    // Knob buttons 1..16 (0..15), pad buttons 1..32 (16..47), key buttons 1..25 (48..72),
    // btn_pitch (73), btn_mod (74), btn_pedal (75).
    QList<QPushButton*> m_selectors;

private:
    int m_globalArea = 0;
    int m_presetArea = 0;
};

static_assert(sizeof(Keo25II::t_global) == 20, "global block is 20 bytes");
static_assert(offsetof(Keo25II::t_global, scaleRoot) == 6, "scale root at 6");
static_assert(offsetof(Keo25II::t_global, arpTime) == 13, "time division at 13");
static_assert(offsetof(Keo25II::t_global, tempo) == 16, "tempo at 16");
static_assert(offsetof(Keo25II::t_global, port) == 18, "port at 18");
static_assert(sizeof(Keo25II::t_knob) == 6, "knob is 6 bytes");
static_assert(sizeof(Keo25II::t_pad) == 74, "pad is 74 bytes");
static_assert(offsetof(Keo25II::t_pad, red) == 5, "pad colour at 5");
static_assert(offsetof(Keo25II::t_pad, led) == 8, "pad LED value at 8");
static_assert(offsetof(Keo25II::t_pad, sys) == 9, "custom message at 9");
static_assert(offsetof(Keo25II::t_preset, keys) == 5, "keys at 5");
static_assert(offsetof(Keo25II::t_preset, knob) == 30, "knobs at 30");
static_assert(offsetof(Keo25II::t_preset, pad) == 126, "pads at 126");
static_assert(offsetof(Keo25II::t_preset, pitchChannel) == 2494, "pitch channel at 2494");
static_assert(offsetof(Keo25II::t_preset, modChannel) == 2495, "modulation at 2495");
static_assert(offsetof(Keo25II::t_preset, pedalType) == 2499, "pedal at 2499");
static_assert(sizeof(Keo25II::t_preset) == 2504, "preset is 2,504 bytes");
static_assert(sizeof(Keo25II::m_presets) == 20032, "eight presets are 20,032 bytes");
