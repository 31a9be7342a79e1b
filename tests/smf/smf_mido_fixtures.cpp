// Writes Standard MIDI Files with this library, built and edited in several
// ways, each next to a description of what it holds, for smf_mido_check.py
// to read back with an independent reader (Python's mido).
//
//   smf_mido_fixtures <folder>       writes <name>.mid and <name>.expect
//   smf_mido_fixtures --dump <file>  reads a file and prints its description
//
// A description lists the header values, the file's length in seconds and,
// track by track in file order, every event as written: absolute tick, the
// bytes (meta events FF type length data, System Exclusive F0 data F7) and
// its time in seconds. End-of-track events are left out.
#include "MidiFile.h"

#include <cstdio>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <sstream>
#include <string>

using smf::MidiEvent;
using smf::MidiFile;

namespace {

std::string hexOf(const MidiEvent& event)
{
    std::ostringstream text;
    for (const unsigned char byte : event)
        text << std::hex << std::setw(2) << std::setfill('0') << static_cast<int>(byte);
    return text.str();
}

void describe(const MidiFile& written, std::ostream& out)
{
    // The events as they stand, in absolute ticks; times from a copy, so
    // that building the map reorders nothing that is described.
    MidiFile events(written);
    events.makeAbsoluteTicks();
    MidiFile timed(events);
    timed.doTimeAnalysis();

    out << std::setprecision(17);
    out << "type " << (events.getTrackCount() == 1 ? 0 : 1) << "\n";
    out << "division " << (events.getTicksPerQuarterNote() & 0xFFFF) << "\n";
    out << "tracks " << events.getTrackCount() << "\n";
    out << "length " << timed.getFileDurationInSeconds() << "\n";
    for (int t = 0; t < events.getTrackCount(); ++t) {
        out << "track " << t << "\n";
        for (int i = 0; i < events[t].size(); ++i) {
            const MidiEvent& event = events[t][i];
            if (event.empty() || event.isEndOfTrack())
                continue;
            out << "e " << event.tick << " " << hexOf(event) << " "
                << timed.getTimeInSeconds(event.tick) << "\n";
        }
    }
}

bool save(MidiFile& file, const std::string& folder, const std::string& name)
{
    const std::string base = folder + "/" + name;
    if (!file.write(base + ".mid"))
        return false;
    std::ofstream expect(base + ".expect");
    describe(file, expect);
    return static_cast<bool>(expect);
}

// The step sequencer's export: one track at 96 ticks per quarter, notes
// ended by note-ons of velocity 0, sorted before writing.
void pattern(MidiFile& file)
{
    file.setTPQ(96);
    for (int step = 0; step < 16; ++step) {
        const int key = 36 + (step % 4) * 2;
        file.addNoteOn(0, step * 24, 9, key, 20 + step * 6);
        file.addNoteOff(0, step * 24 + 12, 9, key);
    }
    file.addNoteOn(0, 0, 0, 60, 100);
    file.addNoteOff(0, 384, 0, 60);
    file.sortTracks();
}

// Meta events, tempo changes and the channel messages of every adder.
void everything(MidiFile& file)
{
    file.setTPQ(480);
    file.addTrack(2);
    file.addTrackName(0, 0, "conductor");
    file.addCopyright(0, 0, "(c) nobody");
    file.addTempo(0, 0, 120.0);
    file.addTimeSignature(0, 0, 3, 4, 24, 8);
    file.addKeySignature(0, 0, -3, true);
    file.addTempo(0, 480, 60.0);
    file.addMarker(0, 960, "B part");
    file.addTempo(0, 1440, 93.5);
    file.addCompoundTimeSignature(0, 1920, 6, 8, 36, 8);

    file.addInstrumentName(1, 0, "keys");
    file.addPatchChange(1, 0, 0, 5);
    file.setPitchBendRange(1, 0, 0, 2.5);
    file.addController(1, 0, 0, 7, 100);
    for (int i = 0; i < 8; ++i) {
        file.addNoteOn(1, i * 240, 0, 60 + i, 64 + i);
        file.addNoteOff(1, i * 240 + 200, 0, 60 + i, 40);
    }
    file.addPitchBend(1, 300, 0, 0.5);
    file.addPitchBend(1, 400, 0, -1.0);
    file.addSustainOn(1, 100, 0);
    file.addSustainOff(1, 900, 0);
    file.addLyric(1, 240, "la");
    file.addText(1, 480, "text");
    file.addCue(1, 720, "cue");

    file.addTimbre(2, 0, 9, 0);
    file.addNoteOn(2, 0, 9, 36, 127);
    file.addNoteOff(2, 120, 9, 36);
    file.addNoteOn(2, 2400, 9, 38, 90);
    file.addNoteOff(2, 2520, 9, 38);
    std::vector<unsigned char> sysex { 0xF0, 0x7E, 0x7F, 0x09, 0x01, 0xF7 };
    file.addEvent(2, 10, sysex);
    file.sortTracks();
}

// Three tracks of interleaved notes on several channels.
void threeTracks(MidiFile& file)
{
    file.setTPQ(120);
    file.addTrack(2);
    file.addTempo(0, 0, 150.0);
    file.addTempo(0, 240, 75.0);
    for (int i = 0; i < 6; ++i) {
        file.addNoteOn(1, i * 60, i % 3, 48 + i, 100);
        file.addNoteOff(1, i * 60 + 50, i % 3, 48 + i);
        file.addNoteOn(2, i * 90 + 15, 9, 40 + i, 80);
        file.addNoteOff(2, i * 90 + 45, 9, 40 + i, 0);
    }
    file.addController(2, 30, 4, 10, 64);
    file.sortTracks();
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::string(argv[1]) == "--dump") {
        MidiFile file;
        if (!file.read(argv[2])) {
            std::cerr << "cannot read " << argv[2] << "\n";
            return 1;
        }
        describe(file, std::cout);
        return 0;
    }
    if (argc != 2) {
        std::cerr << "usage: smf_mido_fixtures <folder> | --dump <file>\n";
        return 2;
    }
    const std::string folder = argv[1];
    bool ok = true;

    {
        MidiFile file;
        pattern(file);
        ok = save(file, folder, "pattern") && ok;
    }
    {
        MidiFile file;
        everything(file);
        ok = save(file, folder, "everything") && ok;
    }
    {
        // Written in delta state, as it stands.
        MidiFile file;
        everything(file);
        file.makeDeltaTicks();
        ok = save(file, folder, "delta") && ok;
    }
    {
        MidiFile file;
        threeTracks(file);
        file.mergeTracks(1, 2);
        ok = save(file, folder, "merged") && ok;
    }
    {
        MidiFile file;
        threeTracks(file);
        file.mergeTracks(2, 0);
        ok = save(file, folder, "merged_backwards") && ok;
    }
    {
        MidiFile file;
        threeTracks(file);
        file.deleteTrack(1);
        ok = save(file, folder, "deleted") && ok;
    }
    {
        // Joined: one track of everything, sorted.
        MidiFile file;
        threeTracks(file);
        file.joinTracks();
        ok = save(file, folder, "joined") && ok;
    }
    {
        MidiFile file;
        threeTracks(file);
        file.joinTracks();
        file.splitTracks();
        ok = save(file, folder, "rejoined") && ok;
    }
    {
        MidiFile file;
        threeTracks(file);
        file.splitTracksByChannel();
        ok = save(file, folder, "by_channel") && ok;
    }
    {
        // Read back with this library, edited, timed, written again.
        MidiFile file;
        everything(file);
        std::stringstream bytes;
        file.write(bytes);
        MidiFile again;
        ok = again.read(bytes) && ok;
        again.doTimeAnalysis();
        again.linkNotePairs();
        again.addNoteOn(2, 3000, 1, 72, 50);
        again.addNoteOff(2, 3100, 1, 72);
        again.addTempo(0, 2800, 200.0);
        again.sortTracks();
        again.deleteTrack(1);
        ok = save(again, folder, "reread") && ok;
    }
    {
        // Long meta data and times that need four-byte delta values.
        MidiFile file;
        file.setTPQ(1000);
        file.addText(0, 0, std::string(200, 'x'));
        file.addNoteOn(0, 0, 3, 60, 1);
        file.addNoteOff(0, 0x0FFFFFF, 3, 60);
        file.addLyric(0, 0x0FFFFFF, std::string(16400, 'y'));
        ok = save(file, folder, "long") && ok;
    }
    {
        // The millisecond division, written as SMPTE 25 frames of 40 ticks.
        MidiFile file;
        file.setMillisecondTicks();
        file.addNoteOn(0, 0, 0, 60, 90);
        file.addNoteOff(0, 1000, 0, 60);
        ok = save(file, folder, "milliseconds") && ok;
    }
    if (!ok)
        std::cerr << "could not write every file into " << folder << "\n";
    return ok ? 0 : 1;
}
