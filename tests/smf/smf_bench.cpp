// Reading and writing speed of the MIDI-file library on a generated file of
// mixed events (notes, controllers, bends, pressure, program changes, SysEx,
// texts and tempos across 16 tracks). Not a test: run
//   build/bin/smf_bench [megabytes (40)] [passes (5)]
//
// Every figure is measured as a program would see it, with the memory
// allocator as it comes:
// - write: into a stream that takes the bytes and keeps none, so the figure
//   is the library's own; and into a file;
// - read: the first read of a process, which needs memory the process never
//   had (on virtual machines handing out new memory is slow), measured in a
//   new process of its own; then repeated reads in one process, where the
//   memory of the previous file is used again ("sustained": the median).
// The target for both directions is 30 MB/s on one core.

#include "MidiFile.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#if defined(__unix__) || defined(__APPLE__)
#include <fcntl.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#define SMF_BENCH_POSIX 1
extern char** environ;
#endif

namespace {

using Clock = std::chrono::steady_clock;

constexpr double kTargetMBs = 30.0;

double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

double megabytes(std::size_t bytes)
{
    return bytes / (1024.0 * 1024.0);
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

void generate(smf::MidiFile& file, double size)
{
    const int trackCount = 16;
    file.addTracks(trackCount - 1);
    file.setTPQ(480);
    Lcg random;
    // About 4.4 bytes an event on average once written.
    const long long events = static_cast<long long>(size * 1024 * 1024 / 4.4);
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

// Takes every byte written and keeps none.
class CountingBuffer : public std::streambuf {
public:
    std::size_t count = 0;

protected:
    int_type overflow(int_type c) override
    {
        if (!traits_type::eq_int_type(c, traits_type::eof()))
            ++count;
        return traits_type::not_eof(c);
    }
    std::streamsize xsputn(const char*, std::streamsize n) override
    {
        count += static_cast<std::size_t>(n);
        return n;
    }
};

// A stream over bytes that are already in memory, without copying them.
class MemoryBuffer : public std::streambuf {
public:
    explicit MemoryBuffer(std::string& bytes)
    {
        char* begin = &bytes[0];
        setg(begin, begin, begin + bytes.size());
    }

protected:
    pos_type seekoff(off_type offset, std::ios::seekdir dir, std::ios::openmode) override
    {
        char* target = dir == std::ios::beg ? eback() + offset
            : dir == std::ios::cur          ? gptr() + offset
                                            : egptr() + offset;
        if (target < eback() || target > egptr())
            return pos_type(off_type(-1));
        setg(eback(), target, egptr());
        return pos_type(target - eback());
    }
    pos_type seekpos(pos_type position, std::ios::openmode mode) override
    {
        return seekoff(off_type(position), std::ios::beg, mode);
    }
};

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

// How fast this machine hands out memory the process never had, in pages of
// 4 KiB and, where the system offers them, in huge pages.
double freshMemoryRate(bool huge)
{
#ifdef SMF_BENCH_POSIX
    const std::size_t size = std::size_t(256) << 20;
    const Clock::time_point start = Clock::now();
    void* block = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (block == MAP_FAILED)
        return 0.0;
#ifdef MADV_HUGEPAGE
    if (huge)
        madvise(block, size, MADV_HUGEPAGE);
#else
    if (huge) {
        munmap(block, size);
        return 0.0;
    }
#endif
    char* bytes = static_cast<char*>(block);
    for (std::size_t i = 0; i < size; i += 4096)
        bytes[i] = 1;
    const double seconds = secondsSince(start);
    munmap(block, size);
    return megabytes(size) / seconds;
#else
    (void)huge;
    return 0.0;
#endif
}

// Resident memory of the process in bytes, 0 where the system does not tell.
std::size_t residentBytes()
{
#ifdef __linux__
    std::ifstream statm("/proc/self/statm");
    std::size_t pages = 0;
    std::size_t resident = 0;
    if (statm >> pages >> resident)
        return resident * 4096;
#endif
    return 0;
}

// Reads the file once and prints the time: the first read of a new process.
int readOnce(const char* path)
{
    std::ifstream input(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(input)), std::istreambuf_iterator<char>());
    MemoryBuffer buffer(bytes);
    std::istream in(&buffer);
    smf::MidiFile file;
    const std::size_t before = residentBytes();
    const Clock::time_point start = Clock::now();
    if (!file.read(in))
        return 1;
    const double seconds = secondsSince(start);
    const std::size_t after = residentBytes();
    std::printf("%.3f %zu\n", seconds, after > before ? after - before : 0);
    return 0;
}

struct Verdict {
    const char* what;
    double rate;
};

void line(const char* what, std::size_t bytes, double seconds)
{
    std::printf("  %-46s %7.3f s  %8.1f MB/s\n", what, seconds, megabytes(bytes) / seconds);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::strcmp(argv[1], "--read-once") == 0)
        return readOnce(argv[2]);

    const double size = argc > 1 ? std::atof(argv[1]) : 40.0;
    const int passes = argc > 2 ? std::max(3, std::atoi(argv[2])) : 5;

    smf::MidiFile source;
    const Clock::time_point built = Clock::now();
    generate(source, size);
    const double buildTime = secondsSince(built);

    std::ostringstream memory;
    if (!source.write(memory)) {
        std::fprintf(stderr, "write failed\n");
        return 1;
    }
    std::string bytes = memory.str();
    memory.str(std::string());
    int eventCount = 0;
    for (int t = 0; t < source.getTrackCount(); ++t)
        eventCount += source.getEventCount(t);
    std::printf("file: %.1f MB, %d tracks, %d events (%.1f bytes each), generated in %.2f s\n",
                megabytes(bytes.size()), source.getTrackCount(), eventCount,
                static_cast<double>(bytes.size()) / eventCount, buildTime);

    std::vector<Verdict> verdicts;

    // Writing.
    std::printf("write\n");
    std::vector<double> writeTimes;
    for (int pass = 0; pass < passes; ++pass) {
        CountingBuffer counter;
        std::ostream out(&counter);
        const Clock::time_point start = Clock::now();
        if (!source.write(out) || counter.count != bytes.size()) {
            std::fprintf(stderr, "write failed\n");
            return 1;
        }
        writeTimes.push_back(secondsSince(start));
    }
    line("to a stream, first pass", bytes.size(), writeTimes.front());
    const double writeSustained = median(std::vector<double>(writeTimes.begin() + 1, writeTimes.end()));
    line("to a stream, sustained (median of later passes)", bytes.size(), writeSustained);
    const std::string path = "smf_bench.mid";
    Clock::time_point start = Clock::now();
    if (!source.write(path)) {
        std::fprintf(stderr, "write to %s failed\n", path.c_str());
        return 1;
    }
    const double fileWrite = secondsSince(start);
    line("to a file", bytes.size(), fileWrite);
    verdicts.push_back({ "write, sustained", megabytes(bytes.size()) / writeSustained });
    verdicts.push_back({ "write to a file", megabytes(bytes.size()) / fileWrite });

    // Reading: first in a process of its own.
    std::printf("read\n");
    double firstRead = 0.0;
    std::size_t readMemory = 0;
#ifdef SMF_BENCH_POSIX
    {
        const std::string output = "smf_bench.out";
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        char mode[] = "--read-once";
        std::string file = path;
        char* childArgs[] = { argv[0], mode, &file[0], nullptr };
        pid_t child = 0;
        int status = 0;
        if (posix_spawnp(&child, argv[0], &actions, nullptr, childArgs, environ) == 0
            && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0) {
            std::ifstream result(output);
            result >> firstRead >> readMemory;
        }
        posix_spawn_file_actions_destroy(&actions);
        std::remove(output.c_str());
    }
#endif
    if (firstRead > 0.0) {
        line("first read of a new process", bytes.size(), firstRead);
        verdicts.push_back({ "read, first of a new process", megabytes(bytes.size()) / firstRead });
    }

    // Then repeated reads in this process.
    std::vector<double> readTimes;
    for (int pass = 0; pass < passes; ++pass) {
        MemoryBuffer buffer(bytes);
        std::istream in(&buffer);
        smf::MidiFile back;
        start = Clock::now();
        if (!back.read(in)) {
            std::fprintf(stderr, "read failed\n");
            return 1;
        }
        readTimes.push_back(secondsSince(start));
    }
    line("in this process, first pass", bytes.size(), readTimes.front());
    const double readSustained = median(std::vector<double>(readTimes.begin() + 1, readTimes.end()));
    line("in this process, sustained (median of later passes)", bytes.size(), readSustained);
    verdicts.push_back({ "read, sustained", megabytes(bytes.size()) / readSustained });
    {
        smf::MidiFile back;
        start = Clock::now();
        if (!back.read(path)) {
            std::fprintf(stderr, "read of %s failed\n", path.c_str());
            return 1;
        }
        line("from a file", bytes.size(), secondsSince(start));
    }
    std::remove(path.c_str());

    std::printf("machine\n");
    std::printf("  memory the process never had: %.0f MB/s in 4 KiB pages, %.0f MB/s in huge pages\n",
                freshMemoryRate(false), freshMemoryRate(true));
    if (readMemory > 0)
        std::printf("  a read file takes %.0f MB of memory, %.0f bytes an event\n", megabytes(readMemory),
                    static_cast<double>(readMemory) / eventCount);

    std::printf("target %.0f MB/s on one core\n", kTargetMBs);
    bool allMet = true;
    for (const Verdict& verdict : verdicts) {
        const bool met = verdict.rate >= kTargetMBs;
        allMet = allMet && met;
        std::printf("  %-30s %8.1f MB/s  %s\n", verdict.what, verdict.rate, met ? "met" : "NOT MET");
    }
    return allMet ? 0 : 2;
}
