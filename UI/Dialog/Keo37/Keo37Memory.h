#pragma once

// Device memory of the 37-key keyboards ("KEO-37 Pro", "NIVOKEY-37 PLAY", "KEO-37 Elite",
// "JOLA-37"), held byte for byte as the device holds it and as preset files hold it.
//
//   area 4 (global block):  one t_glob, 100 bytes; byte i is device address i.
//   area 5 (presets):       eight t_usr records of 18,915 bytes; byte j of record r is
//                           device address r * 18,915 + j; always read whole (151,320 bytes).
//
// A record's bytes 0..2690 are the controls of preset r, bytes 2691..18914 the sequencer
// pattern r. t_glob byte 0 picks the record whose controls are edited, byte 29 the
// record whose pattern is edited; both are limited to 7 before they index a record.
// Two-byte fields are 16-bit little-endian. Signed bytes (octave, transpose) are two's
// complement.

#include "DeviceRecords.h"

#include <cstddef>

namespace keo37 {

constexpr unsigned int kGlobalSize = 100;
constexpr unsigned int kRecordSize = 18915;
constexpr unsigned int kRecordCount = 8;
constexpr unsigned int kPresetAreaSize = kRecordSize * kRecordCount;   // 151,320

constexpr int kKeyCount = 37;
constexpr int kButtonCount = 2;      // 0 "Left", 1 "Right"
constexpr int kKnobCount = 16;       // 8 buttons x 2 banks
constexpr int kPadCount = 32;        // 16 buttons x 2 banks
constexpr int kFaderCount = 8;       // 4 buttons x 2 banks
constexpr int kKnobsPerBank = 8;
constexpr int kPadsPerBank = 16;
constexpr int kFadersPerBank = 4;

constexpr int kPatternSteps = 64;
constexpr int kDrumPadCount = 16;
constexpr int kKeyRows = 109;        // row r plays note r + kKeyRowBaseNote (12..120)
constexpr int kKeyRowBaseNote = 12;
constexpr int kLiveSlotCount = 256;
constexpr int kLiveEntries = 10;

// Mode of a pattern (t_glob::seqMode); anything above 2 counts as live.
enum SeqMode : unsigned char { SEQ_MODE_DRUM = 0, SEQ_MODE_KEY = 1, SEQ_MODE_LIVE = 2 };

// Values of a key-grid cell.
constexpr unsigned char kCellEmpty = 0;
constexpr unsigned char kCellHoldStart = 127;   // first step of a held note
constexpr unsigned char kCellHoldEnd = 128;     // last step of a held note; shown empty
constexpr unsigned char kCellOneStep = 255;     // a note of one step
// 128 + v (v = 1..127): an imported note of velocity v.

// A free entry of a live slot's note lists.
constexpr unsigned char kLiveFree = 0xFF;

// A custom MIDI message of a pad or button: length 0..64, then the bytes; bytes past
// the length keep whatever they hold.
using t_sys_big = t_sys;

// Pad types: the seven types of t_button.
using t_pad = records::t_led_pad<t_sys_big>;

#pragma pack(push, 1)

struct t_glob {
    unsigned char preset;           // 0: current preset 0..7
    unsigned char padCurve;         // 1: 0..3
    unsigned char keyCurve;         // 2: 0..3
    unsigned char padAftertouch;    // 3: 0 off, 1 on
    unsigned char pitchStep;        // 4: 1..255
    unsigned char faderBank;        // 5: 0 faders 1-4, else 5-8
    unsigned char padBank;          // 6: 0 pads 1-16, else 17-32
    unsigned char knobBank;         // 7: 0 knobs 1-8, else 9-16
    unsigned char arpSync;          // 8
    unsigned char arpMode;          // 9: 0..6
    unsigned char arpOctave;        // 10: 0..3 for 1..4 octaves
    unsigned char arpGate;          // 11: 20..100
    unsigned char arpSwing;         // 12: 50..75
    unsigned char arpTime;          // 13: 0..7, 1/4 .. 1/32T
    unsigned char arpTempo[2];      // 14: 30..300
    unsigned char arpLatch;         // 16
    unsigned char spare17;
    unsigned char repeatGate;       // 18: 20..100
    unsigned char repeatSwing;      // 19: 50..75
    unsigned char repeatTempo[2];   // 20: 30..300
    unsigned char repeatTime;       // 22: 0..7
    unsigned char repeatLatch;      // 23
    unsigned char scaleType;        // 24: 0..9
    unsigned char scaleRoot;        // 25: 0..11, C..B
    unsigned char chord;            // 26: 0 Maj, 1 Min, 2 Dim, 3 Aug
    unsigned char chordType;        // 27: 0 TRIAD, 1 7th, 2 9th, 3 11th (only 0, 1 for Dim and Aug)
    unsigned char spare28;
    unsigned char pattern;          // 29: current pattern 0..7
    unsigned char seqMode[8];       // 30 + p: SeqMode
    unsigned char seqSpare[8];      // 38 + p: never written
    unsigned char seqTempo[8][2];   // 46 + 2p: 30..300
    unsigned char seqGate[8];       // 62 + p: 20..100
    unsigned char seqSwing[8];      // 70 + p: 50..75
    unsigned char seqTime[8];       // 78 + p: 0..7
    unsigned char pedalPort;        // 86: 0 Switch, 1 Expression
    unsigned char pedalChannel;     // 87: 0..15
    unsigned char pedalCc;          // 88
    unsigned char pedalUp;          // 89
    unsigned char pedalDown;        // 90
    unsigned char spare91[7];
    unsigned char seqOpen;          // 98: 1 while the sequencer window is open
    unsigned char drumGroup;        // 99: drum pad 0..15 last chosen in the sequencer
};

struct t_button {
    unsigned char type;     // 0 Note, 1 CC Toggle, 2 Momentary, 3 Program, 4 MCP, 5 Custom, 6 Comb MCP
    unsigned char channel;
    unsigned char data1;
    unsigned char data2;
    unsigned char data3;
    t_sys_big sys;
};

struct t_knob {
    unsigned char type;     // 0 CC, 1 Aftertouch, 2 Note, 3 CW
    unsigned char speed;    // 0 Lowest .. 4 Fastest
    unsigned char channel;
    unsigned char data1;
    unsigned char data2;
    unsigned char data3;
};

struct t_fader {
    unsigned char type;     // 0 CC, 1 Aftertouch, 2 Note
    unsigned char channel;
    unsigned char data1;
    unsigned char data2;
    unsigned char data3;
};

// One drum pad of a pattern in drum mode.
struct t_drum_pad {
    unsigned char note;
    unsigned char steps[kPatternSteps];   // 0 off, 1..127 on with that velocity
    unsigned char channel;
};

// One time slot (a step) of a pattern in live mode.
struct t_live_slot {
    unsigned char noteOn[kLiveEntries];    // kLiveFree: free entry
    unsigned char noteOff[kLiveEntries];
    unsigned char velocity[kLiveEntries];  // of noteOn[i]
    unsigned char spare[2];
};

struct t_usr {
    unsigned char channel;          // 0: keyboard channel 0..15
    unsigned char octave;           // 1: signed -3..3
    unsigned char transpose;        // 2: signed -12..12
    unsigned char minVelocity;      // 3
    unsigned char maxVelocity;      // 4
    unsigned char keys[kKeyCount];  // 5 + k: bit 7 enabled, bits 0-6 note
    t_button buttons[kButtonCount];
    t_knob knobs[kKnobCount];
    t_pad pads[kPadCount];
    t_fader faders[kFaderCount];
    unsigned char pitchChannel;     // 2686
    unsigned char modChannel;       // 2687
    unsigned char modCc;            // 2688
    unsigned char modMin;           // 2689
    unsigned char modMax;           // 2690
    // Sequencer pattern of the same number.
    t_drum_pad drumPads[kDrumPadCount];
    unsigned char keyGrid[kPatternSteps][kKeyRows];   // [step][row]
    t_live_slot liveSlots[kLiveSlotCount];
};

#pragma pack(pop)

static_assert(sizeof(t_sys_big) == 65, "custom message is 65 bytes");
static_assert(sizeof(t_glob) == kGlobalSize, "global block is 100 bytes");
static_assert(offsetof(t_glob, pitchStep) == 4, "pitch step at 4");
static_assert(offsetof(t_glob, faderBank) == 5, "fader bank at 5");
static_assert(offsetof(t_glob, knobBank) == 7, "knob bank at 7");
static_assert(offsetof(t_glob, arpSync) == 8, "arpeggiator group at 8");
static_assert(offsetof(t_glob, arpTempo) == 14, "arpeggiator tempo at 14");
static_assert(offsetof(t_glob, arpLatch) == 16, "arpeggiator latch at 16");
static_assert(offsetof(t_glob, repeatGate) == 18, "note-repeat group at 18");
static_assert(offsetof(t_glob, repeatTempo) == 20, "note-repeat tempo at 20");
static_assert(offsetof(t_glob, repeatLatch) == 23, "note-repeat latch at 23");
static_assert(offsetof(t_glob, scaleType) == 24, "scale type at 24");
static_assert(offsetof(t_glob, chordType) == 27, "chord type at 27");
static_assert(offsetof(t_glob, pattern) == 29, "current pattern at 29");
static_assert(offsetof(t_glob, seqMode) == 30, "pattern modes at 30");
static_assert(offsetof(t_glob, seqSpare) == 38, "pattern spares at 38");
static_assert(offsetof(t_glob, seqTempo) == 46, "pattern tempos at 46");
static_assert(offsetof(t_glob, seqGate) == 62, "pattern gates at 62");
static_assert(offsetof(t_glob, seqSwing) == 70, "pattern swings at 70");
static_assert(offsetof(t_glob, seqTime) == 78, "pattern time divisions at 78");
static_assert(offsetof(t_glob, pedalPort) == 86, "pedal port at 86");
static_assert(offsetof(t_glob, pedalDown) == 90, "pedal down value at 90");
static_assert(offsetof(t_glob, seqOpen) == 98, "sequencer open at 98");
static_assert(offsetof(t_glob, drumGroup) == 99, "drum group at 99");

static_assert(sizeof(t_button) == 70, "button is 70 bytes");
static_assert(offsetof(t_button, sys) == 5, "button message at 5");
static_assert(sizeof(t_knob) == 6, "knob is 6 bytes");
static_assert(sizeof(t_pad) == 74, "pad is 74 bytes");
static_assert(sizeof(t_fader) == 5, "fader is 5 bytes");
static_assert(sizeof(t_drum_pad) == 66, "drum pad is 66 bytes");
static_assert(offsetof(t_drum_pad, channel) == 65, "drum pad channel at 65");
static_assert(sizeof(t_live_slot) == 32, "live slot is 32 bytes");
static_assert(offsetof(t_live_slot, velocity) == 20, "live velocities at 20");

static_assert(sizeof(t_usr) == kRecordSize, "preset record is 18,915 bytes");
static_assert(offsetof(t_usr, keys) == 5, "keys at 5");
static_assert(offsetof(t_usr, buttons) == 42, "buttons at 42");
static_assert(offsetof(t_usr, knobs) == 182, "knobs at 182");
static_assert(offsetof(t_usr, pads) == 278, "pads at 278");
static_assert(offsetof(t_usr, faders) == 2646, "faders at 2646");
static_assert(offsetof(t_usr, pitchChannel) == 2686, "pitch-bend channel at 2686");
static_assert(offsetof(t_usr, modMax) == 2690, "modulation maximum at 2690");
static_assert(offsetof(t_usr, drumPads) == 2691, "drum pads at 2691");
static_assert(offsetof(t_usr, keyGrid) == 3747, "key grid at 3747");
static_assert(offsetof(t_usr, liveSlots) == 10723, "live slots at 10723");

// --- addresses ---------------------------------------------------------------

// First byte of the pattern part of a record.
constexpr unsigned int kPatternOffset = offsetof(t_usr, drumPads);
constexpr unsigned int kDrumBlockSize = sizeof(t_drum_pad) * kDrumPadCount;   // 1056
constexpr unsigned int kKeyGridSize = kPatternSteps * kKeyRows;               // 6976
constexpr unsigned int kLiveBlockSize = sizeof(t_live_slot) * kLiveSlotCount; // 8192

// A preset or pattern byte as a record index: anything above 7 is record 7.
constexpr int recordIndex(unsigned char value)
{
    return value < kRecordCount ? value : int(kRecordCount) - 1;
}

// Device address in area 4 of a t_glob byte.
constexpr unsigned int globalAddress(unsigned int offset) { return offset; }
// Device address in area 5 of byte `offset` of record `record`.
constexpr unsigned int userAddress(int record, unsigned int offset) { return records::recordAddress<kRecordSize>(record, offset); }

// Record offsets of the elements.
constexpr unsigned int keyOffset(int key) { return offsetof(t_usr, keys) + unsigned(key); }
constexpr unsigned int buttonOffset(int button) { return records::elementOffset<t_button>(offsetof(t_usr, buttons), button); }
constexpr unsigned int knobOffset(int knob) { return records::elementOffset<t_knob>(offsetof(t_usr, knobs), knob); }
constexpr unsigned int padOffset(int pad) { return records::elementOffset<t_pad>(offsetof(t_usr, pads), pad); }
constexpr unsigned int faderOffset(int fader) { return records::elementOffset<t_fader>(offsetof(t_usr, faders), fader); }
constexpr unsigned int drumPadOffset(int drumPad) { return records::elementOffset<t_drum_pad>(offsetof(t_usr, drumPads), drumPad); }
constexpr unsigned int keyCellOffset(int step, int row)
{
    return offsetof(t_usr, keyGrid) + unsigned(kKeyRows) * unsigned(step) + unsigned(row);
}
constexpr unsigned int liveSlotOffset(int slot) { return records::elementOffset<t_live_slot>(offsetof(t_usr, liveSlots), slot); }

// Element indexes from a selector button and its bank byte (any value but 0 is bank 1).
constexpr int knobIndex(int button, unsigned char bank) { return button + (bank ? kKnobsPerBank : 0); }
constexpr int padIndex(int button, unsigned char bank) { return button + (bank ? kPadsPerBank : 0); }
constexpr int faderIndex(int button, unsigned char bank) { return button + (bank ? kFadersPerBank : 0); }

// 16-bit little-endian fields (tempos).
constexpr int readU16(const unsigned char* bytes) { return bytes[0] | (bytes[1] << 8); }
inline void writeU16(unsigned char* bytes, int value)
{
    bytes[0] = static_cast<unsigned char>(value & 0xFF);
    bytes[1] = static_cast<unsigned char>((value >> 8) & 0xFF);
}

static_assert(userAddress(7, padOffset(31) + offsetof(t_pad, blue)) == 7 * 18915 + 278 + 31 * 74 + 7,
              "blue of pad 32 of preset 8");
static_assert(knobOffset(knobIndex(1, 1)) == 236, "knob 10 at 236");
static_assert(drumPadOffset(15) + offsetof(t_drum_pad, steps) + 63 == 3745, "last step of drum pad 16");
static_assert(keyCellOffset(63, 108) == 10722, "last key-grid cell");
static_assert(liveSlotOffset(255) + 31 == kRecordSize - 1, "last byte of the record");
static_assert(offsetof(t_glob, seqTempo) + 2 * 7 == 60, "tempo of pattern 8 at 60");
static_assert(recordIndex(9) == 7 && recordIndex(3) == 3, "record index limited to 7");

} // namespace keo37
