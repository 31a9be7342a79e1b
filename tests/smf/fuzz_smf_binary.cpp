// libFuzzer target for the binary Standard MIDI File reader. Whatever the
// input, reading must end without a crash, hang or unbounded allocation; a
// file that reads must pair, sort, copy and write, and the written bytes must
// read back to the same events and write again to the same bytes.

#include "MidiFile.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>

namespace {

class Silence {
public:
    Silence()
        : m_err(std::cerr.rdbuf(m_sink.rdbuf())), m_out(std::cout.rdbuf(m_sink.rdbuf()))
    {
    }
    ~Silence()
    {
        std::cerr.rdbuf(m_err);
        std::cout.rdbuf(m_out);
    }

private:
    std::ostringstream m_sink;
    std::streambuf* m_err;
    std::streambuf* m_out;
};

[[noreturn]] void violated(const char* what)
{
    std::fprintf(stderr, "invariant violated: %s\n", what);
    std::abort();
}

bool sameEvents(smf::MidiFile& a, smf::MidiFile& b)
{
    if (a.getTrackCount() != b.getTrackCount())
        return false;
    for (int t = 0; t < a.getTrackCount(); ++t) {
        if (a.getEventCount(t) != b.getEventCount(t))
            return false;
        for (int i = 0; i < a.getEventCount(t); ++i) {
            const smf::MidiEvent& x = a[t][i];
            const smf::MidiEvent& y = b[t][i];
            if (x.tick != y.tick)
                return false;
            // The closing end-of-track is always written as FF 2F 00.
            if (x.isEndOfTrack() && y.isEndOfTrack())
                continue;
            if (static_cast<const std::vector<unsigned char>&>(x)
                != static_cast<const std::vector<unsigned char>&>(y))
                return false;
        }
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Silence silence;
    const std::string input(reinterpret_cast<const char*>(data), size);

    smf::MidiFile file;
    std::istringstream in(input);
    if (!file.readSmf(in))
        return 0;
    if (!file.status())
        violated("success with a false status");

    // Whatever the reader takes, the writer must be able to write.
    std::ostringstream out;
    if (!file.write(out))
        violated("a file that reads cannot be written");
    {
        const std::string written = out.str();
        smf::MidiFile back;
        std::istringstream again(written);
        if (!back.readSmf(again))
            violated("written file does not read back");
        if (!sameEvents(file, back))
            violated("written file reads back to other events");
        if (back.getTicksPerQuarterNote() != file.getTicksPerQuarterNote())
            violated("resolution changed");
        std::ostringstream second;
        if (!back.write(second) || second.str() != written)
            violated("second write differs");
    }

    smf::MidiFile copy(file);
    copy.linkNotePairs();
    copy.sortTracks();
    copy.makeDeltaTicks();
    copy.makeAbsoluteTicks();
    smf::MidiFile moved(std::move(copy));
    moved.clearLinks();
    return 0;
}
