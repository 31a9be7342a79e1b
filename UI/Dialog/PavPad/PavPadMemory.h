#pragma once

// Device memory of the 16-pad controllers ("Pav-Pad", "TRP16", "BRIOPAD", "RO-STAGEPAD16",
// "NIVOPAD PRO").
//
//   area 4 (global block):  one t_global, 12 bytes; byte i is device address i.
//   area 5 (presets):       eight t_preset records of 3539 bytes back to back; byte f of
//                           preset p is device address p * 3539 + f.
//
// A preset holds 5 transport buttons, 16 knobs (two banks of eight) and 128 pad records:
// a strip of 112 reached through the octave page and transpose, and a bank page of 16.
// Preset file (.pvc): one t_preset. Factory image bin/PVB.bin: the eight presets, 28,312
// bytes, no global block. The tempo is 16-bit little-endian.

#include "DeviceRecords.h"

#include <cstddef>

namespace pavpad {

constexpr int kPresetCount = 8;
constexpr int kButtonCount = 5;      // < > |> || O
constexpr int kKnobCount = 16;
constexpr int kRecordCount = 128;
constexpr int kStripRecords = 112;
constexpr unsigned int kGlobalSize = 12;
constexpr unsigned int kPresetSize = 3539;
constexpr unsigned int kPresetsSize = kPresetCount * kPresetSize;   // 28,312

// Custom message of a pad or a transport button: length 0..16, then the bytes.
using t_sys_pad = records::t_sys_pad;

// Knob types: 0 CC, 1 Aftertouch, 2 Note, 3 CW.
using t_knob = records::t_knob;

#pragma pack(push, 1)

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

struct t_preset {
    t_btn btn[kButtonCount];     // 0
    t_knob knob[kKnobCount];     // 115: two banks of eight
    t_pad pad[kRecordCount];     // 211: strip 0..111, bank page 112..127
};

#pragma pack(pop)

static_assert(sizeof(t_global) == kGlobalSize, "global block is 12 bytes");
static_assert(offsetof(t_global, swing) == 2, "swing at 2");
static_assert(offsetof(t_global, octave) == 6, "octave page at 6");
static_assert(offsetof(t_global, transpose) == 7, "transpose at 7");
static_assert(offsetof(t_global, preset) == 10, "current preset at 10");
static_assert(offsetof(t_global, padBank) == 11, "pad bank at 11");
static_assert(sizeof(t_btn) == 23, "transport button is 23 bytes");
static_assert(offsetof(t_btn, sys) == 5, "button message at 5");
static_assert(offsetof(t_btn, led) == 22, "button LED at 22");
static_assert(sizeof(t_pad) == 26, "pad is 26 bytes");
static_assert(offsetof(t_pad, red) == 5, "pad colour at 5");
static_assert(offsetof(t_pad, led) == 8, "pad LED at 8");
static_assert(offsetof(t_pad, sys) == 9, "pad message at 9");
static_assert(offsetof(t_preset, knob) == 115, "knobs at 115");
static_assert(offsetof(t_preset, pad) == 211, "pads at 211");
static_assert(sizeof(t_preset) == kPresetSize, "preset is 3539 bytes");

// --- addresses ---------------------------------------------------------------

// Device address in area 5 of byte `offset` of preset `preset`.
constexpr unsigned int presetAddress(int preset, std::size_t offset)
{
    return unsigned(preset) * kPresetSize + unsigned(offset);
}
// Preset offsets of the elements.
constexpr unsigned int buttonOffset(int button) { return offsetof(t_preset, btn) + sizeof(t_btn) * unsigned(button); }
constexpr unsigned int knobOffset(int knob) { return offsetof(t_preset, knob) + sizeof(t_knob) * unsigned(knob); }
constexpr unsigned int padOffset(int record) { return offsetof(t_preset, pad) + sizeof(t_pad) * unsigned(record); }

static_assert(presetAddress(7, padOffset(127)) == 28286, "pad record 128 of preset 8 at 28286");
static_assert(presetAddress(7, padOffset(127)) + sizeof(t_pad) == kPresetsSize, "last record ends the area");

} // namespace pavpad
