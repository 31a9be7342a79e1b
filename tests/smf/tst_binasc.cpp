// Text form of MIDI data: words to bytes, bytes to the four text styles, and
// the round trip of the annotated Standard MIDI File text.

#include "Binasc.h"

#include "../app/StuckFifo.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <clocale>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

namespace {

// Collects what the converter writes to the error stream.
class ErrorCapture {
public:
    // Swaps std::cerr's buffer for m_buffer's and keeps the old one; m_buffer is declared before
    // m_old, so it is already built when this initializer asks for its buffer.
    ErrorCapture() : m_old(std::cerr.rdbuf(m_buffer.rdbuf())) {}
    // The destructor body runs before m_buffer is destroyed, so std::cerr is pointed back before
    // the captured buffer goes away.
    ~ErrorCapture() { std::cerr.rdbuf(m_old); }
    QString text() const { return QString::fromStdString(m_buffer.str()); }

private:
    std::ostringstream m_buffer;
    std::streambuf* m_old;
};

// status stays −1 unless the converter ran; the tests expect 1 for success and 0 for failure.
struct Result {
    int status = -1;
    QByteArray bytes;
    QString errors;
};

// Both conversions pass the size, so zero bytes inside survive.
QByteArray toBytes(const std::string& s) { return QByteArray(s.data(), int(s.size())); }
std::string toStd(const QByteArray& b) { return std::string(b.constData(), size_t(b.size())); }

// Converts text to bytes entirely in memory; only errors written during the call are captured.
Result textToBytes(const std::string& text)
{
    Result r;
    smf::Binasc binasc;
    std::istringstream in(text);
    std::ostringstream out;
    ErrorCapture errors;
    r.status = binasc.writeToBinary(out, in);
    r.bytes = toBytes(out.str());
    r.errors = errors.text();
    return r;
}

struct TextResult {
    int status = -1;
    QString text;
    QString errors;
};

// The defaults equal Binasc's own, as checked in settings, so callers change only the mode and the
// comments.
TextResult bytesToText(const QByteArray& bytes, int midi, int comments, int byteValues = 1,
                       int lineBytes = 25, int lineLength = 75)
{
    TextResult r;
    smf::Binasc binasc;
    // A midi setting of 1 reads the input as a Standard MIDI File; 0 gives the plain styles.
    binasc.setMidi(midi);
    binasc.setComments(comments);
    binasc.setBytes(byteValues);
    binasc.setLineBytes(lineBytes);
    binasc.setLineLength(lineLength);
    std::istringstream in(toStd(bytes));
    std::ostringstream out;
    ErrorCapture errors;
    r.status = binasc.readFromBinary(out, in);
    r.text = QString::fromStdString(out.str());
    r.errors = errors.text();
    return r;
}

// Writes the low count bytes of value, most significant first: be(6, 4) is 00 00 00 06 and
// be(0xE728, 2) is e7 28.
QByteArray be(quint64 value, int count)
{
    QByteArray b;
    for (int i = count - 1; i >= 0; i--)
        b.append(char((value >> (8 * i)) & 0xFF));
    return b;
}

// A Standard MIDI File from track bodies; each chunk size is the body's length
// unless `sizes` says otherwise.
QByteArray smfBytes(int format, quint16 division, const QList<QByteArray>& tracks,
                    const QList<quint32>& sizes = {})
{
    // Header chunk of size 6: format, the track count taken from the list, then the division.
    QByteArray b("MThd");
    b += be(6, 4) + be(quint32(format), 2) + be(quint32(tracks.size()), 2) + be(division, 2);
    for (int i = 0; i < tracks.size(); i++) {
        b += "MTrk";
        // A size given in sizes replaces the body's real length, for files whose size field is
        // wrong.
        b += be(i < sizes.size() ? sizes[i] : quint32(tracks[i].size()), 4);
        b += tracks[i];
    }
    return b;
}

// QByteArray::fromHex skips the blanks between digit pairs.
QByteArray hex(const char* text) { return QByteArray::fromHex(text); }

// Delta 0, meta type 2f, length 0.
const QByteArray kEndOfTrack = hex("00 ff 2f 00");

} // namespace

class TestBinasc : public QObject {
    Q_OBJECT

private slots:
    void settings();

    void wordsToBytes_data();
    void wordsToBytes();
    void wordErrors_data();
    void wordErrors();
    void processorsOutsideTheLineDispatch();
    void getWord_data();
    void getWord();
    void byteWriters();
    void decimalPointIgnoresProcessLocale();
    void fileForms();
    void failedOutputIsNoSuccess();
    void fifoOutputIsRefused_data();
    void fifoOutputIsRefused();

    void plainStyles_data();
    void plainStyles();
    void midiHeaderLines_data();
    void midiHeaderLines();
    void midiAnnotatedTrack();
    void midiEventLines_data();
    void midiEventLines();
    void midiTrackSizeError();
    void midiFailures_data();
    void midiFailures();
    void eventReaderCalls();
    void keyToPitchName_data();
    void keyToPitchName();
    void programNames();

    void roundTrip_data();
    void roundTrip();
};

void TestBinasc::settings()
{
    smf::Binasc b;
    QCOMPARE(b.getBytes(), 1);
    QCOMPARE(b.getComments(), 0);
    QCOMPARE(b.getMidi(), 0);
    QCOMPARE(b.getLineLength(), 75);
    QCOMPARE(b.getLineBytes(), 25);
    // Any nonzero comment setting reads back as 1.
    b.setComments(7);
    QCOMPARE(b.getComments(), 1);
    b.setCommentsOff();
    QCOMPARE(b.getComments(), 0);
    b.setMidiOn();
    QCOMPARE(b.getMidi(), 1);
    b.setBytes(0);
    QCOMPARE(b.getBytes(), 0);
    // setLineLength returns the length in force; 0 brings back 75.
    QCOMPARE(b.setLineLength(40), 40);
    QCOMPARE(b.setLineLength(0), 75);
    QCOMPARE(b.setLineBytes(8), 8);
    // −3 is refused in the same way, 25 staying in force.
    QCOMPARE(b.setLineBytes(-3), 25);
    QCOMPARE(b.getLineBytes(), 25);
}

void TestBinasc::wordsToBytes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");

    // Empty and comment-only input convert to no bytes and still succeed.
    QTest::newRow("empty input") << "" << QByteArray();
    // ';', '#' and '/' each start a comment when they begin a word.
    QTest::newRow("comment only") << "; nothing here" << QByteArray();
    QTest::newRow("number-sign comment") << "  # nothing" << QByteArray();
    QTest::newRow("slash comment") << "/ nothing" << QByteArray();
    QTest::newRow("comment after words") << "90 3C ;40" << hex("90 3c");
    QTest::newRow("tabs and blanks") << "\t90\t 3c  " << hex("90 3c");
    QTest::newRow("two lines") << "90\n3c\n" << hex("90 3c");
    // The last line needs no line feed.
    QTest::newRow("last line without line feed") << "90\n3c" << hex("90 3c");

    // '+' makes a character word: alone it stands for a blank (0x20), otherwise for the one
    // character after it, even ';', which then starts no comment.
    QTest::newRow("plus alone") << "+" << hex("20");
    QTest::newRow("plus then blank") << "+ 41" << hex("20 41");
    QTest::newRow("plus letter") << "+a" << hex("61");
    QTest::newRow("plus semicolon") << "+;" << hex("3b");

    // A quoted string gives its bytes without the quotes; blanks and ';' inside belong to it.
    QTest::newRow("string") << "\"MThd\"" << QByteArray("MThd");
    QTest::newRow("string with blanks") << "\"a b;c\"" << QByteArray("a b;c");
    // Only a backslash before a quote is an escape; any other backslash stays.
    QTest::newRow("escaped quote") << "\"a\\\"b\"" << QByteArray("a\"b");
    QTest::newRow("backslash kept") << "\"a\\b\"" << QByteArray("a\\b");
    // An empty string gives no bytes.
    QTest::newRow("empty string") << "\"\" 01" << hex("01");
    QTest::newRow("string then word") << "\"ab\" 7f" << hex("61 62 7f");

    // 'v' gives a variable-length quantity: 128 = 1 × 128 + 0 gives 81 00, and 268435456 = 2^28
    // takes five bytes.
    QTest::newRow("v0") << "v0" << hex("00");
    QTest::newRow("v127") << "v127" << hex("7f");
    QTest::newRow("v128") << "v128" << hex("81 00");
    QTest::newRow("v16383") << "v16383" << hex("ff 7f");
    QTest::newRow("v268435456") << "v268435456" << hex("81 80 80 80 00");
    // Digits are read up to the first other character, so "v12x" is 12.
    QTest::newRow("v stops at non-digit") << "v12x" << hex("0c");

    // 'p' gives a pitch-bend value in −1..1 as two seven-bit bytes, low byte first: 0 is the
    // centre 8192 (00 40), 1 is 16383 (7f 7f), −1 is 0, +0.5 gives 12287 = 0x5f × 128 + 0x7f (7f
    // 5f); values outside are clamped.
    QTest::newRow("p0") << "p0" << hex("00 40");
    QTest::newRow("p-1") << "p-1" << hex("00 00");
    QTest::newRow("p1") << "p1" << hex("7f 7f");
    QTest::newRow("p clamped high") << "p2.5" << hex("7f 7f");
    QTest::newRow("p clamped low") << "p-9" << hex("00 00");
    QTest::newRow("p+0.5") << "p+0.5" << hex("7f 5f");

    // 't' gives beats per minute as three bytes of microseconds per quarter note: 60000000 / 120 =
    // 500000 = 0x07a120, and 60000000 / 60 = 0x0f4240; the sign is ignored.
    QTest::newRow("t120") << "t120" << hex("07 a1 20");
    QTest::newRow("t60") << "t60" << hex("0f 42 40");
    QTest::newRow("t negative uses its size") << "t-120" << hex("07 a1 20");

    // A quote marks a decimal number; a digit before it gives the byte count (one by default), and
    // 'u' on either side of the count makes it little-endian: 2'500 gives 01 f4, 2u'500 gives f4
    // 01.
    QTest::newRow("'60") << "'60" << hex("3c");
    QTest::newRow("2'500") << "2'500" << hex("01 f4");
    QTest::newRow("2u'500") << "2u'500" << hex("f4 01");
    QTest::newRow("u2'1") << "u2'1" << hex("01 00");
    QTest::newRow("2u'1") << "2u'1" << hex("01 00");
    // One byte takes −128..255: −1 gives ff and −128 gives 80.
    QTest::newRow("'-1") << "'-1" << hex("ff");
    QTest::newRow("'-128") << "'-128" << hex("80");
    QTest::newRow("'255") << "'255" << hex("ff");
    // With an explicit count of 1, 256 keeps only its low byte, 00, while "'256" alone is refused
    // (see wordErrors).
    QTest::newRow("1'256 low byte") << "1'256" << hex("00");
    QTest::newRow("2'-2") << "2'-2" << hex("ff fe");
    // Three bytes of 65536 = 0x010000 give 01 00 00, or 00 00 01 little-endian.
    QTest::newRow("3'65536") << "3'65536" << hex("01 00 00");
    QTest::newRow("u3'65536") << "u3'65536" << hex("00 00 01");
    QTest::newRow("4'-2") << "4'-2" << hex("ff ff ff fe");
    QTest::newRow("u4'1") << "u4'1" << hex("01 00 00 00");
    QTest::newRow("4'4294967295") << "4'4294967295" << hex("ff ff ff ff");
    // A decimal point makes a float: four bytes by default, 1.5 = 0x3fc00000, and a count of 8
    // makes a double.
    QTest::newRow("'1.5") << "'1.5" << hex("3f c0 00 00");
    QTest::newRow("4'1.5") << "4'1.5" << hex("3f c0 00 00");
    QTest::newRow("u'1.5") << "u'1.5" << hex("00 00 c0 3f");
    QTest::newRow("8'1.5") << "8'1.5" << hex("3f f8 00 00 00 00 00 00");
    // A trailing point alone still makes a float: −2.0 as a double.
    QTest::newRow("8'-2.") << "8'-2." << hex("c0 00 00 00 00 00 00 00");

    // A binary word has up to eight digits, or two groups of at most four split by a comma, each
    // group one nibble: "100,1" is 0100 0001 = 0x41 and "1,0" is 0x10.
    QTest::newRow("01001101") << "01001101" << hex("4d");
    QTest::newRow("100,1") << "100,1" << hex("41");
    QTest::newRow("1111,1111") << "1111,1111" << hex("ff");
    // Three binary digits are read as binary, not hexadecimal.
    QTest::newRow("101") << "101" << hex("05");
    QTest::newRow("1,0 two nibbles") << "1,0" << hex("10");

    // Otherwise one or two hexadecimal digits, in either case, make a byte.
    QTest::newRow("4d") << "4d" << hex("4d");
    QTest::newRow("4D") << "4D" << hex("4d");
    QTest::newRow("9") << "9" << hex("09");

    // Tempos too slow for three bytes: the largest three-byte tempo, never a
    // wrapped-around fast one, and no division by zero for t0.
    QTest::newRow("t0") << "t0" << hex("ff ff ff");
    // 60000000 / 3 = 20000000 already exceeds the three-byte maximum 16777215.
    QTest::newRow("t1") << "t1" << hex("ff ff ff");
    QTest::newRow("t3") << "t3" << hex("ff ff ff");
    // 60000000 / 1e9 is below 1 and gives 0.
    QTest::newRow("t huge") << "t1e9" << hex("00 00 00");
    // Numbers beyond what the word can hold saturate instead of overflowing.
    QTest::newRow("v beyond five groups") << "v99999999999999999999" << hex("ff ff ff ff 7f");
    QTest::newRow("1' of a huge number") << "1'99999999999999999999" << hex("ff");
    // NaN gives the centre value 8192.
    QTest::newRow("p not a number") << "p+nan" << hex("00 40");
}

void TestBinasc::wordsToBytes()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    const Result r = textToBytes(text.toStdString());
    // Every row must convert with status 1 and no error text.
    QCOMPARE(r.errors, QString());
    QCOMPARE(r.status, 1);
    // Compared as spaced hexadecimal so a failure shows readable bytes.
    QCOMPARE(r.bytes.toHex(' '), bytes.toHex(' '));
}

void TestBinasc::wordErrors_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytesBefore");
    QTest::addColumn<QString>("errors");

    // Builds the two-line message most word errors use: line number and whole token, then the
    // reason.
    auto word = [](const char* token, const char* message, int line = 1) {
        return QString("Error on line %1 at token: %2\n%3\n").arg(line).arg(token, message);
    };

    QTest::newRow("plus too long") << "+ab" << QByteArray()
        << word("+ab", "character byte word is too long -- specify only one character");
    // Errors of 'v', 'p' and 't' use a one-line form with no token.
    QTest::newRow("v alone") << "v" << QByteArray()
        << "Error on line: 1: 'v' needs to be followed immediately by a decimal digit\n";
    // Bytes of the words before the bad one stay written: 01 is kept.
    QTest::newRow("v letter") << "01 vx" << hex("01")
        << "Error on line: 1: 'v' needs to be followed immediately by a decimal digit\n";
    QTest::newRow("p letter") << "px" << QByteArray()
        << "Error on line: 1: 'p' needs to be followed immediately by a floating-point number\n";
    QTest::newRow("p alone") << "p" << QByteArray()
        << "Error on line: 1: 'p' needs to be followed immediately by a floating-point number\n";
    QTest::newRow("t letter") << "tempo" << QByteArray()
        << "Error on line: 1: 't' needs to be followed immediately by a floating-point number\n";

    // The rules for quote, minus and period in decimal words, each error naming the whole token.
    QTest::newRow("extra quote") << "''1" << QByteArray()
        << word("''1", "extra quote in decimal number");
    QTest::newRow("minus after digit") << "'1-" << QByteArray()
        << word("'1-", "minus sign must immediately follow quote mark");
    QTest::newRow("minus before quote") << "-'1" << QByteArray()
        << word("-'1", "minus sign must immediately follow quote mark");
    QTest::newRow("two minus signs") << "'--1" << QByteArray()
        << word("'--1", "cannot have more than two minus signs in number");
    QTest::newRow("period before quote") << ".'1" << QByteArray()
        << word(".'1", "cannot have decimal marker before quote");
    QTest::newRow("two periods") << "'1.2.3" << QByteArray()
        << word("'1.2.3", "extra period in decimal number");
    // 5 is not taken as a byte count, and "12" is read as two counts.
    QTest::newRow("digit 5 before quote") << "5'1" << QByteArray()
        << word("5'1", "cannot have numbers before quote in decimal number");
    QTest::newRow("two byte counts") << "12'1" << QByteArray()
        << word("12'1", "invalid byte specificaton before quote in decimal number");
    QTest::newRow("u after quote") << "'1u" << QByteArray()
        << word("'1u", "cannot have endian specified after quote");
    QTest::newRow("two u") << "uU'1" << QByteArray()
        << word("uU'1", "extra \"u\" in decimal number");
    QTest::newRow("invalid character") << "'1x" << QByteArray()
        << word("'1x", "Invalid character in decimal number (character number 2)");
    QTest::newRow("nothing after quote") << "2'" << QByteArray()
        << word("2'", "there must be a decimal number after the quote");
    QTest::newRow("8 bytes integer") << "8'1" << QByteArray()
        << word("8'1", "only floating-point numbers can use 8 bytes");
    QTest::newRow("2 bytes float") << "2'1.5" << QByteArray()
        << word("2'1.5", "floating-point numbers can be only 4 or 8 bytes");
    // Without a count the range is 0..255, or −128..127 for negatives.
    QTest::newRow("'256") << "'256" << QByteArray()
        << word("'256", "Decimal number out of range from 0 to 255");
    QTest::newRow("'-129") << "'-129" << QByteArray()
        << word("'-129", "Decimal number out of range from -128 to 127");
    // 2^64 must still be out of range rather than wrap to 0.
    QTest::newRow("huge byte does not wrap into range") << "'18446744073709551616" << QByteArray()
        << word("'18446744073709551616", "Decimal number out of range from 0 to 255");
    // Three bytes take no negative number.
    QTest::newRow("negative 3 bytes") << "3'-1" << QByteArray()
        << word("3'-1", "negative decimal numbers cannot be stored in 3 bytes");

    // Binary words allow one comma, neither first nor last, at most eight digits and four on
    // either side of the comma.
    QTest::newRow("two commas") << "1,1,1" << QByteArray()
        << word("1,1,1", "extra comma in binary number");
    // A word of more than two characters with no marker goes to the binary reader, so "4D54" fails
    // on its first character '4'.
    QTest::newRow("4D54") << "4D54" << QByteArray()
        << word("4D54", "Invalid character in binary number (character is 4)");
    QTest::newRow("leading comma") << ",101" << QByteArray()
        << word(",101", "cannot start binary number with a comma");
    QTest::newRow("trailing comma") << "101," << QByteArray()
        << word("101,", "cannot end binary number with a comma");
    QTest::newRow("nine digits") << "101010101" << QByteArray()
        << word("101010101", "too many digits in binary number");
    QTest::newRow("five left of comma") << "11111,1" << QByteArray()
        << word("11111,1", "too many digits to left of comma");
    QTest::newRow("five right of comma") << "1,11111" << QByteArray()
        << word("1,11111", "too many digits to right of comma");

    QTest::newRow("bad hex digit") << "4g" << QByteArray()
        << word("4g", "Invalid character in hexadecimal number.");
    // "3C/40" is one word, since '/' starts a comment only at a word's start, and the
    // four-character word goes to the binary reader.
    QTest::newRow("slash inside a word") << "90 3C/40" << hex("90")
        << word("3C/40", "Invalid character in binary number (character is 3)");
    // Only blanks, tabs and line feeds split words, so a carriage return stays in "4d\r", a
    // three-character word read as binary.
    QTest::newRow("carriage return joins the word") << "4d\r\n" << QByteArray()
        << word("4d\r", "Invalid character in binary number (character is 4)");
    QTest::newRow("line number counts from 1") << "90\n\n; x\nzz 01" << hex("90")
        << word("zz", "Invalid character in hexadecimal number.", 4);
    QTest::newRow("first bad line stops all") << "01\n+xy\n02" << hex("01")
        << word("+xy", "character byte word is too long -- specify only one character", 2);
}

void TestBinasc::wordErrors()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytesBefore);
    QFETCH(QString, errors);
    const Result r = textToBytes(text.toStdString());
    // Failure is status 0, with the bytes before the bad word still written.
    QCOMPARE(r.status, 0);
    QCOMPARE(r.bytes.toHex(' '), bytesBefore.toHex(' '));
    QCOMPARE(r.errors, errors);
}

void TestBinasc::processorsOutsideTheLineDispatch()
{
    smf::Binasc b;
    std::ostringstream out;
    {
        ErrorCapture errors;
        // Called directly, a decimal word still needs its quote.
        QCOMPARE(b.processDecimalWord(out, "4", 3), 0);
        QCOMPARE(errors.text(), QString("Error on line 3 at token: 4\n"
                                        "there must be a quote to signify a decimal number\n"));
    }
    {
        ErrorCapture errors;
        // A hexadecimal word holds at most two digits, one byte.
        QCOMPARE(b.processHexWord(out, "abc", 2), 0);
        QCOMPARE(errors.text(), QString("Error on line 2 at token: abc\n"
                                        "Size of hexadecimal number is too large.  Max is ff.\n"));
    }
    {
        ErrorCapture errors;
        // A character word must start with '+'.
        QCOMPARE(b.processAsciiWord(out, "a", 1), 0);
        QCOMPARE(errors.text(), QString("Error on line 1 at token: a\n"
                                        "character byte must start with '+' sign: \n"));
    }
    // None of the three failures wrote a byte.
    QVERIFY(out.str().empty());

    std::ostringstream line;
    // processLine converts one line and returns 1: "4'0" gives four zero bytes, each v0 one zero
    // byte, and ';' ends the words.
    QCOMPARE(b.processLine(line, "\"MTrk\" 4'0 v0 ff 2f v0 ; end", 1), 1);
    QCOMPARE(toBytes(line.str()).toHex(' '), (QByteArray("MTrk") + hex("00000000 00 ff 2f 00")).toHex(' '));
}

void TestBinasc::getWord_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("terminators");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("word");
    QTest::addColumn<int>("next");

    // getWord returns the index after the word and the terminator that ended it: "ab cd" from 0
    // gives "ab" and 3.
    QTest::newRow("plain word") << "ab cd" << " \n\t" << 0 << "ab" << 3;
    QTest::newRow("second word") << "ab cd" << " \n\t" << 3 << "cd" << 5;
    QTest::newRow("tab ends word") << "ab\tcd" << " \n\t" << 0 << "ab" << 3;
    // With '"' as terminator and the index on an opening quote, the word is what lies between the
    // quotes and the index moves past the closing one, to 5.
    QTest::newRow("quoted") << "\"a b\" x" << "\"" << 0 << "a b" << 5;
    // \" inside gives a quote and drops the backslash.
    QTest::newRow("escaped quote") << "\"a\\\"b\"x" << "\"" << 0 << "a\"b" << 6;
    // Without a closing quote the word runs to the end and the result is the input's length.
    QTest::newRow("unterminated string") << "\"abc" << "\"" << 0 << "abc" << 4;
    QTest::newRow("backslash at the very end") << "\"ab\\" << "\"" << 0 << "ab\\" << 4;
    // An index past the end gives an empty word and comes back unchanged.
    QTest::newRow("index past the end") << "ab" << " " << 7 << "" << 7;
}

void TestBinasc::getWord()
{
    QFETCH(QString, input);
    QFETCH(QString, terminators);
    QFETCH(int, index);
    QFETCH(QString, word);
    QFETCH(int, next);
    smf::Binasc b;
    // Starts non-empty to show that getWord replaces the word rather than appending to it.
    std::string found = "stale";
    QCOMPARE(b.getWord(found, input.toStdString(), terminators.toStdString(), index), next);
    QCOMPARE(QString::fromStdString(found), word);
}

void TestBinasc::byteWriters()
{
    auto bytes = [](auto write) {
        std::ostringstream out;
        write(out);
        return toBytes(out.str()).toHex(' ');
    };
    using B = smf::Binasc;
    QCOMPARE(bytes([](std::ostream& o) { B::writeBigEndianUShort(o, 0x1234); }), QByteArray("12 34"));
    QCOMPARE(bytes([](std::ostream& o) { B::writeLittleEndianUShort(o, 0x1234); }), QByteArray("34 12"));
    QCOMPARE(bytes([](std::ostream& o) { B::writeBigEndianShort(o, -2); }), QByteArray("ff fe"));
    QCOMPARE(bytes([](std::ostream& o) { B::writeLittleEndianShort(o, -2); }), QByteArray("fe ff"));
    // Only the low four bytes of 0x123456789A are written: 34 56 78 9a.
    QCOMPARE(bytes([](std::ostream& o) { B::writeBigEndianULong(o, 0x123456789AUL); }),
             QByteArray("34 56 78 9a"));
    QCOMPARE(bytes([](std::ostream& o) { B::writeLittleEndianULong(o, 0x12345678UL); }),
             QByteArray("78 56 34 12"));
    QCOMPARE(bytes([](std::ostream& o) { B::writeBigEndianLong(o, -2); }), QByteArray("ff ff ff fe"));
    QCOMPARE(bytes([](std::ostream& o) { B::writeLittleEndianLong(o, -2); }), QByteArray("fe ff ff ff"));
    QCOMPARE(bytes([](std::ostream& o) { B::writeBigEndianFloat(o, 1.5f); }), QByteArray("3f c0 00 00"));
    QCOMPARE(bytes([](std::ostream& o) { B::writeLittleEndianFloat(o, 1.5f); }), QByteArray("00 00 c0 3f"));
    QCOMPARE(bytes([](std::ostream& o) { B::writeBigEndianDouble(o, 1.5); }),
             QByteArray("3f f8 00 00 00 00 00 00"));
    QCOMPARE(bytes([](std::ostream& o) { B::writeLittleEndianDouble(o, 1.5); }),
             QByteArray("00 00 00 00 00 00 f8 3f"));
}

// A Qt application takes its C locale from the environment; a decimal comma
// there must not turn '1.5 into 1.
void TestBinasc::decimalPointIgnoresProcessLocale()
{
    const char* candidates[] = {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "ru_RU.UTF-8"};
    // Copied into a string, since a later setlocale call may overwrite what the returned pointer
    // shows.
    const std::string previous = std::setlocale(LC_NUMERIC, nullptr);
    const char* chosen = nullptr;
    // The first installed locale among the candidates wins.
    for (const char* name : candidates) {
        if (std::setlocale(LC_NUMERIC, name)) {
            chosen = name;
            break;
        }
    }
    // None installed: build one for this test where the system can.
    QTemporaryDir localeDir;
    // When none is installed, de_DE is compiled with localedef into the temporary folder.
    if (!chosen && localeDir.isValid()
        && QProcess::execute("localedef", {"-i", "de_DE", "-f", "UTF-8",
                                           localeDir.filePath("de_DE.UTF-8")}) == 0) {
        // LOCPATH makes the C library look for locales in that folder.
        qputenv("LOCPATH", QFile::encodeName(localeDir.path()));
        if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8"))
            chosen = "de_DE.UTF-8";
    }
    if (!chosen)
        QSKIP("no locale with a decimal comma is available");
    // Confirms the chosen locale really uses a decimal comma.
    QCOMPARE(std::localeconv()->decimal_point, ",");
    // Expected: 1.5 as a float (3f c0 00 00), p0.5 as 7f 5f, and 60000000 / 90.5 = 662983.4,
    // giving 662983 = 0x0a1dc7.
    const Result r = textToBytes("'1.5 p0.5 t90.5");
    // Restored before any QCOMPARE, which returns from the test on failure and would otherwise
    // leave the comma locale in place.
    std::setlocale(LC_NUMERIC, previous.c_str());
    QCOMPARE(r.status, 1);
    QCOMPARE(r.bytes.toHex(' '), QByteArray("3f c0 00 00 7f 5f 0a 1d c7"));
}

void TestBinasc::fileForms()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const std::string textPath = dir.filePath("in.txt").toStdString();
    const std::string binPath = dir.filePath("out.bin").toStdString();
    const std::string backPath = dir.filePath("back.txt").toStdString();
    {
        std::ofstream text(textPath);
        // The text of a format-0 file with one track holding only an end-of-track.
        text << "\"MThd\" 4'6 2'0 2'1 2'96\n\"MTrk\" 4'4\nv0 ff 2f v0";
    }
    smf::Binasc b;
    // writeToBinary takes the output first and the input second, here both as file names.
    QCOMPARE(b.writeToBinary(binPath, textPath), 1);
    std::ifstream bin(binPath, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(bin)), std::istreambuf_iterator<char>());
    QCOMPARE(toBytes(bytes), smfBytes(0, 96, {kEndOfTrack}));

    // In MIDI mode readFromBinary writes the annotated event lines.
    b.setMidiOn();
    QCOMPARE(b.readFromBinary(backPath, binPath), 1);
    std::ifstream back(backPath);
    const std::string text((std::istreambuf_iterator<char>(back)), std::istreambuf_iterator<char>());
    // The end-of-track appears as a delta word, a tab, then its bytes.
    QVERIFY(text.find("v0\tff 2f v0\n") != std::string::npos);

    std::ostringstream out;
    // Writing to a stream gives the same text as writing to a file.
    QCOMPARE(b.readFromBinary(out, binPath), 1);
    QCOMPARE(out.str(), text);
    std::ifstream binAgain(binPath, std::ios::binary);
    // A stream can be the input with a named output.
    QCOMPARE(b.readFromBinary(dir.filePath("again.txt").toStdString(), binAgain), 1);

    std::ostringstream bytesOut;
    QCOMPARE(b.writeToBinary(bytesOut, backPath), 1);
    // The text read back converts to the original bytes.
    QCOMPARE(bytesOut.str(), bytes);
    std::istringstream textIn(text);
    QCOMPARE(b.writeToBinary(dir.filePath("again.bin").toStdString(), textIn), 1);

    const std::string missing = dir.filePath("missing.txt").toStdString();
    {
        ErrorCapture errors;
        // A missing input fails with status 0 and a message naming the path.
        QCOMPARE(b.writeToBinary(binPath, missing), 0);
        QCOMPARE(errors.text(), QString::fromStdString("Cannot open " + missing
                                                       + " for reading in binasc.\n"));
    }
    {
        ErrorCapture errors;
        QCOMPARE(b.readFromBinary(out, missing), 0);
        QCOMPARE(errors.text(), QString::fromStdString("Cannot open " + missing
                                                       + " for reading in binasc.\n"));
    }
    // A folder is no input, not an empty one.
    const std::string folder = dir.path().toStdString();
    {
        ErrorCapture errors;
        QCOMPARE(b.writeToBinary(out, folder), 0);
        QCOMPARE(errors.text(), QString::fromStdString("Cannot open " + folder
                                                       + " for reading in binasc.\n"));
    }
    const std::string badOut = dir.filePath("no/such/dir.bin").toStdString();
    {
        ErrorCapture errors;
        // An output in a folder that does not exist fails with the writing message.
        QCOMPARE(b.writeToBinary(badOut, textPath), 0);
        QCOMPARE(errors.text(), QString::fromStdString("Cannot open " + badOut
                                                       + " for writing in binasc.\n"));
    }
    {
        ErrorCapture errors;
        QCOMPARE(b.readFromBinary(badOut, binPath), 0);
        // For readFromBinary only the path in the message is checked.
        QVERIFY(errors.text().contains(QString::fromStdString(badOut)));
    }
}

// Bytes that never reach their destination must not be reported as converted.
void TestBinasc::failedOutputIsNoSuccess()
{
    smf::Binasc b;
    {
        // A stream with no buffer starts with badbit set, so every write to it fails.
        std::ostream broken(nullptr);
        std::istringstream in("01 02 03");
        ErrorCapture errors;
        QCOMPARE(b.writeToBinary(broken, in), 0);
        QCOMPARE(errors.text(), QString("Error writing the output in binasc.\n"));
    }
    {
        std::ostream broken(nullptr);
        std::istringstream in(toStd(smfBytes(0, 96, {kEndOfTrack})));
        // MIDI mode is needed to read the input as a Standard MIDI File.
        b.setMidiOn();
        ErrorCapture errors;
        QCOMPARE(b.readFromBinary(broken, in), 0);
        QCOMPARE(errors.text(), QString("Error writing the output in binasc.\n"));
    }
    // Only where the device exists.
    if (QFileInfo::exists("/dev/full")) {
        QTemporaryDir dir;
        const std::string textPath = dir.filePath("big.txt").toStdString();
        {
            std::ofstream text(textPath);
            // 20000 lines of eight bytes give 160000 bytes of output, far more than a stream
            // buffer keeps, so the bytes must reach the device.
            for (int i = 0; i < 20000; i++)
                text << "01 02 03 04 05 06 07 08\n";
        }
        ErrorCapture errors;
        QCOMPARE(b.writeToBinary("/dev/full", textPath), 0);
        QCOMPARE(errors.text(), QString("Error writing the output in binasc.\n"));
    }
}

void TestBinasc::fifoOutputIsRefused_data()
{
    QTest::addColumn<QString>("conversion");
    QTest::addColumn<bool>("link");
    // Each row names which conversion writes to the FIFO; the last goes through a link to it.
    QTest::newRow("text file to bytes") << "text file" << false;
    QTest::newRow("text stream to bytes") << "text stream" << false;
    QTest::newRow("bytes file to text") << "bytes file" << false;
    QTest::newRow("bytes stream to text") << "bytes stream" << false;
    QTest::newRow("text file to bytes, through a link") << "text file" << true;
}

// A FIFO nobody reads: open(2) for writing would block until a reader came.
void TestBinasc::fifoOutputIsRefused()
{
    QFETCH(QString, conversion);
    QFETCH(bool, link);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Both inputs exist, so only opening the output can fail.
    const std::string textPath = dir.filePath("in.txt").toStdString();
    const std::string binPath = dir.filePath("in.mid").toStdString();
    const QByteArray smf = smfBytes(0, 96, {kEndOfTrack});
    {
        std::ofstream text(textPath);
        text << "\"MThd\" 4'6 2'0 2'1 2'96\n\"MTrk\" 4'4\nv0 ff 2f v0";
        std::ofstream bin(binPath, std::ios::binary);
        bin << toStd(smf);
    }
    // StuckFifo makes a FIFO that no one reads.
    StuckFifo fifo(dir.filePath("stuck").toStdString());
    QVERIFY(fifo.made());
    std::string out = fifo.path();
    if (link) {
        out = dir.filePath("out").toStdString();
        // The output name is a symbolic link to the FIFO.
        QVERIFY(QFile::link(QString::fromStdString(fifo.path()), QString::fromStdString(out)));
    }
    smf::Binasc b;
    b.setMidiOn();
    ErrorCapture errors;
    int status = -1;
    // blockedOn runs the conversion; a non-empty result is the failure text.
    const std::string blocked = blockedOn(&fifo, [&] {
        if (conversion == "text file") {
            status = b.writeToBinary(out, textPath);
        } else if (conversion == "text stream") {
            std::istringstream in("90 3c 40");
            status = b.writeToBinary(out, in);
        } else if (conversion == "bytes file") {
            status = b.readFromBinary(out, binPath);
        } else {
            std::istringstream in(toStd(smf));
            status = b.readFromBinary(out, in);
        }
    });
    QVERIFY2(blocked.empty(), blocked.c_str());
    QCOMPARE(status, 0);
    // The same message as for an output that cannot be opened.
    QCOMPARE(errors.text(), QString::fromStdString("Cannot open " + out + " for writing in binasc.\n"));
}

void TestBinasc::plainStyles_data()
{
    QTest::addColumn<int>("bytesOn");
    QTest::addColumn<int>("comments");
    QTest::addColumn<int>("lineBytes");
    QTest::addColumn<int>("lineLength");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("errors");

    // Hex style: each byte as two digits and a blank, a line feed after every lineBytes bytes and
    // after the last.
    QTest::newRow("hex MThd") << 1 << 0 << 25 << 75 << QByteArray("MThd") << 1
                              << "4d 54 68 64 \n" << "";
    QTest::newRow("hex rows") << 1 << 0 << 2 << 75 << hex("01 02 03") << 1
                              << "01 02 \n03 \n" << "";
    QTest::newRow("hex full last row") << 1 << 0 << 2 << 75 << hex("01 02 03 ff") << 1
                                       << "01 02 \n03 ff \n" << "";
    // Empty input fails in this style, with an error.
    QTest::newRow("hex empty") << 1 << 0 << 25 << 75 << QByteArray() << 0
                               << "" << "End of the file right away!\n";

    // Both styles: a line of bytes starting with a blank, then a ';' line with each printable byte
    // centred in three columns, then an empty line.
    QTest::newRow("both single byte") << 1 << 1 << 25 << 75 << hex("41") << 1
                                      << " 41 \n; A \n\n" << "";
    // 00, 7f and the blank itself show as blanks in the character line.
    QTest::newRow("both unprintable") << 1 << 1 << 25 << 75 << hex("00 7f 20") << 1
                                      << " 00 7f 20 \n;         \n\n" << "";
    // With two bytes a row, "abc" makes two groups.
    QTest::newRow("both two groups") << 1 << 1 << 2 << 75 << QByteArray("abc") << 1
                                     << " 61 62 \n; a  b \n\n 63 \n; c \n\n" << "";
    {
        // Rows wider than a fixed line buffer would hold.
        const QByteArray wide(120, 'w');
        QString hexLine = " ";
        QString charLine = ";";
        for (int i = 0; i < wide.size(); i++) {
            hexLine += "77 ";
            charLine += " w ";
        }
        QTest::newRow("both 120 bytes a row") << 1 << 1 << 120 << 75 << wide << 1
                                              << hexLine + "\n" + charLine + "\n\n" << "";
    }
    // Empty input succeeds with no text here, unlike the hex style.
    QTest::newRow("both empty") << 1 << 1 << 25 << 75 << QByteArray() << 1 << "" << "";

    // Character style (bytes off): runs of printable bytes are written joined by single blanks;
    // the zero byte, 0x06 and the line feed end words.
    QTest::newRow("ascii words") << 0 << 0 << 25 << 75 << QByteArray("MThd") + hex("00 06") + "hello\nworld"
                                 << 1 << "MThd hello world\n" << "";
    // "abcd efgh" is 9 characters; adding " ij" would pass 10, so "ij" starts a new line.
    QTest::newRow("ascii wraps") << 0 << 0 << 25 << 10 << QByteArray("abcd efgh ij")
                                 << 1 << "abcd efgh\nij\n" << "";
    // No printable run gives no text, yet status 1.
    QTest::newRow("ascii no words") << 0 << 0 << 25 << 75 << hex("00 01 20 0a ff")
                                    << 1 << "" << "";
    const QByteArray hundred(100, 'x');
    // A first word longer than the line length goes on its own line after a line feed.
    QTest::newRow("ascii long first word") << 0 << 0 << 25 << 75 << hundred << 1
                                           << "\n" + QString(hundred) + "\n" << "";
    const QByteArray longWord(300, 'y');
    // A 300-byte word fits the 400-character line and is not cut.
    QTest::newRow("ascii word beyond 255 kept whole")
        << 0 << 0 << 25 << 400 << QByteArray("a ") + longWord << 1
        << "a " + QString(longWord) + "\n" << "";
}

void TestBinasc::plainStyles()
{
    QFETCH(int, bytesOn);
    QFETCH(int, comments);
    QFETCH(int, lineBytes);
    QFETCH(int, lineLength);
    QFETCH(QByteArray, input);
    QFETCH(int, status);
    QFETCH(QString, text);
    QFETCH(QString, errors);
    // midi 0 selects the plain styles.
    const TextResult r = bytesToText(input, 0, comments, bytesOn, lineBytes, lineLength);
    QCOMPARE(r.status, status);
    QCOMPARE(r.text, text);
    QCOMPARE(r.errors, errors);
}

void TestBinasc::midiHeaderLines_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<int>("comments");
    QTest::addColumn<QString>("header");

    // Header fields are written as decimal words of their sizes, one per line.
    const QByteArray twoTracks = smfBytes(1, 480, {kEndOfTrack, kEndOfTrack});
    QTest::newRow("format 1, 2 tracks, 480") << twoTracks << 0
        << "\"MThd\"\n4'6\n2'1\n2'2\n2'480\n";
    // With comments, each field line gets three tabs and a note.
    QTest::newRow("with comments") << twoTracks << 1
        << "\"MThd\"\t\t\t; MIDI header chunk marker\n"
           "4'6\t\t\t; bytes to follow in header chunk\n"
           "2'1\t\t\t; file format: Type-1 (multitrack)\n"
           "2'2\t\t\t; number of tracks\n"
           "2'480\t\t\t; ticks per quarter note\n";
    // A time-code division is written as two one-byte words: e7 as signed −25, then 0x28 = 40.
    QTest::newRow("SMPTE 25 fps, 40 subframes") << smfBytes(0, 0xE728, {kEndOfTrack}) << 0
        << "\"MThd\"\n4'6\n2'0\n2'1\n'-25\n'40\n";
    QTest::newRow("SMPTE with comments") << smfBytes(0, 0xE728, {kEndOfTrack}) << 1
        << "\"MThd\"\t\t\t; MIDI header chunk marker\n"
           "4'6\t\t\t; bytes to follow in header chunk\n"
           "2'0\t\t\t; file format: Type-0 (single track)\n"
           "2'1\t\t\t; number of tracks\n"
           "'-25\t\t\t; SMPTE frames/second\n"
           "'40\t\t\t; subframes per frame\n";
    QByteArray format2 = smfBytes(2, 96, {kEndOfTrack});
    QByteArray format7 = smfBytes(7, 96, {kEndOfTrack});
    // Formats 0, 1 and 2 are named; any other is called unknown.
    QTest::newRow("format 2 named") << format2 << 1
        << "\"MThd\"\t\t\t; MIDI header chunk marker\n"
           "4'6\t\t\t; bytes to follow in header chunk\n"
           "2'2\t\t\t; file format: Type-2 (multisegment)\n"
           "2'1\t\t\t; number of tracks\n"
           "2'96\t\t\t; ticks per quarter note\n";
    QTest::newRow("format 7 unknown") << format7 << 1
        << "\"MThd\"\t\t\t; MIDI header chunk marker\n"
           "4'6\t\t\t; bytes to follow in header chunk\n"
           "2'7\t\t\t; file format: Type-7 (unknown)\n"
           "2'1\t\t\t; number of tracks\n"
           "2'96\t\t\t; ticks per quarter note\n";
    // Extra header bytes are separate hexadecimal words, and the numbers after
    // them stay decimal.
    QByteArray longHeader = QByteArray("MThd") + be(8, 4) + be(0, 2) + be(1, 2) + be(96, 2)
        + hex("0a 0b") + "MTrk" + be(4, 4) + kEndOfTrack;
    // The extra bytes of an 8-byte header are written as hex words with their note, even with
    // comments off.
    QTest::newRow("header of 8 bytes") << longHeader << 0
        << "\"MThd\"\n4'8\n2'0\n2'1\n2'96\n0a 0b\t\t\t; unknown header bytes\n";
}

void TestBinasc::midiHeaderLines()
{
    QFETCH(QByteArray, input);
    QFETCH(int, comments);
    QFETCH(QString, header);
    const TextResult r = bytesToText(input, 1, comments);
    QCOMPARE(r.errors, QString());
    QCOMPARE(r.status, 1);
    // Header, one empty line, then the track banner.
    QVERIFY2(r.text.startsWith(header + "\n;;; TRACK 0 ----------------------------------\n"),
             qPrintable(r.text));
}

void TestBinasc::midiAnnotatedTrack()
{
    // Chunk size: name 8, tempo 7, patch 3, note-on 4, note-off by running status 3, SysEx 6,
    // end-of-track 4, 35 in all.
    const QByteArray track = hex("00 ff 03 04") + "Test" + hex("00 ff 51 03 07 a1 20")
        + hex("00 c0 00") + hex("00 90 3c 64") + hex("60 3c 00") + hex("00 f0 03 7e 7f f7")
        + kEndOfTrack;
    const QByteArray file = smfBytes(0, 96, {track});

    const TextResult commented = bytesToText(file, 1, 1);
    QCOMPARE(commented.errors, QString());
    QCOMPARE(commented.status, 1);
    // Meta types are hex without a leading zero, lengths are 'v' words, the tempo a 't' word, data
    // bytes decimal words; a note-on of velocity 0 is called note-off, running status leaves four
    // blanks where the status was, and the SysEx line gets no note.
    QCOMPARE(commented.text,
             QString("\"MThd\"\t\t\t; MIDI header chunk marker\n"
                     "4'6\t\t\t; bytes to follow in header chunk\n"
                     "2'0\t\t\t; file format: Type-0 (single track)\n"
                     "2'1\t\t\t; number of tracks\n"
                     "2'96\t\t\t; ticks per quarter note\n"
                     "\n"
                     ";;; TRACK 0 ----------------------------------\n"
                     "\"MTrk\"\t\t\t; MIDI track chunk marker\n"
                     "4'35\t\t\t; bytes to follow in track chunk\n"
                     "v0\tff 3 v4 \"Test\"\t; track name\n"
                     "v0\tff 51 v3 t120\t; tempo\n"
                     "v0\tc0 '0\t\t; patch-change (acoustic grand piano)\n"
                     "v0\t90 '60 '100\t; note-on C4\n"
                     "v96\t    '60 '0\t; note-off C4\n"
                     "v0\tf0 v3 7e 7f f7\n"
                     "v0\tff 2f v0\t; end-of-track\n"));

    // Without comments the same lines come without notes and the header without tabs.
    const TextResult plain = bytesToText(file, 1, 0);
    QCOMPARE(plain.status, 1);
    QCOMPARE(plain.text,
             QString("\"MThd\"\n4'6\n2'0\n2'1\n2'96\n\n"
                     ";;; TRACK 0 ----------------------------------\n"
                     "\"MTrk\"\n4'35\n"
                     "v0\tff 3 v4 \"Test\"\n"
                     "v0\tff 51 v3 t120\n"
                     "v0\tc0 '0\n"
                     "v0\t90 '60 '100\n"
                     "v96\t    '60 '0\n"
                     "v0\tf0 v3 7e 7f f7\n"
                     "v0\tff 2f v0\n"));
}

// One event per row, in a one-track file; the row gives the event's line.
void TestBinasc::midiEventLines_data()
{
    QTest::addColumn<QByteArray>("events");
    QTest::addColumn<QString>("lines");

    // 0x3d = 61 is C#4, with 60 as C4.
    QTest::newRow("note-off") << hex("00 80 3d 40") << "v0\t80 '61 '64\t; note-off C#4\n";
    // Velocity 0 is called note-off, and key 0 is C-1.
    QTest::newRow("note-on velocity 0") << hex("00 91 00 00") << "v0\t91 '0 '0\t; note-off C-1\n";
    QTest::newRow("after-touch") << hex("00 a0 7f 01") << "v0\ta0 '127 '1\t; after-touch\n";
    // Delta 83 60 = 3 × 128 + 96 = 480.
    QTest::newRow("controller") << hex("83 60 b0 07 64") << "v480\tb0 '7 '100\t; controller\n";
    QTest::newRow("channel pressure") << hex("00 d2 30") << "v0\td2 '48\t; channel pressure\n";
    QTest::newRow("pitch-bend") << hex("00 e0 00 40") << "v0\te0 '0 '64\t; pitch-bend\n";
    QTest::newRow("patch 45") << hex("00 c9 2d")
        << "v0\tc9 '45\t\t; patch-change (pizzcato strings)\n";
    // Data bytes are signed decimal words, c8 as −56 and ff as −1; the name uses 200 unsigned: 200
    // = 16 × 12 + 8, G# of octave 16 − 1 = 15.
    QTest::newRow("data byte above 127") << hex("00 90 c8 ff")
        << "v0\t90 '-56 '-1\t; note-on G#15\n";
    // The running-status event repeats the controller note.
    QTest::newRow("running status controller") << hex("00 b0 07 64 00 0a 40")
        << "v0\tb0 '7 '100\t; controller\nv0\t    '10 '64\t; controller\n";
    // 0x0102 = 258 as one two-byte word.
    QTest::newRow("sequence number") << hex("00 ff 00 02 01 02") << "v0\tff 0 v2 2'258\t; sequence number\n";
    QTest::newRow("text") << hex("00 ff 01 02 68 69") << "v0\tff 1 v2 \"hi\"\t; text\n";
    QTest::newRow("track name with quote") << hex("00 ff 03 02 61 22")
        << "v0\tff 3 v2 \"a\\\"\"\t; track name\n";
    QTest::newRow("device name") << hex("00 ff 09 01 78") << "v0\tff 9 v1 \"x\"\t; device name\n";
    QTest::newRow("channel prefix") << hex("00 ff 20 01 05") << "v0\tff 20 v1 '5\t; MIDI channel prefix\n";
    QTest::newRow("port") << hex("00 ff 21 01 01") << "v0\tff 21 v1 '1\t; MIDI port\n";
    QTest::newRow("SMPTE offset") << hex("00 ff 54 05 60 01 02 03 04")
        << "v0\tff 54 v5 '96 '1 '2 '3 '4\t; SMPTE offset\n";
    QTest::newRow("time signature") << hex("00 ff 58 04 06 03 24 08")
        << "v0\tff 58 v4 '6 '3 '36 '8\t; time signature\n";
    // Key signature bytes are unsigned here: ff is '255.
    QTest::newRow("key signature unsigned") << hex("00 ff 59 02 ff 01")
        << "v0\tff 59 v2 '255 '1\t; key signature\n";
    // 0x068a1b = 428571 µs, and 60000000 / 428571 ≈ 140.0000, written t140.
    QTest::newRow("tempo 140") << hex("00 ff 51 03 06 8a 1b") << "v0\tff 51 v3 t140\t; tempo\n";
    QTest::newRow("sequencer specific") << hex("00 ff 7f 03 00 00 41")
        << "v0\tff 7f v3 00 00 41\t; system exclusive\n";
    // Unknown meta types keep their data as hex words.
    QTest::newRow("unknown meta") << hex("00 ff 4b 01 09") << "v0\tff 4b v1 09\t; meta-message\n";
    // An f7 escape gets no note.
    QTest::newRow("sysex continuation") << hex("00 f7 02 01 f7") << "v0\tf7 v2 01 f7\n";

    // Mended: a text that a string word cannot hold (a line feed, a final
    // backslash) keeps its bytes as hexadecimal words.
    QTest::newRow("lyric with line feed") << hex("00 ff 05 03 61 0a 62")
        << "v0\tff 5 v3 61 0a 62\t; lyric\n";
    QTest::newRow("marker ending in backslash") << hex("00 ff 06 02 61 5c")
        << "v0\tff 6 v2 61 5c\t; marker\n";
    // Mended: a fixed-size meta type with another length keeps all its bytes.
    QTest::newRow("tempo of four bytes") << hex("00 ff 51 04 07 a1 20 00")
        << "v0\tff 51 v4 07 a1 20 00\t; tempo\n";
    QTest::newRow("port of no bytes") << hex("00 ff 21 00") << "v0\tff 21 v0\t; MIDI port\n";
    // Mended: a slow tempo gets the digits it needs to come back unchanged.
    QTest::newRow("tempo 1000001 us") << hex("00 ff 51 03 0f 42 41")
        << "v0\tff 51 v3 t59.99994\t; tempo\n";
    // A tempo of 0 µs has no beats per minute, so its bytes stay hex.
    QTest::newRow("tempo 0 us") << hex("00 ff 51 03 00 00 00") << "v0\tff 51 v3 00 00 00\t; tempo\n";
    // Mended: a delta padded with a leading zero group keeps its bytes.
    QTest::newRow("padded delta") << hex("80 00 90 3c 40") << "80 00\t90 '60 '64\t; note-on C4\n";
    // 81 80 80 80 00 is 2^28.
    QTest::newRow("five-byte delta") << hex("81 80 80 80 00 90 3c 40")
        << "v268435456\t90 '60 '64\t; note-on C4\n";
    // Mended: a system status stands alone; the byte after it is not dropped.
    QTest::newRow("timing clock") << hex("00 f8 05 90 3c 40")
        << "v0\tf8\nv5\t90 '60 '64\t; note-on C4\n";
    // Mended: active sensing is written like the other system statuses, so
    // that every file the reader takes can be written as text.
    QTest::newRow("active sensing") << hex("00 90 3c 40 00 fe 00 80 3c 40")
        << "v0\t90 '60 '64\t; note-on C4\nv0\tfe\nv0\t80 '60 '64\t; note-off C4\n";
}

void TestBinasc::midiEventLines()
{
    QFETCH(QByteArray, events);
    QFETCH(QString, lines);
    const QByteArray file = smfBytes(0, 96, {events + kEndOfTrack});
    const TextResult r = bytesToText(file, 1, 1);
    QCOMPARE(r.errors, QString());
    QCOMPARE(r.status, 1);
    // The track size is the events' bytes plus 4 for the end-of-track.
    const QString trackStart = "4'" + QString::number(events.size() + 4)
        + "\t\t\t; bytes to follow in track chunk\n";
    const int at = r.text.indexOf(trackStart);
    QVERIFY2(at >= 0, qPrintable(r.text));
    // Everything after the size line must be the row's lines, then the end-of-track.
    QCOMPARE(r.text.mid(at + trackStart.size()), lines + "v0\tff 2f v0\t; end-of-track\n");

    // The text converts back to the same bytes.
    const Result back = textToBytes(r.text.toStdString());
    QCOMPARE(back.status, 1);
    QCOMPARE(back.bytes.toHex(' '), file.toHex(' '));
}

// A size field that disagrees with the events is reported in the text, which
// still converts back to the same bytes, wrong size included.
void TestBinasc::midiTrackSizeError()
{
    // The size field says 10; the body is 8 + 4 = 12 bytes.
    const QByteArray file = smfBytes(0, 96, {hex("00 90 3c 40 60 80 3c 00") + kEndOfTrack}, {10});
    const TextResult r = bytesToText(file, 1, 0);
    QCOMPARE(r.errors, QString());
    QCOMPARE(r.status, 1);
    // The note-off has its own status 80, so no running status; the line after the track gives the
    // real size and, being a comment, converts to nothing.
    QVERIFY2(r.text.endsWith("\"MTrk\"\n4'10\nv0\t90 '60 '64\nv96\t80 '60 '0\nv0\tff 2f v0\n"
                             "; TRACK SIZE ERROR, ACTUAL SIZE: 12\n"),
             qPrintable(r.text));
    const Result back = textToBytes(r.text.toStdString());
    QCOMPARE(back.status, 1);
    QCOMPARE(back.bytes.toHex(' '), file.toHex(' '));
}

void TestBinasc::midiFailures_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QString>("errors");

    QTest::newRow("empty") << QByteArray() << "End of the file right away!\n";
    // The message names the header character that was expected: 'R' is not 'M'.
    QTest::newRow("not M") << QByteArray("RIFF") << "Not a MIDI file M\n";
    // 'x' stands where 'd' was expected.
    QTest::newRow("MThx") << QByteArray("MThx") << "Not a MIDI file d\n";
    // The input ends where 'h' was expected.
    QTest::newRow("MT only") << QByteArray("MT") << "Not a MIDI file h\n";
    QByteArray noTrack = smfBytes(0, 96, {kEndOfTrack});
    // Byte 14 is the 'M' of the track marker; "M2" names that one.
    noTrack[14] = 'X';
    QTest::newRow("bad track marker") << noTrack << "Not a MIDI file M2\n";
    QByteArray mtrX = smfBytes(0, 96, {kEndOfTrack});
    // Byte 17 is the marker's 'k'.
    mtrX[17] = 'X';
    QTest::newRow("MTrX") << mtrX << "Not a MIDI file k\n";
    // More tracks declared than present: the missing marker fails.
    QByteArray manyTracks = smfBytes(1, 96, {kEndOfTrack});
    // Bytes 10 and 11 hold the track count.
    manyTracks[10] = char(0xFF);
    manyTracks[11] = char(0xFF);
    QTest::newRow("65535 tracks declared") << manyTracks << "Not a MIDI file M2\n";

    // Mended: the end of the input inside a track or header ends the
    // conversion with a failure instead of running on.
    QTest::newRow("header cut short") << QByteArray("MThd") + be(6, 4) + be(0, 1)
                                      << "Error: unexpected end of file.\n";
    QTest::newRow("no end-of-track") << smfBytes(0, 96, {hex("00 90 3c 40")})
                                     << "Error: unexpected end of file.\n";
    QTest::newRow("note cut short") << smfBytes(0, 96, {hex("00 90 3c")})
                                    << "Error: unexpected end of file.\n";
    QTest::newRow("delta cut short") << smfBytes(0, 96, {hex("81 82")})
                                     << "Error: unexpected end of file.\n";
    // ff ff ff 7f = 0x0FFFFFFF bytes declared, two present.
    QTest::newRow("meta length beyond the input")
        << smfBytes(0, 96, {hex("00 ff 01 ff ff ff 7f 41 42")}) << "Error: unexpected end of file.\n";
    QTest::newRow("sysex length beyond the input")
        << smfBytes(0, 96, {hex("00 f0 ff ff ff 7f 01")}) << "Error: unexpected end of file.\n";
    QTest::newRow("header size beyond the input")
        << QByteArray("MThd") + be(0xFFFFFFFF, 4) + be(0, 6) << "Error: unexpected end of file.\n";
    // A delta of six groups.
    QTest::newRow("delta of six bytes") << smfBytes(0, 96, {hex("ff ff ff ff ff 7f 90 3c 40")})
                                        << "VLV number is too large\n";
    // 3c is no status, and none came before it.
    QTest::newRow("running status without status")
        << smfBytes(0, 96, {hex("00 3c 40") + kEndOfTrack})
        << "Error: running command with no previous command\n";
}

void TestBinasc::midiFailures()
{
    QFETCH(QByteArray, input);
    QFETCH(QString, errors);
    for (int comments = 0; comments < 2; comments++) {
        const TextResult r = bytesToText(input, 1, comments);
        QCOMPARE(r.status, 0);
        // A failed conversion writes no text at all, with or without comments.
        QCOMPARE(r.text, QString());
        QCOMPARE(r.errors, errors);
    }
}

void TestBinasc::eventReaderCalls()
{
    smf::Binasc b;
    {
        std::istringstream in(toStd(hex("81 00 ff")));
        int count = 0;
        // 81 00 = 128; count is the number of bytes consumed, and ff is left unread.
        QCOMPARE(b.getVLV(in, count), 128);
        QCOMPARE(count, 2);
    }
    {
        // One event per call, running status carried by the caller.
        std::istringstream in(toStd(hex("00 90 3c 40 10 3e 40 00 ff 2f 00")));
        std::ostringstream out;
        int count = 0;
        int command = 0;
        // readMidiEvent returns 1 per event and 0 after the end-of-track; command keeps the
        // running status for the next call.
        QCOMPARE(b.readMidiEvent(out, in, count, command), 1);
        QCOMPARE(command, 0x90);
        QCOMPARE(b.readMidiEvent(out, in, count, command), 1);
        QCOMPARE(b.readMidiEvent(out, in, count, command), 0);
        // count adds up all 11 bytes read across the three calls.
        QCOMPARE(count, 11);
        // No line feeds are written, so the caller separates events; delta 0x10 = 16.
        QCOMPARE(out.str(), std::string("v0\t90 '60 '64v16\t    '62 '64v0\tff 2f v0"));
    }
    {
        // Active sensing stands alone; the byte after it is left for the next
        // event.
        std::istringstream in(toStd(hex("00 fe 05")));
        std::ostringstream out;
        int count = 0;
        int command = 0;
        QCOMPARE(b.readMidiEvent(out, in, count, command), 1);
        QCOMPARE(command, 0xFE);
        QCOMPARE(count, 2);
        QCOMPARE(out.str(), std::string("v0\tfe"));
        // fe takes no data byte, so 05 is still in the stream.
        QCOMPARE(in.get(), 0x05);
    }
    {
        // An event that cannot be read writes its error and nothing else.
        std::istringstream in(toStd(hex("00 3c 40")));
        std::ostringstream out;
        int count = 0;
        int command = 0;
        ErrorCapture errors;
        QCOMPARE(b.readMidiEvent(out, in, count, command), 0);
        // Nothing is written for an event that fails.
        QCOMPARE(out.str(), std::string());
        QCOMPARE(errors.text(), QString("Error: running command with no previous command\n"));
    }
}

void TestBinasc::keyToPitchName_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("name");
    // The octave is key / 12 − 1, rounded down: 69 = 5 × 12 + 9 gives A4, −1 = −1 × 12 + 11 gives
    // B of octave −2, and −12 gives C-2.
    QTest::newRow("60") << 60 << "C4";
    QTest::newRow("61") << 61 << "C#4";
    QTest::newRow("0") << 0 << "C-1";
    QTest::newRow("127") << 127 << "G9";
    QTest::newRow("69") << 69 << "A4";
    QTest::newRow("-1 below the range") << -1 << "B-2";
    QTest::newRow("-12") << -12 << "C-2";
}

void TestBinasc::keyToPitchName()
{
    QFETCH(int, key);
    QFETCH(QString, name);
    QCOMPARE(QString::fromStdString(smf::Binasc::keyToPitchName(key)), name);
}

void TestBinasc::programNames()
{
    // The index is the program number; the names are compared as stored.
    QCOMPARE(QString(smf::Binasc::GMinstrument[0]), QString("acoustic grand piano"));
    QCOMPARE(QString(smf::Binasc::GMinstrument[60]), QString("frenc horn"));
    QCOMPARE(QString(smf::Binasc::GMinstrument[117]), QString("melodoc tom"));
    QCOMPARE(QString(smf::Binasc::GMinstrument[127]), QString("gunshot"));
    // Every entry of the table is non-empty.
    for (const char* name : smf::Binasc::GMinstrument)
        QVERIFY(name && *name);
}

void TestBinasc::roundTrip_data()
{
    QTest::addColumn<QByteArray>("file");

    // Running status in the notes (60 3e 64, 00 3e 00), a controller at delta 480, then pitch
    // bend, channel pressure and after-touch.
    const QByteArray melody = hex("00 ff 03 05") + "Piano" + hex("00 ff 58 04 04 02 18 08")
        + hex("00 ff 59 02 fd 00") + hex("00 ff 51 03 07 a1 20") + hex("00 c0 05")
        + hex("00 90 3c 64 60 3e 64 60 80 3c 40 00 3e 00") + hex("83 60 b0 07 7f")
        + hex("00 e0 00 40 00 d0 10 00 a0 3c 20") + kEndOfTrack;
    // A port meta event and drums on channel 9 with status 99.
    const QByteArray drums = hex("00 ff 21 01 00 00 99 24 7f 30 24 00") + kEndOfTrack;
    QTest::newRow("format 1, two tracks") << smfBytes(1, 480, {melody, drums});
    // Time-code division e2 50.
    QTest::newRow("SMPTE division") << smfBytes(0, 0xE250, {drums});
    // An f0 of length 5, an f7 escape of one byte, and a text of backslash, quote, semicolon and
    // carriage return.
    QTest::newRow("sysex and escapes")
        << smfBytes(0, 96, {hex("00 f0 05 7e 7f 09 01 f7 00 f7 01 f7 00 ff 01 04 5c 22 3b 0d")
                            + kEndOfTrack});
    QTest::newRow("text holding a NUL") << smfBytes(0, 96, {hex("00 ff 02 03 61 00 62") + kEndOfTrack});
    // Two line feeds, a lone backslash and an empty track name.
    QTest::newRow("texts a string cannot hold")
        << smfBytes(0, 96, {hex("00 ff 05 02 0a 0a 00 ff 01 01 5c 00 ff 03 00") + kEndOfTrack});
    // Tempos of 1000001, 16777215, 1, 0 and 10000000 µs.
    QTest::newRow("slow and extreme tempos")
        << smfBytes(0, 96, {hex("00 ff 51 03 0f 42 41 00 ff 51 03 ff ff ff 00 ff 51 03 00 00 01"
                                "00 ff 51 03 00 00 00 00 ff 51 03 98 96 80")
                            + kEndOfTrack});
    // Meta lengths out of the usual: sequence numbers of 0 and 2 bytes, a time signature of 5, and
    // a final end-of-track of length 1 holding one byte.
    QTest::newRow("odd meta lengths")
        << smfBytes(0, 96, {hex("00 ff 00 00 00 ff 00 02 00 07 00 ff 58 05 01 02 03 04 05 00 ff 2f 01 00")});
    // 80 80 00 is 0 padded with two groups; ff ff ff 7f is the largest four-byte delta.
    QTest::newRow("padded and long deltas")
        << smfBytes(0, 96, {hex("80 80 00 90 3c 40 ff ff ff 7f 80 3c 40") + kEndOfTrack});
    // Each system status stands alone after its delta.
    QTest::newRow("system statuses") << smfBytes(0, 96, {hex("00 f8 00 fa 10 f2 05 f6") + kEndOfTrack});
    // The size field says 10 for 12 bytes.
    QTest::newRow("track size differs")
        << smfBytes(0, 96, {hex("00 90 3c 40 00 80 3c 40") + kEndOfTrack}, {10});
    // Header size 9, with three extra bytes.
    QByteArray longHeader = QByteArray("MThd") + be(9, 4) + be(1, 2) + be(1, 2) + be(96, 2)
        + hex("01 02 03") + "MTrk" + be(4, 4) + kEndOfTrack;
    QTest::newRow("long header") << longHeader;
    // The size field says 2, yet six header bytes follow.
    QByteArray shortHeader = QByteArray("MThd") + be(2, 4) + be(0, 2) + be(1, 2) + be(96, 2)
        + "MTrk" + be(4, 4) + kEndOfTrack;
    QTest::newRow("header size field below 6") << shortHeader;
    // A header with no tracks.
    QTest::newRow("no tracks") << smfBytes(1, 96, {});
}

void TestBinasc::roundTrip()
{
    QFETCH(QByteArray, file);
    for (int comments = 0; comments < 2; comments++) {
        const TextResult text = bytesToText(file, 1, comments);
        QCOMPARE(text.status, 1);
        const Result back = textToBytes(text.text.toStdString());
        QCOMPARE(back.errors, QString());
        QCOMPARE(back.status, 1);
        // The text, with or without comments, must convert back to exactly the original bytes.
        QCOMPARE(back.bytes.toHex(' '), file.toHex(' '));
    }
}

QTEST_APPLESS_MAIN(TestBinasc)
#include "tst_binasc.moc"
