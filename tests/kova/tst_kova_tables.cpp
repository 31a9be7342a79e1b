/*
 * Checks the global lookup tables that label MIDI traffic and devices against literal
 * expectations: note names, controller names, the device table with its default row, and the
 * status map with a name, colour and length per status. Each data-driven slot fetches one row and
 * compares a single table entry, so a change to any text or number fails only the rows that touch
 * it. Nothing here opens a link or a window, so the runner is QTEST_GUILESS_MAIN.
 */
#include "DeviceTables.h"

#include <QSet>
#include <QtTest>

class TestKovaTables : public QObject
{
    Q_OBJECT
private slots:
    void noteNames_data();
    void noteNames();
    void controllerNames_data();
    void controllerNames();
    void deviceTable();
    void statusMap_data();
    void statusMap();
    void statusMapHasNoSystemRows();
};

// The rows pin the table's layout: the letter comes from note % 12 and the octave from note / 12 -
// 1. So 60 gives 60 / 12 - 1 = 4 and reads "C (4)", and 127 gives 127 % 12 = 7, the eighth name G,
// in octave 10 - 1 = 9.
void TestKovaTables::noteNames_data()
{
    QTest::addColumn<int>("note");
    QTest::addColumn<QString>("name");
    QTest::newRow("0") << 0 << "C (-1)";
    QTest::newRow("1") << 1 << "C# (-1)";
    QTest::newRow("11") << 11 << "B (-1)";
    QTest::newRow("12") << 12 << "C (0)";
    QTest::newRow("60") << 60 << "C (4)";
    QTest::newRow("115") << 115 << "G (8)";
    QTest::newRow("116") << 116 << "G# (8)";
    QTest::newRow("119") << 119 << "B (8)";
    QTest::newRow("120") << 120 << "C (9)";
    QTest::newRow("127") << 127 << "G (9)";
}

void TestKovaTables::noteNames()
{
    QFETCH(int, note);
    QFETCH(QString, name);
    QCOMPARE(s_arrOctaveStr[note], name);
}

void TestKovaTables::controllerNames_data()
{
    // Expected names are the table's exact text, spacing included, so editing one character of an
    // entry fails its row; numbers with no assignment, such as 3, 31 and 102, read "Undefined".
    QTest::addColumn<int>("cc");
    QTest::addColumn<QString>("name");
    QTest::newRow("0") << 0 << "Bank Select MSB";
    QTest::newRow("3") << 3 << "Undefined";
    QTest::newRow("7") << 7 << "Channel Volume MSB";
    QTest::newRow("12 no blank") << 12 << "Effect Control 1MSB";
    QTest::newRow("13") << 13 << "Effect Control 2 MSB";
    QTest::newRow("31") << 31 << "Undefined";
    QTest::newRow("44") << 44 << "Effect Control 1 LSB";
    QTest::newRow("64") << 64 << "Sustain Pedal On/Off";
    QTest::newRow("79") << 79 << "Undefined";
    QTest::newRow("88") << 88 << "High Res. Velocity";
    QTest::newRow("101") << 101 << "RPN MSB";
    QTest::newRow("102") << 102 << "Undefined";
    QTest::newRow("119") << 119 << "Undefined";
    QTest::newRow("120") << 120 << "All Sound Off";
    QTest::newRow("127") << 127 << "Poly Mode On";
}

void TestKovaTables::controllerNames()
{
    QFETCH(int, cc);
    QFETCH(QString, name);
    QCOMPARE(s_arrCcStr[cc], name);
}

void TestKovaTables::deviceTable()
{
    // A default-made DeviceInfo has an empty name and picture, extra 1024 and both ports 0; the
    // loop below requires every table row to keep those same extra and port values.
    const DeviceInfo made;
    QVERIFY(made.name.isEmpty());
    QVERIFY(made.picture.isEmpty());
    QCOMPARE(made.extra, 1024);
    QCOMPARE(made.inPort, 0);
    QCOMPARE(made.outPort, 0);

    // The element count is fixed at 30, and rows 0, 9, 12 and 29 anchor the order, so inserting or
    // moving a row fails here.
    QCOMPARE(int(sizeof(s_arrDeviceInfo) / sizeof(s_arrDeviceInfo[0])), 30);
    QCOMPARE(s_arrDeviceInfo[0].name, QString("TALVIK"));
    QCOMPARE(s_arrDeviceInfo[9].name, QString("KEO25"));
    QCOMPARE(s_arrDeviceInfo[12].name, QString("PAV-MIXER"));
    QCOMPARE(s_arrDeviceInfo[29].name, QString("NIVOPAD PRO"));
    QCOMPARE(s_arrDeviceInfo[29].picture, QString(":/Resources/Pic/NIVOPAD PRO.png"));
    QSet<QString> seen;
    // Names are compared lower-cased, so two rows that differ only in letter case count as
    // duplicates; the failing row's name becomes the failure message.
    for (const DeviceInfo& row : s_arrDeviceInfo) {
        QVERIFY2(row.picture.startsWith(":/Resources/Pic/"), qPrintable(row.name));
        QCOMPARE(row.extra, 1024);
        QCOMPARE(row.inPort, 0);
        QCOMPARE(row.outPort, 0);
        QVERIFY2(!seen.contains(row.name.toLower()), qPrintable(row.name));
        seen.insert(row.name.toLower());
    }
    // Row 0 names a picture the program carries (the case matters in resource paths).
    QCOMPARE(s_arrDeviceInfo[0].picture, QString(":/Resources/Pic/Keo25.png"));
}

void TestKovaTables::statusMap_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("color");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("length");
    // Keys are status bytes with channel 0. The length counts the status byte with its data bytes:
    // program change and channel aftertouch carry one data byte, so 2; the other five carry two,
    // so 3.
    QTest::newRow("80") << 0x80 << "#ff0000" << "Note OFF" << 3;
    QTest::newRow("90") << 0x90 << "#00ff00" << "Note ON" << 3;
    QTest::newRow("A0") << 0xA0 << "#0f0fff" << "Poly Aftertouch" << 3;
    QTest::newRow("B0") << 0xB0 << "#ff00f0" << "Control/Mode Change" << 3;
    QTest::newRow("C0") << 0xC0 << "#00ffff" << "Program Change" << 2;
    QTest::newRow("D0") << 0xD0 << "#ff00ff" << "Channel Aftertouch" << 2;
    QTest::newRow("E0") << 0xE0 << "#ffff00" << "Pitch Bend" << 3;
}

void TestKovaTables::statusMap()
{
    QFETCH(int, status);
    QFETCH(QString, color);
    QFETCH(QString, name);
    QFETCH(int, length);
    QVERIFY(s_mapMidiTypeColor.contains(status));
    const KOVA::MidiTypeColor entry = s_mapMidiTypeColor.value(status);
    QCOMPARE(entry.color, color);
    QCOMPARE(entry.name, name);
    QCOMPARE(entry.length, length);
}

void TestKovaTables::statusMapHasNoSystemRows()
{
    // The map holds exactly the seven channel-voice statuses; 0xF0 has no entry, so SysEx gets no
    // row from it.
    QCOMPARE(s_mapMidiTypeColor.size(), 7);
    QVERIFY(!s_mapMidiTypeColor.contains(0xF0));
    QCOMPARE(s_colorOrange, QColor(255, 170, 0, 255));
}

QTEST_GUILESS_MAIN(TestKovaTables)
#include "tst_kova_tables.moc"
