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

// Transport button.
using t_btn = records::t_led_button<t_sys_pad>;

// Pad types: 0 Note, 1 CC Toggle, 2 Momentary, 3 Program, 4 MCP, 5 Custom, 6 Comb MCP;
// the message is sent by Custom and Comb MCP.
using t_pad = records::t_led_pad<t_sys_pad>;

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
static_assert(offsetof(t_btn, led) == 22, "button LED at 22");
static_assert(sizeof(t_pad) == 26, "pad is 26 bytes");
static_assert(offsetof(t_preset, knob) == 115, "knobs at 115");
static_assert(offsetof(t_preset, pad) == 211, "pads at 211");
static_assert(sizeof(t_preset) == kPresetSize, "preset is 3539 bytes");

// --- addresses ---------------------------------------------------------------

// Device address in area 5 of byte `offset` of preset `preset`.
constexpr unsigned int presetAddress(int preset, std::size_t offset) { return records::recordAddress<kPresetSize>(preset, offset); }
// Preset offsets of the elements.
constexpr unsigned int buttonOffset(int button) { return records::elementOffset<t_btn>(offsetof(t_preset, btn), button); }
constexpr unsigned int knobOffset(int knob) { return records::elementOffset<t_knob>(offsetof(t_preset, knob), knob); }
constexpr unsigned int padOffset(int record) { return records::elementOffset<t_pad>(offsetof(t_preset, pad), record); }

static_assert(presetAddress(7, padOffset(127)) == 28286, "pad record 128 of preset 8 at 28286");
static_assert(presetAddress(7, padOffset(127)) + sizeof(t_pad) == kPresetsSize, "last record ends the area");

} // namespace pavpad
