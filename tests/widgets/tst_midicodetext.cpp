// Text form of custom MIDI message records: "F0 7E 7F F7 " and back.
#include "MidiCodeText.h"

#include <QtTest>

#include <cstring>

namespace {

#pragma pack(push, 1)
template <unsigned N>
struct Record {
    unsigned char len;
    unsigned char data[N];
};
#pragma pack(pop)
using Sys64 = Record<64>;
// Stops the build if padding ever appears, because the round-trip check compares all 65 bytes, the
// length byte included.
static_assert(sizeof(Sys64) == 65, "same layout as t_sys");

// Takes only the first len data bytes, so nothing past the length enters a comparison; len 2 gives
// a two-byte array whatever the other 62 bytes hold.
QByteArray bytes(const Sys64& r)
{
    return QByteArray(reinterpret_cast<const char*>(r.data), r.len);
}

} // namespace

class TestMidiCodeText : public QObject
{
    Q_OBJECT

private slots:
    void toText_data();
    void toText();
    void fromText_data();
    void fromText();
    void fromTextClearsOldBytes();
    void shorterRecords_data();
    void shorterRecords();
    void roundTripEveryLength();
};

void TestMidiCodeText::toText_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("text");

    // The length byte alone decides what is shown: length 0 gives an empty string although three
    // data bytes are set.
    QTest::newRow("empty") << 0 << QByteArray::fromHex("F007F7") << QString();
    QTest::newRow("three bytes") << 3 << QByteArray::fromHex("F007F7") << QStringLiteral("F0 07 F7 ");
    // Each byte becomes two upper-case hex digits with a leading zero and a trailing blank, so
    // 0x0F shows as "0F " and 0x00 as "00 ".
    QTest::newRow("zero and small bytes") << 4 << QByteArray::fromHex("00010F10") << QStringLiteral("00 01 0F 10 ");
    QTest::newRow("only length bytes shown") << 1 << QByteArray::fromHex("7F7F") << QStringLiteral("7F ");
}

void TestMidiCodeText::toText()
{
    QFETCH(int, length);
    QFETCH(QByteArray, data);
    QFETCH(QString, text);
    Sys64 r{};
    r.len = static_cast<unsigned char>(length);
    std::memcpy(r.data, data.constData(), size_t(data.size()));
    QCOMPARE(MidiCodeText::recordToText(r), text);
}

void TestMidiCodeText::fromText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("lower case, blanks") << "f0 7e 7f f7" << QByteArray::fromHex("F07E7FF7");
    QTest::newRow("upper case, no blanks") << "F07E7FF7" << QByteArray::fromHex("F07E7FF7");
    // Blanks are dropped before pairing, so "1 2 3" reads as "123": "12" makes one byte and the
    // lone "3" is thrown away.
    QTest::newRow("blanks do not separate") << "1 2 3" << QByteArray::fromHex("12");
    // Without the blank the text is "FG0": the F has no partner before the G, and the 0 after it
    // has none either, so no byte results.
    QTest::newRow("G breaks the pair") << "F G0" << QByteArray();
    QTest::newRow("comma between pairs") << "F0,7E" << QByteArray::fromHex("F07E");
    QTest::newRow("tabs and line ends") << "F0\t7E\r\n7F\nF7" << QByteArray::fromHex("F07E7FF7");
    QTest::newRow("empty") << "" << QByteArray();
    QTest::newRow("only junk") << "xyz!" << QByteArray();
    QString longText;
    QByteArray first64;
    // Builds "00" "01" up to "40", 65 pairs or 130 digits, while first64 keeps only the values 0
    // to 63.
    for (int i = 0; i < 65; ++i) {
        longText += QStringLiteral("%1").arg(i, 2, 16, QLatin1Char('0'));
        if (i < 64)
            first64.append(char(i));
    }
    // The 65th pair, "40", does not fit and is dropped, leaving exactly 64 bytes.
    QTest::newRow("130 digits keep 64 bytes") << longText << first64;
    // the limit counts characters after the blanks are gone, before pairing
    QTest::newRow("128-char cut before a junk char") << QString(QStringLiteral("A").repeated(127) + "xBB") << QByteArray(63, char(0xAA));
}

void TestMidiCodeText::fromText()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, expected);
    Sys64 r{};
    const QString before = text;
    MidiCodeText::textToRecord(text, &r);
    QCOMPARE(bytes(r), expected);
    QCOMPARE(int(r.len), expected.size());
    QCOMPARE(text, before);
}

void TestMidiCodeText::fromTextClearsOldBytes()
{
    Sys64 r;
    // Filling every byte, length included, with 0x55 makes any data byte textToRecord leaves alone
    // show up as 0x55 instead of 0.
    std::memset(&r, 0x55, sizeof r);
    MidiCodeText::textToRecord(QStringLiteral("F0 F7"), &r);
    QCOMPARE(int(r.len), 2);
    for (int i = 2; i < 64; ++i)
        QCOMPARE(int(r.data[i]), 0);
}

void TestMidiCodeText::shorterRecords_data()
{
    QTest::addColumn<int>("capacity");
    QTest::newRow("16 data bytes") << 16;
    QTest::newRow("32 data bytes") << 32;
}

void TestMidiCodeText::shorterRecords()
{
    QFETCH(int, capacity);
    // one byte more than fits, and a sentinel after the record
    QString text;
    for (int i = 0; i <= capacity; ++i)
        text += QStringLiteral("A5 ");
    // capacity + 1 pairs were written above, e.g. 17 groups for capacity 16; the buffer's last
    // byte is a 0x77 sentinel that must survive fromText.
    QByteArray buffer(capacity + 1, char(0x77));
    // fromText returns how many bytes it stored, which here is capped at the capacity passed in.
    const unsigned n = MidiCodeText::fromText(text, reinterpret_cast<unsigned char*>(buffer.data()), unsigned(capacity));
    QCOMPARE(int(n), capacity);
    QCOMPARE(buffer.left(capacity), QByteArray(capacity, char(0xA5)));
    QCOMPARE(buffer.at(capacity), char(0x77));
    // a length byte above the capacity shows the whole record, no more
    const QString shown = MidiCodeText::toText(reinterpret_cast<const unsigned char*>(buffer.constData()), 200,
                                               unsigned(capacity));
    // With capacity 16 and length byte 200 the text is 16 groups of "A5 ", 48 characters.
    QCOMPARE(shown, QStringLiteral("A5 ").repeated(capacity));
}

void TestMidiCodeText::roundTripEveryLength()
{
    Sys64 oversized{};
    oversized.len = 200;
    for (int i = 0; i < 64; ++i)
        oversized.data[i] = static_cast<unsigned char>(0xC0 + i % 64);
    // A length of 200 is capped at the 64 data bytes: 64 groups of three characters give 192.
    QCOMPARE(MidiCodeText::recordToText(oversized).size(), 64 * 3);

    for (int length = 0; length <= 64; ++length) {
        Sys64 original{};
        original.len = static_cast<unsigned char>(length);
        for (int i = 0; i < length; ++i)
            original.data[i] = static_cast<unsigned char>((i * 37 + length) & 0xFF);
        Sys64 back;
        // Filled with 0xEE so memcmp against the zero-tailed original fails unless the length byte
        // and every byte past the data are rewritten.
        std::memset(&back, 0xEE, sizeof back);
        MidiCodeText::textToRecord(MidiCodeText::recordToText(original), &back);
        QVERIFY2(std::memcmp(&original, &back, sizeof original) == 0, qPrintable(QString::number(length)));
    }
}

QTEST_APPLESS_MAIN(TestMidiCodeText)
#include "tst_midicodetext.moc"
