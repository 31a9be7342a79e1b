// Writing Standard MIDI Files: golden bytes, framing of SysEx, skipped events,
// the closing end-of-track, tick states, errors, Base64, hexadecimal and text
// forms, number writers, and round trips through the reader.
#include "SmfFixtures.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

#if defined(__unix__) || defined(__APPLE__)
#include "../app/StuckFifo.h"
#endif

using smf::MidiEvent;
using smf::MidiFile;
using namespace smftest;

namespace {

const std::string kEmptyFile =
    "4d 54 68 64 00 00 00 06 00 00 00 01 00 78 4d 54 72 6b 00 00 00 04 00 ff 2f 00";

// The data of track `index` of written bytes.
std::string trackData(const std::string& file, int index)
{
    // Skips the 14-byte header chunk (marker, size and six data bytes); it counts on a six-byte
    // header, which every file written in these tests has.
    size_t at = 14;
    for (;;) {
        // The four bytes after the chunk marker hold the chunk size, most significant first: 00 00
        // 00 0c gives 12.
        const size_t length = (static_cast<unsigned char>(file[at + 4]) << 24)
            | (static_cast<unsigned char>(file[at + 5]) << 16)
            | (static_cast<unsigned char>(file[at + 6]) << 8) | static_cast<unsigned char>(file[at + 7]);
        // Each skipped chunk counts the index down, so index 1 returns the body of the second
        // track; the index must name a track that the bytes contain.
        if (index-- == 0)
            return hex(file.substr(at + 8, length));
        // The next chunk begins after the eight bytes of marker and size plus the body.
        at += 8 + length;
    }
}

// Writes, reads back, and compares every track event by event (the written
// end-of-track excepted when the source has none at the end).
void checkRoundTrip(MidiFile& source, const char* name)
{
    bool ok = false;
    const std::string data = writeBytes(source, &ok);
    MidiFile back;
    // A failed write or read leaves nothing to compare, so the check ends at the first failure it
    // reports.
    if (!ok || !readBytes(back, data)) {
        fail(__FILE__, __LINE__, std::string(name) + ": write or read failed");
        return;
    }
    if (back.getTrackCount() != source.getTrackCount()) {
        fail(__FILE__, __LINE__, std::string(name) + ": track count");
        return;
    }
    for (int t = 0; t < source.getTrackCount(); ++t) {
        std::string expected = dump(source, t);
        std::string got = dump(back, t);
        // dump joins events with " | ", so the last separator marks where the final event begins.
        const size_t cut = got.rfind(" | ");
        // The writer adds an end-of-track when the source has no events or does not end in one, so
        // the read-back track has one event more, which is cut off. A source "0:90 3c 64" reads
        // back as "0:90 3c 64 | 0:ff 2f 00" and is cut to "0:90 3c 64"; with no separator the
        // read-back holds only the added end-of-track and becomes empty.
        if (source.getEventCount(t) == 0 || !source[t].last().isEndOfTrack())
            got = cut == std::string::npos ? std::string() : got.substr(0, cut);
        if (got != expected)
            fail(__FILE__, __LINE__, std::string(name) + ": track " + std::to_string(t) + "\n  wrote " + expected
                                         + "\n  read  " + got);
    }
    // Writing what was read gives the same bytes again.
    if (writeBytes(back) != data)
        fail(__FILE__, __LINE__, std::string(name) + ": second write differs");
}

// A stream whose every write fails, as a full disk.
class FullBuffer : public std::streambuf {
protected:
    // Reporting end-of-file for one character and zero characters for a block makes every write
    // through an ostream fail and set its badbit.
    int_type overflow(int_type) override { return traits_type::eof(); }
    std::streamsize xsputn(const char*, std::streamsize) override { return 0; }
};

} // namespace

SMF_TEST(emptyTrackFile)
{
    MidiFile file;
    bool ok = false;
    const std::string data = writeBytes(file, &ok);
    CHECK(ok);
    // 14 header bytes, 8 bytes of track chunk header and the 4 bytes 00 ff 2f 00: a file with no
    // events still gets one track ending in an end-of-track.
    CHECK_EQ(data.size(), size_t(26));
    CHECK_EQ(hex(data), hex(bytes(kEmptyFile)));
    // A successful write leaves the status true.
    CHECK(file.status());
}

SMF_TEST(formatFollowsTrackCount)
{
    MidiFile two;
    two.addTrack();
    const std::string twoData = writeBytes(two);
    // Bytes 8 to 11 hold the format and the track count; two tracks are written as format 1.
    CHECK_EQ(hex(twoData.substr(8, 4)), std::string("00 01 00 02"));

    MidiFile one;
    one.addNoteOn(0, 0, 0, 60, 64);
    // Two channels but still one track, so format 0.
    one.addNoteOn(0, 0, 1, 60, 64);
    CHECK_EQ(hex(writeBytes(one).substr(8, 4)), std::string("00 00 00 01"));

    MidiFile none;
    // header(1, 0, 96) is a header alone, format 1 with zero tracks, and reading it leaves the
    // file with no tracks.
    CHECK(readBytes(none, header(1, 0, 96)));
    CHECK_EQ(none.getTrackCount(), 0);
    const std::string noneData = writeBytes(none);
    // Writing adds no track: the output is the header alone, with format 1 kept.
    CHECK_EQ(hex(noneData), hex(header(1, 0, 96)));
}

SMF_TEST(trackDataGoldenBytes)
{
    // One case: a name for failure reports, a builder of track 0, and the expected track body as
    // hexadecimal.
    struct Row {
        const char* name;
        std::function<void(MidiFile&)> build;
        const char* data;
    };
    // A SysEx length counts the bytes after f0 through f7, so f0 43 12 f7 is written f0 03 43 12
    // f7 and f7 05 06 is written f7 02 05 06; note-offs are written as 90 with velocity 0 and the
    // status repeated.
    const std::vector<Row> rows = {
        { "notes without running status",
          [](MidiFile& f) { f.addNoteOn(0, 0, 0, 60, 100); f.addNoteOff(0, 96, 0, 60); },
          "00 90 3c 64 60 90 3c 00 00 ff 2f 00" },
        { "sysex as read (no length in memory)",
          [](MidiFile& f) { std::vector<unsigned char> m = bytes("f0 43 12 f7"); f.addEvent(0, 0, m); },
          "00 f0 03 43 12 f7 00 ff 2f 00" },
        { "sysex built with its length is written with one length",
          [](MidiFile& f) {
              // makeSysExMessage takes the data without f0 and f7; the written form equals that of
              // the raw f0 43 12 f7 above.
              MidiEvent e;
              e.makeSysExMessage(bytes("43 12"));
              f.addEvent(0, e);
          },
          "00 f0 03 43 12 f7 00 ff 2f 00" },
        { "escape event",
          [](MidiFile& f) { std::vector<unsigned char> m = bytes("f7 05 06"); f.addEvent(0, 0, m); },
          "00 f7 02 05 06 00 ff 2f 00" },
        { "end-of-track in the middle is not written, its time goes on",
          [](MidiFile& f) {
              // The end-of-track at 60 is dropped; the note-off at 100 is written with delta 100
              // (0x64) from the note-on, not 40 from the dropped event.
              f.addNoteOn(0, 0, 0, 60, 100);
              f.addMetaEvent(0, 60, 0x2F, "");
              f.addNoteOff(0, 100, 0, 60);
          },
          "00 90 3c 64 64 90 3c 00 00 ff 2f 00" },
        { "empty event keeps later events in place",
          [](MidiFile& f) {
              // An event of no bytes at 50 is skipped in the same way, its time folded into the
              // next written event.
              std::vector<unsigned char> none;
              f.addNoteOn(0, 0, 0, 60, 100);
              f.addEvent(0, 50, none);
              f.addNoteOff(0, 100, 0, 60);
          },
          "00 90 3c 64 64 90 3c 00 00 ff 2f 00" },
        { "final end-of-track keeps its time",
          [](MidiFile& f) {
              // Delta 200 needs two VLQ bytes, 200 = 1 × 128 + 72, written 81 48; this final
              // end-of-track is written at its own time and no other is added.
              f.addNoteOn(0, 0, 0, 60, 100);
              f.addMetaEvent(0, 200, 0x2F, "");
          },
          "00 90 3c 64 81 48 ff 2f 00" },
        { "text ending in ff 2f does not hide the end-of-track",
          [](MidiFile& f) { f.addText(0, 0, std::string("a\xff\x2f", 3)); },
          "00 ff 01 03 61 ff 2f 00 ff 2f 00" },
        { "meta events as they are",
          [](MidiFile& f) { f.addTempo(0, 0, 120.0); f.addTrackName(0, 10, "ab"); },
          "00 ff 51 03 07 a1 20 0a ff 03 02 61 62 00 ff 2f 00" },
    };
    // Each case is built on a fresh file, its first track compared, then read back and written
    // again.
    for (const Row& row : rows) {
        MidiFile file;
        row.build(file);
        bool ok = false;
        const std::string data = writeBytes(file, &ok);
        if (!ok)
            fail(__FILE__, __LINE__, std::string(row.name) + ": write failed");
        else if (trackData(data, 0) != hex(bytes(row.data)))
            fail(__FILE__, __LINE__, std::string(row.name) + ": got " + trackData(data, 0));
        // What was written reads back and writes again to the same bytes.
        MidiFile back;
        if (!readBytes(back, data) || writeBytes(back) != data)
            fail(__FILE__, __LINE__, std::string(row.name) + ": no round trip");
    }
}

SMF_TEST(skippedEventsKeepLaterTimesOnReadBack)
{
    MidiFile file;
    std::vector<unsigned char> none;
    file.addNoteOn(0, 0, 0, 60, 100);
    // Ticks are absolute here: the empty event at 40 and the mid-track end-of-track at 60 are both
    // skipped on writing.
    file.addEvent(0, 40, none);
    file.addMetaEvent(0, 60, 0x2F, "");
    file.addNoteOff(0, 100, 0, 60);
    file.addMetaEvent(0, 300, 0x2F, "");
    MidiFile back;
    CHECK(readBytes(back, writeBytes(file)));
    // The note-off comes back at 100 and the end at 300, so the skipped events' times were neither
    // lost nor added twice.
    CHECK_EQ(dump(back, 0), std::string("0:90 3c 64 | 100:90 3c 00 | 300:ff 2f 00"));

    // The same in delta state.
    file.makeDeltaTicks();
    // In delta state the ticks are 0, 40, 20, 40, 200; the writer must add the skipped 40 and 20
    // to the note-off's 40 to reach 100, then 200 more to reach 300.
    MidiFile deltaBack;
    CHECK(readBytes(deltaBack, writeBytes(file)));
    CHECK_EQ(dump(deltaBack, 0), std::string("0:90 3c 64 | 100:90 3c 00 | 300:ff 2f 00"));
}

SMF_TEST(sysexRoundTrips)
{
    // Data that looks like a length of its own must come back unchanged.
    const std::string data = smfFile({ "00 f0 04 03 01 02 f7 00 f0 03 43 12 f7 00 f7 02 01 02 00 f0 00 00 ff 2f 00" });
    // The file mixes a SysEx whose first data byte 03 could pass for a length, a plain one, an f7
    // escape, and an f0 of length 0 with no f7.
    MidiFile file;
    CHECK(readBytes(file, data));
    // Reading and writing keep every byte, each length included.
    CHECK_EQ(writeBytes(file), data);

    MidiFile built;
    MidiEvent sysex;
    sysex.makeSysExMessage(bytes("7e 7f 09 01"));
    built.addEvent(0, sysex);
    MidiFile back;
    CHECK(readBytes(back, writeBytes(built)));
    // In memory a built SysEx holds f0, its data and f7, with no length byte.
    CHECK_BYTES(back[0][0], "f0 7e 7f 09 01 f7");
}

SMF_TEST(tickStateIsKept)
{
    MidiFile file;
    file.addNoteOn(0, 10, 0, 60, 100);
    file.addNoteOff(0, 30, 0, 60);
    // Writing in absolute state leaves the state and the tick values as they were.
    const std::string absolute = writeBytes(file);
    CHECK(file.isAbsoluteTicks());
    CHECK_EQ(file[0][1].tick, 30);

    file.makeDeltaTicks();
    CHECK(file.isDeltaTicks());
    // makeDeltaTicks turns the note-off's 30 into 30 − 10 = 20.
    CHECK_EQ(file[0][1].tick, 20);
    // Delta state writes the same bytes and is still in force afterwards.
    CHECK_EQ(writeBytes(file), absolute);
    CHECK(file.isDeltaTicks());
    CHECK_EQ(file[0][1].tick, 20);
    // deltaTicks on a file already in delta state leaves the ticks as they are.
    file.deltaTicks();
    CHECK_EQ(file[0][1].tick, 20);
    file.makeAbsoluteTicks();
    // Back to absolute: 10 + 20 = 30.
    CHECK_EQ(file[0][1].tick, 30);
    // absoluteTicks on a file already absolute changes nothing either.
    file.absoluteTicks();
    CHECK_EQ(file[0][0].tick, 10);
}

SMF_TEST(unwritableTimesAreRefused)
{
    // A case: its name, the note-on and note-off ticks, and the exact error text expected.
    struct Row {
        const char* name;
        int firstTick;
        int secondTick;
        std::string lines;
    };
    // 0x10000000 = 2^28 needs a fifth VLQ group, as four groups of seven bits reach only
    // 0x0FFFFFFF.
    const std::vector<Row> rows = {
        { "unsorted", 100, 50,
          "Error: negative delta tick value: -50\n"
          "Timestamps must be sorted first (use MidiFile::sortTracks() before writing).\n" },
        { "negative first tick", -5, 10,
          "Error: negative delta tick value: -5\n"
          "Timestamps must be sorted first (use MidiFile::sortTracks() before writing).\n" },
        { "delta beyond four VLQ bytes", 0, 0x10000000, "Error: number too large to convert to VLV\n" },
    };
    // Every form of output must fail with nothing written and with the file's ticks left as set.
    for (const Row& row : rows) {
        MidiFile file;
        file.addNoteOn(0, row.firstTick, 0, 60, 100);
        file.addNoteOff(0, row.secondTick, 0, 60);
        Capture capture;
        // ok starts true, so the check passes only if the writer sets it false.
        bool ok = true;
        const std::string data = writeBytes(file, &ok);
        if (ok)
            fail(__FILE__, __LINE__, std::string(row.name) + ": write succeeded");
        if (!data.empty())
            fail(__FILE__, __LINE__, std::string(row.name) + ": wrote bytes");
        if (capture.err() != row.lines)
            fail(__FILE__, __LINE__, std::string(row.name) + ": wrote [" + capture.err() + "]");
        // The failed write must not leave the ticks converted to deltas.
        if (file[0][0].tick != row.firstTick || file[0][1].tick != row.secondTick)
            fail(__FILE__, __LINE__, std::string(row.name) + ": ticks changed");
        // getBase64 of the same file gives an empty string rather than a partial encoding.
        if (!file.getBase64(0).empty())
            fail(__FILE__, __LINE__, std::string(row.name) + ": Base64 not empty");
        std::ostringstream hexText;
        // writeHex returns false and puts no text on the stream.
        if (file.writeHex(hexText, 25) || !hexText.str().empty())
            fail(__FILE__, __LINE__, std::string(row.name) + ": hex written");
    }

    // makeDeltaTicks reports the negative delta and keeps it.
    MidiFile file;
    file.addNoteOn(0, 100, 0, 60, 100);
    file.addNoteOff(0, 50, 0, 60);
    Capture capture;
    // The unsorted pair gives a delta of 50 − 100 = −50, which makeDeltaTicks stores as it is and
    // reports.
    file.makeDeltaTicks();
    CHECK_EQ(file[0][1].tick, -50);
    CHECK_CONTAINS(capture.err(), "Error: negative delta tick value: -50");
    file.makeAbsoluteTicks();
    // makeAbsoluteTicks adds it back: 100 + (−50) = 50.
    CHECK_EQ(file[0][1].tick, 50);
}

SMF_TEST(streamAndFileErrors)
{
    MidiFile file;
    FullBuffer full;
    std::ostream out(&full);
    CHECK(!file.write(out));
    // A stream that refuses bytes makes write return false but leaves the file's status true.
    CHECK(file.status());

    // Each call gets a fresh stream over the same buffer, so the failure flag left by the previous
    // call does not decide the result.
    std::ostream base64Out(&full);
    CHECK(!file.writeBase64(base64Out, 0));
    std::ostream hexOut(&full);
    CHECK(!file.writeHex(hexOut, 25));

    // A path inside a folder that does not exist, so opening it fails.
    const std::string bad = "/nonexistent-dir/out.mid";
    struct Row {
        const char* name;
        std::function<bool(MidiFile&)> write;
    };
    // Every writer that takes a file name, each expected to fail the same way.
    const std::vector<Row> rows = {
        { "write", [&](MidiFile& f) { return f.write(bad); } },
        { "writeBase64", [&](MidiFile& f) { return f.writeBase64(bad, 0); } },
        { "writeHex", [&](MidiFile& f) { return f.writeHex(bad, 25); } },
        { "writeBinasc", [&](MidiFile& f) { return f.writeBinasc(bad); } },
        { "writeBinascWithComments", [&](MidiFile& f) { return f.writeBinascWithComments(bad); } },
    };
    for (const Row& row : rows) {
        Capture capture;
        if (row.write(file))
            fail(__FILE__, __LINE__, std::string(row.name) + ": succeeded");
        // The message names the path and ends in one line feed.
        if (capture.err() != "Error: could not write: " + bad + "\n")
            fail(__FILE__, __LINE__, std::string(row.name) + ": wrote [" + capture.err() + "]");
        // A file that cannot be opened leaves the status unchanged.
        if (!file.status())
            fail(__FILE__, __LINE__, std::string(row.name) + ": status changed");
    }

    // A device that takes nothing: the named-file writer reports it.
    std::ifstream probe("/dev/full");
    // Only where the device exists.
    if (probe.good()) {
        CHECK(!file.write("/dev/full"));
        // Unlike a path that cannot be opened, a failed write to an opened file sets the status
        // false.
        CHECK(!file.status());
    }
}

#if defined(__unix__) || defined(__APPLE__)
// A FIFO nobody reads, named or behind a link: open(2) for writing would block until a
// reader came. Every writer by name fails as on a file that cannot be opened.
SMF_TEST(fifoTargetsAreRefused)
{
    StuckFifo fifo("smf_write_test.fifo");
    CHECK(fifo.made());
    // A link left over from an earlier run is removed first, as create_symlink throws when the
    // name already exists.
    const std::string link = "smf_write_test.link";
    std::filesystem::remove(link);
    std::filesystem::create_symlink(fifo.path(), link);
    struct Row {
        const char* name;
        std::function<bool(MidiFile&, const std::string&)> write;
    };
    const std::vector<Row> rows = {
        { "write", [](MidiFile& f, const std::string& p) { return f.write(p); } },
        { "writeBase64", [](MidiFile& f, const std::string& p) { return f.writeBase64(p, 0); } },
        { "writeHex", [](MidiFile& f, const std::string& p) { return f.writeHex(p, 25); } },
        { "writeBinasc", [](MidiFile& f, const std::string& p) { return f.writeBinasc(p); } },
        { "writeBinascWithComments", [](MidiFile& f, const std::string& p) { return f.writeBinascWithComments(p); } },
    };
    MidiFile file;
    file.addNoteOn(0, 0, 0, 60, 100);
    // Both the FIFO itself and the link to it are tried with every writer.
    for (const std::string& path : { fifo.path(), link }) {
        for (const Row& row : rows) {
            const std::string what = std::string(row.name) + " to " + path;
            Capture capture;
            bool written = false;
            // The writer runs under blockedOn; a non-empty result is reported as the failure text.
            const std::string blocked = blockedOn(&fifo, [&] { written = row.write(file, path); });
            if (written)
                fail(__FILE__, __LINE__, what + ": succeeded");
            if (!blocked.empty())
                fail(__FILE__, __LINE__, what + ": " + blocked);
            // The same message as for a path that cannot be opened.
            if (capture.err() != "Error: could not write: " + path + "\n")
                fail(__FILE__, __LINE__, what + ": wrote [" + capture.err() + "]");
            if (!file.status())
                fail(__FILE__, __LINE__, what + ": status changed");
        }
    }
    // Removes the link.
    std::filesystem::remove(link);
}
#endif

SMF_TEST(writeToDiskAndBack)
{
    const std::string path = "smf_write_test.mid";
    MidiFile file;
    file.addTrack();
    // The tempo goes to track 0; the notes on channel 9 go to track 1 and are written with status
    // 0x99.
    file.addTempo(0, 0, 100.0);
    file.addNoteOn(1, 0, 9, 36, 127);
    file.addNoteOff(1, 96, 9, 36);
    CHECK(file.write(path));
    CHECK(file.status());
    MidiFile back(path);
    CHECK(back.status());
    // The writer added the end-of-track at 96, the time of the last note-off.
    CHECK_EQ(dump(back, 1), std::string("0:99 24 7f | 96:99 24 00 | 96:ff 2f 00"));
    // Removes the written file.
    std::remove(path.c_str());
}

SMF_TEST(vlqWriters)
{
    struct Row {
        long value;
        const char* expected;
        bool error;
    };
    // 16383 = 127 × 128 + 127 gives ff 7f and 16384 = 1 × 128² gives 81 80 00; values above
    // 0x0FFFFFFF or below 0 come out as the four-byte maximum ff ff ff 7f with an error.
    const Row rows[] = {
        { 0, "00", false },
        { 127, "7f", false },
        { 128, "81 00", false },
        { 16383, "ff 7f", false },
        { 16384, "81 80 00", false },
        { 0xFFFFFFF, "ff ff ff 7f", false },
        { 0x10000000, "ff ff ff 7f", true },
        { -1, "ff ff ff 7f", true },
    };
    // writeVLValue and makeVLV are members, so one file serves every row.
    MidiFile file;
    for (const Row& row : rows) {
        std::vector<unsigned char> out;
        Capture capture;
        file.writeVLValue(row.value, out);
        CHECK_EQ(hex(out), hex(bytes(row.expected)));
        CHECK_EQ(capture.err(), std::string(row.error ? "Error: number too large to convert to VLV\n" : ""));
    }

    struct VlvRow {
        int number;
        const char* expected;
        int count;
    };
    const VlvRow vlvRows[] = {
        { 0, "00", 1 }, { 127, "7f", 1 }, { 128, "81 00", 2 }, { 200, "81 48", 2 },
        { 16384, "81 80 00", 3 }, { 0xFFFFFFF, "ff ff ff 7f", 4 },
    };
    for (const VlvRow& row : vlvRows) {
        // makeVLV returns how many bytes it used, and only that many are compared: 200 = 1 × 128 +
        // 72 takes two, 81 48.
        unsigned char buffer[4] = { 0xAA, 0xAA, 0xAA, 0xAA };
        const int count = file.makeVLV(buffer, row.number);
        CHECK_EQ(count, row.count);
        CHECK_EQ(hex(std::vector<unsigned char>(buffer, buffer + count)), hex(bytes(row.expected)));
    }
    unsigned char buffer[4] = { 1, 2, 3, 4 };
    Capture capture;
    // Too large for four bytes: all four buffer bytes are zeroed, the return is 1, and a message
    // is printed.
    CHECK_EQ(file.makeVLV(buffer, 0x10000000), 1);
    CHECK_EQ(hex(std::vector<unsigned char>(buffer, buffer + 4)), std::string("00 00 00 00"));
    CHECK_EQ(capture.err(), std::string("Error: Meta-message size too large to handle\n"));
}

SMF_TEST(numberWriters)
{
    struct Row {
        const char* name;
        std::function<void(std::ostream&)> write;
        const char* expected;
    };
    // Each writer puts its value's bytes on the stream in the named order; 0x101020304 has more
    // than 32 bits and the unsigned long writer keeps only the low four bytes 01 02 03 04. 1.5f is
    // 0x3fc00000 and 1.0 as a double is 0x3ff0000000000000.
    const std::vector<Row> rows = {
        { "BE ushort", [](std::ostream& o) { MidiFile::writeBigEndianUShort(o, 0x1234); }, "12 34" },
        { "LE ushort", [](std::ostream& o) { MidiFile::writeLittleEndianUShort(o, 0x1234); }, "34 12" },
        { "BE short", [](std::ostream& o) { MidiFile::writeBigEndianShort(o, -2); }, "ff fe" },
        { "LE short", [](std::ostream& o) { MidiFile::writeLittleEndianShort(o, -2); }, "fe ff" },
        { "BE ulong", [](std::ostream& o) { MidiFile::writeBigEndianULong(o, 0x101020304ul); }, "01 02 03 04" },
        { "LE ulong", [](std::ostream& o) { MidiFile::writeLittleEndianULong(o, 0x01020304ul); }, "04 03 02 01" },
        { "BE long", [](std::ostream& o) { MidiFile::writeBigEndianLong(o, -2); }, "ff ff ff fe" },
        { "LE long", [](std::ostream& o) { MidiFile::writeLittleEndianLong(o, 1); }, "01 00 00 00" },
        { "BE float", [](std::ostream& o) { MidiFile::writeBigEndianFloat(o, 1.5f); }, "3f c0 00 00" },
        { "LE float", [](std::ostream& o) { MidiFile::writeLittleEndianFloat(o, 1.5f); }, "00 00 c0 3f" },
        { "BE double", [](std::ostream& o) { MidiFile::writeBigEndianDouble(o, 1.0); }, "3f f0 00 00 00 00 00 00" },
        { "LE double", [](std::ostream& o) { MidiFile::writeLittleEndianDouble(o, 1.0); }, "00 00 00 00 00 00 f0 3f" },
    };
    for (const Row& row : rows) {
        std::ostringstream out;
        row.write(out);
        if (hex(out.str()) != hex(bytes(row.expected)))
            fail(__FILE__, __LINE__, std::string(row.name) + ": got " + hex(out.str()));
    }
}

SMF_TEST(base64Writer)
{
    MidiFile file;
    // 26 bytes make eight full groups of three and one group of two, so 9 × 4 = 36 characters, the
    // last group padded with one '='.
    const std::string encoded = MidiFile::base64Encode(str(bytes(kEmptyFile)));
    CHECK_EQ(encoded.size(), size_t(36));
    CHECK_EQ(MidiFile::base64Decode(encoded), str(bytes(kEmptyFile)));

    struct Row {
        int width;
        std::vector<size_t> lines;
        bool trailingBreak;
    };
    // Width 12 splits into three lines of 12 and width 10 into 10, 10, 10 and 6; width 36 gives
    // one line; a positive width ends every line in a line feed, while 0 and −3 give one line with
    // none.
    const Row rows[] = {
        { 12, { 12, 12, 12 }, true },
        { 10, { 10, 10, 10, 6 }, true },
        { 36, { 36 }, true },
        { 0, { 36 }, false },
        { -3, { 36 }, false },
    };
    for (const Row& row : rows) {
        std::ostringstream out;
        CHECK(file.writeBase64(out, row.width));
        const std::string text = out.str();
        // getBase64 and writeBase64 give the same text for each width.
        CHECK_EQ(file.getBase64(row.width), text);
        std::string joined;
        std::vector<size_t> lengths;
        size_t start = 0;
        // Splits on line feeds, recording each line's length and joining the lines to compare with
        // the unbroken encoding.
        while (start < text.size()) {
            size_t end = text.find('\n', start);
            if (end == std::string::npos)
                end = text.size();
            lengths.push_back(end - start);
            joined += text.substr(start, end - start);
            start = end + 1;
        }
        CHECK(lengths == row.lines);
        CHECK_EQ(!text.empty() && text.back() == '\n', row.trailingBreak);
        CHECK(text.find("\n\n") == std::string::npos);
        CHECK_EQ(joined, encoded);
    }

    struct Pair {
        const char* plain;
        const char* encoded;
    };
    // Byte counts from 0 to 6: one leftover byte gives two characters and "==", two give three
    // characters and "=".
    const Pair pairs[] = { { "", "" }, { "f", "Zg==" }, { "fo", "Zm8=" }, { "foo", "Zm9v" }, { "foob", "Zm9vYg==" },
                           { "fooba", "Zm9vYmE=" }, { "foobar", "Zm9vYmFy" } };
    for (const Pair& pair : pairs) {
        CHECK_EQ(MidiFile::base64Encode(pair.plain), std::string(pair.encoded));
        CHECK_EQ(MidiFile::base64Decode(pair.encoded), std::string(pair.plain));
    }

    MidiFile back;
    // readBase64 takes the text broken into lines of 10 characters.
    CHECK(back.readBase64(file.getBase64(10)));
    CHECK_EQ(hex(writeBytes(back)), hex(bytes(kEmptyFile)));
}

SMF_TEST(hexWriter)
{
    MidiFile file;
    struct Row {
        int width;
        std::string expected;
    };
    // flat has every byte as two lowercase hexadecimal digits, separated by blanks, with no line
    // feed.
    const std::string flat = hex(bytes(kEmptyFile));
    std::string width2;
    {
        const std::vector<unsigned char> data = bytes(kEmptyFile);
        // width2 puts a line feed after every second byte and after the last, and a blank between
        // the two bytes of a line.
        for (size_t i = 0; i < data.size(); ++i) {
            width2 += hex(std::vector<unsigned char> { data[i] });
            width2 += (i % 2 == 1 || i + 1 == data.size()) ? "\n" : " ";
        }
    }
    // Width 0 gives no line feed at all; 26, the file's size, gives one line ending in a line
    // feed; −1 is treated as 25, so the first line holds 25 bytes (25 × 3 − 1 = 74 characters, no
    // trailing blank) and the second the one byte left.
    const std::vector<Row> rows = {
        { 0, flat },
        { 2, width2 },
        { 26, flat + "\n" },
        { -1, flat.substr(0, 25 * 3 - 1) + "\n" + flat.substr(25 * 3) + "\n" },
    };
    for (const Row& row : rows) {
        std::ostringstream out;
        CHECK(file.writeHex(out, row.width));
        CHECK_EQ(out.str(), row.expected);
    }
    CHECK_EQ(width2.substr(0, 12), std::string("4d 54\n68 64\n"));
}

SMF_TEST(textFormRoundTrip)
{
    MidiFile file;
    file.addTrack();
    file.addTempo(0, 0, 120.0);
    // A quote in a track name must be escaped in the text form.
    file.addTrackName(1, 0, "a\"b");
    file.addPatchChange(1, 0, 0, 0);
    file.addNoteOn(1, 0, 0, 60, 100);
    file.addNoteOff(1, 96, 0, 60);
    MidiEvent sysex;
    sysex.makeSysExMessage(bytes("7e 7f 09 01"));
    file.addEvent(1, sysex);
    // The SysEx is moved to tick 100 after it is stored, past the note-off at 96.
    file[1].last().tick = 100;

    // The text form without comments, then with them.
    for (int comments = 0; comments < 2; ++comments) {
        std::ostringstream text;
        CHECK(comments ? file.writeBinascWithComments(text) : file.writeBinasc(text));
        CHECK(file.status());
        // Both forms open with the header marker as a quoted string.
        CHECK_CONTAINS(text.str(), "\"MThd\"");
        MidiFile back;
        std::istringstream input(text.str());
        // read takes the text form as input, and the file it gives must write the same bytes as
        // the source.
        CHECK(back.read(input));
        CHECK_EQ(writeBytes(back), writeBytes(file));
    }
    std::ostringstream viaOperator;
    // operator<< writes the commented form, which names the pitch on note lines.
    viaOperator << file;
    CHECK_CONTAINS(viaOperator.str(), "; note-on C4");
}

SMF_TEST(resolutionIsWrittenBack)
{
    struct Row {
        int division;
        int tpq;
        const char* written;
    };
    // For 0xE728 the high byte e7 as a signed byte is −25 frames per second and the low byte 0x28
    // is 40 subframes, so getTPQ gives 25 × 40 = 1000; 0xE250 gives 30 × 80 = 2400.
    const Row rows[] = {
        { 0x0060, 96, "00 60" },
        { 0xE728, 1000, "e7 28" },
        { 0xE250, 2400, "e2 50" },
    };
    for (const Row& row : rows) {
        MidiFile file;
        CHECK(readBytes(file, smfFile({ "00 ff 2f 00" }, row.division)));
        CHECK_EQ(file.getTPQ(), row.tpq);
        // Bytes 12 and 13 hold the division: it is written back as read, not as the tick count.
        CHECK_EQ(hex(writeBytes(file).substr(12, 2)), std::string(row.written));
        // A copy keeps the time-code division too.
        MidiFile copy = file;
        CHECK_EQ(hex(writeBytes(copy).substr(12, 2)), std::string(row.written));
    }

    // A resolution set after reading is written as set.
    MidiFile file;
    CHECK(readBytes(file, smfFile({ "00 ff 2f 00" }, 0xE728)));
    // setTPQ replaces the time-code division: 480 = 0x01e0.
    file.setTPQ(480);
    CHECK_EQ(hex(writeBytes(file).substr(12, 2)), std::string("01 e0"));

    MidiFile millis;
    // Millisecond ticks are written as the 25 × 40 division e7 28 and read back as 1000 ticks.
    millis.setMillisecondTicks();
    MidiFile back;
    CHECK(readBytes(back, writeBytes(millis)));
    CHECK_EQ(back.getTicksPerQuarterNote(), 1000);
    CHECK_EQ(hex(writeBytes(back).substr(12, 2)), std::string("e7 28"));
}

SMF_TEST(roundTrips)
{
    struct Row {
        const char* name;
        std::function<void(MidiFile&)> build;
    };
    const std::vector<Row> rows = {
        { "empty", [](MidiFile&) {} },
        { "one track of notes",
          [](MidiFile& f) {
              // 50 note pairs on channels 0 to 15 in turn, with note-off velocities 0 to 49, so
              // one note-off has velocity 0.
              for (int i = 0; i < 50; ++i) {
                  f.addNoteOn(0, i * 10, i % 16, 30 + i, 1 + i);
                  f.addNoteOff(0, i * 10 + 5, i % 16, 30 + i, i);
              }
              // Sorting puts the events of the track in tick order before writing.
              f.sortTracks();
          } },
        { "three tracks of everything",
          [](MidiFile& f) {
              f.addTracks(2);
              f.setTPQ(480);
              f.addTempo(0, 0, 90.0);
              f.addTimeSignature(0, 0, 6, 8, 36, 8);
              f.addKeySignature(0, 0, -2, true);
              f.addCopyright(0, 0, "c");
              // A 300-byte marker needs a two-byte length: 300 = 2 × 128 + 44, written 82 2c.
              f.addMarker(0, 1920, std::string(300, 'm'));
              f.addTrackName(1, 0, "drums");
              f.addInstrumentName(1, 0, "kit");
              f.addController(1, 0, 9, 7, 100);
              f.addPatchChange(1, 0, 9, 0);
              f.addSustainOn(1, 10, 9);
              f.addSustainOff(1, 20, 9);
              f.addNoteOn(1, 0, 9, 36, 127);
              // A delta of 0x0FFFFFF = 16777215 needs four VLQ bytes, as three reach only 2097151.
              f.addNoteOff(1, 0x0FFFFFF, 9, 36);
              std::vector<unsigned char> bend = bytes("e9 00 40");
              f.addEvent(2, 5, bend);
              std::vector<unsigned char> pressure = bytes("d9 20");
              f.addEvent(2, 6, pressure);
              std::vector<unsigned char> after = bytes("a9 24 20");
              f.addEvent(2, 7, after);
              // A SysEx added as raw bytes, with no length in memory.
              std::vector<unsigned char> raw = bytes("f0 01 02 03 f7");
              f.addEvent(2, 8, raw);
              f.addLyric(2, 9, "la");
              f.addCue(2, 9, "go");
              // An empty text event keeps its length 0.
              f.addText(2, 9, "");
              // 5000 bytes of data need a two-byte length: 5000 = 39 × 128 + 8.
              f.addMetaEvent(2, 10, 0x7F, std::string(5000, '\x01'));
              // After sorting, this end-of-track at 20 is the last event of track 2 (the others
              // lie at 5 to 10), so checkRoundTrip cuts nothing from that track.
              f.addMetaEvent(2, 20, 0x2F, "");
              f.sortTracks();
          } },
    };
    for (const Row& row : rows) {
        MidiFile file;
        row.build(file);
        checkRoundTrip(file, row.name);
    }
}

SMF_TEST_MAIN
