#pragma once

// Device memory of the 25-key keyboards with 16 pads ("KEO25" and its siblings).
//
//   area 4 (global block):  one t_global, 20 bytes; byte i is device address i. The
//                           second-generation keyboards share this block.
//   area 5 (presets):       eight t_preset records of 474 bytes back to back; byte f of
//                           preset p is device address p * 474 + f.
//
// Preset file (.kec): one t_preset. Factory image bin/KEB.bin: the eight presets, 3792
// bytes, no global block. The tempo is 16-bit little-endian; octave and transpose are
// two's complement.

#include "DeviceRecords.h"

#include <cstddef>
#include <type_traits>

namespace keo25 {

constexpr int kPresetCount = 8;
constexpr int kKeyCount = 25;
constexpr int kTransportCount = 3;   // PLAY, STOP, REC
constexpr int kKnobCount = 16;
constexpr int kPadCount = 16;
constexpr unsigned int kGlobalSize = 20;
constexpr unsigned int kPresetSize = 474;
constexpr unsigned int kPresetsSize = kPresetCount * kPresetSize;   // 3792
constexpr unsigned int kPollKeybedSize = 30;   // keybed bytes and the 25 key bytes

#pragma pack(push, 1)

struct t_global {
    unsigned char preset;        // 0: current preset, 0..7 (a larger value counts as 7)
    unsigned char padCurve;      // 1: 0..3
    unsigned char keyCurve;      // 2: 0..3
    unsigned char pitchStep;     // 3: 1..200 (1..255 on the second generation)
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

// One transport button (PLAY, STOP, REC).
struct t_ppr {
    unsigned char type;     // 0 CC Single, 1 CC Toggle, 2 CC Push, 3 Program, 4 Custom, 5 MCP
    unsigned char channel;  // 0..15
    unsigned char cc;       // CC; LSB for Program; note for MCP
    unsigned char value1;   // Value1; MSB for Program
    unsigned char value2;   // Value2; Program for Program
    t_sys sys;              // used by Custom
};

// Knob types: 0 CC, 1 Aftertouch, 2 MCP, 3 CW.
using t_knob = records::t_knob;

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

struct t_preset {
    unsigned char keybedChannel;    // 0
    unsigned char keybedOctave;     // 1: -3..3, two's complement
    unsigned char keybedTranspose;  // 2: -12..12, two's complement
    unsigned char keybedMinVel;     // 3
    unsigned char keybedMaxVel;     // 4
    unsigned char keys[kKeyCount];  // 5: bit 7 assignment on, bits 0-6 note
    t_ppr ppr[kTransportCount];     // 30: PLAY, STOP, REC
    t_knob knob[kKnobCount];        // 240
    t_pad pad[kPadCount];           // 336
    unsigned char pitchChannel;     // 464
    unsigned char modChannel;       // 465
    unsigned char modCC;            // 466: 0..127 in the device, the editor offers 0..99
    unsigned char modMin;           // 467
    unsigned char modMax;           // 468
    unsigned char pedalType;        // 469: 0 Sustain, 1 Expression
    unsigned char pedalChannel;     // 470
    unsigned char pedalCC;          // 471
    unsigned char pedalUp;          // 472
    unsigned char pedalDown;        // 473
};

#pragma pack(pop)

static_assert(sizeof(t_global) == kGlobalSize, "global block is 20 bytes");
static_assert(offsetof(t_global, pitchStep) == 3, "pitch step at 3");
static_assert(offsetof(t_global, scaleType) == 5, "scale type at 5");
static_assert(offsetof(t_global, scaleRoot) == 6, "scale root at 6");
static_assert(offsetof(t_global, arpMode) == 8, "arpeggiator mode at 8");
static_assert(offsetof(t_global, arpTime) == 13, "time division at 13");
static_assert(offsetof(t_global, tempo) == 16, "tempo at 16");
static_assert(offsetof(t_global, port) == 18, "port at 18");
static_assert(sizeof(t_ppr) == 70, "transport button is 70 bytes");
static_assert(offsetof(t_ppr, sys) == 5, "custom message at 5");
static_assert(sizeof(t_pad) == 8, "pad is 8 bytes");
static_assert(offsetof(t_pad, red) == 5, "pad colour at 5");
static_assert(sizeof(t_preset) == kPresetSize, "preset is 474 bytes");
static_assert(offsetof(t_preset, keys) == 5, "keys at 5");
static_assert(offsetof(t_preset, ppr) == 30, "transport buttons at 30");
static_assert(offsetof(t_preset, knob) == 240, "knobs at 240");
static_assert(offsetof(t_preset, pad) == 336, "pads at 336");
static_assert(offsetof(t_preset, pitchChannel) == 464, "pitch channel at 464");
static_assert(offsetof(t_preset, modCC) == 466, "modulation CC at 466");
static_assert(offsetof(t_preset, pedalType) == 469, "pedal at 469");
static_assert(offsetof(t_preset, pedalDown) == 473, "pedal down at 473");

// --- addresses ---------------------------------------------------------------

// Device address in area 5 of byte `offset` of preset `preset`.
constexpr unsigned int presetAddress(int preset, std::size_t offset) { return records::recordAddress<kPresetSize>(preset, offset); }
// Preset offsets of the elements; the second generation's preset lays out keys, knobs and pads alike.
constexpr unsigned int pprOffset(int button) { return records::elementOffset<t_ppr>(offsetof(t_preset, ppr), button); }
template <typename Preset = t_preset>
constexpr unsigned int keyOffset(int key) { return offsetof(Preset, keys) + unsigned(key); }
template <typename Preset = t_preset>
constexpr unsigned int knobOffset(int knob) { return records::elementOffset<t_knob>(offsetof(Preset, knob), knob); }
template <typename Preset = t_preset>
constexpr unsigned int padOffset(int pad)
{
    return records::elementOffset<std::remove_extent_t<decltype(Preset::pad)>>(offsetof(Preset, pad), pad);
}

static_assert(presetAddress(7, pprOffset(2)) == 3488, "REC of preset 8 at 3488");
static_assert(padOffset(15) + offsetof(t_pad, red) == 461, "colour of pad 16 at 461");

} // namespace keo25
