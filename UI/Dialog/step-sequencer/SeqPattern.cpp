/*
 * Converts a pattern record between its drum, key and live layouts and a standard MIDI file, and
 * applies the keyboard's sequencer echo messages to it. Helpers find the current pattern, its
 * record and its mode from the global block. importPattern reads the first track with a note-on
 * into the part of the record that the stored mode uses, and exportPattern writes one track at 96
 * ticks per quarter. applyEcho reports which rows it changed so the dialog can redraw them. Drum
 * steps and live slots are 24 ticks long, key steps 96.
 */
#include "SeqPattern.h"

#include "MidiFile.h"

#include <algorithm>
#include <cstring>

namespace SeqPattern {

namespace {

constexpr int kTicksPerStep = 24;     // drum step and live slot: a sixteenth at 96 per quarter
constexpr int kTicksPerKeyStep = 96;  // key step: a quarter
constexpr int kHalfStep = 12;
constexpr int kGroupWindow = 5;       // key notes this close to a group's start join it

// Tick to step, rounding a remainder above half a step up. Files can carry ticks
// below zero (a tick field that overflowed); they count as the first step.
int stepOfTick(int tick)
{
    if (tick < 0)
        tick = 0;
    // Tick 37 gives 37 / 24 = 1 with remainder 13 > 12, so step 2; tick 36 has remainder 12 and
    // stays at step 1.
    return tick / kTicksPerStep + (tick % kTicksPerStep > kHalfStep ? 1 : 0);
}

// The first track with a note-on, or -1.
int sourceTrack(smf::MidiFile& file)
{
    // Only that track is imported; notes in any later track are ignored.
    for (int track = 0; track < file.getTrackCount(); ++track) {
        const smf::MidiEventList& events = file[track];
        for (int i = 0; i < events.size(); ++i)
            if (events[i].isNoteOn())
                return track;
    }
    return -1;
}

void importDrum(const smf::MidiEventList& events, uchar* record)
{
    // Clears every pad's steps and channel but keeps the pad notes, which decide where the file's
    // notes land.
    for (int pad = 0; pad < kDrumPads; ++pad) {
        std::memset(record + drumStepOffset(pad, 0), 0, kSteps);
        record[drumChannelOffset(pad)] = 0;
    }
    for (int i = 0; i < events.size(); ++i) {
        const smf::MidiEvent& event = events[i];
        if (!event.isNoteOn())
            continue;
        const int step = stepOfTick(event.tick);
        // Note-ons from the first step beyond the pattern onward are dropped.
        if (step >= kSteps)
            continue;
        for (int pad = 0; pad < kDrumPads; ++pad) {
            // A note matching several pads lands on each. A later note on the same step overwrites
            // the velocity, and the channel of the last matching note wins.
            if (record[drumNoteOffset(pad)] != event.getKeyNumber())
                continue;
            record[drumStepOffset(pad, step)] = static_cast<uchar>(event.getVelocity());
            record[drumChannelOffset(pad)] = static_cast<uchar>(event.getChannel());
        }
    }
}

void importKey(const smf::MidiEventList& events, uchar* record)
{
    // The key block is cleared first, so a file with no usable notes leaves an empty pattern.
    std::memset(record + kKeyBlock, 0, kKeyBlockSize);
    // Notes are grouped by start: the first group is step 0, and each later group lies
    // as many steps on as whole or part quarters separate it from the previous one.
    int step = -1;
    long long groupTick = 0;
    for (int i = 0; i < events.size(); ++i) {
        const smf::MidiEvent& event = events[i];
        if (!event.isNoteOn())
            continue;
        const int key = event.getKeyNumber();
        const int velocity = event.getVelocity();
        const long long tick = std::max(event.tick, 0);
        // Notes outside the key rows, or with velocity outside 1..127, are skipped without
        // starting or moving a group.
        if (key < kKeyLowNote || key >= kKeyLowNote + kKeyRows || velocity < 1 || velocity > 127)
            continue;
        if (step < 0) {
            step = 0;
            groupTick = tick;
        } else if (tick > groupTick + kGroupWindow) {
            const long long next = step + (tick - groupTick + kTicksPerKeyStep - 1) / kTicksPerKeyStep;
            // A group past the last step is skipped, and its tick does not become groupTick, so
            // the next note is measured from the last group placed.
            if (next >= kSteps)
                continue;
            step = static_cast<int>(next);
            groupTick = tick;
        }
        // Stored with the high bit set; export strips it back off to get the velocity.
        record[keyCellAt(key - kKeyLowNote, step)] = static_cast<uchar>(velocity | 0x80);
    }
}

void importLive(const smf::MidiEventList& events, uchar* record)
{
    // Each slot holds kLiveEntries keys of starting notes, then as many of ending notes, then the
    // starting notes' velocities. Free keys mark empty entries.
    for (int slot = 0; slot < kLiveSlots; ++slot) {
        uchar* s = record + liveSlotOffset(slot);
        std::memset(s, kFreeKey, 2 * kLiveEntries);
        std::memset(s + 2 * kLiveEntries, 0, kLiveEntries);
    }
    for (int i = 0; i < events.size(); ++i) {
        const smf::MidiEvent& event = events[i];
        if (!event.isNoteOn())
            continue;
        // A note may last to the largest tick: the rounding sum needs more than an int.
        const long long duration = event.getTickDuration();
        long long length;
        // Exact multiples divide evenly: 48 gives 2. Below a step the length is 1. Otherwise it
        // rounds half up: 37 gives (37 + 12) / 24 = 2 and 35 gives 1.
        if (duration % kTicksPerStep == 0)
            length = duration / kTicksPerStep;
        else if (duration < kTicksPerStep)
            length = 1;
        else
            length = (duration + kHalfStep) / kTicksPerStep;
        const int start = stepOfTick(event.tick);
        // A zero duration gives length 0 and the note is dropped, as is a note starting past the
        // last slot.
        if (length <= 0 || start >= kLiveSlots)
            continue;
        // A note running past the last slot ends in the last slot.
        const int end = static_cast<int>(std::min<long long>(start + length - 1, kLiveSlots - 1));
        uchar* on = record + liveSlotOffset(start);
        // The ending entry goes in the slot holding the note's last sixteenth; export turns it
        // back into an end at the start of the next slot.
        uchar* off = record + liveSlotOffset(end) + kLiveEntries;
        const int onEntry = static_cast<int>(std::find(on, on + kLiveEntries, kFreeKey) - on);
        const int offEntry = static_cast<int>(std::find(off, off + kLiveEntries, kFreeKey) - off);
        // A slot holds ten notes starting and ten ending; a note that finds no room
        // in either is dropped whole, so no entry outside the slot is touched.
        if (onEntry == kLiveEntries || offEntry == kLiveEntries)
            continue;
        const uchar key = static_cast<uchar>(event.getKeyNumber());
        on[onEntry] = key;
        on[2 * kLiveEntries + onEntry] = static_cast<uchar>(event.getVelocity());
        off[offEntry] = key;
    }
}

void addNote(smf::MidiFile& file, int start, int end, int channel, int key, int velocity)
{
    // Every note goes on track 0, the only track the export fills.
    file.addNoteOn(0, start, channel, key, velocity);
    file.addNoteOff(0, end, channel, key);
}

} // namespace

int currentPattern(const uchar* glob)
{
    // A byte past the last pattern is clamped to it, so records and mode bytes are never indexed
    // beyond the pattern count.
    return std::min<int>(glob[kGlobPattern], kPatterns - 1);
}

int currentPreset(const uchar* glob)
{
    return std::min<int>(glob[kGlobPreset], kPatterns - 1);
}

int modeByte(const uchar* glob)
{
    // There is one mode byte per pattern, starting at kGlobMode.
    return glob[kGlobMode + currentPattern(glob)];
}

Mode modeOf(int modeByte)
{
    if (modeByte == SEQ_MODE_DRUM)
        return SEQ_MODE_DRUM;
    if (modeByte == SEQ_MODE_KEY)
        return SEQ_MODE_KEY;
    return SEQ_MODE_LIVE;
}

uchar* patternRecord(uchar* usr, const uchar* glob)
{
    // Records lie back to back, kRecordSize bytes each, indexed by the clamped pattern.
    return usr + currentPattern(glob) * kRecordSize;
}

const uchar* patternRecord(const uchar* usr, const uchar* glob)
{
    return usr + currentPattern(glob) * kRecordSize;
}

Block modeBlock(int modeByte)
{
    // A byte that is neither the drum nor the key value selects the live block, as modeOf does.
    switch (modeOf(modeByte)) {
    case SEQ_MODE_DRUM:
        return {kDrumBlock, kDrumBlockSize};
    case SEQ_MODE_KEY:
        return {kKeyBlock, kKeyBlockSize};
    case SEQ_MODE_LIVE:
        break;
    }
    return {kLiveBlock, kLiveBlockSize};
}

bool importPattern(smf::MidiFile& file, uchar* record, int modeByte)
{
    const int track = sourceTrack(file);
    // Nothing in the record is touched when no track has a note-on.
    if (track < 0)
        return false;
    const smf::MidiEventList& events = file[track];
    switch (modeOf(modeByte)) {
    case SEQ_MODE_DRUM:
        importDrum(events, record);
        break;
    case SEQ_MODE_KEY:
        importKey(events, record);
        break;
    case SEQ_MODE_LIVE:
        importLive(events, record);
        break;
    }
    return true;
}

void exportPattern(const uchar* record, int modeByte, smf::MidiFile& file)
{
    // At 96 ticks a quarter, a drum step is 24 ticks and a key step 96, the same values the import
    // divides by.
    file.setTPQ(96);
    switch (modeOf(modeByte)) {
    case SEQ_MODE_DRUM:
        for (int pad = 0; pad < kDrumPads; ++pad) {
            for (int step = 0; step < kSteps; ++step) {
                const int velocity = record[drumStepOffset(pad, step)];
                if (velocity != 0)
                    addNote(file, step * kTicksPerStep, step * kTicksPerStep + kTicksPerStep,
                            record[drumChannelOffset(pad)], record[drumNoteOffset(pad)], velocity);
            }
        }
        break;
    case SEQ_MODE_KEY:
        for (int row = 0; row < kKeyRows; ++row) {
            for (int step = 0; step < kSteps; ++step) {
                const uchar cell = record[keyCellAt(row, step)];
                if (!keyCellActive(cell))
                    continue;
                addNote(file, step * kTicksPerKeyStep, step * kTicksPerKeyStep + kTicksPerKeyStep, 0,
                        row + kKeyLowNote, cell & 0x80 ? cell & 0x7F : cell);
            }
        }
        break;
    case SEQ_MODE_LIVE:
        for (int slot = 0; slot < kLiveSlots; ++slot) {
            const uchar* on = record + liveSlotOffset(slot);
            for (int entry = 0; entry < kLiveEntries; ++entry) {
                const uchar key = on[entry];
                const uchar velocity = on[2 * kLiveEntries + entry];
                if (key == kFreeKey || velocity == 0)
                    continue;
                // The note ends in the first slot from here on that lists its key as ending.
                for (int last = slot; last < kLiveSlots; ++last) {
                    const uchar* off = record + liveSlotOffset(last) + kLiveEntries;
                    if (std::find(off, off + kLiveEntries, key) != off + kLiveEntries) {
                        // A note in slots 3 to 5 starts at tick 72 and ends at (5 + 1) * 24 = 144.
                        // If no slot from here on lists the key as ending, the note is not
                        // written.
                        addNote(file, slot * kTicksPerStep, (last + 1) * kTicksPerStep, 0, key, velocity);
                        break;
                    }
                }
            }
        }
        break;
    }
    // Notes were added pad by pad or row by row, not in time order; sorting puts the track in tick
    // order before it is written.
    file.sortTracks();
}

EchoEffect applyEcho(const Echo& echo, uchar* record)
{
    EchoEffect effect;
    const auto inSteps = [](int step) { return step >= 0 && step < kSteps; };
    if (echo.kind == SEQ_ECHO_DRUM) {
        // Drum echo arguments are pad, step and an operation. 0 clears a step, 1 sets it to 127, 2
        // clears every pad, and 3 clears one pad; any other operation changes nothing.
        const int pad = echo.arg[0];
        const int step = echo.arg[1];
        const int op = echo.arg[2];
        const bool padOk = pad >= 0 && pad < kDrumPads;
        switch (op) {
        case 0:
        case 1:
            if (!padOk || !inSteps(step))
                return effect;
            record[drumStepOffset(pad, step)] = op == 1 ? 127 : 0;
            // The effect names the rows changed, so the dialog redraws only those.
            effect = {SEQ_ECHO_DRUM, pad, pad};
            break;
        case 2:
            for (int d = 0; d < kDrumPads; ++d)
                std::memset(record + drumStepOffset(d, 0), 0, kSteps);
            effect = {SEQ_ECHO_DRUM, 0, kDrumPads - 1};
            break;
        case 3:
            if (!padOk)
                return effect;
            std::memset(record + drumStepOffset(pad, 0), 0, kSteps);
            effect = {SEQ_ECHO_DRUM, pad, pad};
            break;
        default:
            break;
        }
        return effect;
    }
    if (echo.kind != SEQ_ECHO_KEY)
        return effect;

    // Key echo arguments are the first step, the last step, the row and an operation from 0 to 3,
    // with the same meanings as for drums.
    const int first = echo.arg[0];
    const int last = echo.arg[1];   // 0: the first step alone
    const int row = echo.arg[2];
    const int op = echo.arg[3];
    const bool rowOk = row >= 0 && row < kKeyRows;
    switch (op) {
    case 0:
    case 1:
        if (!rowOk || !inSteps(first) || !inSteps(last))
            return effect;
        // A lone step becomes 255. For a span, say first 4 and last 7 with op 1, steps 5 and 6
        // clear, step 4 becomes 127 and step 7 becomes 128; op 0 leaves all four at 0.
        if (last == 0) {
            record[keyCellAt(row, first)] = op == 1 ? 255 : 0;
        } else {
            for (int step = first + 1; step < last; ++step)
                record[keyCellAt(row, step)] = 0;
            record[keyCellAt(row, first)] = op == 1 ? 127 : 0;
            record[keyCellAt(row, last)] = op == 1 ? 128 : 0;
        }
        effect = {SEQ_ECHO_KEY, row, row};
        break;
    case 2:
        std::memset(record + kKeyBlock, 0, kKeyBlockSize);
        effect = {SEQ_ECHO_KEY, 0, kKeyRows - 1};
        break;
    case 3: {
        if (!inSteps(first) || !inSteps(last))
            return effect;
        const int to = last == 0 ? first : last;
        // Clears kKeyRows bytes from row 0 of each step in turn, relying on the rows of one step
        // lying next to each other in the record.
        for (int step = first; step <= to; ++step)
            std::memset(record + keyCellAt(0, step), 0, kKeyRows);
        effect = {SEQ_ECHO_KEY, 0, kKeyRows - 1};
        break;
    }
    default:
        break;
    }
    return effect;
}

} // namespace SeqPattern
