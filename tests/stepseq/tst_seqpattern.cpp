// Pattern import from and export to Standard MIDI Files, over the bytes of one record.
#include "PatternFixture.h"

#include <QtTest>

#include <cstring>
#include <random>

using namespace SeqPattern;

namespace {

// Events of track 0 as "tick:status key velocity" texts.
QStringList eventTexts(const smf::MidiFile& file)
{
    // Each byte becomes two upper-case hex digits after the tick. A channel-9 note-on for key 36
    // at velocity 127 and tick 0 reads "0: 99 24 7F".
    QStringList out;
    const smf::MidiEventList& events = file[0];
    for (int i = 0; i < events.size(); ++i) {
        const smf::MidiEvent& e = events[i];
        QString text = QString::number(e.tick) + ":";
        for (int b = 0; b < int(e.size()); ++b)
            text += QString(" %1").arg(int(e[b]), 2, 16, QChar('0')).toUpper();
        out << text;
    }
    return out;
}

void setPad(unsigned char* record, int pad, int note, int channel)
{
    // Only the note and channel bytes are written; the pad's steps stay as they were.
    record[drumNoteOffset(pad)] = static_cast<unsigned char>(note);
    record[drumChannelOffset(pad)] = static_cast<unsigned char>(channel);
}

} // namespace

class TstSeqPattern : public QObject
{
    Q_OBJECT

private slots:
    void drumImportSteps_data();
    void drumImportSteps();
    void drumImportClearsAndShares();
    void keyImportGroups();
    void liveImportSlots_data();
    void liveImportSlots();
    void liveImportFullSlotStaysInside();
    void liveImportOfAFileNoteToTheLastTick();
    void importTakesFirstTrackWithNotes();
    void importWithoutNotesChangesNothing();
    void exportFileShape();
    void exportNotes_data();
    void exportNotes();
    void drumRoundTrip();
    void echoes_data();
    void echoes();
};

void TstSeqPattern::drumImportSteps_data()
{
    QTest::addColumn<int>("tick");
    QTest::addColumn<int>("step");   // -1: dropped
    // Drum steps are 24 ticks long, and a remainder of 12 or less stays on the step. 36 = 1 × 24 +
    // 12 gives step 1, while 37 leaves 13 and goes to step 2.
    QTest::newRow("remainder 12 stays") << 36 << 1;
    QTest::newRow("remainder 13 rounds up") << 37 << 2;
    QTest::newRow("tick 0") << 0 << 0;
    // 63 × 24 + 12 = 1524 stays on step 63. One tick more rounds to step 64, past the 64 steps, so
    // the note is dropped.
    QTest::newRow("last step") << 63 * 24 + 12 << 63;
    QTest::newRow("rounds past the last step") << 63 * 24 + 13 << -1;
    QTest::newRow("step 64") << 1536 << -1;
    // A tick below zero counts as the first step instead of writing before the pad.
    QTest::newRow("negative tick") << -30 << 0;
}

void TstSeqPattern::drumImportSteps()
{
    QFETCH(int, tick);
    QFETCH(int, step);
    RecordBuffer buffer;
    std::memset(buffer.record(), 0, kRecordSize);
    setPad(buffer.record(), 4, 36, 0);
    // Key 50 matches no pad and places nothing. Only key 36, which pad 4 plays, can write.
    smf::MidiFile file = makeFile({{{0, 50, 1, 0, 24}, {1, 36, 100, 9, 24}}});
    file[0][1].tick = tick;   // the note-on of key 36 (events sorted by tick, 50 first)
    QVERIFY(file[0][1].isNoteOn() && file[0][1].getKeyNumber() == 36);

    std::vector<unsigned char> expected = buffer.bytes;
    if (step >= 0) {
        // A placed note writes its velocity at its step and its channel, 9, at the pad. A dropped
        // note leaves the channel at 0 as well.
        expected[RecordBuffer::kGuard + drumStepOffset(4, step)] = 100;
        expected[RecordBuffer::kGuard + drumChannelOffset(4)] = 9;
    }
    QVERIFY(importPattern(file, buffer.record(), SEQ_MODE_DRUM));
    QCOMPARE(buffer.bytes, expected);
}

void TstSeqPattern::drumImportClearsAndShares()
{
    RecordBuffer buffer;
    unsigned char* rec = buffer.record();
    // Old steps and channels everywhere; pads 1 and 7 share note 38, pad 2 matches nothing.
    for (int pad = 0; pad < kDrumPads; ++pad) {
        // Every pad starts with a note of its own, channel 5 and 64 in each step, so the import
        // must clear whatever it does not set.
        setPad(rec, pad, 90 + pad, 5);
        std::memset(rec + drumStepOffset(pad, 0), 64, kSteps);
    }
    setPad(rec, 1, 38, 5);
    setPad(rec, 7, 38, 5);
    const std::vector<unsigned char> before = buffer.bytes;
    // Three notes on key 38: velocity 90 at tick 0 (step 0), then 70 and 71 both at tick 48 (step
    // 2), on channels 3, 4 and 6.
    smf::MidiFile file = makeFile({{{0, 38, 90, 3, 10}, {48, 38, 70, 4, 60}, {48, 38, 71, 6, 60}}});
    QVERIFY(importPattern(file, rec, SEQ_MODE_DRUM));

    for (int pad = 0; pad < kDrumPads; ++pad) {
        // Note bytes are kept, while every pad's channel and steps are rewritten.
        QCOMPARE(int(rec[drumNoteOffset(pad)]), int(before[RecordBuffer::kGuard + drumNoteOffset(pad)]));
        const bool shared = pad == 1 || pad == 7;
        QCOMPARE(int(rec[drumChannelOffset(pad)]), shared ? 6 : 0);   // the last note placed
        for (int step = 0; step < kSteps; ++step) {
            int velocity = 0;
            if (shared && step == 0)
                velocity = 90;
            if (shared && step == 2)
                velocity = 71;   // a later note on the same step overwrites
            QCOMPARE(int(rec[drumStepOffset(pad, step)]), velocity);
        }
    }
    // Only the drum block changed.
    QVERIFY(std::equal(buffer.bytes.begin(), buffer.bytes.begin() + RecordBuffer::kGuard + kDrumBlock,
                       before.begin()));
    QVERIFY(std::equal(buffer.bytes.begin() + RecordBuffer::kGuard + kKeyBlock, buffer.bytes.end(),
                       before.begin() + RecordBuffer::kGuard + kKeyBlock));
}

void TstSeqPattern::keyImportGroups()
{
    RecordBuffer buffer;
    unsigned char* rec = buffer.record();
    std::memset(rec + kKeyBlock, 255, kKeyBlockSize);   // old cells are cleared
    const std::vector<unsigned char> before = buffer.bytes;
    smf::MidiFile file = makeFile({{
        {1000, 60, 100, 0, 1100},   // step 0
        {1003, 64, 90, 0, 1100},    // same group: step 0
        {1100, 67, 80, 0, 1200},    // 100 ticks on: two steps (any part of a step counts)
        {1150, 11, 80, 0, 1200},    // below note 12: ignored
        {1160, 121, 80, 0, 1200},   // above note 120: ignored
        {1200, 12, 1, 0, 1300},     // lowest row, velocity 1: step 4
        {1200, 120, 127, 0, 1300},  // highest row joins it
        {1200 + 59 * 96, 70, 5, 0, -1},    // step 63
        {1200 + 60 * 96, 71, 5, 0, -1},    // step 64: dropped, the group stays
        {1200 + 59 * 96 + 4, 72, 6, 0, -1} // still within 5 ticks of the step-63 group
    }});
    QVERIFY(importPattern(file, rec, SEQ_MODE_KEY));

    std::vector<unsigned char> expected = before;
    // The whole key block is cleared, so only the placed cells end up non-zero.
    std::memset(expected.data() + RecordBuffer::kGuard + kKeyBlock, 0, kKeyBlockSize);
    const auto cell = [&](int note, int step) -> unsigned char& {
        // A row is the key less 12, so key 12 is row 0 and key 120 row 108.
        return expected[RecordBuffer::kGuard + keyCellAt(note - 12, step)];
    };
    // Single-step cells hold 128 plus the velocity: 228 for 100, 218 for 90, 129 for 1 and 255 for
    // 127.
    cell(60, 0) = 228;
    cell(64, 0) = 218;
    // Key 67 starts 100 ticks after the first group. At 96 ticks a step that reaches into a second
    // step, so it lands on step 2, and the group at 1200 lands two steps further on, on step 4.
    cell(67, 2) = 208;
    cell(12, 4) = 129;
    cell(120, 4) = 255;
    // 59 steps after step 4 is step 63, and 133 = 128 + 5. Key 72 comes 4 ticks later, joins that
    // group and gets 134.
    cell(70, 63) = 133;
    cell(72, 63) = 134;
    QCOMPARE(buffer.bytes, expected);
}

void TstSeqPattern::liveImportSlots_data()
{
    QTest::addColumn<int>("tick");
    QTest::addColumn<int>("offTick");   // -1: no note-off
    QTest::addColumn<int>("startSlot"); // -1: not imported
    QTest::addColumn<int>("endSlot");
    // Live slots are 24 ticks long. A 36-tick note from tick 0 ends in slot 1, a 30-tick note in
    // slot 0, and a 10-tick note also ends in its own start slot 0.
    QTest::newRow("36 ticks: two slots") << 0 << 36 << 0 << 1;
    QTest::newRow("30 ticks: one slot") << 0 << 30 << 0 << 0;
    QTest::newRow("10 ticks: one slot") << 0 << 10 << 0 << 0;
    QTest::newRow("48 ticks: two slots") << 24 << 72 << 1 << 2;
    // 6100 = 254 × 24 + 4 starts in slot 254. The end would fall past slot 255 and is held to it.
    QTest::newRow("end limited to slot 255") << 6100 << 6196 << 254 << 255;
    QTest::newRow("no note-off") << 0 << -1 << -1 << -1;
    // 256 × 24 is the first tick past the 256 slots, so nothing is placed.
    QTest::newRow("starts in slot 256") << 256 * 24 << 256 * 24 + 24 << -1 << -1;
    // The start is held to slot 0. Off tick 8 lies inside slot 0, yet the end is slot 1, as in the
    // other 48-tick row.
    QTest::newRow("negative tick: slot 0") << -40 << 8 << 0 << 1;
    // The rounding sum of the longest length passes the largest int.
    QTest::newRow("lasts to the last tick") << 0 << 2147483647 << 0 << 255;
}

void TstSeqPattern::liveImportSlots()
{
    QFETCH(int, tick);
    QFETCH(int, offTick);
    QFETCH(int, startSlot);
    QFETCH(int, endSlot);
    RecordBuffer buffer;
    const std::vector<unsigned char> before = buffer.bytes;
    smf::MidiFile file;
    if (tick >= 0) {
        file = makeFile({{{tick, 61, 77, 2, offTick}}});
    } else {
        // Built at tick 0, then moved below zero keeping the pair's length.
        file = makeFile({{{0, 61, 77, 2, offTick - tick}}});
        for (int i = 0; i < file[0].size(); ++i)
            file[0][i].tick += tick;
    }
    QVERIFY(importPattern(file, buffer.record(), SEQ_MODE_LIVE));

    std::vector<unsigned char> expected = before;
    // In the expected bytes every slot has its twenty key bytes at 0xFF and its ten velocities at
    // 0, whether or not a note is placed.
    for (int slot = 0; slot < kLiveSlots; ++slot) {
        unsigned char* s = expected.data() + RecordBuffer::kGuard + liveSlotOffset(slot);
        std::memset(s, 0xFF, 20);
        std::memset(s + 20, 0, 10);   // bytes 30 and 31 stay as they were
    }
    if (startSlot >= 0) {
        unsigned char* on = expected.data() + RecordBuffer::kGuard + liveSlotOffset(startSlot);
        // A placed note takes the first entry: its key at byte 0 and velocity at byte 20 of the
        // start slot, and its key again at byte 10 of the end slot.
        on[0] = 61;
        on[20] = 77;
        expected[RecordBuffer::kGuard + liveSlotOffset(endSlot) + 10] = 61;
    }
    QCOMPARE(buffer.bytes, expected);
}

void TstSeqPattern::liveImportFullSlotStaysInside()
{
    // Eleven notes start in slot 255 and end in slot 255: ten fit, the eleventh finds
    // no free entry and is dropped whole; a twelfth ending elsewhere still fits its slots.
    RecordBuffer buffer;
    const std::vector<unsigned char> before = buffer.bytes;
    std::vector<TestNote> notes;
    for (int i = 0; i < 11; ++i)
        notes.push_back({255 * 24, 40 + i, 10 + i, 0, 255 * 24 + 10});
    // The twelfth note lies whole in slot 254, so it finds free entries there.
    notes.push_back({254 * 24, 90, 99, 0, 254 * 24 + 10});
    smf::MidiFile file = makeFile({notes});
    QVERIFY(importPattern(file, buffer.record(), SEQ_MODE_LIVE));

    std::vector<unsigned char> expected = before;
    for (int slot = 0; slot < kLiveSlots; ++slot) {
        unsigned char* s = expected.data() + RecordBuffer::kGuard + liveSlotOffset(slot);
        std::memset(s, 0xFF, 20);
        std::memset(s + 20, 0, 10);
    }
    unsigned char* last = expected.data() + RecordBuffer::kGuard + liveSlotOffset(255);
    // In slot 255, entry i holds key 40 + i as both on and off key with velocity 10 + i, for the
    // first ten notes only.
    for (int i = 0; i < 10; ++i) {
        last[i] = static_cast<unsigned char>(40 + i);
        last[10 + i] = static_cast<unsigned char>(40 + i);
        last[20 + i] = static_cast<unsigned char>(10 + i);
    }
    unsigned char* before255 = expected.data() + RecordBuffer::kGuard + liveSlotOffset(254);
    before255[0] = 90;
    before255[10] = 90;
    before255[20] = 99;
    QCOMPARE(buffer.bytes, expected);
}

void TstSeqPattern::liveImportOfAFileNoteToTheLastTick()
{
    // Note 60 from tick 0 to tick 2,147,483,647, reached through eight empty text events.
    smf::MidiFile file;
    QVERIFY(file.readBase64("TVRoZAAAAAYAAQABAGBNVHJrAAAARACQPGT///9//wEA////f/8BAP///3//AQD///9//wEA////f/8BAP"
                            "///3//AQD///9//wEA////f/8BAAeAPAAA/y8A"));
    file.doTimeAnalysis();
    // linkNotePairs pairs the note-on with its note-off. Without an off, a live import places
    // nothing, as the "no note-off" row shows.
    file.linkNotePairs();
    RecordBuffer buffer;
    QVERIFY(importPattern(file, buffer.record(), SEQ_MODE_LIVE));
    const unsigned char* first = buffer.record() + liveSlotOffset(0);
    const unsigned char* last = buffer.record() + liveSlotOffset(255);
    QCOMPARE(int(first[0]), 60);
    QCOMPARE(int(first[20]), 100);
    // The note ends in slot 255, and slot 0 holds no off entry.
    QCOMPARE(int(last[10]), 60);
    QCOMPARE(int(first[10]), 0xFF);
}

void TstSeqPattern::importTakesFirstTrackWithNotes()
{
    // Track 0 gets only a tempo and a name, track 1 a note on channel 1, and track 2 a note at
    // tick 24.
    smf::MidiFile file = makeFile({{}, {{0, 36, 100, 1, 24}}, {{24, 36, 50, 2, 48}}});
    file.addTempo(0, 0, 120.0);
    file.addTrackName(0, 0, "meta only");
    file.sortTracks();
    RecordBuffer buffer;
    std::memset(buffer.record(), 0, kRecordSize);
    setPad(buffer.record(), 0, 36, 0);
    QVERIFY(importPattern(file, buffer.record(), SEQ_MODE_DRUM));
    QCOMPARE(int(buffer.at(drumStepOffset(0, 0))), 100);
    // Track 2's note would have set step 1.
    QCOMPARE(int(buffer.at(drumStepOffset(0, 1))), 0);   // the third track is ignored
    QCOMPARE(int(buffer.at(drumChannelOffset(0))), 1);
}

void TstSeqPattern::importWithoutNotesChangesNothing()
{
    smf::MidiFile empty;   // as a file that could not be opened leaves it
    smf::MidiFile metaOnly;
    metaOnly.addTempo(0, 0, 100.0);
    smf::MidiFile silent = makeFile({{{0, 36, 0, 0, -1}}});   // velocity 0 is a note-off
    for (smf::MidiFile* file : {&empty, &metaOnly, &silent}) {
        // Every mode from 0 to 3 returns false and leaves every byte untouched.
        for (int mode : {0, 1, 2, 3}) {
            RecordBuffer buffer;
            const std::vector<unsigned char> before = buffer.bytes;
            QVERIFY(!importPattern(*file, buffer.record(), mode));
            QCOMPARE(buffer.bytes, before);
        }
    }
}

void TstSeqPattern::exportFileShape()
{
    // An empty pattern: one track holding the end-of-track event only, format 0, 96 ticks.
    std::vector<unsigned char> record(kRecordSize, 0);
    smf::MidiFile file;
    exportPattern(record.data(), SEQ_MODE_DRUM, file);
    const std::string bytes = fileBytes(file);
    const std::string expected("MThd\0\0\0\6\0\0\0\1\0\x60" "MTrk\0\0\0\4\0\xFF\x2F\0", 26);
    QCOMPARE(QByteArray::fromStdString(bytes).toHex(' '), QByteArray::fromStdString(expected).toHex(' '));
}

void TstSeqPattern::exportNotes_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QByteArray>("setup");   // offset:value pairs in the record
    QTest::addColumn<QStringList>("events");
    const auto bytes = [](std::initializer_list<std::pair<unsigned int, int>> pairs) {
        QByteArray out;
        for (const auto& p : pairs)
            out += QByteArray::number(p.first) + ':' + QByteArray::number(p.second) + ' ';
        return out;
    };
    QTest::newRow("drum pad 0, step 0")
        << 0 << bytes({{drumNoteOffset(0), 36}, {drumChannelOffset(0), 9}, {drumStepOffset(0, 0), 127}})
        << QStringList{"0: 99 24 7F", "24: 99 24 00", "24: FF 2F 00"};
    QTest::newRow("drum: two steps, off before on")
        << 0 << bytes({{drumNoteOffset(3), 40}, {drumStepOffset(3, 1), 10}, {drumStepOffset(3, 2), 20}})
        << QStringList{"24: 90 28 0A", "48: 90 28 00", "48: 90 28 14", "72: 90 28 00", "72: FF 2F 00"};
    QTest::newRow("key cells")
        << 1 << bytes({{keyCellAt(48, 3), 228}, {keyCellAt(0, 0), 128}, {keyCellAt(1, 0), 127},
                       {keyCellAt(108, 63), 255}, {keyCellAt(2, 1), 5}})
        << QStringList{"0: 90 0D 7F", "96: 90 0D 00", "96: 90 0E 05", "192: 90 0E 00", "288: 90 3C 64",
                       "384: 90 3C 00", "6048: 90 78 7F", "6144: 90 78 00", "6144: FF 2F 00"};
    const unsigned int s0 = liveSlotOffset(0);
    QTest::newRow("live: ends two slots on")
        << 2 << bytes({{s0, 60}, {s0 + 20, 90}, {liveSlotOffset(2) + 10, 60}})
        << QStringList{"0: 90 3C 5A", "72: 90 3C 00", "72: FF 2F 00"};
    QTest::newRow("live: ends in its own slot")
        << 2 << bytes({{s0, 60}, {s0 + 20, 90}, {s0 + 13, 60}})
        << QStringList{"0: 90 3C 5A", "24: 90 3C 00", "24: FF 2F 00"};
    QTest::newRow("live: no end, or velocity 0")
        << 2 << bytes({{s0, 60}, {s0 + 20, 90}, {liveSlotOffset(3) + 1, 61}, {liveSlotOffset(9) + 10, 61}})
        << QStringList{"0: FF 2F 00"};
    QTest::newRow("mode 3 is live")
        << 3 << bytes({{s0, 60}, {s0 + 20, 90}, {s0 + 10, 60}})
        << QStringList{"0: 90 3C 5A", "24: 90 3C 00", "24: FF 2F 00"};
}

void TstSeqPattern::exportNotes()
{
    QFETCH(int, mode);
    QFETCH(QByteArray, setup);
    QFETCH(QStringList, events);
    std::vector<unsigned char> record(kRecordSize, 0);
    // A live pattern in memory has free entries where no note is.
    for (int slot = 0; slot < kLiveSlots; ++slot)
        std::memset(record.data() + liveSlotOffset(slot), 0xFF, 20);
    for (const QByteArray& pair : setup.split(' ')) {
        if (pair.isEmpty())
            continue;
        const QList<QByteArray> parts = pair.split(':');
        // These offsets index the record directly; there is no guard here.
        record[parts[0].toUInt()] = static_cast<unsigned char>(parts[1].toInt());
    }
    smf::MidiFile file;
    exportPattern(record.data(), mode, file);
    // The file is written out as bytes and read again, so the checks see what a reader of the file
    // would.
    smf::MidiFile back = readBack(fileBytes(file));
    QCOMPARE(back.getTrackCount(), 1);
    QCOMPARE(back.getTPQ(), 96);
    QCOMPARE(eventTexts(back), events);
}

void TstSeqPattern::drumRoundTrip()
{
    // A fixed seed, so every run builds the same pattern.
    std::mt19937 random(37);
    std::vector<unsigned char> record(kRecordSize, 0);
    for (int pad = 0; pad < kDrumPads; ++pad) {
        // The notes 35, 38, … 80 are all different, so each one maps back to a single pad.
        record[drumNoteOffset(pad)] = static_cast<unsigned char>(35 + 3 * pad);
        if (pad == 11)
            continue;   // an empty pad keeps channel 0, which an import gives it
        record[drumChannelOffset(pad)] = static_cast<unsigned char>(random() % 16);
        for (int step = 0; step < kSteps; ++step)
            if (random() % 3 == 0)
                record[drumStepOffset(pad, step)] = static_cast<unsigned char>(1 + random() % 127);
        record[drumStepOffset(pad, 63)] = 127;   // the last step too
    }
    smf::MidiFile file;
    exportPattern(record.data(), SEQ_MODE_DRUM, file);
    smf::MidiFile back = readBack(fileBytes(file));

    std::vector<unsigned char> imported(kRecordSize, 0);
    // Only the notes are given to the import; steps and channels must come back from the file
    // alone.
    for (int pad = 0; pad < kDrumPads; ++pad)
        imported[drumNoteOffset(pad)] = record[drumNoteOffset(pad)];
    QVERIFY(importPattern(back, imported.data(), SEQ_MODE_DRUM));
    QCOMPARE(imported, record);
}

void TstSeqPattern::echoes_data()
{
    QTest::addColumn<QList<int>>("echo");          // bytes 3..7
    QTest::addColumn<QByteArray>("changes");       // offset:value after the echo
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("firstRow");
    QTest::addColumn<int>("lastRow");
    const auto at = [](unsigned int offset, int value) {
        return QByteArray::number(offset) + ':' + QByteArray::number(value) + ' ';
    };
    // Drum echo arguments are pad, step and op: op 1 sets 127 and op 0 clears. The effect reports
    // kind 0x64 and the pad as both first and last row.
    QTest::newRow("drum set") << QList<int>{0x64, 2, 5, 1, 0} << at(drumStepOffset(2, 5), 127) << 0x64 << 2 << 2;
    QTest::newRow("drum clear") << QList<int>{0x64, 7, 9, 0, 0} << at(drumStepOffset(7, 9), 0) << 0x64 << 7 << 7;
    // Pad 16, step 64 and op 4 each fall outside what is handled. Nothing changes, and the effect
    // is kind 0 with lastRow −1.
    QTest::newRow("drum pad 16 is none") << QList<int>{0x64, 16, 5, 1, 0} << QByteArray() << 0 << 0 << -1;
    QTest::newRow("drum step 64 is none") << QList<int>{0x64, 2, 64, 1, 0} << QByteArray() << 0 << 0 << -1;
    QTest::newRow("drum unknown op") << QList<int>{0x64, 2, 5, 4, 0} << QByteArray() << 0 << 0 << -1;
    // Key echo arguments are start step, end step, row and op. An end of 0, below the start 9,
    // gives the single-step cell 255 at step 9.
    QTest::newRow("key one step") << QList<int>{0x6B, 9, 0, 10, 1} << at(keyCellAt(10, 9), 255) << 0x6B << 10 << 10;
    // Steps 4 to 7 of row 10: 127 at the start, 0 in between and 128 at the end.
    QTest::newRow("key held note")
        << QList<int>{0x6B, 4, 7, 10, 1}
        << at(keyCellAt(10, 4), 127) + at(keyCellAt(10, 5), 0) + at(keyCellAt(10, 6), 0) + at(keyCellAt(10, 7), 128)
        << 0x6B << 10 << 10;
    // Op 0 clears steps 4 through 6.
    QTest::newRow("key clear held")
        << QList<int>{0x6B, 4, 6, 10, 0}
        << at(keyCellAt(10, 4), 0) + at(keyCellAt(10, 5), 0) + at(keyCellAt(10, 6), 0) << 0x6B << 10 << 10;
    // Row 109 is past the 109 rows (0 to 108), and step 64 is past the 64 steps.
    QTest::newRow("key row 109 is none") << QList<int>{0x6B, 4, 0, 109, 1} << QByteArray() << 0 << 0 << -1;
    QTest::newRow("key last step 64 is none") << QList<int>{0x6B, 4, 64, 10, 1} << QByteArray() << 0 << 0 << -1;
}

void TstSeqPattern::echoes()
{
    QFETCH(QList<int>, echo);
    QFETCH(QByteArray, changes);
    QFETCH(int, kind);
    QFETCH(int, firstRow);
    QFETCH(int, lastRow);
    RecordBuffer buffer;
    // expected starts as the buffer's full contents, so any change other than those listed fails
    // the comparison.
    std::vector<unsigned char> expected = buffer.bytes;
    for (const QByteArray& pair : changes.split(' ')) {
        if (pair.isEmpty())
            continue;
        const QList<QByteArray> parts = pair.split(':');
        expected[RecordBuffer::kGuard + parts[0].toUInt()] = static_cast<unsigned char>(parts[1].toInt());
    }
    Echo e;
    e.kind = static_cast<unsigned char>(echo[0]);
    for (int i = 0; i < 4; ++i)
        e.arg[i] = echo[1 + i];
    // applyEcho writes into the record and reports the kind and the range of rows it changed.
    const EchoEffect effect = applyEcho(e, buffer.record());
    QCOMPARE(buffer.bytes, expected);
    QCOMPARE(int(effect.kind), kind);
    QCOMPARE(effect.firstRow, firstRow);
    QCOMPARE(effect.lastRow, lastRow);
}

QTEST_GUILESS_MAIN(TstSeqPattern)
#include "tst_seqpattern.moc"
