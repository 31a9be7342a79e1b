#pragma once

// Codings that several device images share.

#include <QString>
#include <QtGlobal>

class QLabel;

namespace DeviceCoding {

// Scale-root and chord lists: item 0 "OFF" is the byte 255, item k the byte k - 1.
unsigned char offListToByte(int index);
int byteToOffList(unsigned char value);

// Tempo: 16 bits, little-endian.
int tempoOf(const unsigned char* bytes);
void storeTempo(unsigned char* bytes, int tempo);

// True when the bytes are one or more complete System Exclusive messages back to back:
// each F0, data bytes below 0x80, F7. Nothing else (no status byte, nothing between or
// after the messages, no empty input) passes.
bool isSysExMessages(const unsigned char* data, qint64 size);

// Controller and note names; a number outside 0..127 has no name.
QString ccName(int number);
QString noteName(int number);

// Shows a name in a label, shortened with an ellipsis where the label is too narrow,
// the whole name as its tool tip.
void showName(QLabel* label, const QString& name);

} // namespace DeviceCoding
