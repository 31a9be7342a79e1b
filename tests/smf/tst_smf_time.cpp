// The tempo map of a MidiFile: seconds of ticks and ticks of seconds, lookups
// and interpolation, durations, and what building the map does to the tracks.

#include "MidiFile.h"
#include "SmfEditSupport.h"

#include <QtTest>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>

using smf::MidiEvent;
using smf::MidiFile;
using smfedit::ErrorCapture;

namespace {

// Events from lines "track tick bytes", e.g. "1 480 90 3c 40".
void addEvents(MidiFile& file, const QStringList& lines)
{
    for (const QString& line : lines) {
        // Each line's words are the track, a decimal tick and then hex bytes, and tracks are added
        // until the named index exists.
        const QStringList words = line.split(' ', Qt::SkipEmptyParts);
        const int track = words[0].toInt();
        while (file.getTrackCount() <= track)
            file.addTrack();
        std::vector<unsigned char> data;
        for (int i = 2; i < words.size(); ++i)
            data.push_back(static_cast<unsigned char>(words[i].toInt(nullptr, 16)));
        // The raw bytes go in unchanged, so a line can hold any event, including a tempo or a meta
        // event.
        file.addEvent(track, words[1].toInt(), data);
    }
}

QList<int> keysOf(const smf::MidiEventList& list)
{
    // The key number of each event in list order, to check which event sits where.
    QList<int> keys;
    for (int i = 0; i < list.size(); ++i)
        keys << list[i].getKeyNumber();
    return keys;
}

// Tempo events for 120 and 60 per minute, the same bytes the adder tests expect from addTempo.
const char* const kTempo120 = "ff 51 03 07 a1 20";
const char* const kTempo60 = "ff 51 03 0f 42 40";

QString line(int track, int tick, const char* bytes)
{
    return QString("%1 %2 %3").arg(track).arg(tick).arg(bytes);
}

} // namespace

// Unless setTPQ changes it, a fresh MidiFile has 120 ticks per quarter at the default 120 per
// minute, which is 240 ticks a second.
class TestSmfTime : public QObject {
    Q_OBJECT

private slots:
    void secondsAtTicks_data();
    void secondsAtTicks();
    void ticksAtSeconds_data();
    void ticksAtSeconds();
    void lastEntryOnlyByLookup();
    void eventTimeInDeltaState();
    void durations();
    void buildingSortsAndKeepsStates();
    void unsortedSingleTrackGetsRightTimes();
    void eventsStayInTheirLists();
    void emptyFile();
    void divisionZero();
    void zeroTempo();
    void searchesMatchScansFromTheNearerEnd();
    void addingInvalidatesTheMap();
    void searchComparisons();
};

void TestSmfTime::secondsAtTicks_data()
{
    QTest::addColumn<int>("tpq");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<QList<int>>("ticks");
    QTest::addColumn<QList<double>>("seconds");

    // With no tempo event the default of 120 per minute holds, so a quarter of 120 ticks is 0.5 s.
    // Tick 241, past the last event, and tick -1 lie outside the map and give -1.
    QTest::newRow("120 per quarter, no tempo")
        << 120 << QStringList { "0 0 90 3c 40", "0 120 90 3c 00", "0 240 90 3e 40" }
        << QList<int> { 0, 120, 240, 60, 180, 241, -1 }
        << QList<double> { 0.0, 0.5, 1.0, 0.25, 0.75, -1.0, -1.0 };
    // A quarter of 96 ticks at 60 per minute lasts 1 s, so tick 48 is 0.5 s.
    QTest::newRow("tempo 60 at 96 per quarter")
        << 96 << QStringList { line(0, 0, kTempo60), "0 96 90 3c 40", "0 192 90 3c 00" }
        << QList<int> { 96, 192, 48, 144 } << QList<double> { 1.0, 2.0, 0.5, 1.5 };
    // The first 480 ticks at 120 per minute take 0.5 s. After the change each 480 ticks take 1 s,
    // so tick 720 is 0.5 + 0.5 = 1.0 and tick 960 is 1.5.
    QTest::newRow("120 to 60 at tick 480")
        << 480
        << QStringList { line(0, 0, kTempo120), line(0, 480, kTempo60), "1 480 90 3c 40",
                         "1 960 90 3c 00" }
        << QList<int> { 480, 960, 240, 720, 961 } << QList<double> { 0.5, 1.5, 0.25, 1.0, -1.0 };
    // Upward and downward searches (below and above half the last tick) agree.
    QTest::newRow("interpolation")
        << 500 << QStringList { "0 0 90 3c 40", "0 1000 90 3c 00" }
        << QList<int> { 600, 200, 499, 500, 1000, 0 }
        << QList<double> { 0.6, 0.2, 0.499, 0.5, 1.0, 0.0 };
    // A tempo applies from the next later tick: its own tick keeps the old time.
    QTest::newRow("tempo at a later tick")
        << 100 << QStringList { "0 0 90 3c 40", line(0, 100, kTempo60), "0 100 90 3c 00", "0 200 90 3e 40" }
        << QList<int> { 100, 200, 150 } << QList<double> { 0.5, 1.5, 1.0 };
    // Tempo events of all tracks count, whichever track holds them.
    QTest::newRow("tempo in the last track")
        << 96
        << QStringList { "0 0 90 3c 40", "0 192 90 3c 00", "1 0 ff 03 00", line(2, 96, kTempo60) }
        << QList<int> { 96, 192 } << QList<double> { 0.5, 1.5 };
    // The map starts at the first event: earlier ticks lie outside it.
    QTest::newRow("first event later")
        << 120 << QStringList { "0 120 90 3c 40", "0 240 90 3c 00" }
        << QList<int> { 120, 60, 240 } << QList<double> { 0.5, -1.0, 1.0 };
}

// Worked numbers for the later rows: at 500 per quarter, tick 600 is 0.6 s. With a 60-per-minute
// tempo at tick 100 (100 per quarter), tick 200 is 0.5 + 1.0 = 1.5 s. A tempo in track 2 changes
// track 0's times. With the first event at tick 120, tick 60 lies before the map.
void TestSmfTime::secondsAtTicks()
{
    QFETCH(int, tpq);
    QFETCH(QStringList, events);
    QFETCH(QList<int>, ticks);
    QFETCH(QList<double>, seconds);

    MidiFile file;
    file.setTPQ(tpq);
    addEvents(file, events);
    // Builds the map from the events of every track and fills each event's seconds field in the
    // same pass.
    file.doTimeAnalysis();
    for (int i = 0; i < ticks.size(); ++i) {
        const double got = file.getTimeInSeconds(ticks[i]);
        if (std::fabs(got - seconds[i]) > 1e-9)
            QFAIL(qPrintable(QString("tick %1: %2 s, expected %3 s").arg(ticks[i]).arg(got).arg(seconds[i])));
    }
    // Every event holds the time of its tick.
    for (int t = 0; t < file.getTrackCount(); ++t)
        for (int i = 0; i < file[t].size(); ++i)
            QCOMPARE(file[t][i].seconds, file.getTimeInSeconds(file[t][i].tick));
}

// The ticks column is a double because the lookup returns fractional ticks, and -1 marks a time
// outside the map.
void TestSmfTime::ticksAtSeconds_data()
{
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<QList<double>>("seconds");
    QTest::addColumn<QList<double>>("ticks");

    // 500 per quarter at 120 per minute: 1000 ticks a second.
    QTest::newRow("two entries")
        << QStringList { "0 0 90 3c 40", "0 1000 90 3c 00" }
        << QList<double> { 0.6, 0.2, 0.0, 1.0, 1.5, -0.1, std::nan("") }
        << QList<double> { 600.0, 200.0, 0.0, 1000.0, -1.0, -1.0, -1.0 };
    QTest::newRow("three entries")
        << QStringList { "0 0 90 3c 40", "0 100 90 3c 00", "0 1000 90 3e 40" }
        << QList<double> { 0.95, 0.1, 0.05, 0.55 } << QList<double> { 950.0, 100.0, 50.0, 550.0 };
    // After the 60-per-minute tempo at tick 500 (0.5 s), 500 ticks take a second, so 1.0 s is tick
    // 750.
    QTest::newRow("tempo change")
        << QStringList { "0 0 90 3c 40", line(0, 500, kTempo60), "0 500 90 3c 00", "0 1000 90 3e 40" }
        << QList<double> { 0.5, 1.0, 1.5, 0.25 } << QList<double> { 500.0, 750.0, 1000.0, 250.0 };
}

void TestSmfTime::ticksAtSeconds()
{
    QFETCH(QStringList, events);
    QFETCH(QList<double>, seconds);
    QFETCH(QList<double>, ticks);

    MidiFile file;
    // 500 ticks per quarter at the default tempo make one tick a millisecond, so each row's
    // seconds times 1000 give its ticks. In the two-entry row, 1.5 s, a negative time and NaN give
    // -1.
    file.setTPQ(500);
    addEvents(file, events);
    for (int i = 0; i < seconds.size(); ++i) {
        // There is no explicit doTimeAnalysis: the lookup builds the map itself.
        const double got = file.getAbsoluteTickTime(seconds[i]);
        if (std::fabs(got - ticks[i]) > 1e-6)
            QFAIL(qPrintable(QString("%1 s: tick %2, expected %3").arg(seconds[i]).arg(got).arg(ticks[i])));
    }
}

void TestSmfTime::lastEntryOnlyByLookup()
{
    MidiFile file;
    file.setTPQ(500);
    addEvents(file, { "0 0 90 3c 40", "0 1000 90 3c 00" });
    // The interpolations need a later entry, so the map's last entry (tick 1000, 1.0 s) gives -1,
    // while getTimeInSeconds and getAbsoluteTickTime still find it by exact lookup.
    QCOMPARE(file.linearSecondInterpolationAtTick(1000), -1.0);
    QCOMPARE(file.linearTickInterpolationAtSecond(1.0), -1.0);
    QCOMPARE(file.getTimeInSeconds(1000), 1.0);
    QCOMPARE(file.getAbsoluteTickTime(1.0), 1000.0);
    // The first entry, and the points between entries, interpolate normally: 250 ticks is 0.25 s.
    QCOMPARE(file.linearSecondInterpolationAtTick(0), 0.0);
    QCOMPARE(file.linearTickInterpolationAtSecond(0.0), 0.0);
    QCOMPARE(file.linearSecondInterpolationAtTick(250), 0.25);
}

void TestSmfTime::eventTimeInDeltaState()
{
    MidiFile file;
    addEvents(file, { "0 0 90 3c 40", "0 120 90 3c 00", "0 240 90 3e 40", "1 60 90 3e 00" });
    file.makeDeltaTicks();
    // Event 2 of track 0 is at absolute tick 240, which is 1.0 s at 240 ticks a second. Track 1's
    // event at tick 60 is 0.25 s, even though the ticks are stored as deltas.
    QCOMPARE(file.getTimeInSeconds(0, 2), 1.0);
    QCOMPARE(file.getTimeInSeconds(1, 0), 0.25);
    // An index past the end of the list, or a missing track, gives -1.
    QCOMPARE(file.getTimeInSeconds(0, 3), -1.0);
    QCOMPARE(file.getTimeInSeconds(2, 0), -1.0);
    // The lookup leaves the delta state in place.
    QVERIFY(file.isDeltaTicks());
    file.makeAbsoluteTicks();
    QCOMPARE(file.getTimeInSeconds(0, 1), 0.5);
}

void TestSmfTime::durations()
{
    MidiFile file;
    file.setTPQ(480);
    // The last events are track 0 at 960, track 1 at 500 and track 2 at 100. 960 ticks at 480 per
    // quarter are 2 quarters, which is 1.0 s at 120 per minute.
    addEvents(file, { line(0, 0, kTempo120), "0 480 90 3c 40", "0 960 90 3c 00", "1 500 90 3e 40",
                      "2 100 ff 01 00" });
    file.addTrack(); // empty tracks are skipped
    QCOMPARE(file.getFileDurationInTicks(), 960);
    QCOMPARE(file.getFileDurationInQuarters(), 2.0);
    QCOMPARE(file.getFileDurationInSeconds(), 1.0);

    // Delta ticks give the same answers, and the ticks stay deltas: the third event of track 0
    // holds 960 - 480 = 480.
    file.makeDeltaTicks();
    QCOMPARE(file.getFileDurationInTicks(), 960);
    QCOMPARE(file.getFileDurationInQuarters(), 2.0);
    QCOMPARE(file.getFileDurationInSeconds(), 1.0);
    QVERIFY(file.isDeltaTicks());
    QCOMPARE(file[0][2].tick, 480);

    // The last event of each track counts, not the largest tick.
    MidiFile unsorted;
    addEvents(unsorted, { "0 300 90 3c 40", "0 100 90 3c 00" });
    QCOMPARE(unsorted.getFileDurationInTicks(), 100);
}

void TestSmfTime::buildingSortsAndKeepsStates()
{
    MidiFile file;
    // Track 1 is added in falling tick order.
    addEvents(file, { "0 0 90 3c 40", "0 50 80 3c 40", "1 300 90 43 40", "1 200 90 42 40",
                      "1 100 90 41 40" });
    {
        ErrorCapture errors; // the reversed track has negative deltas
        file.makeDeltaTicks();
        // Building the map sorts each track and leaves the tick and track states as they were.
        file.doTimeAnalysis();
    }
    QVERIFY(file.isDeltaTicks());
    QVERIFY(file.hasSplitTracks());
    file.makeAbsoluteTicks();
    QCOMPARE(keysOf(file[1]), (QList<int> { 0x41, 0x42, 0x43 }));
    QCOMPARE(file[1][0].tick, 100);
    // Tick 300 at 240 ticks a second is 1.25 s.
    QCOMPARE(file[1][2].seconds, 300 / 240.0);

    MidiFile joined;
    addEvents(joined, { "0 0 90 3c 40", "1 10 90 3d 40" });
    joined.joinTracks();
    // A joined file stays joined with one list, and its event at tick 10 gets 10 / 240 s.
    joined.doTimeAnalysis();
    QVERIFY(joined.hasJoinedTracks());
    QCOMPARE(joined.getTrackCount(), 1);
    QCOMPARE(joined[0][1].seconds, 10 / 240.0);
}

void TestSmfTime::unsortedSingleTrackGetsRightTimes()
{
    // One track added out of order: every event gets the time of its tick,
    // and the list keeps its order.
    MidiFile file;
    // Tick 120 is reached at 0.5 s. After the 60-per-minute tempo there, 120 more ticks take 1 s,
    // so tick 240 is 1.5 s.
    addEvents(file, { "0 240 90 3e 40", line(0, 120, kTempo60), "0 120 90 3c 40", "0 0 90 3b 40" });
    file.doTimeAnalysis();
    // The list keeps its order: the event added first, at tick 240, is still at index 0.
    QCOMPARE(keysOf(file[0]).first(), 0x3e);
    QCOMPARE(file[0][0].seconds, 1.5);
    QCOMPARE(file[0][2].seconds, 0.5);
    QCOMPARE(file[0][3].seconds, 0.0);
    QCOMPARE(file.getTimeInSeconds(240), 1.5);
}

void TestSmfTime::eventsStayInTheirLists()
{
    // An event pushed straight into list 1 says track 0; building the map
    // leaves it where it is.
    MidiFile file;
    addEvents(file, { "0 0 90 3c 40", "1 10 90 3d 40" });
    MidiEvent event(0x90, 0x3e, 0x40);
    event.tick = 5;
    file[1].push_back(event);
    file.doTimeAnalysis();
    QCOMPARE(file.getTrackCount(), 2);
    QCOMPARE(keysOf(file[0]), QList<int> { 0x3c });
    // The pushed event stays in list 1 despite its track field, but the list is ordered by tick,
    // so the tick-5 event now comes before tick 10.
    QCOMPARE(keysOf(file[1]), (QList<int> { 0x3e, 0x3d }));
    QCOMPARE(file[1][0].seconds, 5 / 240.0);
}

void TestSmfTime::emptyFile()
{
    MidiFile file;
    // With no events the map is empty, so every lookup gives -1 and every duration gives 0.
    file.doTimeAnalysis();
    QCOMPARE(file.getTimeInSeconds(0), -1.0);
    QCOMPARE(file.getAbsoluteTickTime(0.0), -1.0);
    QCOMPARE(file.linearSecondInterpolationAtTick(0), -1.0);
    QCOMPARE(file.linearTickInterpolationAtSecond(0.0), -1.0);
    QCOMPARE(file.getFileDurationInTicks(), 0);
    QCOMPARE(file.getFileDurationInQuarters(), 0.0);
    QCOMPARE(file.getFileDurationInSeconds(), 0.0);

    // A file read with no tracks at all.
    MidiFile none;
    // The explicit length of 14 keeps the embedded zero bytes, which would otherwise end the
    // string at the first one.
    std::istringstream in(std::string("MThd\0\0\0\x06\0\x01\0\0\0\x60", 14));
    QVERIFY(none.read(in));
    QCOMPARE(none.getTrackCount(), 0);
    QCOMPARE(none.getTimeInSeconds(0), -1.0);
    QCOMPARE(none.getFileDurationInSeconds(), 0.0);
}

void TestSmfTime::divisionZero()
{
    // A division of 0: ticks have no length, and no time can be told.
    const std::string bytes("MThd\0\0\0\x06\0\0\0\x01\0\0"
                            "MTrk\0\0\0\x0c\0\x90\x3c\x40\x60\x80\x3c\x40\0\xff\x2f\0",
                            34);
    // The literal above carries an explicit length, 34, so its zero bytes survive.
    std::istringstream in(bytes);
    MidiFile file;
    QVERIFY(file.read(in));
    QCOMPARE(file.getTPQ(), 0);
    file.doTimeAnalysis();
    // Ticks still add up, and the second event lands at tick 96, but no time is assigned.
    QCOMPARE(file[0][1].tick, 96);
    QCOMPARE(file[0][1].seconds, -1.0);
    QCOMPARE(file.getTimeInSeconds(0), -1.0);
    QCOMPARE(file.getTimeInSeconds(96), -1.0);
    QCOMPARE(file.getAbsoluteTickTime(0.0), -1.0);
    // Duration in ticks still works, while quarters and seconds need a division and give -1.
    QCOMPARE(file.getFileDurationInTicks(), 96);
    QCOMPARE(file.getFileDurationInQuarters(), -1.0);
    QCOMPARE(file.getFileDurationInSeconds(), -1.0);

    smf::MidiMessage tempo;
    tempo.makeTempo(120.0);
    // getTempoSPT takes the ticks per quarter. A value of 0 or below gives -1, while 96 spreads
    // 0.5 s per quarter over 96 ticks.
    QCOMPARE(tempo.getTempoSPT(0), -1.0);
    QCOMPARE(tempo.getTempoSPT(-96), -1.0);
    QCOMPARE(tempo.getTempoSPT(96), 0.5 / 96);

    // A resolution set to 0 or below behaves the same; a good one brings the
    // times back.
    file.setTPQ(-5);
    // The map is rebuilt explicitly after each change of resolution.
    file.buildTimeMap();
    QCOMPARE(file.getTimeInSeconds(96), -1.0);
    QCOMPARE(file.getFileDurationInQuarters(), -1.0);
    file.setTPQ(96);
    file.buildTimeMap();
    // 96 ticks at 96 per quarter and 120 per minute take 0.5 s.
    QCOMPARE(file.getTimeInSeconds(96), 0.5);
    QCOMPARE(file.getFileDurationInQuarters(), 1.0);
}

void TestSmfTime::zeroTempo()
{
    // 0 microseconds per quarter: ticks 0 to 100 all fall on 0 seconds.
    MidiFile file;
    file.setTPQ(100);
    // The bytes 00 00 00 give a tempo of 0 microseconds per quarter until the 120-per-minute tempo
    // at tick 100. At 100 per quarter, the 100 ticks after that take 0.5 s.
    addEvents(file, { "0 0 ff 51 03 00 00 00", "0 50 90 3c 40", "0 100 ff 51 03 07 a1 20",
                      "0 200 90 3c 00" });
    QCOMPARE(file.getTimeInSeconds(50), 0.0);
    QCOMPARE(file.getTimeInSeconds(100), 0.0);
    QCOMPARE(file.getTimeInSeconds(200), 0.5);
    const double tick = file.getAbsoluteTickTime(0.0);
    // Ticks 0, 50 and 100 all lie at 0 s, so any of them is accepted.
    QVERIFY(tick == 0.0 || tick == 50.0 || tick == 100.0);
    // Below half of the last time (0.5 s) the search runs upward and stops at the first entry at 0
    // s, which is tick 0.
    QCOMPARE(file.linearTickInterpolationAtSecond(0.0), 0.0);
    // 0.25 s is not below half of 0.5 s, so the downward search picks the last entry at 0 s, tick
    // 100, and interpolates: 100 + 0.25 × 100 / 0.5 = 150.
    QCOMPARE(file.getAbsoluteTickTime(0.25), 150.0);

    // Above half the map's time the last of the entries sharing a time
    // counts: (0, 0.0), (100, 0.5), (200, 0.5), (300, 1.0).
    MidiFile later;
    later.setTPQ(100);
    addEvents(later, { "0 0 90 3c 40", "0 100 ff 51 03 00 00 00", "0 200 ff 51 03 07 a1 20",
                       "0 300 90 3c 00" });
    QCOMPARE(later.getTimeInSeconds(200), 0.5);
    // 0.5 s is exactly half of 1.0 s, so the downward search picks tick 200, the last of the two
    // entries at 0.5 s.
    QCOMPARE(later.linearTickInterpolationAtSecond(0.5), 200.0);
    // 200 + 0.25 × 100 / 0.5 = 250.
    QCOMPARE(later.getAbsoluteTickTime(0.75), 250.0);
    // Below half, the upward search stops at tick 100 (0.5 s) and then steps back to tick 0: 0 +
    // 0.25 × 100 / 0.5 = 50.
    QCOMPARE(later.getAbsoluteTickTime(0.25), 50.0);
}

void TestSmfTime::searchesMatchScansFromTheNearerEnd()
{
    // Random events and tempos, some of 0 microseconds (entries sharing a
    // time). The interpolations must give what scanning the map from its
    // nearer end gives.
    std::srand(11);
    // The fixed seed above repeats the same events on each run with the same C library.
    MidiFile file;
    file.setTPQ(96);
    file.addTrack();
    for (int i = 0; i < 300; ++i) {
        const int tick = std::rand() % 5000;
        // Every tenth event is a tempo in track 0. Every thirtieth keeps the bytes 00 00 00, a
        // tempo of 0 microseconds, while the other tempos get a first byte of 07 and a random
        // second byte.
        if (i % 10 == 0) {
            std::vector<unsigned char> tempo { 0xff, 0x51, 0x03, 0, 0, 0 };
            if (i % 30 != 0) {
                tempo[3] = 0x07;
                tempo[4] = static_cast<unsigned char>(std::rand() % 256);
            }
            file.addEvent(0, tick, tempo);
        } else {
            file.addNoteOn(1, tick, 0, 60, 1);
        }
    }
    file.doTimeAnalysis();

    // The map: each distinct tick with the time its events were given.
    std::vector<smf::_TickTime> map;
    // Each event already carries its time, so the map is rebuilt from both lists. std::sort is not
    // stable, but events sharing a tick share a time, so it does not matter which one std::unique
    // keeps.
    for (int t = 0; t < 2; ++t)
        for (int i = 0; i < file[t].size(); ++i)
            map.push_back({ file[t][i].tick, file[t][i].seconds });
    std::sort(map.begin(), map.end(), [](const smf::_TickTime& a, const smf::_TickTime& b) {
        return a.tick < b.tick;
    });
    map.erase(std::unique(map.begin(), map.end(),
                          [](const smf::_TickTime& a, const smf::_TickTime& b) { return a.tick == b.tick; }),
              map.end());
    const int last = int(map.size()) - 1;
    bool shared = false;
    // Proves that at least one tie in time exists, so the zero-tempo paths of the searches are
    // exercised.
    for (int i = 1; i <= last; ++i)
        shared = shared || map[i].seconds == map[i - 1].seconds;
    QVERIFY(shared);

    // Outside the map gives -1. Below half of the last tick, it scans up to the first entry at or
    // past the tick and steps back one unless the match is exact; otherwise it scans down to the
    // last entry at or below the tick.
    auto secondsByScan = [&](int tick) {
        if (tick < 0 || tick > map[last].tick)
            return -1.0;
        int s = -1;
        if (tick < map[last].tick / 2.0) {
            int i = 0;
            while (map[i].tick < tick)
                ++i;
            s = map[i].tick == tick ? i : i - 1;
        } else {
            for (int i = last; i >= 0 && s < 0; --i)
                if (map[i].tick <= tick)
                    s = i;
        }
        // The last entry has no successor to interpolate toward, so it gives -1, as
        // lastEntryOnlyByLookup shows.
        if (s < 0 || s == last)
            return -1.0;
        if (map[s].tick == tick)
            return map[s].seconds;
        return map[s].seconds + (tick - map[s].tick) * (map[s + 1].seconds - map[s].seconds)
            / (map[s + 1].tick - map[s].tick);
    };
    // The same rule as above, applied to seconds.
    auto tickByScan = [&](double seconds) {
        if (seconds < 0 || seconds > map[last].seconds)
            return -1.0;
        int s = -1;
        if (seconds < map[last].seconds / 2.0) {
            int i = 0;
            while (map[i].seconds < seconds)
                ++i;
            s = map[i].seconds == seconds ? i : i - 1;
        } else {
            for (int i = last; i >= 0 && s < 0; --i)
                if (map[i].seconds <= seconds)
                    s = i;
        }
        if (s < 0 || s == last)
            return -1.0;
        // Where the next entry shares the time, the answer is this entry's tick, which also avoids
        // dividing by zero.
        if (map[s].seconds == seconds || map[s + 1].seconds == map[s].seconds)
            return double(map[s].tick);
        return map[s].tick + (seconds - map[s].seconds) * (map[s + 1].tick - map[s].tick)
            / (map[s + 1].seconds - map[s].seconds);
    };

    // Steps of 7 from -2 to past the end cover out-of-range ticks and points between entries; the
    // loop below then checks each entry exactly.
    for (int tick = -2; tick <= map[last].tick + 2; tick += 7)
        QCOMPARE(file.linearSecondInterpolationAtTick(tick), secondsByScan(tick));
    for (const smf::_TickTime& entry : map) {
        QCOMPARE(file.linearSecondInterpolationAtTick(entry.tick), secondsByScan(entry.tick));
        QCOMPARE(file.linearTickInterpolationAtSecond(entry.seconds), tickByScan(entry.seconds));
    }
    // Steps of 0.0137 s run from just below 0 to past the last time.
    for (double seconds = -0.01; seconds < map[last].seconds + 0.02; seconds += 0.0137)
        QCOMPARE(file.linearTickInterpolationAtSecond(seconds), tickByScan(seconds));
}

void TestSmfTime::addingInvalidatesTheMap()
{
    MidiFile file;
    addEvents(file, { "0 0 90 3c 40", "0 120 90 3c 00" });
    // The lookup builds the map on demand, and the default tempo puts tick 120 at 0.5 s.
    QCOMPARE(file.getTimeInSeconds(120), 0.5);
    file.addTempo(0, 0, 60.0);
    // Adding a tempo rebuilds the map on the next lookup: at 60 per minute the quarter takes 1 s.
    QCOMPARE(file.getTimeInSeconds(120), 1.0);
    std::vector<unsigned char> tempo { 0xff, 0x51, 0x03, 0x03, 0xd0, 0x90 }; // 250000 us: 240 per minute
    file.addEvent(0, 0, tempo);
    // The raw tempo added later at the same tick is the one in effect: 250000 microseconds per
    // 120-tick quarter is 0.25 s.
    QCOMPARE(file.getTimeInSeconds(120), 0.25);
    file.clear();
    // clear leaves no events, so there is no map and the lookup gives -1.
    QCOMPARE(file.getTimeInSeconds(120), -1.0);
}

void TestSmfTime::searchComparisons()
{
    const smf::_TickTime a { 10, 1.0 };
    const smf::_TickTime b { 20, 0.5 };
    const smf::_TickTime c { 10, 1.0 };
    // ticksearch orders by tick alone and secondsearch by seconds alone, returning -1, 0 or 1 like
    // a qsort comparator. a and b are chosen so the two comparators order them opposite ways.
    QCOMPARE(MidiFile::ticksearch(&a, &b), -1);
    QCOMPARE(MidiFile::ticksearch(&b, &a), 1);
    QCOMPARE(MidiFile::ticksearch(&a, &c), 0);
    QCOMPARE(MidiFile::secondsearch(&a, &b), 1);
    QCOMPARE(MidiFile::secondsearch(&b, &a), -1);
    QCOMPARE(MidiFile::secondsearch(&a, &c), 0);
}

QTEST_APPLESS_MAIN(TestSmfTime)
#include "tst_smf_time.moc"
