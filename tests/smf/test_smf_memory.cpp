// What reading costs in memory, measured from outside: each read runs in a
// child process under a 2 GiB address-space limit and its peak resident size
// comes from wait4. Small hostile files with many tracks, lying or honest
// chunk lengths and one large SysEx must read within a small fraction of that;
// a file that needs more memory than there is fails the read with a message.
#include "SmfFixtures.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <streambuf>
#include <sys/resource.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

using smf::MidiFile;
using namespace smftest;

#if defined(__SANITIZE_ADDRESS__)
#define SMF_UNDER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SMF_UNDER_ASAN 1
#endif
#endif

namespace {

constexpr rlim_t kAddressLimit = rlim_t(2) << 30;
// Well under the 512 MB the editor may spend on a file of a megabyte; the
// old per-track reservation took a gigabyte and more for these files.
constexpr long kResidentLimitKb = 128 * 1024;

// Exit codes of the child.
enum Outcome { Read = 0, Refused = 1, WrongContent = 2, Threw = 3 };

const std::string kEotTrack = str(bytes("00 ff 2f 00"));

std::string manyTracks(int count, const std::string& lengthField)
{
    std::string data = header(1, count, 96);
    data.reserve(data.size() + static_cast<size_t>(count) * 12);
    for (int i = 0; i < count; ++i)
        data += "MTrk" + str(bytes(lengthField)) + kEotTrack;
    return data;
}

// Lying tracks, then one honest track holding a SysEx of `size` bytes.
std::string lyingTracksAndSysEx(int lying, unsigned size)
{
    std::string data = header(1, lying + 1, 96);
    for (int i = 0; i < lying; ++i)
        data += "MTrk" + str(bytes("ff ff ff ff")) + kEotTrack;
    std::string events("\x00\xF0", 2);
    events.push_back(static_cast<char>(0x80 | ((size >> 14) & 0x7F)));
    events.push_back(static_cast<char>(0x80 | ((size >> 7) & 0x7F)));
    events.push_back(static_cast<char>(size & 0x7F));
    events.append(size - 1, '\x01');
    events.push_back('\xF7');
    events += kEotTrack;
    data += "MTrk";
    putBE(data, events.size(), 4);
    return data + events;
}

// A stream that cannot seek, as a pipe: the reader cannot know what is left.
class PipeBuffer : public std::streambuf {
public:
    explicit PipeBuffer(const std::string& data) : m_data(data)
    {
        char* begin = &m_data[0];
        setg(begin, begin, begin + m_data.size());
    }

private:
    std::string m_data;
};

enum class Source { File, Pipe, Text };

struct Child {
    int status = 0;
    long peakKb = 0;
    std::string err;
};

// Reads `data` in a child process and checks the tracks with `expect`; the
// child's exit code tells the outcome. The child's address space is limited
// to `limit` bytes, or, with a `headroom`, to what it has right before the
// read and that many bytes more (0 for neither).
template <class Expect>
Child readInChild(const std::string& data, Source source, rlim_t limit, rlim_t headroom, Expect expect)
{
    std::string path;
    if (source == Source::File) {
        char name[] = "/tmp/smf_memory_XXXXXX";
        const int fd = mkstemp(name);
        if (fd < 0 || write(fd, data.data(), data.size()) != static_cast<ssize_t>(data.size()))
            fail(__FILE__, __LINE__, "cannot write the test file");
        close(fd);
        path = name;
    }
    int errPipe[2];
    if (pipe(errPipe) != 0)
        fail(__FILE__, __LINE__, "no pipe");

    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(errPipe[1], 2);
        close(errPipe[0]);
        close(errPipe[1]);
        int code = Threw;
        try {
            MidiFile file;
            PipeBuffer buffer(source == Source::File ? std::string() : data);
            std::istream input(&buffer);
            if (headroom != 0)
                limit = static_cast<rlim_t>(addressSpace()) + headroom;
            if (limit != 0) {
                const rlimit space = { limit, limit };
                setrlimit(RLIMIT_AS, &space);
            }
            const bool ok = source == Source::File ? file.read(path) : file.read(input);
            code = !ok ? Refused : expect(file) ? Read : WrongContent;
        } catch (...) {
            code = Threw;
        }
        _exit(code);
    }
    close(errPipe[1]);
    Child child;
    char chunk[4096];
    ssize_t got = 0;
    while ((got = read(errPipe[0], chunk, sizeof chunk)) > 0 || (got < 0 && errno == EINTR)) {
        if (got > 0)
            child.err.append(chunk, static_cast<size_t>(got));
    }
    close(errPipe[0]);
    rusage usage {};
    int status = 0;
    while (wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    child.status = status;
    child.peakKb = usage.ru_maxrss;
    if (!path.empty())
        unlink(path.c_str());
    return child;
}

std::string describe(const Child& child)
{
    if (WIFSIGNALED(child.status))
        return "killed by signal " + std::to_string(WTERMSIG(child.status));
    static const char* const outcomes[] = { "read", "refused", "read wrong content", "threw" };
    const int code = WEXITSTATUS(child.status);
    return code >= 0 && code <= 3 ? outcomes[code] : "exit " + std::to_string(code);
}

// Every track holds its end-of-track alone, but for a last track with a
// SysEx of 1 MiB (F0 and its data) before it.
bool holdsTheEvents(MidiFile& file)
{
    for (int t = 0; t < file.getTrackCount(); ++t) {
        const int count = file.getEventCount(t);
        if (count < 1 || count > 2 || !file[t][count - 1].isEndOfTrack())
            return false;
        if (count == 2 && (t != file.getTrackCount() - 1 || file[t][0].size() != (1u << 20) + 1))
            return false;
    }
    return true;
}

rlim_t addressLimit()
{
#ifdef SMF_UNDER_ASAN
    return 0; // the sanitizer's shadow memory alone is beyond any such limit
#else
    return kAddressLimit;
#endif
}

} // namespace

SMF_TEST(manyTracksReadWithinBoundedMemory)
{
    struct Row {
        const char* name;
        std::string data;
        int tracks;
    };
    const std::vector<Row> rows = {
        { "10,000 lying tracks", manyTracks(10000, "ff ff ff ff"), 10000 },
        { "65,535 lying tracks", manyTracks(65535, "ff ff ff ff"), 65535 },
        { "30,000 honest tracks", manyTracks(30000, "00 00 00 04"), 30000 },
        { "65,535 honest tracks", manyTracks(65535, "00 00 00 04"), 65535 },
        // Every track claims (about) the rest of the file.
        { "10,000 tracks claiming 120,000 bytes", manyTracks(10000, "00 01 d4 c0"), 10000 },
        { "1,000 lying tracks and a 1 MiB SysEx", lyingTracksAndSysEx(1000, 1u << 20), 1001 },
    };
    CHECK_EQ(rows[0].data.size(), size_t(120014));
    CHECK_EQ(rows[1].data.size(), size_t(786434));
    CHECK_EQ(rows[2].data.size(), size_t(360014));

    for (const Row& row : rows) {
        for (const Source source : { Source::File, Source::Pipe }) {
            const std::string name = std::string(row.name) + (source == Source::File ? " (file)" : " (pipe)");
            const int tracks = row.tracks;
            const Child child = readInChild(row.data, source, addressLimit(), 0, [tracks](MidiFile& file) {
                return file.getTrackCount() == tracks && holdsTheEvents(file);
            });
            if (!WIFEXITED(child.status) || WEXITSTATUS(child.status) != Read)
                fail(__FILE__, __LINE__, name + ": " + describe(child) + " [" + child.err + "]");
            if (child.peakKb > kResidentLimitKb)
                fail(__FILE__, __LINE__, name + ": peak resident " + std::to_string(child.peakKb) + " KiB");
        }
    }
}

// Memory that cannot be had fails the read with a message; nothing is thrown
// and the process goes on.
SMF_TEST(memoryThatCannotBeHadFailsTheRead)
{
#ifdef SMF_UNDER_ASAN
    std::fprintf(stderr, "skipped under the address sanitizer, whose own memory defeats the limit\n");
    return;
#endif
    // 300,000 notes: tens of megabytes of events from 1.2 MB of file.
    std::string notes;
    for (int i = 0; i < 300000; ++i)
        notes += "00 90 3c 40 ";
    const std::string binary = smfFile({ notes + "00 ff 2f 00" });
    std::string text = "\"MThd\" 4'6 2'0 2'1 2'96\n\"MTrk\" 4'" + std::to_string(300000 * 4 + 4) + "\n";
    for (int i = 0; i < 300000; ++i)
        text += "v0 90 '60 '64\n";
    text += "v0 ff 2f v0\n";

    struct Row {
        const char* name;
        const std::string* data;
        Source source;
    };
    const Row rows[] = {
        { "binary file", &binary, Source::File },
        { "binary stream", &binary, Source::Pipe },
        { "text", &text, Source::Text },
    };
    for (const Row& row : rows) {
        // A few megabytes more than the process has before the read.
        const Child child = readInChild(*row.data, row.source, 0, rlim_t(8) << 20, [](MidiFile&) { return true; });
        if (!WIFEXITED(child.status) || WEXITSTATUS(child.status) != Refused)
            fail(__FILE__, __LINE__, std::string(row.name) + ": " + describe(child) + " [" + child.err + "]");
        CHECK_CONTAINS(child.err, "Error: not enough memory to read the file\n");

        // Without the limit the same input reads.
        const Child free = readInChild(*row.data, row.source, 0, 0, [](MidiFile& file) {
            return file.getTrackCount() == 1 && file.getEventCount(0) == 300001;
        });
        if (!WIFEXITED(free.status) || WEXITSTATUS(free.status) != Read)
            fail(__FILE__, __LINE__, std::string(row.name) + " without a limit: " + describe(free));
    }
}

SMF_TEST_MAIN
