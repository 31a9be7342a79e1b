#pragma once

// The MIDI monitor pane of the device dialogs: received bytes become coloured lines
// of hexadecimal bytes, one per recognised message.

#include <QColor>
#include <QList>
#include <QString>

class QLabel;
class QPlainTextEdit;

namespace KOVA {

struct MonitorLine {
    QString text;   // "<name> - <bytes>", every byte as "XX "
    QColor color;
};

struct MonitorPoll {
    QList<MonitorLine> lines;
    QString sysex;  // every System Exclusive byte met in the poll, "XX " each, in order
};

// Splits one poll's bytes into messages. Nothing is carried over between polls.
// `cut`: the poll's bytes end with the start of a System Exclusive message too long for
// one poll; its line ends in "..." instead of a blank.
MonitorPoll formatMidiData(const unsigned char* data, unsigned int count, bool cut = false);

// Appends one line in its colour at 8 points and scrolls to it.
void appendMonitorLine(QPlainTextEdit* pane, const MonitorLine& line);

// Controller / note name of a MIDI value (capped at 127) as the label's text, whole, and
// as its tool tip.
void setCcStr(QLabel* label, unsigned char number);
void setOctaveStr(QLabel* label, unsigned char number);

} // namespace KOVA
