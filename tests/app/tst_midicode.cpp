// Custom message record <-> hexadecimal text.
#include "BaseProductView.h"

#include <QtTest>

#include <cstring>

Q_DECLARE_METATYPE(QByteArray)

class TestMidiCode : public QObject
{
    Q_OBJECT

private slots:
    void toText_data();
    void toText();
    void fromText_data();
    void fromText();
    void roundTrip();

private:
    static t_sys record(const QByteArray& bytes, int lengthByte = -1)
    {
        t_sys sys;
        std::memset(&sys, 0, sizeof(sys));
        std::memcpy(sys.data, bytes.constData(), qMin(bytes.size(), 64));
        sys.len = static_cast<unsigned char>(lengthByte < 0 ? bytes.size() : lengthByte);
        return sys;
    }
};

void TestMidiCode::toText_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("lengthByte");
    QTest::addColumn<QString>("text");

    QTest::newRow("empty") << QByteArray() << 0 << QString();
    QTest::newRow("sysex") << QByteArray::fromHex("F007F7") << 3 << QString("F0 07 F7 ");
    QTest::newRow("low bytes get a leading zero") << QByteArray::fromHex("000A0F10") << 4 << QString("00 0A 0F 10 ");
    QTest::newRow("only the length counts") << QByteArray::fromHex("F07E7FF7") << 2 << QString("F0 7E ");
    QString all;
    QByteArray full(64, char(0xAB));
    for (int i = 0; i < 64; ++i)
        all += "AB ";
    QTest::newRow("length above 64 shows 64") << full << 200 << all;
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
    QTest::newRow("blanks do not separate bytes") << QString("1 2 3") << QByteArray::fromHex("12");
    QTest::newRow("non-digit breaks a pair") << QString("F G0") << QByteArray();
    QTest::newRow("comma between pairs") << QString("F0,7E") << QByteArray::fromHex("F07E");
    QTest::newRow("tabs and line ends") << QString("F0\t7E\r\n7F\nF7") << QByteArray::fromHex("F07E7FF7");
    QTest::newRow("empty") << QString() << QByteArray();
    QString digits130;
    for (int i = 0; i < 65; ++i)
        digits130 += QString::asprintf("%02X", i);
    QByteArray first64;
    for (int i = 0; i < 64; ++i)
        first64.append(char(i));
    QTest::newRow("130 digits keep 64 bytes") << digits130 << first64;
    // The cut at 128 characters comes before pairing: "G" counts as a character.
    QTest::newRow("cut counts non-digits") << (QString("G") + digits130) << first64.left(63);
}

void TestMidiCode::fromText()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    BaseProductView view(nullptr);
    t_sys out;
    std::memset(&out, 0x5A, sizeof(out));
    const QString before = text;
    view.QStringToMidiCode(text, &out);
    QCOMPARE(text, before);
    QCOMPARE(int(out.len), bytes.size());
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(out.data), bytes.size()), bytes);
    for (int i = bytes.size(); i < 64; ++i)
        QCOMPARE(int(out.data[i]), 0);
}

void TestMidiCode::roundTrip()
{
    BaseProductView view(nullptr);
    for (int n = 0; n <= 64; ++n) {
        QByteArray bytes;
        for (int i = 0; i < n; ++i)
            bytes.append(char((i * 37 + n) & 0xFF));
        const t_sys in = record(bytes);
        t_sys out;
        view.QStringToMidiCode(view.MidiCodeToQString(in), &out);
        QCOMPARE(std::memcmp(&in, &out, sizeof(t_sys)), 0);
    }
}

QTEST_MAIN(TestMidiCode)
#include "tst_midicode.moc"
