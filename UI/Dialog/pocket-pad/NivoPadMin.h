#pragma once

#include "PadMinView.h"

#include <cstddef>

// Editor of the mini pad controller ("NIVOPAD MINI"): the pocket pad's editor with
// 42-byte pad records (32-byte custom messages) and the pad bank of each preset in the
// global block. It has no factory image.
class NivoPadMin : public PadMinView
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
        unsigned char padBank[4];   // per preset, 0..6
    };

    struct t_sys_pad {
        unsigned char len;          // 0..32
        unsigned char data[32];
    };

    struct t_pad {
        unsigned char type;         // 0 Note, 1 CC Toggle, 2 Momentary, 3 Program, 4 Custom
        unsigned char channel;
        unsigned char data1;
        unsigned char data2;
        unsigned char data3;
        unsigned char red;
        unsigned char green;
        unsigned char blue;
        unsigned char led;
        t_sys_pad sys;
    };

    // Area 5: four of these back to back; preset p at p * 4723.
    struct t_preset {
        t_pad pads[112];            // record bank * 16 + pad
        unsigned char padMode[16];  // per pad button: 0 pad, 1..8 control function 0..7
        unsigned char reserved;     // kept as the device reports it (the bank is global)
        unsigned char padCurve;     // 0..3
        unsigned char aftertouch;   // on when not 0
    };
#pragma pack(pop)

    static constexpr unsigned int kGlobalSize = 12;
    static constexpr unsigned int kPresetSize = 4723;

    NivoPadMin(CUSBConnect* usb, QString model, QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

    static QString MCTQP(t_sys_pad message);
    static void QTMCP(QString text, t_sys_pad* out);

    t_global m_global{};
    t_preset m_presets[kPresets]{};
};

static_assert(sizeof(NivoPadMin::t_global) == 12, "global block is 12 bytes");
static_assert(offsetof(NivoPadMin::t_global, padBank) == 8, "pad banks at 8");
static_assert(sizeof(NivoPadMin::t_sys_pad) == 33, "custom message is 33 bytes");
static_assert(sizeof(NivoPadMin::t_pad) == 42, "pad record is 42 bytes");
static_assert(sizeof(NivoPadMin::t_preset) == 4723, "preset is 4723 bytes");
static_assert(offsetof(NivoPadMin::t_preset, padMode) == 4704, "mode bytes at 4704");
static_assert(offsetof(NivoPadMin::t_preset, padCurve) == 4721, "pad curve at 4721");
static_assert(offsetof(NivoPadMin::t_preset, aftertouch) == 4722, "aftertouch at 4722");
