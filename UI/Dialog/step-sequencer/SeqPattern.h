#pragma once

// The sequencer pattern of the 37-key keyboards as bytes: where each part lives in a
// preset record and in the global block, and the conversions between a pattern and a
// one-track Standard MIDI File. Works on raw mirror bytes, so it needs no dialog.

#include "Keo37Memory.h"

#include <cstddef>

namespace smf {
class MidiFile;
}

namespace SeqPattern {

using uchar = unsigned char;

// --- preset area: eight records, record p holds the pattern p --------------------------
// Layouts: Keo37Memory.h. These are the record offsets of the pattern blocks.
constexpr unsigned int kRecordSize = keo37::kRecordSize;
constexpr int kPatterns = keo37::kRecordCount;
constexpr int kSteps = keo37::kPatternSteps;

constexpr unsigned int kDrumBlock = offsetof(keo37::t_usr, drumPads);
constexpr unsigned int kDrumPadSize = sizeof(keo37::t_drum_pad);
constexpr int kDrumPads = keo37::kDrumPadCount;
constexpr unsigned int kDrumBlockSize = keo37::kDrumBlockSize;       // 1056
constexpr unsigned int kKeyBlock = offsetof(keo37::t_usr, keyGrid);
constexpr int kKeyRows = keo37::kKeyRows;
constexpr int kKeyLowNote = keo37::kKeyRowBaseNote;
constexpr unsigned int kKeyBlockSize = keo37::kKeyGridSize;          // 6976
constexpr unsigned int kLiveBlock = offsetof(keo37::t_usr, liveSlots);
constexpr unsigned int kLiveSlotSize = sizeof(keo37::t_live_slot);
constexpr int kLiveSlots = keo37::kLiveSlotCount;
constexpr int kLiveEntries = keo37::kLiveEntries;
constexpr unsigned int kLiveBlockSize = keo37::kLiveBlockSize;       // 8192
constexpr uchar kFreeKey = keo37::kLiveFree;

// --- global block --------------------------------------------------------------------
constexpr unsigned int kGlobalSize = keo37::kGlobalSize;
constexpr unsigned int kGlobPreset = offsetof(keo37::t_glob, preset);
constexpr unsigned int kGlobPattern = offsetof(keo37::t_glob, pattern);
constexpr unsigned int kGlobMode = offsetof(keo37::t_glob, seqMode);      // + p
constexpr unsigned int kGlobExtra = offsetof(keo37::t_glob, seqSpare);    // + p
constexpr unsigned int kGlobTempo = offsetof(keo37::t_glob, seqTempo);    // + 2p, 16-bit little-endian
constexpr unsigned int kGlobGate = offsetof(keo37::t_glob, seqGate);      // + p
constexpr unsigned int kGlobSwing = offsetof(keo37::t_glob, seqSwing);    // + p
constexpr unsigned int kGlobTime = offsetof(keo37::t_glob, seqTime);      // + p
constexpr unsigned int kGlobSeqOpen = offsetof(keo37::t_glob, seqOpen);
constexpr unsigned int kGlobDrumGroup = offsetof(keo37::t_glob, drumGroup);

using Mode = keo37::SeqMode;
using keo37::SEQ_MODE_DRUM;
using keo37::SEQ_MODE_KEY;
using keo37::SEQ_MODE_LIVE;

// Record offsets of single fields.
constexpr unsigned int drumNoteOffset(int pad) { return kDrumBlock + pad * kDrumPadSize; }
constexpr unsigned int drumStepOffset(int pad, int step) { return drumNoteOffset(pad) + 1 + step; }
constexpr unsigned int drumChannelOffset(int pad) { return drumNoteOffset(pad) + 65; }
constexpr unsigned int keyCellAt(int row, int step) { return keo37::keyCellOffset(step, row); }
constexpr unsigned int liveSlotOffset(int slot) { return kLiveBlock + slot * kLiveSlotSize; }

// The current pattern (global byte 29). The device may report more than 7; the last
// record is taken then, as the preset index is, so nothing outside the mirror is used.
int currentPattern(const uchar* glob);
// The current preset (global byte 0), limited the same way.
int currentPreset(const uchar* glob);
// The stored mode byte of the current pattern, and what it means (anything above 1 is live).
int modeByte(const uchar* glob);
Mode modeOf(int modeByte);
// Record of the current pattern inside the eight records.
uchar* patternRecord(uchar* usr, const uchar* glob);
const uchar* patternRecord(const uchar* usr, const uchar* glob);

// A key cell shows a note unless it is 0 or the end mark of a held note.
inline bool keyCellActive(uchar cell) { return cell != 0 && cell != 0x80; }

// The block a mode's import replaces: record offset and length.
struct Block {
    unsigned int offset;
    unsigned int length;
};
Block modeBlock(int modeByte);

// Replaces the pattern of one record, in the given mode, with the note-ons of the
// first track that has any (24 ticks a drum step or live slot, 96 a key step, whatever
// the file's resolution). The file must have been read, time-analysed and note-paired.
// False when no track holds a note-on: nothing is changed then.
bool importPattern(smf::MidiFile& file, uchar* record, int modeByte);

// Fills `file` (expected empty, as default constructed) with the pattern of one record:
// one track at 96 ticks a quarter, note-on / note-off (velocity 0) pairs, sorted.
void exportPattern(const uchar* record, int modeByte, smf::MidiFile& file);

// A sequencer echo of the keyboard, 9 bytes: F0 35 73, kind ('d' drum, 'k' key),
// four argument bytes, F7.
struct Echo {
    uchar kind = 0;
    int arg[4] = {0, 0, 0, 0};
};
constexpr uchar SEQ_ECHO_DRUM = 0x64;
constexpr uchar SEQ_ECHO_KEY = 0x6B;

// Which cells an applied echo changed: rows [firstRow, lastRow] of the drum pads or of
// the key grid (all steps of them). `kind` 0: nothing changed.
struct EchoEffect {
    uchar kind = 0;
    int firstRow = 0;
    int lastRow = -1;
};
// Applies an echo to a pattern record. Echoes that name a pad, step or row outside the
// pattern, and unknown operations, change nothing.
EchoEffect applyEcho(const Echo& echo, uchar* record);

} // namespace SeqPattern
