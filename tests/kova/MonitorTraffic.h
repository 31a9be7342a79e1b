#pragma once

// What the monitor tests send from a device: messages of every kind, one per send as
// the MIDI input hands them over, and the lines a pane must show for them.

#include "MidiMonitor.h"
#include "USBConnect.h"

#include <QByteArray>
#include <QList>
#include <QStringList>

using Messages = QList<QByteArray>;

// F0 .. F7, `size` bytes (at least 3), the data counting up from `seed`. The first data
// byte is a maker's number, never the start of the link's reply head.
inline QByteArray sysexOf(int size, int seed)
{
    QByteArray m(size, '\0');
    for (int i = 1; i < size - 1; ++i)
        m[i] = char((seed + i) & 0x7F);
    m[0] = char(0xF0);
    m[1] = 0x43;
    m[size - 1] = char(0xF7);
    return m;
}

// `rounds` of notes, controllers, program changes, pressure, pitch bend, clock and active
// sensing around a SysEx of a length that changes from round to round (up to exactly one
// poll's room), so that messages fall across every place a poll could end.
inline Messages mixedTraffic(int rounds)
{
    static const int sysexSizes[] = {6, 130, 300, 517, 12, 519, 60, 520, 3, 250, 401};
    Messages m;
    for (int i = 0; i < rounds; ++i) {
        const char k = char(i & 0x7F);
        m << QByteArray::fromHex("90") + k + char(0x64) << QByteArray::fromHex("B007") + k
          << QByteArray::fromHex("C5") + k << QByteArray::fromHex("F8") << QByteArray::fromHex("D3") + k
          << QByteArray::fromHex("E00040") << sysexOf(sysexSizes[i % 11], i)
          << QByteArray::fromHex("A13C10") << QByteArray::fromHex("80") + k + char(0x00)
          << QByteArray::fromHex("FE");
    }
    return m;
}

inline QByteArray joinedMessages(const Messages& messages)
{
    QByteArray all;
    for (const QByteArray& m : messages)
        all += m;
    return all;
}

// The bytes one message shows in the monitor: a SysEx longer than a poll, its first
// poll's room.
inline QByteArray shownBytes(const QByteArray& message)
{
    return message.left(int(CUSBConnect::kMidiDataSize));
}

// The lines of the messages, each as the formatter shows it on its own; a SysEx longer
// than a poll shows its start and "..." for the rest.
inline QStringList expectedLines(const Messages& messages)
{
    QStringList lines;
    for (const QByteArray& m : messages) {
        const QByteArray shown = shownBytes(m);
        const KOVA::MonitorPoll one =
            KOVA::formatMidiData(reinterpret_cast<const unsigned char*>(shown.constData()), unsigned(shown.size()));
        for (const KOVA::MonitorLine& line : one.lines)
            lines << (shown.size() < m.size() ? line.text + QStringLiteral("...") : line.text);
    }
    return lines;
}

// The System Exclusive text the polls return, all polls together.
inline QString expectedSysexText(const Messages& messages)
{
    QString text;
    for (const QByteArray& m : messages) {
        const QByteArray shown = shownBytes(m);
        text += KOVA::formatMidiData(reinterpret_cast<const unsigned char*>(shown.constData()), unsigned(shown.size()))
                    .sysex;
    }
    return text;
}
