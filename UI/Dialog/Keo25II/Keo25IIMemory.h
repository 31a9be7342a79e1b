#pragma once

// Device memory of the second-generation 25-key keyboards ("KEO25II", "TRK25Pro",
// "RO-STAGEKEY25").
//
//   area 4 (global block):  the 20-byte block of the first 25-key keyboards (keo25::t_global).
//   area 5 (presets):       eight t_preset records of 2504 bytes back to back; byte f of
//                           preset p is device address p * 2504 + f.
//
// Preset file (.dedUD): one t_preset. Factory image bin/KEIB.bin: the eight presets,
// 20,032 bytes, no global block.

#include "DeviceRecords.h"
#include "Keo25Memory.h"

#include <cstddef>

namespace keo25ii {

constexpr int kPresetCount = 8;
constexpr int kKeyCount = 25;
constexpr int kKnobCount = 16;
constexpr int kPadCount = 32;        // 16 pads x 2 banks
constexpr unsigned int kGlobalSize = keo25::kGlobalSize;
constexpr unsigned int kPresetSize = 2504;
constexpr unsigned int kPresetsSize = kPresetCount * kPresetSize;   // 20,032
constexpr unsigned int kPollHeaderSize = 30;   // keybed bytes and the 25 key bytes

using t_global = keo25::t_global;

// Knob types: 0 CC, 1 Aftertouch, 2 Note, 3 CW.
using t_knob = records::t_knob;

// Pad types: 0 Note, 1 CC Toggle, 2 Momentary, 3 Program, 4 MCP, 5 Custom, 6 Comb MCP
// (MCP leaves the channel unused). The custom message is written whole, 65 bytes.
using t_pad = records::t_led_pad<t_sys>;

#pragma pack(push, 1)

struct t_preset {
    unsigned char keybedChannel;    // 0
    unsigned char keybedOctave;     // 1: -3..3, two's complement
    unsigned char keybedTranspose;  // 2: -12..12, two's complement
    unsigned char keybedMinVel;     // 3
    unsigned char keybedMaxVel;     // 4
    unsigned char keys[kKeyCount];  // 5: bit 7 MCP on, bits 0-6 MCP note
    t_knob knob[kKnobCount];        // 30
    t_pad pad[kPadCount];           // 126
    unsigned char pitchChannel;     // 2494
    unsigned char modChannel;       // 2495
    unsigned char modCC;            // 2496
    unsigned char modMin;           // 2497
    unsigned char modMax;           // 2498
    unsigned char pedalType;        // 2499: 0 Sustain, 1 Expression
    unsigned char pedalChannel;     // 2500
    unsigned char pedalCC;          // 2501
    unsigned char pedalUp;          // 2502
    unsigned char pedalDown;        // 2503
};

#pragma pack(pop)

static_assert(sizeof(t_pad) == 74, "pad is 74 bytes");
static_assert(sizeof(t_preset) == kPresetSize, "preset is 2,504 bytes");
static_assert(offsetof(t_preset, keys) == 5, "keys at 5");
static_assert(offsetof(t_preset, knob) == 30, "knobs at 30");
static_assert(offsetof(t_preset, pad) == 126, "pads at 126");
static_assert(offsetof(t_preset, pitchChannel) == 2494, "pitch channel at 2494");
static_assert(offsetof(t_preset, modChannel) == 2495, "modulation at 2495");
static_assert(offsetof(t_preset, pedalType) == 2499, "pedal at 2499");

// --- addresses ---------------------------------------------------------------

// Device address in area 5 of byte `offset` of preset `preset`.
constexpr unsigned int presetAddress(int preset, std::size_t offset) { return records::recordAddress<kPresetSize>(preset, offset); }
// Preset offsets of the elements.
constexpr unsigned int keyOffset(int key) { return keo25::keyOffset<t_preset>(key); }
constexpr unsigned int knobOffset(int knob) { return keo25::knobOffset<t_preset>(knob); }
constexpr unsigned int padOffset(int pad) { return keo25::padOffset<t_preset>(pad); }

static_assert(presetAddress(7, padOffset(31)) == 19948, "pad 32 of preset 8 at 19948");
static_assert(presetAddress(1, offsetof(t_preset, modMax)) == 5002, "modulation maximum of preset 2");

} // namespace keo25ii
