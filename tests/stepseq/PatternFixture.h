#pragma once

// Small helpers of the step-sequencer tests: a pattern record with room around it and
// Standard MIDI Files built in memory.

#include "MidiFile.h"
#include "SeqPattern.h"

#include <sstream>
#include <string>
#include <vector>

// One record of the preset area with guard bytes before and after it, so that a write
// outside the record shows as a changed guard.
struct RecordBuffer {
    static constexpr unsigned int kGuard = 64;
    std::vector<unsigned char> bytes = std::vector<unsigned char>(SeqPattern::kRecordSize + 2 * kGuard, 0x5A);

    unsigned char* record() { return bytes.data() + kGuard; }
    unsigned char& at(unsigned int offset) { return bytes[kGuard + offset]; }
};

struct TestNote {
    int tick;
    int key;
    int velocity;
    int channel;
    int offTick;   // -1: no note-off
};

// A file as the reader leaves it: one track per list, note pairs linked, times analysed.
inline smf::MidiFile makeFile(const std::vector<std::vector<TestNote>>& tracks)
{
    smf::MidiFile file;
    file.setTPQ(96);
    for (std::size_t t = 1; t < tracks.size(); ++t)
        file.addTrack();
    for (std::size_t t = 0; t < tracks.size(); ++t) {
        for (const TestNote& n : tracks[t]) {
            file.addNoteOn(int(t), n.tick, n.channel, n.key, n.velocity);
            if (n.offTick >= 0)
                file.addNoteOff(int(t), n.offTick, n.channel, n.key);
        }
    }
    file.sortTracks();
    file.linkNotePairs();
    file.doTimeAnalysis();
    return file;
}

// The bytes of a written file, and the file read back from them.
inline std::string fileBytes(smf::MidiFile& file)
{
    std::ostringstream out;
    file.write(out);
    return out.str();
}

inline smf::MidiFile readBack(const std::string& bytes)
{
    std::istringstream in(bytes);
    smf::MidiFile file;
    file.read(in);
    file.doTimeAnalysis();
    file.linkNotePairs();
    return file;
}
