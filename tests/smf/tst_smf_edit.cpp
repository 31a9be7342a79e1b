// Editing a MidiFile in memory: the bytes every adder makes, pitch-bend
// ranges, adding, deleting, merging, joining and splitting tracks, sorting,
// pairing, refused track indexes and the General MIDI names.

#include "MidiFile.h"
#include "SmfEditSupport.h"

#include <QtTest>

#include <functional>
#include <sstream>
#include <stdexcept>

using smf::MidiEvent;
using smf::MidiEventList;
using smf::MidiFile;
using smfedit::ErrorCapture;
using smfedit::hex;
using smfedit::norm;

using Adder = std::function<MidiEvent*(MidiFile&)>;
// Lets QTest::addColumn and QFETCH carry the std::function adder, so each row of adders_data can
// name the call that builds its event.
Q_DECLARE_METATYPE(Adder)

namespace {

// "track:tick:bytes" of every event of one list, in list order.
QString describe(const MidiEventList& list)
{
    // Each part holds the event's track field as well as its tick and bytes, so a comparison
    // catches a wrong track number even when the event sits in the right list.
    QStringList parts;
    for (int i = 0; i < list.size(); ++i)
        parts << QString("%1:%2:%3").arg(list[i].track).arg(list[i].tick).arg(hex(list[i]));
    return parts.join(" | ");
}

// Each list is wrapped in brackets, and an empty list shows as "[]", so one string compares the
// layout of the whole file.
QString describe(const MidiFile& file)
{
    QStringList parts;
    for (int t = 0; t < file.getTrackCount(); ++t)
        parts << "[" + describe(file[t]) + "]";
    return parts.join(" ");
}

// Every list's events carry the list's index.
bool fieldsMatchLists(const MidiFile& file)
{
    // Returns false at the first event whose track field differs from the index of the list
    // holding it; an empty file or empty lists pass.
    for (int t = 0; t < file.getTrackCount(); ++t)
        for (int i = 0; i < file[t].size(); ++i)
            if (file[t][i].track != t)
                return false;
    return true;
}

// Three tracks: a tempo and a name, two notes on channel 0, one on channel 9.
void buildThreeTracks(MidiFile& file)
{
    // Adding two lists to the default track gives lists 0, 1 and 2. Tempo 100 is 600000
    // microseconds per quarter, the 09 27 c0 that the merge rows expect. The two-value note-offs
    // are stored as note-ons of velocity 0.
    file.addTrack(2);
    file.addTempo(0, 0, 100.0);
    file.addTrackName(0, 0, "song");
    file.addNoteOn(1, 0, 0, 60, 90);
    file.addNoteOff(1, 96, 0, 60);
    file.addNoteOn(1, 96, 0, 62, 90);
    file.addNoteOff(1, 192, 0, 62);
    file.addNoteOn(2, 48, 9, 36, 100);
    file.addNoteOff(2, 72, 9, 36);
}

} // namespace

// QTest runs each private slot as one test, and each slot builds its own MidiFile.
class TestSmfEdit : public QObject {
    Q_OBJECT

private slots:
    // Each _data slot fills rows that QTest passes, one at a time, to the slot of the same name
    // without the suffix.
    void adders_data();
    void adders();
    void longMetaLength();
    void pitchBendRange_data();
    void pitchBendRange();
    void queriesAndSettings();

    void addTracks();
    void deleteTrack();
    void mergeTracks_data();
    void mergeTracks();
    void mergeRefusesMissingTracks();
    void joinAndSplit();
    void joinOrdersByClassAndNumber();
    void joinTakesListIndexAsTrack();
    void splitJoinedSingleTrack();
    void splitByChannel();
    void joinedFileWithExtraList();

    void missingTracksAreRefused();
    void copyingAddEventThrowsForMissingTrack();
    void sortingNeedsAbsoluteTicks();
    void linkNotePairsOverTracks();
    void gmInstrumentNames();
};

void TestSmfEdit::adders_data()
{
    QTest::addColumn<Adder>("add");
    QTest::addColumn<int>("track");
    QTest::addColumn<int>("tick");
    QTest::addColumn<QString>("expected");

    // Expected bytes pass through norm, which is the same form the test compares against hex of
    // the built event.
    auto row = [](const char* name, Adder add, int track, int tick, const char* bytes) {
        QTest::newRow(name) << add << track << tick << norm(bytes);
    };
    row("noteOn", [](MidiFile& f) { return f.addNoteOn(0, 10, 1, 60, 100); }, 0, 10, "91 3c 64");
    // Out-of-range arguments are masked rather than clamped: channel 17 & 0x0f is 1, key 200 &
    // 0x7f is 72 (0x48), and velocity 300 & 0x7f is 44 (0x2c).
    row("noteOn masks", [](MidiFile& f) { return f.addNoteOn(0, 0, 17, 200, 300); }, 0, 0, "91 48 2c");
    // Without a release velocity the note-off is written as a note-on (0x90) of velocity 0. With
    // one, it is written as 0x80 carrying that velocity (64 is 0x40).
    row("noteOff two values", [](MidiFile& f) { return f.addNoteOff(0, 96, 0, 60); }, 0, 96, "90 3c 00");
    row("noteOff three values", [](MidiFile& f) { return f.addNoteOff(0, 96, 0, 60, 64); }, 0, 96,
        "80 3c 40");
    row("controller", [](MidiFile& f) { return f.addController(1, 5, 2, 7, 100); }, 1, 5, "b2 07 64");
    row("patchChange", [](MidiFile& f) { return f.addPatchChange(0, 0, 3, 5); }, 0, 0, "c3 05");
    // A timbre of 133 keeps its low seven bits, 5, so it gives the same bytes as the patch change
    // above.
    row("timbre", [](MidiFile& f) { return f.addTimbre(0, 0, 3, 133); }, 0, 0, "c3 05");
    row("sustain", [](MidiFile& f) { return f.addSustain(1, 0, 2, 80); }, 1, 0, "b2 40 50");
    row("sustainPedal", [](MidiFile& f) { return f.addSustainPedal(1, 0, 2, 10); }, 1, 0, "b2 40 0a");
    // Sustain is controller 64 (0x40). The on forms send 127 and the off forms send 0, while
    // addSustain and addSustainPedal pass their value through (80 is 0x50).
    row("sustainOn", [](MidiFile& f) { return f.addSustainOn(1, 0, 2); }, 1, 0, "b2 40 7f");
    row("sustainPedalOn", [](MidiFile& f) { return f.addSustainPedalOn(1, 0, 2); }, 1, 0, "b2 40 7f");
    row("sustainOff", [](MidiFile& f) { return f.addSustainOff(1, 0, 2); }, 1, 0, "b2 40 00");
    row("sustainPedalOff", [](MidiFile& f) { return f.addSustainPedalOff(1, 0, 2); }, 1, 0, "b2 40 00");
    row("text", [](MidiFile& f) { return f.addText(0, 1, "abc"); }, 0, 1, "ff 01 03 61 62 63");
    row("copyright", [](MidiFile& f) { return f.addCopyright(0, 0, "abc"); }, 0, 0, "ff 02 03 61 62 63");
    row("trackName", [](MidiFile& f) { return f.addTrackName(0, 0, "abc"); }, 0, 0, "ff 03 03 61 62 63");
    row("instrumentName", [](MidiFile& f) { return f.addInstrumentName(0, 0, "abc"); }, 0, 0,
        "ff 04 03 61 62 63");
    row("lyric", [](MidiFile& f) { return f.addLyric(0, 0, "abc"); }, 0, 0, "ff 05 03 61 62 63");
    row("marker", [](MidiFile& f) { return f.addMarker(0, 0, "abc"); }, 0, 0, "ff 06 03 61 62 63");
    row("cue", [](MidiFile& f) { return f.addCue(0, 0, "abc"); }, 0, 0, "ff 07 03 61 62 63");
    // An empty text still gets its length byte, 00.
    row("empty text", [](MidiFile& f) { return f.addText(0, 0, ""); }, 0, 0, "ff 01 00");
    // Tempo is stored as microseconds per quarter in three bytes: 60000000 / 120 = 500000 =
    // 0x07a120, and 60000000 / 60 = 1000000 = 0x0f4240.
    row("tempo", [](MidiFile& f) { return f.addTempo(0, 0, 120.0); }, 0, 0, "ff 51 03 07 a1 20");
    row("tempo 60", [](MidiFile& f) { return f.addTempo(0, 0, 60.0); }, 0, 0, "ff 51 03 0f 42 40");
    // Flats count negatively, so -3 is written as the byte fd; the second byte is 1 for minor.
    row("keySignature", [](MidiFile& f) { return f.addKeySignature(0, 0, -3, true); }, 0, 0,
        "ff 59 02 fd 01");
    // The denominator 8 is written as its power of two, 3, and 24 clocks as 0x18. The compound row
    // writes 6/8 the same way, with 36 clocks as 0x24.
    row("timeSignature", [](MidiFile& f) { return f.addTimeSignature(0, 0, 3, 8, 24, 8); }, 0, 0,
        "ff 58 04 03 03 18 08");
    row("compoundTimeSignature",
        [](MidiFile& f) { return f.addCompoundTimeSignature(0, 0, 6, 8, 36, 8); }, 0, 0,
        "ff 58 04 06 03 24 08");
    row("metaEvent string", [](MidiFile& f) { return f.addMetaEvent(0, 0, 1, std::string("abc")); }, 0,
        0, "ff 01 03 61 62 63");
    // The meta type keeps only its low seven bits, so 0x83 becomes 03.
    row("metaEvent type bit 7", [](MidiFile& f) { return f.addMetaEvent(0, 0, 0x83, std::string("x")); },
        0, 0, "ff 03 01 78");
    row("metaEvent bytes", [](MidiFile& f) {
        std::vector<unsigned char> data { 0x00, 0x80, 0xff };
        return f.addMetaEvent(0, 7, 0x7f, data);
    }, 0, 7, "ff 7f 03 00 80 ff");
    // addEvent stores the bytes as given, with no status or length added.
    row("raw event", [](MidiFile& f) {
        std::vector<unsigned char> data { 0xf0, 0x43, 0x12, 0xf7 };
        return f.addEvent(1, 3, data);
    }, 1, 3, "f0 43 12 f7");
    // The bend maps -1..1 onto 0..16383 and writes the low seven bits first. So 0.0 gives 8192 =
    // 00 40, 1.0 gives 16383 = 7f 7f, and 0.5 gives 12288 = 00 60. Values beyond either end are
    // held at that end.
    row("pitchBend centre", [](MidiFile& f) { return f.addPitchBend(0, 0, 0, 0.0); }, 0, 0, "e0 00 40");
    row("pitchBend lowest", [](MidiFile& f) { return f.addPitchBend(0, 0, 0, -1.0); }, 0, 0, "e0 00 00");
    row("pitchBend highest", [](MidiFile& f) { return f.addPitchBend(0, 0, 0, 1.0); }, 0, 0, "e0 7f 7f");
    row("pitchBend above range", [](MidiFile& f) { return f.addPitchBend(0, 0, 0, 2.0); }, 0, 0,
        "e0 7f 7f");
    row("pitchBend below range", [](MidiFile& f) { return f.addPitchBend(0, 0, 0, -7.0); }, 0, 0,
        "e0 00 00");
    row("pitchBend half up", [](MidiFile& f) { return f.addPitchBend(0, 0, 4, 0.5); }, 0, 0, "e4 00 60");
    // NaN gives the lowest value, 00 00.
    row("pitchBend NaN", [](MidiFile& f) { return f.addPitchBend(0, 0, 0, std::nan("")); }, 0, 0,
        "e0 00 00");
    // Unlike the note adders, this adder clamps the channel to 0..15 instead of masking it: 20
    // gives channel 15 (ef) where masking would give 4, and -3 gives 0.
    row("pitchBend channel 20", [](MidiFile& f) { return f.addPitchBend(0, 0, 20, 0.0); }, 0, 0,
        "ef 00 40");
    row("pitchBend channel -3", [](MidiFile& f) { return f.addPitchBend(0, 0, -3, 0.0); }, 0, 0,
        "e0 00 40");
}

void TestSmfEdit::adders()
{
    QFETCH(Adder, add);
    QFETCH(int, track);
    QFETCH(int, tick);
    QFETCH(QString, expected);

    // The default track plus one more gives lists 0 and 1. Every row uses track 0 or 1, so 1 -
    // track is always the other list.
    MidiFile file;
    file.addTrack();
    file.addNoteOn(track, 0, 0, 1, 1); // something before, so the new event is appended
    MidiEvent* event = add(file);
    QVERIFY(event != nullptr);
    QCOMPARE(file[track].size(), 2);
    QCOMPARE(&file[track][1], event); // owned by the track, not a copy
    QCOMPARE(hex(*event), expected);
    QCOMPARE(event->tick, tick);
    QCOMPARE(event->track, track);
    QCOMPARE(file[1 - track].size(), 0);
}

void TestSmfEdit::longMetaLength()
{
    // A default file has one track, and the meta event goes into it.
    MidiFile file;
    const std::string text(200, 'a');
    MidiEvent* event = file.addMetaEvent(0, 0, 1, text);
    // 200 needs two variable-length bytes, 81 48 (1 × 128 + 72). So the event is ff, the type, two
    // length bytes and 200 text bytes: 204 in all.
    QCOMPARE(event->size(), size_t(204));
    QCOMPARE(hex(std::vector<unsigned char>(event->begin(), event->begin() + 4)), norm("ff 01 81 48"));
    QCOMPARE(event->getMetaContent(), text);

    // 16384 bytes need three length bytes.
    event = file.addText(0, 0, std::string(16384, 'b'));
    // 16384 is 1 × 128², written 81 80 00.
    QCOMPARE(hex(std::vector<unsigned char>(event->begin(), event->begin() + 5)),
             norm("ff 01 81 80 00"));
}

void TestSmfEdit::pitchBendRange_data()
{
    QTest::addColumn<double>("range");
    QTest::addColumn<int>("semitones");
    QTest::addColumn<int>("cents");
    QTest::addColumn<QString>("warning");

    // The range splits into whole semitones and rounded cents: 2.5 gives 2 and 50, and 0.25 gives
    // 0 and 25.
    QTest::newRow("2.5") << 2.5 << 2 << 50 << QString();
    // A negative range uses its magnitude.
    QTest::newRow("negative") << -2.0 << 2 << 0 << QString();
    QTest::newRow("quarter") << 0.25 << 0 << 25 << QString();
    QTest::newRow("24") << 24.0 << 24 << 0 << QString();
    // Magnitudes above 24 are set to 24 with a warning. The warning shows the magnitude, so it
    // prints 25.5 rather than -25.5.
    QTest::newRow("too large")
        << 30.0 << 24 << 0
        << QString("Warning: pitch bend range is too large: 30\nSetting to 24.\n");
    QTest::newRow("too large negative")
        << -25.5 << 24 << 0
        << QString("Warning: pitch bend range is too large: 25.5\nSetting to 24.\n");
    // 2.996 rounds to 100 cents: carried into the semitones.
    QTest::newRow("cents carry") << 2.996 << 3 << 0 << QString();
}

void TestSmfEdit::pitchBendRange()
{
    QFETCH(double, range);
    QFETCH(int, semitones);
    QFETCH(int, cents);
    QFETCH(QString, warning);

    MidiFile file;
    file.addTrack();
    // Captures the warnings that the call writes, so they can be compared with the row's text.
    ErrorCapture errors;
    file.setPitchBendRange(1, 48, 3, range);
    QCOMPARE(errors.text(), warning);

    const MidiEventList& list = file[1];
    QCOMPARE(list.size(), 4);
    // The four controllers in order: 101 and 100, both set to 0, select the pitch-bend range
    // parameter; then 6 carries the semitones and 38 the cents.
    const int expected[4][2] = { { 101, 0 }, { 100, 0 }, { 6, semitones }, { 38, cents } };
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(list[i].getChannel(), 3);
        QCOMPARE(list[i].getControllerNumber(), expected[i][0]);
        QCOMPARE(list[i].getControllerValue(), expected[i][1]);
        QCOMPARE(list[i].tick, 48);
        QCOMPARE(list[i].track, 1);
    }
    // Nothing is written to the other track.
    QCOMPARE(file[0].size(), 0);
}

void TestSmfEdit::queriesAndSettings()
{
    MidiFile file;
    // A new file has one empty track and 120 ticks per quarter. getNumTracks, size,
    // getTicksPerQuarterNote and setTicksPerQuarterNote return or set the same values as the
    // shorter names.
    QCOMPARE(file.getTrackCount(), 1);
    QCOMPARE(file.getNumTracks(), 1);
    QCOMPARE(file.size(), 1);
    QCOMPARE(file.getTPQ(), 120);
    file.setTPQ(96);
    QCOMPARE(file.getTicksPerQuarterNote(), 96);
    file.setTicksPerQuarterNote(480);
    QCOMPARE(file.getTPQ(), 480);
    // Millisecond ticks use the SMPTE form: high byte 0xe7 is -25 frames a second and low byte
    // 0x28 is 40 ticks a frame, which makes 1000 ticks a second.
    file.setMillisecondTicks();
    QCOMPARE(file.getTPQ(), 0xE728);

    // A new file starts with absolute ticks and split tracks.
    QVERIFY(file.isAbsoluteTicks());
    QVERIFY(file.hasSplitTracks());
    file.addNoteOn(0, 5, 0, 60, 1);
    file.makeDeltaTicks();
    QVERIFY(file.isDeltaTicks());
    // getTickState reports 0 in the delta state.
    QCOMPARE(file.getTickState(), 0);
    QCOMPARE(file.getEventCount(0), 1);
    QCOMPARE(file.getNumEvents(0), 1);
    QCOMPARE(file.getEvent(0, 0).getKeyNumber(), 60);

    // In split state the split track is the list; the type-1 count the lists.
    file.addTrack(2);
    QCOMPARE(file.getSplitTrack(2, 0), 2);
    QCOMPARE(file.getSplitTrack(0), 0);
    QCOMPARE(file.getTrackCountAsType1(), 3);
    // getTrackState reports 0 in the split state.
    QCOMPARE(file.getTrackState(), 0);
}

void TestSmfEdit::addTracks()
{
    MidiFile file;
    // addTrack(n) returns the index of the last new list: three added to the one default track
    // make four lists, the last at index 3.
    QCOMPARE(file.addTrack(3), 3);
    QCOMPARE(file.getTrackCount(), 4);
    QCOMPARE(file.addTrack(), 4);
    QCOMPARE(file.addTracks(2), 6);
    QCOMPARE(file.getTrackCount(), 7);
    // Adding none changes nothing and still returns the last index, 6.
    QCOMPARE(file.addTrack(0), 6);
    for (int t = 0; t < file.getTrackCount(); ++t)
        QCOMPARE(file[t].size(), 0);
}

void TestSmfEdit::deleteTrack()
{
    MidiFile single;
    single.addNoteOn(0, 0, 0, 60, 1);
    // The only track cannot be deleted, so the list and its event stay.
    single.deleteTrack(0);
    QCOMPARE(single.getTrackCount(), 1);
    QCOMPARE(single[0].size(), 1);

    MidiFile file;
    buildThreeTracks(file);
    const QString before = describe(file);
    // Indexes at or past the count (3 here) or below 0 are ignored and change nothing.
    file.deleteTrack(5);
    file.deleteTrack(3);
    file.deleteTrack(-1);
    QCOMPARE(describe(file), before);

    // The later tracks move down, and their events now say so: a join and
    // split afterwards (as the time analysis once did) keeps them in place.
    file.deleteTrack(1);
    QCOMPARE(file.getTrackCount(), 2);
    QCOMPARE(file[1].size(), 2);
    // The channel-9 note from old track 2 is now first in list 1.
    QCOMPARE(file[1][0].getKeyNumber(), 36);
    QVERIFY(fieldsMatchLists(file));
    const QString afterDelete = describe(file);
    file.joinTracks();
    file.splitTracks();
    QCOMPARE(describe(file), afterDelete);
}

void TestSmfEdit::mergeTracks_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::addColumn<bool>("delta");
    QTest::addColumn<QString>("expected");

    // Track 1 (two notes on channel 0) and track 2 (one on channel 9) merge
    // sorted by tick; at tick 96 the note-off goes before the note-on.
    const QString merged12 = "[0:0:ff 51 03 09 27 c0 | 0:0:ff 03 04 73 6f 6e 67] "
                             "[1:0:90 3c 5a | 1:48:99 24 64 | 1:72:99 24 00 | 1:96:90 3c 00 | "
                             "1:96:90 3e 5a | 1:192:90 3e 00]";
    // Swapping the two indexes does not change the merged content.
    QTest::newRow("1 and 2") << 1 << 2 << false << merged12;
    QTest::newRow("2 and 1") << 2 << 1 << false << merged12;
    // When the file starts in delta ticks, the merge still orders by tick and leaves the file in
    // delta state.
    QTest::newRow("1 and 2, delta ticks") << 1 << 2 << true << merged12;
    // Track 0's tempo and name stay first, and the old track 2 moves down to index 1.
    QTest::newRow("0 and 1")
        << 0 << 1 << false
        << "[0:0:ff 51 03 09 27 c0 | 0:0:ff 03 04 73 6f 6e 67 | 0:0:90 3c 5a | 0:96:90 3c 00 | "
           "0:96:90 3e 5a | 0:192:90 3e 00] [1:48:99 24 64 | 1:72:99 24 00]";
    // The merged list lands at the first index and moves down with the rest.
    QTest::newRow("2 and 0")
        << 2 << 0 << false
        << "[0:0:90 3c 5a | 0:96:90 3c 00 | 0:96:90 3e 5a | 0:192:90 3e 00] "
           "[1:0:ff 51 03 09 27 c0 | 1:0:ff 03 04 73 6f 6e 67 | 1:48:99 24 64 | 1:72:99 24 00]";
}

void TestSmfEdit::mergeTracks()
{
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(bool, delta);
    QFETCH(QString, expected);

    MidiFile file;
    buildThreeTracks(file);
    // The notes are linked first, so the check below shows that the merge drops the links.
    file.linkNotePairs();
    if (delta)
        file.makeDeltaTicks();
    file.mergeTracks(first, second);
    QCOMPARE(file.isDeltaTicks(), delta);
    file.makeAbsoluteTicks();
    QCOMPARE(describe(file), expected);
    QVERIFY(fieldsMatchLists(file));
    // Merged events are copies and unlinked.
    const int mergedIndex = first < second ? first : first - 1;
    // When the first index is above the second, removing the second list shifts the merged one
    // down by one: merging 2 and 0 leaves it at 1.
    for (int i = 0; i < file[mergedIndex].size(); ++i)
        QVERIFY(!file[mergedIndex][i].isLinked());
}

void TestSmfEdit::mergeRefusesMissingTracks()
{
    MidiFile file;
    buildThreeTracks(file);
    const QString before = describe(file);
    ErrorCapture errors;
    // Only the missing index is named in a warning. Merging a track with itself is ignored with no
    // warning, as the captured text shows.
    file.mergeTracks(0, 3);
    file.mergeTracks(-1, 1);
    file.mergeTracks(1, 1);
    QCOMPARE(errors.text(), QString("Warning: track 3 does not exist.\nWarning: track -1 does not exist.\n"));
    QCOMPARE(describe(file), before);
}

void TestSmfEdit::joinAndSplit()
{
    MidiFile file;
    file.addTrack(2);
    // Events are added out of list order, so the join must order them by tick: ticks 10, 20, 30
    // and 40 come from lists 0, 1, 2 and 0.
    file.addNoteOn(2, 30, 2, 64, 1);
    file.addNoteOn(0, 10, 0, 60, 1);
    file.addNoteOn(1, 20, 1, 62, 1);
    file.addNoteOn(0, 40, 0, 61, 1);
    const QString before = describe(file);
    // Kept to compare addresses after the join and after the split.
    const MidiEvent* moved = &file[2][0];

    // A join that starts from delta ticks must leave the file in delta ticks.
    file.makeDeltaTicks();
    file.joinTracks();
    QVERIFY(file.hasJoinedTracks());
    QVERIFY(file.isDeltaTicks());
    QCOMPARE(file.getTrackCount(), 1);
    file.makeAbsoluteTicks();
    QCOMPARE(describe(file[0]), QString("0:10:90 3c 01 | 1:20:91 3e 01 | 2:30:92 40 01 | 0:40:90 3d 01"));
    // A joined file still reports the three type-1 tracks it had before the join.
    QCOMPARE(file.getTrackCountAsType1(), 3);
    for (int i = 0; i < 4; ++i) {
        // In joined state both forms of getSplitTrack give the stored track of event i in list 0.
        QCOMPARE(file.getSplitTrack(0, i), file[0][i].track);
        QCOMPARE(file.getSplitTrack(i), file[0][i].track);
    }
    // An index past the end of list 0 gives -1, and so does list 1, which does not exist once the
    // tracks are joined.
    QCOMPARE(file.getSplitTrack(0, 4), -1);
    QCOMPARE(file.getSplitTrack(1, 0), -1);
    QCOMPARE(&file[0][2], moved); // moved, not copied

    file.joinTracks(); // already joined: nothing
    QCOMPARE(file.getTrackCount(), 1);

    file.splitTracks();
    QVERIFY(file.hasSplitTracks());
    QCOMPARE(describe(file), before);
    QCOMPARE(&file[2][0], moved);
    // Splitting an already split file changes nothing.
    file.splitTracks();
    QCOMPARE(describe(file), before);
}

void TestSmfEdit::joinOrdersByClassAndNumber()
{
    // Unnumbered events at one tick go by class: meta, controller, note-off,
    // note-on, end of track.
    MidiFile file;
    file.addTrack(2);
    file.addNoteOn(0, 0, 0, 60, 100);
    file.addController(1, 0, 0, 7, 100);
    file.addTempo(2, 0, 120.0);
    file.addNoteOff(2, 0, 0, 61);
    file.joinTracks();
    QCOMPARE(describe(file[0]),
             QString("2:0:ff 51 03 07 a1 20 | 1:0:b0 07 64 | 2:0:90 3d 00 | 0:0:90 3c 64"));
    QCOMPARE(file.getTrackCountAsType1(), 3);
    // getSplitTrack reads the track field kept on the joined event, here the controller's track 1.
    QCOMPARE(file.getSplitTrack(0, 1), 1);

    // Numbered events (as read from a file) keep their numbered order.
    MidiFile numbered;
    numbered.addTrack(2);
    numbered.addNoteOn(0, 0, 0, 60, 100);
    numbered.addController(1, 0, 0, 7, 100);
    numbered.addTempo(2, 0, 120.0);
    // markSequence numbers the events. At equal ticks the join then follows those numbers, which
    // here puts the tempo last, against the class order.
    numbered.markSequence();
    numbered.joinTracks();
    QCOMPARE(describe(numbered[0]), QString("0:0:90 3c 64 | 1:0:b0 07 64 | 2:0:ff 51 03 07 a1 20"));
}

void TestSmfEdit::joinTakesListIndexAsTrack()
{
    // An event pushed straight into list 2 still says track 0; in split
    // state its list is its track, so join and split keep it in list 2.
    MidiFile file;
    file.addTrack(2);
    // The event is built apart from the file, so it keeps track 0 while sitting in list 2.
    MidiEvent event(0x90, 60, 100);
    event.tick = 5;
    file[2].push_back(event);
    file.addNoteOn(0, 0, 0, 50, 1);
    file.joinTracks();
    file.splitTracks();
    QCOMPARE(file.getTrackCount(), 3);
    QCOMPARE(describe(file[2]), QString("2:5:90 3c 64"));
    // List 1 stays empty, because nothing was moved into it.
    QCOMPARE(file[1].size(), 0);
}

void TestSmfEdit::splitJoinedSingleTrack()
{
    MidiFile file;
    file.addNoteOn(0, 0, 0, 60, 1);
    file.addNoteOn(0, 9, 0, 61, 1);
    file.joinTracks(); // one track: only the state changes
    QVERIFY(file.hasJoinedTracks());
    // The address of the first event, to show that the split moves nothing when there is only one
    // list.
    const MidiEvent* first = &file[0][0];
    file.makeDeltaTicks();
    file.splitTracks();
    QVERIFY(file.hasSplitTracks());
    QVERIFY(file.isDeltaTicks());
    QCOMPARE(file.getTrackCount(), 1);
    QCOMPARE(&file[0][0], first);
    // Tick 9 is the delta from tick 0, and it stays a delta after the split.
    QCOMPARE(file[0][1].tick, 9);

    // A track number below 0 names no track: such an event stays in list 0.
    MidiFile broken;
    broken.addTrack();
    broken.addNoteOn(1, 0, 0, 60, 1);
    broken.joinTracks();
    // After the join, this event is given a negative track number.
    broken[0][0].track = -4;
    // An event added in joined state, with its track field then set to 1, so the split needs a
    // second list for it.
    broken.addNoteOn(0, 1, 0, 61, 1)->track = 1;
    broken.splitTracks();
    QCOMPARE(broken.getTrackCount(), 2);
    // The negative-numbered event ends up in list 0 with its track field set to 0.
    QCOMPARE(describe(broken), QString("[0:0:90 3c 01] [1:1:90 3d 01]"));
}

void TestSmfEdit::splitByChannel()
{
    MidiFile file;
    file.addTrack();
    file.addTempo(0, 0, 120.0);
    file.addNoteOn(1, 0, 0, 60, 100);
    file.addNoteOn(1, 10, 9, 36, 100);
    file.addNoteOff(0, 20, 0, 60);
    // A system-exclusive message carries no channel.
    std::vector<unsigned char> sysex { 0xf0, 0x7e, 0xf7 };
    file.addEvent(1, 30, sysex);
    file.makeDeltaTicks();
    // Meta and system-exclusive events go to list 0, and each channel c goes to list c + 1,
    // whatever track they came from. Channel 9 ends up in list 10, so the file has 11 lists.
    file.splitTracksByChannel();

    QVERIFY(file.hasSplitTracks());
    QVERIFY(file.isDeltaTicks());
    file.makeAbsoluteTicks();
    QCOMPARE(file.getTrackCount(), 11);
    QCOMPARE(describe(file[0]), QString("0:0:ff 51 03 07 a1 20 | 0:30:f0 7e f7"));
    QCOMPARE(describe(file[1]), QString("1:0:90 3c 64 | 1:20:90 3c 00"));
    QCOMPARE(describe(file[10]), QString("10:10:99 24 64"));
    // The lists for channels 1 to 8 exist but stay empty.
    for (int t = 2; t <= 9; ++t)
        QCOMPARE(file[t].size(), 0);

    // The events know their new track: a join and split gives the same lists.
    const QString split = describe(file);
    file.joinTracks();
    file.splitTracks();
    QCOMPARE(describe(file), split);

    // Without channel messages there is list 0 and one empty channel list.
    MidiFile metaOnly;
    metaOnly.addText(0, 0, "x");
    metaOnly.splitTracksByChannel();
    QCOMPARE(metaOnly.getTrackCount(), 2);
    QCOMPARE(metaOnly[0].size(), 1);
}

void TestSmfEdit::joinedFileWithExtraList()
{
    // Adders fill the list they name even in joined state; splitting loses
    // none of those events.
    MidiFile file;
    file.addTrack();
    file.addNoteOn(1, 0, 0, 60, 1);
    file.joinTracks();
    file.addTrack();
    file.addNoteOn(1, 5, 0, 61, 1);
    file.splitTracks();
    // The split puts both track-1 events in list 1, in tick order, and adds no third list. List 0
    // is empty because the first note named track 1.
    QCOMPARE(file.getTrackCount(), 2);
    QCOMPARE(file[0].size(), 0);
    QCOMPARE(describe(file[1]), QString("1:0:90 3c 01 | 1:5:90 3d 01"));
}

void TestSmfEdit::missingTracksAreRefused()
{
    MidiFile file;
    file.addTrack();
    ErrorCapture errors;
    // Each adder returns nullptr for a list that does not exist and writes one warning that names
    // the index.
    QVERIFY(file.addNoteOn(2, 0, 0, 60, 100) == nullptr);
    QVERIFY(file.addTempo(-1, 0, 120.0) == nullptr);
    std::vector<unsigned char> data { 0x90, 0x3c, 0x40 };
    QVERIFY(file.addEvent(7, 0, data) == nullptr);
    QVERIFY(file.addMetaEvent(2, 0, 1, std::string("x")) == nullptr);
    QVERIFY(file.addPitchBend(2, 0, 0, 0.0) == nullptr);
    // allocateEvents warns in the same way for a missing track.
    file.allocateEvents(9, 100);
    QCOMPARE(errors.text(), QString("Warning: track 2 does not exist.\n"
                                    "Warning: track -1 does not exist.\n"
                                    "Warning: track 7 does not exist.\n"
                                    "Warning: track 2 does not exist.\n"
                                    "Warning: track 2 does not exist.\n"
                                    "Warning: track 9 does not exist.\n"));
}

void TestSmfEdit::copyingAddEventThrowsForMissingTrack()
{
    MidiFile file;
    file.addTrack();
    MidiEvent event(0x90, 60, 100);
    event.track = 2;
    // In split state the copying form throws std::out_of_range when the event's track, or the
    // given track, names no list, and nothing is added.
    QVERIFY_EXCEPTION_THROWN(file.addEvent(event), std::out_of_range);
    QVERIFY_EXCEPTION_THROWN(file.addEvent(5, event), std::out_of_range);
    QCOMPARE(file[0].size() + file[1].size(), 0);

    // With a valid track the event is copied into that list, and the returned pointer points to
    // the copy, not to the argument.
    event.track = 1;
    MidiEvent* copy = file.addEvent(event);
    QVERIFY(copy != &event);
    QCOMPARE(copy->track, 1);
    QCOMPARE(file[1].size(), 1);
    // The track argument overrides the event's own track number in the copy.
    copy = file.addEvent(0, event);
    QCOMPARE(copy->track, 0);
    QCOMPARE(file[0].size(), 1);

    // Joined: every copy goes to list 0 with its track number, but a
    // negative number is no track at all.
    file.joinTracks();
    event.track = 4;
    // In joined state any non-negative number is accepted and kept on the copy, even a number past
    // the track count.
    QCOMPARE(file.addEvent(event)->track, 4);
    QCOMPARE(file.addEvent(3, event)->track, 3);
    QCOMPARE(file[0].size(), 4);
    event.track = -1;
    QVERIFY_EXCEPTION_THROWN(file.addEvent(event), std::out_of_range);
    QVERIFY_EXCEPTION_THROWN(file.addEvent(-2, event), std::out_of_range);
    QCOMPARE(file[0].size(), 4);
}

void TestSmfEdit::sortingNeedsAbsoluteTicks()
{
    // At one tick a tempo sorts before a note-on.
    MidiFile file;
    file.addNoteOn(0, 0, 0, 60, 1);
    // The tempo is added after the note-on at the same tick, so the note-on comes first.
    file.addTempo(0, 0, 90.0);
    file.makeDeltaTicks();
    {
        ErrorCapture errors;
        // In delta state the sort is refused with a warning, and the order stays.
        file.sortTracks();
        QCOMPARE(errors.text(), QString("Warning: Sorting only allowed in absolute tick mode.\n"));
    }
    QVERIFY(file[0][0].isNoteOn());
    file.sortTrack(0); // sorts whatever the tick state
    QVERIFY(file[0][0].isTempo());

    ErrorCapture errors;
    // Each of these calls names a missing track and only warns.
    file.sortTrack(1);
    file.markSequence(3, 1);
    file.clearSequence(-1);
    QCOMPARE(errors.text(), QString("Warning: track 1 does not exist.\n"
                                    "Warning: track 3 does not exist.\n"
                                    "Warning: track -1 does not exist.\n"));

    MidiFile absolute;
    absolute.addTrack();
    absolute.addNoteOn(1, 50, 0, 60, 1);
    absolute.addNoteOn(1, 10, 0, 61, 1);
    absolute.sortTracks();
    // Sorting moved tick 10 ahead of tick 50.
    QCOMPARE(absolute[1][0].tick, 10);
    absolute.markSequence();
    // Track 0 is empty, so the second event in list 1 gets number 2.
    QCOMPARE(absolute[1][1].seq, 2);
    absolute.clearSequence(1);
    // clearSequence(1) resets that track's numbers to 0.
    QCOMPARE(absolute[1][1].seq, 0);
}

void TestSmfEdit::linkNotePairsOverTracks()
{
    MidiFile file;
    file.addTrack();
    for (int i = 0; i < 3; ++i) {
        // Three notes of different keys go on track 0 and two repeats of key 70 go on track 1,
        // each closed 5 ticks after it starts.
        file.addNoteOn(0, i * 10, 0, 60 + i, 100);
        file.addNoteOff(0, i * 10 + 5, 0, 60 + i);
    }
    for (int i = 0; i < 2; ++i) {
        file.addNoteOn(1, i * 10, 1, 70, 100);
        file.addNoteOff(1, i * 10 + 5, 1, 70, 0);
    }
    file.addNoteOn(1, 100, 1, 80, 1); // left open
    // Both tracks count: 3 + 2 = 5 pairs, with the open note left out.
    QCOMPARE(file.linkNotePairs(), 5);
    // linkEventPairs gives the same count for this file.
    QCOMPARE(file.linkEventPairs(), 5);
    // The first note lasts from tick 0 to its note-off at tick 5.
    QCOMPARE(file[0][0].getTickDuration(), 5);
    QVERIFY(!file[1][4].isLinked());

    // A copy of the file relinks its own events.
    MidiFile copy(file);
    QVERIFY(copy[0][0].isLinked());
    // The copy's link points to its own note-off, not the original's.
    QCOMPARE(copy[0][0].getLinkedEvent(), &copy[0][1]);

    file.clearLinks();
    QVERIFY(!file[0][0].isLinked());
    MidiFile unlinkedCopy(file);
    // With the links cleared, the copy has none to rebuild.
    QVERIFY(!unlinkedCopy[0][0].isLinked());
}

void TestSmfEdit::gmInstrumentNames()
{
    QCOMPARE(MidiFile::getGMInstrumentName(0), std::string("acoustic grand piano"));
    QCOMPARE(MidiFile::getGMInstrumentName(127), std::string("gunshot"));
    // Programs outside 0..127 give an empty name rather than failing.
    QCOMPARE(MidiFile::getGMInstrumentName(128), std::string());
    QCOMPARE(MidiFile::getGMInstrumentName(-1), std::string());
    for (int program = 0; program < 128; ++program)
        QVERIFY(!MidiFile::getGMInstrumentName(program).empty());
}

QTEST_APPLESS_MAIN(TestSmfEdit)
#include "tst_smf_edit.moc"
