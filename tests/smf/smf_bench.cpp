// Reading and writing speed of the MIDI-file library on a generated file of
// mixed events (notes, controllers, bends, pressure, program changes, SysEx,
// texts and tempos across 16 tracks). Prints MB/s for each direction, in
// memory and through a file. Not a test: run
//   build/bin/smf_bench [megabytes (40)] [passes (4)]

#include "MidiFile.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// A small fixed generator, so that every run measures the same file.
struct Lcg {
    unsigned long long state = 0x2545F4914F6CDD1Dull;
    unsigned next()
    {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<unsigned>(state >> 33);
    }
};

void generate(smf::MidiFile& file, double megabytes)
{
    const int trackCount = 16;
    file.addTracks(trackCount - 1);
    file.setTPQ(480);
    Lcg random;
    // About 5.5 bytes an event on average once written.
    const long long events = static_cast<long long>(megabytes * 1024 * 1024 / 5.5);
    const long long perTrack = events / trackCount;
    for (int t = 0; t < trackCount; ++t) {
        file.allocateEvents(t, static_cast<int>(perTrack + 16));
        int tick = 0;
        const int channel = t % 16;
        file.addTrackName(t, 0, "track " + std::to_string(t));
        for (long long i = 0; i < perTrack; ++i) {
            tick += static_cast<int>(random.next() % 24);
            const unsigned kind = random.next() % 200;
            if (kind < 150) {
                const int key = 24 + static_cast<int>(random.next() % 80);
                if (kind % 2)
                    file.addNoteOn(t, tick, channel, key, 1 + static_cast<int>(random.next() % 127));
                else
                    file.addNoteOff(t, tick, channel, key);
            } else if (kind < 175) {
                file.addController(t, tick, channel, static_cast<int>(random.next() % 120),
                                   static_cast<int>(random.next() % 128));
            } else if (kind < 188) {
                smf::MidiEvent bend;
                bend.makePitchBend(channel, static_cast<int>(random.next() % 16384));
                bend.tick = tick;
                file.addEvent(t, bend);
            } else if (kind < 192) {
                std::vector<unsigned char> pressure = { static_cast<unsigned char>(0xD0 | channel),
                                                        static_cast<unsigned char>(random.next() % 128) };
                file.addEvent(t, tick, pressure);
            } else if (kind < 195) {
                file.addPatchChange(t, tick, channel, static_cast<int>(random.next() % 128));
            } else if (kind < 197) {
                std::vector<unsigned char> data(8 + random.next() % 40);
                for (unsigned char& byte : data)
                    byte = static_cast<unsigned char>(random.next() % 128);
                smf::MidiEvent sysex;
                sysex.makeSysExMessage(data);
                sysex.tick = tick;
                file.addEvent(t, sysex);
            } else if (kind < 199) {
                file.addText(t, tick, std::string(4 + random.next() % 24, 'a' + static_cast<char>(random.next() % 26)));
            } else {
                file.addTempo(t, tick, 60.0 + random.next() % 120);
            }
        }
    }
}

// How fast this machine hands out memory that was never touched: a cold
// read needs about 100 bytes of it per event.
double freshMemoryRate()
{
    const std::size_t size = 64u << 20;
    const Clock::time_point start = Clock::now();
    char* block = static_cast<char*>(std::malloc(size));
    if (block == nullptr)
        return 0.0;
    for (std::size_t i = 0; i < size; i += 4096)
        block[i] = static_cast<char>(i);
    const double seconds = secondsSince(start);
    volatile char sink = block[size / 2];
    (void)sink;
    std::free(block);
    return 64.0 / seconds;
}

void report(const char* what, std::size_t bytes, double seconds)
{
    const double mb = bytes / (1024.0 * 1024.0);
    std::printf("%-24s %8.1f MB in %6.3f s: %8.1f MB/s\n", what, mb, seconds, mb / seconds);
}

} // namespace

int main(int argc, char** argv)
{
    const double freshRate = freshMemoryRate();
#ifdef __GLIBC__
    // Keep freed memory in the process between passes: the first touch of new
    // memory is what a cold pass mostly measures on a virtual machine, and
    // every event is a heap object of about 100 bytes.
    mallopt(M_TRIM_THRESHOLD, INT_MAX);
    mallopt(M_MMAP_THRESHOLD, 1 << 30);
    mallopt(M_TOP_PAD, 64 << 20);
#endif
    const double megabytes = argc > 1 ? std::atof(argv[1]) : 40.0;
    const int passes = argc > 2 ? std::max(2, std::atoi(argv[2])) : 4;
    smf::MidiFile source;
    const Clock::time_point built = Clock::now();
    generate(source, megabytes);
    std::printf("generated %d tracks in %.2f s\n", source.getTrackCount(), secondsSince(built));

    // In memory, several passes: the first one cold, the best of the others
    // the sustained speed.
    std::string bytes;
    double writeFirst = 0.0;
    double writeBest = 1e30;
    double readFirst = 0.0;
    double readBest = 1e30;
    int eventCount = 0;
    for (int pass = 0; pass < passes; ++pass) {
        std::ostringstream out;
        Clock::time_point start = Clock::now();
        if (!source.write(out)) {
            std::fprintf(stderr, "write failed\n");
            return 1;
        }
        const double writeTime = secondsSince(start);
        bytes = out.str();

        smf::MidiFile back;
        std::istringstream in(bytes);
        start = Clock::now();
        if (!back.read(in)) {
            std::fprintf(stderr, "read failed\n");
            return 1;
        }
        const double readTime = secondsSince(start);
        eventCount = 0;
        for (int t = 0; t < back.getTrackCount(); ++t)
            eventCount += back.getEventCount(t);
        if (pass == 0) {
            writeFirst = writeTime;
            readFirst = readTime;
        } else {
            writeBest = std::min(writeBest, writeTime);
            readBest = std::min(readBest, readTime);
        }
    }
    report("write, first pass", bytes.size(), writeFirst);
    report("write, sustained", bytes.size(), writeBest);
    report("read, first pass", bytes.size(), readFirst);
    report("read, sustained", bytes.size(), readBest);

    // Through a file.
    const std::string path = "smf_bench.mid";
    Clock::time_point start = Clock::now();
    if (!source.write(path)) {
        std::fprintf(stderr, "write to %s failed\n", path.c_str());
        return 1;
    }
    report("write, file", bytes.size(), secondsSince(start));
    {
        smf::MidiFile back;
        start = Clock::now();
        if (!back.read(path)) {
            std::fprintf(stderr, "read of %s failed\n", path.c_str());
            return 1;
        }
        report("read, file", bytes.size(), secondsSince(start));
    }
    std::remove(path.c_str());
    std::printf("%d events, %.1f bytes of file each\n", eventCount,
                static_cast<double>(bytes.size()) / eventCount);
    std::printf("fresh memory on this machine: %.0f MB/s\n", freshRate);
    return 0;
}
