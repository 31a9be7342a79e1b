/*
 * Tests the MIDI monitor helpers: formatMidiData turns one poll of raw bytes into colored text
 * lines and a SysEx string, appendMonitorLine writes those lines into a text pane, and setCcStr
 * and setOctaveStr fill labels with controller and note names. The format tables give the expected
 * line text and color for each byte sequence, including messages cut short by the end of the poll
 * or by a new status byte. The pane tests read back the blocks, character formats and cursor that
 * appendMonitorLine leaves behind. Widgets are built here, so a full QApplication is required.
 */
#include "DeviceTables.h"
#include "MidiMonitor.h"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QtTest>

class TestKovaMonitor : public QObject
{
    Q_OBJECT
private slots:
    void format_data();
    void format();
    void sysexText_data();
    void sysexText();
    void cutSysEx_data();
    void cutSysEx();
    void appendLines();
    void paneLineLimit();
    void labels_data();
    void labels();
};

void TestKovaMonitor::format_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("colors");

    // Each line is the message name, " - ", then every byte in uppercase hex followed by a blank;
    // each kind has a fixed color.
    QTest::newRow("note on, note off")
        << QByteArray::fromHex("903c64803c00")
        << QStringList{"Note ON - 90 3C 64 ", "Note OFF - 80 3C 00 "}
        << QStringList{"#00ff00", "#ff0000"};
    QTest::newRow("program change") << QByteArray::fromHex("c507")
                                    << QStringList{"Program Change - C5 07 "} << QStringList{"#00ffff"};
    QTest::newRow("sysex") << QByteArray::fromHex("f07e7f0601f7")
                           << QStringList{"SyeEx - F0 7E 7F 06 01 F7 "} << QStringList{"#70ff70"};
    QTest::newRow("sysex without F7") << QByteArray::fromHex("f00102")
                                      << QStringList{"SyeEx - F0 01 02 "} << QStringList{"#70ff70"};
    QTest::newRow("F0 last byte") << QByteArray::fromHex("f0") << QStringList{"SyeEx - F0 "}
                                  << QStringList{"#70ff70"};
    QTest::newRow("F0 F7") << QByteArray::fromHex("f0f7") << QStringList{"SyeEx - F0 F7 "}
                           << QStringList{"#70ff70"};
    // A channel message that the poll ends before completing gives no line at all.
    QTest::newRow("note on cut by the end") << QByteArray::fromHex("903c") << QStringList() << QStringList();
    // A data byte after a finished message is not read under running status: 3E 64 are dropped.
    QTest::newRow("no running status") << QByteArray::fromHex("903c643e64")
                                       << QStringList{"Note ON - 90 3C 64 "} << QStringList{"#00ff00"};
    // Clock F8, active sensing FE, a lone F7 and a stray data byte 41 produce nothing.
    QTest::newRow("system and stray bytes") << QByteArray::fromHex("f8fef741") << QStringList()
                                            << QStringList();
    QTest::newRow("leading zero") << QByteArray::fromHex("b0050a")
                                  << QStringList{"Control/Mode Change - B0 05 0A "} << QStringList{"#ff00f0"};
    QTest::newRow("nothing") << QByteArray() << QStringList() << QStringList();
    // Two-byte messages such as channel aftertouch, and three-byte ones such as pitch bend and
    // poly aftertouch, follow each other in one poll.
    QTest::newRow("two byte kinds")
        << QByteArray::fromHex("d37fe00040a13c10")
        << QStringList{"Channel Aftertouch - D3 7F ", "Pitch Bend - E0 00 40 ", "Poly Aftertouch - A1 3C 10 "}
        << QStringList{"#ff00ff", "#ffff00", "#0f0fff"};

    // The byte that cuts a message is looked at again.
    QTest::newRow("sysex cut by a note on") << QByteArray::fromHex("f001903c64")
                                            << QStringList{"Note ON - 90 3C 64 "} << QStringList{"#00ff00"};
    // A new status byte abandons the unfinished note on, and the note off is parsed from that
    // byte.
    QTest::newRow("note on cut by a note off")
        << QByteArray::fromHex("903c803c00") << QStringList{"Note OFF - 80 3C 00 "} << QStringList{"#ff0000"};
    // A second F0 starts a new SysEx, so the line shows only F0 02 F7.
    QTest::newRow("sysex cut by a sysex") << QByteArray::fromHex("f001f002f7")
                                          << QStringList{"SyeEx - F0 02 F7 "} << QStringList{"#70ff70"};
    // F8 ends the open SysEx without a line, and 02 F7 then count as stray bytes.
    QTest::newRow("sysex cut by a clock") << QByteArray::fromHex("f001f802f7") << QStringList()
                                          << QStringList();
    // Each sysex line carries its own bytes only.
    QTest::newRow("two sysex") << QByteArray::fromHex("f001f7f00203f7")
                               << QStringList{"SyeEx - F0 01 F7 ", "SyeEx - F0 02 03 F7 "}
                               << QStringList{"#70ff70", "#70ff70"};
    QTest::newRow("cut sysex, note, sysex")
        << QByteArray::fromHex("f001903c64f07ef7")
        << QStringList{"Note ON - 90 3C 64 ", "SyeEx - F0 7E F7 "} << QStringList{"#00ff00", "#70ff70"};
}

void TestKovaMonitor::format()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);
    QFETCH(QStringList, colors);
    const KOVA::MonitorPoll poll =
        KOVA::formatMidiData(reinterpret_cast<const unsigned char*>(bytes.constData()), uint(bytes.size()));
    QStringList gotLines;
    QStringList gotColors;
    // Colors are compared by name(), which gives lowercase #rrggbb.
    for (const KOVA::MonitorLine& line : poll.lines) {
        gotLines << line.text;
        gotColors << line.color.name();
    }
    QCOMPARE(gotLines, lines);
    QCOMPARE(gotColors, colors);
}

void TestKovaMonitor::sysexText_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("sysex");
    QTest::newRow("empty") << QByteArray() << QString();
    QTest::newRow("no F0") << QByteArray::fromHex("903c64c507") << QString();
    QTest::newRow("one sysex") << QByteArray::fromHex("f07e7f0601f7") << "F0 7E 7F 06 01 F7 ";
    // The whole poll's sysex bytes, cut messages included, never restarted.
    QTest::newRow("cut then complete") << QByteArray::fromHex("f001903c64f07ef7") << "F0 01 F0 7E F7 ";
    QTest::newRow("two sysex") << QByteArray::fromHex("f001f7f002f7") << "F0 01 F7 F0 02 F7 ";
    // A SysEx still open at the end of the poll contributes its bytes.
    QTest::newRow("open at the end") << QByteArray::fromHex("903c64f00102") << "F0 01 02 ";
}

void TestKovaMonitor::sysexText()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, sysex);
    const KOVA::MonitorPoll poll =
        KOVA::formatMidiData(reinterpret_cast<const unsigned char*>(bytes.constData()), uint(bytes.size()));
    QCOMPARE(poll.sysex, sysex);
}

// A poll that ends with the start of a SysEx too long for it: that line, and only that
// one, ends in "..." instead of a blank; the SysEx text holds the bytes alone.
void TestKovaMonitor::cutSysEx_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("sysex");
    // The line for the open SysEx ends in "..." in place of the last blank.
    QTest::newRow("alone") << QByteArray::fromHex("f00102") << QStringList{"SyeEx - F0 01 02 ..."} << "F0 01 02 ";
    QTest::newRow("after a note and a whole sysex")
        << QByteArray::fromHex("903c64f001f7f00203")
        << QStringList{"Note ON - 90 3C 64 ", "SyeEx - F0 01 F7 ", "SyeEx - F0 02 03 ..."} << "F0 01 F7 F0 02 03 ";
    // A SysEx closed by F7 is not cut, so its line keeps the normal trailing blank.
    QTest::newRow("poll ends with F7") << QByteArray::fromHex("f00102f7") << QStringList{"SyeEx - F0 01 02 F7 "}
                                       << "F0 01 02 F7 ";
    // The poll ends on a note, so no line gets "..." even though an earlier SysEx was abandoned.
    QTest::newRow("poll ends with a note") << QByteArray::fromHex("f001903c64")
                                           << QStringList{"Note ON - 90 3C 64 "} << "F0 01 ";
}

void TestKovaMonitor::cutSysEx()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);
    QFETCH(QString, sysex);
    const KOVA::MonitorPoll poll =
        KOVA::formatMidiData(reinterpret_cast<const unsigned char*>(bytes.constData()), uint(bytes.size()), true);
    QStringList got;
    for (const KOVA::MonitorLine& line : poll.lines)
        got << line.text;
    QCOMPARE(got, lines);
    QCOMPARE(poll.sysex, sysex);
}

void TestKovaMonitor::appendLines()
{
    QPlainTextEdit pane;
    const QByteArray bytes = QByteArray::fromHex("903c64f07e7ff7");
    const KOVA::MonitorPoll poll =
        KOVA::formatMidiData(reinterpret_cast<const unsigned char*>(bytes.constData()), uint(bytes.size()));
    for (const KOVA::MonitorLine& line : poll.lines)
        KOVA::appendMonitorLine(&pane, line);

    QTextDocument* doc = pane.document();
    QCOMPARE(doc->blockCount(), 2);
    const QTextBlock first = doc->firstBlock();
    const QTextBlock second = first.next();
    QCOMPARE(first.text(), QString("Note ON - 90 3C 64 "));
    QCOMPARE(second.text(), QString("SyeEx - F0 7E 7F F7 "));

    // The cursor is moved one character in, because charFormat reads the format of the character
    // before the cursor.
    const auto formatOf = [](const QTextBlock& block) {
        QTextCursor cursor(block);
        cursor.movePosition(QTextCursor::NextCharacter);
        return cursor.charFormat();
    };
    QCOMPARE(formatOf(first).foreground().color(), QColor("#00ff00"));
    QCOMPARE(formatOf(first).foreground().style(), Qt::SolidPattern);
    // Text is written at 8 points with a solid foreground brush in the line's color.
    QCOMPARE(formatOf(first).fontPointSize(), 8.0);
    QCOMPARE(formatOf(second).foreground().color(), QColor("#70ff70"));
    QCOMPARE(formatOf(second).fontPointSize(), 8.0);

    // The cursor ends at the end of the text without a selection, so the view stays on the newest
    // line.
    QVERIFY(pane.textCursor().atEnd());
    QVERIFY(!pane.textCursor().hasSelection());
}

void TestKovaMonitor::paneLineLimit()
{
    // The dialogs cap their panes at 100 lines: once the oldest drop out, a new line
    // still goes at the end and the view follows it.
    QPlainTextEdit pane;
    pane.setMaximumBlockCount(100);
    // 130 lines overflow the 100-block limit, so the first 30 drop out.
    for (int i = 0; i < 130; ++i)
        KOVA::appendMonitorLine(&pane, {QStringLiteral("line %1").arg(i), QColor("#ff0000")});
    QCOMPARE(pane.document()->lastBlock().text(), QString("line 129"));
    QVERIFY(pane.textCursor().atEnd());
}

void TestKovaMonitor::labels_data()
{
    QTest::addColumn<bool>("note");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("text");
    QTest::newRow("cc 7") << false << 7 << "Channel Volume MSB";
    QTest::newRow("cc 127") << false << 127 << "Poly Mode On";
    // Numbers above 127 are clamped, so 200 gives the same text as 127.
    QTest::newRow("cc 200 capped") << false << 200 << "Poly Mode On";
    // The octave is note/12 - 1 and the name comes from note % 12: 60 gives C in octave 4, 0 gives
    // C in octave -1.
    QTest::newRow("note 60") << true << 60 << "C (4)";
    QTest::newRow("note 0") << true << 0 << "C (-1)";
    // 255 is clamped to 127: 127/12 is 10, giving octave 9, and 127 % 12 is 7, giving G.
    QTest::newRow("note 255 capped") << true << 255 << "G (9)";
}

void TestKovaMonitor::labels()
{
    QFETCH(bool, note);
    QFETCH(int, number);
    QFETCH(QString, text);
    QLabel label;
    if (note)
        KOVA::setOctaveStr(&label, static_cast<unsigned char>(number));
    else
        KOVA::setCcStr(&label, static_cast<unsigned char>(number));
    QCOMPARE(label.text(), text);

    // The entry as it is, also in a label too narrow for it.
    QLabel narrow;
    // Twelve pixels cannot show any entry, yet the text must stay whole and not be elided.
    narrow.setFixedWidth(12);
    if (note)
        KOVA::setOctaveStr(&narrow, static_cast<unsigned char>(number));
    else
        KOVA::setCcStr(&narrow, static_cast<unsigned char>(number));
    QCOMPARE(narrow.text(), text);
}

// QTEST_MAIN builds a QApplication here, which the QLabel and QPlainTextEdit widgets need.
QTEST_MAIN(TestKovaMonitor)
#include "tst_kova_monitor.moc"
