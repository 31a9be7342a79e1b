#pragma once

// Device memory of the pocket pad ("PAV-PAD Pocket", "RO-STAGEPAD-MINI", namespace
// pavpadmin) and the mini pad ("NIVOPAD MINI", namespace nivopadmin).
//
//   area 4 (global block):  note repeat at 0..5, current preset at 7; the mini pad adds
//                           the pad bank of each preset at 8..11. Byte i is address i.
//   area 5 (presets):       four t_preset records back to back; byte f of preset p is
//                           device address p * preset size + f.
//
// A preset holds 112 pad records (7 banks of 16: record = bank * 16 + pad button), one
// mode byte per pad button (0 pad, 1..8 control function 0..7), the pocket pad's pad
// bank, the curve and aftertouch. The two pad records differ only in the capacity of
// their custom message. Preset files (.pvp, .pvn): one t_preset. Factory image
// bin/PVQB.bin (pocket pad only): the four presets, 11,724 bytes, no global block.

#include "DeviceRecords.h"

#include <cstddef>
#include <type_traits>

namespace padmin {

constexpr int kPresetCount = 4;
constexpr int kBankCount = 7;
constexpr int kPadButtons = 16;
constexpr int kRecordCount = kBankCount * kPadButtons;   // 112
constexpr unsigned int kControlModes = 8;                // mode bytes 1..8

#pragma pack(push, 1)

// Note repeat and the current preset: the pocket pad's global block, the start of the mini pad's.
struct t_repeat_block {
    unsigned char tempo[2];     // 0: 30..300, little-endian
    unsigned char swing;        // 2: 50..75
    unsigned char time;         // 3: 0..7: 1/4 .. 1/32T
    unsigned char sync;         // 4: on when not 0
    unsigned char latch;        // 5: on when not 0
    unsigned char reserved6;    // kept as the device reports it
    unsigned char preset;       // 7: 0..3
};

#pragma pack(pop)

} // namespace padmin

namespace pavpadmin {

constexpr unsigned int kGlobalSize = 8;
constexpr unsigned int kPresetSize = 2931;
constexpr unsigned int kPresetsSize = padmin::kPresetCount * kPresetSize;   // 11,724

// A custom message: length 0..16 and the bytes; bytes past the length are 0 after an edit.
using t_sys_pad = records::t_sys_pad;

// Pad types: 0 Note, 1 CC Toggle, 2 Momentary, 3 Program, 4 Custom.
using t_pad = records::t_led_pad<t_sys_pad>;

using t_global = padmin::t_repeat_block;

#pragma pack(push, 1)

struct t_preset {
    t_pad pads[padmin::kRecordCount];           // record bank * 16 + pad
    unsigned char padMode[padmin::kPadButtons]; // per pad button: 0 pad, 1..8 control function 0..7
    unsigned char padBank;                      // 0..6
    unsigned char padCurve;                     // 0..3
    unsigned char aftertouch;                   // on when not 0
};

#pragma pack(pop)

static_assert(sizeof(t_global) == kGlobalSize, "global block is 8 bytes");
static_assert(offsetof(t_global, swing) == 2, "swing at 2");
static_assert(offsetof(t_global, latch) == 5, "latch at 5");
static_assert(offsetof(t_global, preset) == 7, "current preset at 7");
static_assert(sizeof(t_pad) == 26, "pad record is 26 bytes");
static_assert(sizeof(t_preset) == kPresetSize, "preset is 2931 bytes");
static_assert(offsetof(t_preset, padMode) == 2912, "mode bytes at 2912");
static_assert(offsetof(t_preset, padBank) == 2928, "pad bank at 2928");
static_assert(offsetof(t_preset, padCurve) == 2929, "pad curve at 2929");
static_assert(offsetof(t_preset, aftertouch) == 2930, "aftertouch at 2930");

} // namespace pavpadmin

namespace nivopadmin {

constexpr unsigned int kGlobalSize = 12;
constexpr unsigned int kPresetSize = 4723;
constexpr unsigned int kPresetsSize = padmin::kPresetCount * kPresetSize;   // 18,892

#pragma pack(push, 1)

struct t_global {
    padmin::t_repeat_block repeat;                 // 0..7 as on the pocket pad
    unsigned char padBank[padmin::kPresetCount];   // 8 + p: pad bank of preset p, 0..6
};

struct t_sys_pad {
    unsigned char len;          // 0..32
    unsigned char data[32];
};

// Pad types: 0 Note, 1 CC Toggle, 2 Momentary, 3 Program, 4 Custom.
using t_pad = records::t_led_pad<t_sys_pad>;

struct t_preset {
    t_pad pads[padmin::kRecordCount];           // record bank * 16 + pad
    unsigned char padMode[padmin::kPadButtons]; // per pad button: 0 pad, 1..8 control function 0..7
    unsigned char reserved;                     // kept as the device reports it (the bank is global)
    unsigned char padCurve;                     // 0..3
    unsigned char aftertouch;                   // on when not 0
};

#pragma pack(pop)

static_assert(sizeof(t_global) == kGlobalSize, "global block is 12 bytes");
static_assert(offsetof(t_global, padBank) == 8, "pad banks at 8");
static_assert(sizeof(t_sys_pad) == 33, "custom message is 33 bytes");
static_assert(sizeof(t_pad) == 42, "pad record is 42 bytes");
static_assert(sizeof(t_preset) == kPresetSize, "preset is 4723 bytes");
static_assert(offsetof(t_preset, padMode) == 4704, "mode bytes at 4704");
static_assert(offsetof(t_preset, padCurve) == 4721, "pad curve at 4721");
static_assert(offsetof(t_preset, aftertouch) == 4722, "aftertouch at 4722");

} // namespace nivopadmin

namespace padmin {

// The bytes both devices place alike: the global block up to the preset byte, the pad
// record up to its custom message.
constexpr unsigned int kTempo = offsetof(pavpadmin::t_global, tempo);
constexpr unsigned int kSwing = offsetof(pavpadmin::t_global, swing);
constexpr unsigned int kTime = offsetof(pavpadmin::t_global, time);
constexpr unsigned int kSync = offsetof(pavpadmin::t_global, sync);
constexpr unsigned int kLatch = offsetof(pavpadmin::t_global, latch);
constexpr unsigned int kPresetByte = offsetof(pavpadmin::t_global, preset);
constexpr unsigned int kPadType = offsetof(pavpadmin::t_pad, type);
constexpr unsigned int kPadChannel = offsetof(pavpadmin::t_pad, channel);
constexpr unsigned int kPadData1 = offsetof(pavpadmin::t_pad, data1);
constexpr unsigned int kPadData2 = offsetof(pavpadmin::t_pad, data2);
constexpr unsigned int kPadData3 = offsetof(pavpadmin::t_pad, data3);
constexpr unsigned int kPadRed = offsetof(pavpadmin::t_pad, red);
constexpr unsigned int kPadLed = offsetof(pavpadmin::t_pad, led);
constexpr unsigned int kPadMessage = offsetof(pavpadmin::t_pad, sys);

static_assert(offsetof(nivopadmin::t_global, repeat) == 0, "both global blocks start alike");
static_assert(offsetof(nivopadmin::t_pad, channel) == kPadChannel && offsetof(nivopadmin::t_pad, data1) == kPadData1
                  && offsetof(nivopadmin::t_pad, data2) == kPadData2 && offsetof(nivopadmin::t_pad, data3) == kPadData3
                  && offsetof(nivopadmin::t_pad, red) == kPadRed && offsetof(nivopadmin::t_pad, led) == kPadLed
                  && offsetof(nivopadmin::t_pad, sys) == kPadMessage,
              "both pad records start alike");

// Preset offset of pad record `record` (bank * 16 + pad button).
template <typename Preset>
constexpr unsigned int padOffset(int record)
{
    return records::elementOffset<std::remove_extent_t<decltype(Preset::pads)>>(offsetof(Preset, pads), record);
}

static_assert(padOffset<pavpadmin::t_preset>(99) == 2574, "pocket pad record 100 at 2574");
static_assert(padOffset<nivopadmin::t_preset>(99) == 4158, "mini pad record 100 at 4158");

} // namespace padmin
