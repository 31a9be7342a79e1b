#pragma once

#include "PadMinView.h"

#include <cstddef>

// Editor of the pocket pad controllers ("PAV-PAD Pocket", "RO-STAGEPAD-MINI").
class PavPadMin : public PadMinView
{
    Q_OBJECT

public:
#pragma pack(push, 1)
    // Area 4, address = offset.
    struct t_global {
        unsigned char tempo[2];     // 30..300, little-endian
        unsigned char swing;        // 50..75
        unsigned char time;         // 0..7: 1/4 .. 1/32T
        unsigned char sync;         // on when not 0
        unsigned char latch;        // on when not 0
        unsigned char reserved6;    // kept as the device reports it
        unsigned char preset;       // 0..3
    };

    // A custom message: length 0..16 and the bytes; bytes past the length are 0 after an edit.
    struct t_sys_pad {
        unsigned char len;
        unsigned char data[16];
    };

    struct t_pad {
        unsigned char type;         // 0 Note, 1 CC Toggle, 2 Momentary, 3 Program, 4 Custom
        unsigned char channel;      // 0..15
        unsigned char data1;        // note / CC / LSB
        unsigned char data2;        // MinVel / Value1 / Up / MSB
        unsigned char data3;        // MaxVel / Value2 / Down / Program
        unsigned char red;
        unsigned char green;
        unsigned char blue;
        unsigned char led;
        t_sys_pad sys;
    };

    // Area 5: four of these back to back; preset p at p * 2931.
    struct t_preset {
        t_pad pads[112];            // record bank * 16 + pad
        unsigned char padMode[16];  // per pad button: 0 pad, 1..8 control function 0..7
        unsigned char padBank;      // 0..6
        unsigned char padCurve;     // 0..3
        unsigned char aftertouch;   // on when not 0
    };
#pragma pack(pop)

    static constexpr unsigned int kGlobalSize = 8;
    static constexpr unsigned int kPresetSize = 2931;
    // Written after the factory image: tempo 120, swing 50, 1/16, sync and latch off, preset 1.
    static const unsigned char kDefaultGlobal[kGlobalSize];

    PavPadMin(CUSBConnect* usb, QString model, QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

    static QString MCTQP(t_sys_pad message);
    static void QTMCP(QString text, t_sys_pad* out);

    // Zeros until the device answers.
    t_global m_global{};
    t_preset m_presets[kPresets]{};

protected:
    void resetFactory() override;
};

static_assert(sizeof(PavPadMin::t_global) == 8, "global block is 8 bytes");
static_assert(offsetof(PavPadMin::t_global, preset) == 7, "current preset at 7");
static_assert(sizeof(PavPadMin::t_sys_pad) == 17, "custom message is 17 bytes");
static_assert(sizeof(PavPadMin::t_pad) == 26, "pad record is 26 bytes");
static_assert(offsetof(PavPadMin::t_pad, sys) == 9, "custom message at 9 of the pad");
static_assert(sizeof(PavPadMin::t_preset) == 2931, "preset is 2931 bytes");
static_assert(offsetof(PavPadMin::t_preset, padMode) == 2912, "mode bytes at 2912");
static_assert(offsetof(PavPadMin::t_preset, padBank) == 2928, "pad bank at 2928");
static_assert(offsetof(PavPadMin::t_preset, padCurve) == 2929, "pad curve at 2929");
static_assert(offsetof(PavPadMin::t_preset, aftertouch) == 2930, "aftertouch at 2930");
