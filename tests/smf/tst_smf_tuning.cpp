// MIDI Tuning Standard messages built by MidiMessage: frequencies to key
// numbers, single-note tuning changes, scale/octave temperaments, and the
// enharmonic spelling kept in a note-on's velocity.

#include "MidiMessage.h"
#include "SmfEditSupport.h"

#include <QtTest>

#include <cmath>
#include <cstdlib>
#include <functional>

using smf::MidiMessage;
using smfedit::ErrorCapture;
using smfedit::hex;
using smfedit::norm;

using Maker = std::function<void(MidiMessage&)>;
// Registers the std::function maker type with Qt's meta-type system, so a data table can hold it
// in a column and QFETCH can take it back out in the test slot.
Q_DECLARE_METATYPE(Maker)

namespace {

using Mapping = std::vector<std::pair<int, double>>;

// Twelve pairs of 40 00, which centsOf reads as 8192, about 0.006 cents above the midpoint 8191.5,
// so every pitch class sits at its equal-tempered pitch.
const char* const kTwelveCentres = "40 00 40 00 40 00 40 00 40 00 40 00 40 00 40 00 40 00 40 00 40 00 40 00";

// Builds the whole expected scale/octave message: F0, the count 20 (32 bytes follow: 7F 7F 08 09,
// three mask bytes, 24 value bytes and F7), then mask and values, 34 bytes in all.
QString mts9(const char* mask, const char* values)
{
    return norm(QByteArray("f0 20 7f 7f 08 09 ") + mask + " " + values + " f7");
}

// Cents of the twelve two-byte values of a scale/octave tuning (bytes 9 to 32).
std::vector<double> centsOf(const MidiMessage& message)
{
    std::vector<double> cents;
    for (int i = 0; i < 12; ++i) {
        // Each value is two 7-bit bytes, high first, so n runs from 0 to 16383; for example 20 00
        // gives 32 * 128 = 4096.
        const int n = message[9 + 2 * i] * 128 + message[10 + 2 * i];
        // Dividing by the midpoint 8191.5 maps 0 to -100 cents and 16383 to +100; 4096 gives
        // (0.50003 - 1) * 100, about -50 cents.
        cents.push_back((n / 8191.5 - 1.0) * 100.0);
    }
    return cents;
}

} // namespace

// QTest runs each private slot as a test, filling its table first from the slot of the same name
// ending in _data and then calling it once per row.
class TestSmfTuning : public QObject {
    Q_OBJECT

private slots:
    void frequencyToSemitones_data();
    void frequencyToSemitones();
    void singleNoteTunings_data();
    void singleNoteTunings();
    void longTuningListCount();
    void temperaments_data();
    void temperaments();
    void temperamentErrorsLeaveMessage();
    void randomTemperamentStaysInRange();
    void getSpelling_data();
    void getSpelling();
    void setSpelling_data();
    void setSpelling();
    void spellingRoundTrip();
    void spellingOnlyOnNoteOns();
};

// Rows follow 69 + 12 * log2(frequency / a4) held to 0..127, with 0 for the rows below 1 Hz, with
// a reference of zero or less, or NaN; 880 Hz against 440 gives 69 + 12 = 81, and 20000 Hz about
// 135, held at 127.
void TestSmfTuning::frequencyToSemitones_data()
{
    QTest::addColumn<double>("frequency");
    QTest::addColumn<double>("a4");
    QTest::addColumn<double>("semitones");

    QTest::newRow("A 440") << 440.0 << 440.0 << 69.0;
    QTest::newRow("octave up") << 880.0 << 440.0 << 81.0;
    QTest::newRow("A 415 reference") << 415.0 << 415.0 << 69.0;
    // 440 * 2^(-9/12), nine semitones below A, which must come out as 60.
    QTest::newRow("middle C") << 261.6255653005986 << 440.0 << 60.0;
    QTest::newRow("quarter tone") << 440.0 * std::pow(2.0, 0.5 / 12.0) << 440.0 << 69.5;
    QTest::newRow("below 1 Hz") << 0.5 << 440.0 << 0.0;
    QTest::newRow("no reference") << 440.0 << 0.0 << 0.0;
    QTest::newRow("negative reference") << 440.0 << -440.0 << 0.0;
    QTest::newRow("above key 127") << 20000.0 << 440.0 << 127.0;
    // 5 Hz gives 69 + 12 * log2(5/440), about -8.5, raised to key 0.
    QTest::newRow("below key 0") << 5.0 << 440.0 << 0.0;
    QTest::newRow("NaN") << std::nan("") << 440.0 << 0.0;
}

void TestSmfTuning::frequencyToSemitones()
{
    QFETCH(double, frequency);
    QFETCH(double, a4);
    QFETCH(double, semitones);
    // An absolute tolerance of 1e-9, since log and pow arithmetic need not give the exact double.
    QVERIFY(std::fabs(MidiMessage::frequencyToSemitones(frequency, a4) - semitones) < 1e-9);
}

// Each expected message is F0, the count of bytes that follow up to and including F7, 7F 7F 08 02,
// the program, the number of entries, then per entry the key, the whole semitone and the fraction
// as two 7-bit bytes in 1/16384 semitone steps.
void TestSmfTuning::singleNoteTunings_data()
{
    QTest::addColumn<Maker>("make");
    QTest::addColumn<QString>("expected");

    // 440 Hz comes out as exactly 69 (45 hex), so key and semitone are both 45 and the fraction 00
    // 00.
    QTest::newRow("A 440 by frequency")
        << Maker([](MidiMessage& m) { m.makeMts2_KeyTuningsByFrequency(69, 440.0, 0); })
        << norm("f0 0b 7f 7f 08 02 00 01 45 45 00 00 f7");
    QTest::newRow("singular by frequency")
        << Maker([](MidiMessage& m) { m.makeMts2_KeyTuningByFrequency(69, 440.0, 0); })
        << norm("f0 0b 7f 7f 08 02 00 01 45 45 00 00 f7");
    // The fraction 0.5 is 8192 in 1/16384 steps, split into the 7-bit bytes 40 00.
    QTest::newRow("60.5 by semitone")
        << Maker([](MidiMessage& m) { m.makeMts2_KeyTuningsBySemitone(60, 60.5, 0); })
        << norm("f0 0b 7f 7f 08 02 00 01 3c 3c 40 00 f7");
    // Same bytes as the plural form except the program byte 05 just after 08 02.
    QTest::newRow("singular by semitone")
        << Maker([](MidiMessage& m) { m.makeMts2_KeyTuningBySemitone(60, 60.5, 5); })
        << norm("f0 0b 7f 7f 08 02 05 01 3c 3c 40 00 f7");
    // The whole part is clamped to 127 and the fraction taken from 3.25
    // (53248), of which the two 7-bit bytes keep 20 00.
    QTest::newRow("above key 127")
        << Maker([](MidiMessage& m) { m.makeMts2_KeyTuningsBySemitone(127, 130.25, 0); })
        << norm("f0 0b 7f 7f 08 02 00 01 7f 7f 20 00 f7");
    // Below key 0 the tuning is the lowest there is, not a garbled fraction.
    QTest::newRow("below key 0")
        << Maker([](MidiMessage& m) { m.makeMts2_KeyTuningsBySemitone(0, -0.5, 0); })
        << norm("f0 0b 7f 7f 08 02 00 01 00 00 00 00 f7");
    // One 1/16384 of a semitone, the smallest step, lands in the low byte as 00 01.
    QTest::newRow("fine fraction")
        << Maker([](MidiMessage& m) { m.makeMts2_KeyTuningsBySemitone(10, 10.0 + 1.0 / 16384, 0); })
        << norm("f0 0b 7f 7f 08 02 00 01 0a 0a 00 01 f7");
    // Key 200 and program 300 are each held at 7F, while semitone 64.0 stays 40 with a zero
    // fraction.
    QTest::newRow("key and program clamped")
        << Maker([](MidiMessage& m) { m.makeMts2_KeyTuningsBySemitone(200, 64.0, 300); })
        << norm("f0 0b 7f 7f 08 02 7f 01 7f 40 00 00 f7");
    QTest::newRow("negative key and program")
        << Maker([](MidiMessage& m) { m.makeMts2_KeyTuningsBySemitone(-4, 64.0, -1); })
        << norm("f0 0b 7f 7f 08 02 00 01 00 40 00 00 f7");
    // Entries keep the mapping's order; 0.75 * 16384 = 12288 = 96 * 128 gives 60 00, and the count
    // 0F covers six header bytes, eight entry bytes and F7.
    QTest::newRow("list in order")
        << Maker([](MidiMessage& m) {
               Mapping mapping { { 60, 60.25 }, { 61, 60.75 } };
               m.makeMts2_KeyTuningsBySemitone(mapping, 1);
           })
        << norm("f0 0f 7f 7f 08 02 01 02 3c 3c 20 00 3d 3c 60 00 f7");
    // 880 Hz is semitone 81 (51 hex) and 220 Hz is 57 (39 hex), each written after its own key.
    QTest::newRow("list by frequency")
        << Maker([](MidiMessage& m) {
               Mapping mapping { { 69, 880.0 }, { 57, 220.0 } };
               m.makeMts2_KeyTuningsByFrequency(mapping, 0);
           })
        << norm("f0 0f 7f 7f 08 02 00 02 45 51 00 00 39 39 00 00 f7");
    // An empty list still gives a complete message with entry count 00; the count 07 covers 7F 7F
    // 08 02 00 00 F7.
    QTest::newRow("empty list")
        << Maker([](MidiMessage& m) {
               Mapping mapping;
               m.makeMts2_KeyTuningsBySemitone(mapping, 0);
           })
        << norm("f0 07 7f 7f 08 02 00 00 f7");
}

void TestSmfTuning::singleNoteTunings()
{
    QFETCH(Maker, make);
    QFETCH(QString, expected);
    MidiMessage message(0x90, 60, 100); // replaced whole
    make(message);
    QCOMPARE(hex(message), expected);
}

void TestSmfTuning::longTuningListCount()
{
    Mapping mapping;
    // i % 128 keeps every key in range so none is clamped; 200 entries of four bytes make the 800
    // entry bytes.
    for (int i = 0; i < 200; ++i)
        mapping.emplace_back(i % 128, 60.0);
    MidiMessage message;
    message.makeMts2_KeyTuningsBySemitone(mapping, 0);
    // F0, the count of the bytes that follow (808 = 86 28), 7F 7F 08 02 00,
    // the entry count 81 48, 800 entry bytes, F7.
    QCOMPARE(message.size(), size_t(1 + 2 + 5 + 2 + 800 + 1));
    // Both counts pass 127 and take two bytes, the first with its top bit set: 81 48 is 1 * 128 +
    // 72 = 200 entries.
    QCOMPARE(hex(std::vector<unsigned char>(message.begin(), message.begin() + 10)),
             norm("f0 86 28 7f 7f 08 02 00 81 48"));
    QCOMPARE(int(message.back()), 0xf7);
}

// The last argument of each maker is a 16-bit channel mask, written as three 7-bit bytes holding
// bits 14-15, bits 7-13 and bits 0-6.
void TestSmfTuning::temperaments_data()
{
    QTest::addColumn<Maker>("make");
    QTest::addColumn<QString>("expected");

    QTest::newRow("equal, all channels")
        << Maker([](MidiMessage& m) { m.makeTemperamentEqual(0, 0xFFFF); }) << mts9("03 7f 7f", kTwelveCentres);
    QTest::newRow("equal, channel 1")
        << Maker([](MidiMessage& m) { m.makeTemperamentEqual(4, 0x0001); }) << mts9("00 00 01", kTwelveCentres);
    // 0x4080 sets bits 7 and 14, so the top and middle mask bytes each get 01 and the low byte 00.
    QTest::newRow("equal, channels 8 and 15")
        << Maker([](MidiMessage& m) { m.makeTemperamentEqual(0, 0x4080); }) << mts9("01 01 00", kTwelveCentres);
    QTest::newRow("equal, channel 16")
        << Maker([](MidiMessage& m) { m.makeTemperamentEqual(0, 0x8000); }) << mts9("02 00 00", kTwelveCentres);
    QTest::newRow("pythagorean")
        << Maker([](MidiMessage& m) { m.makeTemperamentPythagorean(0, 1); })
        << mts9("00 00 01", "40 00 39 5f 42 40 3c 1f 45 00 3e 5f 47 40 41 20 3a 7f 43 60 3d 3f 46 20");
    QTest::newRow("quarter-comma meantone")
        << Maker([](MidiMessage& m) { m.makeTemperamentMeantoneCommaQuarter(0, 0xFFFF); })
        << mts9("03 7f 7f", "40 00 4a 79 3b 4f 46 48 37 1e 42 18 32 6e 3d 67 48 61 39 37 44 30 35 06");
    // A meantone of 0.25 must give exactly the bytes of the quarter-comma maker.
    QTest::newRow("meantone 0.25")
        << Maker([](MidiMessage& m) { m.makeTemperamentMeantone(0.25, 0, 0xFFFF); })
        << mts9("03 7f 7f", "40 00 4a 79 3b 4f 46 48 37 1e 42 18 32 6e 3d 67 48 61 39 37 44 30 35 06");
    QTest::newRow("third-comma meantone")
        << Maker([](MidiMessage& m) { m.makeTemperamentMeantoneCommaThird(0, 0xFFFF); })
        << mts9("03 7f 7f", "40 00 50 57 39 29 4a 01 32 53 43 2b 2b 7d 3c 54 4d 2c 35 7e 46 56 2f 28");
    QTest::newRow("half-comma meantone")
        << Maker([](MidiMessage& m) { m.makeTemperamentMeantoneCommaHalf(0, 0xFFFF); })
        << mts9("03 7f 7f", "40 00 5c 13 34 5e 50 72 29 3d 45 50 1e 1b 3a 2f 56 42 2f 0d 4b 21 23 6c");
    // Deviations are held within -100..+100 cents: 150 and 100 both give the top 7F 7F (16383),
    // -250 and -100 the bottom 00 00, and 0 the centre 40 00.
    QTest::newRow("limits")
        << Maker([](MidiMessage& m) {
               std::vector<double> mapping { 150, -250, 100, -100, 0, 0, 0, 0, 0, 0, 0, 0 };
               m.makeMts9_TemperamentByCentsDeviationFromET(mapping, 0, 0);
           })
        << mts9("00 00 00", "7f 7f 00 00 7f 7f 00 00 40 00 40 00 40 00 40 00 40 00 40 00 40 00 40 00");
    // Index 0 of the mapping is written for the reference D, index 10 for C.
    QTest::newRow("reference D")
        << Maker([](MidiMessage& m) {
               // With reference 2, index i goes to pitch class (i + 2) mod 12: +50 at index 0
               // becomes 5F 7F at class 2, and -50 at index 10 becomes 20 00 at class 0.
               std::vector<double> mapping { 50, 0, 0, 0, 0, 0, 0, 0, 0, 0, -50, 0 };
               m.makeMts9_TemperamentByCentsDeviationFromET(mapping, 2, 0);
           })
        << mts9("00 00 00", "20 00 40 00 5f 7f 40 00 40 00 40 00 40 00 40 00 40 00 40 00 40 00 40 00");
    // A reference beyond 48 counts modulo 12 and reads no index outside.
    QTest::newRow("reference 50")
        << Maker([](MidiMessage& m) {
               std::vector<double> mapping { 50, 0, 0, 0, 0, 0, 0, 0, 0, 0, -50, 0 };
               m.makeMts9_TemperamentByCentsDeviationFromET(mapping, 50, 0);
           })
        << mts9("00 00 00", "20 00 40 00 5f 7f 40 00 40 00 40 00 40 00 40 00 40 00 40 00 40 00 40 00");
}

void TestSmfTuning::temperaments()
{
    QFETCH(Maker, make);
    QFETCH(QString, expected);
    MidiMessage message(0x90, 60, 100);
    make(message);
    // 34 bytes: F0, the count 20 and the 32 bytes it counts.
    QCOMPARE(message.size(), size_t(34));
    QCOMPARE(hex(message), expected);
}

void TestSmfTuning::temperamentErrorsLeaveMessage()
{
    MidiMessage message(0x90, 60, 100);
    std::vector<double> eleven(11, 0.0);
    {
        ErrorCapture errors;
        message.makeMts9_TemperamentByCentsDeviationFromET(eleven, 0, 0xFFFF);
        QCOMPARE(errors.text(), QString("Error: input mapping must have a size of 12.\n"));
    }
    // After the rejected eleven-value mapping the note-on bytes 90 3C 64 are unchanged.
    QCOMPARE(hex(message), norm("90 3c 64"));

    std::vector<double> twelve(12, 0.0);
    ErrorCapture errors;
    // A valid mapping with reference -1 is rejected too and again leaves the note-on as it was.
    message.makeMts9_TemperamentByCentsDeviationFromET(twelve, -1, 0xFFFF);
    QCOMPARE(errors.text(), QString("Error: Cannot have a negative reference pitch class\n"));
    QCOMPARE(hex(message), norm("90 3c 64"));
}

void TestSmfTuning::randomTemperamentStaysInRange()
{
    // Fixes the std::rand seed so each run starts from the same state.
    std::srand(7);
    MidiMessage message;
    for (const double maximum : { 30.0, -30.0 }) {
        message.makeTemperamentBad(maximum, 0, 0xFFFF);
        QCOMPARE(message.size(), size_t(34));
        const std::vector<double> cents = centsOf(message);
        bool varied = false;
        for (const double value : cents) {
            // 30.01 rather than 30 leaves room for rounding each value to the 14-bit steps centsOf
            // reads back.
            QVERIFY(std::fabs(value) <= 30.01);
            // varied turns true once any value lies more than 0.1 cents from the first, so twelve
            // equal values fail the check.
            varied = varied || std::fabs(value - cents[0]) > 0.1;
        }
        QVERIFY(varied);
    }
    // A maximum above 100 cents is capped: values spread over more than 60
    // cents across many draws, and none beyond 100.
    double widest = 0.0;
    for (int round = 0; round < 20; ++round) {
        message.makeTemperamentBad(500.0, 0, 0xFFFF);
        for (const double value : centsOf(message)) {
            QVERIFY(std::fabs(value) <= 100.01);
            widest = std::max(widest, std::fabs(value));
        }
    }
    // A widest value above 60 shows the spread is not held to the 30-cent bound of the rows above.
    QVERIFY(widest > 60.0);
}

// The velocity is 0x40 with the spelling code in its low two bits; base7 is seven times the octave
// plus the letter, C = 0 to B = 6, so C at key 60 is 35, and code 1 spells with a higher letter
// than code 2, code 3 with a lower one.
void TestSmfTuning::getSpelling_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("base7");
    QTest::addColumn<int>("accidental");

    QTest::newRow("61 as D flat") << 61 << 1 << 36 << -1;
    QTest::newRow("61 as C sharp") << 61 << 2 << 35 << 1;
    QTest::newRow("61 as B double sharp") << 61 << 3 << 34 << 2;
    QTest::newRow("60 as B sharp") << 60 << 3 << 34 << 1;
    QTest::newRow("60 as D double flat") << 60 << 1 << 36 << -2;
    QTest::newRow("code 0 reads as 2") << 60 << 0 << 35 << 0;
    QTest::newRow("63 as E flat") << 63 << 2 << 37 << -1;
    QTest::newRow("63 as F double flat") << 63 << 1 << 38 << -2;
    QTest::newRow("66 as E double sharp") << 66 << 3 << 37 << 2;
    // F is key 65 (base7 38), so key 68 lies three semitones above it and reads as accidental 3.
    QTest::newRow("68 as F triple sharp") << 68 << 3 << 38 << 3;
    QTest::newRow("70 as C double flat") << 70 << 1 << 42 << -2;
    QTest::newRow("71 as C flat") << 71 << 1 << 42 << -1;
    QTest::newRow("71 as B") << 71 << 2 << 41 << 0;
    // Key 0 with code 3 is spelled as the B just below octave 0, base7 -1, one sharp above key -1.
    QTest::newRow("0 as B sharp below") << 0 << 3 << -1 << 1;
    // 127 is 10 * 12 + 7, the G of octave 10: base7 70 + 4 = 74.
    QTest::newRow("127 as G") << 127 << 2 << 74 << 0;
}

void TestSmfTuning::getSpelling()
{
    QFETCH(int, key);
    QFETCH(int, code);
    QFETCH(int, base7);
    QFETCH(int, accidental);
    MidiMessage note(0x90, key, 0x40 | code);
    // Sentinels that fail the comparisons if getSpelling leaves its outputs unset.
    int gotBase7 = 999;
    int gotAccidental = 999;
    note.getSpelling(gotBase7, gotAccidental);
    QCOMPARE(gotBase7, base7);
    QCOMPARE(gotAccidental, accidental);
}

// Each row gives accidentals for one letter and the code setSpelling must store for each; an
// accidental it cannot map, such as 3 on G or -3 and 4 on C, stores code 0.
void TestSmfTuning::setSpelling_data()
{
    QTest::addColumn<int>("base7");
    QTest::addColumn<QList<int>>("accidentals");
    QTest::addColumn<QList<int>>("codes");

    const QList<int> usual { -2, -1, 0, 1, 2 };
    QTest::newRow("C") << 35 << usual << QList<int> { 1, 1, 2, 2, 3 };
    QTest::newRow("D") << 36 << usual << QList<int> { 1, 1, 2, 3, 3 };
    QTest::newRow("E") << 37 << usual << QList<int> { 1, 2, 2, 3, 3 };
    QTest::newRow("F") << 38 << QList<int> { -2, -1, 0, 1, 2, 3 } << QList<int> { 1, 1, 2, 2, 3, 3 };
    QTest::newRow("G") << 39 << QList<int> { -2, -1, 0, 1, 2, 3 } << QList<int> { 1, 1, 2, 2, 3, 0 };
    QTest::newRow("A") << 40 << usual << QList<int> { 1, 1, 2, 3, 3 };
    QTest::newRow("B") << 41 << usual << QList<int> { 1, 2, 2, 3, 3 };
    // base7 0 is the C of octave 0 and gets the same codes as C at 35.
    QTest::newRow("octave does not matter") << 0 << usual << QList<int> { 1, 1, 2, 2, 3 };
    // Below octave 0 the class still counts upwards: -1 is B, -3 is G.
    QTest::newRow("below octave 0") << -1 << QList<int> { 1, 2, 0 } << QList<int> { 3, 3, 2 };
    QTest::newRow("G below octave 0") << -3 << QList<int> { 0, 3 } << QList<int> { 2, 0 };
    QTest::newRow("unknown accidentals") << 35 << QList<int> { -3, 4 } << QList<int> { 0, 0 };
}

void TestSmfTuning::setSpelling()
{
    QFETCH(int, base7);
    QFETCH(QList<int>, accidentals);
    QFETCH(QList<int>, codes);
    for (int i = 0; i < accidentals.size(); ++i) {
        // Velocity 0x67 has both low bits set, so the expected 0x64 | code shows they are cleared
        // before the code goes in.
        MidiMessage note(0x93, 60, 0x67); // the key does not matter
        note.setSpelling(base7, accidentals[i]);
        QCOMPARE(note.getVelocity(), 0x64 | codes[i]);
        // The status byte keeps its channel nibble; only the velocity changes.
        QCOMPARE(note[0], static_cast<unsigned char>(0x93));
    }

    // The documented case: velocity 1 is raised to 4 first.
    MidiMessage low(0x90, 0x3c, 0x01);
    low.setSpelling(35, 0);
    // The raised velocity 4 with code 2 for C natural gives 06.
    QCOMPARE(hex(low), norm("90 3c 06"));
    int b = 0;
    int a = 9;
    low.getSpelling(b, a);
    QCOMPARE(b, 35);
    QCOMPARE(a, 0);
}

void TestSmfTuning::spellingRoundTrip()
{
    // Every key with every code: storing what was read gives the same code.
    for (int key = 0; key < 128; ++key) {
        for (int code = 1; code <= 3; ++code) {
            // 0x50 | code keeps the spelling in the low bits of an otherwise fixed velocity.
            MidiMessage note(0x90, key, 0x50 | code);
            int base7 = 0;
            int accidental = 0;
            note.getSpelling(base7, accidental);
            // Velocity 0x50 has clear low bits, so the code found afterwards is only what
            // setSpelling wrote.
            MidiMessage other(0x90, key, 0x50);
            other.setSpelling(base7, accidental);
            QCOMPARE(other.getVelocity() & 3, code);
        }
    }
}

void TestSmfTuning::spellingOnlyOnNoteOns()
{
    // A note-off, a note-on with velocity 0, a controller change and a note-on cut to two bytes:
    // neither call may change the bytes or write the outputs.
    for (const char* text : { "80 3c 40", "90 3c 00", "b0 07 64", "90 3c" }) {
        MidiMessage message(smfedit::bytes(text));
        message.setSpelling(35, 1);
        QCOMPARE(hex(message), norm(text));
        int base7 = 123;
        int accidental = 456;
        message.getSpelling(base7, accidental);
        QCOMPARE(base7, 123);
        QCOMPARE(accidental, 456);
    }
}

// Generates main without creating a Qt application object and runs the slots of TestSmfTuning.
QTEST_APPLESS_MAIN(TestSmfTuning)
#include "tst_smf_tuning.moc"
