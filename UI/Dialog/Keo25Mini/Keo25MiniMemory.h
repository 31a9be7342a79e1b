#pragma once

// Device memory of the small 25-key keyboards ("KEO25Mini", "PetiKey25", "QWMICRO25",
// "RO-STAGEKEY25-MINI"). No presets: both blocks sit at address 0.
//
//   area 4 (global block):      one t_global, 16 bytes. Bytes 1..15 have the layout of
//                               bytes 5..19 of the 25-key block, byte 0 that of its byte 2.
//   area 5 (user configuration): one t_user, 93 bytes.
//
// Factory image bin/KEMB.bin: the global block, then the user configuration, 109 bytes.

#include "DeviceRecords.h"
#include "Keo25Memory.h"

#include <cstddef>

namespace keo25mini {

constexpr unsigned int kGlobalSize = 16;
constexpr unsigned int kUserSize = 93;
constexpr unsigned int kKeybedSize = 5;
constexpr unsigned int kImageSize = kGlobalSize + kUserSize;   // bin/KEMB.bin

#pragma pack(push, 1)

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

// The SUS button: the 25-key transport button without the type 5 "MCP".
using t_btn = keo25::t_ppr;

// The knob: types 0 CC, 1 Aftertouch, 2 CW.
using t_encoder = records::t_knob;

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

struct t_user {
    t_keybed keybed_para;      // 0
    t_btn btn_para;            // 5
    t_encoder encoder_para;    // 75
    t_pitch pitch_para;        // 81
    t_mod mod_para;            // 83
    t_pedal pedal_para;        // 88
};

#pragma pack(pop)

static_assert(sizeof(t_global) == kGlobalSize, "global block is 16 bytes");
static_assert(offsetof(t_global, scaleRoot) == 2, "scale root at 2");
static_assert(offsetof(t_global, arpTime) == 9, "time division at 9");
static_assert(offsetof(t_global, sync) == 10, "sync at 10");
static_assert(offsetof(t_global, tempo) == 12, "tempo at 12");
static_assert(offsetof(t_global, imputMode) == 14, "port mode at 14");
static_assert(sizeof(t_keybed) == kKeybedSize, "keybed part is 5 bytes");
static_assert(sizeof(t_pitch) == 2, "pitch bend is 2 bytes");
static_assert(sizeof(t_mod) == 5, "modulation is 5 bytes");
static_assert(sizeof(t_pedal) == 5, "pedal is 5 bytes");
static_assert(sizeof(t_user) == kUserSize, "user configuration is 93 bytes");
static_assert(offsetof(t_user, btn_para) == 5, "SUS button at 5");
static_assert(offsetof(t_user, encoder_para) == 75, "knob at 75");
static_assert(offsetof(t_user, pitch_para) == 81, "pitch bend at 81");
static_assert(offsetof(t_user, mod_para) == 83, "modulation at 83");
static_assert(offsetof(t_user, pedal_para) == 88, "pedal at 88");

// The global block is the 25-key block without its bytes 0, 1, 3 and 4.
static_assert(offsetof(t_global, scaleType) + 4 == offsetof(keo25::t_global, scaleType), "scale type follows the 25-key block");
static_assert(offsetof(t_global, imputMode) + 4 == offsetof(keo25::t_global, port), "port mode follows the 25-key block");

} // namespace keo25mini
