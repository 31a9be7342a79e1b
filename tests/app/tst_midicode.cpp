// Custom MIDI message records <-> hexadecimal text ("F0 7E 7F F7 "): the dialogs'
// t_sys records through BaseProductView, and the shorter records of 16 and 32 data bytes.
#include "BaseProductView.h"
#include "MidiCodeText.h"

#include <QtTest>

#include <cstring>

namespace {

// Builds a record whose first min(size, 64) data bytes come from bytes, with every other byte
// zeroed so whole-record comparisons meet no leftovers. The length byte is stored as given, so
// values above 64 can be tested.
t_sys record(const QByteArray& bytes, int lengthByte)
{
    t_sys sys;
    std::memset(&sys, 0, sizeof(sys));
    std::memcpy(sys.data, bytes.constData(), size_t(qMin(bytes.size(), 64)));
    sys.len = static_cast<unsigned char>(lengthByte);
    return sys;
}

// Each value is printed as two upper-case hex digits, so digitsOf(65) gives 130 characters ending
// in "40", which the parser would read as countingBytes(65) if nothing cut it.
QByteArray digitsOf(int count)  // "000102..." as text bytes, count pairs
{
    QByteArray text;
    for (int i = 0; i < count; ++i)
        text += QByteArray::number(i, 16).rightJustified(2, '0').toUpper();
    return text;
}

QByteArray countingBytes(int count)
{
    QByteArray out;
    for (int i = 0; i < count; ++i)
        out.append(char(i));
    return out;
}

} // namespace

class TestMidiCode : public QObject
{
    Q_OBJECT

private slots:
    void toText_data();
    void toText();
    void fromText_data();
    void fromText();
    void roundTripEveryLength();
    void shorterRecords_data();
    void shorterRecords();
};

// Rows give the record's data, its length byte and the expected text. Each shown byte becomes two
// upper-case digits and a blank, and only the first min(length, 64) bytes are shown.
void TestMidiCode::toText_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("lengthByte");
    QTest::addColumn<QString>("text");

    QTest::newRow("length 0 shows nothing") << QByteArray::fromHex("F007F7") << 0 << QString();
    QTest::newRow("sysex") << QByteArray::fromHex("F007F7") << 3 << QString("F0 07 F7 ");
    QTest::newRow("low bytes get a leading zero")
        << QByteArray::fromHex("00010A0F10") << 5 << QString("00 01 0A 0F 10 ");
    QTest::newRow("only the length counts") << QByteArray::fromHex("F07E7FF7") << 2 << QString("F0 7E ");
    QTest::newRow("length above 64 shows 64")
        << QByteArray(64, char(0xAB)) << 200 << QString("AB ").repeated(64);
}

void TestMidiCode::toText()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, lengthByte);
    QFETCH(QString, text);
    BaseProductView view(nullptr);
    QCOMPARE(view.MidiCodeToQString(record(bytes, lengthByte)), text);
}

void TestMidiCode::fromText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("lower case, blanks") << QString("f0 7e 7f f7") << QByteArray::fromHex("F07E7FF7");
    QTest::newRow("no blanks") << QString("F07E7FF7") << QByteArray::fromHex("F07E7FF7");
    // "1 2 3" loses its blanks and becomes "123": "12" makes one byte and the lone trailing '3' is
    // dropped.
    QTest::newRow("blanks do not separate bytes") << QString("1 2 3") << QByteArray::fromHex("12");
    // 'F' is followed by 'G', so it pairs with nothing; '0' is then left without a partner, which
    // gives no bytes at all.
    QTest::newRow("non-digit breaks a pair") << QString("F G0") << QByteArray();
    QTest::newRow("comma between pairs") << QString("F0,7E") << QByteArray::fromHex("F07E");
    QTest::newRow("tabs and line ends") << QString("F0\t7E\r\n7F\nF7") << QByteArray::fromHex("F07E7FF7");
    QTest::newRow("empty") << QString() << QByteArray();
    // Text that is not valid UTF-16 loses its blanks all the same.
    QTest::newRow("lone high surrogate")
        << (QString("F 0") + QChar(0xD800) + "7 E") << QByteArray::fromHex("F07E");
    QTest::newRow("lone low surrogate at the end")
        << (QString("1 2 3 4") + QChar(0xDC00)) << QByteArray::fromHex("1234");
    QTest::newRow("paired surrogates stay one non-digit")
        << (QString("A") + QChar(0xD83C) + QChar(0xDFB9) + "B C D") << QByteArray::fromHex("BC");
    QTest::newRow("only junk") << QString("xyz!") << QByteArray();
    // 65 pairs are offered, but only the first 128 characters are read, so bytes 0x00..0x3F
    // survive and "40" is dropped.
    QTest::newRow("130 digits keep 64 bytes") << QString(digitsOf(65)) << countingBytes(64);
    // The cut at 128 characters comes before pairing, so non-digits count.
    QTest::newRow("cut counts a leading non-digit") << ("G" + QString(digitsOf(65))) << countingBytes(63);
    // 127 'A's plus 'x' fill the 128 characters: 63 pairs give 0xAA, the odd 'A' is broken off by
    // the 'x', and "BB" lies past the cut.
    QTest::newRow("cut falls on a non-digit")
        << QString("A").repeated(127) + "xBB" << QByteArray(63, char(0xAA));
}

// The bytes the text spells, the rest of the record cleared, the text left alone.
void TestMidiCode::fromText()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    BaseProductView view(nullptr);
    t_sys out;
    // The output is prefilled with 0x5A, so any byte the parser neither writes nor clears fails
    // the comparisons below.
    std::memset(&out, 0x5A, sizeof(out));
    const QString before = text;
    view.QStringToMidiCode(text, &out);
    // The parser must leave its input text as it found it.
    QCOMPARE(text, before);
    QCOMPARE(int(out.len), bytes.size());
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(out.data), bytes.size()), bytes);
    for (int i = bytes.size(); i < 64; ++i)
        QCOMPARE(int(out.data[i]), 0);
}

void TestMidiCode::roundTripEveryLength()
{
    BaseProductView view(nullptr);
    // Every length from 0 to 64 is tried. The data pattern (i*37+n)&0xFF differs between lengths,
    // so a byte left over from another length would not match by chance.
    for (int n = 0; n <= 64; ++n) {
        QByteArray bytes;
        for (int i = 0; i < n; ++i)
            bytes.append(char((i * 37 + n) & 0xFF));
        const t_sys in = record(bytes, n);
        t_sys out;
        std::memset(&out, 0xEE, sizeof(out));
        view.QStringToMidiCode(view.MidiCodeToQString(in), &out);
        // The whole record is compared, so the length byte and the zeroed tail must both come back
        // exactly after the trip through text.
        QVERIFY2(std::memcmp(&in, &out, sizeof(t_sys)) == 0, qPrintable(QString::number(n)));
    }
}

void TestMidiCode::shorterRecords_data()
{
    QTest::addColumn<int>("capacity");
    QTest::newRow("16 data bytes") << 16;
    QTest::newRow("32 data bytes") << 32;
}

// Records of 16 and 32 data bytes: text for one byte more than fits stops at the
// capacity, and a length byte above it shows the whole record, no more.
void TestMidiCode::shorterRecords()
{
    QFETCH(int, capacity);
    const QString text = QString("A5 ").repeated(capacity + 1);
    QByteArray buffer(capacity + 1, char(0x77));  // the last byte is a sentinel
    const unsigned n =
        MidiCodeText::fromText(text, reinterpret_cast<unsigned char*>(buffer.data()), unsigned(capacity));
    // The parser reports how many bytes it wrote, and that count must stop at the capacity
    // although the text spells one byte more.
    QCOMPARE(int(n), capacity);
    QCOMPARE(buffer.left(capacity), QByteArray(capacity, char(0xA5)));
    // The sentinel after the capacity is still 0x77, so nothing was written past the end.
    QCOMPARE(buffer.at(capacity), char(0x77));
    const QString shown =
        MidiCodeText::toText(reinterpret_cast<const unsigned char*>(buffer.constData()), 200, unsigned(capacity));
    QCOMPARE(shown, QString("A5 ").repeated(capacity));
}

QTEST_MAIN(TestMidiCode)
#include "tst_midicode.moc"
