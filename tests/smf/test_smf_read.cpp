// Reading Standard MIDI Files: header and track checks with their messages,
// division decoding, running status, SysEx and meta framing, malformed and
// hostile input, Base64 and text input, copying files.
#include "LargestAllocation.h"
#include "SmfFixtures.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <new>

#if defined(__unix__) || defined(__APPLE__)
#include "../app/StuckFifo.h"
#endif

using smf::MidiFile;
using namespace smftest;

namespace {

// A stream that cannot seek, as a pipe.
class PipeBuffer : public std::streambuf {
public:
    // The string is copied and the get area is set over the copy. seekoff and seekpos are not
    // overridden, so std::streambuf's defaults make every seek fail, as on a pipe.
    explicit PipeBuffer(const std::string& data) : m_data(data)
    {
        char* begin = &m_data[0];
        setg(begin, begin, begin + m_data.size());
    }

private:
    // The get-area pointers point into this string, so it must outlive them and stay unchanged
    // after the constructor.
    std::string m_data;
};

// A delta of 0 and the end-of-track meta message, appended to close each track body.
const std::string kEot = "00 ff 2f 00";

// Concatenates count copies of text; a count of zero or less gives an empty string.
std::string repeated(const std::string& text, int count)
{
    std::string out;
    for (int i = 0; i < count; ++i)
        out += text;
    return out;
}

} // namespace

SMF_TEST(newFile)
{
    // A new file holds one empty track at 120 ticks per quarter in absolute ticks, with split
    // tracks, a good status and no filename.
    MidiFile file;
    CHECK_EQ(file.getTrackCount(), 1);
    CHECK_EQ(file.getEventCount(0), 0);
    CHECK_EQ(file.getTicksPerQuarterNote(), 120);
    CHECK(file.isAbsoluteTicks());
    CHECK(file.hasSplitTracks());
    CHECK(file.status());
    CHECK_EQ(std::string(file.getFilename()), std::string());
}

SMF_TEST(fileThatCannotBeOpened)
{
    MidiFile file;
    file.addTrack();
    Capture capture;
    // A missing file makes read return false and the status false while printing nothing on
    // stderr, and the two tracks already present are kept.
    CHECK(!file.read("/nonexistent-dir/sub/song.mid"));
    CHECK(!file.status());
    CHECK_EQ(capture.err(), std::string());
    CHECK_EQ(file.getTrackCount(), 2);
    // Only the last path component is stored as the filename, even when the open fails.
    CHECK_EQ(std::string(file.getFilename()), std::string("song.mid"));
    // readSmf records the name it was given as well.
    CHECK(!file.readSmf("nowhere.mid"));
    CHECK_EQ(std::string(file.getFilename()), std::string("nowhere.mid"));
}

#if defined(__unix__) || defined(__APPLE__)
// What is not a regular file is not read by name: open(2) of a FIFO blocks until a
// writer comes, and a folder opens but reads as empty input. Both fail as a file that
// cannot be opened: silently, the tracks kept.
SMF_TEST(onlyRegularFilesAreReadByName)
{
    const std::string folder = "smf_read_test.folder";
    std::filesystem::create_directory(folder);
    StuckFifo fifo("smf_read_test.fifo");
    CHECK(fifo.made());
    // Both paths are tried with both read and readSmf, and each of the four attempts must fail the
    // same way.
    for (const std::string& path : { fifo.path(), folder }) {
        for (const bool smfOnly : { false, true }) {
            MidiFile file;
            file.addTrack();
            Capture capture;
            // The one-second bound catches an attempt that waits before giving up, and the FIFO
            // helper's fired() flag must stay false as well.
            const auto start = std::chrono::steady_clock::now();
            CHECK(!(smfOnly ? file.readSmf(path) : file.read(path)));
            const auto elapsed = std::chrono::steady_clock::now() - start;
            CHECK(!fifo.fired());
            CHECK(elapsed < std::chrono::seconds(1));
            CHECK(!file.status());
            CHECK_EQ(capture.err(), std::string());
            CHECK_EQ(file.getTrackCount(), 2);
            CHECK_EQ(std::string(file.getFilename()), path);
        }
    }
    std::filesystem::remove(folder);
}
#endif

// Each row must fail at the header, print exactly the expected lines on stderr and leave the two
// tracks the file held. The double space in "File  is" is the empty filename of a stream read.
SMF_TEST(headerIsRefused)
{
    struct Row {
        const char* name;
        std::string data;
        std::string lines;
    };
    const std::string head = "MThd";
    const std::vector<Row> rows = {
        { "wrong fourth letter", "MThx" + std::string(10, '\0'),
          "File  is not a MIDI file\nExpecting 'd' at fourth byte but got 'x'\n" },
        { "wrong first letter", "RIFF", "File  is not a MIDI file\nExpecting 'M' at first byte but got 'R'\n" },
        { "ends in the identifier", "MTh",
          "In file : unexpected end of file.\nExpecting 'd' at fourth byte, but found nothing.\n" },
        { "ends after M", "M",
          "In file : unexpected end of file.\nExpecting 'T' at second byte, but found nothing.\n" },
        { "header size 8", head + str(bytes("00 00 00 08 00 01 00 01 00 60 00 00")),
          "File  is not a MIDI 1.0 Standard MIDI file.\nThe header size is 8 bytes.\n" },
        { "format 2", header(2, 1, 96), "Error: cannot handle a type-2 MIDI file\n" },
        { "format 0 with 2 tracks", header(0, 2, 96),
          "Error: Type 0 MIDI file can only contain one track\nInstead track count is: 2\n" },
        { "header size cut short", head + str(bytes("00 00 00")), "Error: unexpected end of file.\n" },
        { "format cut short", head + str(bytes("00 00 00 06 00")), "Error: unexpected end of file.\n" },
        { "track count missing", head + str(bytes("00 00 00 06 00 01")), "Error: unexpected end of file.\n" },
    };
    for (const Row& row : rows) {
        MidiFile file;
        file.addTrack();
        Capture capture;
        std::istringstream input(row.data);
        const bool ok = file.readSmf(input);
        // Success is judged by the return value and the status together; either one alone fails
        // the row.
        if (ok || file.status())
            fail(__FILE__, __LINE__, std::string(row.name) + ": read succeeded");
        if (capture.err() != row.lines)
            fail(__FILE__, __LINE__, std::string(row.name) + ": wrote [" + capture.err() + "]");
        // Refused before the tracks were replaced.
        if (file.getTrackCount() != 2)
            fail(__FILE__, __LINE__, std::string(row.name) + ": tracks changed");
    }

    // Cut short after the tracks were made: still a failure, not an empty success.
    const std::vector<std::string> late = {
        header(1, 0, 96).substr(0, 12),
        header(1, 1, 96),
        header(1, 1, 96) + "MTrk",
        header(1, 1, 96) + "MTrk" + str(bytes("00 00")),
    };
    // Each input is complete up to a point after the header and then stops. The first drops the
    // two division bytes of the 14-byte header, the second has no track chunk, the third has only
    // the chunk id, and the fourth cuts the chunk length short. Each must fail and say something
    // on stderr.
    for (const std::string& data : late) {
        MidiFile file;
        Capture capture;
        CHECK(!readBytes(file, data));
        CHECK(!file.status());
        CHECK(!capture.err().empty());
    }

    MidiFile file;
    Capture capture;
    std::istringstream empty("");
    CHECK(!file.readSmf(empty));
    // Empty input fails at the very first byte.
    CHECK_EQ(capture.err(),
             std::string("In file : unexpected end of file.\nExpecting 'M' at first byte, but found nothing.\n"));
}

SMF_TEST(nameInDiagnostics)
{
    MidiFile file;
    file.setFilename("dir/sub/song.mid");
    Capture capture;
    CHECK(!readBytes(file, "MThx"));
    // A name set with setFilename shows in diagnostics by its last component only.
    CHECK_CONTAINS(capture.err(), "File song.mid is not a MIDI file");
}

// With the top bit clear, the division is the ticks per quarter itself: 0x60 = 96 and 0x1E0 = 480.
// With it set, the high byte is a negative frame rate and the low byte the ticks per frame, and
// the tpq reported is their product. 0xE7 is -25 and 0x28 is 40, so 25 * 40 = 1000. In the same
// way 30 * 80 = 2400, 24 * 40 = 960 and 29 * 40 = 1160. 0xE6 is -26, which gives 1040 but also a
// warning, since 26 is not one of the four rates read silently.
SMF_TEST(divisionDecoding)
{
    struct Row {
        int division;
        int tpq;
        const char* warning;
    };
    const Row rows[] = {
        { 0x0060, 96, "" },
        { 0x01E0, 480, "" },
        { 0xE728, 1000, "" },
        { 0xE250, 2400, "" },
        { 0xE828, 960, "" },
        { 0xE328, 1160, "" },
        { 0xE628, 1040, "Warning: unknown FPS: 26\nUsing non-standard FPS: 26\n" },
    };
    for (const Row& row : rows) {
        MidiFile file;
        Capture capture;
        CHECK(readBytes(file, smfFile({ kEot }, row.division)));
        CHECK_EQ(file.getTicksPerQuarterNote(), row.tpq);
        CHECK_EQ(capture.err(), std::string(row.warning));
    }
}

SMF_TEST(eventsOfATrack)
{
    struct Row {
        const char* name;
        std::string track;
        std::string expected;
    };
    // dump lists events as tick:bytes joined by " | ". In the rows, a running status reuses 90 for
    // 0a 3e 64 at tick 10, and deltas of 0x60 add up to absolute ticks 96 and 192. SysEx and
    // escape messages lose their length byte while meta messages keep theirs, and a delta of 81 80
    // 00 is 16384.
    const std::vector<Row> rows = {
        { "running status", "00 90 3c 64 0a 3e 64" + kEot, "0:90 3c 64 | 10:90 3e 64 | 10:ff 2f 00" },
        { "deltas accumulate", "00 c0 01 60 c0 02 60 d0 05" + kEot, "0:c0 01 | 96:c0 02 | 192:d0 05 | 192:ff 2f 00" },
        { "sysex drops its length", "00 f0 03 43 12 f7" + kEot, "0:f0 43 12 f7 | 0:ff 2f 00" },
        { "escape drops its length", "00 f7 02 05 06" + kEot, "0:f7 05 06 | 0:ff 2f 00" },
        { "sysex data that looks framed keeps its length", "00 f0 04 03 01 02 f7" + kEot,
          "0:f0 04 03 01 02 f7 | 0:ff 2f 00" },
        { "meta keeps its length", "00 ff 03 05 68 65 6c 6c 6f" + kEot, "0:ff 03 05 68 65 6c 6c 6f | 0:ff 2f 00" },
        { "running status over sysex is restored by a status byte", "00 f0 01 f7 00 80 3c 00 00 3d 00" + kEot,
          "0:f0 f7 | 0:80 3c 00 | 0:80 3d 00 | 0:ff 2f 00" },
        { "system messages stand alone", "00 f8 00 fe" + kEot, "0:f8 | 0:fe | 0:ff 2f 00" },
        { "end-of-track stops the track", "00 ff 2f 00", "0:ff 2f 00" },
        { "long delta", "81 80 00 90 3c 40" + kEot, "16384:90 3c 40 | 16384:ff 2f 00" },
    };
    for (const Row& row : rows) {
        MidiFile file;
        if (!readBytes(file, smfFile({ row.track })))
            fail(__FILE__, __LINE__, std::string(row.name) + ": read failed");
        const std::string got = dump(file, 0);
        if (got != row.expected)
            fail(__FILE__, __LINE__, std::string(row.name) + ": got " + got);
    }

    // A meta length of 81 00 is 128 bytes.
    std::string meta = "00 ff 01 81 00";
    for (int i = 0; i < 128; ++i)
        meta += " 61";
    MidiFile file;
    CHECK(readBytes(file, smfFile({ meta + kEot })));
    // 132 = ff + 01 + two length bytes + 128 content bytes.
    CHECK_EQ(file[0][0].size(), size_t(132));
    CHECK_EQ(file[0][0].getMetaContent(), std::string(128, 'a'));
}

SMF_TEST(sequenceRunsOverAllTracks)
{
    MidiFile file;
    // Track 0 has two events and track 1 has three, counting end-of-track, so sequence numbers run
    // 1 to 5 in track order and the counter ends at 6.
    CHECK(readBytes(file, smfFile({ "00 90 3c 40" + kEot, "00 c0 01 00 c0 02" + kEot })));
    CHECK_EQ(file.getTrackCount(), 2);
    int expected = 1;
    for (int t = 0; t < file.getTrackCount(); ++t)
        for (int i = 0; i < file.getEventCount(t); ++i) {
            CHECK_EQ(file[t][i].seq, expected++);
            CHECK_EQ(file[t][i].track, t);
        }
    CHECK_EQ(expected, 6);
    // Reading alone does not link note pairs.
    CHECK(!file[0][0].isLinked());
}

SMF_TEST(malformedTracksFail)
{
    struct Row {
        const char* name;
        std::string track;
        std::string lines;
    };
    // Each row must fail with exactly these lines and leave the file at one track. In the last row
    // each delta ff ff ff 7f is 268435455, and nine of them add up to 2415919095, above 2^31 - 1.
    // c8 = 200 is a velocity byte with its high bit set.
    const std::vector<Row> rows = {
        { "running status after meta", "00 ff 01 00 00 3c 40" + kEot,
          "Error: running status not permitted with meta and sysex event.\nByte is 0x3c\n" },
        { "running status after sysex", "00 f0 01 f7 00 45" + kEot,
          "Error: running status not permitted with meta and sysex event.\nByte is 0x45\n" },
        { "no status yet", "00 3c 40" + kEot, "Error: running command with no previous command\n" },
        { "data byte too large", "00 90 3c c8" + kEot, "MIDI data byte too large: 200\n" },
        { "meta length of four long bytes", "00 ff 01 ff ff ff ff 00", "Error: cannot handle large VLVs\n" },
        { "delta of five long bytes", "ff ff ff ff ff 00 90 3c 40" + kEot, "VLV number is too large\n" },
        { "sysex length of five long bytes", "00 f0 ff ff ff ff ff 00" + kEot, "VLV number is too large\n" },
        { "missing end-of-track", "00 90 3c 40", "Error: unexpected end of file.\n" },
        { "track ends inside a message", "00 90 3c", "Error: unexpected end of file.\n" },
        { "track ends inside a delta", "00 90 3c 40 81", "Error: unexpected end of file.\n" },
        { "sysex longer than the file", "00 f0 8f ff ff 7f 01 02", "Error: unexpected end of file.\n" },
        { "meta longer than the file", "00 ff 01 8f ff ff 7f 61", "Error: unexpected end of file.\n" },
        // Deltas and SysEx lengths beyond four VLQ bytes read as numbers but
        // could never be written back.
        { "delta beyond four VLQ bytes", "81 80 80 80 00 90 3c 40" + kEot, "VLV number is too large\n" },
        { "sysex length beyond four VLQ bytes", "00 f0 81 80 80 80 00 01" + kEot,
          "VLV number is too large\n" },
        // Nine of the largest deltas pass the largest tick.
        { "ticks beyond 31 bits", repeated("ff ff ff 7f 90 3c 40 ", 9) + kEot,
          "Error: tick value too large: 2415919095\n" },
    };
    for (const Row& row : rows) {
        MidiFile file;
        Capture capture;
        const bool ok = readBytes(file, smfFile({ row.track }));
        if (ok || file.status())
            fail(__FILE__, __LINE__, std::string(row.name) + ": read succeeded");
        if (capture.err() != row.lines)
            fail(__FILE__, __LINE__, std::string(row.name) + ": wrote [" + capture.err() + "]");
        if (file.getTrackCount() != 1)
            fail(__FILE__, __LINE__, std::string(row.name) + ": track count");
    }
}

SMF_TEST(bytesAfterEndOfTrack)
{
    // Inside a middle track they are taken for the next chunk.
    const std::string tracks = track(kEot + " 58 58") + track(kEot);
    MidiFile file;
    Capture capture;
    // The two 0x58 bytes are taken as the start of the second track's chunk id, so the reader
    // reports 'X' where it expects 'M'.
    CHECK(!readBytes(file, header(1, 2, 96) + tracks));
    CHECK_EQ(capture.err(), std::string("File  is not a MIDI file\nExpecting 'M' at first byte in track but got 'X'\n"));

    // After the last track they are not read.
    MidiFile last;
    CHECK(readBytes(last, header(1, 1, 96) + track(kEot + " 58 58")));
    // Only end-of-track is kept; the trailing bytes make no event.
    CHECK_EQ(last.getEventCount(0), 1);

    // A stream is left right after the last track.
    std::istringstream withTail(header(1, 1, 96) + track(kEot) + "tail");
    MidiFile tailed;
    CHECK(tailed.read(withTail));
    std::string rest;
    // The stream is still positioned at the tail, so the extraction gets the whole word.
    withTail >> rest;
    CHECK_EQ(rest, std::string("tail"));

    // A chunk of another type where a track is expected.
    MidiFile other;
    Capture otherCapture;
    CHECK(!readBytes(other, header(1, 2, 96) + track(kEot) + "XFIH" + str(bytes("00 00 00 00"))));
    CHECK_CONTAINS(otherCapture.err(), "Expecting 'M' at first byte in track but got 'X'");
}

// Counts and lengths far larger than the data must fail quickly without large memory use.
// Address-space growth must stay within 64 MiB, the largest single allocation within 1 MiB, and
// the time within 2 s. Each row is read once from a seekable string stream and once through
// PipeBuffer, which cannot seek, so both paths are held to the limits.
SMF_TEST(claimsBeyondTheFileCostNothing)
{
    struct Row {
        const char* name;
        std::string data;
    };
    const std::vector<Row> rows = {
        { "track count 65535", header(1, 0xFFFF, 96) + track(kEot) },
        { "chunk length 4 GB", header(1, 1, 96) + "MTrk" + str(bytes("ff ff ff ff 00 90 3c 40")) },
        { "both", header(1, 0xFFFF, 96) + "MTrk" + str(bytes("ff ff ff ff 00 ff 2f 00")) },
        { "sysex length 256 MB", header(1, 1, 96) + track("00 f0 ff ff ff 7f 01") },
    };
    for (const Row& row : rows) {
        for (int pipe = 0; pipe < 2; ++pipe) {
            MidiFile file;
            Capture capture;
            // Resetting before each read makes the largest allocation measure this read alone.
            smftest::resetLargestAllocation();
            const std::size_t spaceBefore = smftest::addressSpace();
            const auto start = std::chrono::steady_clock::now();
            bool ok = false;
            if (pipe) {
                PipeBuffer buffer(row.data);
                std::istream input(&buffer);
                ok = file.read(input);
            } else {
                ok = readBytes(file, row.data);
            }
            const auto elapsed = std::chrono::steady_clock::now() - start;
            const std::size_t spaceAfter = smftest::addressSpace();
            // 64u << 20 is 64 MiB of mapped address space.
            if (spaceAfter > spaceBefore + (64u << 20))
                fail(__FILE__, __LINE__, std::string(row.name) + ": mapped "
                                             + std::to_string(spaceAfter - spaceBefore) + " bytes");
            if (ok)
                fail(__FILE__, __LINE__, std::string(row.name) + ": read succeeded");
            // 1u << 20 is 1 MiB for any single allocation.
            if (smftest::largestAllocation() > (1u << 20))
                fail(__FILE__, __LINE__, std::string(row.name) + ": allocated "
                                             + std::to_string(smftest::largestAllocation()) + " bytes at once");
            if (elapsed > std::chrono::seconds(2))
                fail(__FILE__, __LINE__, std::string(row.name) + ": took too long");
        }
    }
}

SMF_TEST(pipesReadLikeFiles)
{
    // The same events must come out of a stream that cannot seek as out of a file.
    const std::string data = smfFile({ "00 90 3c 40 60 80 3c 00" + kEot, "00 ff 51 03 07 a1 20" + kEot });
    PipeBuffer buffer(data);
    std::istream input(&buffer);
    MidiFile file;
    CHECK(file.read(input));
    CHECK_EQ(dump(file, 0), std::string("0:90 3c 40 | 96:80 3c 00 | 96:ff 2f 00"));
    CHECK_EQ(dump(file, 1), std::string("0:ff 51 03 07 a1 20 | 0:ff 2f 00"));
}

SMF_TEST(publicReaders)
{
    MidiFile file;
    std::istringstream input(str(bytes("12 34 56 78 9a bc 81 00 ff 7f")));
    // Despite the names, bytes are combined most significant first: 12 34 56 78 becomes 0x12345678
    // and 9a bc becomes 0x9abc.
    CHECK_EQ(MidiFile::readLittleEndian4Bytes(input), 0x12345678ul);
    CHECK_EQ(MidiFile::readLittleEndian2Bytes(input), static_cast<unsigned short>(0x9abc));
    CHECK_EQ(file.readVLValue(input), 128ul);
    // 81 00 is 128 and ff 7f is 127 * 128 + 127 = 16383. Neither read changes the status.
    CHECK_EQ(file.readVLValue(input), 16383ul);
    CHECK(file.status());
    {
        Capture capture;
        // Reading past the end returns 0, prints the error and clears the status.
        CHECK_EQ(file.readByte(input), static_cast<unsigned char>(0));
        CHECK_EQ(capture.err(), std::string("Error: unexpected end of file.\n"));
        CHECK(!file.status());
    }
    CHECK_EQ(file.unpackVLV(0x81, 0x00), 128ul);
    // Unpacking stops at the first byte with the high bit clear, so 7f gives 127 and the later
    // arguments are ignored. Five continuation bytes give 0 and a message.
    CHECK_EQ(file.unpackVLV(0x7f, 0x81, 0x81), 127ul);
    {
        Capture capture;
        CHECK_EQ(file.unpackVLV(0x81, 0x81, 0x81, 0x81, 0x81), 0ul);
        CHECK_EQ(capture.err(), std::string("VLV number is too large\n"));
    }

    // One message is read per call, and running is updated along the way. The second call reuses
    // status 90 for 3e 40, and the meta message leaves running at 0xFF. The SysEx drops its length
    // byte 02, giving f0 43 f7.
    std::istringstream messages(str(bytes("90 3c 40 3e 40 ff 03 01 61 f0 02 43 f7")));
    std::vector<unsigned char> array;
    unsigned char running = 0;
    CHECK_EQ(file.extractMidiData(messages, array, running), 1);
    CHECK_BYTES(array, "90 3c 40");
    CHECK_EQ(file.extractMidiData(messages, array, running), 1);
    CHECK_BYTES(array, "90 3e 40");
    CHECK_EQ(file.extractMidiData(messages, array, running), 1);
    CHECK_BYTES(array, "ff 03 01 61");
    CHECK_EQ(running, static_cast<unsigned char>(0xFF));
    CHECK_EQ(file.extractMidiData(messages, array, running), 1);
    CHECK_BYTES(array, "f0 43 f7");

    // A running status below 0x80 passed in by a caller: two lines on stdout.
    std::istringstream data(str(bytes("3c")));
    unsigned char bogus = 0x10;
    Capture capture;
    CHECK_EQ(file.extractMidiData(data, array, bogus), 0);
    // This complaint goes to stdout, not stderr, and the call returns 0.
    CHECK_EQ(capture.out(), std::string("Error reading midifile\nCommand byte was 16\n"));
}

SMF_TEST(base64Input)
{
    const std::string data = smfFile({ "00 90 3c 40 60 80 3c 00" + kEot });
    // The encoded text gets a CR, LF and space after every tenth character, and it must still
    // decode to the same file, so whitespace is skipped.
    std::string text = MidiFile::base64Encode(data);
    std::string broken;
    for (size_t i = 0; i < text.size(); ++i) {
        broken.push_back(text[i]);
        if (i % 10 == 9)
            broken += "\r\n ";
    }
    MidiFile file;
    CHECK(file.readBase64(broken));
    CHECK_EQ(dump(file, 0), std::string("0:90 3c 40 | 96:80 3c 00 | 96:ff 2f 00"));

    std::istringstream stream(broken);
    MidiFile fromStream;
    CHECK(fromStream.readBase64(stream));
    CHECK_EQ(fromStream.getEventCount(0), 3);

    // Decoding stops at the first '=', so text after padding is dropped, and whitespace inside a
    // group is skipped.
    CHECK_EQ(MidiFile::base64Decode("QUJD=QUJD"), std::string("ABC"));
    CHECK_EQ(MidiFile::base64Decode("QU\nJ D"), std::string("ABC"));
    CHECK_EQ(MidiFile::base64Decode("QQ=="), std::string("A"));
    // '=' has no digit value in the lookup, while '/' is digit 63.
    CHECK_EQ(MidiFile::decodeLookup[static_cast<size_t>('=')], -1);
    CHECK_EQ(MidiFile::decodeLookup[static_cast<size_t>('/')], 63);
    CHECK_EQ(MidiFile::encodeLookup.size(), size_t(65));
}

SMF_TEST(inputThatIsNoMidiFile)
{
    // Neither binary nor the text form: each input must fail with "Bad MIDI data input" on stderr
    // and a false status.
    const char* inputs[] = { "hello world", "", "zz", "\x01\x02\x03" };
    for (const char* text : inputs) {
        MidiFile file;
        Capture capture;
        std::istringstream input(text);
        CHECK(!file.read(input));
        CHECK(!file.status());
        CHECK_CONTAINS(capture.err(), "Bad MIDI data input");
    }
}

SMF_TEST(textFormInput)
{
    // The annotated text form: the same file as words.
    const std::string text =
        "\"MThd\"\n4'6\n2'0\n2'1\n2'96\n"
        "\"MTrk\"\n4'12\n"
        "v0 90 '60 '64 ; note-on\n"
        "v96 80 '60 '0\n"
        "v0 ff 2f v0\n";
    MidiFile file;
    std::istringstream input(text);
    CHECK(file.read(input));
    // In the text form, '60 and '64 become 3c and 40, v96 is a delta of 96 ticks, and text after ;
    // is ignored, so the result matches the binary file.
    CHECK_EQ(dump(file, 0), std::string("0:90 3c 40 | 96:80 3c 00 | 96:ff 2f 00"));
}

SMF_TEST(copyAndMove)
{
    MidiFile file;
    CHECK(readBytes(file, smfFile({ "00 90 3c 40 60 80 3c 00" + kEot, "00 91 3c 40 10 91 3c 00" + kEot })));
    // Each track holds one note-on and note-off pair, so two links are made.
    CHECK_EQ(file.linkNotePairs(), 2);

    MidiFile copy(file);
    CHECK_EQ(copy.getTrackCount(), 2);
    CHECK(copy[0][0].isLinked());
    // The links point at events inside the copy, not in the source file.
    CHECK(copy[0][0].getLinkedEvent() == &copy[0][1]);
    CHECK(copy[1][0].getLinkedEvent() == &copy[1][1]);
    CHECK_EQ(copy.getTicksPerQuarterNote(), 96);

    MidiFile assigned;
    assigned = file;
    CHECK(assigned[0][1].getLinkedEvent() == &assigned[0][0]);
    // Self-assignment keeps the two tracks.
    assigned = assigned;
    CHECK_EQ(assigned.getTrackCount(), 2);

    MidiFile moved(std::move(file));
    CHECK_EQ(moved.getTrackCount(), 2);
    CHECK(moved[0][0].isLinked());
    // A moved-from file is left with one empty track.
    CHECK_EQ(file.getTrackCount(), 1);
    CHECK_EQ(file.getEventCount(0), 0);

    MidiFile target;
    target = std::move(moved);
    CHECK_EQ(target.getEventCount(1), 3);
    CHECK_EQ(moved.getTrackCount(), 1);

    // clear leaves one track but keeps the 96 ticks per quarter read earlier.
    target.clear();
    CHECK_EQ(target.getTrackCount(), 1);
    CHECK_EQ(target.getTicksPerQuarterNote(), 96);
}

SMF_TEST(readFromDisk)
{
    const std::string path = "smf_read_test.mid";
    {
        // Binary mode keeps bytes such as 0a unchanged, and the closing scope flushes and closes
        // the file before it is read.
        std::ofstream out(path, std::ios::binary);
        out << smfFile({ "00 90 3c 40 60 80 3c 00" + kEot });
    }
    MidiFile file(path);
    CHECK(file.status());
    CHECK_EQ(file.getEventCount(0), 3);
    MidiFile smf;
    CHECK(smf.readSmf(path));
    CHECK_EQ(smf.getEventCount(0), 3);
    // The test file is removed after both reads.
    std::remove(path.c_str());
}

SMF_TEST_MAIN
