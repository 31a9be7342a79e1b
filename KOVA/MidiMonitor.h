#pragma once

// The MIDI monitor pane of the device dialogs: received bytes become coloured lines
// of hexadecimal bytes, one per recognised message.

#include <QColor>
#include <QList>
#include <QString>

class CUSBConnect;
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
MonitorPoll formatMidiData(const unsigned char* data, unsigned int count);

// Appends one line in its colour at 8 points and scrolls to it.
void appendMonitorLine(QPlainTextEdit* pane, const MonitorLine& line);

// One poll of the link's received MIDI bytes into the pane (library kova_monitor).
void showSysEx(CUSBConnect* link, QPlainTextEdit* pane);
// The same, and returns the poll's System Exclusive bytes as text.
QString showSysEx1(CUSBConnect* link, QPlainTextEdit* pane);

// Controller / note name of a MIDI value (capped at 127) as the label text.
void setCcStr(QLabel* label, unsigned char number);
void setOctaveStr(QLabel* label, unsigned char number);

} // namespace KOVA
