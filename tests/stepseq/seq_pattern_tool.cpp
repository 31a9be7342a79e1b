// Pattern files for the check with another MIDI-file reader (check_mido.py):
//   seq_pattern_tool export <dir>   writes drum.mid, key.mid and live.mid of fixed patterns
//   seq_pattern_tool import <file>  imports a file as a drum pattern whose pad p plays
//                                   note 36 + p and prints "pad step velocity channel"
#include "MidiFile.h"
#include "SeqPattern.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

using namespace SeqPattern;

namespace {

// A zeroed record whose live slots are each filled with kFreeKey over 2 * kLiveEntries bytes, the
// base of every pattern below.
std::vector<unsigned char> emptyRecord()
{
    std::vector<unsigned char> record(kRecordSize, 0);
    for (int slot = 0; slot < kLiveSlots; ++slot)
        std::memset(record.data() + liveSlotOffset(slot), kFreeKey, 2 * kLiveEntries);
    return record;
}

bool writePattern(const std::string& path, const std::vector<unsigned char>& record, int mode)
{
    smf::MidiFile file;
    // exportPattern reads the record in the given mode and fills the file; the result of write
    // becomes this function's result.
    exportPattern(record.data(), mode, file);
    return file.write(path);
}

} // namespace

int main(int argc, char** argv)
{
    // Exit status 2 for a wrong argument count or unknown command, 1 when a write, read or import
    // fails, 0 otherwise.
    if (argc != 3)
        return 2;
    const std::string command = argv[1];
    if (command == "export") {
        const std::string dir = argv[2];
        std::vector<unsigned char> drum = emptyRecord();
        // Pad 0 plays note 36 on channel 9 at steps 0 and 1 with velocities 127 and 100; pad 5
        // plays note 42 on channel 2 at step 63 with velocity 1.
        drum[drumNoteOffset(0)] = 36;
        drum[drumChannelOffset(0)] = 9;
        drum[drumStepOffset(0, 0)] = 127;
        drum[drumStepOffset(0, 1)] = 100;
        drum[drumNoteOffset(5)] = 42;
        drum[drumChannelOffset(5)] = 2;
        drum[drumStepOffset(5, 63)] = 1;
        std::vector<unsigned char> key = emptyRecord();
        key[keyCellAt(48, 3)] = 228;
        key[keyCellAt(0, 0)] = 255;
        key[keyCellAt(7, 0)] = 128;
        std::vector<unsigned char> live = emptyRecord();
        unsigned char* slot = live.data() + liveSlotOffset(4);
        slot[0] = 60;
        slot[20] = 90;
        live[liveSlotOffset(6) + kLiveEntries] = 60;
        // && stops at the first failed write, so the files after it are not written.
        const bool ok = writePattern(dir + "/drum.mid", drum, SEQ_MODE_DRUM)
            && writePattern(dir + "/key.mid", key, SEQ_MODE_KEY)
            && writePattern(dir + "/live.mid", live, SEQ_MODE_LIVE);
        return ok ? 0 : 1;
    }
    if (command == "import") {
        smf::MidiFile file;
        if (!file.read(argv[2]))
            return 1;
        // Time analysis and note pairing run before importPattern, as the test fixture's readBack
        // does for files read back from bytes.
        file.doTimeAnalysis();
        file.linkNotePairs();
        std::vector<unsigned char> record = emptyRecord();
        // Pad p is set to note 36 + p, so notes from 36 upwards land on successive pads.
        for (int pad = 0; pad < kDrumPads; ++pad)
            record[drumNoteOffset(pad)] = static_cast<unsigned char>(36 + pad);
        if (!importPattern(file, record.data(), SEQ_MODE_DRUM))
            return 1;
        // Only steps with a non-zero velocity are printed, each with its pad's channel.
        for (int pad = 0; pad < kDrumPads; ++pad)
            for (int step = 0; step < kSteps; ++step)
                if (record[drumStepOffset(pad, step)] != 0)
                    std::printf("%d %d %d %d\n", pad, step, record[drumStepOffset(pad, step)],
                                record[drumChannelOffset(pad)]);
        return 0;
    }
    return 2;
}
