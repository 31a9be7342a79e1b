#pragma once

#include "BaseProductView.h"
#include "ui_Keo25.h"

#include <QColor>
#include <QList>
#include <QString>

#include <cstddef>

class QColorDialog;
class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QTextEdit;

// Editor of the 25-key keyboards with 16 pads, 16 knobs, two strips, a pedal input and
// transport buttons ("KEO25", "KEO25V2", "Helior-25", "TRK25", "BRIOKEY25").
//
// The dialog mirrors two memory areas of the device: the 20-byte global block (area 4)
// and eight 474-byte user configurations (area 5). Every edit is stored into the mirror
// and written at once, just the changed bytes, at their address; "Save Config" makes the
// device persist area 5.
class Keo25Dlg : public BaseProductView
{
    Q_OBJECT

public:
#pragma pack(push, 1)
    // Area 4, address = offset.
    struct t_global {
        unsigned char preset;        // 0: current user configuration, 0..7
        unsigned char padCurve;      // 1: 0..3
        unsigned char keyCurve;      // 2: 0..3
        unsigned char pitchStep;     // 3: 1..200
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

    // The custom message of a transport button: length 0..64, then the bytes.
    using t_sys = ::t_sys;

    // One transport button (PLAY, STOP, REC).
    struct t_ppr {
        unsigned char type;     // 0 CC Single, 1 CC Toggle, 2 CC Push, 3 Program, 4 Custom, 5 MCP
        unsigned char channel;  // 0..15
        unsigned char cc;       // CC; LSB for Program; note for MCP
        unsigned char value1;   // Value1; MSB for Program
        unsigned char value2;   // Value2; Program for Program
        t_sys sys;              // used by Custom
    };

    struct t_knob {
        unsigned char type;     // 0 CC, 1 Aftertouch, 2 MCP, 3 CW
        unsigned char speed;    // 0 Lowest .. 4 Fastest
        unsigned char channel;
        unsigned char cc;
        unsigned char min;      // "Left" for CW
        unsigned char max;      // "Right" for CW
    };

    struct t_pad {
        unsigned char type;     // 0 Note, 1 CC Toggle, 2 Momentary, 3 Program, 4 MCP
        unsigned char channel;
        unsigned char data1;    // note / CC / LSB
        unsigned char data2;    // MinVel / Value1 / Up / MSB
        unsigned char data3;    // MaxVel / Value2 / Down / Program
        unsigned char red;      // the colour is always written as three bytes
        unsigned char green;
        unsigned char blue;
    };

    // Area 5 holds eight of these back to back; preset p starts at p * 474.
    struct t_preset {
        unsigned char keybedChannel;   // 0
        unsigned char keybedOctave;    // 1: -3..3, two's complement
        unsigned char keybedTranspose; // 2: -12..12, two's complement
        unsigned char keybedMinVel;    // 3
        unsigned char keybedMaxVel;    // 4
        unsigned char keys[25];        // 5: bit 7 assignment on, bits 0-6 note
        t_ppr ppr[3];                  // 30: PLAY, STOP, REC
        t_knob knob[16];               // 240
        t_pad pad[16];                 // 336
        unsigned char pitchChannel;    // 464
        unsigned char modChannel;      // 465
        unsigned char modCC;           // 466: 0..127 in the device, the editor offers 0..99
        unsigned char modMin;          // 467
        unsigned char modMax;          // 468
        unsigned char pedalType;       // 469: 0 Sustain, 1 Expression
        unsigned char pedalChannel;    // 470
        unsigned char pedalCC;         // 471
        unsigned char pedalUp;         // 472
        unsigned char pedalDown;       // 473
    };
#pragma pack(pop)

    static constexpr int kPresetCount = 8;
    static constexpr unsigned int kGlobalSize = 20;
    static constexpr unsigned int kPresetSize = 474;
    static constexpr unsigned int kPresetsSize = kPresetCount * kPresetSize;   // 3792
    static constexpr unsigned int kPollKeybedSize = 30;   // keybed bytes and the 25 key bytes

    // Widget groups built by the dialog; the widgets belong to their tab page.
    struct PodEntry {
        QLabel* lblType;
        QLabel* lblChannel;
        QLabel* lblData1;
        QLabel* lblData2;
        QLabel* lblData3;
        QLabel* lblColor;
        QLabel* lblName;
        QComboBox* cbType;
        QComboBox* cbChannel;
        QSpinBox* sbData1;
        QSpinBox* sbData2;
        QSpinBox* sbData3;
        QPushButton* btnColor;
    };

    struct KonbsEntry {
        QLabel* lblType;
        QLabel* lblSpeed;
        QLabel* lblChannel;
        QLabel* lblCc;
        QLabel* lblMin;
        QLabel* lblMax;
        QLabel* lblName;
        QComboBox* cbType;
        QComboBox* cbSpeed;
        QComboBox* cbChannel;
        QSpinBox* sbCc;
        QSpinBox* sbMin;
        QSpinBox* sbMax;
    };

    struct PPREntry {
        QLabel* lblType;
        QLabel* lblChannel;
        QLabel* lblCc;
        QLabel* lblValue1;
        QLabel* lblValue2;
        QLabel* lblSysEx;
        QLabel* lblName;
        QComboBox* cbType;
        QComboBox* cbChannel;
        QSpinBox* sbCc;
        QSpinBox* sbValue1;
        QSpinBox* sbValue2;
        QTextEdit* txtSysEx;
    };

    struct KeypadEntry {
        QPushButton* btnOn;
        QSpinBox* sbNote;
        QLabel* lblIndex;
        QLabel* lblNote;
    };

    Keo25Dlg(CUSBConnect* usb, QWidget* parent = nullptr, Qt::WindowFlags f = Qt::WindowFlags());
    ~Keo25Dlg() override;

    void initGlobData();
    void changeUserConfig(int preset);

    void updatePodView(int pad);
    void updateKnobView(int knob);
    void updatePprView(int button);
    void updateKeyPodText(int key);
    void updateMpsText();
    void updateModView();

    void InsertText(QString text, QColor colour);
    int colorToEnum(const unsigned char* rgb);
    void enumToColor(int index, unsigned char* rgb);

    // The preset the device plays with, 0..7 (a larger byte counts as 7).
    int currentPreset() const;

public slots:
    void toggle(bool on);
    void tabAloneToggle(int index);
    void podData1Changed(int v);
    void podData2Changed(int v);
    void podData3Changed(int v);
    void podData4Changed(int v);
    void podData5Changed(int v);
    void podData6Click();
    void knobData1Changed(int v);
    void knobData2Changed(int v);
    void knobData3Changed(int v);
    void knobData4Changed(int v);
    void knobData5Changed(int v);
    void knobData6Changed(int v);
    void pprTypeChanged(int v);
    void pprChanChanged(int v);
    void pprCcChanged(int v);
    void pprData1Changed(int v);
    void pprData2Changed(int v);
    void pprCustomMidiChanged();
    void keypadSpinBoxChange(int v);
    void keypadBtnClick();
    void comBoxChange(int i);
    void spinBoxChange(int v);
    void colorChanged(QColor c);
    void btnClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void fillView() override;

private:
    void initRange();
    void initView();
    void initFields();
    void initEventSlot();
    static unsigned int padOffset(int pad, std::size_t field);

    // The preset the editors show (the preset list's index), 0..7.
    int editedPreset() const;
    unsigned int presetAddress(int preset, std::size_t offset) const;
    void importConfig();
    void resetFactory();
    void frameGroup(int position, const QString& style);
    void clearPictureFrames();

public:
    t_global m_global;
    t_preset m_presets[kPresetCount];
    int m_colorPad;
    Ui_Keo25 ui;
    QColorDialog* m_colorDialog;
    QList<QPushButton*> m_pictureButtons;
    QList<PodEntry> m_podEntries;
    QList<KonbsEntry> m_knobEntries;
    QList<PPREntry> m_pprEntries;
    QList<KeypadEntry> m_keypadEntries;
    QString m_styleHover;
    QString m_styleBankA;
    QString m_styleBankB;
    QString m_styleKeyOff;
    QString m_styleKeyOn;
    unsigned char m_palette[10][3];

private:
    int m_globalArea;
    int m_presetArea;
};

static_assert(sizeof(Keo25Dlg::t_global) == 20, "global block is 20 bytes");
static_assert(offsetof(Keo25Dlg::t_global, scaleRoot) == 6, "scale root at 6");
static_assert(offsetof(Keo25Dlg::t_global, arpTime) == 13, "time division at 13");
static_assert(offsetof(Keo25Dlg::t_global, tempo) == 16, "tempo at 16");
static_assert(offsetof(Keo25Dlg::t_global, port) == 18, "port at 18");
static_assert(sizeof(Keo25Dlg::t_sys) == 65, "custom message is 65 bytes");
static_assert(sizeof(Keo25Dlg::t_ppr) == 70, "transport button is 70 bytes");
static_assert(offsetof(Keo25Dlg::t_ppr, sys) == 5, "custom message at 5");
static_assert(sizeof(Keo25Dlg::t_knob) == 6, "knob is 6 bytes");
static_assert(sizeof(Keo25Dlg::t_pad) == 8, "pad is 8 bytes");
static_assert(offsetof(Keo25Dlg::t_pad, red) == 5, "pad colour at 5");
static_assert(sizeof(Keo25Dlg::t_preset) == 474, "user configuration is 474 bytes");
static_assert(offsetof(Keo25Dlg::t_preset, keys) == 5, "keys at 5");
static_assert(offsetof(Keo25Dlg::t_preset, ppr) == 30, "transport buttons at 30");
static_assert(offsetof(Keo25Dlg::t_preset, knob) == 240, "knobs at 240");
static_assert(offsetof(Keo25Dlg::t_preset, pad) == 336, "pads at 336");
static_assert(offsetof(Keo25Dlg::t_preset, pitchChannel) == 464, "pitch channel at 464");
static_assert(offsetof(Keo25Dlg::t_preset, modCC) == 466, "modulation CC at 466");
static_assert(offsetof(Keo25Dlg::t_preset, pedalDown) == 473, "pedal down at 473");
static_assert(sizeof(Keo25Dlg::m_presets) == 3792, "eight presets are 3792 bytes");
